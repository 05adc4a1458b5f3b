/*
 * Checks the menu's book and achievement screens, and that destroyed screens leave the event bus.
 * Progress is changed behind a closed or open screen, by event or through the profile, and the
 * test then switches tabs away and back, since reopening is what must bring the texts and icons up
 * to date. The last test compares listener counts around the destruction of five screens.
 */
#include "MenuFixture.h"

#include "content/AchievementConfig.h"
#include "content/BookConfig.h"
#include "content/TalentConfig.h"
#include "screens/AchievementGrid.h"
#include "screens/AchievementUI.h"
#include "screens/BookUI.h"
#include "screens/HeroUI.h"
#include "screens/MapUI.h"
#include "screens/TalentUI.h"

namespace cf::menutest {
namespace {

class CollectionScreensTest : public MenuTest {};

TEST_F(CollectionScreensTest, ANewBookHasOnlyTheKnifeAndPagesNotFoundCannotBeChosen) {
    launch();
    tap("BookTab");
    EXPECT_TRUE(hasText("BookUI", "1/" + std::to_string(BookConfig::list().size())));
    EXPECT_TRUE(hasText("BookUI", "Damascus Knife"));
    // This page is not found yet, so the tap must leave the knife's details in place.
    tap("TeslaCoil");
    EXPECT_TRUE(hasText("BookUI", "Damascus Knife"));
    EXPECT_FALSE(hasText("BookUI", "Tesla Coil"));

    // A page found meanwhile shows at the next opening, with the count.
    EventManager::instance().triggerEvent(GameEvent::AddBook, BookId::TeslaCoil);
    tap("HeroTab");
    tap("BookTab");
    EXPECT_TRUE(hasText("BookUI", "2/30"));
    tap("TeslaCoil");
    EXPECT_TRUE(hasText("BookUI", "Tesla Coil"));
}

TEST_F(CollectionScreensTest, AchievementsShowTheirUnlocksAndEachOpeningShowsWhatWasMetSince) {
    launch();
    tap("AchievementTab");
    EXPECT_TRUE(hasText("AchievementUI", "0/" + std::to_string(AchievementConfig::list().size())));
    auto* ui = find<AchievementUI>("AchievementUI");
    ASSERT_EQ(ui->gridList.size(), AchievementConfig::list().size());
    for (const auto& cell : ui->gridList) {
        EXPECT_TRUE(cell->unlockIcon->gameObject().activeSelf()) << cell->gameObject().name();
        EXPECT_NE(cell->unlockIcon->sprite, nullptr) << cell->gameObject().name();
    }
    EXPECT_EQ(ui->chosenId, AchievementID::HeroArriveLevel1);

    auto* killer = find<AchievementGrid>("KillMonster1");
    ASSERT_NE(killer, nullptr);
    // Keeps the sprite rather than the cell's state, so the later check sees a change of look. The
    // cell pointer is used again after reopening, which relies on the screen keeping its cells.
    const eng::Sprite* lockedLook = killer->icon->sprite;
    GameInfo::instance().achievementManager().add(AchievementID::KillMonster1);
    tap("HeroTab");
    tap("AchievementTab");
    EXPECT_TRUE(hasText("AchievementUI", "1/16")) << "the count of now";
    EXPECT_NE(killer->icon->sprite, lockedLook) << "the cell shows it met";
    EXPECT_EQ(ui->gridList.size(), AchievementConfig::list().size()) << "no second set of cells";
}

TEST_F(CollectionScreensTest, DestroyingTheScreensTakesAllTheirListenersOffTheBus) {
    launch();
    // Visits the tabs first, so that listeners added on a first opening are already in the count.
    for (const char* tab : {"TalentTab", "BookTab", "AchievementTab", "HeroTab"}) tap(tab);
    auto listeners = [] {
        size_t n = 0;
        for (const auto& [event, list] : EventManager::instance().eventDictionary()) n += list.size();
        return n;
    };
    size_t before = listeners();
    // All five are looked up before the first is destroyed, so no search depends on a screen that
    // is already going away.
    std::vector<eng::GameObject*> screens = {&find<HeroUI>("HeroUI")->gameObject(), &find<MapUI>("MapUI")->gameObject(),
                                             &find<TalentUI>("TalentUI")->gameObject(),
                                             &find<AchievementUI>("AchievementUI")->gameObject(),
                                             &find<BookUI>("BookUI")->gameObject()};
    for (eng::GameObject* o : screens) scene.destroy(o);
    // Gives the scene a frame to carry out the destruction before the listeners are counted again.
    scene.tick(kFrame);
    // Three per screen, the talent screen's two gold listeners, and the
    // purchase listener of each talent cell.
    EXPECT_EQ(before - listeners(), 5 * 3 + 2 + TalentConfig::list().size());
    // The tabs and choices still go through, to nobody.
    for (const char* tab : {"BookTab", "TalentTab", "AchievementTab", "HeroTab"}) tap(tab);
    EventManager::instance().triggerEvent(GameEvent::OpenMapUI);
    EventManager::instance().triggerEvent(GameEvent::HeroUIChooseHero, HeroId::Hero1);
    // A listener left behind would be called on a destroyed screen by the events above; the two
    // screens not destroyed must still be showing.
    EXPECT_EQ(visibleScreens(), (std::vector<std::string>{"StartUI", "MainUIButton"}));
}

} // namespace
} // namespace cf::menutest
