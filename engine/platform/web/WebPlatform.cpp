#include "engine/platform/web/WebPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/web/WebSaveFolder.h"

#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

// The page's safe-area insets in CSS pixels (0 top, 1 right, 2 bottom,
// 3 left): a hidden element padded with env(safe-area-inset-*) measures
// them (index.html); 0 where the page has none.
EM_JS(double, cf_safe_area_inset, (int side), {
    var probe = document.getElementById('safe-area');
    if (!probe) return 0;
    var style = getComputedStyle(probe);
    var sides = [ style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft ];
    return parseFloat(sides[side]) || 0;
});

// The canvas's top-left corner in the page in CSS pixels (0 x, 1 y).
EM_JS(double, cf_canvas_corner, (int axis), {
    var rect = Module['canvas'].getBoundingClientRect();
    return axis ? rect.top : rect.left;
});

// Whether the page asks the player to turn the phone upright (index.html).
EM_JS(int, cf_turn_asked, (), {
    var asked = Module['cfTurnAsked'];
    return asked && asked() ? 1 : 0;
});

// How far the page's own loading screen got (index.html), 0..1.
EM_JS(double, cf_launch_shown, (), {
    var shown = Module['cfLoadingShown'];
    return shown ? shown() : 0;
});

namespace eng {
namespace {

// A CSS pixel on a phone is about 1/160 inch; the device pixel ratio says
// how many screen pixels make one.
constexpr double cssPixelsPerInch = 160.0;

// Keys by the engine's lower-case names (the desktop's SDL names), from the
// browser's `KeyboardEvent.key`, or from `code` where the key value does not
// say which side (the modifiers).
struct NamedKey {
    std::string_view dom;
    std::string_view name;
    bool byCode;
};
constexpr NamedKey kNamedKeys[] = {
    {"ArrowUp", "up", false},
    {"ArrowDown", "down", false},
    {"ArrowLeft", "left", false},
    {"ArrowRight", "right", false},
    {"Escape", "escape", false},
    {" ", "space", false},
    {"Enter", "return", false},
    {"Backspace", "backspace", false},
    {"Tab", "tab", false},
    {"Delete", "delete", false},
    {"Home", "home", false},
    {"End", "end", false},
    {"PageUp", "pageup", false},
    {"PageDown", "pagedown", false},
    {"F1", "f1", false},
    {"F2", "f2", false},
    {"F3", "f3", false},
    {"F4", "f4", false},
    {"F5", "f5", false},
    {"F6", "f6", false},
    {"F7", "f7", false},
    {"F8", "f8", false},
    {"F9", "f9", false},
    {"F10", "f10", false},
    {"F11", "f11", false},
    {"F12", "f12", false},
    {"ShiftLeft", "left shift", true},
    {"ShiftRight", "right shift", true},
    {"ControlLeft", "left ctrl", true},
    {"ControlRight", "right ctrl", true},
    {"AltLeft", "left alt", true},
    {"AltRight", "right alt", true},
};

// A printable ASCII character names its own key ("w", "1", "/").
bool isCharacterKey(std::string_view name) {
    return name.size() == 1 && name[0] > ' ' && name[0] < 0x7f && !std::isupper(static_cast<unsigned char>(name[0]));
}

// Empty for keys the game has no name for (dead keys, IME, media keys).
std::string keyName(const EmscriptenKeyboardEvent& e) {
    std::string_view key = e.key, code = e.code;
    for (const NamedKey& k : kNamedKeys)
        if ((k.byCode ? code : key) == k.dom) return std::string(k.name);
    if (key.size() != 1) return {};
    std::string name(1, static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))));
    return isCharacterKey(name) ? name : std::string();
}

double safeAreaInset(int side) { return cf_safe_area_inset(side); }

EM_BOOL touchCallback(int type, const EmscriptenTouchEvent* e, void* platform) {
    static_cast<WebPlatform*>(platform)->onTouch(type, e);
    return EM_TRUE; // no scrolling, zooming or emulated mouse events
}

EM_BOOL mouseCallback(int type, const EmscriptenMouseEvent* e, void* platform) {
    static_cast<WebPlatform*>(platform)->onMouse(type, e);
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL wheelCallback(int, const EmscriptenWheelEvent* e, void*) {
    // DOM wheel deltas grow downwards; a step is about 100 pixels or 3 lines.
    double steps = e->deltaMode == DOM_DELTA_PIXEL  ? e->deltaY / 100.0
                   : e->deltaMode == DOM_DELTA_LINE ? e->deltaY / 3.0
                                                    : e->deltaY;
    Input::scroll(static_cast<float>(-steps));
    return EM_TRUE;
}

EM_BOOL keyCallback(int type, const EmscriptenKeyboardEvent* e, void* platform) {
    static_cast<WebPlatform*>(platform)->onKey(type, e);
    // Keys the game reads must not scroll the page; others keep their meaning.
    std::string_view key = e->key;
    return key.starts_with("Arrow") || key == " ";
}

EM_BOOL visibilityCallback(int, const EmscriptenVisibilityChangeEvent* e, void* platform) {
    static_cast<WebPlatform*>(platform)->onVisibility(e->hidden);
    return EM_FALSE;
}

EM_BOOL contextLostCallback(int, const void*, void* platform) {
    static_cast<WebPlatform*>(platform)->onContextLost();
    return EM_TRUE; // asks the browser to restore the context later
}

EM_BOOL contextRestoredCallback(int, const void*, void* platform) {
    static_cast<WebPlatform*>(platform)->onContextRestored();
    return EM_TRUE;
}

} // namespace

bool isKeyName(std::string_view name) {
    for (const NamedKey& k : kNamedKeys)
        if (k.name == name) return true;
    return isCharacterKey(name);
}

std::unique_ptr<WebPlatform> WebPlatform::create(const PlatformConfig& config, std::string& error) {
    std::unique_ptr<WebPlatform> platform(new WebPlatform());
    if (!platform->open(config, error)) return nullptr;
    return platform;
}

bool WebPlatform::open(const PlatformConfig& config, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_TRUE;
    attributes.majorVersion = 1; // WebGL 1 is OpenGL ES 2
    attributes.minorVersion = 0;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        error = "this browser gives no WebGL context (error " + std::to_string(context) + ")";
        return false;
    }
    _context = static_cast<int>(context);
    emscripten_webgl_make_context_current(context);

    _graphics = config.graphics;
    if (_graphics.open && !_graphics.open(error)) return false;
    _graphicsOpen = static_cast<bool>(_graphics.open);

    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, touchCallback);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, touchCallback);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, touchCallback);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, touchCallback);
    // A drag that leaves the canvas still moves and ends: the window hears it.
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, mouseCallback);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, mouseCallback);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, mouseCallback);
    emscripten_set_wheel_callback(kCanvas, this, EM_TRUE, wheelCallback);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, keyCallback);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, keyCallback);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, visibilityCallback);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, contextLostCallback);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, contextRestoredCallback);

    WebSaveFolder::attach();
    Screen::setLaunchShown(static_cast<float>(cf_launch_shown()));
    refreshScreen();
    return true;
}

WebPlatform::~WebPlatform() {
    if (_graphicsOpen && _graphics.close) _graphics.close();
    if (_context > 0) emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(_context));
}

void WebPlatform::refreshScreen() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    double ratio = emscripten_get_device_pixel_ratio();
    _cssWidth = std::max(cssW, 1.0);
    _cssHeight = std::max(cssH, 1.0);
    _cssLeft = cf_canvas_corner(0);
    _cssTop = cf_canvas_corner(1);
    _pixelRatio = ratio > 0 ? ratio : 1.0;
    if (bool turn = cf_turn_asked() != 0; turn != Screen::turnAsked()) {
        Screen::setTurnAsked(turn);
        refreshFocus();
    }
    int w = std::max(1, static_cast<int>(std::lround(_cssWidth * _pixelRatio)));
    int h = std::max(1, static_cast<int>(std::lround(_cssHeight * _pixelRatio)));
    if (w != Screen::width() || h != Screen::height() || !_screenSet) {
        emscripten_set_canvas_element_size(kCanvas, w, h);
        // Notches and system bars (a page that covers the whole screen);
        // the safe area is in screen pixels, y up.
        double k = static_cast<double>(w) / _cssWidth;
        double top = safeAreaInset(0) * k, right = safeAreaInset(1) * k;
        double bottom = safeAreaInset(2) * k, left = safeAreaInset(3) * k;
        Rect safe{static_cast<float>(left), static_cast<float>(bottom),
                  static_cast<float>(std::max(1.0, w - left - right)),
                  static_cast<float>(std::max(1.0, h - top - bottom))};
        Screen::set(w, h, static_cast<float>(cssPixelsPerInch * _pixelRatio), safe);
        _screenSet = true;
    }
}

Vec2 WebPlatform::toScreen(double cssX, double cssY) const {
    double sx = Screen::width() / _cssWidth, sy = Screen::height() / _cssHeight;
    return {static_cast<float>(cssX * sx), static_cast<float>(Screen::height() - cssY * sy)};
}

void WebPlatform::onTouch(int type, const void* event) {
    const auto& e = *static_cast<const EmscriptenTouchEvent*>(event);
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        if (!t.isChanged) continue;
        Vec2 at = toScreen(static_cast<double>(t.targetX), static_cast<double>(t.targetY));
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
            Input::touchDown(t.identifier, at);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
            Input::touchMove(t.identifier, at);
        else
            Input::touchUp(t.identifier, at);
    }
}

void WebPlatform::onMouse(int type, const void* event) {
    const auto& e = *static_cast<const EmscriptenMouseEvent*>(event);
    // Window events carry no canvas offset: client coordinates less the
    // canvas's corner.
    Vec2 at = toScreen(static_cast<double>(e.clientX) - _cssLeft, static_cast<double>(e.clientY) - _cssTop);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
        Input::mouseMove(at);
    else if (e.button == 0)
        Input::mouseButton(type == EMSCRIPTEN_EVENT_MOUSEDOWN, at);
}

void WebPlatform::onKey(int type, const void* event) {
    const auto& e = *static_cast<const EmscriptenKeyboardEvent*>(event);
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && e.repeat) return;
    std::string name = keyName(e);
    if (!name.empty()) Input::keyEvent(name, type == EMSCRIPTEN_EVENT_KEYDOWN);
}

void WebPlatform::onVisibility(bool hidden) {
    // A hidden page is a phone app sent to the background: the game pauses,
    // and the save reaches IndexedDB before the browser may drop the page.
    _hidden = hidden;
    refreshFocus();
    if (hidden) WebSaveFolder::flush();
}

void WebPlatform::refreshFocus() {
    // A phone held sideways while the game asks to turn it is not played
    // either: the run pauses as for a hidden page, and stays paused (its
    // pause screen) once the phone is upright again.
    Input::focusEvent(!_hidden && !Screen::turnAsked());
}

void WebPlatform::onContextLost() {
    // Phones take WebGL away from pages in the background. Until it is back
    // nothing is drawn; the game itself runs on.
    logWarning("web: the WebGL context was lost; drawing stops until the browser restores it");
    // The backend goes with it (what it deletes is gone already).
    if (_graphicsOpen && _graphics.close) _graphics.close();
    _graphicsOpen = false;
}

void WebPlatform::onContextRestored() {
    // Everything on the GPU went with the old context: a new backend makes
    // its programs again, and textures upload anew on first use.
    emscripten_webgl_make_context_current(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(_context));
    // Deleting the old context's objects left errors behind; they are not
    // the new backend's.
    while (glGetError() != GL_NO_ERROR) {}
    if (!_graphics.open) return;
    std::string error;
    if (!_graphics.open(error)) {
        logError("web: the restored WebGL context cannot draw: " + error);
        return;
    }
    _graphicsOpen = true;
    log("web: the WebGL context is back");
}

void WebPlatform::beginFrame() {
    refreshScreen();
    Input::beginFrame();
}

double WebPlatform::seconds() const { return emscripten_get_now() / 1000.0; }

} // namespace eng
