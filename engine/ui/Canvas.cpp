/*
 * Fits a root canvas to the screen, lays out the tree below it and walks that tree to fill the
 * draw list. onEnable() decides whether the canvas is a root, and only a root registers with the
 * UI and render systems; onDisable() takes back exactly that registration. Drawing lays out again
 * first, so the boxes it reads match the current screen size.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Shared by the canvases and only counted up, so a canvas that is disabled and enabled again gets
// a higher serial than those already enabled.
uint64_t g_enableSerial = 0;

// Draws the object's own graphics before going down to its children, which puts the children on
// top. An inactive object or a fully transparent group ends the walk for its whole branch. alpha
// is passed by value, so a group dims what is below it and not its siblings.
void drawNode(Transform& node, const Affine2D& parentToScreen, float alpha, DrawList& list) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    if (auto* group = object.getComponent<CanvasGroup>(); group && group->enabled()) {
        alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        if (alpha <= 0.0f) return;
    }
    Affine2D toScreen = parentToScreen * node.localMatrix();
    auto* rt = object.getComponent<RectTransform>();
    bool clipped = false;
    if (rt) {
        UiDrawContext context;
        context.rect = rt->rect();
        context.toScreen = toScreen;
        // The determinant is the factor by which areas grow, so its root is a length scale:
        // scaling by 2 on both axes gives 4, hence 2 pixels per unit. fabs keeps the root valid
        // for a mirrored element, whose determinant is negative.
        context.pixelsPerUnit = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
        context.alpha = alpha;
        context.axisAligned =
            std::fabs(toScreen.b) < 1e-5f && std::fabs(toScreen.c) < 1e-5f && toScreen.a > 0 && toScreen.d > 0;
        for (size_t i = 0; i < object.components().size(); ++i) {
            auto* graphic = cachedCast<Graphic>(object.components()[i].get());
            if (graphic && graphic->enabled()) graphic->populate(list, context);
        }
        // The clip is pushed after the object's own graphics, so it cuts only the children. The
        // flag makes sure that each push is matched by one pop after them; an unmatched clip would
        // spill over to later siblings.
        if (auto* mask = object.getComponent<RectMask>(); mask && mask->enabled()) {
            list.pushClip(rt->screenRect());
            clipped = true;
        }
    }
    for (Transform* child : node.children()) drawNode(*child, toScreen, alpha, list);
    if (clipped) list.popClip();
}

} // namespace

float Canvas::scaleFor(Vec2 screen, Vec2 reference, ScaleMode mode, float match) {
    // A size of zero or less gives factor 1, which keeps zero out of the divisions and the
    // logarithms below.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    float byWidth = screen.x / reference.x;
    float byHeight = screen.y / reference.y;
    switch (mode) {
    case ScaleMode::MatchWidthOrHeight: {
        // Blending in log space makes a 0.5 match the geometric mean, so
        // doubling the width and halving the height cancel out.
        float t = std::clamp(match, 0.0f, 1.0f);
        // A 1500 x 1624 screen against 750 x 1624 has ratios 2 and 1; with match 0.5 the logs 1
        // and 0 blend to 0.5, and the factor is about 1.41. For the same screen Expand gives 1 and
        // Shrink 2.
        return std::exp2(std::log2(byWidth) * (1.0f - t) + std::log2(byHeight) * t);
    }
    case ScaleMode::Expand:
        return std::min(byWidth, byHeight);
    case ScaleMode::Shrink:
        return std::max(byWidth, byHeight);
    case ScaleMode::ConstantPixelSize:
        return 1.0f;
    }
    return 1.0f;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::of(gameObject()); }

Vec2 Canvas::size() const { return rectTransform().size(); }

void Canvas::awake() { RectTransform::of(gameObject()); }

void Canvas::onEnable() {
    _enableSerial = ++g_enableSerial;
    Transform* parent = transform().parent();
    // The search starts at the parent so that the canvas cannot find itself. The answer is kept
    // until the next onEnable(), so moving the object under another canvas while enabled does not
    // change it.
    _root = !(parent && parent->gameObject().getComponentInParent<Canvas>());
    if (!_root) return;
    scene().system<UISystem>().addCanvas(*this);
    scene().system<RenderSystem>().addScreenDrawer(*this);
    _registered = true;
    fitToScreen();
}

void Canvas::onDisable() {
    if (!_registered) return;
    _registered = false;
    // findSystem: a scene being torn down must not grow new systems.
    if (auto* ui = scene().findSystem<UISystem>()) ui->removeCanvas(*this);
    if (auto* render = scene().findSystem<RenderSystem>()) render->removeScreenDrawer(*this);
}

void Canvas::fitToScreen() {
    Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    float factor = scaleFor(screen, referenceResolution, scaleMode, matchWidthOrHeight);
    _scaleFactor = factor > 0 ? factor : 1.0f;
    RectTransform& rt = rectTransform();
    rt.setPivot({0.5f, 0.5f});
    // The size is divided by the factor because the local scale below multiplies it back: 1500 x
    // 3248 pixels at factor 2 become 750 x 1624 units, which cover the screen again.
    rt.setSizeDelta({screen.x / _scaleFactor, screen.y / _scaleFactor});
    Transform& t = transform();
    // With the pivot in the middle, half the screen size centres the canvas. Depth is kept as it
    // was set.
    t.setLocalPosition({screen.x * 0.5f, screen.y * 0.5f, t.localPosition().z});
    t.setLocalRotation(0.0f);
    t.setLocalScale({_scaleFactor, _scaleFactor, 1.0f});
}

void Canvas::layout() {
    if (!_root) return;
    fitToScreen();
    LayoutPass::run(transform());
}

void Canvas::submitScreen(DrawList& list) {
    if (!_root || !isActiveAndEnabled()) return;
    layout();
    // The keys are set before the walk so that the quads it adds fall under this canvas's
    // sortOrder. The walk starts from the identity, since the canvas's own transform already maps
    // units to pixels.
    list.setKeys(DrawSpace::Screen, 0, sortOrder);
    drawNode(transform(), Affine2D{}, 1.0f, list);
}

} // namespace eng
