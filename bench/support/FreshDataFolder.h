#pragma once
// A benchmark's save data in a folder of its own, emptied first, so every
// iteration starts from a new profile.
#include "engine/io/DataFolder.h"

#include <filesystem>

namespace bench_support {

// Empties `folder` and makes it the current engine context's data folder.
inline void useFreshDataFolder(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    eng::DataFolder::setOverride(folder);
}

} // namespace bench_support
