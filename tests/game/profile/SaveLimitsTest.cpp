// Hostile and worn-out save files: whatever is found at start-up, the game
// starts, keeps what it cannot read where a person can find it, and writes
// a bounded log.
#include "engine/core/Log.h"
#include "game/profile/ProfileTestSupport.h"
#include "profile/BookManager.h"
#include "profile/TalentManager.h"
#include "profile/UnlockManager.h"

#include "engine/io/TextExcerpt.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <unistd.h>

namespace cf {
namespace {

using profiletest::ProfileTest;
using SaveLimitsTest = ProfileTest;

// Puts depth brackets around inner: nested(2) gives [[1]]. An inner value that is itself a
// container, such as {}, adds one more level.
std::string nested(size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// Gives 0 for a log without lines, so a limit checked with it says nothing about whether something
// was logged.
size_t longestLine(const eng::LogCapture& log) {
    size_t longest = 0;
    for (const std::string& line : log.lines()) longest = std::max(longest, line.size());
    return longest;
}

TEST_F(SaveLimitsTest, DeeplyNestedValuesAreRefusedAsDamageWithAShortLog) {
    // Each case puts the nesting in another place of the file. The last one has a readable gold of
    // 5 before the deep value, so a gold of 0 shows that the keys read earlier are dropped too.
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
        // The deepest cases hold 60000 opening and 60000 closing brackets; the log must not repeat
        // them.
        EXPECT_LT(longestLine(log), 400u);
        EXPECT_EQ(eng::FileIO::readAllText(damagedFile()), text) << "set aside like any damaged file";
        EXPECT_FALSE(eng::FileIO::exists(saveFile()));
    }
}

// The depth is counted where the parser reads: brackets after the point
// where it stops (a NUL ends its input, a byte that is not JSON ends the
// parse) cannot make a file "nested too deep", and brackets it does read
// still do.
TEST_F(SaveLimitsTest, TheReasonGivenForADamagedFileIsWhereTheParserStopped) {
    // The outer object or array counts as a level. In the fifth case the object is level 1 and the
    // brackets after it are levels 2 to 18, which passes 16. The last case has exactly 16 levels,
    // so it gets through the depth check and is refused only because it is not an object. Brackets
    // inside a string do not count at all.
    const struct {
        // Held as a std::string because the first case contains a NUL, where a plain C string
        // would end.
        std::string text;
        const char* logged; // null: the file loads without a word
        int32_t gold;
    } cases[] = {
        {std::string("{\"gold\":777}") + '\0' + std::string(17, '['), nullptr, 777},
        {"{\"gold\":777} " + std::string(17, '['), "is damaged (not JSON)", 0},
        {"{\"gold\": x" + std::string(17, '['), "is damaged (not JSON)", 0},
        {"{\"gold\": \"" + std::string(17, '[') + "\"}", "key \"gold\" is not a whole number", 0},
        {"{\"gold\": " + std::string(17, '['), "is damaged (nested deeper than 16 levels)", 0},
        {"[" + nested(16) + "]", "is damaged (nested deeper than 16 levels)", 0},
        {nested(16), "is damaged (not a JSON object)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(eng::excerpt(c.text));
        forgetProcessState();
        writeSave(c.text);
        eng::LogCapture log;
        EXPECT_EQ(profile().gold(), c.gold);
        // The text after << is evaluated only when the check fails. In the first branch the log
        // may be empty at that point, so back() is guarded; in the second a failure means that a
        // line was found.
        if (c.logged)
            EXPECT_TRUE(log.contains(c.logged)) << (log.lines().empty() ? "" : log.lines().back());
        else
            EXPECT_FALSE(log.contains("damaged")) << log.lines().back();
    }
}

// A file that cannot be read now may read next time (a permission, a
// failing disk): nothing says it is damaged, so it is neither set aside
// nor saved over, and the game says so in one line.
TEST_F(SaveLimitsTest, AFileThatCannotBeReadIsLeftAsItIsAndNeverSavedOver) {
    struct Case {
        const char* why;
        std::function<void(const std::filesystem::path&)> make; // makes data.json unreadable
        const char* reason;
    };
    std::vector<Case> cases = {
        // Memory at address 0 is never mapped: reading the process's own
        // memory from the start is a read error, for root too.
        {"a read error",
         [](const std::filesystem::path& file) { std::filesystem::create_symlink("/proc/self/mem", file); },
         "Input/output error"},
    };
    if (::geteuid() != 0) // root reads whatever the permissions say
        cases.push_back({"permission denied",
                         [](const std::filesystem::path& file) {
                             // The file holds 500 gold, so the 0 expected below cannot have come
                             // from reading it.
                             ASSERT_TRUE(eng::FileIO::writeAllTextAtomic(file, "{\"gold\": 500}"));
                             std::filesystem::permissions(file, std::filesystem::perms::none);
                         },
                         "Permission denied"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        forgetProcessState();
        // Clears the path for the next case, since create_symlink fails when something is already
        // there. For a link, remove() deletes the link and not its target.
        std::filesystem::remove(saveFile());
        c.make(saveFile());
        // symlink_status looks at the link itself and does not follow it, so a save that put a
        // regular file in place of the link would show as a change of type.
        const auto kind = std::filesystem::symlink_status(saveFile()).type();
        eng::LogCapture log;
        GameInfo& p = profile();
        EXPECT_EQ(p.gold(), 0) << "the defaults";
        // An ASSERT, because the checks that follow read lines()[0].
        ASSERT_EQ(log.lines().size(), 1u) << "one line says so";
        EXPECT_NE(log.lines()[0].find("cannot be read (" + std::string(c.reason) + ")"), std::string::npos)
            << log.lines()[0];
        EXPECT_NE(log.lines()[0].find("is not saved over it"), std::string::npos) << log.lines()[0];
        EXPECT_FALSE(std::filesystem::exists(damagedFile())) << "not set aside as damaged";
        // Gives the profile a change worth saving. The save must then report failure, and the
        // change must still count as unsaved.
        p.addGold(20);
        EXPECT_FALSE(SaveManager::save());
        EXPECT_TRUE(JsonFileManager::unsaved());
        EXPECT_EQ(std::filesystem::symlink_status(saveFile()).type(), kind) << "no save replaced it";
        // Gives the owner access again, adding to the permissions already there. The path may be a
        // link into /proc, where such a change can be refused, so this uses the overload that
        // reports through an error_code and ignores the result.
        std::filesystem::permissions(saveFile(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     *std::make_unique<std::error_code>());
    }
}

TEST_F(SaveLimitsTest, NestingWithinTheLimitIsAValueOfTheWrongType) {
    // With the object and the list around them, the two values reach levels 9 and 10, below the
    // limit of 16. The file is therefore read, and only the bad values are lost: book 2 stays
    // unlocked although its neighbour in the list is skipped.
    writeSave("{\"gold\": " + nested(8) + ", \"bookList\": [2, " + nested(8) + "]}");
    eng::LogCapture log;
    GameInfo& p = profile();
    EXPECT_EQ(p.gold(), 0);
    EXPECT_TRUE(p.bookManager().isUnlock(static_cast<BookId>(2)));
    EXPECT_TRUE(log.contains("key \"gold\" is not a whole number from 0 ([[...]])")) << "one level is shown";
    EXPECT_TRUE(eng::FileIO::exists(saveFile())) << "a repaired file stays in use";
}

TEST_F(SaveLimitsTest, AFileLargerThanAnyRealProfileIsSetAsideUnread) {
    // The loop stops once the text has reached the limit, and the ending added after it takes the
    // file past that limit.
    std::string text = "{\"bookList\": [";
    while (text.size() < JsonFileManager::kMaxFileBytes) text += "99999, ";
    // Book 2 is a valid entry at the very end. Had the file been read, the book would be unlocked,
    // so the check below shows that nothing was taken from it.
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
    // One good entry followed by 5000 unknown ones, 1000 to 5999, which gives the 5001 entries the
    // log has to count. The good one must survive.
    std::string books = "2";
    for (int i = 0; i < 5000; ++i) books += ", " + std::to_string(1000 + i);
    // Escaped twice, because each talent is a JSON object stored inside a JSON string.
    std::string talents = "\"{\\\"id\\\": 1, \\\"level\\\": 1}\"";
    for (int i = 0; i < 3000; ++i) talents += ", \"bad\"";
    writeSave("{\"bookList\": [" + books + "], \"talentInfoList\": [" + talents + "]}");
    eng::LogCapture log;
    GameInfo& p = profile();
    EXPECT_TRUE(p.bookManager().isUnlock(static_cast<BookId>(2)));
    EXPECT_EQ(p.talentManager().list().size(), 1u);
    EXPECT_EQ(log.count("skipped"), 2u);
    // The line names the first entry skipped, 1000, with its reason, and covers the others by the
    // count.
    EXPECT_TRUE(log.contains("skipped 5000 of 5001 entries in \"bookList\": 1000 (not a known identifier)"));
    EXPECT_TRUE(log.contains("skipped 3000 of 3001 entries in \"talentInfoList\""));
    EXPECT_LT(longestLine(log), 1200u);
}

TEST_F(SaveLimitsTest, DamagedCopiesAreKeptNumberedNewestFirstAndTheOldestDropped) {
    const size_t kept = JsonFileManager::kDamagedCopiesKept;
    // Writes two files more than are kept, so the two oldest must go. If three were kept, files 0
    // to 4 would be written and ages 0, 1 and 2 would hold files 4, 3 and 2, which is kept + 1 -
    // age.
    for (size_t i = 0; i < kept + 2; ++i) {
        forgetProcessState();
        writeSave("damaged " + std::to_string(i));
        // Called for its effect: loading the damaged file is what sets it aside.
        profile();
    }
    std::vector<std::string> found;
    // Goes one age past the last copy kept, where no file may be left.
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
    // Valid JSON with a gold of the wrong type: a file that is repaired, not refused. It takes the
    // plain name, and the copy from the first load moves to age 1.
    writeSave("{\"gold\": \"5\"}");
    profile();
    EXPECT_EQ(eng::FileIO::readAllText(damagedFile()), "{\"gold\": \"5\"}");
    EXPECT_EQ(eng::FileIO::readAllText(JsonFileManager::damagedPath(1)), "not json") << "the older copy survives";
}

} // namespace
} // namespace cf
