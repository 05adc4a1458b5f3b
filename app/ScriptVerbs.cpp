#include "ScriptVerbs.h"

#include "Script.h"
#include "ScriptDriver.h"
#include "StateDump.h"

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/io/FileIO.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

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

bool nonNegativeSeconds(const ScriptArgs& a) {
    double s = 0;
    return scriptNumber(a[0], s) && s >= 0;
}
bool frameCount(const ScriptArgs& a) {
    long long n = 0;
    return scriptCount(a[0], n) && n >= 0;
}
bool anyWord(const ScriptArgs& a) { return !a[0].empty(); }
bool noArgs(const ScriptArgs&) { return true; }
bool allNumbers(const ScriptArgs& a) {
    double v = 0;
    return std::all_of(a.begin(), a.end(), [&](const std::string& word) { return scriptNumber(word, v); });
}
bool dragShape(const ScriptArgs& a) { return allNumbers(a) && number(a[4]) >= 0; }

// --- handlers --------------------------------------------------------------

long long runWait(ScriptContext&, const ScriptArgs& a) {
    return static_cast<long long>(std::ceil(number(a[0]) / kHeadlessFrame - 1e-6));
}
long long runFrames(ScriptContext&, const ScriptArgs& a) {
    long long n = 0;
    scriptCount(a[0], n);
    return n;
}
long long runDump(ScriptContext&, const ScriptArgs& a) {
    std::string text = captureStateDump().dump(2) + "\n";
    if (!eng::FileIO::writeAllTextAtomic(a[0], text)) eng::logError("script: cannot write dump to " + a[0]);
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
long long runDrag(ScriptContext& context, const ScriptArgs& a) {
    context.input.drag(fromReference(a[0], a[1]), fromReference(a[2], a[3]), static_cast<float>(number(a[4])));
    return 0;
}
long long runKey(ScriptContext& context, const ScriptArgs& a) {
    std::string name = a[0];
    std::replace(name.begin(), name.end(), '_', ' '); // "left_shift" names the "left shift" key
    context.input.key(name);
    return 0;
}
long long runScreenshot(ScriptContext& context, const ScriptArgs& a) {
    if (!captureFrame(context.scene, a[0])) context.failed = true;
    return 0;
}

const ScriptVerb kVerbs[] = {
    {"wait SECONDS", nonNegativeSeconds, runWait},
    {"frames N", frameCount, runFrames},
    {"dump PATH", anyWord, runDump},
    {"quit", noArgs, runQuit},
    {"tap X Y", allNumbers, runTap},
    {"drag X1 Y1 X2 Y2 SECONDS", dragShape, runDrag},
    {"key NAME", anyWord, runKey},
    {"screenshot PATH", anyWord, runScreenshot, /*draws=*/true},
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

const ScriptVerb* findScriptVerb(std::string_view name) {
    for (const ScriptVerb& verb : kVerbs)
        if (verb.name() == name) return &verb;
    return nullptr;
}

std::string scriptVerbNames() {
    std::string names;
    for (const ScriptVerb& verb : kVerbs) names += (names.empty() ? "" : ", ") + std::string(verb.name());
    return names;
}

} // namespace app
