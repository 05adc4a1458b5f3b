#include "screens/FirstChooseUI.h"

#include "content/WeaponItemConfig.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/RunKeeper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "profile/GameInfo.h"
#include "profile/UnlockManager.h"
#include "run/PlayerInfo.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"

namespace cf {

void FirstChooseUI::awake() {
    _instance = this;
    _subscriptions.add<&FirstChooseUI::show>(GameEvent::StartGame, this);
}

void FirstChooseUI::start() {
    // Hidden until a run starts. Only hidden: a run already on (started while
    // the menu was being made) may be paused by another screen, and this
    // screen has no pause of its own to lift.
    if (!_shown) gameObject().setActive(false);
}

void FirstChooseUI::show(const Payload&) {
    randomOneAwardWeaponItem();
    // A profile without any unlocked item has nothing to offer: the run goes
    // on unpaused instead of showing an empty screen.
    if (!curAwardInfo) return;
    init(*curAwardInfo);
    _shown = true;
    gameObject().setActive(true);
    if (GameManager* gm = GameManager::instance()) gm->setPause(true);
}

void FirstChooseUI::randomOneAwardWeaponItem() {
    const auto& unlocked = GameInfo::instance().unlockManager().getUnlockWeaponItemList();
    curAwardInfo = nullptr;
    if (unlocked.empty()) return;
    int index = eng::Random::range(0, static_cast<int>(unlocked.size()));
    curAwardInfo = WeaponItemConfig::getWeaponItemInfoByType(unlocked[index]);
}

void FirstChooseUI::init(const WeaponItemInfo& info) {
    const SpriteManager* sprites = SpriteManager::instance();
    screenParts::setSprite(icon, sprites ? sprites->getWeaponItemIconSprite(info.type) : nullptr);
    screenParts::setText(nameText, info.name);
    screenParts::setText(descText, info.descList.empty() ? std::string() : info.descList.front());
    screenParts::setText(levelText, "Lv." + std::to_string(1));
}

void FirstChooseUI::clickGet() {
    // A second tap in the same frame finds the screen already closed.
    if (!_shown) return;
    if (curAwardInfo) {
        PlayerInfo* run = PlayerInfo::current();
        if (run && run->isInitialised())
            run->propertyManager().addWeaponItemByType(curAwardInfo->type);
        else
            eng::logError("FirstChooseUI: no hero to give the item to");
    }
    hide();
    RunKeeper::requestKeep();
}

void FirstChooseUI::clickClose() { hide(); }

void FirstChooseUI::hide() {
    _shown = false;
    gameObject().setActive(false);
    if (GameManager* gm = GameManager::instance()) gm->setPause(false);
}

} // namespace cf
