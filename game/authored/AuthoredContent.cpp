#include "authored/AuthoredContent.h"

#include "authored/MainScene.h"
#include "authored/MenuScreens.h"
#include "authored/RunScreens.h"
#include "authored/WeaponTemplates.h"
#include "authored/WorldContent.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "profile/GameInfo.h"

namespace cf {

void registerAuthoredContent() {
    // Prefabs first: the map and the scene look them up when they are built.
    registerWeaponTemplates();
    registerPickups();
    registerDamageText();
    registerMonsterBodies();
    registerHeroBodies();
    registerArenaMap();
    registerMainScene();
    registerRunScreens();
    registerMenuScreens();
}

void buildGame(eng::Scene& scene) {
    registerAuthoredContent();
    scene.instantiate(eng::Resources::load(kMainScenePath));
    scene.instantiate(eng::Resources::load(kMenuScenePath));
    GameInfo::instance();
}

} // namespace cf
