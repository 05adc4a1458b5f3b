// The save loader under libFuzzer: each input is written as data.json and
// goes through the real start-up load, a save and a second start-up; what
// the second start-up holds must be exactly what was saved.
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileIO.h"
#include "profile/GameInfo.h"
#include "profile/JsonFileManager.h"
#include "profile/SaveManager.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

// Durability is not what this searches: flushing to disk after every save
// would make the target a hundred times slower.
extern "C" int fsync(int) { return 0; }

namespace {

// A data folder of this process's own, in memory where there is a tmpfs,
// removed at exit.
struct DataFolder {
    std::filesystem::path path;
    DataFolder() {
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        path = base / ("cf-fuzz-save-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// As in a new process: a fresh engine context, whose profile is made again
// from the save file.
std::optional<eng::ScopedEngineContext> g_process;
void freshProcess() {
    g_process.reset();
    g_process.emplace();
}
void startUp() {
    freshProcess();
    cf::GameInfo::instance();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogEcho(false);
    static const DataFolder folder;
    eng::DataFolder::setOverride(folder.path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess(); // the save file's path is the context's
    const std::filesystem::path file = cf::JsonFileManager::path();
    if (!eng::FileIO::writeAllTextAtomic(file, std::string_view(reinterpret_cast<const char*>(data), size))) abort();
    startUp();
    cf::SaveManager::save();
    const std::optional<std::string> saved = eng::FileIO::readAllText(file);
    if (!saved) abort();
    startUp();
    const std::string reloaded = cf::JsonFileManager::toText(cf::SaveManager::collect());
    if (reloaded != *saved) {
        std::fprintf(stderr, "saved:\n%s\nreloaded:\n%s\n", saved->c_str(), reloaded.c_str());
        abort();
    }
    return 0;
}
