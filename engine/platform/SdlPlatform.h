#pragma once
#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

// SDL2 with an OpenGL ES 2 context through EGL: a desktop window, or a
// hidden window on SDL's offscreen driver for rendered headless runs.
class SdlPlatform : public Platform {
public:
    static std::unique_ptr<SdlPlatform> create(const PlatformConfig& config, std::string& error);
    ~SdlPlatform() override;

    PlatformKind kind() const override { return _kind; }
    void beginFrame() override;
    void present() override;
    double seconds() const override;

private:
    SdlPlatform() = default;
    bool open(const PlatformConfig& config, std::string& error);
    void refreshScreen();
    void pumpEvents();
    // The pace from the display the window is on (its mode's refresh rate
    // when the system gives one, else Application::targetFrameRate()).
    void refreshPace();

    PlatformKind _kind = PlatformKind::HeadlessRendered;
    float _widestAspect = 0.0f;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    GraphicsHooks _graphics;
    bool _graphicsOpen = false;
    bool _sdlStarted = false;
    bool _vsync = false;
    int _framesInFlightCap = 0; // offscreen; 0: unbounded
    int _framesInFlight = 0;    // presented since the last finish
    FramePacer _pacer;
    int _pacedCap = 0; // the frame rate cap the pacer was last set for
};

} // namespace eng
