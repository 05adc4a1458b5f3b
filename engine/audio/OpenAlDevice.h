#pragma once
#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavFile.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

// Plays through OpenAL: OpenAL Soft on the desktop, emscripten's OpenAL on
// Web Audio in the browser. One source a voice, one buffer a sound, all made
// when the device opens.
//
// openLoopback() mixes into a WAV file instead of a device (OpenAL Soft's
// loopback extension): each endFrame renders exactly that frame's seconds,
// so a headless run, which plays faster than real time, still writes its
// sound at game time. Its output limiter is off, so a mix that would clip
// shows as samples past full scale.
class OpenAlDevice final : public AudioDevice {
public:
    ~OpenAlDevice() override;
    // The system's default output; null with a reason in `error` when there is none.
    static std::unique_ptr<OpenAlDevice> open(int voices, std::string& error);
    static std::unique_ptr<OpenAlDevice> openLoopback(int voices, const std::string& wavPath, int rate,
                                                      std::string& error);

    const char* name() const override;
    bool wantsSamples() const override { return true; }
    int addSound(const PcmView& pcm) override;
    void start(int voice, int sound, float gain, float pitch, bool loop) override;
    void startTogether(const int* voices, int count, const int* sounds, const float* gains) override;
    void setGain(int voice, float gain) override;
    void stop(int voice) override;
    void setMasterGain(float gain) override;
    void endFrame(float seconds) override;

private:
    OpenAlDevice() = default;
    bool makeSources(int voices, std::string& error);

    struct Handles;
    std::unique_ptr<Handles> _al;
    std::vector<unsigned> _sources;
    std::vector<unsigned> _buffers;
#if !defined(__EMSCRIPTEN__) // the loopback mix: the desktop's OpenAL Soft only
    WavStream _wav;
    std::vector<float> _render; // one frame's mix, sized at open
    int _rate = 0;
    double _owed = 0.0; // samples of game time not rendered yet
#endif
};

} // namespace eng
