#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a line and counts how often it was built, so a test sees whether a
// disabled debug line cost its string at all.
struct CountedLine {
    int built = 0;
    std::string operator()(int value) {
        ++built;
        return "dis=== " + std::to_string(value);
    }
};

// Debug echo back to how the build started after each test.
class DebugLogTest : public ::testing::Test {
protected:
    void TearDown() override {
#ifdef NDEBUG
        eng::setDebugEcho(false);
#else
        eng::setDebugEcho(true);
#endif
    }
};

TEST_F(DebugLogTest, LineWithNoListenerIsNeverBuilt) {
    eng::setDebugEcho(false);
    CountedLine line;
    EXPECT_FALSE(eng::debugLogOn());
    for (int i = 0; i < 3; ++i) ENG_LOG_DEBUG(line(i));
    EXPECT_EQ(line.built, 0);
}

TEST_F(DebugLogTest, CaptureSeesDebugLinesWithoutPrefixAndOnlyWhileItLives) {
    eng::setDebugEcho(false);
    CountedLine line;
    {
        eng::LogCapture log;
        EXPECT_TRUE(eng::debugLogOn());
        ENG_LOG_DEBUG(line(7));
        eng::log("info");
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"dis=== 7", "info"})) << "a debug line reads as written";
        EXPECT_EQ(line.built, 1);
    }
    EXPECT_FALSE(eng::debugLogOn()) << "the last capture gone, nobody listens";
    ENG_LOG_DEBUG(line(8));
    EXPECT_EQ(line.built, 1);
}

TEST_F(DebugLogTest, DebugEchoNeedsTheLogEchoToo) {
    struct Case {
        bool echo, debugEcho, listened;
        const char* why;
    };
    const Case cases[] = {
        {true, true, true, "--verbose prints debug lines"},
        {true, false, false, "a release run without --verbose keeps them off stderr"},
        {false, true, false, "a quiet log (tests, fuzzing) prints nothing at all"},
    };
    for (const Case& c : cases) {
        eng::setLogEcho(c.echo);
        eng::setDebugEcho(c.debugEcho);
        EXPECT_EQ(eng::debugLogOn(), c.listened) << c.why;
    }
    eng::setLogEcho(false); // the test program's quiet log
}

} // namespace
