#pragma once
// Bold lettering from the system's DejaVu Sans (installed with the build
// tools), turned into shapes so text gets the same outline and shadow as
// everything else.

#include "Shape.h"

#include <string>

namespace artcook {

struct TextBox {
    double width = 0;  // ink width in px
    double height = 0; // ink height in px
};

// Ink extents of `text` at `size` px.
TextBox measureText(const std::string& text, double size, bool bold = true);
// `text` as a shape whose ink box is centred on (cx, cy); `slant` shears it
// to the right by that fraction of its height (0.2 reads as italic).
Shape textShape(const std::string& text, double size, double cx, double cy, bool bold = true, double slant = 0);

} // namespace artcook
