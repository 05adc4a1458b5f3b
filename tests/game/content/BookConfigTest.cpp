/*
 * Checks the book's pages on their own and against the weapon and item tables they describe. The
 * weapon and item rows hold the id of their page, so the second test follows that id and compares
 * the texts at both ends. A wording change therefore has to be made in the page and in its source
 * table together.
 */
#include "content/BookConfig.h"
#include "content/WeaponConfig.h"
#include "content/WeaponItemConfig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cf {
namespace {

TEST(ContentBookConfig, ThirtyPagesInIdOrderEachFoundOnce) {
    const auto& list = BookConfig::list();
    ASSERT_EQ(list.size(), 30u);
    for (int32_t raw = 1; raw <= 30; ++raw) {
        const auto id = static_cast<BookId>(raw);
        EXPECT_EQ(list[static_cast<std::size_t>(raw - 1)].id, id);
        // Counts over the whole list, so a repeated id is reported under the id that is
        // duplicated.
        EXPECT_EQ(std::count_if(list.begin(), list.end(), [&](const BookInfo& b) { return b.id == id; }), 1);
        EXPECT_EQ(BookConfig::getBookInfoById(id), &list[static_cast<std::size_t>(raw - 1)]);
    }
    EXPECT_EQ(BookConfig::getBookInfoById(BookId::Non), nullptr);
    EXPECT_EQ(BookConfig::getBookInfoById(static_cast<BookId>(31)), nullptr);
}

// A weapon's or item's page repeats its first table text; comparing the two
// tables catches a text copied wrongly into either.
TEST(ContentBookConfig, WeaponAndItemPagesRepeatTheirTableTexts) {
    // Runs over the weapon values 1 to 9. Unlike the items below, no weapon may go without a page.
    for (int32_t raw = 1; raw <= 9; ++raw) {
        const WeaponInfo* weapon = WeaponConfig::getWeaponInfoByFireManagerType(static_cast<FireManagerType>(raw));
        const BookInfo* page = BookConfig::getBookInfoById(weapon->bookId);
        // A missing page ends the test here, before its text is read through the pointer.
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->desc, weapon->levelDescList[0]) << weapon->name;
    }
    for (const WeaponItemInfo& item : WeaponItemConfig::list()) {
        // An item may have no page; such rows are skipped and not treated as errors.
        if (item.bookId == BookId::Non) continue;
        const BookInfo* page = BookConfig::getBookInfoById(item.bookId);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->desc, item.descList[0]) << item.name;
    }
}

TEST(ContentBookConfig, PickUpPagesAndFullWidthCommas) {
    struct Case {
        BookId id;
        const char* name;
        const char* desc;
    };
    // The bazooka text is split into two literals after the comma's UTF-8 bytes because a hex
    // escape takes in all hex digits that follow. Joined up, the d of "deals" would become part of
    // the last escape.
    const Case cases[] = {
        {BookId::Type70Bazooka, "Type 70 bazooka",
         "Fires at a random enemy\xEF\xBC\x8C"
         "deals heavy damage."},
        {BookId::FangDanYi, "Bulletproof Vest", "Reduces incoming damage by 1 per rank."},
        {BookId::Exp, "Experience Gem", "Increases experience."},
        {BookId::BigPurse, "Big coin bag", "Add 100 to your gold coins total."},
        {BookId::XiYinQi, "Vacuum Cleaner", "Gathers all experience gems left on the ground."},
        {BookId::SanYeCao, "Trefoil", "Pick up to get 10% luckier."},
    };
    for (const Case& c : cases) {
        const BookInfo* page = BookConfig::getBookInfoById(c.id);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->name, c.name);
        EXPECT_EQ(page->desc, c.desc);
    }
}

} // namespace
} // namespace cf
