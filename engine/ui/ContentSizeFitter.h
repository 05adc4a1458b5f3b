#pragma once
#include "engine/core/Component.h"

#include <cstdint>

namespace eng {

// Sizes its element to what it wants to be on the chosen axes: the
// preferred size of its layout group (a scroll view's content growing
// with its cells), else of its text or image. Runs in the layout pass
// before the element's own children are placed, children first, so
// nested fitted elements add up.
class ContentSizeFitter : public Component {
public:
    enum class FitMode : uint8_t { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void fit();

    // Counted by the scene's UISystem while switched on.
    void onEnable() override;
    void onDisable() override;
};

} // namespace eng
