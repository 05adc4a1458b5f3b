/*
 * Clears the current-backend pointer when the backend it names is destroyed.
 */
#include "engine/render/RenderBackend.h"

namespace eng {

RenderBackend::~RenderBackend() {
    if (_current == this) _current = nullptr;
}

} // namespace eng
