#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

namespace detail {
// Whether a debug line has anyone to reach: a live LogCapture, or stderr with
// debug echo on. Kept current by LogCapture and the setters below, so the
// check on the per-frame path is one load.
inline bool debugListened = false;
} // namespace detail

// The engine log. Lines go to stderr (unless echo is off) and to every live
// LogCapture, so tests can assert diagnostics.
void log(std::string_view line);
void logWarning(std::string_view line);
void logError(std::string_view line);
void logAt(LogLevel level, std::string_view line);
void setLogEcho(bool echo);

// Debug lines: diagnostics with no state behind them, written from per-frame
// paths. They reach stderr only with debug echo on (--verbose, or a build
// without NDEBUG) and every LogCapture always; with no one listening they cost
// one branch. Build the text only behind the check (ENG_LOG_DEBUG does that).
inline bool debugLogOn() { return detail::debugListened; }
void logDebug(std::string_view line);
void setDebugEcho(bool echo);

// Evaluates `expr` (the line's text) only when a debug line has a listener.
#define ENG_LOG_DEBUG(expr)                                                                                            \
    do {                                                                                                               \
        if (::eng::debugLogOn()) ::eng::logDebug(expr);                                                                \
    } while (0)

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear() { _lines.clear(); }

private:
    friend void logAt(LogLevel, std::string_view); // the one writer of captured lines
    std::vector<std::string> _lines;
};

} // namespace eng
