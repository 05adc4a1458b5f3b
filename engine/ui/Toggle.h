#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Graphic;

// An on/off control: a tap flips it while it is interactable. `graphic`
// (a check mark, a lit pip) is drawn only while it is on. onValueChanged
// hears every change of the value made by a tap or by setIsOn.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void setIsOn(bool on);
    // Changes the value and its graphic without telling the listeners.
    void setIsOnWithoutNotify(bool on);

    void onPointerClick(PointerEventData& event) override;
    void onEnable() override;
    void start() override;

private:
    void showGraphic() const;

    bool _isOn = false;
};

} // namespace eng
