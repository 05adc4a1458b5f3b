/*
 * Fills a scroll view with objects, remembers them for a later clearContent, and copies the view's
 * horizontal position to the scrollbar.
 */
#include "screens/ScrollViewControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace cf {

void ScrollViewControl::awake() {
    if (eng::ScrollRect* view = scrollRect.get()) {
        view->setNormalizedPosition({0, 0});
        // The returned id is kept because onDestroy needs it to remove this listener.
        _listener = view->onValueChanged.addListener(this, &ScrollViewControl::OnScrollRectValueChanged);
    }
}

void ScrollViewControl::onDestroy() {
    if (eng::ScrollRect* view = scrollRect.get()) view->onValueChanged.removeListener(_listener);
}

void ScrollViewControl::add(eng::GameObject* object) {
    eng::ScrollRect* view = scrollRect.get();
    // Without a view and content the object is neither moved nor recorded.
    if (!object || !view || !view->content) return;
    object->transform().setParent(&view->content->transform(), false);
    list.emplace_back(object);
    view->setNormalizedPosition({0, 0});
}

void ScrollViewControl::clearContent() {
    // An object already destroyed elsewhere reads as null and is skipped.
    for (const eng::Ref<eng::GameObject>& o : list)
        if (eng::GameObject* live = o.get()) scene().destroy(live);
    list.clear();
}

void ScrollViewControl::OnScrollRectValueChanged(eng::Vec2 position) {
    eng::Scrollbar* bar = scrollbar.get();
    // Writes only on a difference, so an unchanged position does not touch the bar.
    if (bar && bar->value() != position.x) bar->setValue(position.x);
}

void ScrollViewControl::OnScrollbarValueChanged(float) {}

} // namespace cf
