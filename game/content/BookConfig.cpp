/*
 * Supplies the text of the collection book's pages, as a full list in display order or as one page
 * by id. The pages are written out in the source, built on first use and shared read-only from
 * then on. A lookup goes through the same list, so either call may be the one that builds it.
 */
#include "content/BookConfig.h"

#include "content/TableLookup.h"

namespace cf {

// The rows are filled by position: id, name, desc. Name and desc are both strings, so swapping
// them would still compile. Row order is display order, so a new page needs its BookId value and
// its row in matching places.
const std::vector<BookInfo>& BookConfig::list() {
    // Weapon and item pages repeat the first texts of their tables; the "，"
    // is the full-width comma U+FF0C.
    static const std::vector<BookInfo> rows = {
        {BookId::DamascusKnife, "Damascus Knife", "Attacks horizontally，passes through enemies."},
        {BookId::TeslaCoil, "Tesla Coil", "Damages nearby enemies. Reduces resistance to knockback and freeze."},
        {BookId::LightningRod, "Lightning rod", "Strikes at random enemies."},
        {BookId::MagneticFieldGenerator, "Magnetic field generator", "Orbits around the character."},
        {BookId::M1911, "M1911", "Fires at the nearest enemy."},
        {BookId::Type70Bazooka, "Type 70 bazooka", "Fires at a random enemy，deals heavy damage."},
        {BookId::Intercoms, "Intercoms", "Generates damaging zones."},
        {BookId::AK47, "AK-47", "Fires quickly in the faced direction."},
        {BookId::HandGrenade, "Hand Grenade", "Throws a bouncing projectile. Explodes，sometimes."},
        {BookId::DanYaoBao, "Ammo Pack", "Raises inflicted damage by 10% per rank."},
        {BookId::FangDanYi, "Bulletproof Vest", "Reduces incoming damage by 1 per rank."},
        {BookId::DanBaiFen, "Protein Powder", "Augments max health by 20% per rank."},
        {BookId::GuanTou, "Tin", "Recovers 0.2 HP per rank per second."},
        {BookId::LuoSi, "Gear", "Uses weapons 8% faster per rank."},
        {BookId::FangDaJing, "Magnifier", "Augments area of attacks by 10% per rank."},
        {BookId::HeiHuoYao, "Gunpowder", "Projectiles move 10% faster per rank."},
        {BookId::DianChi, "Battery", "Effects from weapons last 10% longer per rank."},
        {BookId::WuFengGangGuan, "Steel Pipe", "Fires 1 more projectile."},
        {BookId::PaoXie, "Shoes", "Character moves 10% faster per rank."},
        {BookId::SaoBa, "Broom", "Item pickup range +25% per rank."},
        {BookId::SiYeCao, "Clover", "Chance to get lucky goes up by 10% per rank."},
        {BookId::YaLing, "Dumbbell", "Gains 8% more experience per rank."},
        {BookId::JinKuYaoShi, "Vault Key", "Gains 10% more coins per rank."},
        {BookId::Exp, "Experience Gem", "Increases experience."},
        {BookId::Gold, "Gold coin", "Add 1 to your gold coins total."},
        {BookId::Purse, "Small coin bag", "Add 10 to your gold coins total."},
        {BookId::BigPurse, "Big coin bag", "Add 100 to your gold coins total."},
        {BookId::XiYinQi, "Vacuum Cleaner", "Gathers all experience gems left on the ground."},
        {BookId::JiTui, "Chicken leg", "Restores 30 health points."},
        {BookId::SanYeCao, "Trefoil", "Pick up to get 10% luckier."},
    };
    return rows;
}

const BookInfo* BookConfig::getBookInfoById(BookId id) {
    // Compares ids rather than using the id as an index: TeslaCoil has value 2 but sits at index
    // 1, because Non takes 0 and has no page. The result points into the static list, so callers
    // must not free it.
    return findFirst(list(), id, [](const BookInfo& row) { return row.id; });
}

} // namespace cf
