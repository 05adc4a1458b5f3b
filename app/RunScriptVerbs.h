#pragma once
#include "ScriptVerbs.h"

#include <string>

namespace app {

// The verbs that drive a run: `start HERO MAP`, held input (`press`,
// `move`, `release`, `keydown`, `keyup`) and the debug build's `override`
// and `box N` (a treasure box of N awards opened at once).
// The checks say in `why` what is wrong with bad arguments.
bool checkStart(const ScriptArgs& args, std::string& why);
bool checkOverride(const ScriptArgs& args, std::string& why);
bool checkBox(const ScriptArgs& args, std::string& why);

long long runStart(ScriptContext& context, const ScriptArgs& args);
long long runPress(ScriptContext& context, const ScriptArgs& args);
long long runMove(ScriptContext& context, const ScriptArgs& args);
long long runRelease(ScriptContext& context, const ScriptArgs& args);
long long runKeyDown(ScriptContext& context, const ScriptArgs& args);
long long runKeyUp(ScriptContext& context, const ScriptArgs& args);
long long runOverride(ScriptContext& context, const ScriptArgs& args);
long long runBox(ScriptContext& context, const ScriptArgs& args);

// The finger the held-input verbs use (apart from the taps' and drags').
inline constexpr long long kHeldFinger = -8;

} // namespace app
