/*
 * Appends one JSON object per line to a local file, first for the start and then for each named
 * event. The started and background flags live in a service of the current engine context, so
 * every call works on that context's state. Events are dropped until start has run.
 */
#include "core/Analytics.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileIO.h"
#include "engine/time/Time.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace cf {
namespace {
struct AnalyticsState {
    bool started = false;
    bool trackInBackground = false;
};
AnalyticsState& state() { return eng::EngineContext::current().service<AnalyticsState>(); }
} // namespace

bool Analytics::started() { return state().started; }

std::string Analytics::maskedKey(std::string_view key) {
    // A key of four characters or fewer is hidden whole, since its last four would reveal all of
    // it; a 32-character key becomes 28 asterisks and four characters.
    if (key.size() <= 4) return std::string(key.size(), '*');
    return std::string(key.size() - 4, '*') + std::string(key.substr(key.size() - 4));
}

bool Analytics::isValidKey(std::string_view key) {
    if (key.size() != 32) return false;
    for (char c : key)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

void Analytics::setTrackInBackground(bool enabled) { state().trackInBackground = enabled; }

void Analytics::start(std::string_view appKey, std::string_view channel, std::string_view customTag) {
    // A malformed key only causes a warning; recording starts all the same.
    if (!isValidKey(appKey))
        eng::logWarning("Analytics: the application key " + maskedKey(appKey) + " is not 32 hex digits");
    state().started = true;
    append(nlohmann::json{{"type", "start"},
                          {"key", maskedKey(appKey)},
                          {"channel", channel},
                          {"tag", customTag},
                          {"trackInBackground", state().trackInBackground}}
               .dump());
}

void Analytics::event(std::string_view name, int value) {
    if (!state().started) return;
    append(nlohmann::json{{"type", "event"}, {"name", name}, {"value", value}, {"time", eng::Time::time()}}.dump());
}

void Analytics::append(const std::string& jsonLine) {
    auto file = eng::DataFolder::path() / "analytics.jsonl";
    if (!eng::FileIO::appendLine(file, jsonLine)) eng::logWarning("Analytics: cannot append to " + file.string());
}

} // namespace cf
