/*
 * Breaks a firepit and leaves one pick-up in its place. A single roll chooses the drop, which is
 * spawned where the firepit stood, and then the object is destroyed and the break is announced
 * through the event bus and the run's statistics.
 */
#include "world/MapItem.h"

#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "profile/AchievementManager.h"
#include "profile/GameInfo.h"
#include "world/MapItemManager.h"

namespace cf {

const eng::Template* MapItem::dropFor(int roll) const {
    // Bands are half open: 19 gives the first drop, 20 to 39 the second, and 40 upwards the last.
    if (roll < 20) return jiTuiTemplate;
    if (roll < 40) return xiYinQiTemplate;
    return jinBiTemplate;
}

void MapItem::boom() {
    if (destroyed) return;
    const eng::Template* drop = dropFor(eng::Random::range(0, 100));
    MapItemManager* items = MapItemManager::instance();
    eng::Transform* parent = items && items->pickItemContent ? &items->pickItemContent->transform() : nullptr;
    if (eng::GameObject* pick = scene().instantiate(drop, eng::Vec3{0, 0, 0})) {
        pick->transform().setLocalRotation(0.0f);
        if (parent) pick->transform().setParent(parent, true);
        pick->transform().setPosition(transform().position());
        pick->transform().setLocalScale(eng::Vec3::one());
    }
    scene().destroy(&gameObject());
    // Set before the event goes out, so a listener that reaches boom() again returns at its first
    // check.
    destroyed = true;
    EventManager::instance().triggerEvent(GameEvent::MapItemBoom, static_cast<eng::Object*>(this));
    GameInfo::instance()
        .achievementManager()
        .singleGameAchievementConditionStatisticsData()
        .addDestroyCandlestickAmount();
}

} // namespace cf
