/*
 * Builds and tears down a run, and passes pause state and camera settings on to the rest of the
 * game. createGame validates the chosen map and hero, resets the run statistics, removes the
 * previous content, then instantiates the map with the hero under it and raises StartGame. The
 * hero is parented to the map content, which is the one object destroyCurGame destroys. Pausing
 * only sets a flag and raises an event; what stands still is decided by the code that reads them.
 */
#include "core/GameManager.h"

#include "content/HeroConfig.h"
#include "content/MapConfig.h"
#include "core/Analytics.h"
#include "core/EventManager.h"
#include "core/RunKeeper.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/render/Confiner2D.h"
#include "engine/render/FollowCamera.h"
#include "profile/AchievementManager.h"
#include "profile/GameInfo.h"
#include "profile/Settings.h"
#include "world/ExpEntity.h"

namespace cf {

void GameManager::awake() { _instance = this; }

void GameManager::start() {
    // A default, set before the settings are applied so that a cap from the player's settings has
    // the last word.
    eng::Application::setTargetFrameRate(60);
    // The player's own: volumes and a frame rate cap.
    Settings::apply();
    Analytics::setTrackInBackground(true);
    Analytics::start(CF_ANALYTICS_APP_KEY, CF_ANALYTICS_CHANNEL, "cinderfallow");
}

void GameManager::onDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

void GameManager::createGame() {
    // Refuse before touching anything: a run needs both table rows.
    const MapInfo* map = MapConfig::getMapInfoById(mapId);
    const HeroInfo* hero = HeroConfig::getHeroInfoById(heroId);
    if (!map || !hero) {
        eng::logError("GameManager: cannot create a run for map " + std::to_string(static_cast<int>(mapId)) +
                      " and hero " + std::to_string(static_cast<int>(heroId)) + ": no table row");
        return;
    }
    // A kept run still waiting for an answer ends (its gold banked) before
    // this run's statistics replace its own.
    if (RunKeeper* keeper = RunKeeper::instance()) keeper->beforeNewRun();
    if (clearHudIcons) clearHudIcons();
    AchievementManager& achievements = GameInfo::instance().achievementManager();
    // The reset has to come before the setters below, or it would wipe the map, hero and level
    // just recorded for the new run.
    achievements.resetSingleGameAchievementConditionStatisticsData();
    auto& runStats = achievements.singleGameAchievementConditionStatisticsData();
    runStats.setMapId(mapId);
    runStats.setHeroId(heroId);
    runStats.setHeroLevel(1);
    ExpEntity::resetWaitProduceExpAmount();
    // A run still on is ended first, so its world is not left behind unowned.
    if (_curGameContent) destroyCurGame();

    eng::GameObject* content = scene().instantiate(eng::Resources::load(map->mapPath()), eng::Vec3{0, 0, 0});
    if (!content) {
        eng::logError("GameManager: map content \"" + map->mapPath() + "\" is missing");
        return;
    }
    content->transform().setLocalRotation(0.0f);
    // Must be set before createHero, which parents the hero's body to this object.
    _curGameContent = content;
    createHero();
    // Raised last: listeners run before createGame returns and can already reach the new map
    // through curGameContent().
    EventManager::instance().triggerEvent(GameEvent::StartGame);
}

void GameManager::createHero() {
    const HeroInfo* hero = HeroConfig::getHeroInfoById(heroId);
    eng::GameObject* body = scene().instantiate(eng::Resources::load(hero->path), eng::Vec3{0, 0, 0});
    if (!body) {
        eng::logError("GameManager: hero body \"" + hero->path + "\" is missing");
        return;
    }
    body->transform().setLocalRotation(0.0f);
    body->transform().setParent(&_curGameContent->transform(), true);
    // Position and scale are written after parenting, so the hero ends at the content's origin
    // with scale one, whatever parenting made of them.
    body->transform().setLocalPosition({0, 0, 0});
    body->transform().setLocalScale(eng::Vec3::one());
}

void GameManager::destroyCurGame() {
    if (!_curGameContent) return;
    scene().destroy(_curGameContent.get());
    _curGameContent = nullptr;
}

void GameManager::setPause(bool v) {
    // The flag changes before the event goes out, so a listener that asks isPause() gets the new
    // state. The event is raised on every call, even when the value stays the same.
    pause = v;
    EventManager::instance().triggerEvent(v ? GameEvent::GamePause : GameEvent::GameResume);
}

void GameManager::clickPauseBtn() {
    if (pause) {
        setPause(false);
        return;
    }
    // During this event isPause() still answers false; it turns true just before GamePause is
    // raised.
    EventManager::instance().triggerEvent(GameEvent::OpenPauseUI);
    setPause(true);
}

void GameManager::setCameraFollow(eng::GameObject* target, const eng::Rect& drawnBox) {
    if (!followCamera) return;
    if (auto* follow = followCamera->getComponent<eng::FollowCamera>()) {
        follow->target = target;
        follow->targetBox = drawnBox;
        // Called once the target and its box are in place, so the snap works from the new target,
        // not the previous one.
        follow->snap();
    }
}

void GameManager::setBoundingShape(eng::BoxCollider2D* collider) {
    if (!followCamera || !collider) return;
    auto* confiner = followCamera->getComponent<eng::Confiner2D>();
    if (!confiner) return;
    // All four corners in world units: a rotated bounds object keeps its
    // real outline instead of a box through two of its corners.
    eng::Affine2D toWorld = collider->transform().localToWorld();
    eng::Vec2 c = collider->offset();
    // Half extents around the offset: size (20, 10) at offset (0, 0) gives corners (-10, -5), (10,
    // -5), (10, 5), (-10, 5), listed in order around the outline before the transform is applied.
    eng::Vec2 h = collider->size() * 0.5f;
    confiner->setPolygon({toWorld.apply({c.x - h.x, c.y - h.y}), toWorld.apply({c.x + h.x, c.y - h.y}),
                          toWorld.apply({c.x + h.x, c.y + h.y}), toWorld.apply({c.x - h.x, c.y + h.y})});
}

} // namespace cf
