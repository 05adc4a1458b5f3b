#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class InputScript;
class Scene;
} // namespace eng

namespace app {

using ScriptArgs = std::vector<std::string>;

// What a verb's handler may touch while the script runs.
struct ScriptContext {
    eng::Scene& scene;
    eng::InputScript& input;
    bool quit = false;    // `quit` ends the program after this command
    bool failed = false;  // a command could not do its work: the program exits 1
    bool refused = false; // a command met a state it cannot act on (tap NAME with none shown): exit 2
};

// One script verb: everything the parser checks and the driver runs. A new
// verb is one row of the table in ScriptVerbs.cpp.
struct ScriptVerb {
    // The usage shown in messages, "tap X Y": its first word is the verb, the
    // words after it name the arguments (their count is checked).
    const char* shape;
    // What it does, for --help and the README (which shows --help): lines
    // of at most 50 characters, '\n' between them.
    const char* help;
    // Checks the argument words while the script is read, before the game
    // runs; the count is already right. May say why in `why` (else the
    // message shows the shape).
    bool (*valid)(const ScriptArgs& args, std::string& why);
    // Does the work between frames; returns how many frames to tick before
    // the next command (0: go straight on).
    long long (*run)(ScriptContext& context, const ScriptArgs& args);
    // True when the verb needs drawn frames (--render or a window).
    bool draws = false;
    // True when the verb acts on the pointer or keys at once: it waits until
    // the taps, drags and keys queued before it have been delivered, so
    // commands take effect in order as a player's do. (Taps queue behind
    // taps already; `tap NAME` aims at once, so a quick double tap hits the
    // same control twice.)
    bool afterQueuedInput = false;

    std::string_view name() const;
    size_t argCount() const;
};

// The verb named `name` taking `argCount` words; a verb of that name with
// another count when none matches (its shape then explains the line), or null.
// Without a count, the first verb of the name.
const ScriptVerb* findScriptVerb(std::string_view name, size_t argCount = SIZE_MAX);
// "wait, frames, dump, ...": every verb, for messages.
std::string scriptVerbNames();
// Every verb's shape and help, one row a shape, for --help.
std::string scriptVerbHelp();
// One row of --help: "  " and `shape`, then the lines of `help` ('\n'
// between them), each from `column` on.
std::string helpRow(std::string_view shape, std::string_view help, size_t column);

} // namespace app
