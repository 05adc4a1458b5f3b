#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class BoxCollider2D;
} // namespace eng

namespace cf {

// The map content's hand-over of its outline to the follow camera's
// confiner, so the view never leaves the map. The outline is a box: the
// confiner takes convex shapes, and every map is authored rectangular.
class MapManager : public eng::Component {
public:
    eng::Ref<eng::BoxCollider2D> mapCollider2D; // editor-set

    void start() override;
};

} // namespace cf
