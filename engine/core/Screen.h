#pragma once
#include "engine/core/Rect.h"

#include <algorithm>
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

    // The density a desktop or headless screen stands for, whatever its
    // pixel count (a window shows a device at the size the desktop gives
    // it): a phone's shape (at least 1.7 times as tall as wide) is a 6.1
    // inch phone, so a reference-sized 750 x 1624 window is a phone; any
    // other shape is a tablet of the 768 x 1024 window's diagonal at
    // 163 dpi (7.85 inches).
    static float desktopDpi(int width, int height) {
        float w = static_cast<float>(width), h = static_cast<float>(height);
        if (w <= 0 || h <= 0) return 163.0f;
        return std::sqrt(w * w + h * h) / (h / w < 1.7f ? kTabletInches : 6.1f);
    }
    // A desktop or headless window of windowWidth x windowHeight pixels.
    // With `widest` > 0 (a width over a height: 0.75 for a portrait game)
    // a wider window shows the game in a centred column of that shape and
    // its sides stay plain, as the browser page does with its canvas. Sets
    // the screen to that column (or the whole window), at its desktop
    // density, and the window around it.
    static void setDesktopWindow(int windowWidth, int windowHeight, float widest = 0.0f) {
        int w = std::max(windowWidth, 1), h = std::max(windowHeight, 1);
        int column = widest > 0 ? std::min(w, std::max(1, static_cast<int>(std::lround(h * widest)))) : w;
        set(column, h, desktopDpi(column, h));
        _windowWidth = w;
        _windowHeight = h;
        _left = (w - column) / 2;
    }
    // The window the screen is shown in, in pixels, and the screen's first
    // pixel column in it: the screen itself (left 0) but for the column of a
    // wide desktop window. Drawing, screenshots and the pointer go through it.
    static int windowWidth() { return _windowWidth; }
    static int windowHeight() { return _windowHeight; }
    static int left() { return _left; }
    // How far the launch's loading screen had got before the game's first
    // frame, 0..1: the web page draws its start while the game downloads,
    // and the game's bar goes on from there. 0 on the desktop.
    static float launchShown() { return _launchShown; }
    static void setLaunchShown(float fraction) { _launchShown = fraction > 0 ? (fraction < 1 ? fraction : 1) : 0; }
    // The platform asks the player to turn the screen upright: a touch
    // screen held sideways whose portrait column would be too small for a
    // finger (the browser page judges it). The game covers itself with a
    // prompt meanwhile; the platform takes the focus away, so a run pauses.
    static bool turnAsked() { return _turnAsked; }
    static void setTurnAsked(bool asked) { _turnAsked = asked; }
    static void set(int width, int height, float dpi, Rect safeArea) {
        _width = width;
        _height = height;
        _dpi = dpi;
        _safeArea = safeArea;
        _windowWidth = width;
        _windowHeight = height;
        _left = 0;
    }
    static void set(int width, int height, float dpi) {
        set(width, height, dpi, Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
    }

private:
    static constexpr float kTabletInches = 1280.0f / 163.0f; // hypot(768, 1024) at 163 dpi
    static inline int _width = 450;
    static inline int _height = 975;
    static inline float _dpi = 163.0f;
    static inline Rect _safeArea{0, 0, 450, 975};
    static inline int _windowWidth = 450;
    static inline int _windowHeight = 975;
    static inline int _left = 0;
    static inline float _launchShown = 0.0f;
    static inline bool _turnAsked = false;
};

} // namespace eng
