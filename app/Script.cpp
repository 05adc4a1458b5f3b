/*
 * Turns script text into checked commands, from a whole file or from a stream. Both ways go
 * through readScriptLine, which cuts off one line of bounded length, and parseScriptLine, which
 * splits it into words, finds the verb and runs its argument check. Script does this for all lines
 * before it hands out a command, and one bad line discards the whole script. StreamScript parses
 * only when next() is called, so a bad line appears after earlier commands were given out.
 */
#include "Script.h"

#include "engine/io/FileIO.h"
#include "engine/io/TextExcerpt.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace app {

// The whole word must be used up, so "1.5s" fails, and isfinite turns away "inf" and "nan", which
// from_chars reads. `out` may have changed even when the result is false.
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
    // A line of 5000 bytes arrives from readScriptLine as its first 4097, just enough to be caught
    // here.
    if (text.size() > kMaxScriptLineBytes) {
        error = std::string(name) + ":" + std::to_string(number) + ": longer than " +
                std::to_string(kMaxScriptLineBytes) + " bytes: '" + eng::excerpt(text, 80) + "'";
        return ScriptLine::Bad;
    }
    std::istringstream words{std::string(text)};
    std::string verbName;
    // Reading by words skips leading blanks, so an indented '#' also starts a comment, and a '\r'
    // before the newline disappears.
    if (!(words >> verbName) || verbName[0] == '#') return ScriptLine::Blank;
    ScriptCommand command{nullptr, {}, number};
    for (std::string word; words >> word;) command.args.push_back(word);
    std::string where = std::string(name) + ":" + std::to_string(number) + ": ";
    command.verb = findScriptVerb(verbName, command.args.size());
    // A known name with the wrong number of arguments still finds a verb, so null means the name
    // itself is unknown.
    if (!command.verb) {
        error =
            where + "unknown script command '" + eng::excerpt(verbName, 40) + "' (known: " + scriptVerbNames() + ")";
        return ScriptLine::Bad;
    }
    std::string why;
    // The count is tested first because the checks index the arguments without looking at how many
    // there are.
    if (command.args.size() != command.verb->argCount() || !command.verb->valid(command.args, why)) {
        error = where + (why.empty() ? "expected '" + std::string(command.verb->shape) + "', got '" +
                                           eng::excerpt(text, 80) + "'"
                                     : why);
        return ScriptLine::Bad;
    }
    out = std::move(command);
    return ScriptLine::Command;
}

bool readScriptLine(std::istream& in, std::string& line) {
    line.clear();
    // `c` is an int so that the end of the stream stays distinct from every byte value.
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        if (c == '\n') return true;
        line += static_cast<char>(c);
        // One byte over marks the line too long; the rest is never read, so
        // an endless stream without a newline ends here too.
        if (line.size() > kMaxScriptLineBytes) return true;
    }
    // A last line without a newline still counts. An empty line in the middle has already returned
    // true above.
    return !line.empty();
}

std::optional<Script> Script::read(std::istream& in, const std::string& name, std::string& error) {
    Script script;
    std::string line;
    int number = 0;
    while (readScriptLine(in, line)) {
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
    const std::string shown = "'" + eng::excerpt(path, 120) + "'";
    std::error_code ec;
    // With `ec` a failed lookup does not throw; it counts as no folder, and the read below reports
    // the problem.
    if (std::filesystem::is_directory(path, ec)) {
        error = "script " + shown + " is a folder, not a file";
        return std::nullopt;
    }
    bool tooBig = false;
    std::optional<std::string> text = eng::FileIO::readAllText(path, kMaxScriptBytes, &tooBig);
    if (!text) {
        error = "script " + shown +
                (tooBig ? " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB" : " cannot be read");
        return std::nullopt;
    }
    return parse(*text, eng::excerpt(path, 120), error); // the name in its messages
}

std::optional<Script> Script::parse(const std::string& text, const std::string& name, std::string& error) {
    std::istringstream in(text);
    return read(in, name, error);
}

// Every line was checked on reading, so nothing returned can only mean the end.
std::optional<ScriptCommand> Script::next(std::string&) {
    if (_next >= _commands.size()) return std::nullopt;
    return _commands[_next++];
}

std::optional<ScriptCommand> StreamScript::next(std::string& error) {
    std::string text;
    while (readScriptLine(_in, text)) {
        ScriptCommand command;
        switch (parseScriptLine(text, ++_line, _name, command, error)) {
        case ScriptLine::Blank:
            // Blank lines are counted but not returned; the loop goes on to wait for the next
            // line.
            continue;
        case ScriptLine::Command:
            return command;
        case ScriptLine::Bad:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool Script::needsDrawing() const {
    for (const ScriptCommand& c : _commands)
        if (c.verb->draws) return true;
    return false;
}

} // namespace app
