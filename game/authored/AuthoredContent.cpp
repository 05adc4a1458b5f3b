#include "authored/AuthoredContent.h"

#include "authored/MainScene.h"
#include "authored/MenuScreens.h"
#include "authored/PlaceholderBodies.h"

namespace cf {

void registerAuthoredContent() {
    registerMainScene();
    registerPlaceholderBodies();
    registerMenuScreens();
}

} // namespace cf
