#pragma once
#include "engine/core/Component.h"

#include <string_view>
#include <vector>

namespace eng {
class Renderer;
}

namespace cf {

// The renderer of a skeleton body as one thing: every part is its own
// sprite renderer, so the material properties ("_FillPhase", "_Fade") and
// the sorting order are written to all of them. Each part keeps its place
// inside the body: its order is the body's order plus the part's own.
// The parts are gathered from the object's subtree (inactive ones too) the
// first time the body is used.
class BodyRenderer : public eng::Component {
public:
    void setFloat(std::string_view property, float value);
    float getFloat(std::string_view property) const;
    // The body's sorting layer and base order; parts add their own order.
    void setSorting(int layer, int order);
    int sortingLayer() const { return _layer; }
    int sortingOrder() const { return _order; }
    // Parts found (after the first use).
    size_t partCount() const;
    // Gathers the parts again (after the template added or removed some).
    void rebind();

private:
    struct Part {
        eng::Renderer* renderer;
        int ownOrder;
    };
    void bind() const;
    mutable std::vector<Part> _parts;
    mutable bool _bound = false;
    int _layer = 0;
    int _order = 0;
};

} // namespace cf
