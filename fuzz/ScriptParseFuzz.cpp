// The script reader under libFuzzer: any bytes are either a script whose
// every command fits its verb's shape, or refused with one short printable
// line naming where.
#include "Script.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.substr(0, 400).c_str());
    abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<app::Script> script = app::Script::parse(text, "fuzz", error);
    if (!script) {
        if (error.rfind("fuzz:", 0) != 0) fail("the message names no line", error);
        if (error.size() > 400) fail("the message is long", error);
        for (unsigned char c : error)
            if (c < 0x20 || c >= 0x7f) fail("the message holds a raw byte", error);
        return 0;
    }
    for (const app::ScriptCommand& command : script->commands()) {
        if (!command.verb) fail("a command without a verb", text);
        if (command.args.size() != command.verb->argCount()) fail("a command of the wrong shape", text);
        std::string why;
        if (!command.verb->valid(command.args, why)) fail("a command its verb refuses", text);
    }
    return 0;
}
