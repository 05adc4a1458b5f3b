/*
 * Loads up to 300 damaged variants of one valid save and checks what comes up. In each round
 * mutate() picks one kind of damage, the result is written as the save file, expectSound() checks
 * the loaded profile against fixed rules, and a save and a restart must give the same record
 * again. The choices share one seeded generator, so a file depends on the draws made before it:
 * adding or removing one call to below() changes the files of the rounds after it.
 */
#include "content/TalentConfig.h"
#include "content/UnlockConfig.h"
#include "game/profile/ProfileTestSupport.h"
#include "profile/AchievementManager.h"
#include "profile/BookManager.h"
#include "profile/HeroManager.h"
#include "profile/TalentManager.h"
#include "profile/UnlockManager.h"

#include <random>
#include <set>

namespace cf {
namespace {

using nlohmann::json;
using profiletest::ProfileTest;

// Feeds the loader many damaged variants of one valid save. Whatever the
// file holds, the profile must come up with its defaults in place, hold only
// values that make sense, and write a file that loads back to itself.
class SaveFuzzTest : public ProfileTest {
protected:
    std::mt19937 rng{20240611u}; // fixed: every run tries the same files

    // Gives 0 to n - 1, both included. n must be at least 1, because 0 would give the distribution
    // a lower bound above its upper one; callers check for empty text and empty arrays first.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    std::string flipBytes(std::string text) {
        // Overwrites one to four bytes. A position can be drawn twice and a new byte can equal the
        // old one, so the result may also be the valid file itself.
        for (int i = 0, n = 1 + below(4); i < n && !text.empty(); ++i)
            text[static_cast<size_t>(below(static_cast<int>(text.size())))] = static_cast<char>(below(256));
        return text;
    }

    // Keeps 0 to size - 1 bytes: the last byte is cut at the least, and an empty file is possible.
    std::string truncate(const std::string& text) {
        return text.substr(0, static_cast<size_t>(below(static_cast<int>(text.size()))));
    }

    json randomValue() {
        switch (below(10)) {
        case 0:
            return nullptr;
        case 1:
            return below(2) == 1;
        case 2:
            return "7";
        case 3:
            return 2.5;
        case 4:
            return -1 - below(1000);
        case 5:
            // 2 to the power of 40, a whole number that does not fit in 32 bits.
            return static_cast<int64_t>(1) << 40;
        case 6:
            return json::object({{"id", 1}});
        case 7:
            return json::array({below(40) - 5, "x", nullptr});
        case 8:
            // An object written out as a string, the form in which the save keeps its talents. The
            // id runs from 0 to 24 and the level from -1 to 7, so both good and bad entries come
            // up.
            return "{\"id\": " + std::to_string(below(25)) + ", \"level\": " + std::to_string(below(9) - 1) + "}";
        default:
            return below(40);
        }
    }

    // Replaces a whole key, or one element of an array key, with a value of
    // another type (or an out-of-range number).
    std::string swapTypes(const std::string& text) {
        json file = json::parse(text);
        for (int i = 0, n = 1 + below(3); i < n; ++i) {
            // Two passes can pick the same key; the later value then replaces or alters the
            // earlier one.
            auto it = std::next(file.begin(), below(static_cast<int>(file.size())));
            if (it->is_array() && !it->empty() && below(2) == 0)
                (*it)[static_cast<size_t>(below(static_cast<int>(it->size())))] = randomValue();
            else
                *it = randomValue();
        }
        return file.dump(below(2) == 0 ? -1 : 4);
    }

    std::string mutate(const std::string& valid) {
        switch (below(3)) {
        case 0:
            return flipBytes(valid);
        case 1:
            return truncate(valid);
        default:
            return swapTypes(valid);
        }
    }

    template <class T>
    static bool unique(const std::vector<T>& list) {
        // A set drops duplicates, so the sizes differ as soon as one value occurs twice.
        return std::set<T>(list.begin(), list.end()).size() == list.size();
    }

    static void expectSound(const GameInfo& p) {
        EXPECT_GE(p.gold(), 0);
        EXPECT_GE(p.talentManager().cost(), 0);
        const UnlockManager& unlocks = p.unlockManager();
        const auto& weapons = unlocks.getUnlockFireManagerList();
        // Stops here on a short list, because elements 0 and 5 are read next. An ASSERT leaves
        // only this helper, so the test itself has to look at HasFailure().
        ASSERT_GE(weapons.size(), 6u);
        EXPECT_EQ(weapons[0], FireManagerType::DamascusKnife) << "defaults stay first";
        EXPECT_EQ(weapons[5], FireManagerType::TeslaCoil);
        EXPECT_TRUE(unique(weapons));
        EXPECT_TRUE(unique(unlocks.getUnlockWeaponItemList()));
        EXPECT_EQ(unlocks.getUnlockWeaponItemList().front(), WeaponItemType::DanYaoBao);
        EXPECT_EQ(unlocks.getUnlockHeroList().front(), HeroId::Hero1);
        EXPECT_TRUE(unique(unlocks.getUnlockHeroList()));
        EXPECT_EQ(p.heroManager().ownHeroList().front(), HeroId::Hero1);
        EXPECT_TRUE(unique(p.heroManager().ownHeroList()));
        EXPECT_EQ(p.bookManager().list().front(), BookId::DamascusKnife);
        EXPECT_TRUE(unique(p.bookManager().list()));
        EXPECT_TRUE(unique(p.achievementManager().unlockAchievementList()));
        std::set<TalentId> seen;
        for (const Talent& t : p.talentManager().list()) {
            const TalentInfo* row = TalentConfig::getTalentInfoById(t.id());
            ASSERT_NE(row, nullptr);
            EXPECT_GE(t.level(), 1);
            EXPECT_LE(t.level(), row->maxLevel);
            EXPECT_TRUE(seen.insert(t.id()).second) << "one entry per talent";
        }
    }
};

TEST_F(SaveFuzzTest, EveryMutatedSaveLoadsIntoASoundProfileThatSavesAndReloadsToItself) {
    const std::string valid = fixture("valid.json");
    ASSERT_FALSE(valid.empty());
    for (int round = 0; round < 300; ++round) {
        const std::string file = mutate(valid);
        SCOPED_TRACE("round " + std::to_string(round) + ": " + file.substr(0, 200));
        forgetProcessState();
        writeSave(file);
        GameInfo& p = profile();
        expectSound(p);
        // Taken before anything else touches the profile; this is the record that the second load
        // has to match.
        const json loaded = liveRecord();
        p.addGold(0);
        EXPECT_EQ(restart().gold(), loaded["gold"]);
        EXPECT_EQ(liveRecord(), loaded) << "what was loaded survives a save and a reload";
        if (HasFailure()) break; // one failing file is enough to debug
    }
}

} // namespace
} // namespace cf
