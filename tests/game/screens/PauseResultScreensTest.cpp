/*
 * Plays runs through the pause, leave, level-up and results screens and checks what is shown,
 * whether the game is paused and what gold reaches the profile. The tests act from two sides:
 * build() changes the held weapons and items directly, while raise() sends the events the world
 * would send. Pause state and visible screens are often checked together, because several screens
 * rely on the same pause. Taps need a visible control, so pop-ups are given time to open and close
 * first. A further run within a test is started by taps, since startRun() would load the scenes
 * again.
 */
#include "RunScreensFixture.h"

#include "content/PlayerExpConfig.h"
#include "content/TalentConfig.h"
#include "content/WeaponItemType.h"
#include "engine/platform/Application.h"
#include "profile/AchievementManager.h"
#include "profile/GameInfo.h"
#include "profile/Settings.h"
#include "run/PlayerInfo.h"
#include "screens/FailUI.h"
#include "screens/FailUIAchievementGrid.h"
#include "screens/FailUIWeaponGrid.h"
#include "screens/GameUI.h"
#include "screens/PausePropertyGrid.h"
#include "screens/PauseUI.h"
#include "screens/PauseWeaponGrid.h"
#include "screens/SpriteManager.h"
#include "screens/UpgradeUI.h"
#include "weapons/FireManagerControl.h"

#include "support/FileSizeLimit.h"

#include <map>

namespace cf::menutest {
namespace {

// Statistic row texts by talent, read the way the pause screen reads them.
std::map<TalentId, std::string> statTexts(const PropertyManager& totals) {
    // Built afresh on each call, so callers see the totals as they are now. A talent without a row
    // would read as an empty string through operator[] and fail the comparison.
    std::map<TalentId, std::string> out;
    for (const TalentInfo& t : TalentConfig::list()) out[t.talentId] = PausePropertyGrid::proValue(t, totals);
    return out;
}

TEST_F(RunScreensTest, PauseStatisticsShowDashesPercentagesAndArmourAsAPlainNumber) {
    startRun(); // Simon with the ammo pack refused: nothing raised yet
    for (const auto& [id, text] : statTexts(build())) EXPECT_EQ(text, "-") << static_cast<int>(id);

    struct Step {
        WeaponItemType item;
        int ranks;
        TalentId row;
        const char* shown;
        const char* why;
    };
    // The steps add to one build and are never undone, so each one raises a different row. A rank
    // is gained by adding the same item again: two magnifiers give 0.2, shown as 20%, while three
    // ranks of armour show as 3 and not as a percentage.
    const Step steps[] = {
        {WeaponItemType::FangDaJing, 2, TalentId::GongJiFanWei, "20%", "magnifier rank 2 is 0.2"},
        {WeaponItemType::DanYaoBao, 1, TalentId::LiLiang, "10%", "ammo pack rank 1"},
        {WeaponItemType::SaoBa, 1, TalentId::ShiQuFanWei, "125%", "the broom's 1.25"},
        {WeaponItemType::FangDanYi, 3, TalentId::HuJia, "3", "armour is a plain number"},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.ranks; ++i) build().addWeaponItemByType(s.item);
        EXPECT_EQ(statTexts(build())[s.row], s.shown) << s.why;
    }
    EXPECT_EQ(statTexts(build())[TalentId::LengQue], "-") << "untouched rows stay dashes";

    tap("PauseButton");
    ASSERT_TRUE(shows("PauseUI"));
    EXPECT_TRUE(paused());
    auto* pause = find<PauseUI>("PauseUI");
    ASSERT_EQ(pause->propertyGrids().size(), TalentConfig::list().size());
    EXPECT_TRUE(hasText("PauseUI", "125%"));
    EXPECT_TRUE(hasText("PauseUI", "3"));
    // One cell per held weapon, then per item.
    EXPECT_EQ(pause->weaponGrids().size(),
              build().getFireManagerInfos().size() + build().getWeaponAssistItemInfos().size());
    tap("ResumeButton");
    EXPECT_FALSE(shows("PauseUI"));
    EXPECT_FALSE(paused());
    // Opening the screen a second time would double the rows if they were made on each opening.
    tap("PauseButton");
    EXPECT_EQ(pause->propertyGrids().size(), TalentConfig::list().size()) << "rows are made once";
}

TEST_F(RunScreensTest, TheSuperKnifeShowsItsSuperIconOnTheHudPauseAndResults) {
    startRun();
    // Adding a weapon already held raises it, and eight adds are enough to make the knife super.
    // The assertion below confirms that before any icon is compared.
    for (int i = 0; i < 8; ++i) build().addFireManagerByType(FireManagerType::DamascusKnife);
    ASSERT_TRUE(build().getFireManagerByType(FireManagerType::DamascusKnife)->superWeapon());
    // The frame lets the HUD pick up the changed build. The sprites are compared by address, so
    // each screen must show the very same sprite object.
    scene.tick(kFrame);
    const eng::Sprite* super = SpriteManager::instance()->getSuperWeaponUnlockSprite(FireManagerType::DamascusKnife);
    ASSERT_NE(super, nullptr);
    EXPECT_EQ(GameUI::instance()->weaponImageList[0]->sprite, super);

    tap("PauseButton");
    EXPECT_EQ(find<PauseUI>("PauseUI")->weaponGrids()[0]->icon->sprite, super);
    tap("LeaveButton");
    tap("ConfirmLeaveButton");
    ASSERT_TRUE(shows("FailUI"));
    EXPECT_EQ(find<FailUI>("FailUI")->weaponGrids()[0]->icon->sprite, super);
}

// Gold raised during a run stays with the run: the profile still holds 0 after the question is
// cancelled and gets the 12 only once leaving is confirmed.
TEST_F(RunScreensTest, LeaveAsksFirstAndStayKeepsTheRunPaused) {
    startRun();
    raise(GameEvent::GetGold, 12);
    tap("PauseButton");
    tap("LeaveButton");
    ASSERT_TRUE(shows("LeaveConfirmUI"));
    EXPECT_FALSE(PlayerInfo::current()->runEnded()) << "asking ends nothing";
    tap("CancelLeaveButton");
    EXPECT_FALSE(shows("LeaveConfirmUI"));
    EXPECT_TRUE(shows("PauseUI"));
    EXPECT_TRUE(paused());
    EXPECT_EQ(GameInfo::instance().gold(), 0);
    // Resumed and paused again, the question starts closed.
    tap("ResumeButton");
    tap("PauseButton");
    EXPECT_FALSE(shows("LeaveConfirmUI"));
    tap("LeaveButton");
    tap("ConfirmLeaveButton");
    EXPECT_TRUE(shows("FailUI"));
    EXPECT_EQ(GameInfo::instance().gold(), 12);
}

// recordBuzz is a plain function with no object to write to, so the list lives at namespace scope
// and each pass of the test has to clear it.
std::vector<int> g_buzzes;
void recordBuzz(int milliseconds) { g_buzzes.push_back(milliseconds); }

TEST_F(RunScreensTest, TheDeviceBuzzesOnAHurtAndALevelOnlyWhileVibrationIsOn) {
    // The settings and the vibrate hook outlive a single test, so both are put back at the end as
    // well.
    Settings::reset();
    eng::Application::setVibrateHook(&recordBuzz);
    startRun();
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "vibration on" : "vibration off");
        Settings s = Settings::current();
        s.vibration = on;
        Settings::change(s);
        g_buzzes.clear();
        raise(GameEvent::PlayerSubHp, 5);
        // The amount is looked up for the current level on each pass, because the first pass has
        // already raised the level.
        raise(GameEvent::GetExp, PlayerExpConfig::getExpInfoByLevel(PlayerInfo::current()->level())); // one level
        EXPECT_EQ(g_buzzes.size(), on ? 2u : 0u);
        // The size is tested again so that a wrong count fails above without indexing past the end
        // of the list here.
        if (on && g_buzzes.size() == 2) {
            EXPECT_LT(g_buzzes[0], g_buzzes[1]) << "a level buzzes longer than a hurt";
        }
        tickSeconds(0.6f);
        // Takes an award to close the level-up, so the second pass starts with the run going on.
        tap("Award1");
        tickSeconds(0.3f);
    }
    eng::Application::setVibrateHook(nullptr);
    Settings::reset();
}

TEST_F(RunScreensTest, HudSlotsFollowTheBuildAndANewRunStartsEmpty) {
    startRun();
    GameUI* hud = GameUI::instance();
    // Five weapons join the one the run starts with and fill all six slots. The first item was
    // refused, so the broom lands in item slot 0 and slot 1 stays hidden.
    for (FireManagerType w : {FireManagerType::TeslaCoil, FireManagerType::LightningRod, FireManagerType::M1911,
                              FireManagerType::AK47, FireManagerType::HandGrenade})
        build().addFireManagerByType(w);
    build().addWeaponItemByType(WeaponItemType::SaoBa);
    scene.tick(kFrame);
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(hud->weaponImageList[k]->gameObject().activeSelf()) << "weapon slot " << k;
    EXPECT_TRUE(hud->itemImageList[0]->gameObject().activeSelf());
    EXPECT_FALSE(hud->itemImageList[1]->gameObject().activeSelf());

    tap("PauseButton");
    tap("LeaveButton");
    tap("ConfirmLeaveButton");
    tap("BackButton");
    EXPECT_TRUE(shows("StartUI"));
    EXPECT_FALSE(shows("GameUI"));
    EXPECT_EQ(GameManager::instance()->curGameContent(), nullptr);
    EXPECT_FALSE(paused());
    // The next run shows only its own starting weapon.
    tap("NextButton");
    tap("StartButton");
    tap("CloseButton");
    // The HUD pointer fetched in the first run is still used here, so the slots must have been
    // cleared on the same object.
    EXPECT_TRUE(hud->weaponImageList[0]->gameObject().activeSelf());
    for (int k = 1; k < 6; ++k) EXPECT_FALSE(hud->weaponImageList[k]->gameObject().activeSelf()) << k;
    EXPECT_FALSE(hud->itemImageList[0]->gameObject().activeSelf());
    EXPECT_TRUE(hasText("GameUI", "0"));
}

TEST_F(RunScreensTest, LeavingShowsTheRunAsItStoodWithTheGoldAlreadySaved) {
    startRun();
    raise(GameEvent::KillMonster, 1);
    raise(GameEvent::KillMonster, 1);
    raise(GameEvent::GetGold, 37);
    // Enough experience for a level-up, whose award has to be taken before the pause button can be
    // reached.
    raise(GameEvent::GetExp, 4);
    tickSeconds(0.5f);
    tap("Award1");
    tickSeconds(0.3f);
    tap("PauseButton");
    tap("LeaveButton");
    tap("ConfirmLeaveButton");
    ASSERT_TRUE(shows("FailUI"));
    EXPECT_FALSE(shows("PauseUI"));
    EXPECT_TRUE(paused());
    const std::vector<std::string> shown = texts("FailUI");
    for (const char* t : {"2", "37"}) EXPECT_NE(std::find(shown.begin(), shown.end(), t), shown.end()) << t;
    // Read from the file while the results are still open, so the save cannot depend on BackButton
    // being tapped.
    EXPECT_EQ(savedProfile()["gold"], 37);
    auto* results = find<FailUI>("FailUI");
    EXPECT_EQ(results->weaponGrids().size(),
              FireManagerControl::instance()->getFireManagerList().size() + build().getWeaponAssistItemInfos().size());
    // The results list the achievements unlocked during this run, kept in the manager's temporary
    // list, and not all those in the profile.
    EXPECT_EQ(results->achievementGrids().size(),
              GameInfo::instance().achievementManager().tmpUnlockAchievementList().size());
    tap("BackButton");
    EXPECT_TRUE(shows("StartUI"));
    EXPECT_TRUE(shows("MainUIButton"));
    EXPECT_FALSE(paused());
}

// The disk full when the run ends: the results say the progress is not
// saved, the profile keeps it, and the next save that can write writes it.
TEST_F(RunScreensTest, AFailedSaveAtTheEndOfARunIsShownAndTheGoldKeptForTheNextSave) {
    startRun();
    raise(GameEvent::GetGold, 41);
    tickSeconds(0.3f);
    const nlohmann::json before = savedProfile();
    {
        // The limit lasts for this block only: the save made on leaving meets it, while the reads
        // and the later save do not.
        testsupport::FileSizeLimit full(16);
        tap("PauseButton");
        tap("LeaveButton");
        tap("ConfirmLeaveButton");
    }
    ASSERT_TRUE(shows("FailUI"));
    EXPECT_TRUE(hasText("FailUI", "Progress could not be saved: it is kept and saved at the next change"));
    EXPECT_EQ(savedProfile(), before) << "the old file left whole";
    EXPECT_EQ(GameInfo::instance().gold(), 41) << "kept in memory";
    tap("BackButton");
    // Adding nothing still saves, so the 41 found in the file can only be the amount kept in
    // memory.
    GameInfo::instance().addGold(0); // the next save
    EXPECT_EQ(savedProfile()["gold"], 41);

    // A run that saves shows no such line.
    tap("NextButton");
    tap("StartButton");
    tap("CloseButton");
    tickSeconds(0.3f);
    tap("PauseButton");
    tap("LeaveButton");
    tap("ConfirmLeaveButton");
    ASSERT_TRUE(shows("FailUI"));
    EXPECT_FALSE(hasText("FailUI", "Progress could not be saved: it is kept and saved at the next change"));
}

TEST_F(RunScreensTest, DeathWhileTheLevelUpIsOpenClosesItUnderTheResultsAndKeepsThePause) {
    startRun();
    raise(GameEvent::GetExp, 4);
    tickSeconds(0.5f);
    ASSERT_TRUE(shows("UpgradeUI"));
    const int before =
        static_cast<int>(build().getFireManagerInfos().size() + build().getWeaponAssistItemInfos().size());
    // Far more damage than the hero can take, so the run ends while the level-up still holds the
    // pause.
    raise(GameEvent::PlayerSubHp, 100000);
    scene.tick(kFrame);
    EXPECT_FALSE(shows("UpgradeUI"));
    EXPECT_TRUE(shows("FailUI"));
    EXPECT_TRUE(paused());
    // The handler is called directly because tap() finds visible controls only, and this screen is
    // already closed.
    find<UpgradeUI>("UpgradeUI")->click1();
    EXPECT_EQ(static_cast<int>(build().getFireManagerInfos().size() + build().getWeaponAssistItemInfos().size()),
              before)
        << "a late tap on the closed level-up grants nothing";
    // Time passes so that anything the level-up does late has its chance: it must neither reopen
    // nor lift the pause the results now need.
    tickSeconds(0.5f);
    EXPECT_FALSE(shows("UpgradeUI"));
    EXPECT_TRUE(paused());
}

TEST_F(RunScreensTest, ThePauseButtonUnderAnOpenPopUpNeitherPausesAgainNorResumes) {
    startRun();
    struct Case {
        const char* popup;
        GameEvent open;
    };
    const Case cases[] = {{"UpgradeUI", GameEvent::GetExp}, {"BoxUI", GameEvent::OpenBoxUI}};
    for (const Case& c : cases) {
        // Experience needs an amount, the box event carries no payload. 4 points already open a
        // level-up elsewhere in these tests, so 20 may bring several in a row.
        if (c.open == GameEvent::GetExp)
            raise(c.open, 20);
        else
            raise(c.open);
        tickSeconds(0.6f);
        ASSERT_TRUE(shows(c.popup)) << c.popup;
        // The button is under the pop-up's dim: a tap on its place reaches the
        // pop-up, and the handler itself refuses while the run is paused.
        GameUI::instance()->clickPause();
        EXPECT_FALSE(shows("PauseUI")) << c.popup;
        EXPECT_TRUE(paused()) << c.popup;
        EXPECT_TRUE(shows(c.popup)) << c.popup;
        // Close the pop-up the way a player would.
        for (int i = 0; i < 80 && shows(c.popup); ++i) {
            if (c.open == GameEvent::GetExp) {
                find<UpgradeUI>("UpgradeUI")->click1();
                tickSeconds(0.7f);
            } else {
                // The button may be absent or not yet accept taps, and tap() fails on a control it
                // cannot find, so both are checked and the loop just waits otherwise.
                if (element("BoxUI", "BoxButton") != nullptr && interactable("BoxUI", "BoxButton")) tap("BoxButton");
                tickSeconds(0.5f);
            }
        }
        // A level-up may still follow once the pop-up is gone, so awards are taken until the pause
        // lifts. The next case relies on this, as it has to start from a running game.
        for (int i = 0; i < 20 && paused(); ++i) {
            if (shows("UpgradeUI")) find<UpgradeUI>("UpgradeUI")->click1();
            tickSeconds(0.7f);
        }
        EXPECT_FALSE(paused()) << c.popup << ": no screen left, no pause left";
    }
}

} // namespace
} // namespace cf::menutest
