#include "engine/io/DataFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <system_error>

namespace eng {
namespace {
std::string g_appName = "cinderfallow";
std::filesystem::path g_override;
} // namespace

void DataFolder::setAppName(std::string name) { g_appName = std::move(name); }

void DataFolder::setOverride(std::filesystem::path dir) { g_override = std::move(dir); }

std::filesystem::path DataFolder::defaultPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / g_appName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / g_appName;
    return std::filesystem::current_path() / ("." + g_appName);
}

std::filesystem::path DataFolder::path() {
    std::filesystem::path dir = g_override.empty() ? defaultPath() : g_override;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) logError("DataFolder: cannot create " + dir.string() + ": " + ec.message());
    return dir;
}

} // namespace eng
