#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// A short, printable stand-in for outside text in a log line or a message:
// at most `limit` bytes of it, then "..."; control bytes, quotes'
// backslashes and bytes outside ASCII are written as escapes (\n, \t,
// \x1b), so a line of binary junk stays one readable line.
std::string excerpt(std::string_view text, size_t limit = 60);

} // namespace eng
