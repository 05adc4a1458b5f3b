/*
 * Pins down what parseCommandLine accepts, what it stores and the exact words it refuses with. A
 * bad line must give a false result and fill error; a good one gives a result whose fields are
 * compared with the options given. Plain lines are written as one string and split by words(),
 * while arguments with odd bytes or no characters are built as vectors. The last test ties the
 * usage text to the README, so it needs the source tree at run time.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace app {
namespace {

// Splits at white space and knows no quotes, so it cannot make an empty argument or one with a
// blank in it. The lists it makes for the parser start at the first option, without a program
// name.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

struct BadCase {
    const char* args;
    const char* error; // the whole message
};

TEST(CommandLineTest, EachBadCommandLineGetsItsOwnMessage) {
    // Numbers are tried just past their limits: 4294967296 is one above the largest 32-bit
    // unsigned value, 8193 one above the largest side and 86401 one second over a day. nan needs
    // its own case because it compares false with both limits, so a test for too small or too
    // large would let it pass.
    const BadCase cases[] = {
        {"--no-such-option", "unknown option '--no-such-option'"},
        {"--frames", "option --frames needs a number of frames"},
        {"--frames many", "--frames needs a whole number of at least 0, not 'many'"},
        {"--frames -1", "--frames needs a whole number of at least 0, not '-1'"},
        {"--seed 4294967296", "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {"--seed", "option --seed needs a seed"},
        {"--data-dir", "option --data-dir needs a folder"},
        {"--script", "option --script needs a file"},
        {"--screenshot", "option --screenshot needs a PNG file"},
        {"--window 450", "--window needs a size such as 450x975 (1 to 8192 pixels a side), not '450'"},
        {"--window 0x975", "--window needs a size such as 450x975 (1 to 8192 pixels a side), not '0x975'"},
        {"--window 450x8193", "--window needs a size such as 450x975 (1 to 8192 pixels a side), not '450x8193'"},
        {"--demo", "option --demo needs a demo name"},
        {"--demo movie", "unknown demo 'movie' (known: render, ui)"},
        {"--autoplay --hero", "option --hero needs a name"},
        {"--autoplay --summary", "option --summary needs a file"},
        {"--autoplay --run-seconds", "option --run-seconds needs a number of seconds"},
        {"--autoplay --run-seconds 0", "--run-seconds needs a number of seconds above 0 and at most a day, not '0'"},
        {"--autoplay --run-seconds 86401",
         "--run-seconds needs a number of seconds above 0 and at most a day, not '86401'"},
        {"--autoplay --run-seconds nan",
         "--run-seconds needs a number of seconds above 0 and at most a day, not 'nan'"},
        {"--headless --screenshot a.png", "--screenshot needs something drawn: add --render to --headless"},
        {"--hero Hero2", "--hero, --map, --run-seconds, --summary, --pilot and --overrides need --autoplay"},
        {"--run-seconds 5", "--hero, --map, --run-seconds, --summary, --pilot and --overrides need --autoplay"},
        {"--pilot novice", "--hero, --map, --run-seconds, --summary, --pilot and --overrides need --autoplay"},
        {"--overrides o.txt", "--hero, --map, --run-seconds, --summary, --pilot and --overrides need --autoplay"},
        {"--autoplay --pilot expert", "--pilot takes skilled or novice, not 'expert'"},
        {"--autoplay --overrides", "option --overrides needs a file"},
        {"--autoplay --script s.txt", "--autoplay plays alone: leave out --script and --demo"},
        {"--autoplay --demo ui", "--autoplay plays alone: leave out --script and --demo"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.args);
        // A fresh string each time, so a message left by the case before cannot stand in for this
        // one's.
        std::string error;
        EXPECT_FALSE(parseCommandLine(words(c.args), error));
        EXPECT_EQ(error, c.error);
    }
    // Values as a shell passes them, with any bytes: quoted short, control
    // and non-ASCII bytes escaped, so a message is one readable line that
    // cannot drive the terminal.
    const std::string huge(131000, 'z');
    // Quoted values are cut after 40 bytes, and an option's dashes count: the unknown option shows
    // its two dashes and 38 z, the frame count 40 z. Line feed and carriage return get their short
    // escapes, the bell becomes \x07, and a two-byte letter is escaped byte by byte.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } raw[] = {
        {{"--window", "a\x1b[31mRED"},
         "--window needs a size such as 450x975 (1 to 8192 pixels a side), not 'a\\x1b[31mRED'"},
        {{"--frames", "1\n2"}, "--frames needs a whole number of at least 0, not '1\\n2'"},
        {{"--seed", "\xc3\xa9"}, "--seed needs a whole number from 0 to 4294967295, not '\\xc3\\xa9'"},
        {{"--demo", "\a"
                    "bell"},
         "unknown demo '\\x07bell' (known: render, ui)"},
        {{"--autoplay", "--run-seconds", "\r5"},
         "--run-seconds needs a number of seconds above 0 and at most a day, not '\\r5'"},
        {{"--" + huge}, "unknown option '--" + std::string(38, 'z') + "...'"},
        {{"--frames", huge}, "--frames needs a whole number of at least 0, not '" + std::string(40, 'z') + "...'"},
    };
    for (const auto& c : raw) {
        // The expected message serves as the trace because the arguments themselves can hold
        // control bytes.
        SCOPED_TRACE(c.error);
        std::string error;
        EXPECT_FALSE(parseCommandLine(c.args, error));
        EXPECT_EQ(error, c.error);
    }
    // Empty values, which a shell passes as "".
    for (const char* option : {"--data-dir", "--script", "--screenshot", "--hero", "--map", "--summary"}) {
        SCOPED_TRACE(option);
        std::string error;
        // --autoplay and --render are there so that no option is refused for lacking them, which
        // leaves the empty value as the thing at fault. Only part of the message is searched for,
        // as what follows "needs" differs between options.
        std::vector<std::string> args = {"--autoplay", "--render", option, ""};
        EXPECT_FALSE(parseCommandLine(args, error));
        EXPECT_NE(error.find(std::string(option) + " needs "), std::string::npos) << error;
    }
}

TEST(CommandLineTest, OptionsFillTheirFields) {
    std::string error;
    auto cl = parseCommandLine(words("--render --frames 12 --seed 7 --data-dir d --script s.txt --screenshot a.png "
                                     "--window 390x844 --demo render --verbose"),
                               error);
    // Stops the test on failure, since the lines below read through cl.
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless) << "--render draws offscreen, so it is headless";
    EXPECT_TRUE(cl->render);
    EXPECT_TRUE(cl->draws());
    EXPECT_TRUE(cl->verbose);
    EXPECT_EQ(cl->frames, 12);
    EXPECT_EQ(cl->seed, 7u);
    EXPECT_EQ(cl->dataDir, "d");
    EXPECT_EQ(cl->scriptPath, "s.txt");
    EXPECT_EQ(cl->screenshotPath, "a.png");
    EXPECT_EQ(cl->windowWidth, 390);
    EXPECT_EQ(cl->windowHeight, 844);
    EXPECT_EQ(cl->demo, "render");

    cl = parseCommandLine(words("--headless --autoplay --hero Hero3 --map Snow --run-seconds 2.5 --summary o.json"),
                          error);
    ASSERT_TRUE(cl) << error;
    EXPECT_FALSE(cl->draws());
    EXPECT_TRUE(cl->autoplay);
    EXPECT_EQ(cl->hero, "Hero3");
    EXPECT_EQ(cl->map, "Snow");
    // 2.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(cl->runSeconds, 2.5);
    EXPECT_EQ(cl->summaryPath, "o.json");

    for (const char* help : {"--help", "-h"}) {
        cl = parseCommandLine({help}, error);
        ASSERT_TRUE(cl) << error;
        EXPECT_TRUE(cl->help) << help;
    }
    cl = parseCommandLine({}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->draws()) << "no option: a window";
    EXPECT_EQ(cl->windowWidth, 450);
    EXPECT_EQ(cl->windowHeight, 975);
}

// The README shows --help as it is, in one block (each line indented by
// four), and --help is made from the option and script verb tables: an
// option or verb added, renamed or reworded without the README fails here.
TEST(CommandLineTest, TheReadmeShowsTheHelpWordForWord) {
    std::ifstream in(CF_SOURCE_ROOT "/README.md");
    ASSERT_TRUE(in) << "README.md not found";
    // The extra parentheses keep this from being read as a function declaration.
    const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream help(CommandLine::usage());
    std::string block;
    std::string firstMissing;
    for (std::string line; std::getline(help, line);) {
        // Blank lines get no indent, so they match empty lines in the README.
        std::string shown = line.empty() ? "" : "    " + line;
        // Kept for the failure message alone; the verdict comes from searching for the whole
        // block, which also catches lines in the wrong order.
        if (firstMissing.empty() && readme.find(shown + "\n") == std::string::npos) firstMissing = line;
        block += shown + "\n";
    }
    EXPECT_TRUE(readme.find(block) != std::string::npos)
        << "README.md's command line block differs from --help"
        << (firstMissing.empty() ? " (its lines are all there, in another order)"
                                 : "; the first line it lacks:\n" + firstMissing)
        << "\nPaste the output of `cinderfallow --help`, each line indented by four.";
    // Looked for in the usage text itself, since a verb dropped from both it and the README would
    // pass the comparison above. The blanks around the verb keep it from matching inside a longer
    // word.
    for (const char* verb : {"tap NAME", "focus lost|gained", "keydown NAME", "override NAME VALUE"})
        EXPECT_NE(CommandLine::usage().find("  " + std::string(verb) + " "), std::string::npos)
            << "--help lists every script verb: " << verb;
}

} // namespace
} // namespace app
