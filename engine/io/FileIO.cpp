#include "engine/io/FileIO.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

bool FileIO::exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

// Read in large blocks: a stream read character by character took half a
// second for the web build's atlases.
std::optional<std::string> FileIO::readAllText(const std::filesystem::path& file) {
    return readAllText(file, std::numeric_limits<size_t>::max() - 1, nullptr);
}

std::optional<std::vector<uint8_t>> FileIO::readAllBytes(const std::filesystem::path& file) {
    std::optional<std::string> text = readAllText(file);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

std::optional<std::string> FileIO::readAllText(const std::filesystem::path& file, size_t maxBytes, bool* tooBig,
                                               std::error_code* error) {
    if (tooBig) *tooBig = false;
    if (error) error->clear();
    const auto failed = [&](int number) -> std::optional<std::string> {
        if (error) *error = std::error_code(number, std::generic_category());
        return std::nullopt;
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return failed(errno);
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return failed(EISDIR);
    }
    std::string text;
    char chunk[16384];
    while (text.size() <= maxBytes) {
        const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, maxBytes + 1 - text.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int number = errno;
            ::close(fd);
            return failed(number);
        }
        if (got == 0) break;
        text.append(chunk, static_cast<size_t>(got));
    }
    ::close(fd);
    if (text.size() > maxBytes) {
        if (tooBig) *tooBig = true;
        return std::nullopt;
    }
    return text;
}

namespace {

// After a rename the folder's entry is only in memory: flushing the folder
// makes the new name durable. A folder that cannot be flushed is logged;
// the file itself is already whole on disk.
void syncFolder(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    // A bare file name has an empty parent path, which open() would reject.
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        logWarning("FileIO: cannot flush the folder " + folder.string() + ": " + std::strerror(errno));
    if (fd >= 0) ::close(fd);
}

FileIO::CommitListener g_commitListener = nullptr;

void committed(const std::filesystem::path& file) {
    if (g_commitListener) g_commitListener(file);
}

bool writeFully(int fd, std::string_view text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take fewer bytes than asked: with 10 left and 4 written, the next pass
        // starts 4 bytes on with 6 left.
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

namespace {

// The suffix of a temporary file: mkstemp's six characters after it.
constexpr std::string_view kTemporaryMark = ".tmp.";
constexpr size_t kTemporaryTail = 6;

bool fail(std::string* error, int number) {
    if (error) *error = std::strerror(number);
    return false;
}

// Standard output and things that are not files (a device, a FIFO, a
// terminal) take the text where they are: renaming a file over them would
// replace the device itself. Nothing to flush to disk there.
bool writeInPlace(const std::filesystem::path& file, std::string_view text, std::string* error) {
    if (file == "-") {
        if (std::fflush(stdout) != 0) return fail(error, errno);
        return writeFully(STDOUT_FILENO, text) || fail(error, errno);
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(error, errno);
    const bool written = writeFully(fd, text);
    const int writeErrno = errno;
    if (::close(fd) != 0 && written) return fail(error, errno);
    return written || fail(error, writeErrno);
}

// The permissions a plain new file gets (0644 less the umask), as mkstemp
// makes its files private.
mode_t newFileMode() {
#if defined(__EMSCRIPTEN__)
    // The browser's file system has no users, and its umask() answers 0777
    // (every file would come out unreadable).
    return 0644;
#endif
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0644 & ~mask);
    }();
    return mode;
}

} // namespace

bool FileIO::writeAllTextAtomic(const std::filesystem::path& file, std::string_view text, std::string* error) {
    struct stat info {};
    if (file == "-" || (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))) {
        std::string why;
        if (writeInPlace(file, text, &why)) return true;
        if (error)
            *error = why;
        else
            logError("FileIO: cannot write " + file.string() + ": " + why);
        return false;
    }
    std::string temp = file.string();
    temp += kTemporaryMark;
    temp.append(kTemporaryTail, 'X');
    // mkstemp opens with O_CREAT | O_EXCL: a new file of a name no one else
    // holds, never a link's target.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        const int number = errno;
        if (!error) logError("FileIO: cannot write " + temp + ": " + std::strerror(number));
        return fail(error, number);
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    bool ok = ::fchmod(fd, newFileMode()) == 0 && writeFully(fd, text) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && std::rename(temp.c_str(), file.c_str()) == 0) {
        syncFolder(file);
        committed(file);
        return true;
    }
    if (ok) savedErrno = errno;
    if (!error) logError("FileIO: cannot write " + file.string() + ": " + std::strerror(savedErrno));
    ::unlink(temp.c_str());
    return fail(error, savedErrno);
}

bool FileIO::appendLine(const std::filesystem::path& file, std::string_view line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return false;
    std::string text(line);
    text += '\n';
    const bool written = writeFully(fd, text);
    if (::close(fd) != 0 || !written) return false;
    committed(file);
    return true;
}

void FileIO::removeUnfinishedWrites(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const size_t mark = name.rfind(kTemporaryMark);
        if (mark == std::string::npos || mark == 0 || name.size() != mark + kTemporaryMark.size() + kTemporaryTail)
            continue;
        std::error_code kind;
        // Only a plain file this writer could have made; a link is left.
        if (entry.symlink_status(kind).type() != std::filesystem::file_type::regular) continue;
        std::filesystem::remove(entry.path(), kind);
    }
}

bool FileIO::removeDurably(const std::filesystem::path& file) {
    std::error_code ec;
    const bool removed = std::filesystem::remove(file, ec);
    if (ec) {
        logError("FileIO: cannot remove " + file.string() + ": " + ec.message());
        return false;
    }
    if (removed) {
        syncFolder(file);
        committed(file);
    }
    return true;
}

bool FileIO::setAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        logError("FileIO: cannot move " + file.string() + " aside: " + ec.message());
        return removeDurably(file);
    }
    syncFolder(file);
    committed(aside);
    return true;
}

void FileIO::setCommitListener(CommitListener listener) { g_commitListener = listener; }

} // namespace eng
