/*
 * Climbs from the object to the top of the hierarchy, so one enabled group that forbids
 * interaction overrules whatever the groups below it allow.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace eng {

bool CanvasGroup::allowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        auto* group = t->gameObject().getComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

} // namespace eng
