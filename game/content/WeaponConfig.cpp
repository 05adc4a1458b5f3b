/*
 * Holds the per-level numbers and display texts of nine weapons and finds a weapon's row by its
 * FireManagerType. The builder creates the complete table, list() stores it in a static on first
 * use, and the lookup searches that stored table, so both public methods hand out the same row
 * objects. Control always passes through list(), which means no separate set-up call is needed
 * before a lookup. The rows are constant once built; anything that varies during a run has to be
 * kept elsewhere.
 */
#include "content/WeaponConfig.h"

#include "content/TableLookup.h"

// Design tables: laid out by hand, one row per entry as the designers read them.
// clang-format off
namespace cf {

namespace {

using Floats = std::vector<float>;
using Ints = std::vector<int32_t>;

// Lists hold the value for each level, level 1 first, and a level that leaves a value alone
// repeats it. The texts give steps instead: AK-47 damage 6, 6, 11 is the "+5" of level 3.
// Percentages do not compound: the magnetic field's speed goes 5, 6.5, 8, adding 30% of the first
// 5 both times, where compounding would give 8.45. The bazooka's "+20%" adds 0.2 itself, 0.75 to
// 0.95. Every filled list and every text list has eight entries, so a new level must extend them
// all, and changing one step means shifting the entries after it.
std::vector<WeaponInfo> buildWeaponTable()
{
    // Level texts are display texts only: the knife's level 2 text promises
    // one more blade and the M1911/AK-47 texts promise penetration steps, yet
    // only the lists below decide what a level does. The "，" inside several
    // texts is the full-width comma U+FF0C and must stay one.
    return {
        WeaponInfo("大马士革刀", "Damascus Knife", "Horizontal attack that penetrates the enemy", FireManagerType::DamascusKnife,
                   {.cdList = Floats{1.35, 1.35, 1.35, 1.35, 1.35, 1.35, 1.35, 1.35},
                    .damageList = Ints{10, 10, 15, 20, 25, 30, 35, 40},
                    .damageRangeList = Floats{1, 1, 1, 1.1, 1.1, 1.2, 1.2, 1.2}},
                   100, BookId::DamascusKnife, WeaponItemType::DanBaiFen,
                   {"Attacks horizontally，passes through enemies.",
                    "Number<color=#f8fc01>+1</color>",
                    "Damage<color=#f8fc01>+5</color>",
                    "Range<color=#f8fc01>+10%</color>",
                    "Damage<color=#f8fc01>+5</color>",
                    "Damage<color=#f8fc01>+5</color>，Range<color=#f8fc01>+10%</color>",
                    "Damage<color=#f8fc01>+5</color>",
                    "Damage<color=#f8fc01>+5</color>"}),
        WeaponInfo("特斯拉线圈", "Tesla Coil", "Deals damage to nearby enemies", FireManagerType::TeslaCoil,
                   {.damageList = Ints{5, 7, 8, 9, 11, 12, 13, 14},
                    .damageRangeList = Floats{1, 1.4, 1.4, 1.6, 1.6, 1.8, 1.8, 2},
                    .damageIntervalList = Floats{1.3, 1.3, 1.2, 1.2, 1.1, 1.1, 1, 1}},
                   70, BookId::TeslaCoil, WeaponItemType::Non,
                   {"Damages nearby enemies. Reduces resistance to knockback and freeze.",
                    "Damage<color=#f8fc01>+2</color>，Range<color=#f8fc01>+40%</color>",
                    "Damage<color=#f8fc01>+1</color>，Interval Time<color=#f8fc01>-0.1s</color>",
                    "Damage<color=#f8fc01>+1</color>，Range<color=#f8fc01>+20%</color>",
                    "Damage<color=#f8fc01>+2</color>，Interval Time<color=#f8fc01>-0.1s</color>",
                    "Damage<color=#f8fc01>+1</color>，Range<color=#f8fc01>+20%</color>",
                    "Damage<color=#f8fc01>+1</color>，Interval Time<color=#f8fc01>-0.1s</color>",
                    "Damage<color=#f8fc01>+1</color>，Range<color=#f8fc01>+20%</color>"}),
        WeaponInfo("避雷针", "Lightning rod", "Randomly attack enemies", FireManagerType::LightningRod,
                   {.cdList = Floats{4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5},
                    .damageList = Ints{15, 15, 25, 25, 45, 45, 65, 65},
                    .damageRangeList = Floats{1, 1, 2, 2, 3, 3, 4, 4},
                    .amountList = Ints{2, 3, 3, 4, 4, 5, 5, 6}},
                   80, BookId::LightningRod, WeaponItemType::Non,
                   {"Strikes at random enemies.",
                    "Number<color=#f8fc01>+1</color>",
                    "Damage<color=#f8fc01>+10</color>，Range<color=#f8fc01>+100%</color>",
                    "Number<color=#f8fc01>+1</color>",
                    "Damage<color=#f8fc01>+20</color>，Range<color=#f8fc01>+100%</color>",
                    "Number<color=#f8fc01>+1</color>",
                    "Damage<color=#f8fc01>+20</color>，Range<color=#f8fc01>+100%</color>",
                    "Number<color=#f8fc01>+1</color>"}),
        WeaponInfo("磁场发生器", "Magnetic field generator", "Attacks that rotate around the character", FireManagerType::MagneticFieldGenerator,
                   {.cdList = Floats{3, 3, 3, 3, 3, 3, 3, 3},
                    .damageList = Ints{10, 10, 10, 20, 20, 20, 30, 30},
                    .damageRangeList = Floats{1, 1, 1.25, 1.25, 1.25, 1.5, 1.5, 1.5},
                    .amountList = Ints{1, 2, 2, 2, 3, 3, 3, 4},
                    .durationList = Floats{3, 3, 3, 3.5, 3.5, 3.5, 4, 4},
                    .speedList = Floats{5, 5, 6.5, 6.5, 6.5, 8, 8, 8}},
                   80, BookId::MagneticFieldGenerator, WeaponItemType::Non,
                   {"Orbits around the character.",
                    "Number<color=#f8fc01>+1</color>",
                    "Speed<color=#f8fc01>+30%</color>，Range<color=#f8fc01>+25%</color>",
                    "Duration<color=#f8fc01>+0.5s</color>，Damage<color=#f8fc01>+10</color>",
                    "Number<color=#f8fc01>+1</color>",
                    "Speed<color=#f8fc01>+30%</color>，Range<color=#f8fc01>+25%</color>",
                    "Duration<color=#f8fc01>+0.5s</color>，Damage<color=#f8fc01>+10</color>",
                    "Number<color=#f8fc01>+1</color>"}),
        WeaponInfo("M1911手枪", "M1911", "Fire a bullet at the nearest monster", FireManagerType::M1911,
                   {.cdList = Floats{1.2, 1.2, 1, 1, 1, 1, 1, 1},
                    .damageList = Ints{10, 10, 10, 10, 20, 20, 20, 30},
                    .amountList = Ints{1, 2, 2, 3, 3, 4, 4, 4}},
                   100, BookId::M1911, WeaponItemType::Non,
                   {"Fires at the nearest enemy.",
                    "Number<color=#f8fc01>+1</color>",
                    "CD<color=#f8fc01>-0.2s</color>",
                    "Number<color=#f8fc01>+1</color>",
                    "Damage<color=#f8fc01>+10</color>",
                    "Number<color=#f8fc01>+1</color>",
                    "Penetration Number<color=#f8fc01>+1</color>",
                    "Damage<color=#f8fc01>+10</color>"}),
        WeaponInfo("70式火箭筒", "Type 70 bazooka", "Fire high damage projectiles at random enemies.", FireManagerType::Type70Bazooka,
                   {.cdList = Floats{3, 3, 3, 3, 3, 3, 3, 3},
                    .damageList = Ints{20, 30, 40, 50, 60, 70, 80, 90},
                    .speedList = Floats{0.75, 0.75, 0.95, 0.95, 1.15, 1.15, 1.35, 1.35},
                    .penetrateAmountList = Ints{1, 1, 1, 1, 1, 1, 1, 1}},
                   80, BookId::Type70Bazooka, WeaponItemType::Non,
                   {"Fires at a random enemy，deals heavy damage.",
                    "Damage<color=#f8fc01>+10</color>",
                    "Damage<color=#f8fc01>+10</color>，Speed<color=#f8fc01>+20%</color>",
                    "Damage<color=#f8fc01>+10</color>",
                    "Damage<color=#f8fc01>+10</color>，Speed<color=#f8fc01>+20%</color>",
                    "Damage<color=#f8fc01>+10</color>",
                    "Damage<color=#f8fc01>+10</color>，Speed<color=#f8fc01>+20%</color>",
                    "Damage<color=#f8fc01>+10</color>"}),
        WeaponInfo("对讲机", "Intercoms", "Generate random destructive areas", FireManagerType::Intercoms,
                   {.cdList = Floats{4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5},
                    .damageList = Ints{10, 10, 20, 20, 30, 30, 35, 40},
                    .damageRangeList = Floats{1, 1.2, 1.2, 1.4, 1.4, 1.6, 1.6, 1.8},
                    .damageIntervalList = Floats{1, 1, 1, 1, 1, 1, 1, 1},
                    .amountList = Ints{1, 2, 2, 3, 3, 4, 4, 4},
                    .durationList = Floats{2, 2, 2.5, 2.5, 2.8, 2.8, 3, 3}},
                   100, BookId::Intercoms, WeaponItemType::Non,
                   {"Generates damaging zones.",
                    "Number<color=#f8fc01>+1</color>，Range<color=#f8fc01>+20%</color>",
                    "Damage<color=#f8fc01>+10</color>，Duration<color=#f8fc01>+0.5s</color>",
                    "Number<color=#f8fc01>+1</color>，Range<color=#f8fc01>+20%</color>",
                    "Damage<color=#f8fc01>+10</color>，Duration<color=#f8fc01>+0.3s</color>",
                    "Number<color=#f8fc01>+1</color>，Range<color=#f8fc01>+20%</color>",
                    "Damage<color=#f8fc01>+5</color>，Duration<color=#f8fc01>+0.2s</color>",
                    "Damage<color=#f8fc01>+5</color>，Range<color=#f8fc01>+20%</color>"}),
        WeaponInfo("AK-47自动步枪", "AK-47", "Rapidly fire bullets in the direction of the face", FireManagerType::AK47,
                   {.cdList = Floats{1, 1, 1, 1, 1, 1, 1, 1},
                    .damageList = Ints{6, 6, 11, 11, 11, 11, 16, 16},
                    .amountList = Ints{1, 2, 3, 4, 4, 5, 6, 6}},
                   100, BookId::AK47, WeaponItemType::Non,
                   {"Fires quickly in the faced direction.",
                    "Number<color=#f8fc01>+1</color>",
                    "Damage<color=#f8fc01>+5</color>，Number<color=#f8fc01>+1</color>",
                    "Number<color=#f8fc01>+1</color>",
                    "Penetration Number<color=#f8fc01>+1</color>",
                    "Number<color=#f8fc01>+1</color>",
                    "Damage<color=#f8fc01>+5</color>，Number<color=#f8fc01>+1</color>",
                    "Penetration Number<color=#f8fc01>+1</color>"}),
        WeaponInfo("手榴弹", "Hand Grenade", "Throw a bomb that bounces and possibly explodes", FireManagerType::HandGrenade,
                   {.cdList = Floats{3, 3, 3, 3, 3, 3, 3, 3},
                    .damageList = Ints{10, 10, 10, 10, 15, 15, 15, 20},
                    .damageRangeList = Floats{1, 1.25, 1.25, 1.25, 1.5, 1.5, 1.75, 2},
                    .amountList = Ints{1, 1, 1, 2, 2, 2, 2, 2},
                    .speedList = Floats{1.5, 1.95, 1.95, 1.95, 1.95, 1.95, 2.4, 2.4}},
                   100, BookId::HandGrenade, WeaponItemType::Non,
                   {"Throws a bouncing projectile. Explodes，sometimes.",
                    "Range<color=#f8fc01>+25%</color>，Speed<color=#f8fc01>+30%</color>",
                    "Explosion Probability<color=#f8fc01>+10%</color>",
                    "Number<color=#f8fc01>+1</color>",
                    "Damage<color=#f8fc01>+5</color>，Range<color=#f8fc01>+25%</color>",
                    "Explosion Probability<color=#f8fc01>+10%</color>",
                    "Speed<color=#f8fc01>+30%</color>，Range<color=#f8fc01>+25%</color>",
                    "Damage<color=#f8fc01>+5</color>，Range<color=#f8fc01>+25%</color>"}),
    };
}

} // namespace

// Rows come in the order written in the builder, from the knife to the hand grenade. That order
// differs from the one in which UnlockConfig names its weapons, so an index from one list must not
// be used in the other; go through the FireManagerType. Each type has a single row here, which is
// why reordering rows affects code that walks the list but not lookups.
const std::vector<WeaponInfo>& WeaponConfig::list()
{
    // The builder runs only on the first successful call, and the language makes other threads
    // arriving at that moment wait until the vector is complete. The braced return in the builder
    // goes through an initializer list, whose elements are const, so every row is copied into the
    // vector with its strings and lists. Keeping the result static limits that cost to one time;
    // calling the builder for each request would repeat it and give rows with new addresses.
    static const std::vector<WeaponInfo> rows = buildWeaponTable();
    // Bind the result to a const reference. A plain auto variable would copy all nine rows, and
    // pointers taken from that copy would die with it.
    return rows;
}

// Returns a pointer into the static table, which keeps ownership, or nullptr when no row has that
// type. FireManagerType::Non is such a case, so a caller holding an empty weapon slot must check
// before reading the lists. A row that is found may still lack a particular list: the Tesla coil
// sets damageIntervalList but no cdList, and the M1911 sets no damageRangeList. Finding the row
// therefore does not mean that each statistic was filled in.
const WeaponInfo* WeaponConfig::getWeaponInfoByFireManagerType(FireManagerType type)
{
    // The search compares row.type from the front and stops at the first match: TeslaCoil is found
    // on the second comparison, HandGrenade on the ninth. If a type were entered twice, the later
    // row would never be returned here, though it would still appear in list().
    return findFirst(list(), type, [](const WeaponInfo& row) { return row.type; });
}

} // namespace cf
// clang-format on
