#pragma once
#include "engine/core/Component.h"

namespace cf {

// Marks the root object of a screen. The state dump lists every active
// screen root by its object's name, with the texts and controls below it
// (down to the next screen root, which is listed as a screen of its own).
class ScreenRoot : public eng::Component {};

} // namespace cf
