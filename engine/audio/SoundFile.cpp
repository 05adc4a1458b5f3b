/*
 * Reads the whole file into memory, then picks the decoder by the file's extension: stb_vorbis for
 * .ogg, parseWav for everything else. Both leave interleaved 16-bit samples in the same Pcm.
 */
#include "engine/audio/SoundFile.h"

#include "engine/io/FileIO.h"

#include <cstdio>
#include <cstdlib>

// stb_vorbis decodes the music; its implementation lives in this one file.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wpedantic"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#endif
#include <stb/stb_vorbis.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace eng {

bool loadSoundFile(const std::string& path, Pcm& out, std::string& error) {
    std::optional<std::vector<uint8_t>> read = FileIO::readAllBytes(path);
    if (!read) {
        error = "cannot read " + path;
        return false;
    }
    std::vector<uint8_t>& bytes = *read;
    // The match is case-sensitive, so a name ending in ".OGG" goes to the WAV parser.
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0) {
        int channels = 0, rate = 0;
        short* decoded = nullptr;
        const int frames =
            stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &decoded);
        // The decoder allocates its output with malloc, so it is freed on both paths; freeing null
        // is harmless. `out` is still untouched when this fails.
        if (frames <= 0 || !decoded || channels < 1 || channels > 2) {
            std::free(decoded);
            error = "not a Vorbis stream of one or two channels";
            return false;
        }
        out.channels = channels;
        out.rate = rate;
        // The frame count is per channel: 1000 stereo frames copy 2000 values.
        out.samples.assign(decoded, decoded + static_cast<size_t>(frames) * channels);
        std::free(decoded);
        return true;
    }
    return parseWav(bytes, out, error);
}

} // namespace eng
