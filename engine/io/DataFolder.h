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

private:
    static std::filesystem::path defaultPath();
};

} // namespace eng
