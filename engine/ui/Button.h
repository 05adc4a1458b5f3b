#pragma once
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// A control that calls its onClick listeners when tapped: pressed and
// released on it, without the press turning into a drag, while it is
// interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void onPointerClick(PointerEventData& event) override;

    // Told of every click of every button, before its listeners (the game's
    // tap sound); null for none.
    static void setClickObserver(void (*observer)()) { _clickObserver = observer; }

private:
    static inline void (*_clickObserver)() = nullptr;
};

} // namespace eng
