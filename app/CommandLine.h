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
    bool verbose = false;          // --verbose: the per-frame diagnostic lines go to stderr too
    std::optional<int64_t> frames; // stop after this many frames
    std::optional<uint32_t> seed;  // seed of the one random source
    std::string dataDir;           // overrides the data folder
    std::string scriptPath;        // --script FILE
    bool render = false;           // headless, but drawn offscreen (implies --headless)
    std::string screenshotPath;    // PNG of the last frame
    int windowWidth = 450;         // --window WxH: the screen in pixels
    int windowHeight = 975;
    bool mute = false;                  // --mute
    std::optional<float> musicVolume;   // --music N (percent) as 0..1
    std::optional<float> effectsVolume; // --effects N
    std::string audioOut;               // --audio-out FILE: the headless mix as a WAV
    std::string demo;                   // --demo NAME: a built-in scene instead of the game
    // --autoplay: the pilot plays one run (app/AutoPilot.h).
    bool autoplay = false;
    std::string hero = "Hero1";
    std::string map = "Grassland";
    std::optional<double> runSeconds; // game seconds before the pilot stops
    std::string summaryPath;          // the pilot's JSON summary
    std::string pilot = "skilled";    // --pilot skilled|novice: how the pilot plays
    std::string overridesPath;        // --overrides FILE: `override` lines for the run

    // A window, or headless with --render: something is drawn.
    bool draws() const { return !headless || render; }

    static std::string usage();
};

// Parses argv; on a bad option returns nothing and sets `error` to one clear line.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);

} // namespace app
