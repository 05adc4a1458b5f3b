#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace cf {

// The coupling of a vertical list (the achievement screen): the scrollbar's
// value grows downwards (0 at the top) while the view's vertical position
// grows upwards, so each side writes 1 minus the other. The handle's length
// follows the visible share of the list.
class NormalScrollControl : public eng::Component {
public:
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::Scrollbar> scrollbar;

    void awake() override;
    void onDestroy() override;
    // Scrolls to the top.
    void resetView();
    void onScrollRectValueChanged(eng::Vec2 position);
    void onScrollbarValueChanged(float value);

private:
    uint64_t _viewListener = 0;
    uint64_t _barListener = 0;
};

} // namespace cf
