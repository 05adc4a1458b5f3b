#pragma once
#include "content/FireManagerType.h"
#include "content/HeroId.h"
#include "content/MapId.h"
#include "content/WeaponItemType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace eng {
class BoxCollider2D;
}

#include <cstdint>
#include <functional>
#include <vector>

namespace cf {

// The one run controller: starts the frame rate and analytics, holds the
// chosen hero and map, creates a run (map content plus hero body), pauses
// and resumes it, and destroys it again.
class GameManager : public eng::Component {
public:
    static GameManager* instance() { return _instance.get(); }

    // Editor-set references.
    eng::Ref<eng::GameObject> followCamera;
    const eng::Template* boxTemplate = nullptr;
    std::vector<const eng::Template*> expTemplateList; // smallest gem first

    // Debug build only: weapons the hero's slots add at creation,
    // fireManagerTypes[i] added fireManagerLevels[i] times.
    std::vector<FireManagerType> fireManagerTypes;
    std::vector<int32_t> fireManagerLevels;
    // Debug build only: items the run holds from the start, one level each.
    std::vector<WeaponItemType> weaponItemTypes;
    // Debug build only; 0 means no override.
    int32_t time = 0;
    int32_t level = 0;
    int32_t hp = 0;
    int32_t hpMax = 0;
    FireManagerType defaultWeapon = FireManagerType::Non;
    int32_t defaultWeaponLevel = 0;
    int32_t boxAmount = 0;

    // The HUD's answer to createGame's first step (GameUI.clearImageSprite:
    // clear the weapon and item icons); set by the HUD while it exists.
    std::function<void()> clearHudIcons;

    bool pause = false;
    HeroId heroId = HeroId::Hero1;
    MapId mapId = MapId::Grassland;

    eng::GameObject* curGameContent() const { return _curGameContent.get(); }

    void awake() override;
    void start() override;
    void onDestroy() override;

    void createGame();
    void destroyCurGame();
    void setPause(bool v);
    bool isPause() const { return pause; }
    void clickPauseBtn();
    void setMapId(MapId id) { mapId = id; }
    void setHeroId(HeroId id) { heroId = id; }
    // `drawnBox`: what the target draws around its position (world units).
    void setCameraFollow(eng::GameObject* target, const eng::Rect& drawnBox = {});
    // The map's bounds (a box collider in world space) for the follow
    // camera's confiner.
    void setBoundingShape(eng::BoxCollider2D* collider);

private:
    void createHero();

    static inline eng::Ref<GameManager> _instance;
    eng::Ref<eng::GameObject> _curGameContent;
};

} // namespace cf
