#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

#include <cstdint>

namespace cf {

class UpgradeUI;

// On an award row: highlights the row while a finger holds it.
class UpgradeBtnEvent : public eng::Component, public eng::PointerDownHandler, public eng::PointerUpHandler {
public:
    int32_t index = 0; // the row, 0 to 2
    eng::Ref<UpgradeUI> upgradeUI;

    void onPointerDown(eng::PointerEventData& event) override;
    void onPointerUp(eng::PointerEventData& event) override;
};

} // namespace cf
