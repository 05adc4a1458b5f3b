#pragma once
#include "engine/core/Vec2.h"
#include "engine/platform/Platform.h"

#include <memory>
#include <string>

namespace eng {

// The browser: a WebGL 1 context (the OpenGL ES 2 code path) on the page's
// canvas, touch, mouse and keyboard through emscripten's html5 events, the
// page's visibility as window focus. The canvas keeps the size of its CSS
// box times the device pixel ratio, so one screen pixel is one device pixel.
// The browser presents the frame when the main loop's callback returns.
class WebPlatform : public Platform {
public:
    // The page's canvas, found by this CSS selector.
    static constexpr const char* kCanvas = "#canvas";

    static std::unique_ptr<WebPlatform> create(const PlatformConfig& config, std::string& error);
    ~WebPlatform() override;

    PlatformKind kind() const override { return PlatformKind::Window; }
    void beginFrame() override;
    void present() override {}
    double seconds() const override;

    // Called by the html5 event callbacks (C functions without access to
    // private state).
    void onTouch(int eventType, const void* event);
    void onMouse(int eventType, const void* event);
    void onKey(int eventType, const void* event);
    void onVisibility(bool hidden);
    void onContextLost();
    void onContextRestored();

private:
    WebPlatform() = default;
    bool open(const PlatformConfig& config, std::string& error);
    void refreshScreen();
    // The game has the focus while the page shows and no turn is asked.
    void refreshFocus();
    // CSS pixels from the canvas's top-left corner to screen pixels, y up.
    Vec2 toScreen(double cssX, double cssY) const;

    int _context = 0;
    GraphicsHooks _graphics;
    bool _graphicsOpen = false;
    double _cssWidth = 1.0;
    double _cssHeight = 1.0;
    // The canvas's top-left corner in the page (CSS pixels): in landscape
    // the page centres a portrait canvas between side panels.
    double _cssLeft = 0.0;
    double _cssTop = 0.0;
    double _pixelRatio = 1.0;
    bool _screenSet = false;
    bool _hidden = false;
};

} // namespace eng
