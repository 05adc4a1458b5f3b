#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace eng {

// Whole-file access for small files (saves, analytics, fixtures).
class FileIO {
public:
    static bool exists(const std::filesystem::path& file);
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> readAllText(const std::filesystem::path& file);
    static std::optional<std::vector<uint8_t>> readAllBytes(const std::filesystem::path& file);
    // The whole file when it holds at most `maxBytes`; otherwise nothing, with
    // `*tooBig` set, after reading no more than maxBytes + 1 (an endless
    // file such as /dev/zero ends there too). When it cannot be opened or
    // read, `*error` (if given) says why; it is cleared otherwise.
    static std::optional<std::string> readAllText(const std::filesystem::path& file, size_t maxBytes, bool* tooBig,
                                                  std::error_code* error = nullptr);
    // Writes `text` as the whole of `file`, checking every write through the
    // close. A regular file (or none yet) is replaced atomically: the text
    // goes to a temporary file of this write's own, made new in the same
    // folder (exclusively, so never through a link and never shared with
    // another writer), flushed to disk, renamed over the target, then the
    // folder flushed so the new name survives a power cut too. On failure
    // the old file is left whole and the temporary removed. "-" is standard
    // output, and a path that names neither a regular file nor a folder (a
    // device, a FIFO) is written in place: it is never replaced by a file.
    // False on failure, with the reason in `*error` when given (the caller
    // then reports it); without `error` the failure is logged here.
    static bool writeAllTextAtomic(const std::filesystem::path& file, std::string_view text,
                                   std::string* error = nullptr);
    static bool appendLine(const std::filesystem::path& file, std::string_view line);
    // Removes the file and flushes its folder, so the removal survives a
    // power cut as a write does; true when the file is gone (or never was).
    static bool removeDurably(const std::filesystem::path& file);
    // Moves a file that cannot be used to <file>.damaged (replacing an older
    // one there), so nothing writes over it before someone can look; true
    // when it is out of the way.
    static bool setAside(const std::filesystem::path& file);

    // The temporary files of writes that never finished (the writer killed
    // between making and renaming one) in `folder`, removed. Only safe
    // while no other process writes there: the data folder's holder calls
    // it (DataFolder::lock).
    static void removeUnfinishedWrites(const std::filesystem::path& folder);

    // Told of every file written, appended to or removed successfully, after the
    // fact (the web build copies its data folder to the browser's storage).
    // One listener; null removes it.
    using CommitListener = void (*)(const std::filesystem::path& file);
    static void setCommitListener(CommitListener listener);
};

} // namespace eng
