/*
 * Passes each diagnostic line to the single installed sink, or to std::clog while none is set,
 * which is the initial state.
 */
#include "content/ContentLog.h"

#include <iostream>

namespace cf {

namespace {

ContentLog::Sink& currentSink() noexcept {
    static ContentLog::Sink sink = nullptr;
    return sink;
}

} // namespace

void ContentLog::setSink(Sink sink) noexcept { currentSink() = sink; }

void ContentLog::write(std::string_view line) {
    if (Sink sink = currentSink()) {
        sink(line);
        return;
    }
    std::clog << line << '\n';
}

} // namespace cf
