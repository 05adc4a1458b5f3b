#include "profile/RunFile.h"
#include "engine/core/Log.h"
#include "game/profile/ProfileTestSupport.h"
#include "profile/AchievementManager.h"
#include "support/FileSizeLimit.h"

#include <string>

namespace cf {
namespace {

using nlohmann::json;
using profiletest::ProfileTest;

class RunFileTest : public ProfileTest {
protected:
    std::filesystem::path runFile() const { return dataDir.path() / "run.json"; }
    std::filesystem::path damagedRunFile() const { return dataDir.path() / "run.json.damaged"; }
    void writeRun(std::string_view text) const { ASSERT_TRUE(eng::FileIO::writeAllTextAtomic(runFile(), text)); }

    // A run of Hero1 on Grassland that reached level 20 after five minutes
    // with 57 gold: its end meets five achievements.
    void playRun() {
        AchievementManager& achievements = profile().achievementManager();
        achievements.resetSingleGameAchievementConditionStatisticsData();
        auto& run = achievements.singleGameAchievementConditionStatisticsData();
        run.setHeroId(HeroId::Hero1);
        run.setMapId(MapId::Grassland);
        run.setHeroLevel(20);
        run.setSurvivalTime(5);
        run.addGainGoldAmount(57);
    }

    // The records the run file held, in the order written.
    static std::vector<json>& written() {
        static std::vector<json> records;
        return records;
    }
    static void keepRunFileWrites(const std::filesystem::path& file) {
        if (file.filename() != "run.json") return;
        if (auto text = eng::FileIO::readAllText(file)) written().push_back(json::parse(*text));
    }
};

TEST_F(RunFileTest, AnUnusableRunFileIsSetAsideWithALogLineAndTheGameGoesOn) {
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    };
    const Case cases[] = {
        {"cut short", R"({"version": 1, "phase": "runn)", "not JSON"},
        {"a list", "[1, 2, 3]", "not a JSON object"},
        {"a later version", R"({"version": 2, "phase": "running"})", "not a version 1 run"},
        {"no phase", R"({"version": 1})", "no phase"},
        {"an unknown phase", R"({"version": 1, "phase": "paused"})", "no phase"},
        {"too large", std::string(RunFile::kMaxFileBytes + 10, ' '), "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(damagedRunFile());
        writeRun(c.text);
        eng::LogCapture log;
        EXPECT_FALSE(RunFile::load().has_value());
        EXPECT_TRUE(log.contains(c.logged)) << (log.lines().empty() ? "" : log.lines().back());
        EXPECT_FALSE(eng::FileIO::exists(runFile()));
        EXPECT_EQ(eng::FileIO::readAllText(damagedRunFile()).value_or(""), c.text) << "kept as it was";
    }
}

TEST_F(RunFileTest, StatisticsComeBackAsTheyWereAndAForeignIdentifierIsRefused) {
    playRun();
    profile().achievementManager().singleGameAchievementConditionStatisticsData().addKillMonster(MonsterId::Monster1);
    profile().achievementManager().totalGameAchievementAccumulateStatisticsData().addKillMonster(MonsterId::Monster1);
    const json kept = RunFile::statistics();
    restart();
    ASSERT_TRUE(RunFile::restoreStatistics(kept));
    EXPECT_EQ(RunFile::statistics(), kept);
    const auto& life = profile().achievementManager().totalGameAchievementAccumulateStatisticsData();
    EXPECT_EQ(life.getKillMonsterAmountById(MonsterId::Monster1), 1);

    json foreign = kept;
    foreign["heroId"] = 999;
    playRun();
    const json before = RunFile::statistics();
    EXPECT_FALSE(RunFile::restoreStatistics(foreign));
    EXPECT_EQ(RunFile::statistics(), before) << "nothing changed";
}

// The end of a run writes the run file (its end begun), the save twice,
// then removes the run file. A death after any of those writes, and a
// restart, must leave the run's gold in the profile once.
TEST_F(RunFileTest, ADeathDuringTheEndOfARunBanksItsGoldExactlyOnce) {
    profile().addGold(40);
    const std::string before = saveText();
    playRun();
    written().clear();
    eng::FileIO::setCommitListener(&RunFileTest::keepRunFileWrites);
    RunFile::bank(57);
    eng::FileIO::setCommitListener(nullptr);
    EXPECT_EQ(profile().gold(), 97);
    EXPECT_FALSE(eng::FileIO::exists(runFile())) << "a finished end leaves no run file";
    ASSERT_EQ(written().size(), 1u);
    const json ending = written().front();
    ASSERT_EQ(ending.value("phase", ""), "ending");
    const std::string after = saveText();
    const size_t met = profile().achievementManager().unlockAchievementList().size();
    EXPECT_EQ(met, 5u);

    struct Case {
        const char* diedAfter;
        const std::string* save; // the save as the death left it
    };
    for (const Case& c : {Case{"the run file", &before}, Case{"the save", &after}}) {
        SCOPED_TRACE(c.diedAfter);
        writeSave(*c.save);
        writeRun(ending.dump());
        eng::LogCapture log;
        GameInfo& again = restart();
        std::optional<json> record = RunFile::load();
        ASSERT_TRUE(record.has_value());
        EXPECT_TRUE(RunFile::settleEnding(*record));
        EXPECT_EQ(again.gold(), 97);
        EXPECT_EQ(again.achievementManager().unlockAchievementList().size(), met);
        EXPECT_FALSE(eng::FileIO::exists(runFile()));
        EXPECT_EQ(saveText(), after);
        // And once more: nothing is left to settle.
        restart();
        EXPECT_FALSE(RunFile::load().has_value());
        EXPECT_EQ(profile().gold(), 97);
    }
}

// A full disk at the end of a run: the gold stays in the live profile and
// the kept run stays on disk, so that dying now loses nothing; the next save
// that reaches the disk carries the gold and ends the kept run.
TEST_F(RunFileTest, AnEndWhoseSaveFailsKeepsTheRunFileUntilASaveReachesTheDisk) {
    profile().addGold(40);
    playRun();
    const json snapshot = {{"version", RunFile::kVersion}, {"phase", "running"}, {"gold", 57}};
    writeRun(snapshot.dump());
    {
        testsupport::FileSizeLimit full(16); // neither the ending nor the save fits
        eng::LogCapture log;
        RunFile::bank(57);
    }
    EXPECT_EQ(profile().gold(), 97) << "the live profile carries the gold";
    EXPECT_EQ(savedJson()["gold"], 40);
    ASSERT_TRUE(eng::FileIO::exists(runFile())) << "a process that dies now still has the run to bank";
    EXPECT_EQ(RunFile::load().value_or(json()).value("phase", ""), "running");

    profile().addGold(0); // the next change of progress, with room on the disk again
    EXPECT_EQ(savedJson()["gold"], 97);
    EXPECT_FALSE(eng::FileIO::exists(runFile())) << "banked once: the saved gold ends the kept run";
}

} // namespace
} // namespace cf
