/*
 * Combines a graphic's colour, state tint and group alpha into the colour to draw, and by default
 * takes the whole element box as the hit area.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::awake() { RectTransform::of(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::of(gameObject()); }

Color Graphic::drawnColor(float groupAlpha) const {
    Color c = eng::tint(color, _stateTint);
    c.a *= groupAlpha;
    return c;
}

bool Graphic::hitTest(Vec2 local) const { return rectTransform().rect().contains(local); }

} // namespace eng
