/*
 * Runs short script texts through Script::parse() and checks both results: the commands of an
 * accepted script, or the message for a refused one. The tests cover the argument rules of the
 * verbs, the line numbers, the form of error messages on hostile input, and needsDrawing().
 */
#include "Script.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace app {
namespace {

// One script line with the verb and argument count it should parse to; for a refused line `args`
// is not looked at.
struct LineCase {
    const char* line;
    const char* verb; // null: the line is refused
    size_t args;
    const char* why;
};

TEST(ScriptTest, EachLineIsCheckedAgainstItsVerbsShape) {
    const LineCase cases[] = {
        {"wait 0.5", "wait", 1, "seconds may have a fraction"},
        {"wait 0", "wait", 1, "no wait at all is allowed"},
        {"  frames   3  ", "frames", 1, "words are split on any blanks"},
        {"tap 375 812", "tap", 2, "positions are numbers"},
        {"drag 100 200 650 200 0.25", "drag", 5, "a drag has two points and a duration"},
        {"key left_shift", "key", 1, "a key by name, blanks written as _"},
        {"key w", "key", 1, "a letter key"},
        {"key escape", "key", 1, "a named key"},
        {"wait 86400", "wait", 1, "a whole day is the longest wait"},
        {"quit", "quit", 0, "no arguments"},
        {"wait -1", nullptr, 0, "time does not run backwards"},
        {"wait nan", nullptr, 0, "not a finite number"},
        {"frames 2.5", nullptr, 0, "frames are whole"},
        {"tap 1", nullptr, 0, "a missing coordinate"},
        {"tap 1 2 3", nullptr, 0, "an extra argument"},
        {"drag 0 0 1 1 -1", nullptr, 0, "a drag cannot take negative time"},
        {"quit now", nullptr, 0, "quit takes nothing"},
        {"jump 3", nullptr, 0, "an unknown verb"},
        {"wait 1e20", nullptr, 0, "its frame count would overflow"},
        {"wait 86401", nullptr, 0, "longer than a day is a typo"},
        {"key no_such_key", nullptr, 0, "a key the game cannot press"},
        {"key W", nullptr, 0, "key names are lower case"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(std::string(c.line) + ": " + c.why);
        std::string error;
        std::optional<Script> script = Script::parse(c.line, "t", error);
        if (!c.verb) {
            EXPECT_FALSE(script);
            // rfind with position 0 matches only at the start, so the message must begin with the
            // script's name and line number.
            EXPECT_EQ(error.rfind("t:1: ", 0), 0u) << "the message names the line: " << error;
            continue;
        }
        // Ends the test on failure, since the lines below read through the optional.
        ASSERT_TRUE(script) << error;
        ASSERT_EQ(script->commands().size(), 1u);
        EXPECT_EQ(script->commands()[0].verb->name(), c.verb);
        EXPECT_EQ(script->commands()[0].args.size(), c.args);
    }
}

TEST(ScriptTest, CommentsAndBlankLinesAreSkippedButCountedInLineNumbers) {
    std::string error;
    // "frames x" is the sixth line: two comments, an empty line, a line of blanks and "wait 1"
    // come before it and all count.
    std::optional<Script> script = Script::parse("# setup\n\nwait 1\n   \n# more\nframes x\n", "s.txt", error);
    EXPECT_FALSE(script);
    EXPECT_EQ(error.rfind("s.txt:6: expected 'frames N'", 0), 0u) << error;

    script = Script::parse("# only comments\n\nquit\n", "s.txt", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands().size(), 1u);
    EXPECT_EQ(script->commands()[0].line, 3);
}

TEST(ScriptTest, ABadLineIsQuotedShortAndEscaped) {
    // The run of z is a separate string, so the bytes before it stay as written.
    const std::string binary = "tap 1 \x1b[31m\x01\xff" + std::string(100, 'z');
    // 10 << 20 is 10,485,760 digits: the message must not grow with the line it quotes.
    const std::string huge = "wait " + std::string(10 << 20, '9') + "\nquit\n";
    for (const std::string& text : {binary, huge}) {
        std::string error;
        EXPECT_FALSE(Script::parse(text, "s", error));
        EXPECT_LT(error.size(), 200u) << error.substr(0, 300);
        // Counts bytes outside printable ASCII; line breaks count too, so the message has to be a
        // single line.
        EXPECT_EQ(std::count_if(error.begin(), error.end(), [](unsigned char c) { return c < 0x20 || c >= 0x7f; }), 0)
            << error;
    }
    std::string error;
    Script::parse(binary, "s", error);
    // The doubled backslashes look for the escape spelled out as text, not for the raw byte.
    EXPECT_NE(error.find("got 'tap 1 \\x1b[31m\\x01\\xffzzz"), std::string::npos) << error;
}

TEST(ScriptTest, AScriptNeedsDrawingOnlyWhenItTakesScreenshots) {
    std::string error;
    EXPECT_FALSE(Script::parse("wait 1\ntap 1 2\n", "s", error)->needsDrawing());
    EXPECT_TRUE(Script::parse("wait 1\nscreenshot a.png\n", "s", error)->needsDrawing());
}

} // namespace
} // namespace app
