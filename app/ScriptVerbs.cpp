#include "ScriptVerbs.h"

#include "RunScriptVerbs.h"
#include "Script.h"
#include "ScriptDriver.h"
#include "StateDump.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/io/FileIO.h"
#include "engine/io/TextExcerpt.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "screens/ScreenDump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {
namespace {

double number(const std::string& word) {
    double value = 0;
    scriptNumber(word, value);
    return value;
}

// Script positions are pixels of the reference screen (origin bottom-left,
// y up), stretched onto the actual screen.
eng::Vec2 fromReference(const std::string& x, const std::string& y) {
    return {static_cast<float>(number(x) * eng::Screen::width() / eng::kReferenceScreen.x),
            static_cast<float>(number(y) * eng::Screen::height() / eng::kReferenceScreen.y)};
}

// --- argument checks -------------------------------------------------------

// A wait longer than a day is a typo (a whole run is 30 minutes), and the
// frame count of a huge one would not fit a counter.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;

bool waitSeconds(const ScriptArgs& a, std::string&) {
    double s = 0;
    return scriptNumber(a[0], s) && s >= 0 && s <= kMaxWaitSeconds;
}
bool frameCount(const ScriptArgs& a, std::string&) {
    long long n = 0;
    return scriptCount(a[0], n) && n >= 0;
}
bool anyWord(const ScriptArgs& a, std::string&) { return !a[0].empty(); }
bool noArgs(const ScriptArgs&, std::string&) { return true; }
bool allNumbers(const ScriptArgs& a, std::string&) {
    double v = 0;
    return std::all_of(a.begin(), a.end(), [&](const std::string& word) { return scriptNumber(word, v); });
}
// A control's name: a word that is not a number ("tap 1" lacks a coordinate).
bool elementName(const ScriptArgs& a, std::string& why) {
    double v = 0;
    if (!a[0].empty() && !scriptNumber(a[0], v)) return true;
    why = "expected 'tap X Y' or 'tap NAME', got 'tap " + eng::excerpt(a[0], 40) + "'";
    return false;
}
bool dragShape(const ScriptArgs& a, std::string& why) { return allNumbers(a, why) && number(a[4]) >= 0; }

// "left_shift" names the "left shift" key: script words have no blanks.
std::string keyName(const std::string& word) {
    std::string name = word;
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}
bool knownKey(const ScriptArgs& a, std::string& why) {
    if (eng::isKeyName(keyName(a[0]))) return true;
    why = "unknown key '" + eng::excerpt(a[0], 40) + "' (keys by name: w, up, escape, space, left_shift, ...)";
    return false;
}

// --- handlers --------------------------------------------------------------

long long runWait(ScriptContext&, const ScriptArgs& a) {
    return static_cast<long long>(std::ceil(number(a[0]) / kHeadlessFrame - 1e-6));
}
long long runFrames(ScriptContext&, const ScriptArgs& a) {
    long long n = 0;
    scriptCount(a[0], n);
    return n;
}
long long runDump(ScriptContext& context, const ScriptArgs& a) {
    // `dump -` is one line on standard output, for a test reading the game
    // live (the log goes to standard error); a file gets it indented.
    const bool live = a[0] == "-";
    const std::string text = live ? captureStateDump().dump() + "\n" : captureStateDump().dump(2) + "\n";
    std::string error;
    if (prepareOutputFile(a[0], error) && eng::FileIO::writeAllTextAtomic(a[0], text, &error)) return 0;
    eng::logError("script: cannot write dump to " + eng::excerpt(a[0], 200) + (error.empty() ? "" : ": " + error));
    context.failed = true;
    return 0;
}
long long runQuit(ScriptContext& context, const ScriptArgs&) {
    context.quit = true;
    return 0;
}
long long runTap(ScriptContext& context, const ScriptArgs& a) {
    context.input.tap(fromReference(a[0], a[1]));
    return 0;
}
// The centre of the visible control of that name, as a player taps what
// they see; none visible stops the script with exit code 2.
long long runTapName(ScriptContext& context, const ScriptArgs& a) {
    std::optional<cf::ScreenDump::Element> element = cf::ScreenDump::findVisible(a[0]);
    if (!element) {
        eng::logError("script: tap " + eng::excerpt(a[0], 80) +
                      ": no visible element of that name (see dump's screens)");
        context.refused = true;
        return 0;
    }
    const eng::Rect& r = element->rect;
    context.input.tap({(r.x + r.width / 2) * eng::Screen::width() / eng::kReferenceScreen.x,
                       (r.y + r.height / 2) * eng::Screen::height() / eng::kReferenceScreen.y});
    return 0;
}
long long runDrag(ScriptContext& context, const ScriptArgs& a) {
    context.input.drag(fromReference(a[0], a[1]), fromReference(a[2], a[3]), static_cast<float>(number(a[4])));
    return 0;
}
long long runKey(ScriptContext& context, const ScriptArgs& a) {
    context.input.key(keyName(a[0]));
    return 0;
}
// The window losing or regaining focus, as the platform reports it.
bool focusChange(const ScriptArgs& a, std::string& why) {
    if (a[0] == "lost" || a[0] == "gained") return true;
    why = "expected 'focus lost' or 'focus gained', got 'focus " + eng::excerpt(a[0], 40) + "'";
    return false;
}
long long runFocus(ScriptContext&, const ScriptArgs& a) {
    eng::Input::focusEvent(a[0] == "gained");
    return 0;
}
long long runScreenshot(ScriptContext& context, const ScriptArgs& a) {
    if (!captureFrame(context.scene, a[0])) context.failed = true;
    return 0;
}

const ScriptVerb kVerbs[] = {
    {"wait SECONDS", "let the game run that many seconds of game time", waitSeconds, runWait},
    {"frames N", "let the game run N frames", frameCount, runFrames},
    {"dump PATH",
     "write the game's state as JSON (profile, run, keptRun,\n"
     "world, screens, audio); `dump -` writes one line on\n"
     "standard output",
     anyWord, runDump},
    {"quit", "leave", noArgs, runQuit},
    {"tap X Y", "press and release the pointer there", allNumbers, runTap},
    {"tap NAME",
     "tap the centre of the visible control of that name\n"
     "(exit code 2 when none is visible)",
     elementName, runTapName},
    {"drag X1 Y1 X2 Y2 SECONDS", "press, move over that time, release", dragShape, runDrag},
    {"key NAME", "press and release a key (w, up, escape, space,\nleft_shift, ...)", knownKey, runKey},
    {"focus lost|gained", "the window loses or regains the focus (a lost\nfocus pauses a run)", focusChange, runFocus},
    {"screenshot PATH", "write the current frame as a PNG (needs --render\nor a window)", anyWord, runScreenshot,
     /*draws=*/true},
    // Runs: a run as the start screen makes it, held input, debug overrides.
    {"start HERO MAP", "start a run as the start screen does (Hero1 ..\nHero8; Grassland, Library, Desert, ...)",
     checkStart, runStart},
    {"press X Y", "put a finger down and keep it there across waits", allNumbers, runPress, /*draws=*/false,
     /*afterQueuedInput=*/true},
    {"move X Y", "move the held finger", allNumbers, runMove, /*draws=*/false, /*afterQueuedInput=*/true},
    {"release", "lift it", noArgs, runRelease, /*draws=*/false, /*afterQueuedInput=*/true},
    {"keydown NAME", "hold a key down across waits", knownKey, runKeyDown, /*draws=*/false,
     /*afterQueuedInput=*/true},
    {"keyup NAME", "let it go", knownKey, runKeyUp, /*draws=*/false, /*afterQueuedInput=*/true},
    {"override NAME VALUE", "before `start`, a debug override of the run (only\ncinderfallow-debug honours it)",
     checkOverride, runOverride},
    {"box N", "in a run, open a treasure box of N awards (1, 3, 5)", checkBox, runBox},
};

} // namespace

std::string_view ScriptVerb::name() const {
    std::string_view s(shape);
    return s.substr(0, s.find(' '));
}

size_t ScriptVerb::argCount() const {
    std::string_view s(shape);
    return static_cast<size_t>(std::count(s.begin(), s.end(), ' '));
}

const ScriptVerb* findScriptVerb(std::string_view name, size_t argCount) {
    const ScriptVerb* first = nullptr;
    for (const ScriptVerb& verb : kVerbs) {
        if (verb.name() != name) continue;
        if (verb.argCount() == argCount) return &verb;
        if (!first) first = &verb;
    }
    return first;
}

std::string scriptVerbNames() {
    std::string names;
    for (const ScriptVerb& verb : kVerbs) {
        if (findScriptVerb(verb.name()) != &verb) continue; // a verb with two shapes is named once
        names += (names.empty() ? "" : ", ") + std::string(verb.name());
    }
    return names;
}

std::string helpRow(std::string_view shape, std::string_view help, size_t column) {
    std::string row = "  " + std::string(shape);
    row.resize(std::max(column, row.size() + 1), ' ');
    for (size_t end; (end = help.find('\n')) != std::string_view::npos; help.remove_prefix(end + 1))
        row += std::string(help.substr(0, end)) + "\n" + std::string(column, ' ');
    return row + std::string(help) + "\n";
}

std::string scriptVerbHelp() {
    std::string text;
    for (const ScriptVerb& verb : kVerbs) text += helpRow(verb.shape, verb.help, 28);
    return text;
}

} // namespace app
