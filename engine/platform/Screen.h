#pragma once
#include "engine/core/Rect.h"

namespace eng {

// The screen the game is shown on, in pixels, as the platform reports it.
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
};

} // namespace eng
