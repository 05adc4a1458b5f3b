#pragma once
// A character drawn as separate skeleton parts. Each part is drawn once, by
// code, around its own joint; the rig turns that into one sprite per part
// (pivot = joint), a composed sprite of the rig's own name (icons, previews,
// plain renderers), the manifest's rig entry the engine builds the skeleton
// from, and contact-sheet previews that place the part sprites exactly as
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
    explicit Rig(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    // Parts are drawn back to front in the order they are added; a part's
    // name is "<rig>_<suffix>".
    void add(std::string suffix, Point joint, int width, int height, Point pivot, std::function<void(Canvas&)> draw);

    // The part sprites, the composed sprite named after the rig and the rig entry.
    void addTo(SpriteBook& book) const;
    // The whole figure with its root at `root` (canvas px), `scale` px per rig px.
    void drawComposed(Canvas& c, Point root, double scale) const;
    // The part sprites placed by their pivots, as the engine's skeleton would.
    std::vector<PreviewItem> previewItems(Point root, double scale, bool flipX) const;

    // The union of the part canvases around the root, px (y down, root at 0, 0).
    struct Bounds {
        double left, top, right, bottom;
    };
    Bounds bounds() const;

private:
    std::string _name;
    std::vector<RigPart> _parts;
};

} // namespace artcook
