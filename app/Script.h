#pragma once
#include "ScriptVerbs.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One line of a script: a verb of the table and its checked arguments.
struct ScriptCommand {
    const ScriptVerb* verb = nullptr;
    ScriptArgs args;
    int line = 0;
};

// Where the driver takes its commands from, one at a time: a file checked
// in full before the game starts, or a stream read as the game runs.
class ScriptSource {
public:
    virtual ~ScriptSource() = default;
    // The next command; nothing at the end, or on a bad line (then `error`
    // holds one line naming it).
    virtual std::optional<ScriptCommand> next(std::string& error) = 0;
};

// A script file is refused above this size (a long test script is a few
// KiB); a longer line than kMaxScriptLineBytes is a bad line, read no
// further than one byte past the limit so it never fills the memory.
inline constexpr size_t kMaxScriptBytes = size_t(1) << 20;
inline constexpr size_t kMaxScriptLineBytes = 4096;

// Reads the next line of `in` without its newline, stopping after
// kMaxScriptLineBytes + 1 bytes of it (a line too long); false at the end.
// For files and streams alike.
bool readScriptLine(std::istream& in, std::string& line);

// Reads one script line: blank lines and lines starting with '#' give
// Blank; a bad line gives Bad with `error` as "NAME:LINE: what is wrong".
enum class ScriptLine { Blank, Command, Bad };
ScriptLine parseScriptLine(std::string_view text, int number, std::string_view name, ScriptCommand& out,
                           std::string& error);

// A script read and checked in full before the game starts, so a typo fails
// at once with its line number.
class Script : public ScriptSource {
public:
    static std::optional<Script> load(const std::string& path, std::string& error);
    static std::optional<Script> parse(const std::string& text, const std::string& name, std::string& error);
    // Reads `in` to its end; `name` names it in messages.
    static std::optional<Script> read(std::istream& in, const std::string& name, std::string& error);

    std::optional<ScriptCommand> next(std::string& error) override;
    const std::vector<ScriptCommand>& commands() const { return _commands; }
    // True when a command needs drawn frames (screenshot).
    bool needsDrawing() const;

private:
    std::vector<ScriptCommand> _commands;
    size_t _next = 0;
};

// A script read from a stream line by line as the game runs (`--script -`
// reads standard input): next() waits for the next line, so an outside test
// can look at a dump, decide and send its next command. The end of the
// stream ends the script.
class StreamScript : public ScriptSource {
public:
    StreamScript(std::istream& in, std::string name) : _in(in), _name(std::move(name)) {}
    std::optional<ScriptCommand> next(std::string& error) override;

private:
    std::istream& _in;
    std::string _name;
    int _line = 0;
};

// Argument helpers shared by the verbs; they return false on bad text.
bool scriptNumber(const std::string& text, double& out);
bool scriptCount(const std::string& text, long long& out);

} // namespace app
