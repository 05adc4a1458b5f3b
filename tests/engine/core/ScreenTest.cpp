#include "engine/core/Screen.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct ScreenGuard {
    ~ScreenGuard() { eng::Screen::set(450, 975, 163.0f); }
};

// A desktop window: the game's screen is the whole window up to 3:4, a
// centred 3:4 column of a wider one; its density makes it the device its
// shape stands for (a 6.1 inch phone, or the 7.85 inch tablet that a
// 768 x 1024 window is at 163 dpi), however many pixels it has.
TEST(Screen, ADesktopWindowShowsAPortraitColumnOfTheDeviceItsShapeStandsFor) {
    ScreenGuard guard;
    struct Case {
        int windowW, windowH;
        int width, left;
        float inches;
    };
    const Case cases[] = {
        {750, 1624, 750, 0, 6.1f},     // the reference phone
        {390, 844, 390, 0, 6.1f},      // a small window of the same shape: the same phone
        {768, 1024, 768, 0, 7.853f},   // the tablet, at 163 dpi
        {1536, 2048, 1536, 0, 7.853f}, // the same tablet at twice the pixels
        {600, 800, 600, 0, 7.853f},    // exactly 3:4: no sides
        {601, 800, 600, 0, 7.853f},    // a pixel wider: the extra pixel is a side
        {844, 390, 293, 275, 7.853f},  // a phone's shape turned sideways: the column is a tablet's shape
        {1920, 1080, 810, 555, 7.853f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
        eng::Screen::setDesktopWindow(c.windowW, c.windowH, 0.75f);
        EXPECT_EQ(eng::Screen::width(), c.width);
        EXPECT_EQ(eng::Screen::height(), c.windowH);
        EXPECT_EQ(eng::Screen::left(), c.left);
        EXPECT_EQ(eng::Screen::windowWidth(), c.windowW);
        EXPECT_EQ(eng::Screen::windowHeight(), c.windowH);
        EXPECT_NEAR(std::hypot(c.width, c.windowH) / eng::Screen::dpi(), c.inches, 0.01f);
        const eng::Rect safe = eng::Screen::safeArea();
        EXPECT_EQ(safe.width, static_cast<float>(c.width)); // the column's own, not the window's
    }
    // Without a widest shape the screen is the whole window, at its own shape's density.
    eng::Screen::setDesktopWindow(844, 390);
    EXPECT_EQ(eng::Screen::width(), 844);
    EXPECT_EQ(eng::Screen::left(), 0);
    EXPECT_NEAR(std::hypot(844.0f, 390.0f) / eng::Screen::dpi(), 7.853f, 0.01f);
    // A screen set directly (the browser's canvas, a test) is its own window.
    eng::Screen::set(585, 780, 320.0f);
    EXPECT_EQ(eng::Screen::windowWidth(), 585);
    EXPECT_EQ(eng::Screen::left(), 0);
}

} // namespace
