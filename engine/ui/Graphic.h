#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tintable.h"

namespace eng {

class DrawList;
class RectTransform;
struct UiDrawContext;

// Something a canvas draws in its element's box: an image or a text.
// Graphics draw in hierarchy order (a parent under its children, earlier
// siblings under later ones). A graphic with raycastTarget is what the
// pointer hits: it receives the pointer (and passes it to the nearest
// handler above it), and blocks everything drawn under it.
//
// The drawn colour is `color` times the state tint a button or toggle sets
// for its looks, times the alpha of the canvas groups above. Tweens and
// skeleton clips write `color` (Tintable).
class Graphic : public Component, public Tintable {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

    // The multiplier of a Selectable's colour transition.
    Color stateTint() const { return _stateTint; }
    void setStateTint(Color c) { _stateTint = c; }
    Color drawnColor(float groupAlpha) const;

    RectTransform& rectTransform() const;

    // Adds this graphic's quads.
    virtual void populate(DrawList& list, const UiDrawContext& context) const = 0;
    // Whether a point in the element's local units (pivot at the origin)
    // hits this graphic; by default, anywhere inside its box.
    virtual bool hitTest(Vec2 local) const;

    void awake() override;

private:
    Color _stateTint = Color::white();
};

} // namespace eng
