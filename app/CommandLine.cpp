#include "CommandLine.h"

#include <charconv>

namespace app {
namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string CommandLine::usage() {
    return "usage: cinderfallow [options]\n"
           "  --headless         no window: fixed 1/60 s frames as fast as the CPU allows\n"
           "  --frames N         stop after N frames\n"
           "  --seed N           seed of the random source (a run is reproducible from it)\n"
           "  --data-dir DIR     keep the save file and analytics in DIR\n"
           "  --script FILE      drive the game from a script (wait S, frames N, dump PATH, quit)\n"
           "  --help             show this help\n";
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--frames") {
            const std::string* v = value("a number of frames");
            int64_t n = 0;
            if (!v) return std::nullopt;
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
            cl.scriptPath = *v;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return cl;
}

} // namespace app
