// The commit listener is how the web build knows a save must reach the
// browser's storage: it must hear every file that was really written, and
// nothing that failed.
#include "engine/io/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::filesystem::path> g_heard;
void hear(const std::filesystem::path& file) { g_heard.push_back(file); }

class FileIOCommitListener : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs of several checkouts apart.
        dir = std::filesystem::temp_directory_path() /
              ("cf-commit-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        g_heard.clear();
        eng::FileIO::setCommitListener(hear);
    }
    void TearDown() override {
        eng::FileIO::setCommitListener(nullptr);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(FileIOCommitListener, HearsEachWrittenFileAndNoFailedOne) {
    struct Case {
        const char* why;
        bool atomic;
        std::string file; // relative to the test folder
        bool written;
    };
    const Case cases[] = {
        {"a save replaced atomically", true, "data.json", true},
        {"a line appended to a log", false, "events.jsonl", true},
        {"an atomic write into a folder that is not there", true, "missing/data.json", false},
        {"an append into a folder that is not there", false, "missing/events.jsonl", false},
    };
    for (const Case& c : cases) {
        g_heard.clear();
        std::filesystem::path file = dir / c.file;
        bool ok = c.atomic ? eng::FileIO::writeAllTextAtomic(file, "{}") : eng::FileIO::appendLine(file, "{}");
        EXPECT_EQ(ok, c.written) << c.why;
        if (c.written) {
            ASSERT_EQ(g_heard.size(), 1u) << c.why;
            EXPECT_EQ(g_heard[0], file) << c.why;
        } else {
            EXPECT_TRUE(g_heard.empty()) << c.why;
        }
    }
}

TEST_F(FileIOCommitListener, RemovedListenerHearsNothing) {
    eng::FileIO::setCommitListener(nullptr);
    EXPECT_TRUE(eng::FileIO::writeAllTextAtomic(dir / "data.json", "{}"));
    EXPECT_TRUE(g_heard.empty());
}

} // namespace
