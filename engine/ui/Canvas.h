#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/render/ScreenDrawer.h"

#include <cstdint>

namespace eng {

class DrawList;
class RectTransform;

// The portrait phone the art is drawn for, in pixels; scripts place their
// touches on it too.
inline constexpr Vec2 kReferenceScreen{750.0f, 1624.0f};

// The root of a user interface drawn over the world in screen pixels.
// Its children are laid out in canvas units: a screen of the reference
// resolution (750 x 1624, the portrait phone the art is drawn for) is
// one canvas unit per pixel; other screens scale the whole canvas.
//
// Scaling: by default the canvas matches width and height half-and-half
// (the geometric mean of the width and height ratios), so a wider or
// narrower phone changes both the horizontal and the vertical room a
// little instead of one of them a lot. Expand keeps the whole reference
// area visible (more room on the long side), Shrink fills the screen with
// it (cropping the long side), ConstantPixelSize draws one unit per pixel.
//
// A canvas is a root object: it places its own transform (centred on the
// screen, scaled by the factor) and sizes its RectTransform to the screen.
// A Canvas below another canvas is only a plain element of it.
// Canvases draw in ascending sortOrder (equal orders: the one enabled
// later on top); the pointer hits the topmost first.
class Canvas : public Component, public ScreenDrawer {
public:
    enum class ScaleMode : uint8_t { MatchWidthOrHeight, Expand, Shrink, ConstantPixelSize };

    Vec2 referenceResolution = kReferenceScreen;
    ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f; // 0 matches the width, 1 the height
    int sortOrder = 0;

    // Screen pixels per canvas unit for a screen size.
    static float scaleFor(Vec2 screen, Vec2 reference, ScaleMode mode, float match);

    // As of the last layout.
    float scaleFactor() const { return _scaleFactor; }
    // The canvas's size in canvas units (the screen divided by the factor).
    Vec2 size() const;
    RectTransform& rectTransform() const;
    // True for a root canvas (one that draws and takes the pointer).
    bool isRoot() const { return _root; }
    // Order among canvases enabled with the same sortOrder.
    uint64_t enableSerial() const { return _enableSerial; }

    // Fits the canvas to the screen, then lays out every element below it
    // (fitters, layout groups, anchors). The UI system calls it each frame
    // before the pointer is routed, and drawing calls it again.
    void layout();

    void submitScreen(DrawList& list) override;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void fitToScreen();

    float _scaleFactor = 1.0f;
    bool _root = false;
    bool _registered = false;
    uint64_t _enableSerial = 0;
};

} // namespace eng
