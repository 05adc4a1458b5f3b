#pragma once
// A benchmark's save data in a folder of its own, emptied first, so every
// iteration starts from a new profile.
#include "engine/io/DataFolder.h"

#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace bench_support {

// `name` under the temporary directory, with this process's id: two bench
// programs run at once on one machine (two engineers comparing builds)
// would otherwise empty and fill each other's save, and one of them would
// play from a profile the other had half made.
inline std::filesystem::path ownTempFolder(std::string_view name) {
    return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
}

// Empties `folder` and makes it the current engine context's data folder.
inline void useFreshDataFolder(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    eng::DataFolder::setOverride(folder);
}

} // namespace bench_support
