#include "engine/platform/SdlPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

namespace eng {
namespace {

const char* const kNoDisplay = "no display available (DISPLAY and WAYLAND_DISPLAY name none); run with --headless";

std::string keyName(SDL_Keycode code) {
    std::string name = SDL_GetKeyName(code);
    // "Left Shift" becomes "left shift". The cast to unsigned char is needed because tolower is
    // undefined for negative values, which bytes of non-ASCII key names can be.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// libwayland looks for its socket in XDG_RUNTIME_DIR and complains on
// stderr when that is unset; Wayland cannot be reached then (unless
// WAYLAND_DISPLAY is an absolute path), so it is not tried at all and the
// game's own line is the only one.
bool waylandUnreachable() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty XDG_RUNTIME_DIR counts as unset.
    return (!runtime || !*runtime) && !(wayland && wayland[0] == '/');
}

bool isDisplayless(const char* driver) {
    return !driver || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
}

// The requested portrait size, scaled down (aspect kept) when the display
// is too small for it.
void fitToDisplay(int& w, int& h) {
    SDL_Rect usable;
    // When the display gives no usable bounds, the requested size stays as it is.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The factor never exceeds 1, so a window is not enlarged, and 5 % of the display stays free
    // for decorations. For 450x975 on a usable 1366x768, the height decides: 0.95 * 768 / 975 is
    // about 0.748, giving 336x729.
    double k = std::min({1.0, 0.95 * usable.w / w, 0.95 * usable.h / h});
    w = std::max(1, static_cast<int>(w * k));
    h = std::max(1, static_cast<int>(h * k));
}

} // namespace

bool isKeyName(std::string_view name) {
    const SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
    // SDL looks names up without regard to case, so the name is converted back and compared: "W"
    // finds a key but returns as "w" and is rejected, leaving one accepted spelling per key.
    return code != SDLK_UNKNOWN && keyName(code) == name;
}

std::unique_ptr<SdlPlatform> SdlPlatform::create(const PlatformConfig& config, std::string& error) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    // On failure the half-opened platform is destroyed here, and its destructor frees what open
    // had acquired.
    if (!platform->open(config, error)) return nullptr;
    return platform;
}

bool SdlPlatform::open(const PlatformConfig& config, std::string& error) {
    _kind = config.kind;
    _widestAspect = config.widestAspect;
    bool window = _kind == PlatformKind::Window;
    if (!window) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (window && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && waylandUnreachable()) {
        const char* x11 = std::getenv("DISPLAY");
        if (!x11 || !*x11) {
            error = kNoDisplay;
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = window ? std::string("no display available (") + SDL_GetError() + "); run with --headless"
                       : std::string("offscreen rendering is unavailable: ") + SDL_GetError();
        return false;
    }
    _sdlStarted = true;
    if (window && isDisplayless(SDL_GetCurrentVideoDriver())) {
        error = kNoDisplay;
        return false;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    int w = config.width, h = config.height;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (window) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        fitToDisplay(w, h);
    } else {
        flags |= SDL_WINDOW_HIDDEN;
    }
    _window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!_window) {
        error =
            std::string(window ? "cannot open a window: " : "cannot create an offscreen surface: ") + SDL_GetError();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        error = std::string("cannot create an OpenGL ES 2 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context));
    _vsync = window && config.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!window) SDL_GL_SetSwapInterval(0);

    _graphics = config.graphics;
    if (!window) _framesInFlightCap = config.offscreenFramesInFlight;
    if (_graphics.open && !_graphics.open(error)) return false;
    _graphicsOpen = static_cast<bool>(_graphics.open);
    refreshScreen();
    if (window) refreshPace();
    return true;
}

SdlPlatform::~SdlPlatform() {
    if (_graphicsOpen && _graphics.close) _graphics.close(); // needs the context, so before it goes
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
    if (_sdlStarted) SDL_Quit();
}

void SdlPlatform::refreshScreen() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(_window, &w, &h);
    Screen::setDesktopWindow(w, h, _widestAspect);
}

void SdlPlatform::refreshPace() {
    const int display = SDL_GetWindowDisplayIndex(_window);
    SDL_DisplayMode mode;
    const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    const int cap = Application::frameRateCap();
    const double period =
        std::max(FramePacer::periodFor(hz, Application::targetFrameRate()), cap > 0 ? 1.0 / cap : 0.0);
    if (period == _pacer.period()) return;
    _pacer.setPeriod(period);
    log(std::string("window: ") +
        (hz > 0 ? "the display refreshes at " + std::to_string(hz) + " Hz" : "the display does not say its rate") +
        "; frames paced at " + std::to_string(period > 0 ? static_cast<int>(std::lround(1.0 / period)) : 0) +
        " a second; vsync " + (_vsync ? "accepted" : "unavailable"));
}

void SdlPlatform::pumpEvents() {
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    const float drawableW = static_cast<float>(Screen::windowWidth());
    const float drawableH = static_cast<float>(Screen::windowHeight());
    const float left = static_cast<float>(Screen::left());
    float sx = drawableW / static_cast<float>(std::max(windowW, 1));
    float sy = drawableH / static_cast<float>(std::max(windowH, 1));
    // Window points, y down, to screen pixels, y up, from the corner of the
    // game's column (a point on a side panel lies off the screen).
    auto toScreen = [&](float x, float y) { return Vec2{x * sx - left, drawableH - y * sy}; };
    auto fingerToScreen = [&](float x, float y) { return Vec2{x * drawableW - left, (1.0f - y) * drawableH}; };
    // A press on a side panel reaches nothing, as on the browser page, where
    // only the canvas hears it; its moves and release then find no pointer.
    auto onScreen = [](Vec2 p) {
        return p.x >= 0 && p.x < static_cast<float>(Screen::width()) && p.y >= 0 &&
               p.y < static_cast<float>(Screen::height());
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            Application::quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                refreshScreen();
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                Input::focusEvent(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                Input::focusEvent(false);
            else if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED)
                refreshPace();
            break;
        // A phone sends these when the app is switched away or back (a
        // call, the home button) and may send no window focus event at all:
        // they are focus, so a run pauses the same way. Input ignores the
        // second of a pair (will, then did).
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            Input::focusEvent(false);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            Input::focusEvent(true);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::mouseMove(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                const Vec2 at = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                if (e.type == SDL_MOUSEBUTTONUP || onScreen(at)) Input::mouseButton(e.type == SDL_MOUSEBUTTONDOWN, at);
            }
            break;
        case SDL_MOUSEWHEEL:
            Input::scroll(e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
            if (const Vec2 at = fingerToScreen(e.tfinger.x, e.tfinger.y); onScreen(at))
                Input::touchDown(e.tfinger.fingerId, at);
            break;
        case SDL_FINGERMOTION:
            Input::touchMove(e.tfinger.fingerId, fingerToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            Input::touchUp(e.tfinger.fingerId, fingerToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) Input::keyEvent(keyName(e.key.keysym.sym), true);
            break;
        case SDL_KEYUP:
            Input::keyEvent(keyName(e.key.keysym.sym), false);
            break;
        default:
            break;
        }
    }
}

void SdlPlatform::beginFrame() {
    // Events go in first, so that Input::beginFrame sees everything that arrived since the
    // previous frame.
    pumpEvents();
    Input::beginFrame();
}

void SdlPlatform::present() {
    SDL_GL_SwapWindow(_window);
    if (_kind != PlatformKind::Window) {
        if (_framesInFlightCap > 0 && _graphics.finish && ++_framesInFlight >= _framesInFlightCap) {
            _graphics.finish();
            _framesInFlight = 0;
        }
        return;
    }
    // The player may cap the frame rate (a setting) at any frame.
    if (Application::frameRateCap() != _pacedCap) {
        _pacedCap = Application::frameRateCap();
        refreshPace();
    }
    // A sleep to the microsecond (SDL_Delay rounds to whole milliseconds);
    // the pacer's fixed slots absorb what the system oversleeps.
    const double wait = _pacer.afterSwap(seconds(), _vsync);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

double SdlPlatform::seconds() const {
    // The pacer is fed from this clock, so its periods and waits are in the same seconds.
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace eng
