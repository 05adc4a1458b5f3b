/*
 * Drives the experience bar and level label from game events. start measures the bar before the
 * first updateBar, since moveDis scales the offsets, then subscribes, resets and finally draws a
 * run already in progress. updateBar and setLevelText also remember what was last shown, even when
 * no bar or label is attached.
 */
#include "world/ExpManager.h"

#include "core/BuildFlags.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "engine/ui/RectTransform.h"
#include "run/PlayerInfo.h"

#include <string>

namespace cf {

void ExpManager::start() {
    _instance = this;
    if (bar) {
        if (auto* rect = bar->getComponent<eng::RectTransform>()) {
            // A RectTransform supplies its own width; a plain object keeps the moveDis it was
            // given.
            moveDis = rect->size().x;
            rect->setAnchoredPosition({-moveDis, 0.0f});
        } else {
            bar->transform().setLocalPosition({-moveDis, 0.0f, 0.0f});
        }
    }
    _subscriptions.add<&ExpManager::resetData>(GameEvent::StartGame, this);
    _subscriptions.add<&ExpManager::updateBar>(GameEvent::UpdateExp, this);
    _subscriptions.add<&ExpManager::updateLevel>(GameEvent::UpdatePlayerLevel, this);
    resetData({});
    // The HUD of the first run wakes after the run's opening events (the
    // bar would keep the reset's placeholder fill): draw the run as it is.
    if (const PlayerInfo* run = PlayerInfo::current(); run && run->isInitialised() && !run->runEnded()) {
        updateLevel(run->level());
        updateBar(run->expFraction());
    }
}

void ExpManager::onDestroy() {
    // Cleared only by its current holder, so destroying an older manager leaves a newer one
    // registered.
    if (_instance.get() == this) _instance = nullptr;
}

void ExpManager::resetData(const Payload&) {
    int32_t level = 1;
    if (kDebugBuild) {
        const GameManager* gm = gameManager ? gameManager.get() : GameManager::instance();
        // Debug builds can start the label at the game manager's level; 0 there means no override.
        if (gm && gm->level != 0) level = gm->level;
    }
    setLevelText(std::to_string(level));
    updateBar(0.65f);
}

void ExpManager::updateBar(const Payload& percentValue) {
    const float f = Helper::objectToFloat(percentValue);
    _shownFill = f;
    if (!bar) return;
    // For a width of 200, a fill of 0.65 gives 130 - 200 = -70.
    const float x = f * moveDis - moveDis;
    if (auto* rect = bar->getComponent<eng::RectTransform>())
        rect->setAnchoredPosition({x, 0.0f});
    else
        bar->transform().setLocalPosition({x, 0.0f, 0.0f});
}

void ExpManager::updateLevel(const Payload& levelValue) { setLevelText(std::to_string(levelValue.asInt())); }

void ExpManager::setLevelText(const std::string& text) {
    _shownLevel = text;
    // Calling an empty std::function would throw, hence the test.
    if (levelText) levelText(text);
}

} // namespace cf
