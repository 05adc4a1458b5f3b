/*
 * Turns the program's arguments into a CommandLine, or into one error line for the user. A single
 * table, kOptions, drives both parsing and the help text: the parser looks an argument up by name,
 * takes the following argument when the row asks for a value, and hands it to the row's apply
 * function, which checks it and writes the fields. Once the arguments are all read, rules that
 * span several options are checked, so the order of options does not matter to them. The first
 * failure stops the parse, and the partly filled CommandLine is dropped.
 */
#include "CommandLine.h"

#include "ScriptVerbs.h"

#include "engine/io/TextExcerpt.h"

#include <charconv>
#include <string_view>

namespace app {
namespace {

// The whole text must be the number: from_chars skips no leading space and stops at the first
// character that does not fit, so "12px" fails because `end` falls short of the end. Empty and
// out-of-range text fail through `ec`. `out` may already hold 12 when "12px" is refused, so use it
// only after true.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides from 1 to 8192 pixels.
bool parseSize(const std::string& text, int& w, int& h) {
    // Splits at the first 'x': "450x975" gives "450" and "975". In "1x2x3" the second part is
    // "2x3", which parseNumber refuses.
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w > 0 && h > 0 && w <= 8192 &&
           h <= 8192;
}

// Outside text in a message: short, with control and non-ASCII bytes
// escaped, as a bad script line is shown.
std::string shown(const std::string& value) { return eng::excerpt(value, 40); }

// Declared ahead because the function type names Option while Option itself holds such a pointer.
struct Option;
// Takes the option's value (empty for an option without one) into the
// command line; false with one line in `error` when the value is bad.
using ApplyOption = bool (*)(const Option& option, const std::string& value, CommandLine& cl, std::string& error);

// One command-line option: everything the parser checks and --help shows.
// A new option is one row of kOptions.
struct Option {
    // As --help shows it, "--frames N": the option, then the word naming its
    // value when it takes one.
    const char* shape;
    // What its value is, for the message when it is missing ("a number of
    // frames"); null when the option takes no value.
    const char* needs;
    // Lines of at most 60 characters, '\n' between them.
    const char* help;
    ApplyOption apply;

    // "--frames N" gives "--frames". For a shape without a space, find returns npos and substr
    // keeps the whole string. The view points into `shape`, so that text has to outlive it, as the
    // table's literals do.
    std::string_view name() const {
        std::string_view s(shape);
        return s.substr(0, s.find(' '));
    }
};

// The result is always false, so a check can set the message and leave in one return statement.
bool fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// A file, folder or name: any text but none.
bool text(const Option& o, const std::string& value, std::string& out, std::string& error) {
    // An empty value can still arrive, as an argument that is itself empty. The message appends
    // `needs`, so a row that uses setText must not leave it null.
    if (value.empty()) return fail(error, std::string(o.name()) + " needs " + o.needs);
    out = value;
    return true;
}

// The field is a template argument, so each flag gets its own plain function that fits
// ApplyOption, with no captured state.
template <bool CommandLine::*Field>
bool setFlag(const Option&, const std::string&, CommandLine& cl, std::string&) {
    cl.*Field = true;
    return true;
}

template <std::string CommandLine::*Field>
bool setText(const Option& o, const std::string& value, CommandLine& cl, std::string& error) {
    return text(o, value, cl.*Field, error);
}

// Sets both fields, so --render alone already asks for a headless run.
bool setRender(const Option&, const std::string&, CommandLine& cl, std::string&) {
    cl.render = true;
    cl.headless = true;
    return true;
}

bool setFrames(const Option&, const std::string& value, CommandLine& cl, std::string& error) {
    int64_t n = 0;
    // The number is read as signed, so "-5" parses and is then turned down by the range check. 0
    // is accepted.
    if (!parseNumber(value, n) || n < 0)
        return fail(error, "--frames needs a whole number of at least 0, not '" + shown(value) + "'");
    cl.frames = n;
    return true;
}

bool setSeed(const Option&, const std::string& value, CommandLine& cl, std::string& error) {
    uint32_t n = 0;
    // The type does the range check: from_chars takes no minus sign for an unsigned type and
    // reports 4294967296 as out of range.
    if (!parseNumber(value, n))
        return fail(error, "--seed needs a whole number from 0 to 4294967295, not '" + shown(value) + "'");
    cl.seed = n;
    return true;
}

bool setWindow(const Option&, const std::string& value, CommandLine& cl, std::string& error) {
    if (parseSize(value, cl.windowWidth, cl.windowHeight)) return true;
    return fail(error, "--window needs a size such as 450x975 (1 to 8192 pixels a side), not '" + shown(value) + "'");
}

bool setDemo(const Option&, const std::string& value, CommandLine& cl, std::string& error) {
    if (value != "render" && value != "ui")
        return fail(error, "unknown demo '" + shown(value) + "' (known: render, ui)");
    cl.demo = value;
    return true;
}

bool setRunSeconds(const Option&, const std::string& value, CommandLine& cl, std::string& error) {
    double n = 0;
    // Written as !(n > 0) because from_chars accepts "nan", for which every comparison is false; n
    // <= 0 would let it through. "inf" fails the upper bound of 86400.
    if (!parseNumber(value, n) || !(n > 0) || n > 24 * 60 * 60)
        return fail(error,
                    "--run-seconds needs a number of seconds above 0 and at most a day, not '" + shown(value) + "'");
    cl.runSeconds = n;
    return true;
}

bool setPilot(const Option&, const std::string& value, CommandLine& cl, std::string& error) {
    // The same two words that pilotStyleName gives in AutoPilot.cpp; a new style has to be added
    // in both places.
    if (value != "skilled" && value != "novice")
        return fail(error, "--pilot takes skilled or novice, not '" + value + "'");
    cl.pilot = value;
    return true;
}

// Serves both --music and --effects and picks the field by the row's name, so renaming --music in
// the table needs the same change here. The percentage is stored as a fraction: "35" becomes 0.35.
bool setVolume(const Option& o, const std::string& value, CommandLine& cl, std::string& error) {
    double n = 0;
    if (!parseNumber(value, n) || !(n >= 0) || n > 100)
        return fail(error, std::string(o.name()) + " needs a percentage from 0 to 100, not '" + value + "'");
    (o.name() == "--music" ? cl.musicVolume : cl.effectsVolume) = static_cast<float>(n / 100.0);
    return true;
}

// Rows appear in the help in this order. A non-null `needs` is what makes the parser consume the
// next argument, so it must agree with whether the shape names a value.
const Option kOptions[] = {
    {"--headless", nullptr, "no window: fixed 1/60 s frames as fast as the CPU allows",
     setFlag<&CommandLine::headless>},
    {"--render", nullptr,
     "with --headless: draw every frame offscreen (for screenshots;\n"
     "works without a display through SDL's offscreen driver)",
     setRender},
    {"--window WxH", "a size WxH", "screen size in pixels (default 450x975, portrait)", setWindow},
    {"--frames N", "a number of frames", "stop after N frames", setFrames},
    {"--seed N", "a seed", "seed of the random source (a run is reproducible from it)", setSeed},
    {"--data-dir DIR", "a folder", "keep the save file and analytics in DIR", setText<&CommandLine::dataDir>},
    {"--script FILE", "a file",
     "drive the game from a script (its commands are below);\n"
     "`-` reads standard input as it arrives",
     setText<&CommandLine::scriptPath>},
    {"--screenshot PATH", "a PNG file", "write the last frame as a PNG (needs --render or a window)",
     setText<&CommandLine::screenshotPath>},
    {"--demo NAME", "a demo name", "a demo scene instead of the game: render or ui", setDemo},
    {"--autoplay", nullptr,
     "the pilot plays one run through the joystick and the\n"
     "screens' buttons, then the program ends",
     setFlag<&CommandLine::autoplay>},
    {"--hero NAME", "a name", "with --autoplay: the hero (default Hero1)", setText<&CommandLine::hero>},
    {"--map NAME", "a name", "with --autoplay: the map (default Grassland)", setText<&CommandLine::map>},
    {"--run-seconds N", "a number of seconds", "with --autoplay: stop after N seconds of game time", setRunSeconds},
    {"--summary FILE", "a file", "with --autoplay: write the pilot's JSON summary to FILE\n(default: standard output)",
     setText<&CommandLine::summaryPath>},
    {"--pilot NAME", "skilled or novice",
     "with --autoplay: skilled (default), or novice (a new\n"
     "player: late, off the line, awards taken at random)",
     setPilot},
    {"--overrides FILE", "a file",
     "with --autoplay in cinderfallow-debug: `override` lines\n"
     "run before the run starts",
     setText<&CommandLine::overridesPath>},
    {"--mute", nullptr, "no sound for the session", setFlag<&CommandLine::mute>},
    {"--music N", "a percentage", "the music at N percent (0 to 100) for the session", setVolume},
    {"--effects N", "a percentage", "the effects at N percent (0 to 100) for the session", setVolume},
    {"--audio-out FILE", "a WAV file",
     "with --headless: mix the sound at game time into FILE\n"
     "(32-bit float stereo WAV, OpenAL Soft's loopback mix)",
     setText<&CommandLine::audioOut>},
    {"--verbose", nullptr, "also print the debug lines (the diagnostics written every\nframe or every spawn)",
     setFlag<&CommandLine::verbose>},
    {"--help", nullptr, "show this help (-h does too)", setFlag<&CommandLine::help>},
};

// Names match in full only: "--frames=600" finds nothing, since the value has to be a separate
// argument.
const Option* findOption(std::string_view arg) {
    if (arg == "-h") arg = "--help";
    for (const Option& o : kOptions)
        if (o.name() == arg) return &o;
    return nullptr;
}

// The options that only make sense together, checked once all are read.
bool checkCombination(const CommandLine& cl, std::string& error) {
    if (!cl.screenshotPath.empty() && !cl.draws())
        return fail(error, "--screenshot needs something drawn: add --render to --headless");
    // Whether hero, map and pilot were given is told by comparing with their defaults, so these
    // literals must equal the defaults of the CommandLine fields, or a start without options would
    // be refused. Naming a default, such as --hero Hero1, passes without --autoplay.
    if (!cl.autoplay && (cl.runSeconds || !cl.summaryPath.empty() || cl.hero != "Hero1" || cl.map != "Grassland" ||
                         cl.pilot != "skilled" || !cl.overridesPath.empty()))
        return fail(error, "--hero, --map, --run-seconds, --summary, --pilot and --overrides need --autoplay");
    if (!cl.audioOut.empty() && !cl.headless) return fail(error, "--audio-out mixes a headless run: add --headless");
    if (cl.autoplay && (!cl.scriptPath.empty() || !cl.demo.empty()))
        return fail(error, "--autoplay plays alone: leave out --script and --demo");
    return true;
}

} // namespace

std::string CommandLine::usage() {
    std::string text = "usage: cinderfallow [options]\n";
    for (const Option& o : kOptions) text += helpRow(o.shape, o.help, 21);
    return text +
           "\nscript commands, one a line (# starts a comment); positions in pixels\n"
           "of the 750x1624 reference screen, origin bottom-left:\n" +
           scriptVerbHelp();
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    // With {"--frames", "600", "--mute"}, i = 0 finds --frames, the value step moves i to 1, and
    // the loop goes on at 2 with --mute. An option given twice is applied twice, so for a single
    // value the later one stays.
    for (size_t i = 0; i < args.size(); ++i) {
        const Option* option = findOption(args[i]);
        if (!option) {
            error = "unknown option '" + shown(args[i]) + "'";
            return std::nullopt;
        }
        std::string value;
        if (option->needs) {
            if (i + 1 >= args.size()) {
                // args[i] goes in unescaped because it has just matched a table name or -h; an
                // unknown option is outside text and passes through shown().
                error = "option " + args[i] + " needs " + option->needs;
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like, so "-5" after --frames reaches
            // setFrames as a value and is not looked up as an option.
            value = args[++i];
        }
        if (!option->apply(*option, value, cl, error)) return std::nullopt;
    }
    if (!checkCombination(cl, error)) return std::nullopt;
    return cl;
}

} // namespace app
