#pragma once
#include "engine/core/Color.h"

#include <cstdint>

namespace eng {

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVerticalAlign : uint8_t { Top, Middle, Bottom };

// How a text is set. Lengths are in the layout's units: screen pixels for
// the user interface, world units for text in the world.
struct TextStyle {
    float fontSize = 32.0f; // the em size
    Color color = Color::white();
    bool bold = false;
    float outlineWidth = 0.0f; // 0: no outline
    Color outlineColor = Color::black();
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;         // break lines to the box width
    float lineSpacing = 1.0f; // times the font's line height
    bool richText = true;     // <color=#rrggbb>…</color> and <b>…</b> markup

    bool operator==(const TextStyle&) const = default;
};

} // namespace eng
