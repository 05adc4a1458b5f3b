#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The parsed command line of the cinderfallow executable.
struct CommandLine {
    bool headless = false;
    bool help = false;
    std::optional<int64_t> frames;  // stop after this many frames
    std::optional<uint32_t> seed;   // seed of the one random source
    std::string dataDir;            // overrides the data folder
    std::string scriptPath;         // --script FILE

    static std::string usage();
};

// Parses argv; on a bad option returns nothing and sets `error` to one clear line.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);

} // namespace app
