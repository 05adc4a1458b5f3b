/*
 * Places images under a scroll view's content and copies the view's horizontal position to the
 * scrollbar. Clearing searches the content for images instead of relying on what was added.
 */
#include "screens/ScrollViewH.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace cf {

void ScrollViewH::awake() {
    if (eng::ScrollRect* view = scrollRect.get()) {
        view->setNormalizedPosition({0, 0});
        // The id is kept so that onDestroy can remove this listener.
        _listener = view->onValueChanged.addListener(this, &ScrollViewH::OnScrollRectValueChanged);
    }
}

void ScrollViewH::onDestroy() {
    if (eng::ScrollRect* view = scrollRect.get()) view->onValueChanged.removeListener(_listener);
}

void ScrollViewH::add(eng::GameObject* image) {
    eng::ScrollRect* view = scrollRect.get();
    // With no image, view or content the call does nothing.
    if (image && view && view->content) image->transform().setParent(&view->content->transform(), false);
}

void ScrollViewH::clearContent() {
    eng::ScrollRect* view = scrollRect.get();
    if (!view || !view->content) return;
    std::vector<eng::Image*> images;
    view->content->gameObject().getComponentsInChildren<eng::Image>(images, true);
    // The images are collected before the first destroy, so the search is finished when objects
    // start to go.
    for (eng::Image* image : images) scene().destroy(&image->gameObject());
}

void ScrollViewH::OnScrollRectValueChanged(eng::Vec2 position) {
    eng::Scrollbar* bar = scrollbar.get();
    // An equal value is not written again.
    if (bar && bar->value() != position.x) bar->setValue(position.x);
}

void ScrollViewH::OnScrollbarValueChanged(float) {}

} // namespace cf
