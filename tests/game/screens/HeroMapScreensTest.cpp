/*
 * Follows the menu from choosing a hero to choosing a map and starting a run, with the loading
 * screen as a special case. Taps go through the visible controls, and the outcome is read both
 * from the screens and from GameManager, which holds the chosen hero and map for the run. Locked
 * entries must leave those choices alone, and unlocks made by event must show when the hero screen
 * is reopened.
 */
#include "MenuFixture.h"

#include "content/HeroConfig.h"
#include "profile/UnlockManager.h"
#include "screens/HeroUI.h"
#include "screens/MapUI.h"

namespace cf::menutest {
namespace {

class HeroMapScreensTest : public MenuTest {};

TEST_F(HeroMapScreensTest, ANewProfileChoosesTheFirstHeroAndLockedHeroesIgnoreTaps) {
    launch();
    ASSERT_TRUE(shows("HeroUI"));
    EXPECT_EQ(find<HeroUI>("HeroUI")->nameText->text, "Simon");
    EXPECT_TRUE(hasText("HeroUI", "1/" + std::to_string(HeroConfig::list().size())));
    EXPECT_EQ(GameManager::instance()->heroId, HeroId::Hero1);
    EXPECT_EQ(find<HeroUI>("HeroUI")->chosenId, HeroId::Hero1);

    // A locked hero is not chosen; it says which achievement unlocks it.
    tap("Hero2");
    EXPECT_EQ(GameManager::instance()->heroId, HeroId::Hero1);
    EXPECT_EQ(find<HeroUI>("HeroUI")->chosenId, HeroId::Hero1);
    // The panel does follow the tap: it shows the locked hero's name and unlock text while the
    // choice stays with the first hero.
    EXPECT_EQ(find<HeroUI>("HeroUI")->nameText->text, "Evan");
    EXPECT_EQ(find<HeroUI>("HeroUI")->descText->text, HeroUI::unlockedBy(HeroId::Hero2));
    // Without this, the comparison above would also pass if both sides were the plain fallback
    // text.
    EXPECT_NE(HeroUI::unlockedBy(HeroId::Hero2), "Locked.") << "Hero2 is unlocked by an achievement";
}

TEST_F(HeroMapScreensTest, AHeroUnlockedMeanwhileShowsOnReopeningAndInTheCount) {
    launch();
    EventManager::instance().triggerEvent(GameEvent::UnlockHero, HeroId::Hero2);
    tap("TalentTab");
    tap("HeroTab");
    tap("Hero2");
    EXPECT_EQ(GameManager::instance()->heroId, HeroId::Hero2);
    EXPECT_EQ(find<HeroUI>("HeroUI")->nameText->text, "Evan");
    EXPECT_TRUE(hasText("HeroUI", "2/8"));
    // Reopening chooses the first hero again.
    tap("TalentTab");
    tap("HeroTab");
    EXPECT_EQ(GameManager::instance()->heroId, HeroId::Hero1);
}

TEST_F(HeroMapScreensTest, NextLeadsToTheMapsWhereLockedMapsIgnoreTapsAndStartRunsTheFirstMap) {
    launch();
    // The map screen must replace this stale choice with the first map, or the run below would
    // start on the wrong one.
    GameManager::instance()->mapId = MapId::Snow; // left by an earlier choice
    tap("NextButton");
    EXPECT_FALSE(shows("HeroUI"));
    EXPECT_FALSE(shows("MainUIButton"));
    ASSERT_TRUE(shows("MapUI"));
    EXPECT_TRUE(hasText("MapUI", "Swamp"));
    EXPECT_TRUE(hasText("MapUI", "1/6"));
    nlohmann::json desert = element("MapUI", "Desert");
    // Looking up a field needs an existing element, so a missing button ends the test here.
    ASSERT_FALSE(desert.is_null());
    EXPECT_FALSE(desert["interactable"].get<bool>());
    tap("Desert");
    EXPECT_EQ(find<MapUI>("MapUI")->chosenId, MapId::Grassland);

    tap("StartButton");
    EXPECT_FALSE(shows("MapUI"));
    EXPECT_FALSE(shows("StartUI"));
    EXPECT_NE(GameManager::instance()->curGameContent(), nullptr);
    EXPECT_EQ(GameInfo::instance().achievementManager().singleGameAchievementConditionStatisticsData().mapId,
              MapId::Grassland);
}

TEST_F(HeroMapScreensTest, BackFromTheMapsReturnsToTheHeroesWithTheTabBar) {
    launch();
    tap("NextButton");
    tap("BackButton");
    EXPECT_FALSE(shows("MapUI"));
    EXPECT_TRUE(shows("HeroUI"));
    EXPECT_TRUE(shows("MainUIButton"));
}

TEST_F(HeroMapScreensTest, TapsOutsideAnyControlAndDuringTheLoadingScreenChangeNothing) {
    launch(3.0f); // the menu exists under the loading screen
    // Serves as the reference for both taps: neither may open, close or switch a screen that lies
    // under the loading screen.
    std::vector<std::string> before = visibleScreens();
    tapAt({375, 1000});
    tapAt({5, 5});
    EXPECT_EQ(visibleScreens(), before);
    tickSeconds(1.5f);
    ASSERT_TRUE(shows("HeroUI"));
    nlohmann::json panel = screen("HeroUI");
    // Scales a point of a 750 by 1624 layout to the real screen: at 1500 by 3248 it becomes (750,
    // 2400).
    tapAt({375 * eng::Screen::width() / 750.0f, 1200 * eng::Screen::height() / 1624.0f}); // the detail panel
    // Compares the whole dump of the screen, so a change in any text or state it lists would show,
    // not just a change of screen.
    EXPECT_EQ(screen("HeroUI"), panel);
    EXPECT_EQ(GameManager::instance()->curGameContent(), nullptr);
}

TEST_F(HeroMapScreensTest, ARunStartedDuringTheLoadingScreenKeepsTheMenuHidden) {
    launch(0.5f);
    GameManager::instance()->createGame();
    // With the 0.5 seconds of launch this makes 4.5, the same total after which the test above
    // finds the hero screen showing; here the running game must keep it hidden.
    tickSeconds(4.0f);
    EXPECT_FALSE(shows("StartUI"));
    EXPECT_FALSE(shows("MainUIButton"));
    EXPECT_FALSE(shows("HeroUI"));
    // The end of the run brings it back on the hero screen.
    EventManager::instance().triggerEvent(GameEvent::OpenStartUI);
    // The start screen and the tab bar are opened by separate events, and the hero screen is
    // expected back without one of its own.
    EventManager::instance().triggerEvent(GameEvent::OpenMainUIButton);
    scene.tick(kFrame);
    EXPECT_TRUE(shows("StartUI"));
    EXPECT_TRUE(shows("MainUIButton"));
    EXPECT_TRUE(shows("HeroUI"));
}

} // namespace
} // namespace cf::menutest
