#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <vector>

namespace eng {
struct Template;
}

namespace cf {

class MapItem;

// The firepits of the map: keeps their list, adds one every 30 s at a
// random spawn point inside the map while fewer than 30 stand, and answers
// the weapons' queries. Its pickItemContent is the parent of every dropped
// pick-up and treasure box.
class MapItemManager : public eng::Component {
public:
    static MapItemManager* instance() { return _instance.get(); }
    // A boss's treasure box on the field at `position`, among the pick-ups.
    static void placeBox(eng::Scene& scene, eng::Vec3 position);
    static constexpr size_t kMaxMapItems = 30;
    static constexpr float kSpawnSeconds = 30.0f;

    // Editor-set.
    const eng::Template* mapItemTemplate = nullptr;
    eng::Ref<eng::GameObject> pickItemContent;

    std::vector<MapItem*> list;
    float time = 0.0f;

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    void removeItem(const Payload& item);
    // Strictly inside the screen (pixels of the main camera).
    std::vector<MapItem*> getInScreenMapItemList() const;
    MapItem* getMinDisInScreenMapItem() const;
    std::vector<MapItem*> getMapItemByPosInRadius(eng::Vec3 pos, float radius) const;
    // Adds one firepit at a random spawn point inside the map.
    MapItem* createMapItem();

private:
    static eng::Vec3 spawnPosition();
    static inline eng::Ref<MapItemManager> _instance;
    Subscriptions _subscriptions;
};

} // namespace cf
