#pragma once
#include <filesystem>
#include <random>
#include <string>

namespace testsupport {

// A path under the system temp dir that no other test process uses: ctest
// runs every case as its own process, in parallel.
inline std::filesystem::path uniqueTempPath(const std::string& stem) {
    std::random_device rd;
    return std::filesystem::temp_directory_path() / ("cf-" + stem + "-" + std::to_string(rd()) + std::to_string(rd()));
}

// A fresh folder under the system temp dir, removed with the object.
class TempDir {
public:
    TempDir() : _path(uniqueTempPath("test")) { std::filesystem::create_directories(_path); }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace testsupport
