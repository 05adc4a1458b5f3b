#pragma once

#include <string_view>

namespace cf {

// Diagnostic lines of the design tables (for example a monster lookup that
// finds no row). The tables are plain data without an engine dependency, so
// they write through this sink; start-up points it at the engine's debug log
// and tests capture it. Without a sink the lines go to standard error.
class ContentLog {
public:
    using Sink = void (*)(std::string_view line);

    ContentLog() = delete;

    // nullptr restores the standard-error default.
    static void setSink(Sink sink) noexcept;
    static void write(std::string_view line);
};

} // namespace cf
