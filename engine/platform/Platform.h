#pragma once
#include "engine/core/GraphicsHooks.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

enum class PlatformKind {
    Headless,         // no window, nothing drawn
    HeadlessRendered, // no window; drawn offscreen (SDL's offscreen driver, EGL)
    Window,           // a desktop window with an OpenGL ES 2 context
};

struct PlatformConfig {
    PlatformKind kind = PlatformKind::Window;
    GraphicsHooks graphics;
    // The screen in pixels (a window asks for this size; portrait phone shape).
    int width = 450;
    int height = 975;
    // The widest screen the game lays out for, as width over height (0.75:
    // a portrait column centred in any wider window, the sides plain); 0
    // takes the whole window whatever its shape.
    float widestAspect = 0.0f;
    std::string title = "Cinderfallow";
    bool vsync = true;
    // Offscreen, presenting waits for nothing, so a software driver
    // (llvmpipe) queues presented frames to draw behind the program, each a
    // copy of the whole scene: up to 64 of them, two gigabytes at a phone's
    // size. The platform waits for the driver to finish after this many
    // frames (two: a whole rendered run peaks at 275 MB, against 459 MB with
    // four, as late frames hold thousands of sprites); 0 leaves the queue
    // unbounded (a benchmark that measures the driver's own queueing).
    int offscreenFramesInFlight = 2;
};

// True when Input knows a key by this lower-case name ("w", "up",
// "escape", "left shift"): scripts check their key names with it.
bool isKeyName(std::string_view name);

// What the game runs on: fills Screen, feeds Input, owns the graphics
// context and runs the graphics hooks on it (the backend they make is
// current while the platform lives).
// The loop per frame: beginFrame(), Scene::tick, screenshots, present().
class Platform {
public:
    virtual ~Platform() = default;

    // The platform for `config`, or null with a one-line reason in `error`
    // (no display for a window, no offscreen GL context, ...).
    static std::unique_ptr<Platform> create(const PlatformConfig& config, std::string& error);

    virtual PlatformKind kind() const = 0;
    bool renders() const { return kind() != PlatformKind::Headless; }
    // Takes the system's events into Input (closing the window asks the
    // application to quit), refreshes Screen, then Input::beginFrame().
    virtual void beginFrame() = 0;
    // Shows the frame; a window also keeps to the target frame rate.
    virtual void present() = 0;
    // A monotonic clock in seconds, for measuring real frame times.
    virtual double seconds() const = 0;
};

} // namespace eng
