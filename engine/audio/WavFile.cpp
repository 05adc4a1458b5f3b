/*
 * Reads and writes WAVE files byte by byte in little-endian order, apart from the stream's float
 * samples. The parser walks the chunks until it meets the samples, which must come after the
 * format. Both writers share one header builder: writeWav knows its length beforehand, while
 * WavStream writes a header for zero frames, counts frames as they arrive and rewrites the header
 * on closing.
 */
#include "engine/audio/WavFile.h"

#include <cstring>

namespace eng {
namespace {

// The top byte is widened to unsigned before the shift, because 128 or more would not fit a signed
// int.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// The 44-byte header of a canonical WAVE: format 1 (integer) or 3 (float).
void header(uint8_t* h, int format, int channels, int rate, int bits, uint64_t frames) {
    // Bytes in one frame across all channels: stereo 32-bit float gives 2 * 32 / 8 = 8.
    const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
    const uint64_t data = frames * block;
    // The size field has 32 bits, so longer data is capped just below the limit, leaving room for
    // the 36 added to the RIFF size.
    const uint32_t dataSize = data > 0xFFFFFF00u ? 0xFFFFFF00u : static_cast<uint32_t>(data);
    std::memcpy(h, "RIFF", 4);
    put32(h + 4, 36 + dataSize);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    put16(h + 20, static_cast<uint16_t>(format));
    put16(h + 22, static_cast<uint16_t>(channels));
    put32(h + 24, static_cast<uint32_t>(rate));
    put32(h + 28, static_cast<uint32_t>(rate) * block);
    put16(h + 32, static_cast<uint16_t>(block));
    put16(h + 34, static_cast<uint16_t>(bits));
    std::memcpy(h + 36, "data", 4);
    put32(h + 40, dataSize);
}

} // namespace

// Chunks other than the format and the samples are skipped. On failure `out` may already hold the
// file's channels and rate.
bool parseWav(const std::vector<uint8_t>& bytes, Pcm& out, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t size = le32(chunk + 4);
        // Compared by subtraction, which cannot wrap since the loop has checked that the 8-byte
        // chunk header fits.
        if (size > bytes.size() - at - 8) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        const uint8_t* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || le16(body) != 1 || le16(body + 14) != 16) {
                error = "not 16-bit integer PCM";
                return false;
            }
            out.channels = le16(body + 2);
            out.rate = static_cast<int>(le32(body + 4));
            if (out.channels < 1 || out.channels > 2 || out.rate < 8000 || out.rate > 192000) {
                error = "unsupported channel count or sample rate";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "samples before the format";
                return false;
            }
            // An odd last byte is dropped.
            out.samples.resize(size / 2);
            for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = static_cast<int16_t>(le16(body + 2 * i));
            return true;
        }
        // Chunks are padded to an even length that their size leaves out: a size of 5 advances 8 +
        // 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    error = "no samples";
    return false;
}

bool writeWav(const std::string& path, const Pcm& pcm) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    uint8_t h[44];
    header(h, 1, pcm.channels, pcm.rate, 16, pcm.frames());
    bool ok = std::fwrite(h, 1, sizeof h, f) == sizeof h;
    std::vector<uint8_t> body(pcm.samples.size() * 2);
    for (size_t i = 0; i < pcm.samples.size(); ++i) put16(&body[2 * i], static_cast<uint16_t>(pcm.samples[i]));
    ok = ok && std::fwrite(body.data(), 1, body.size(), f) == body.size();
    // The file is closed first, so that it is released even after a failed write, and an error
    // while flushing counts as failure too.
    return std::fclose(f) == 0 && ok;
}

bool WavStream::open(const std::string& path, int channels, int rate) {
    // Finishes a file still open from an earlier call, with its own header, before the fields are
    // reset.
    close();
    _file = std::fopen(path.c_str(), "wb");
    if (!_file) return false;
    _channels = channels;
    _rate = rate;
    _frames = 0;
    uint8_t h[44];
    header(h, 3, channels, rate, 32, 0);
    std::fwrite(h, 1, sizeof h, _file);
    return true;
}

void WavStream::write(const float* samples, size_t frames) {
    if (!_file) return;
    // Little-endian hosts only (x86, WebAssembly): floats go out as they are.
    std::fwrite(samples, sizeof(float) * _channels, frames, _file);
    _frames += frames;
}

// Does nothing when no file is open, so the destructor may follow an explicit close.
void WavStream::close() {
    if (!_file) return;
    uint8_t h[44];
    header(h, 3, _channels, _rate, 32, _frames);
    std::fseek(_file, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, _file);
    std::fclose(_file);
    _file = nullptr;
}

} // namespace eng
