/*
 * Picks the directory for saved data from two process-wide settings, the app name and an optional
 * override, and creates it on request. path() works out the choice afresh at each call, so a
 * setter affects later calls only. prepare() reads neither setting: it tests the folder it is
 * given by creating a file there.
 */
#include "engine/io/DataFolder.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace eng {
namespace {
std::string g_appName = "cinderfallow";
std::filesystem::path g_override;
} // namespace

void DataFolder::setAppName(std::string name) { g_appName = std::move(name); }

void DataFolder::setOverride(std::filesystem::path dir) { g_override = std::move(dir); }

std::filesystem::path DataFolder::defaultPath() {
    // A variable set to an empty string counts as unset, so the search falls through to HOME and
    // then to a dot folder in the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / g_appName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / g_appName;
    return std::filesystem::current_path() / ("." + g_appName);
}

std::filesystem::path DataFolder::path() {
    std::filesystem::path dir = g_override.empty() ? defaultPath() : g_override;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A failure is only logged: the caller still gets the path.
    if (ec) logError("DataFolder: cannot create " + dir.string() + ": " + ec.message());
    return dir;
}

} // namespace eng

namespace eng {

bool DataFolder::prepare(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!ec && !std::filesystem::is_directory(dir, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        error = "cannot make the folder: " + ec.message();
        return false;
    }
    // A probe file, as a save would write it, removed at once.
    const std::filesystem::path probe = dir / ".write-probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::string("cannot write in it: ") + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

} // namespace eng
