#include "web/BrowserLoop.h"

#include "core/RunKeeper.h"
#include "engine/platform/Application.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace app {
namespace {

std::function<bool()> g_frame;
std::string g_pending;
std::string g_error;

// Milliseconds the game spent in each of the last frames (one minute at
// 60 fps), for the page's frame report; a ring, no allocation per frame.
std::array<float, 3600> g_frameMs;
size_t g_frameCount = 0;
std::string g_stats;

// The player's 30 a second: every other animation frame.
void followFrameRateCap() {
    static int applied = -1;
    const int cap = eng::Application::frameRateCap();
    if (cap == applied) return;
    applied = cap;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, cap > 0 && cap <= 30 ? 2 : 1);
}

void vibrate(int milliseconds) { emscripten_vibrate(milliseconds); }

void browserFrame() {
    followFrameRateCap();
    double start = emscripten_get_now();
    bool more = g_frame();
    g_frameMs[g_frameCount++ % g_frameMs.size()] = static_cast<float>(emscripten_get_now() - start);
    if (!more) emscripten_cancel_main_loop();
}

} // namespace

void runInBrowser(std::function<bool()> frame) {
    g_frame = std::move(frame);
    eng::Application::setVibrateHook(vibrate);
    // 0 fps: on the browser's animation frames (the display's rate).
    emscripten_set_main_loop(browserFrame, 0, 1);
    __builtin_unreachable();
}

std::unique_ptr<ScriptSource> takePageScript() {
    if (g_pending.empty()) return nullptr;
    std::string text = std::move(g_pending);
    g_pending.clear();
    std::string error;
    std::optional<Script> script = Script::parse(text, "page", error);
    // The lines were checked when they came in.
    if (!script) return nullptr;
    return std::make_unique<Script>(std::move(*script));
}

} // namespace app

// Called from JavaScript. Checks the lines at once and queues them for the
// frame loop; returns "" or the reason they were refused.
extern "C" EMSCRIPTEN_KEEPALIVE const char* cf_command(const char* text) {
    std::string lines = text ? text : "";
    if (!lines.empty() && lines.back() != '\n') lines += '\n';
    app::g_error.clear();
    if (!app::Script::parse(lines, "page", app::g_error)) return app::g_error.c_str();
    app::g_pending += lines;
    return "";
}

// The game's own time per frame in milliseconds over the last `last`
// frames (0: all kept, at most a minute's): frames so far, mean, 95th
// percentile and max as JSON, for the page's report.
extern "C" EMSCRIPTEN_KEEPALIVE const char* cf_frame_stats(int last) {
    size_t kept = std::min(app::g_frameCount, app::g_frameMs.size());
    size_t n = last > 0 ? std::min(kept, static_cast<size_t>(last)) : kept;
    std::vector<float> ms;
    ms.reserve(n);
    for (size_t i = app::g_frameCount - n; i < app::g_frameCount; ++i)
        ms.push_back(app::g_frameMs[i % app::g_frameMs.size()]);
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (float v : ms) sum += v;
    char text[160];
    std::snprintf(text, sizeof text, "{\"frames\":%zu,\"meanMs\":%.3f,\"p95Ms\":%.3f,\"maxMs\":%.3f}",
                  app::g_frameCount, n ? sum / static_cast<double>(n) : 0.0,
                  n ? static_cast<double>(ms[std::min(n - 1, n * 95 / 100)]) : 0.0,
                  n ? static_cast<double>(ms.back()) : 0.0);
    app::g_stats = text;
    return app::g_stats.c_str();
}

// Called from JavaScript when the page goes away (pagehide): the run in
// progress is kept, and the commit copies it to the browser's storage.
extern "C" EMSCRIPTEN_KEEPALIVE void cf_keep_run() { cf::RunKeeper::keepNow(); }
