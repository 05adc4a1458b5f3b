#pragma once
#include "engine/core/Component.h"

namespace cf {

// Marks a piece of the run's display (a slot, a counter, the clock, the
// experience bar). The state dump lists each one among its screen's
// elements, as a control would be, so that checks of the layout see where
// the display sits and what it covers.
class HudElement : public eng::Component {};

} // namespace cf
