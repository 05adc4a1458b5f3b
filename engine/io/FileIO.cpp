/*
 * Reads whole files into strings, and replaces files so that the target name holds either the old
 * content or the new. A replacing write fills a temporary file beside the target, then runs fsync,
 * close and rename in that order, flushes the folder and only then calls the commit listener.
 * appendLine() writes straight to the target without an fsync. The listener is one global pointer
 * shared by both kinds of write.
 */
#include "engine/io/FileIO.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace eng {

bool FileIO::exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

std::optional<std::string> FileIO::readAllText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets failbit on buffer, not badbit on in, so it comes back as an empty string
    // and not as nothing.
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

std::optional<std::string> FileIO::readAllText(const std::filesystem::path& file, size_t maxBytes, bool* tooBig) {
    if (tooBig) *tooBig = false;
    std::error_code ec;
    // A directory can be opened for reading on Linux and fails only at the read, so it is turned
    // away first.
    if (std::filesystem::is_directory(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char chunk[16384];
    // Reads up to one byte past the limit, which tells a file that fits from one that does not:
    // with maxBytes 10, a file of 10 bytes is returned, while a longer one stops at 11 and sets
    // tooBig.
    while (in && text.size() <= maxBytes) {
        in.read(chunk, static_cast<std::streamsize>(std::min(sizeof chunk, maxBytes + 1 - text.size())));
        text.append(chunk, static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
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

bool FileIO::writeAllTextAtomic(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path temp = file;
    // Appended to the full name, so save.json gives save.json.tmp in the same folder; rename()
    // cannot cross file systems.
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logError("FileIO: cannot write " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = writeFully(fd, text) && ::fsync(fd) == 0;
    // Kept for the log, since close() may change errno.
    int savedErrno = errno;
    // close() stands first so that it runs after a failed write too; behind the && it would be
    // skipped and the descriptor would leak.
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), file.c_str()) == 0) {
        syncFolder(file);
        committed(file);
        return true;
    }
    // ok is still true here only when the rename failed, so errno is the rename's.
    if (ok) savedErrno = errno;
    logError("FileIO: cannot write " + file.string() + ": " + std::strerror(savedErrno));
    std::remove(temp.c_str());
    return false;
}

bool FileIO::appendLine(const std::filesystem::path& file, std::string_view line) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << line << '\n';
    out.flush();
    if (!out) return false;
    committed(file);
    return true;
}

void FileIO::setCommitListener(CommitListener listener) { g_commitListener = listener; }

} // namespace eng
