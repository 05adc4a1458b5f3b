#pragma once
#include "Synth.h"

#include <string>
#include <vector>

namespace soundcook {

// One effect: how the game's mixer treats it (group, priority, cap, level,
// pitch spread) and the longest it may be.
struct EffectRow {
    const char* name;
    const char* group; // "effect" or "interface"
    int priority;
    int cap;
    float gain;
    float jitter;
    double limitSeconds;
    Buffer (*make)();
};
const std::vector<EffectRow>& effectTable();

// One music loop: its samples loop seamlessly (what rings past the end is
// folded onto the start).
struct MusicRow {
    const char* name;
    float gain;
    Buffer samples;
};
// The menu loop, the run loop and the run's intense layer (same length and
// tempo as the run loop, started with it).
std::vector<MusicRow> cookMusic();

// The samples as Ogg Vorbis at `quality` (-0.1 to 1), mono at kRate.
bool writeVorbis(const std::string& path, const Buffer& samples, float quality);

} // namespace soundcook
