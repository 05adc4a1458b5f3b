#pragma once
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

#include <vector>

namespace eng {

// Keeps a camera's whole view inside a shape given in world units (a map's
// outline). Along an axis where the shape is narrower than the view, the
// view is centred on the shape instead. The shape is convex; a concave
// outline is confined by its convex hull (logged once). Used by FollowCamera
// on the same object.
//
// Something drawn over the world along the screen's edges (a game's
// display) hides part of the view: `screenInsets` says how many screen
// pixels it takes from each edge. Then the open part of the view is what the
// confiner keeps inside the shape, and the world under the insets may show
// past the shape.
struct ScreenInsets {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    constexpr bool operator==(const ScreenInsets&) const = default;
};

class Confiner2D : public Component {
public:
    ScreenInsets screenInsets; // screen pixels, each edge's own

    void setBox(const Rect& worldBox);
    // Corners in either winding; fewer than three clears the shape.
    void setPolygon(std::vector<Vec2> worldPoints);
    void clearShape() { _shape.clear(); }
    bool hasShape() const { return _shape.size() >= 3; }
    const std::vector<Vec2>& shape() const { return _shape; }

    // The view centre nearest to `desired` whose view (half extents `half`)
    // lies inside the shape; `desired` itself without a shape.
    Vec2 confine(Vec2 desired, Vec2 half) const;
    // The camera centre nearest to `desired` for a view of half extents
    // `half` (world units) at `pixelsPerUnit` whose open part (the view less
    // `screenInsets`) lies inside the shape.
    Vec2 confineView(Vec2 desired, Vec2 half, float pixelsPerUnit) const;
    // The view's open part around a camera centre: world units.
    Rect openPart(Vec2 center, Vec2 half, float pixelsPerUnit) const;

private:
    std::vector<Vec2> _shape;          // convex, counter-clockwise
    mutable std::vector<Vec2> _region; // scratch: the eroded shape
    mutable std::vector<Vec2> _scratch;
};

} // namespace eng
