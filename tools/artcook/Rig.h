#pragma once
// A character drawn as separate skeleton parts. Each part is drawn once, by
// code, around its own joint; the rig turns that into one sprite per part
// (pivot = joint), into composed pictures at any scale (portraits, icons)
// and into contact-sheet previews that place the part sprites exactly as
// the engine would.

#include "ArtStyle.h"
#include "Preview.h"

#include <functional>
#include <string>
#include <vector>

namespace artcook {

struct RigPart {
    std::string name;
    Point joint;   // setup position of the pivot, px at ppu 128 from the root (feet), y UP
    int width = 0; // sprite canvas, px
    int height = 0;
    Point pivot;                       // the joint inside the canvas, px from its top-left
    std::function<void(Canvas&)> draw; // draws around the origin (the joint), y down
};

class Rig {
public:
    // Parts are drawn back to front in the order they are added.
    void add(RigPart part) { _parts.push_back(std::move(part)); }

    // One world sprite per part.
    void addSprites(SpriteBook& book) const;
    // The whole figure with its root at `root` (canvas px), `scale` px per rig px.
    void drawComposed(Canvas& c, Point root, double scale) const;
    // The part sprites placed by their pivots, as the engine's skeleton would.
    std::vector<PreviewItem> previewItems(Point root, double scale, bool flipX) const;

private:
    std::vector<RigPart> _parts;
};

} // namespace artcook
