/*
 * Formats a log line once and hands the same text to stderr and to the registered captures, all
 * driven by one shared state. The level wrappers funnel into logAt, which drops debug lines early
 * while the cached listener flag is off. Changes to the echo switches or the capture list end by
 * recomputing that flag.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {
namespace {

struct LogState {
    bool echo = true;
#ifdef NDEBUG
    bool debugEcho = false;
#else
    bool debugEcho = true;
#endif
    std::vector<LogCapture*> captures;
};

LogState& state() {
    // Built on first use, so the start-up initializer below can call it at any point of static
    // initialization.
    static LogState s;
    return s;
}

void updateDebugListened() {
    const LogState& s = state();
    detail::debugListened = (s.echo && s.debugEcho) || !s.captures.empty();
}

// A build without NDEBUG echoes debug lines from the start.
[[maybe_unused]] const bool g_debugListenedAtStart = (updateDebugListened(), true);

const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}

} // namespace

void logAt(LogLevel level, std::string_view line) {
    if (level == LogLevel::Debug && !debugLogOn()) return;
    std::string text = std::string(prefix(level)) + std::string(line);
    // A debug line can get here for a capture alone, so debugEcho is tested again before printing.
    if (state().echo && (level != LogLevel::Debug || state().debugEcho)) std::fprintf(stderr, "%s\n", text.c_str());
    // Captures store the prefixed text: logWarning("low") is kept as "warning: low".
    for (LogCapture* capture : state().captures) capture->_lines.push_back(text);
}

void log(std::string_view line) { logAt(LogLevel::Info, line); }
void logWarning(std::string_view line) { logAt(LogLevel::Warning, line); }
void logError(std::string_view line) { logAt(LogLevel::Error, line); }
void logDebug(std::string_view line) { logAt(LogLevel::Debug, line); }

void setLogEcho(bool echo) {
    state().echo = echo;
    updateDebugListened();
}

void setDebugEcho(bool echo) {
    state().debugEcho = echo;
    updateDebugListened();
}

LogCapture::LogCapture() {
    state().captures.push_back(this);
    updateDebugListened();
}

LogCapture::~LogCapture() {
    auto& all = state().captures;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    updateDebugListened();
}

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

size_t LogCapture::count(std::string_view fragment) const {
    // Counts lines, not occurrences: "aa" counts once for the line "aa aa", and an empty fragment
    // matches every line.
    return static_cast<size_t>(std::count_if(
        _lines.begin(), _lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

} // namespace eng
