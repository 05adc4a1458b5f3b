/*
 * Passes a click on to the onClick listeners, dropping it while the button is inactive, disabled
 * or not interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::onPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.invoke();
}

} // namespace eng
