#pragma once
#include <cstddef>
#include <cstdint>

namespace eng {

// Decoded samples of one sound: 16-bit, interleaved when stereo. Borrowed by
// AudioDevice::addSound, which copies what it keeps.
struct PcmView {
    const int16_t* samples = nullptr;
    size_t frames = 0;
    int channels = 1;
    int rate = 22050;
};

// What the mixer plays on: a fixed set of voices (sources), each bound to one
// sound at a time. The mixer decides which voice plays what and when; a
// device only carries it out. Voice indices run 0..voiceCount()-1 and are
// fixed when the device is made, so nothing is made per frame.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // "null", "openal", "loopback": the dump and the logs name it.
    virtual const char* name() const = 0;
    // True when the device needs the samples (a null device only needs lengths).
    virtual bool wantsSamples() const = 0;
    // Takes a decoded sound; returns its index on the device, or -1.
    virtual int addSound(const PcmView& pcm) = 0;
    // Binds and starts a voice from the beginning; `loop` for music.
    virtual void start(int voice, int sound, float gain, float pitch, bool loop) = 0;
    // Starts several prepared voices on the same sample (music and its layer).
    virtual void startTogether(const int* voices, int count, const int* sounds, const float* gains) = 0;
    virtual void setGain(int voice, float gain) = 0;
    virtual void stop(int voice) = 0;
    // The gain over everything (master volume, mute, lost focus).
    virtual void setMasterGain(float gain) = 0;
    // Once a frame after the mixer's own work, with the frame's seconds (a
    // loopback device renders that much of the mix).
    virtual void endFrame(float seconds) = 0;
};

// Plays nothing and keeps nothing: headless runs and tests. Costs a virtual
// call per command.
class NullAudioDevice final : public AudioDevice {
public:
    const char* name() const override { return "null"; }
    bool wantsSamples() const override { return false; }
    int addSound(const PcmView&) override { return _sounds++; }
    void start(int, int, float, float, bool) override {}
    void startTogether(const int*, int, const int*, const float*) override {}
    void setGain(int, float) override {}
    void stop(int) override {}
    void setMasterGain(float) override {}
    void endFrame(float) override {}

private:
    int _sounds = 0;
};

} // namespace eng
