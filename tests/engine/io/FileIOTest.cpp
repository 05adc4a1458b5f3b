#include "engine/io/FileIO.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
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
    const std::filesystem::path folder = std::filesystem::canonical(dir.path());
    {
        std::lock_guard<std::mutex> lock(g_syncedMutex);
        g_synced.clear();
    }
    ASSERT_TRUE(FileIO::writeAllTextAtomic(folder / "save.json", "{}"));
    std::lock_guard<std::mutex> lock(g_syncedMutex);
    ASSERT_EQ(g_synced.size(), 2u);
    EXPECT_EQ(g_synced[0].rfind((folder / "save.json.tmp.").string(), 0), 0u)
        << "the temporary file first: " << g_synced[0];
    EXPECT_EQ(g_synced[1], folder.string()) << "without the folder's sync a power cut can lose the new name";
}

std::string readFile(const std::filesystem::path& file) { return FileIO::readAllText(file).value_or("(unreadable)"); }

// Every write makes a temporary file of its own, new: a link planted where
// a temporary file used to be is never followed, and two writers never
// share one.
TEST(FileIOTest, AnAtomicWriteNeverWritesThroughALinkAtATemporaryName) {
    testsupport::TempDir dir;
    const std::filesystem::path file = dir.path() / "data.json";
    const std::filesystem::path target = dir.path() / "elsewhere.txt";
    ASSERT_TRUE(FileIO::writeAllTextAtomic(target, "keep me"));
    std::filesystem::create_symlink(target, dir.path() / "data.json.tmp");
    ASSERT_TRUE(FileIO::writeAllTextAtomic(file, "{\"gold\": 1}"));
    EXPECT_EQ(readFile(target), "keep me") << "the link's target is untouched";
    EXPECT_EQ(readFile(file), "{\"gold\": 1}");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "data.json.tmp")) << "and the link itself left alone";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"data.json", "data.json.tmp", "elsewhere.txt"})) << "no temporary left";
}

// A FIFO (like a device) takes the text where it is: a file renamed over it
// would replace it, and a reader waiting on it would get nothing.
TEST(FileIOTest, AWriteOntoAFifoGoesThroughItAndLeavesItAFifo) {
    testsupport::TempDir dir;
    const std::filesystem::path fifo = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string heard;
    std::thread reader([&] { heard = FileIO::readAllText(fifo).value_or("(unreadable)"); });
    const bool written = FileIO::writeAllTextAtomic(fifo, "through the pipe\n");
    reader.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(heard, "through the pipe\n");
    EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
}

// Writes that failed say so, whatever the output: a full device, a folder
// where the file should be, a folder that is not there.
TEST(FileIOTest, AFailedWriteIsReportedWithItsReasonAndLeavesNoFile) {
    testsupport::TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder");
    const struct {
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {"/dev/full", "No space left on device"},
        {dir.path() / "folder", "Is a directory"},
        {dir.path() / "missing" / "data.json", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        std::string error;
        EXPECT_FALSE(FileIO::writeAllTextAtomic(c.file, "text", &error));
        EXPECT_EQ(error, c.reason);
    }
    EXPECT_EQ(std::filesystem::status("/dev/full").type(), std::filesystem::file_type::character);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"folder"})) << "no temporary file left behind";
}

// Only the temporary files this writer makes, left by a writer that was
// killed, are swept; the files beside them and links stay.
TEST(FileIOTest, UnfinishedWritesAreSweptAndNothingElse) {
    testsupport::TempDir dir;
    const std::vector<std::string> kept = {"data.json", "data.json.tmp", "data.json.tmp.toolong", "notes.tmp.ab",
                                           "link.tmp.abcdef"};
    for (const std::string& name : kept)
        if (name.rfind("link", 0) != 0) {
            ASSERT_TRUE(FileIO::writeAllTextAtomic(dir.path() / name, "x"));
        }
    std::filesystem::create_symlink(dir.path() / "data.json", dir.path() / "link.tmp.abcdef");
    for (const char* name : {"data.json.tmp.a1B2c3", "run.json.tmp.XyZ123"})
        ASSERT_TRUE(FileIO::writeAllTextAtomic(dir.path() / name, "left over"));
    FileIO::removeUnfinishedWrites(dir.path());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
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
