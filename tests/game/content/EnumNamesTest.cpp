/*
 * Guards the numeric range and the printed names of the content enumerations. A table of range
 * checks is run through one loop, a few checks are repeated at compile time, and the rest compare
 * names with chosen values. Adding, removing or renumbering an enumerator shows up here and needs
 * the matching row or name updated.
 */
#include "content/AchievementID.h"
#include "content/AchievementInfo.h"
#include "content/BookId.h"
#include "content/FireManagerType.h"
#include "content/HeroId.h"
#include "content/MapGenMonsterInfoID.h"
#include "content/MapId.h"
#include "content/MapPickItemID.h"
#include "content/MonsterId.h"
#include "content/TalentId.h"
#include "content/UnlockInfo.h"
#include "content/WeaponItemType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace cf {
namespace {

// The save loader skips identifiers outside their enumeration, so the valid
// range of every enumeration must end exactly at its last documented value.
struct EnumRangeCase {
    const char* enumeration;
    // A plain function pointer lets instantiations for different enumerations share one table,
    // since they all take the raw int32_t.
    bool (*isValid)(int32_t);
    int32_t lastValue;
};

// The number is the last valid value, not a count: HeroId with 9 accepts 0 to 9, which is ten
// values counting zero.
const EnumRangeCase kRanges[] = {
    {"HeroId", &isValidEnumValue<HeroId>, 9},
    {"MapId", &isValidEnumValue<MapId>, 6},
    {"MapGenMonsterInfoID", &isValidEnumValue<MapGenMonsterInfoID>, 1},
    {"MonsterId", &isValidEnumValue<MonsterId>, 37},
    {"FireManagerType", &isValidEnumValue<FireManagerType>, 9},
    {"WeaponItemType", &isValidEnumValue<WeaponItemType>, 16},
    {"TalentId", &isValidEnumValue<TalentId>, 19},
    {"BookId", &isValidEnumValue<BookId>, 30},
    {"AchievementID", &isValidEnumValue<AchievementID>, 16},
    {"MapPickItemID", &isValidEnumValue<MapPickItemID>, 8},
    {"UnlockType", &isValidEnumValue<UnlockType>, 3},
    {"AchievementType", &isValidEnumValue<AchievementType>, 10},
};

TEST(ContentEnums, ValidRangeRunsFromZeroToTheLastDocumentedValue) {
    for (const EnumRangeCase& c : kRanges) {
        SCOPED_TRACE(c.enumeration);
        EXPECT_TRUE(c.isValid(0));
        EXPECT_TRUE(c.isValid(c.lastValue));
        // Together with the line above, this pins the upper end from both sides: for MapId, 6 must
        // pass and 7 must fail.
        EXPECT_FALSE(c.isValid(c.lastValue + 1));
        EXPECT_FALSE(c.isValid(-1));
        // The extremes catch a check that narrows the number before comparing it. INT32_MIN cut to
        // its low 16 bits is 0, which would wrongly count as valid.
        EXPECT_FALSE(c.isValid(INT32_MIN));
        EXPECT_FALSE(c.isValid(INT32_MAX));
    }
}

// The save loader may check identifiers in constant expressions.
static_assert(isValidEnumValue<MonsterId>(37));
// One past the last monster value, so widening the enumeration stops the build here until the
// number is raised.
static_assert(!isValidEnumValue<MonsterId>(38));
// Compiles only while enumName can be evaluated in a constant expression.
static_assert(enumName(BookId::SanYeCao) == "SanYeCao");

// Names are used verbatim in log lines, so they must sit at their values,
// including the enumerations whose numbering has blocks (monsters, book).
TEST(ContentEnums, NamesSitAtTheirValues) {
    // The monster checks sit at the edges of the blocks, where a shift in numbering would pair a
    // value with its neighbour's name.
    EXPECT_EQ(enumName(MonsterId::Monster24), "Monster24");
    EXPECT_EQ(enumName(MonsterId::Boss1), "Boss1");
    EXPECT_EQ(enumName(MonsterId::Boss12), "Boss12");
    EXPECT_EQ(enumName(MonsterId::BossSiShen), "BossSiShen");
    EXPECT_EQ(enumName(BookId::HandGrenade), "HandGrenade");
    EXPECT_EQ(enumName(BookId::DanYaoBao), "DanYaoBao");
    EXPECT_EQ(enumName(BookId::JinKuYaoShi), "JinKuYaoShi");
    EXPECT_EQ(enumName(BookId::Exp), "Exp");
    EXPECT_EQ(enumName(AchievementID::HeroArriveLevel1), "HeroArriveLevel1");
    EXPECT_EQ(enumName(AchievementID::OwnDropItem1), "OwnDropItem1");
    EXPECT_EQ(enumName(TalentId::YiChuXuanXiang), "YiChuXuanXiang");
    EXPECT_EQ(enumName(MapGenMonsterInfoID::Grassland), "Grassland");
    EXPECT_EQ(enumName(UnlockType::Weapon), "Weapon");
    EXPECT_EQ(enumName(AchievementType::Book), "Book");
}

TEST(ContentEnums, ValueOutsideTheEnumerationPrintsAsItsNumber) {
    // enumName has no text for an unknown value and gives an empty view, whereas enumToString
    // falls back to the decimal number. Code that must print something for bad input needs the
    // second one.
    EXPECT_EQ(enumName(static_cast<MonsterId>(99)), std::string_view{});
    EXPECT_EQ(enumToString(static_cast<MonsterId>(99)), "99");
    // The fallback keeps the sign, so a negative value stays recognisable.
    EXPECT_EQ(enumToString(static_cast<HeroId>(-3)), "-3");
    EXPECT_EQ(enumToString(HeroId::Hero9), "Hero9");
}

} // namespace
} // namespace cf
