#pragma once
#include "engine/core/Component.h"

namespace cf {

// Marks wall objects: moving bodies report a step refused by one through
// OnCantMove.
class Wall : public eng::Component {};

} // namespace cf
