#pragma once
#include "engine/core/Rect.h"

#include <cmath>

namespace eng {

// The screen the game is shown on, in pixels. The platform (SDL, web or
// headless) writes it when the window opens or changes; render, ui and the
// game only read it, so it lives in core rather than with the platform.
// Headless runs report the default portrait window.
class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    // Dots per inch. Desktop windows report a phone's density so that layout
    // choices made from the physical size match the phone-shaped window.
    static float dpi() { return _dpi; }
    // The part of the screen not covered by notches or system bars, y up.
    static Rect safeArea() { return _safeArea; }

    // The density a desktop or headless window stands for: a window of a
    // phone's shape (at least 1.7 times as tall as wide) is taken as a 6.1
    // inch phone whatever its pixel count, so a reference-sized 750 x 1624
    // window is a phone; other shapes are taken at 163 dpi, which makes a
    // 768 x 1024 window a 7.9 inch tablet.
    static float desktopDpi(int width, int height) {
        float w = static_cast<float>(width), h = static_cast<float>(height);
        if (w <= 0 || h <= 0 || h / w < 1.7f) return 163.0f;
        return std::sqrt(w * w + h * h) / 6.1f;
    }
    // How far the launch's loading screen had got before the game's first
    // frame, 0..1: the web page draws its start while the game downloads,
    // and the game's bar goes on from there. 0 on the desktop.
    static float launchShown() { return _launchShown; }
    static void setLaunchShown(float fraction) { _launchShown = fraction > 0 ? (fraction < 1 ? fraction : 1) : 0; }
    static void set(int width, int height, float dpi, Rect safeArea) {
        _width = width;
        _height = height;
        _dpi = dpi;
        _safeArea = safeArea;
    }
    static void set(int width, int height, float dpi) {
        set(width, height, dpi, Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
    }

private:
    static inline int _width = 450;
    static inline int _height = 975;
    static inline float _dpi = 163.0f;
    static inline Rect _safeArea{0, 0, 450, 975};
    static inline float _launchShown = 0.0f;
};

} // namespace eng
