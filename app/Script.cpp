#include "Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app {
namespace {

struct VerbRule {
    const char* verb;
    size_t argCount;
    const char* shape; // shown in messages
    bool (*valid)(const std::vector<std::string>&);
};

bool nonNegativeSeconds(const std::vector<std::string>& a) {
    double s = 0;
    return scriptNumber(a[0], s) && s >= 0;
}
bool frameCount(const std::vector<std::string>& a) {
    long long n = 0;
    return scriptCount(a[0], n) && n >= 0;
}
bool anyPath(const std::vector<std::string>& a) { return !a[0].empty(); }
bool noArgs(const std::vector<std::string>&) { return true; }
bool allNumbers(const std::vector<std::string>& a) {
    double v = 0;
    for (const std::string& word : a)
        if (!scriptNumber(word, v)) return false;
    return true;
}
bool dragShape(const std::vector<std::string>& a) {
    double seconds = 0;
    return allNumbers(a) && scriptNumber(a[4], seconds) && seconds >= 0;
}

const VerbRule kRules[] = {
    {"wait", 1, "wait SECONDS", nonNegativeSeconds},
    {"frames", 1, "frames N", frameCount},
    {"dump", 1, "dump PATH", anyPath},
    {"quit", 0, "quit", noArgs},
    {"tap", 2, "tap X Y", allNumbers},
    {"drag", 5, "drag X1 Y1 X2 Y2 SECONDS", dragShape},
    {"key", 1, "key NAME", anyPath},
    {"screenshot", 1, "screenshot PATH", anyPath},
};

} // namespace

bool scriptNumber(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool scriptCount(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool Script::needsDrawing() const {
    for (const ScriptCommand& c : _commands)
        if (c.verb == "screenshot") return true;
    return false;
}

std::optional<Script> Script::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read script '" + path + "'";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path, error);
}

std::optional<Script> Script::parse(const std::string& text, const std::string& name, std::string& error) {
    Script script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        ScriptCommand command{{}, {}, number};
        if (!(words >> command.verb) || command.verb[0] == '#') continue;
        for (std::string word; words >> word;) command.args.push_back(word);
        const VerbRule* rule = nullptr;
        for (const VerbRule& r : kRules)
            if (command.verb == r.verb) rule = &r;
        std::string where = name + ":" + std::to_string(number) + ": ";
        if (!rule) {
            error = where + "unknown script command '" + command.verb + "'";
            return std::nullopt;
        }
        if (command.args.size() != rule->argCount || !rule->valid(command.args)) {
            error = where + "expected '" + rule->shape + "', got '" + line + "'";
            return std::nullopt;
        }
        script._commands.push_back(std::move(command));
    }
    return script;
}

} // namespace app
