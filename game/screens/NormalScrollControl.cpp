/*
 * Ties a scroll view and a scrollbar together through a listener on each, added in awake and
 * removed in onDestroy by the stored handles. Either part may be absent.
 */
#include "screens/NormalScrollControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace cf {

void NormalScrollControl::awake() {
    if (eng::ScrollRect* view = scrollRect.get())
        _viewListener = view->onValueChanged.addListener(this, &NormalScrollControl::onScrollRectValueChanged);
    if (eng::Scrollbar* bar = scrollbar.get())
        _barListener = bar->onValueChanged.addListener(this, &NormalScrollControl::onScrollbarValueChanged);
    resetView();
}

void NormalScrollControl::onDestroy() {
    if (eng::ScrollRect* view = scrollRect.get()) view->onValueChanged.removeListener(_viewListener);
    if (eng::Scrollbar* bar = scrollbar.get()) bar->onValueChanged.removeListener(_barListener);
}

void NormalScrollControl::resetView() {
    if (eng::ScrollRect* view = scrollRect.get()) view->setNormalizedPosition({0, 1});
}

void NormalScrollControl::onScrollRectValueChanged(eng::Vec2 position) {
    eng::Scrollbar* bar = scrollbar.get();
    eng::ScrollRect* view = scrollRect.get();
    if (!bar || !view) return;
    // Set without notifying, or the bar's own listener would write the position back to the view.
    bar->setValueWithoutNotify(1.0f - std::clamp(position.y, 0.0f, 1.0f));
    float content = view->contentBounds().size().y;
    // A view 400 high over content 1000 high gives a handle of 0.4. The share is kept between 0.05
    // and 1, and empty content is skipped to avoid dividing by zero.
    if (content > 0) bar->setSize(std::clamp(view->viewBounds().size().y / content, 0.05f, 1.0f));
}

void NormalScrollControl::onScrollbarValueChanged(float value) {
    // A bar value of 0.25 puts the view at 0.75.
    if (eng::ScrollRect* view = scrollRect.get()) view->setNormalizedPosition({0, 1.0f - value});
}

} // namespace cf
