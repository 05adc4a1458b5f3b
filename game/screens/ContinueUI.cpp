/*
 * Checks every frame whether a kept run should be offered, and touches the panel only when the
 * answer changes. The offer stands while RunKeeper holds a run and no game content is active. The
 * buttons pass the player's answer to RunKeeper and leave hiding the panel to update().
 */
#include "screens/ContinueUI.h"

#include "content/HeroConfig.h"
#include "content/MapConfig.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/LevelTimeManager.h"
#include "core/RunKeeper.h"
#include "screens/ScreenParts.h"

namespace cf {

using screenParts::setText;

void ContinueUI::update(float) {
    const RunKeeper* keeper = RunKeeper::instance();
    const GameManager* gm = GameManager::instance();
    const bool wanted = keeper && keeper->hasKept() && !(gm && gm->curGameContent());
    if (wanted == _shown) return;
    _shown = wanted;
    // Texts are filled before the panel appears, so old values are not seen.
    if (wanted) show();
    screenParts::setActive(panel, wanted);
}

void ContinueUI::show() {
    // Relies on update() having found a keeper, so the instance is not tested again.
    const std::optional<RunKeeper::Offer> offer = RunKeeper::instance()->offer();
    if (!offer) return;
    const HeroInfo* hero = HeroConfig::getHeroInfoById(offer->hero);
    const MapInfo* map = MapConfig::getMapInfoById(offer->map);
    setText(heroText, hero ? hero->name : "");
    setText(mapText, map ? map->name() : "");
    setText(clockText, LevelTimeManager::formatTime(offer->clock));
    setText(levelText, "Lv." + std::to_string(offer->level));
    setText(goldText, std::to_string(offer->gold));
}

void ContinueUI::clickContinue() {
    RunKeeper* keeper = RunKeeper::instance();
    if (!_shown || !keeper) return;
    // As the map screen's start: the menu and its tab bar make way for the run.
    screenParts::raise(GameEvent::CloseHeroUI);
    screenParts::raise(GameEvent::CloseStartUI);
    screenParts::raise(GameEvent::CloseMainUIButton);
    // If the run cannot be continued, the start screen and tab bar return, so the player is not
    // left without a menu.
    if (!keeper->continueKept()) {
        screenParts::raise(GameEvent::OpenStartUI);
        screenParts::raise(GameEvent::OpenMainUIButton);
    }
}

void ContinueUI::clickEnd() {
    // Ignored unless the offer is on screen.
    if (RunKeeper* keeper = RunKeeper::instance(); _shown && keeper) keeper->declineKept();
}

} // namespace cf
