/*
 * Registers the shared picture lookup; only the registered instance clears it.
 */
#include "screens/SpriteManager.h"

namespace cf {

void SpriteManager::awake() { _instance = this; }

void SpriteManager::onDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

} // namespace cf
