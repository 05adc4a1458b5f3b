/*
 * Registers bare objects, with only a name and a tag, for one map and two heroes.
 */
#include "authored/PlaceholderBodies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

namespace cf {
namespace {

void addTagged(const char* path, const char* name, const char* tag) {
    // Only the pointers are captured, so name and tag must outlive the registration, as string
    // literals do.
    eng::Resources::add(path, [name, tag](eng::Scene& scene) {
        eng::GameObject* object = scene.createObject(name);
        object->setTag(tag);
        return object;
    });
}

} // namespace

void registerPlaceholderBodies() {
    addTagged("Map/map1", "map1", "Untagged");
    addTagged("Hero/Hero1_1", "Hero1_1", "Player");
    addTagged("Hero/Hero2", "Hero2", "Player");
}

} // namespace cf
