#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class BoxCollider2D;
struct Template;
} // namespace eng

namespace cf {

class GameMapGrid;

// The map content's hand-over of its outline to the follow camera's
// confiner, so the view never leaves the map. The outline is a box: the
// confiner takes convex shapes, and every map is authored rectangular.
class MapManager : public eng::Component {
public:
    std::vector<GameMapGrid*> mapGridList;          // stays empty
    eng::Ref<eng::BoxCollider2D> mapCollider2D;     // editor-set
    const eng::Template* mapGridTemplate = nullptr; // not instantiated

    void start() override;
};

} // namespace cf
