/*
 * Turns the program's arguments into a CommandLine value, or into one line saying what is wrong
 * with them. parseCommandLine walks the list once from left to right, writing into a local result
 * that starts from the struct's defaults, and number and size texts go through two strict helpers.
 * The first bad option ends the walk. Rules that concern several options are checked after the
 * walk, so the order in which options are given does not matter to them. The help text is a
 * separate literal that the parser does not read, so a new option has to be added in both places.
 */
#include "CommandLine.h"

#include <charconv>

namespace app {
namespace {

// The type of `out` sets the accepted range: an unsigned target refuses a minus sign, and a value
// too large for the type fails instead of wrapping.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops quietly at the first character it cannot use, so the end must be checked
    // too: "60x" reads as 60 but leaves the x, and is refused.
    return ec == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides from 1 to 8192 pixels.
bool parseSize(const std::string& text, int& w, int& h) {
    // Splits at the first x, so "450x975x2" leaves "975x2" as the height, which fails the
    // whole-text check.
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w > 0 && h > 0 && w <= 8192 &&
           h <= 8192;
}

} // namespace

// The default size quoted here repeats windowWidth and windowHeight in CommandLine, so the two
// must change together.
std::string CommandLine::usage() {
    return "usage: cinderfallow [options]\n"
           "  --headless         no window: fixed 1/60 s frames as fast as the CPU allows\n"
           "  --frames N         stop after N frames\n"
           "  --seed N           seed of the random source (a run is reproducible from it)\n"
           "  --data-dir DIR     keep the save file and analytics in DIR\n"
           "  --script FILE      drive the game from a script, or from standard input with -\n"
           "                     (wait S, frames N, dump PATH or -, quit, tap X Y,\n"
           "                     drag X1 Y1 X2 Y2 S, key NAME, screenshot PATH, start HERO MAP,\n"
           "                     press X Y, move X Y, release, keydown NAME, keyup NAME,\n"
           "                     focus lost|gained,\n"
           "                     override NAME VALUE in cinderfallow-debug; positions\n"
           "                     in pixels of the 750x1624 reference screen, origin bottom-left;\n"
           "                     keys by name: w, up, escape, space, left_shift, ...)\n"
           "  --render           with --headless: draw every frame offscreen (for screenshots)\n"
           "  --screenshot PATH  write the last frame as a PNG (needs --render or a window)\n"
           "  --window WxH       screen size in pixels (default 450x975)\n"
           "  --demo NAME        show a demo scene instead of the game: render (the renderer's),\n"
           "                     ui (the interface toolkit's)\n"
           "  --autoplay         the pilot plays one run through the joystick and the screens'\n"
           "                     buttons, then the program ends (with --hero NAME, --map NAME,\n"
           "                     --run-seconds N of game time, --summary FILE for its JSON)\n"
           "  --verbose          also print the diagnostic lines written every frame\n"
           "  --help             show this help\n";
}

// When an option is given twice the later value wins. `error` is written only on failure, so the
// caller should go by the returned optional.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like, even one starting with dashes. Advancing
        // `i` here makes the loop skip the value, while `arg` still refers to the option itself,
        // so later messages name the right one.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--verbose") {
            cl.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--frames") {
            const std::string* v = value("a number of frames");
            int64_t n = 0;
            if (!v) return std::nullopt;
            // The signed type lets "-5" parse, so negatives are refused here; 0 is accepted.
            if (!parseNumber(*v, n) || n < 0) {
                error = "--frames needs a whole number of at least 0, not '" + *v + "'";
                return std::nullopt;
            }
            cl.frames = n;
        } else if (arg == "--seed") {
            const std::string* v = value("a seed");
            uint32_t n = 0;
            if (!v) return std::nullopt;
            if (!parseNumber(*v, n)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + *v + "'";
                return std::nullopt;
            }
            cl.seed = n;
        } else if (arg == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            cl.dataDir = *v;
        } else if (arg == "--script") {
            const std::string* v = value("a file");
            if (!v) return std::nullopt;
            // An empty path stands for "not given" in the checks after the loop, so it can't be
            // let through as a value.
            if (v->empty()) {
                error = "--script needs a file";
                return std::nullopt;
            }
            cl.scriptPath = *v;
        } else if (arg == "--render") {
            cl.render = true;
            // Set here as well, so that --render alone already means no window.
            cl.headless = true;
        } else if (arg == "--screenshot") {
            const std::string* v = value("a PNG file");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--screenshot needs a file";
                return std::nullopt;
            }
            cl.screenshotPath = *v;
        } else if (arg == "--window") {
            const std::string* v = value("a size WxH");
            if (!v) return std::nullopt;
            // Writes straight into the result; a width stored before the height fails does no
            // harm, since the result is dropped.
            if (!parseSize(*v, cl.windowWidth, cl.windowHeight)) {
                error = "--window needs a size such as 450x975 (1 to 8192 pixels a side), not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--demo") {
            const std::string* v = value("a demo name");
            if (!v) return std::nullopt;
            if (*v != "render" && *v != "ui") {
                error = "unknown demo '" + *v + "' (known: render, ui)";
                return std::nullopt;
            }
            cl.demo = *v;
        } else if (arg == "--autoplay") {
            cl.autoplay = true;
        } else if (arg == "--hero" || arg == "--map" || arg == "--summary") {
            const std::string* v = value(arg == "--summary" ? "a file" : "a name");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = arg + " needs " + (arg == "--summary" ? "a file" : "a name");
                return std::nullopt;
            }
            (arg == "--hero" ? cl.hero : arg == "--map" ? cl.map : cl.summaryPath) = *v;
        } else if (arg == "--run-seconds") {
            const std::string* v = value("a number of seconds");
            double n = 0;
            if (!v) return std::nullopt;
            // Written as !(n > 0) because from_chars also reads "nan", for which n <= 0 would be
            // false. The upper limit stops "inf"; exactly 86400 passes.
            if (!parseNumber(*v, n) || !(n > 0) || n > 24 * 60 * 60) {
                error = "--run-seconds needs a number of seconds above 0 and at most a day, not '" + *v + "'";
                return std::nullopt;
            }
            cl.runSeconds = n;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    // Has to wait until all options are read: "--headless --screenshot a.png --render" is valid
    // although --render comes last.
    if (!cl.screenshotPath.empty() && !cl.draws()) {
        error = "--screenshot needs something drawn: add --render to --headless";
        return std::nullopt;
    }
    // The two names must equal the defaults in CommandLine, or a start without any options would
    // be refused here.
    if (!cl.autoplay && (cl.runSeconds || !cl.summaryPath.empty() || cl.hero != "Hero1" || cl.map != "Grassland")) {
        error = "--hero, --map, --run-seconds and --summary need --autoplay";
        return std::nullopt;
    }
    if (cl.autoplay && (!cl.scriptPath.empty() || !cl.demo.empty())) {
        error = "--autoplay plays alone: leave out --script and --demo";
        return std::nullopt;
    }
    return cl;
}

} // namespace app
