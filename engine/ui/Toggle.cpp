#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace eng {

void Toggle::setIsOn(bool on) {
    if (_isOn == on) return;
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    _isOn = on;
    showGraphic();
}

void Toggle::showGraphic() const {
    if (Graphic* g = graphic.get()) g->setEnabled(_isOn);
}

void Toggle::onPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!_isOn);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showGraphic();
}

// Code that builds a toggle outside a template sets `graphic` only after
// adding it (and so after onEnable): show it right by the first frame.
void Toggle::start() { showGraphic(); }

} // namespace eng
