#include "Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app {

bool scriptNumber(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool scriptCount(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

ScriptLine parseScriptLine(std::string_view text, int number, std::string_view name, ScriptCommand& out,
                           std::string& error) {
    std::istringstream words{std::string(text)};
    std::string verbName;
    if (!(words >> verbName) || verbName[0] == '#') return ScriptLine::Blank;
    ScriptCommand command{nullptr, {}, number};
    for (std::string word; words >> word;) command.args.push_back(word);
    std::string where = std::string(name) + ":" + std::to_string(number) + ": ";
    command.verb = findScriptVerb(verbName);
    if (!command.verb) {
        error = where + "unknown script command '" + verbName + "' (known: " + scriptVerbNames() + ")";
        return ScriptLine::Bad;
    }
    if (command.args.size() != command.verb->argCount() || !command.verb->valid(command.args)) {
        error = where + "expected '" + command.verb->shape + "', got '" + std::string(text) + "'";
        return ScriptLine::Bad;
    }
    out = std::move(command);
    return ScriptLine::Command;
}

std::optional<Script> Script::read(std::istream& in, const std::string& name, std::string& error) {
    Script script;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ScriptCommand command;
        switch (parseScriptLine(line, ++number, name, command, error)) {
        case ScriptLine::Blank:
            break;
        case ScriptLine::Command:
            script._commands.push_back(std::move(command));
            break;
        case ScriptLine::Bad:
            return std::nullopt;
        }
    }
    return script;
}

std::optional<Script> Script::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read script '" + path + "'";
        return std::nullopt;
    }
    return read(in, path, error);
}

std::optional<Script> Script::parse(const std::string& text, const std::string& name, std::string& error) {
    std::istringstream in(text);
    return read(in, name, error);
}

std::optional<ScriptCommand> Script::next(std::string&) {
    if (_next >= _commands.size()) return std::nullopt;
    return _commands[_next++];
}

bool Script::needsDrawing() const {
    for (const ScriptCommand& c : _commands)
        if (c.verb->draws) return true;
    return false;
}

} // namespace app
