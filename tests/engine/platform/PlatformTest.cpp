/*
 * Creates platforms of each kind through Platform::create and checks what they set up and report:
 * screen size and density, the current render backend, focus events coming from SDL, and the error
 * text when creation is refused. A failed create returns null and puts the reason in the error
 * string. A platform changes the global Screen and Input, so the fixture puts both back after each
 * test. Tests that depend on the machine having an OpenGL ES context, or having no display, skip
 * themselves elsewhere.
 */
#include "engine/platform/Platform.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlBackend.h"

#include <SDL.h>
#include <cmath>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The graphics hooks are filled in for every kind, so a headless platform without a backend has
// declined to use them rather than lacked them.
eng::PlatformConfig configFor(eng::PlatformKind kind, int w = 450, int h = 975) {
    eng::PlatformConfig config;
    config.kind = kind;
    config.width = w;
    config.height = h;
    config.graphics = eng::GlBackend::hooks();
    return config;
}

class PlatformTest : public ::testing::Test {
protected:
    // Creating a platform resizes the global screen, so the 450 x 975 size is set again for
    // whatever test runs next.
    void TearDown() override {
        eng::Screen::set(450, 975, 163.0f);
        eng::Input::reset();
    }
};

TEST_F(PlatformTest, HeadlessReportsItsScreenAndDrawsNothing) {
    std::string error;
    // The diagonal of 750 x 1624 is about 1789 pixels, so a 6.1 inch phone means a density near
    // 293 dpi.
    auto platform = eng::Platform::create(configFor(eng::PlatformKind::Headless, 750, 1624), error);
    ASSERT_NE(platform, nullptr) << error;
    EXPECT_FALSE(platform->renders());
    EXPECT_EQ(eng::Screen::width(), 750);
    EXPECT_EQ(eng::Screen::height(), 1624);
    // A phone-shaped window stands for a 6.1 inch phone (a tablet-sized
    // density would turn the reference phone into a tablet).
    EXPECT_NEAR(std::hypot(750.0f, 1624.0f) / eng::Screen::dpi(), 6.1f, 0.01f);
    EXPECT_EQ(eng::RenderBackend::current(), nullptr);
    eng::Input::keyEvent("a", true);
    platform->beginFrame(); // applies injected input
    EXPECT_TRUE(eng::Input::keyDown("a"));
}

TEST_F(PlatformTest, RenderedHeadlessHasABackendForItsLifetime) {
    std::string error;
    auto platform = eng::Platform::create(configFor(eng::PlatformKind::HeadlessRendered, 320, 640), error);
    if (!platform) GTEST_SKIP() << "no offscreen OpenGL ES context: " << error;
    EXPECT_TRUE(platform->renders());
    EXPECT_EQ(eng::Screen::width(), 320);
    EXPECT_EQ(eng::Screen::height(), 640);
    EXPECT_NE(eng::RenderBackend::current(), nullptr);
    platform->beginFrame();
    platform->present();
    // Reads the clock twice: it may stand still between the calls but must not run backwards.
    double t0 = platform->seconds();
    EXPECT_GE(platform->seconds(), t0);
    // Destroying the platform must also clear the current backend, so that nobody can reach one
    // whose platform is gone.
    platform.reset();
    EXPECT_EQ(eng::RenderBackend::current(), nullptr);
}

// A phone switching the app away may send only its application events, no
// window focus: each must reach Input as focus, as the window's own events
// do (the run pauses on focus loss; Input lets go of held keys then).
TEST_F(PlatformTest, AppBackgroundEventsAreFocusLikeTheWindowsOwn) {
    std::string error;
    auto platform = eng::Platform::create(configFor(eng::PlatformKind::HeadlessRendered, 320, 640), error);
    if (!platform) GTEST_SKIP() << "no offscreen OpenGL ES context: " << error;
    // SDL_PushEvent returns 1 only when the event was queued; 0 means an event filter dropped it,
    // and a negative value is an error.
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
    auto appEvent = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    // Window events share one SDL type; which change it was is told by the id in window.event.
    auto windowEvent = [](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        return e;
    };
    struct Case {
        const char* why;
        std::vector<SDL_Event> away, back;
    };
    // The cases share one platform, so each must end with focus regained for the next to start
    // from a focused state. The event lists are pushed in the order written.
    const Case cases[] = {
        {"the window's own focus events",
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
         {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}},
        {"a phone's will-enter pair alone",
         {appEvent(SDL_APP_WILLENTERBACKGROUND)},
         {appEvent(SDL_APP_WILLENTERFOREGROUND)}},
        {"a phone's did-enter pair alone",
         {appEvent(SDL_APP_DIDENTERBACKGROUND)},
         {appEvent(SDL_APP_DIDENTERFOREGROUND)}},
        {"will then did: one loss and one gain",
         {appEvent(SDL_APP_WILLENTERBACKGROUND), appEvent(SDL_APP_DIDENTERBACKGROUND)},
         {appEvent(SDL_APP_WILLENTERFOREGROUND), appEvent(SDL_APP_DIDENTERFOREGROUND)}},
        {"the app events and the window's together",
         {appEvent(SDL_APP_WILLENTERBACKGROUND), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          appEvent(SDL_APP_DIDENTERBACKGROUND)},
         {appEvent(SDL_APP_DIDENTERFOREGROUND), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        eng::Input::keyEvent("w", true);
        platform->beginFrame();
        ASSERT_TRUE(eng::Input::key("w"));

        // The whole list is handled within one beginFrame, so two or three events for the same
        // switch must merge into a single loss.
        for (const SDL_Event& e : c.away) push(e);
        platform->beginFrame();
        EXPECT_TRUE(eng::Input::focusLost());
        EXPECT_FALSE(eng::Input::hasFocus());
        EXPECT_TRUE(eng::Input::keyUp("w")); // let go: its release would never arrive
        // No new events arrive before this frame. The flag lasts one frame, so a duplicate loss
        // that was carried over would show up here.
        platform->beginFrame();
        EXPECT_FALSE(eng::Input::focusLost()) << "a second loss for the same switch";

        for (const SDL_Event& e : c.back) push(e);
        platform->beginFrame();
        EXPECT_TRUE(eng::Input::focusGained());
        EXPECT_TRUE(eng::Input::hasFocus());
        platform->beginFrame();
        EXPECT_FALSE(eng::Input::focusGained()) << "a second gain for the same switch";
    }
}

TEST_F(PlatformTest, BadSizesAreRefusedWithAReason) {
    std::string error;
    // One bad side is enough to refuse the size, and the message must quote it as width x height.
    EXPECT_EQ(eng::Platform::create(configFor(eng::PlatformKind::Headless, 0, 975), error), nullptr);
    EXPECT_NE(error.find("0x975"), std::string::npos) << error;
}

TEST_F(PlatformTest, AWindowWithoutADisplaySaysSoInsteadOfCrashing) {
    // X11 and Wayland programs find their display server through these variables. An empty value
    // counts as unset, hence the check of the first character as well as the pointer.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x11 && *x11) || (wayland && *wayland)) GTEST_SKIP() << "a display is available here";
    std::string error;
    auto platform = eng::Platform::create(configFor(eng::PlatformKind::Window), error);
    EXPECT_EQ(platform, nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    // The message has to name the option that works without a display, not just the failure.
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos); // one line
}

} // namespace
