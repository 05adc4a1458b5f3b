#pragma once
#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// Which volume a sound answers to. Interface sounds are effects that keep
// playing while a screen pauses the run (taps, tabs, count-up ticks).
enum class SoundGroup : uint8_t { Effect, Interface, Music };

// What the dump and the benchmarks read.
struct AudioStats {
    const char* device = "none"; // "none" until Audio::open
    int voices = 0;              // effect and interface voices sounding now
    int interfaceVoices = 0;
    int musicVoices = 0;  // music voices with a level above zero
    int64_t started = 0;  // effect voices started since open
    int64_t merged = 0;   // requests folded into another of the same frame
    int64_t dropped = 0;  // requests refused (every voice busy with more important sounds)
    int64_t stolen = 0;   // voices cut short for a newer or more important sound
    double seconds = 0.0; // the mixer's clock: frame seconds summed since open (a loopback WAV holds this much)
};

// The game's sound: effects by resource name from a fixed pool of voices,
// music with a crossfade and an optional layer, three volumes. Process-wide,
// like the render backend: the program opens it on its device once. Until
// then (and in tests that never open it) every call is a cheap no-op.
//
// A play request waits for the frame's end: the same sound asked for several
// times in one frame sounds once, a little louder. Each sound has a cap (at
// most that many voices of it; the oldest gives way) and a priority (when
// every voice is busy the least important, then the oldest, gives way; a
// request less important than every voice is dropped). Nothing here
// allocates after open().
class Audio {
public:
    static constexpr int kEffectVoices = 24;
    // Two music slots for the crossfade, each a base track and its layer.
    static constexpr int kMusicVoices = 4;
    static constexpr int kVoices = kEffectVoices + kMusicVoices;

    // Loads the manifest (the sound cooker's sounds.json) and every sound it
    // lists onto `device`. On failure returns false with one line in `error`
    // and stays closed (silent).
    static bool open(std::unique_ptr<AudioDevice> device, const std::string& manifestPath, std::string& error);
    static void close();
    static bool isOpen();

    // The sound of that name, or -1 (also when closed). Callers that play a
    // sound often keep the index.
    static int find(std::string_view name);
    // `pitch` multiplies the sound's speed (1 = as cooked), `gain` its level.
    static void play(int sound, float pitch = 1.0f, float gain = 1.0f);
    static void play(std::string_view name, float pitch = 1.0f, float gain = 1.0f);
    // Voices of this sound now playing or waiting for the frame's end.
    static int playing(int sound);
    // Voices of this sound started since open.
    static int64_t heard(int sound);

    // Crossfades to `base` (and its `layer`, started on the same sample; ""
    // for none) over `fadeSeconds`. The same base again changes nothing.
    static void playMusic(std::string_view base, std::string_view layer, float fadeSeconds);
    static void stopMusic(float fadeSeconds);
    // The layer's level (0..1), reached over `fadeSeconds`.
    static void setMusicLayer(float level, float fadeSeconds);
    // The music's level under a screen that pauses the run (1 = full).
    static void setMusicDuck(float level);
    static std::string_view musicName();

    // Volumes 0..1 (clamped). Master scales everything.
    static void setMasterVolume(float v);
    static void setMusicVolume(float v);
    static void setEffectsVolume(float v);
    static float masterVolume();
    static float musicVolume();
    static float effectsVolume();
    // --mute: silent for the whole session.
    static void setMuted(bool muted);
    // No window focus, page hidden: silent until it comes back.
    static void setSuspended(bool suspended);

    // Once a frame with the frame's real seconds: starts the waiting
    // requests, moves the fades, frees voices that have finished.
    static void update(float seconds);

    static AudioStats stats();
    // Name and live voices of sound `index` (0..soundCount()-1), for the dump.
    static int soundCount();
    static std::string_view soundName(int index);
    static SoundGroup soundGroup(int index);
};

} // namespace eng
