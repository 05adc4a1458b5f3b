/*
 * Checks two promises of the file layer: an atomic write flushes the temporary file and then its
 * folder, and a read with a limit refuses a larger file. To observe the flushes, the program
 * defines its own fsync, which logs the path behind each descriptor in a mutex-guarded list and
 * then forwards to the real call.
 */
#include "engine/io/FileIO.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

// Every fsync of this test program passes through here first, so a test can
// see what the writer flushed to disk. The real call follows.
namespace {
std::mutex g_syncedMutex;
std::vector<std::string> g_synced;
} // namespace

extern "C" int fsync(int fd) {
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    // readlink writes no terminator, so n sets the length; on failure n is -1 and an empty entry
    // is logged.
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    {
        std::lock_guard<std::mutex> lock(g_syncedMutex);
        g_synced.emplace_back(target, n > 0 ? static_cast<size_t>(n) : 0);
    }
    using Fsync = int (*)(int);
    // RTLD_NEXT skips this definition and finds the next one in load order; a plain call would
    // recurse.
    static const Fsync real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return real ? real(fd) : 0;
}

namespace eng {
namespace {

TEST(FileIOTest, AnAtomicWriteFlushesTheFileThenTheFolderThatNamesIt) {
    testsupport::TempDir dir;
    // The links in /proc show resolved paths, so a symlink in the temporary path would break the
    // comparison.
    const std::filesystem::path folder = std::filesystem::canonical(dir.path());
    {
        std::lock_guard<std::mutex> lock(g_syncedMutex);
        g_synced.clear();
    }
    ASSERT_TRUE(FileIO::writeAllTextAtomic(folder / "save.json", "{}"));
    std::lock_guard<std::mutex> lock(g_syncedMutex);
    EXPECT_EQ(g_synced, (std::vector<std::string>{(folder / "save.json.tmp").string(), folder.string()}))
        << "without the folder's sync a power cut can lose the new name";
}

TEST(FileIOTest, ABoundedReadRefusesALargerFileWithoutReadingItWhole) {
    testsupport::TempDir dir;
    const std::filesystem::path file = dir.path() / "f";
    ASSERT_TRUE(FileIO::writeAllTextAtomic(file, std::string(100, 'x')));
    const struct {
        size_t limit;
        bool fits;
        const char* why;
    } cases[] = {
        {100, true, "exactly the limit"},
        {1000, true, "well under"},
        {99, false, "one byte over"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        bool tooBig = false;
        std::optional<std::string> text = FileIO::readAllText(file, c.limit, &tooBig);
        EXPECT_EQ(text.has_value(), c.fits);
        EXPECT_EQ(tooBig, !c.fits);
        if (text) {
            EXPECT_EQ(text->size(), 100u);
        }
    }
    bool tooBig = false;
    EXPECT_FALSE(FileIO::readAllText("/dev/zero", 1 << 20, &tooBig)) << "an endless file ends at the limit";
    EXPECT_TRUE(tooBig);
    // tooBig is still true from the read before, so this call has to reset it.
    EXPECT_FALSE(FileIO::readAllText(dir.path(), 1 << 20, &tooBig)) << "a folder is no file";
    EXPECT_FALSE(tooBig);
}

} // namespace
} // namespace eng
