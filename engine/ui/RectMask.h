#pragma once
#include "engine/core/Component.h"

namespace eng {

// Clips everything below its element to the element's box on screen (the
// viewport of a scroll view): children are cut at the edges when drawn and
// cannot be hit by the pointer outside it. Masks inside masks clip to the
// overlap. The box is taken as the axis-aligned box around the element.
class RectMask : public Component {};

} // namespace eng
