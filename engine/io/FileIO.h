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
    // The whole file when it holds at most `maxBytes`; otherwise nothing, with
    // `*tooBig` set, after reading no more than maxBytes + 1 (an endless
    // file such as /dev/zero ends there too).
    static std::optional<std::string> readAllText(const std::filesystem::path& file, size_t maxBytes, bool* tooBig);
    // Writes atomically: a temporary file in the same folder, flushed to
    // disk, renamed over the target, then the folder flushed so the new name
    // survives a power cut too. On failure the old file is left whole, the
    // temporary removed, and false returned.
    static bool writeAllTextAtomic(const std::filesystem::path& file, std::string_view text);
    static bool appendLine(const std::filesystem::path& file, std::string_view line);

    // Told of every file written or appended to successfully, after the
    // fact (the web build copies its data folder to the browser's storage).
    // One listener; null removes it.
    using CommitListener = void (*)(const std::filesystem::path& file);
    static void setCommitListener(CommitListener listener);
};

} // namespace eng
