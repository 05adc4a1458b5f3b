#pragma once
#include <cstdint>
#include <string_view>

namespace eng {

// Decodes the code point at `pos` and moves past it. Malformed bytes read
// as U+FFFD one byte at a time, so no input can stall or overrun a loop.
inline uint32_t nextCodePoint(std::string_view text, size_t& pos) {
    uint8_t lead = static_cast<uint8_t>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    size_t extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : (lead >> 3) == 0x1e ? 3 : 0;
    if (extra == 0 || pos + extra >= text.size()) {
        ++pos;
        return 0xfffd;
    }
    uint32_t cp = lead & (0x3fu >> extra);
    for (size_t i = 1; i <= extra; ++i) {
        uint8_t b = static_cast<uint8_t>(text[pos + i]);
        if ((b & 0xc0) != 0x80) {
            ++pos;
            return 0xfffd;
        }
        cp = (cp << 6) | (b & 0x3fu);
    }
    pos += extra + 1;
    return cp;
}

} // namespace eng
