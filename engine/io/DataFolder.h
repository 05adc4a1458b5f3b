#pragma once
#include <filesystem>
#include <string>

namespace eng {

// The app's persistent data folder: $XDG_DATA_HOME/<app> or
// ~/.local/share/<app>, unless the command line overrides it. Created on
// first use.
class DataFolder {
public:
    static void setAppName(std::string name);
    // Overrides the folder (--data-dir); an empty path restores the default.
    static void setOverride(std::filesystem::path dir);
    static std::filesystem::path path();
    // Makes `dir` if needed and proves a file can be written in it; false,
    // with the reason in `error`, for a folder no save could be written to
    // (under a file, in /proc, a plain file, read-only).
    static bool prepare(const std::filesystem::path& dir, std::string& error);
    // Holds path() for this process, so that a second game on the same
    // folder cannot write over this one's saves: an advisory lock on the
    // file "lock" in it, kept until unlock() or the end of the process. The
    // system lets go of a dead process's lock with it, so a lock file left
    // behind never blocks. False, with one line of reason in `error`, while
    // another process holds the folder. Leftovers of writes that never
    // finished are removed once the folder is held.
    static bool lock(std::string& error);
    static void unlock();

private:
    static std::filesystem::path defaultPath();
};

} // namespace eng
