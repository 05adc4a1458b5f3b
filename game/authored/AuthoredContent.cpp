#include "authored/AuthoredContent.h"

#include "authored/MainScene.h"
#include "authored/PlaceholderBodies.h"

namespace cf {

void registerAuthoredContent() {
    registerMainScene();
    registerPlaceholderBodies();
}

} // namespace cf
