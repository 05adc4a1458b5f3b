#pragma once
// A composition for the contact sheet: sprites placed by their pivots the
// way the engine places them, to check rigs, flips and nine-slice stretching
// by eye. Previews never reach the atlases.

#include "Color.h"

#include <string>
#include <vector>

namespace artcook {

struct PreviewItem {
    std::string sprite;
    double x = 0, y = 0; // where the pivot lands, px from the preview's top-left
    double scale = 1;
    double width = 0, height = 0; // stretched size in px before `scale` (nine-slice when bordered); 0 = natural
    bool flipX = false;
};

struct Preview {
    std::string title;
    int width = 0, height = 0;
    Color background;
    std::vector<PreviewItem> items; // back to front
};

} // namespace artcook
