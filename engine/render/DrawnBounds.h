#pragma once
#include "engine/core/Rect.h"

#include <optional>

namespace eng {

class GameObject;

// The world-space box around everything the object and its active children
// draw this frame (every enabled renderer's quads, as the render system
// would take them). None when nothing there draws. For checks and dumps:
// it builds its own draw list each call.
std::optional<Rect> drawnWorldBounds(const GameObject& root);

} // namespace eng
