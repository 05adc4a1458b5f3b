#pragma once
#include <string>
#include <string_view>

namespace cf {

// Local stand-in for the analytics service: start-up and named events are
// appended as JSON lines to analytics.jsonl in the data folder. Nothing
// leaves the machine, and the application key is only ever written masked.
// Whether it has started is kept in the engine context (a test's own context
// starts unstarted).
class Analytics {
public:
    static void start(std::string_view appKey, std::string_view channel, std::string_view customTag);
    static void setTrackInBackground(bool enabled);
    static void event(std::string_view name, int value = 0);

    static bool started();
    // The key with all but its last four characters hidden.
    static std::string maskedKey(std::string_view key);
    static bool isValidKey(std::string_view key);

private:
    static void append(const std::string& jsonLine);
};

} // namespace cf
