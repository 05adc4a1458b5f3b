/*
 * Picks the folder for the app's data, creates it on demand and claims it for one process. path()
 * works out the choice afresh on each call, and an override wins over the environment and app
 * name. lock() claims what path() gives at that moment, so name and override belong before it. The
 * claim lasts as long as one open descriptor, which unlock() closes.
 */
#include "engine/io/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/io/FileIO.h"
#include "engine/io/TextExcerpt.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace eng {
namespace {
std::string g_appName = "cinderfallow";
std::filesystem::path g_override;
int g_lockFd = -1;
} // namespace

void DataFolder::setAppName(std::string name) { g_appName = std::move(name); }

void DataFolder::setOverride(std::filesystem::path dir) { g_override = std::move(dir); }

std::filesystem::path DataFolder::defaultPath() {
    // An empty variable counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / g_appName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / g_appName;
    return std::filesystem::current_path() / ("." + g_appName);
}

std::filesystem::path DataFolder::path() {
    std::filesystem::path dir = g_override.empty() ? defaultPath() : g_override;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A failure is only logged; the caller still gets the path and no other sign.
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

namespace eng {

bool DataFolder::lock(std::string& error) {
    // A second flock through a new descriptor would clash with our own, so a repeated call stops
    // here.
    if (g_lockFd >= 0) return true;
    const std::filesystem::path dir = path();
#if defined(__EMSCRIPTEN__)
    // One page owns its storage; the browser has no second process here.
    (void)error;
    (void)dir;
    return true;
#else
    const std::filesystem::path file = dir / "lock";
    // No O_TRUNC: a failed attempt must leave the holder's process id readable.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
    if (fd < 0) {
        error = "cannot open " + excerpt(file.string(), 200) + ": " + std::strerror(errno);
        return false;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Kept now, as pread and close may overwrite errno.
        const int number = errno;
        // The holder wrote its process id into the file.
        char held[32] = {};
        const ssize_t got = ::pread(fd, held, sizeof held - 1, 0);
        std::string holder(held, got > 0 ? static_cast<size_t>(got) : 0);
        // Keeps the leading digits: "4321\n" becomes "4321", and an empty or failed read names no
        // process.
        holder.erase(std::find_if(holder.begin(), holder.end(), [](char c) { return c < '0' || c > '9'; }),
                     holder.end());
        ::close(fd);
        if (number == EWOULDBLOCK)
            error = "another game" + (holder.empty() ? std::string() : " (process " + holder + ")") +
                    " is using the data folder " + excerpt(dir.string(), 200);
        else
            error = "cannot lock " + excerpt(file.string(), 200) + ": " + std::strerror(number);
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or "678\n" over "12345\n" would leave "678\n5\n". A failure here costs only
    // the number in another game's message; the lock is already held.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0)
        logWarning("DataFolder: cannot note this process in " + file.string() + ": " + std::strerror(errno));
    g_lockFd = fd;
    // Only under the lock: before it, a temporary file could be another game's write in progress.
    FileIO::removeUnfinishedWrites(dir);
    return true;
#endif
}

void DataFolder::unlock() {
    if (g_lockFd < 0) return;
    ::close(g_lockFd);
    g_lockFd = -1;
}

} // namespace eng
