/*
 * Runs the pause screen from opening to resuming or leaving. open shows it, refreshes its contents
 * and takes a hold on the pause; close, clickResume and clickBack each hide it and release that
 * hold. The _open flag guards these exits, so a second call neither hides nor releases again.
 * Statistic rows are kept between openings, while weapon and item cells are rebuilt.
 */
#include "screens/PauseUI.h"

#include "engine/time/Time.h"
#include "screens/GameUI.h"

#include "content/TalentConfig.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollRect.h"
#include "run/PlayerInfo.h"
#include "screens/PausePropertyGrid.h"
#include "screens/PauseWeaponGrid.h"
#include "screens/PausingScreens.h"
#include "screens/ScreenParts.h"

namespace cf {

void PauseUI::awake() {
    _subscriptions.add<&PauseUI::open>(GameEvent::OpenPauseUI, this);
    _subscriptions.add<&PauseUI::close>(GameEvent::ClosePauseUI, this);
}

void PauseUI::start() {
    // An open event may come before start runs, and the screen must then stay visible.
    if (!_open) gameObject().setActive(false);
}

void PauseUI::open(const Payload&) {
    _open = true;
    // Remembered so that update can ignore the key press that opened the screen.
    _openedFrame = eng::Time::frameCount();
    gameObject().setActive(true);
    // A leave question or slot detail from an earlier use must not show on a fresh opening.
    screenParts::setActive(leaveConfirm, false);
    hideSlot();
    init();
    // The run controller pauses right after raising the open event; holding
    // it here too keeps the run paused if another pop-up closes meanwhile.
    PausingScreens::hold(this);
    if (eng::ScrollRect* scroll = scrollRect.get()) scroll->setHorizontalNormalizedPosition(0);
}

void PauseUI::update(float) {
    // Not in the frame that opened it: that key press was the pause.
    if (!_open || eng::Time::frameCount() == _openedFrame || !GameUI::pauseKeyPressed()) return;
    // One press undoes one step: it closes the leave question if that is showing, and only
    // otherwise resumes the run.
    if (eng::GameObject* confirm = leaveConfirm.get(); confirm && confirm->activeSelf())
        cancelLeave();
    else
        clickResume();
}

void PauseUI::close(const Payload&) {
    if (!_open) return;
    hide();
    PausingScreens::release(this);
}

// Called by a tapped cell with itself as the slot. The sprite and texts are read at once and no
// reference to the cell is kept, as cells are destroyed at the next opening.
void PauseUI::showSlot(const PauseWeaponGrid& slot) {
    if (!_open) return;
    screenParts::setSprite(slotIcon, slot.sprite());
    screenParts::setText(slotTitle, slot.title());
    screenParts::setText(slotText, slot.detail());
    screenParts::setActive(slotDetail, true);
}

void PauseUI::hideSlot() { screenParts::setActive(slotDetail, false); }

void PauseUI::askLeave() {
    if (_open) screenParts::setActive(leaveConfirm, true);
}

void PauseUI::cancelLeave() { screenParts::setActive(leaveConfirm, false); }

// Shared by all the ways out. It leaves the pause hold alone, so each caller must release it, and
// clickBack can do so later than the others.
void PauseUI::hide() {
    screenParts::setActive(leaveConfirm, false);
    hideSlot();
    _open = false;
    gameObject().setActive(false);
}

void PauseUI::clickResume() {
    if (!_open) return;
    hide();
    PausingScreens::release(this);
}

void PauseUI::clickBack() {
    if (!_open) return;
    hide();
    // The results screen opens inside forceFinish and holds the run paused
    // before this screen lets go of it.
    if (PlayerInfo* run = PlayerInfo::current(); run && run->isInitialised()) run->forceFinish();
    PausingScreens::release(this);
}

// The first opening creates a row per talent, and row->init already fills in its value. Later
// openings only refresh the values, as names and icons stay the same.
void PauseUI::init() {
    if (!_inited) {
        for (const TalentInfo& talent : TalentConfig::list()) {
            auto* row = screenParts::createCell<PausePropertyGrid>(scene(), propertyGridTemplate, propertyContent);
            if (!row) continue;
            _pausePropertyGridList.emplace_back(row);
            row->init(talent);
        }
        _inited = true;
    } else {
        for (const auto& row : _pausePropertyGridList)
            if (PausePropertyGrid* r = row.get()) r->updateValue();
    }
    buildCells();
}

// Weapons, items and levels change during a run, so the old cells are destroyed and new ones made,
// weapons first and then items.
void PauseUI::buildCells() {
    for (const auto& cell : _pauseWeaponGridList)
        if (PauseWeaponGrid* c = cell.get()) scene().destroy(&c->gameObject());
    _pauseWeaponGridList.clear();
    const PlayerInfo* run = PlayerInfo::current();
    // Checked after the clearing, so without a run the list is left empty rather than showing the
    // last run's weapons.
    if (!run || !run->isInitialised()) return;
    for (const FireManagerInfo& weapon : run->propertyManager().getFireManagerInfos()) {
        auto* cell = screenParts::createCell<PauseWeaponGrid>(scene(), weaponGridTemplate, weaponContent);
        if (!cell) continue;
        _pauseWeaponGridList.emplace_back(cell);
        cell->initFireManager(weapon);
    }
    for (const WeaponAssistItemInfo& item : run->propertyManager().getWeaponAssistItemInfos()) {
        auto* cell = screenParts::createCell<PauseWeaponGrid>(scene(), weaponGridTemplate, weaponContent);
        if (!cell) continue;
        _pauseWeaponGridList.emplace_back(cell);
        cell->initWeaponItem(item);
    }
}

} // namespace cf
