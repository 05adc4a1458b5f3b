/*
 * Escapes text byte by byte into a new string; the limit counts input bytes, so the result can be
 * four times as long, plus the dots.
 */
#include "engine/io/TextExcerpt.h"

namespace eng {

std::string excerpt(std::string_view text, size_t limit) {
    static const char kHex[] = "0123456789abcdef";
    std::string shown;
    const bool cut = text.size() > limit;
    for (unsigned char c : text.substr(0, limit)) {
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\\') {
            shown += "\\\\";
        } else if (c < 0x20 || c >= 0x7f) {
            shown += "\\x";
            // High half first: byte 0x1b gives 1, then b.
            shown += kHex[c >> 4];
            shown += kHex[c & 15];
        } else {
            shown += static_cast<char>(c);
        }
    }
    if (cut) shown += "...";
    return shown;
}

} // namespace eng
