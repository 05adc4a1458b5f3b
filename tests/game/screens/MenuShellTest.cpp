/*
 * Drives the menu from launch to the first choice of a run with simulated frames and taps, and
 * checks the events raised, the screens shown and the positions reached. The three fixtures build
 * on MenuTest, whose launch() loads the scenes and ticks: the menu canvases appear after 2 s, the
 * tab bar picks its hero tab 0.5 s later and the loading screen closes at 4 s, so the seconds
 * given decide what exists. A Journal hears only what is raised after it starts listening, so its
 * place before or after launch() matters. The tab layout and button scale tests need no menu.
 */
#include "MenuFixture.h"

#include "content/WeaponItemInfo.h"
#include "content/WeaponItemType.h"
#include "core/Helper.h"
#include "profile/UnlockManager.h"
#include "screens/ButtonScale.h"
#include "screens/FirstChooseUI.h"
#include "screens/LoadingUI.h"
#include "screens/MainButton.h"
#include "screens/MainUIButtonManager.h"

#include <algorithm>

namespace cf::menutest {
namespace {

// The rows fit a bar 750 wide in which the chosen tab takes 250 and the other four 125, each x
// being a tab's centre. With tab 1 chosen, tab 0 is centred at -375 + 62.5 = -312.5, tab 1 at -250
// + 125 = -125 and tab 2 at 0 + 62.5 = 62.5. These values are exact as floats, so whole vectors
// can be compared for equality.
TEST(TabLayout, TheChosenTabIsSetApartByWiderGaps) {
    struct Case {
        int chosen;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {0, {-250, -62.5f, 62.5f, 187.5f, 312.5f}},
        {1, {-312.5f, -125, 62.5f, 187.5f, 312.5f}},
        {2, {-312.5f, -187.5f, 0, 187.5f, 312.5f}},
        {3, {-312.5f, -187.5f, -62.5f, 125, 312.5f}},
    };
    for (const Case& c : cases) EXPECT_EQ(MainUIButtonManager::layoutXs(c.chosen, 5), c.xs) << "tab " << c.chosen;
}

// Records every screen event in the order raised.
struct Journal {
    std::vector<GameEvent> events;
    // The handler is given the payload alone, so the event's identity travels in the template
    // argument, with one instance of hit for each event.
    template <GameEvent E>
    void hit(const Payload&) {
        events.push_back(E);
    }
    template <GameEvent E>
    void listen() {
        EventManager::instance().addListener(E, Listener::of<&Journal::hit<E>>(this));
    }
    // Other events raised meanwhile leave the list untouched, so the tests can compare it as a
    // whole.
    void listenToTabScreens() {
        listen<GameEvent::OpenBookUI>();
        listen<GameEvent::CloseBookUI>();
        listen<GameEvent::OpenTalentUI>();
        listen<GameEvent::CloseTalentUI>();
        listen<GameEvent::OpenHeroUI>();
        listen<GameEvent::CloseHeroUI>();
        listen<GameEvent::OpenAchievementUI>();
        listen<GameEvent::CloseAchievementUI>();
    }
};

class TabBarTest : public MenuTest {
protected:
    // Null until the loading screen has made the menu canvases. tabXs() dereferences the result,
    // so it needs a launch() that ran past 2 s.
    MainUIButtonManager* bar() { return find<MainUIButtonManager>("MainUIButton"); }
    std::vector<float> tabXs() {
        std::vector<float> xs;
        for (const auto& tab : bar()->list) xs.push_back(tab->transform().localPosition().x);
        return xs;
    }
};

TEST_F(TabBarTest, HalfASecondAfterTheBarIsMadeTheHeroTabOpensItsScreen) {
    Journal journal;
    journal.listenToTabScreens();
    // 2.45 s is 147 frames, three short of the 150 at which the bar's wait ends; the 0.1 s below
    // adds six and crosses that point.
    launch(2.0f + 0.45f); // the canvases come at 2 s; the bar waits 0.5 s
    ASSERT_NE(bar(), nullptr);
    EXPECT_TRUE(journal.events.empty());
    tickSeconds(0.1f);
    EXPECT_EQ(journal.events, (std::vector<GameEvent>{GameEvent::CloseBookUI, GameEvent::CloseAchievementUI,
                                                      GameEvent::CloseTalentUI, GameEvent::OpenHeroUI}));
    EXPECT_EQ(bar()->chooseIndex, 2);
    EXPECT_EQ(tabXs(), (std::vector<float>{-312.5f, -187.5f, 0, 187.5f, 312.5f}));
}

// The events keep one order, book, achievement, talent, hero, whichever tab is tapped; only the
// chosen one changes from close to open. The cases share one menu, so each starts from the screen
// the case before it opened. A missing tab fails inside tap(), which only leaves tap(), and the
// emptied journal then fails the comparison as well.
TEST_F(TabBarTest, TappingATabOpensItsScreenAndClosesTheOthersInOrder) {
    launch();
    Journal journal;
    journal.listenToTabScreens();
    struct Case {
        const char* tab;
        std::vector<GameEvent> events;
        const char* shown;
    };
    const Case cases[] = {
        {"BookTab",
         {GameEvent::OpenBookUI, GameEvent::CloseAchievementUI, GameEvent::CloseTalentUI, GameEvent::CloseHeroUI},
         "BookUI"},
        {"TalentTab",
         {GameEvent::CloseBookUI, GameEvent::CloseAchievementUI, GameEvent::OpenTalentUI, GameEvent::CloseHeroUI},
         "TalentUI"},
        {"AchievementTab",
         {GameEvent::CloseBookUI, GameEvent::OpenAchievementUI, GameEvent::CloseTalentUI, GameEvent::CloseHeroUI},
         "AchievementUI"},
        {"HeroTab",
         {GameEvent::CloseBookUI, GameEvent::CloseAchievementUI, GameEvent::CloseTalentUI, GameEvent::OpenHeroUI},
         "HeroUI"},
    };
    for (const Case& c : cases) {
        journal.events.clear();
        tap(c.tab);
        EXPECT_EQ(journal.events, c.events) << c.tab;
        // StartUI and the bar stay visible beside any tab's screen, so they are left out.
        // Comparing the whole remainder also catches an earlier screen that did not close.
        std::vector<std::string> tabScreens;
        for (const std::string& s : visibleScreens())
            if (s != "StartUI" && s != "MainUIButton") tabScreens.push_back(s);
        EXPECT_EQ(tabScreens, std::vector<std::string>{c.shown}) << c.tab;
    }
}

TEST_F(TabBarTest, TheFifthTabAndChoicesBeforeTheBarIsReadyChangeNothing) {
    launch();
    std::vector<float> before = tabXs();
    Journal journal;
    journal.listenToTabScreens();
    // Index 4 is tried by finger and then by direct call, as the refusal must hold on both ways
    // in.
    tap("ShopTab");
    bar()->setChoose(4);
    EXPECT_TRUE(journal.events.empty());
    EXPECT_EQ(bar()->chooseIndex, 2);
    EXPECT_EQ(tabXs(), before);

    // Tab 0 is a valid choice, so here it is the cleared flag alone that makes setChoose() do
    // nothing.
    bar()->inited = false;
    bar()->setChoose(0);
    EXPECT_TRUE(journal.events.empty());
    EXPECT_EQ(tabXs(), before);
}

TEST_F(TabBarTest, OnlyTheChosenTabShowsItsChosenLookAndItsNeighboursHideTheLinesBesideIt) {
    launch();
    tap("TalentTab");
    const auto& tabs = bar()->list;
    for (size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i]->chooseTran->activeSelf(), i == 1) << i;
        EXPECT_EQ(tabs[i]->normalTran->activeSelf(), i != 1) << i;
    }
    // The hidden lines are the two that face tab 1. The right line of tab 2 borders tab 3, which
    // is not chosen, so it stays.
    EXPECT_FALSE(tabs[0]->right_line->activeSelf());
    EXPECT_FALSE(tabs[2]->left_line->activeSelf());
    EXPECT_TRUE(tabs[2]->right_line->activeSelf());
}

class LoadingTest : public MenuTest {
protected:
    // The loading canvas and the menu canvases it made.
    size_t canvasRoots() {
        // The name filter leaves out canvases such as TurnCanvas, so the count goes from 1 to 3
        // when the pair of phone canvases is made.
        std::vector<eng::Canvas*> canvases;
        for (eng::GameObject* root : scene.rootObjects()) root->getComponentsInChildren<eng::Canvas>(canvases, true);
        return std::count_if(canvases.begin(), canvases.end(), [](eng::Canvas* c) {
            const std::string& name = c->gameObject().name();
            return name == "LoadingCanvas" || name.find("PhoneCanvas") != std::string::npos;
        });
    }
};

// Ratio alone does not decide. 1200 x 2560 has a ratio of 2.13, close to the reference phone's
// 2.17, but its diagonal is about 2827 pixels, and 2827 / 160 = 17.7 inches places it with the
// tablets.
TEST_F(LoadingTest, TheScreensShapeChoosesTheCanvasFamilyOnce) {
    struct Case {
        int w, h;
        float dpi;
        const char* canvas;
        const char* why;
    };
    const Case cases[] = {
        {1080, 2400, 400, "NormalPhoneCanvas1", "ratio 2.22: a tall phone"},
        {1080, 1920, 400, "ShortPhoneCanvas1", "ratio 1.78: a short phone"},
        {750, 1624, 326, "NormalPhoneCanvas1", "the reference phone"},
        {1536, 2048, 264, "ShortPhoneCanvas1", "a tablet"},
        {1200, 2560, 160, "ShortPhoneCanvas1", "tall but 17.7 inches: a tablet"},
    };
    for (const Case& c : cases) {
        // The shape is set before the menu is loaded, so the loading screen meets it from its
        // first frame. Each case has a scene of its own, where platform input must be turned off
        // again because SetUp() did that for the fixture's scene only.
        eng::Screen::set(c.w, c.h, c.dpi);
        eng::Scene s;
        s.system<eng::UISystem>().readsPlatformInput = false;
        GameInfo::instance();
        s.instantiate(eng::Resources::load(kMenuScenePath));
        for (int i = 0; i < 60 * 3; ++i) s.tick(kFrame); // 1 s past the half-way point
        std::vector<eng::Canvas*> canvases;
        for (eng::GameObject* root : s.rootObjects()) root->getComponentsInChildren<eng::Canvas>(canvases, true);
        std::vector<std::string> names;
        for (eng::Canvas* canvas : canvases) names.push_back(canvas->gameObject().name());
        // Swapping the last character gives the partner's name: NormalPhoneCanvas1 becomes
        // NormalPhoneCanvas2. Both lists are sorted because the order of creation is not under
        // test.
        std::string second = std::string(c.canvas).replace(std::string(c.canvas).size() - 1, 1, "2");
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected{"LoadingCanvas", "TurnCanvas", c.canvas, second};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << c.why;
    }
}

// The bar starts at dis, a negative x, and moves evenly to 0 in 4 s, so after 1 s three quarters
// of the way remain: 0.75 * dis. The checks fall at 1, 2.5 and 4.1 s, on either side of the
// canvases at 2 s and the close at 4 s.
TEST_F(LoadingTest, TheBarSlidesHomeInFourSecondsAndTheScreenThenCloses) {
    launch(0.0f);
    LoadingUI* loading = find<LoadingUI>("LoadingUI");
    ASSERT_NE(loading, nullptr);
    float dis = loading->dis;
    ASSERT_LT(dis, 0.0f);
    tickSeconds(1.0f);
    EXPECT_NEAR(loading->bar->transform().localPosition().x, 0.75f * dis, 0.02f * -dis);
    EXPECT_EQ(canvasRoots(), 1u); // only the loading canvas before half-way
    tickSeconds(1.5f);
    EXPECT_EQ(canvasRoots(), 3u);
    EXPECT_TRUE(shows("LoadingUI"));
    tickSeconds(1.6f);
    EXPECT_FALSE(shows("LoadingUI"));
    EXPECT_EQ(loading->bar->transform().localPosition().x, 0.0f);
    EXPECT_EQ(canvasRoots(), 3u);
}

class FirstChoiceTest : public MenuTest {
protected:
    FirstChooseUI* firstChoice() { return find<FirstChooseUI>("FirstChooseUI"); }
    // Stops with the first choice still open, since that screen is what these tests examine.
    void startRun() {
        tap("NextButton");
        tap("StartButton");
    }
};

TEST_F(FirstChoiceTest, WithOneItemUnlockedTheRunOpensPausedOnThatItemAtLevelOne) {
    launch();
    ASSERT_EQ(GameInfo::instance().unlockManager().getUnlockWeaponItemList(),
              std::vector<WeaponItemType>{WeaponItemType::DanYaoBao});
    for (int run = 0; run < 3; ++run) {
        startRun();
        ASSERT_TRUE(shows("FirstChooseUI")) << run;
        EXPECT_TRUE(GameManager::instance()->isPause());
        EXPECT_TRUE(hasText("FirstChooseUI", "Ammo Pack"));
        EXPECT_TRUE(hasText("FirstChooseUI", "Lv.1"));
        EXPECT_TRUE(hasText("FirstChooseUI", "Raises inflicted damage by 10% per rank."));
        // Run 0 refuses the item and the later runs take it. Run 2 must still offer it at level
        // one, so nothing taken in run 1 may carry over.
        tap(run == 0 ? "CloseButton" : "TakeButton");
        EXPECT_FALSE(shows("FirstChooseUI"));
        EXPECT_FALSE(GameManager::instance()->isPause());
        // Brings the start screen and the tab bar back, so that the next pass finds NextButton to
        // tap.
        EventManager::instance().triggerEvent(GameEvent::OpenStartUI);
        EventManager::instance().triggerEvent(GameEvent::OpenMainUIButton);
        scene.tick(kFrame);
    }
}

// The offer is random, so twenty draws check a property of the result, not a particular item. The
// second half clears the list through a cast because the getter returns a const reference to the
// manager's own list, and emptying that changes the real unlock state.
TEST_F(FirstChoiceTest, EveryItemUnlockedOffersOneOfThemAndNoneUnlockedOpensNothing) {
    launch();
    UnlockManager& unlocks = GameInfo::instance().unlockManager();
    for (int t = 1; t <= 16; ++t) unlocks.addUnlockWeaponItem(static_cast<WeaponItemType>(t));
    for (int i = 0; i < 20; ++i) {
        firstChoice()->randomOneAwardWeaponItem();
        ASSERT_NE(firstChoice()->curAwardInfo, nullptr);
        EXPECT_TRUE(unlocks.weaponItemIsUnlock(firstChoice()->curAwardInfo->type));
    }

    // A profile without any unlocked item (the table always unlocks one, a
    // damaged save might not): the run is not held up by an empty offer.
    const_cast<std::vector<WeaponItemType>&>(unlocks.getUnlockWeaponItemList()).clear();
    startRun();
    EXPECT_FALSE(shows("FirstChooseUI"));
    EXPECT_FALSE(GameManager::instance()->isPause());
    // Without this check, a start that failed altogether would also show no offer and no pause.
    EXPECT_NE(GameManager::instance()->curGameContent(), nullptr);
}

TEST(ButtonScale, APressWithoutItsEffectStillBlocksHoverUntilRelease) {
    eng::ScopedEngineContext context;
    eng::Scene scene;
    auto* scale = scene.createObject("Button")->addComponent<ButtonScale>();
    scale->showPressed = false;
    scene.tick(kFrame);
    scale->onPress(true);
    EXPECT_TRUE(scale->isPressed());
    scale->onHover(true);
    for (int i = 0; i < 30; ++i) scene.tick(kFrame);
    // Compared exactly, because a blocked hover must not start any scaling; half a second of
    // frames would reveal one. After the release the same hover grows the button to 1.03.
    EXPECT_EQ(scale->transform().localScale().x, 1.0f);
    scale->onPress(false);
    scale->onHover(true);
    for (int i = 0; i < 30; ++i) scene.tick(kFrame);
    EXPECT_NEAR(scale->transform().localScale().x, 1.03f, 1e-4f);
}

} // namespace
} // namespace cf::menutest
