#include "screens/StartUI.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace cf {

void StartUI::awake() {
    _instance = this;
    _subscriptions.add<&StartUI::open>(GameEvent::OpenStartUI, this);
    _subscriptions.add<&StartUI::close>(GameEvent::CloseStartUI, this);
    // Made while a run is already on (a script started one during the
    // loading screen): the menu waits hidden until the run sends it back.
    if (GameManager* gm = GameManager::instance(); gm && gm->curGameContent()) hide();
}

void StartUI::onDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

void StartUI::enterGame() {
    GameManager* gm = GameManager::instance();
    if (!gm) {
        eng::logError("StartUI: no run controller to start a run");
        return;
    }
    gm->createGame();
}

void StartUI::click() {
    enterGame();
    hide();
    // The tab bar lives beside the start screen, not in it: a run started
    // from here must not keep it over the field (the map screen's start has
    // already closed it).
    EventManager::instance().triggerEvent(GameEvent::CloseMainUIButton);
}

void StartUI::show() { gameObject().setActive(true); }
void StartUI::hide() { gameObject().setActive(false); }
void StartUI::open(const Payload&) { show(); }
void StartUI::close(const Payload&) { hide(); }

} // namespace cf
