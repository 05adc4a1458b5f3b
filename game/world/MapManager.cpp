/*
 * Hands the map's collider to the game manager when the map starts.
 */
#include "world/MapManager.h"

#include "core/GameManager.h"
#include "engine/physics/BoxCollider2D.h"

namespace cf {

void MapManager::start() {
    if (GameManager* gm = GameManager::instance()) gm->setBoundingShape(mapCollider2D.get());
}

} // namespace cf
