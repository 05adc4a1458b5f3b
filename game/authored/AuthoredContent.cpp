#include "authored/AuthoredContent.h"

#include "authored/MainScene.h"
#include "authored/MenuScreens.h"
#include "authored/RunScreens.h"
#include "authored/WeaponTemplates.h"
#include "authored/WorldContent.h"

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

} // namespace cf
