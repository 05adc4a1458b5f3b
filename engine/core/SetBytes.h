#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace eng {

// The first set (nonzero) byte of flags[from, count), or count. Walks over
// per-slot flag bytes (which entries of a list to visit) where most are
// clear in long runs (idle pooled objects): eight bytes are read as one
// word, a clear word is passed in one step, and in another the first set
// byte is found from the word's trailing zeros. Reads nothing at or past
// `count`. The caller reads the flags again for every index it gets, so
// flags changed between calls are seen.
inline size_t nextSetByte(const uint8_t* flags, size_t from, size_t count) {
    size_t i = from;
    for (; i + 8 <= count; i += 8) {
        uint64_t word;
        std::memcpy(&word, flags + i, sizeof word);
        if (word == 0) continue;
        if constexpr (std::endian::native == std::endian::little)
            return i + static_cast<size_t>(std::countr_zero(word)) / 8;
        break; // elsewhere the bytes below tell
    }
    for (; i < count; ++i)
        if (flags[i]) return i;
    return count;
}

} // namespace eng
