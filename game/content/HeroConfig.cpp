#include "content/HeroConfig.h"

#include "content/TableLookup.h"

namespace cf {

namespace {

std::vector<HeroInfo> buildHeroTable() {
    // Every hero but Evan gets +10 % max health per level above 1, capped at
    // +50 %; Evan gets one more projectile for every weapon. The texts (Simon's
    // damage promise, the later heroes' "Amount+1") are display only; the
    // numbers rule.
    const HeroSpecialProperty healthPerLevel{0.1f, 0.5f, 0};
    const HeroSpecialProperty extraProjectile{0.0f, 0.0f, 1};
    return {
        {HeroId::Hero1, "Simon", "Increases the damage dealt by 10% every 10 levels <color=#90ff00>(max +50%)</color>.",
         FireManagerType::DamascusKnife, 100, 1.0f, "Hero/Hero1_1", 0, healthPerLevel},
        {HeroId::Hero2, "Evan", "Permanent +1 projectile <color=#90ff00>(all weapons)</color>.",
         FireManagerType::MagneticFieldGenerator, 100, 1.0f, "Hero/Hero2", 111, extraProjectile},
        {HeroId::Hero3, "Carl", "Amount+1", FireManagerType::AK47, 100, 1.0f, "Hero/Hero2", 111, healthPerLevel},
        {HeroId::Hero4, "Doctor.J", "Amount+1", FireManagerType::HandGrenade, 100, 1.0f, "Hero/Hero2", 111,
         healthPerLevel},
        {HeroId::Hero5, "Bear", "Amount+1", FireManagerType::Intercoms, 100, 1.0f, "Hero/Hero2", 111, healthPerLevel},
        {HeroId::Hero6, "Wang", "Amount+1", FireManagerType::M1911, 100, 1.0f, "Hero/Hero2", 111, healthPerLevel},
        {HeroId::Hero7, "Jeff", "Amount+1", FireManagerType::LightningRod, 100, 1.0f, "Hero/Hero2", 111,
         healthPerLevel},
        {HeroId::Hero8, "Kenzo", "Amount+1", FireManagerType::Type70Bazooka, 100, 1.0f, "Hero/Hero2", 111,
         healthPerLevel},
    };
}

} // namespace

const std::vector<HeroInfo>& HeroConfig::list() {
    static const std::vector<HeroInfo> rows = buildHeroTable();
    return rows;
}

const HeroInfo* HeroConfig::getHeroInfoById(HeroId id) {
    return findFirst(list(), id, [](const HeroInfo& row) { return row.id; });
}

} // namespace cf
