/*
 * A click on an inactive or non-interactable button reaches neither observer nor listeners.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::onPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    if (_clickObserver) _clickObserver();
    onClick.invoke();
}

} // namespace eng
