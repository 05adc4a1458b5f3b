#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// The debug log. Lines go to stderr (unless echo is off) and to every live
// LogCapture, so tests can assert diagnostics.
void log(std::string_view line);
void logWarning(std::string_view line);
void logError(std::string_view line);
void logAt(LogLevel level, std::string_view line);
void setLogEcho(bool echo);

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
