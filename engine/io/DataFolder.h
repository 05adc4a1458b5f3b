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

private:
    static std::filesystem::path defaultPath();
};

} // namespace eng
