/*
 * Keeps the run's display in step with game events, and pauses the run on lost focus or a pause
 * key. The weapon and item handlers ignore their payload and redraw the whole row from the current
 * run, so a repeated event gives the same picture; the kill and gold handlers take the new total
 * from the payload. StartGame shows the object and OpenStartUI hides it, with _runShown recording
 * which came last. Keys, focus and the button all go through clickPause, so the same refusals
 * apply to them.
 */
#include "screens/GameUI.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "run/PlayerInfo.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"
#include "weapons/FireManager.h"
#include "weapons/FireManagerControl.h"

#include <string>

namespace cf {
namespace {

// A null sprite both clears the picture and switches the slot off, so an empty slot doesn't stay
// on screen as a blank image.
void showSlot(const eng::Ref<eng::Image>& slot, const eng::Sprite* sprite) {
    screenParts::setSprite(slot, sprite);
    screenParts::setActive(slot, sprite != nullptr);
}

} // namespace

void GameUI::awake() {
    _instance = this;
    _subscriptions.add<&GameUI::updateWeaponImage>(GameEvent::UpdateWeapon, this);
    _subscriptions.add<&GameUI::updateWeaponItemImage>(GameEvent::AddWeaponItem, this);
    _subscriptions.add<&GameUI::updateKillText>(GameEvent::UpdateKillMonster, this);
    _subscriptions.add<&GameUI::updateGoldText>(GameEvent::UpdateGold, this);
    _subscriptions.add<&GameUI::showRun>(GameEvent::StartGame, this);
    _subscriptions.add<&GameUI::hideRun>(GameEvent::OpenStartUI, this);
    // The run controller keeps this lambda, which captures this; onDestroy sets it back to null so
    // that it can't be called on a destroyed screen.
    if (GameManager* gm = GameManager::instance()) gm->clearHudIcons = [this] { clearImageSprite(); };
}

void GameUI::start() {
    // Slots and counters are emptied before the redraw below; with no run on they stay empty.
    clearImageSprite();
    resetShow();
    // A run already on (the menu made late) keeps its display: redraw it.
    if (PlayerInfo* run = PlayerInfo::current(); run && run->isInitialised() && !run->runEnded()) {
        _runShown = true;
        updateWeaponImage({});
        updateWeaponItemImage({});
        updateKillText(run->killMonsterAmount());
        updateGoldText(run->gold());
    }
    if (!_runShown) gameObject().setActive(false);
}

void GameUI::onDestroy() {
    // The pointer is cleared only while it still points here, so another GameUI that has since
    // taken it over in awake keeps it.
    if (_instance.get() == this) _instance = nullptr;
    if (GameManager* gm = GameManager::instance()) gm->clearHudIcons = nullptr;
}

void GameUI::clearImageSprite() {
    for (const auto& slot : weaponImageList) showSlot(slot, nullptr);
    for (const auto& slot : itemImageList) showSlot(slot, nullptr);
}

void GameUI::updateWeaponImage(const Payload&) {
    const FireManagerControl* control = FireManagerControl::instance();
    const PlayerInfo* run = PlayerInfo::current();
    const SpriteManager* sprites = SpriteManager::instance();
    // The loop walks the slots, not the weapons, so slots past the end of the list are hidden:
    // with 2 weapons and 6 slots, 0 and 1 are filled and 2 to 5 go off. Weapons beyond the last
    // slot aren't drawn.
    for (size_t k = 0; k < weaponImageList.size(); ++k) {
        const eng::Sprite* sprite = nullptr;
        if (control && k < control->getFireManagerList().size() && sprites) {
            if (const FireManager* fm = control->getFireManagerList()[k].get()) {
                const FireManagerInfo* info =
                    run && run->isInitialised() ? run->propertyManager().getFireManagerByType(fm->type) : nullptr;
                // Without a record of the weapon in the run, the normal picture is used.
                sprite = info && info->superWeapon() ? sprites->getSuperWeaponUnlockSprite(fm->type)
                                                     : sprites->getHeroUIWeaponUnlockSprite(fm->type);
            }
        }
        showSlot(weaponImageList[k], sprite);
    }
}

void GameUI::updateWeaponItemImage(const Payload&) {
    const PlayerInfo* run = PlayerInfo::current();
    const SpriteManager* sprites = SpriteManager::instance();
    for (size_t k = 0; k < itemImageList.size(); ++k) {
        const eng::Sprite* sprite = nullptr;
        if (run && run->isInitialised() && sprites) {
            const auto& items = run->propertyManager().getWeaponAssistItemInfos();
            // An index past the last item leaves the sprite null, which hides the slot.
            if (k < items.size()) sprite = sprites->getWeaponItemIconSprite(items[k].type());
        }
        showSlot(itemImageList[k], sprite);
    }
}

void GameUI::updateKillText(const Payload& o) {
    screenParts::setText(killMonsterAmountText, std::to_string(o.asInt()));
}

void GameUI::updateGoldText(const Payload& o) { screenParts::setText(goldAmountText, std::to_string(o.asInt())); }

void GameUI::resetShow() {
    screenParts::setText(killMonsterAmountText, "0");
    screenParts::setText(goldAmountText, "0");
}

void GameUI::clickPause() {
    GameManager* gm = GameManager::instance();
    if (!gm || gm->isPause() || !gm->curGameContent()) return;
    gm->clickPauseBtn();
}

bool GameUI::pauseKeyPressed() {
    // Escape and P on a keyboard, the Back key of a phone.
    return eng::Input::keyDown("escape") || eng::Input::keyDown("p") || eng::Input::keyDown("ac back");
}

void GameUI::update(float) {
    // Only shown during a run; clickPause refuses under a pop-up or a pause.
    if (eng::Input::focusLost() || pauseKeyPressed()) clickPause();
}

// Between runs the object is inactive when this event arrives, so the subscriptions made in awake
// must keep working while it is switched off.
void GameUI::showRun(const Payload&) {
    _runShown = true;
    gameObject().setActive(true);
}

void GameUI::hideRun(const Payload&) {
    _runShown = false;
    gameObject().setActive(false);
}

} // namespace cf
