// Hostile and worn-out save files: whatever is found at start-up, the game
// starts, keeps what it cannot read where a person can find it, and writes
// a bounded log.
#include "engine/core/Log.h"
#include "game/profile/ProfileTestSupport.h"
#include "profile/BookManager.h"
#include "profile/TalentManager.h"
#include "profile/UnlockManager.h"

#include <algorithm>

namespace cf {
namespace {

using profiletest::ProfileTest;
using SaveLimitsTest = ProfileTest;

std::string nested(size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

size_t longestLine(const eng::LogCapture& log) {
    size_t longest = 0;
    for (const std::string& line : log.lines()) longest = std::max(longest, line.size());
    return longest;
}

TEST_F(SaveLimitsTest, DeeplyNestedValuesAreRefusedAsDamageWithAShortLog) {
    const std::pair<const char*, std::string> cases[] = {
        {"a counter", "{\"gold\": " + nested(60000) + "}"},
        {"an entry of an identifier list", "{\"bookList\": [2, " + nested(60000) + "]}"},
        {"the talent list", "{\"talentInfoList\": " + nested(60000, "\"x\"") + "}"},
        {"an object key's value", "{\"gold\": 5, \"x\": " + nested(100, "{}") + "}"},
    };
    for (const auto& [where, text] : cases) {
        SCOPED_TRACE(where);
        forgetProcessState();
        writeSave(text);
        eng::LogCapture log;
        GameInfo& p = profile();
        EXPECT_EQ(p.gold(), 0) << "nothing of the file is used";
        EXPECT_TRUE(log.contains("is damaged (nested deeper than"));
        EXPECT_LT(longestLine(log), 400u);
        EXPECT_EQ(eng::FileIO::readAllText(damagedFile()), text) << "set aside like any damaged file";
        EXPECT_FALSE(eng::FileIO::exists(saveFile()));
    }
}

TEST_F(SaveLimitsTest, NestingWithinTheLimitIsAValueOfTheWrongType) {
    writeSave("{\"gold\": " + nested(8) + ", \"bookList\": [2, " + nested(8) + "]}");
    eng::LogCapture log;
    GameInfo& p = profile();
    EXPECT_EQ(p.gold(), 0);
    EXPECT_TRUE(p.bookManager().isUnlock(static_cast<BookId>(2)));
    EXPECT_TRUE(log.contains("key \"gold\" is not a whole number from 0 ([[...]])")) << "one level is shown";
    EXPECT_TRUE(eng::FileIO::exists(saveFile())) << "a repaired file stays in use";
}

TEST_F(SaveLimitsTest, AFileLargerThanAnyRealProfileIsSetAsideUnread) {
    std::string text = "{\"bookList\": [";
    while (text.size() < JsonFileManager::kMaxFileBytes) text += "99999, ";
    text += "2]}";
    writeSave(text);
    eng::LogCapture log;
    GameInfo& p = profile();
    EXPECT_FALSE(p.bookManager().isUnlock(static_cast<BookId>(2)));
    EXPECT_TRUE(log.contains("is damaged (larger than 256 KiB)"));
    EXPECT_LT(log.lines().size(), 5u);
    EXPECT_EQ(eng::FileIO::readAllText(damagedFile()), text);
}

TEST_F(SaveLimitsTest, SkippedEntriesAreLoggedAsOneLineAKeyWithACount) {
    std::string books = "2";
    for (int i = 0; i < 5000; ++i) books += ", " + std::to_string(1000 + i);
    std::string talents = "\"{\\\"id\\\": 1, \\\"level\\\": 1}\"";
    for (int i = 0; i < 3000; ++i) talents += ", \"bad\"";
    writeSave("{\"bookList\": [" + books + "], \"talentInfoList\": [" + talents + "]}");
    eng::LogCapture log;
    GameInfo& p = profile();
    EXPECT_TRUE(p.bookManager().isUnlock(static_cast<BookId>(2)));
    EXPECT_EQ(p.talentManager().list().size(), 1u);
    EXPECT_EQ(log.count("skipped"), 2u);
    EXPECT_TRUE(log.contains("skipped 5000 of 5001 entries in \"bookList\": 1000 (not a known identifier)"));
    EXPECT_TRUE(log.contains("skipped 3000 of 3001 entries in \"talentInfoList\""));
    EXPECT_LT(longestLine(log), 1200u);
}

TEST_F(SaveLimitsTest, DamagedCopiesAreKeptNumberedNewestFirstAndTheOldestDropped) {
    const size_t kept = JsonFileManager::kDamagedCopiesKept;
    for (size_t i = 0; i < kept + 2; ++i) {
        forgetProcessState();
        writeSave("damaged " + std::to_string(i));
        profile();
    }
    std::vector<std::string> found;
    for (size_t age = 0; age <= kept; ++age)
        found.push_back(eng::FileIO::readAllText(JsonFileManager::damagedPath(age)).value_or("(none)"));
    std::vector<std::string> expected;
    for (size_t age = 0; age < kept; ++age) expected.push_back("damaged " + std::to_string(kept + 1 - age));
    expected.push_back("(none)");
    EXPECT_EQ(found, expected);
    EXPECT_EQ(JsonFileManager::damagedPath(0), damagedFile()) << "the newest keeps the plain name";
}

TEST_F(SaveLimitsTest, ARepairedFileIsCopiedIntoTheSameRotation) {
    writeSave("not json");
    profile();
    forgetProcessState();
    writeSave("{\"gold\": \"5\"}");
    profile();
    EXPECT_EQ(eng::FileIO::readAllText(damagedFile()), "{\"gold\": \"5\"}");
    EXPECT_EQ(eng::FileIO::readAllText(JsonFileManager::damagedPath(1)), "not json") << "the older copy survives";
}

} // namespace
} // namespace cf
