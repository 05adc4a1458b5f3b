#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace cf {

// Tells the follow camera how much of the screen the run's display covers
// at the top, so that the hero is framed in the part it leaves open and is
// never drawn under a slot or the clock, even against the top wall. The
// lowest edge of `topPieces` (shown or hidden: the camera does not jump as
// slots fill) is measured every frame, so a resize or a rotation follows.
class HudCameraInsets : public eng::Component {
public:
    std::vector<eng::Ref<eng::RectTransform>> topPieces; // editor-set: the pieces along the top

    void lateUpdate(float dt) override;
    // Screen pixels from the top edge to the lowest piece's bottom; 0 without pieces.
    float topInset() const;
};

} // namespace cf
