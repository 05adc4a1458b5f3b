/*
 * Keeps the in-run display in step with the run by listening on the event bus. Kill and gold
 * events carry their new number in the payload, whereas weapon and item events only signal a
 * change and the slots are redrawn from the current lists. StartGame and OpenStartUI switch
 * visibility through _runShown, which start() also reads so that a display shown early is not
 * hidden again. Registrations made in awake() outlast hiding and are removed in onDestroy().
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

// Picture and visibility change together, so a null sprite always means a hidden slot and not a
// blank image.
void showSlot(const eng::Ref<eng::Image>& slot, const eng::Sprite* sprite) {
    screenParts::setSprite(slot, sprite);
    screenParts::setActive(slot, sprite != nullptr);
}

} // namespace

void GameUI::awake() {
    _instance = this;
    EventManager& bus = EventManager::Instance();
    bus.Register(GameEvent::UpdateWeapon, Listener::of<&GameUI::updateWeaponImage>(this));
    bus.Register(GameEvent::AddWeaponItem, Listener::of<&GameUI::updateWeaponItemImage>(this));
    bus.Register(GameEvent::UpdateKillMonster, Listener::of<&GameUI::updateKillText>(this));
    bus.Register(GameEvent::UpdateGold, Listener::of<&GameUI::updateGoldText>(this));
    bus.Register(GameEvent::StartGame, Listener::of<&GameUI::showRun>(this));
    bus.Register(GameEvent::OpenStartUI, Listener::of<&GameUI::hideRun>(this));
    // The stored function captures this, so onDestroy() has to empty it before the component is
    // gone.
    if (GameManager* gm = GameManager::Instance()) gm->clearHudIcons = [this] { ClearImageSprite(); };
}

void GameUI::start() {
    // Slots and counters are reset first; the block below then fills them again if a run is in
    // progress.
    ClearImageSprite();
    resetShow();
    // A run already on (the menu made late) keeps its display: redraw it.
    if (PlayerInfo* run = PlayerInfo::current(); run && run->isInitialised() && !run->runEnded()) {
        _runShown = true;
        // The slot handlers ignore their payload, so an empty one will do; the two text handlers
        // need the real number.
        updateWeaponImage({});
        updateWeaponItemImage({});
        updateKillText(run->killMonsterAmount());
        updateGoldText(run->gold());
    }
    if (!_runShown) gameObject().setActive(false);
}

void GameUI::onDestroy() {
    // Cleared only if it still points here, so that an instance which took over later keeps its
    // place.
    if (_instance.get() == this) _instance = nullptr;
    if (GameManager* gm = GameManager::Instance()) gm->clearHudIcons = nullptr;
    // This return must come after the two resets above, which are needed whether or not the event
    // manager still exists.
    if (!EventManager::exists()) return;
    EventManager& bus = EventManager::Instance();
    bus.RemoveListering(GameEvent::UpdateWeapon, Listener::of<&GameUI::updateWeaponImage>(this));
    bus.RemoveListering(GameEvent::AddWeaponItem, Listener::of<&GameUI::updateWeaponItemImage>(this));
    bus.RemoveListering(GameEvent::UpdateKillMonster, Listener::of<&GameUI::updateKillText>(this));
    bus.RemoveListering(GameEvent::UpdateGold, Listener::of<&GameUI::updateGoldText>(this));
    bus.RemoveListering(GameEvent::StartGame, Listener::of<&GameUI::showRun>(this));
    bus.RemoveListering(GameEvent::OpenStartUI, Listener::of<&GameUI::hideRun>(this));
}

void GameUI::ClearImageSprite() {
    for (const auto& slot : weaponImageList) showSlot(slot, nullptr);
    for (const auto& slot : itemImageList) showSlot(slot, nullptr);
}

void GameUI::updateWeaponImage(const Payload&) {
    const FireManagerControl* control = FireManagerControl::Instance();
    const PlayerInfo* run = PlayerInfo::current();
    const SpriteManager* sprites = SpriteManager::Instance();
    // Walks the slots, not the weapons, so that surplus slots are emptied too. With two weapons
    // and six slots, k = 0 and 1 get pictures and 2 to 5 are hidden; a seventh weapon would have
    // no slot. A null entry hides its own slot without shifting the others.
    for (size_t k = 0; k < weaponImageList.size(); ++k) {
        const eng::Sprite* sprite = nullptr;
        if (control && k < control->getFireManagerList().size() && sprites) {
            if (const FireManager* fm = control->getFireManagerList()[k].get()) {
                const FireManagerInfo* info =
                    run && run->isInitialised() ? run->propertyManager().getFireManagerByType(fm->type) : nullptr;
                // The upgraded picture needs the run's record of the weapon; when none is found
                // the ordinary one is used.
                sprite = info && info->superWeapon() ? sprites->getSuperWeaponUnlockSprite(fm->type)
                                                     : sprites->getHeroUIWeaponUnlockSprite(fm->type);
            }
        }
        showSlot(weaponImageList[k], sprite);
    }
}

void GameUI::updateWeaponItemImage(const Payload&) {
    const PlayerInfo* run = PlayerInfo::current();
    const SpriteManager* sprites = SpriteManager::Instance();
    for (size_t k = 0; k < itemImageList.size(); ++k) {
        const eng::Sprite* sprite = nullptr;
        if (run && run->isInitialised() && sprites) {
            const auto& items = run->propertyManager().getWeaponAssistItemInfos();
            // The bounds check comes before indexing, and slots past the last item keep the null
            // sprite and are hidden.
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
    GameManager* gm = GameManager::Instance();
    // Requires a game in progress that is not paused. This also makes repeated calls from update()
    // harmless once the pause has taken hold.
    if (!gm || gm->isPause() || !gm->curGameContent()) return;
    gm->clickPauseBtn();
}

void GameUI::update(float) {
    // Only shown during a run; clickPause refuses under a pop-up or a pause.
    if (eng::Input::focusLost()) clickPause();
}

void GameUI::showRun(const Payload&) {
    // The flag is set along with the visibility because start() may still be to come and would
    // otherwise hide the display.
    _runShown = true;
    gameObject().setActive(true);
}

void GameUI::hideRun(const Payload&) {
    _runShown = false;
    gameObject().setActive(false);
}

} // namespace cf
