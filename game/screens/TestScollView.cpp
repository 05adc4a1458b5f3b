/*
 * Keeps each scroll view and its scrollbar at the same horizontal position by listening to both
 * and copying a change from one to the other. The two pairs work alike and share nothing.
 */
#include "screens/TestScollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace cf {

void TestScollView::awake() {
    if (eng::ScrollRect* view = sr.get()) {
        // Set before the listener is added, so this first move is not passed on to the scrollbar.
        view->setNormalizedPosition({0, 0});
        view->onValueChanged.addListener(this, &TestScollView::OnScrollRectValueChanged);
    }
    if (eng::ScrollRect* view = sr2.get())
        view->onValueChanged.addListener(this, &TestScollView::OnScrollRectValueChanged2);
    if (eng::Scrollbar* bar = sb.get()) bar->onValueChanged.addListener(this, &TestScollView::OnScrollbarValueChanged);
    if (eng::Scrollbar* bar = sb2.get())
        bar->onValueChanged.addListener(this, &TestScollView::OnScrollbarValueChanged2);
}

void TestScollView::OnScrollRectValueChanged(eng::Vec2 position) {
    // The comparison ends the echo: a bar moved to 0.3 moves the view to 0.3, whose callback finds
    // the bar already there and stops.
    if (eng::Scrollbar* bar = sb.get(); bar && bar->value() != position.x) bar->setValue(position.x);
}

void TestScollView::OnScrollbarValueChanged(float value) {
    if (eng::ScrollRect* view = sr.get()) view->setNormalizedPosition({value, 0});
}

void TestScollView::OnScrollRectValueChanged2(eng::Vec2 position) {
    if (eng::Scrollbar* bar = sb2.get(); bar && bar->value() != position.x) bar->setValue(position.x);
}

void TestScollView::OnScrollbarValueChanged2(float value) {
    if (eng::ScrollRect* view = sr2.get()) view->setNormalizedPosition({value, 0});
}

} // namespace cf
