/*
 * Opens on a level-up, fills the award rows from the run's current offer and applies the tapped
 * one. show waits until no other pausing screen is in the way, showNow then holds the pause, and
 * hide releases it. Each choice follows one path: apply the gain, hide, request a keep, then look
 * for a further level after a short delay. _open tells whether the screen is up at all;
 * _curWeaponInfoList is filled only when there are award rows, so the heal and gold choices rely
 * on _open alone.
 */
#include "screens/UpgradeUI.h"

#include "content/BaseWeaponInfo.h"
#include "content/WeaponInfo.h"
#include "content/WeaponItemInfo.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/RunKeeper.h"
#include "engine/core/Log.h"
#include "run/PlayerInfo.h"
#include "screens/PausingScreens.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"
#include "sound/SoundCues.h"

namespace cf {

using screenParts::setActive;
using screenParts::setText;

std::string UpgradeUI::displayDescription(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 2);
    // Working byte by byte is enough for UTF-8, since no multi-byte character contains the byte of
    // an ASCII space. Each space grows from one byte to three, so "a b" goes from 3 bytes to 5.
    for (char ch : text) {
        if (ch == ' ')
            out += "\xE3\x80\x80"; // U+3000 in UTF-8
        else
            out += ch;
    }
    return out;
}

void UpgradeUI::awake() {
    _instance = this;
    _subscriptions.add<&UpgradeUI::show>(GameEvent::UpdatePlayerLevel, this);
    _subscriptions.add<&UpgradeUI::hide>(GameEvent::CloseUpgradeUI, this);
}

void UpgradeUI::start() {
    // Hidden unless a level arrived before the first frame.
    if (!_open) {
        gameObject().setActive(false);
        disableBtn();
    }
}

void UpgradeUI::show(const Payload&) {
    ENG_LOG_DEBUG("UpgradeUI: 显示升级界面");
    // Under a treasure box (both in one frame) the level waits for the box.
    PausingScreens::whenFree(this, [self = eng::Ref<UpgradeUI>(this)] {
        if (UpgradeUI* ui = self.get()) ui->showNow();
    });
}

void UpgradeUI::showNow() {
    PlayerInfo* run = PlayerInfo::current();
    // The wait in show may have outlasted the run or the player, so the state is checked at the
    // moment of opening.
    if (!run || !run->isInitialised() || run->runEnded() || run->isDead()) return;
    setActive(changeBtn, true);
    disableBtn();
    _open = true;
    gameObject().setActive(true);
    updateShow();
    SoundCues::levelUpShown();
    PausingScreens::hold(this);
    // A timer left from an earlier showing would enable the buttons before this one's half second
    // is over.
    cancelInvoke("enableBtn");
    invoke("enableBtn", kTapGuardSeconds, [this] { enableBtn(); });
}

void UpgradeUI::hide(const Payload&) {
    const bool wasOpen = _open;
    _open = false;
    gameObject().setActive(false);
    _curWeaponInfoList.reset();
    cancelInvoke("enableBtn");
    disableBtn();
    // hide can also arrive by event while the screen is closed; only a screen that was open gives
    // its hold back.
    if (wasOpen) PausingScreens::release(this);
}

void UpgradeUI::updateShow() {
    PlayerInfo* run = PlayerInfo::current();
    if (!run || !run->isInitialised()) return;
    std::vector<const BaseWeaponInfo*> offer = run->propertyManager().getUpgradeAwards();
    if (offer.empty()) {
        // With nothing to offer there is no reroll either. On a fresh opening _curWeaponInfoList
        // stays unset, so isOpen is false while isShowing is true.
        setActive(changeBtn, false);
        setObjects(contentList, false);
        setObjects(content2List, true);
        return;
    }
    setActive(changeBtn, true);
    setObjects(content2List, false);
    // The award rows are all hidden first, so an offer of two leaves the third out of sight.
    setObjects(contentList, false);
    const SpriteManager* sprites = SpriteManager::instance();
    const PropertyManager& pm = run->propertyManager();
    for (size_t i = 0; i < offer.size() && i < contentList.size(); ++i) {
        const BaseWeaponInfo* entry = offer[i];
        setActive(contentList[i], true);
        int32_t held = 0;
        const eng::Sprite* icon = nullptr;
        std::string name, desc;
        // isItem decides the cast, which nothing checks at run time, so the flag must match the
        // object's real type.
        if (entry->isItem) {
            const auto* item = static_cast<const WeaponItemInfo*>(entry);
            held = pm.getWeaponItemLevelByType(item->type);
            if (!item->descList.empty()) desc = item->descList.front();
            if (sprites) icon = sprites->getWeaponItemIconSprite(item->type);
            name = item->name;
        } else {
            const auto* weapon = static_cast<const WeaponInfo*>(entry);
            held = pm.getFireManagerLevelByType(weapon->type);
            // The text is for the level to be gained: a weapon held at level 2 shows index 2, and
            // Lv.3 below. Items use their first description at any level.
            if (static_cast<size_t>(held) < weapon->levelDescList.size()) desc = weapon->levelDescList[held];
            if (sprites) icon = sprites->getHeroUIWeaponUnlockSprite(weapon->type);
            name = weapon->name;
        }
        if (i < descList.size()) setText(descList[i], displayDescription(desc));
        if (i < iconList.size()) screenParts::setSprite(iconList[i], icon);
        if (i < levelList.size()) setText(levelList[i], "Lv." + std::to_string(held + 1));
        if (i < nameList.size()) setText(nameList[i], name);
        if (i < newTipIconList.size()) setActive(newTipIconList[i], held == 0);
    }
    _curWeaponInfoList = std::move(offer);
    updateColor(-1);
}

void UpgradeUI::clickAward(size_t k) {
    // A closed screen (a second tap of the same choice) or a row beyond the offer.
    if (!_curWeaponInfoList || k >= _curWeaponInfoList->size()) return;
    const BaseWeaponInfo* entry = (*_curWeaponInfoList)[k];
    SoundCues::awardTaken();
    PlayerInfo* run = PlayerInfo::current();
    if (run && run->isInitialised()) {
        if (entry->isItem)
            run->propertyManager().addWeaponItemByType(static_cast<const WeaponItemInfo*>(entry)->type);
        else
            run->propertyManager().addFireManagerByType(static_cast<const WeaponInfo*>(entry)->type);
    }
    hide({});
    RunKeeper::requestKeep();
    checkNextUpgrade();
}

void UpgradeUI::clickHp() {
    if (!_open) return;
    EventManager::instance().triggerEvent(GameEvent::PlayerAddHp, kHealAmount);
    hide({});
    RunKeeper::requestKeep();
    checkNextUpgrade();
}

void UpgradeUI::clickGold() {
    if (!_open) return;
    EventManager::instance().triggerEvent(GameEvent::GetGold, kGoldAmount);
    hide({});
    RunKeeper::requestKeep();
    checkNextUpgrade();
}

bool UpgradeUI::rerollUsed() const {
    // updateShow hides the button for an empty offer too, so the list has to be present before a
    // hidden button means a spent reroll.
    const eng::Button* b = changeBtn.get();
    return _curWeaponInfoList && b && !b->gameObject().activeSelf();
}

void UpgradeUI::spendReroll() {
    if (_curWeaponInfoList) setActive(changeBtn, false);
}

void UpgradeUI::change() {
    if (!_open) return;
    SoundCues::rerolled();
    updateShow();
    // Has to come after updateShow, which turns the button back on when there is an offer.
    setActive(changeBtn, false);
}

void UpgradeUI::checkNextUpgrade() {
    // The run may have ended (or a new one begun) by then: the check asks the
    // run state current at that moment, which refuses once it has ended.
    DelayToInvoke::instance().delay(
        [] {
            if (PlayerInfo* run = PlayerInfo::current()) run->checkUpgrade();
        },
        kNextCheckSeconds);
}

void UpgradeUI::updateColor(int selectIndex) {
    // An index of -1 matches no row and so puts all three in their normal colours.
    for (int i = 0; i < kRows; ++i) {
        const bool chosen = i == selectIndex;
        if (static_cast<size_t>(i) < nameList.size()) {
            screenParts::setTextColor(nameList[i], chosen ? nameChooseColor : nameNormalColor);
            screenParts::setOutlineColor(nameList[i], chosen ? nameLineOutChooseColor : nameLineOutNormalColor);
        }
        if (static_cast<size_t>(i) < descList.size()) {
            screenParts::setTextColor(descList[i], chosen ? descChooseColor : descNormalColor);
            screenParts::setOutlineColor(descList[i], chosen ? descLineOutChooseColor : descLineOutNormalColor);
        }
    }
}

void UpgradeUI::setButtons(bool interactable) {
    for (const auto& b : btnList)
        if (eng::Button* button = b.get()) button->setInteractable(interactable);
}

void UpgradeUI::setObjects(const std::vector<eng::Ref<eng::GameObject>>& list, bool active) {
    for (const auto& o : list) setActive(o, active);
}

} // namespace cf
