#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// One line of a test script: a verb and its arguments.
struct ScriptCommand {
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
};

// A script that drives the game, read and checked in full before the game
// starts, so a typo fails at once with its line number. Blank lines and lines
// starting with '#' are ignored.
class Script {
public:
    static std::optional<Script> load(const std::string& path, std::string& error);
    static std::optional<Script> parse(const std::string& text, const std::string& name, std::string& error);

    bool finished() const { return _next >= _commands.size(); }
    const ScriptCommand& next() { return _commands[_next++]; }
    const std::vector<ScriptCommand>& commands() const { return _commands; }
    // True when a command needs drawn frames (screenshot).
    bool needsDrawing() const;

private:
    std::vector<ScriptCommand> _commands;
    size_t _next = 0;
};

// Argument helpers shared by the verbs; they return false on bad text.
bool scriptNumber(const std::string& text, double& out);
bool scriptCount(const std::string& text, long long& out);

} // namespace app
