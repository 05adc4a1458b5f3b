/*
 * Fills and opens the results screen when the player dies, and takes the run down when the player
 * leaves it. awake subscribes show to the death event; show takes a pause hold, writes the run's
 * figures into the texts and builds a cell per weapon, item and achievement. back closes the
 * screen, drops the pause holds, has the run content destroyed and raises the menu events. The
 * _open flag ties these together: show sets it, hide clears it, and back does nothing without it.
 */
#include "screens/FailUI.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/LevelTimeManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollRect.h"
#include "profile/AchievementManager.h"
#include "profile/GameInfo.h"
#include "profile/JsonFileManager.h"
#include "run/PlayerInfo.h"
#include "screens/FailUIAchievementGrid.h"
#include "screens/FailUIWeaponGrid.h"
#include "screens/PausingScreens.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"
#include "screens/StartUI.h"
#include "weapons/FireManager.h"
#include "weapons/FireManagerControl.h"

namespace cf {

void FailUI::awake() { _subscriptions.add<&FailUI::show>(GameEvent::PlayerDead, this); }

void FailUI::start() {
    // A death event that arrives before start has already set _open; hiding here regardless would
    // close a screen that was just opened.
    if (!_open) gameObject().setActive(false);
}

void FailUI::show(const Payload&) {
    ENG_LOG_DEBUG("FailUI: 显示结算界面");
    screenParts::raise(GameEvent::CloseUpgradeUI);
    _open = true;
    PausingScreens::hold(this);
    gameObject().setActive(true);
    // Read before GameOver stops the clock and sets it back to 0.
    if (const LevelTimeManager* clock = LevelTimeManager::instance())
        screenParts::setText(timeText, LevelTimeManager::formatTime(clock->getTime()) + " / " +
                                           LevelTimeManager::formatTime(kScheduleSeconds));
    screenParts::raise(GameEvent::GameOver);

    const PlayerInfo* run = PlayerInfo::current();
    const SpriteManager* sprites = SpriteManager::instance();
    // Without an initialised run the texts keep what they held, while the cells below are still
    // cleared and rebuilt from the other sources.
    if (run && run->isInitialised()) {
        screenParts::setText(levelText, std::to_string(run->level()));
        screenParts::setText(killText, std::to_string(run->killMonsterAmount()));
        screenParts::setText(coinText, std::to_string(run->gold()));
        if (run->heroInfo() && sprites)
            screenParts::setSprite(heroIcon, sprites->getHeroUIHeroUnlockSprite(run->heroInfo()->id));
    }

    clearCells();
    if (const FireManagerControl* control = FireManagerControl::instance()) {
        for (const auto& fm : control->getFireManagerList()) {
            if (!fm) continue;
            auto* cell = screenParts::createCell<FailUIWeaponGrid>(scene(), weaponGridTemplate, weaponContent);
            if (!cell) continue;
            cell->initFireManager(fm->type);
            _weaponGridList.emplace_back(cell);
        }
    }
    // Items go into the same list after the weapons, so the order tells them apart: with 2 weapons
    // and 3 items, entries 0 and 1 are weapons and 2 to 4 are items.
    if (run && run->isInitialised()) {
        for (const WeaponAssistItemInfo& item : run->propertyManager().getWeaponAssistItemInfos()) {
            auto* cell = screenParts::createCell<FailUIWeaponGrid>(scene(), weaponGridTemplate, weaponContent);
            if (!cell) continue;
            cell->initWeaponItem(item.type());
            _weaponGridList.emplace_back(cell);
        }
    }
    for (AchievementID id : GameInfo::instance().achievementManager().tmpUnlockAchievementList()) {
        auto* cell =
            screenParts::createCell<FailUIAchievementGrid>(scene(), achievementGridTemplate, achievementContent);
        if (!cell) continue;
        cell->init(id);
        _achievementGridList.emplace_back(cell);
    }
    for (const auto& scroll : {scrollRect1, scrollRect2})
        if (eng::ScrollRect* s = scroll.get()) s->setHorizontalNormalizedPosition(0);
    // Set in both directions, so a notice left on by an earlier showing goes off once nothing is
    // unsaved.
    if (eng::Text* notice = saveNotice.get()) notice->gameObject().setActive(JsonFileManager::unsaved());
}

// Refs that give null are skipped. Both lists are emptied afterwards, so show can append from
// zero.
void FailUI::clearCells() {
    // The cells of an earlier showing go first (the list shows this run only).
    for (const auto& cell : _weaponGridList)
        if (FailUIWeaponGrid* c = cell.get()) scene().destroy(&c->gameObject());
    for (const auto& cell : _achievementGridList)
        if (FailUIAchievementGrid* c = cell.get()) scene().destroy(&c->gameObject());
    _weaponGridList.clear();
    _achievementGridList.clear();
}

void FailUI::hide() {
    _open = false;
    gameObject().setActive(false);
}

void FailUI::back() {
    // hide clears _open, so a second tap stops here and the run is taken down once per showing.
    if (!_open) return;
    if (StartUI* start = StartUI::instance()) start->show();
    hide();
    // Whatever the ended run left open is gone with it: nothing holds the
    // run controller paused any more.
    PausingScreens::clear();
    if (GameManager* gm = GameManager::instance()) {
        gm->setPause(false);
        gm->destroyCurGame();
    }
    // Raised after destroyCurGame has been called; GameUI hides its display on OpenStartUI.
    screenParts::raise(GameEvent::OpenStartUI);
    screenParts::raise(GameEvent::OpenMainUIButton);
}

} // namespace cf
