#pragma once
// The sound cooker's synthesiser: everything the game hears is made from
// these few parts at build time (oscillators, noise, envelopes, filters,
// pitch sweeps), at one sample rate, in floats of full scale 1.
#include <cmath>
#include <cstdint>
#include <vector>

namespace soundcook {

inline constexpr int kRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

inline Buffer silence(double seconds) { return Buffer(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f); }
inline double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A fixed-seed noise source: the same sounds on every cook.
class Noise {
public:
    explicit Noise(uint32_t seed = 1) : _s(seed ? seed : 1) {}
    float white() {
        _s ^= _s << 13;
        _s ^= _s >> 17;
        _s ^= _s << 5;
        return static_cast<float>(_s & 0xFFFFFF) / 8388607.5f - 1.0f;
    }

private:
    uint32_t _s;
};

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

// One band-limited oscillator step (polyBLEP edges, so saws and squares do
// not alias badly at 22 kHz); `phase` in cycles, `inc` cycles a sample.
float oscillator(Wave wave, double phase, double inc);

// Attack, decay to sustain, release after the gate closes; in seconds. The
// gate stays open for `hold`, and at least through attack and decay (so a
// percussive envelope, sustain 0, needs no hold).
struct Envelope {
    double attack = 0.005, decay = 0.1, sustain = 0.0, release = 0.05;
    double gate(double hold) const { return hold > attack + decay ? hold : attack + decay; }
    double level(double t, double hold) const;
    double length(double hold) const { return gate(hold) + release; }
};

// Robert Bristow-Johnson's biquads, retuned per sample for sweeps.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    void set(Kind kind, double hz, double q);
    float process(float x);

private:
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// A frequency that moves from `from` to `to` over `seconds`, exponentially
// (a pitch sweep sounds even that way).
struct Sweep {
    double from = 440, to = 440, seconds = 1;
    double at(double t) const {
        if (seconds <= 0 || t >= seconds) return to;
        return from * std::pow(to / from, t / seconds);
    }
};

// A tone added into `out` at `start` seconds.
struct Tone {
    Wave wave = Wave::Sine;
    Sweep pitch;
    Envelope env;
    double hold = 0.1;
    float gain = 0.5f;
    double vibratoHz = 0, vibratoDepth = 0; // depth in semitones
    double detune = 0;                      // a second oscillator this many semitones off (0: none)
    double lowpass = 0;                     // Hz; 0: none
};
void addTone(Buffer& out, double start, const Tone& tone);

// Filtered noise added into `out`.
struct NoiseBurst {
    Biquad::Kind filter = Biquad::Kind::BandPass;
    Sweep cutoff{2000, 2000, 1};
    double q = 0.8;
    Envelope env;
    double hold = 0.05;
    float gain = 0.5f;
    uint32_t seed = 7;
};
void addNoise(Buffer& out, double start, const NoiseBurst& burst);

// Soft saturation (tanh), for grit and to round peaks.
void drive(Buffer& b, float amount);
// A feedback echo; `circular` wraps the tail round (for loops).
void echo(Buffer& b, double delaySeconds, float feedback, float mix, bool circular);
// Takes the DC away (20 Hz high-pass), scales the peak to `peak`, fades the
// first and last milliseconds so the sound starts and ends at zero.
void finish(Buffer& b, float peak, double fadeInMs = 2.0, double fadeOutMs = 12.0);

} // namespace soundcook
