#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whole-file access for small files (saves, analytics, fixtures).
class FileIO {
public:
    static bool exists(const std::filesystem::path& file);
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> readAllText(const std::filesystem::path& file);
    // Writes atomically: a temporary file in the same folder, flushed to
    // disk, then renamed over the target. On failure the old file is left
    // whole, the temporary removed, and false returned.
    static bool writeAllTextAtomic(const std::filesystem::path& file, std::string_view text);
    static bool appendLine(const std::filesystem::path& file, std::string_view line);
};

} // namespace eng
