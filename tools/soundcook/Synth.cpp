/*
 * Renders sound by summing oscillator tones and filtered noise into a buffer the caller has
 * already sized. addTone and addNoise step through it one sample at a time, shaping the source
 * with a Biquad and Envelope::level. Phase and filter history live inside one call, so parts can
 * be layered in the same buffer. drive, echo and finish rewrite the whole buffer in place, so they
 * affect only what was added before them.
 */
#include "Synth.h"

#include <algorithm>

namespace soundcook {
namespace {

// Rounds off a waveform's jump within one step dt on either side of phase 0, which reduces
// aliasing. It runs from 0 up to 1 just before the wrap and from -1 back to 0 after it, so a saw
// passes through 0 instead of leaping from 1 to -1.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap(double p) { return p - std::floor(p); }

} // namespace

float oscillator(Wave wave, double phase, double inc) {
    const double p = wrap(phase);
    switch (wave) {
    case Wave::Sine:
        return static_cast<float>(std::sin(2.0 * kPi * p));
    case Wave::Triangle:
        return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::Saw:
        return static_cast<float>(2.0 * p - 1.0 - polyBlep(p, inc));
    case Wave::Square:
    case Wave::Pulse25: {
        const double width = wave == Wave::Square ? 0.5 : 0.25;
        double v = p < width ? 1.0 : -1.0;
        v += polyBlep(p, inc);
        // The falling edge sits at p = width, so the phase is shifted to bring that edge to 0,
        // where polyBlep expects it.
        v -= polyBlep(wrap(p + 1.0 - width), inc);
        return static_cast<float>(v);
    }
    }
    return 0.0f;
}

double Envelope::level(double t, double hold) const {
    if (t < 0) return 0;
    auto held = [&](double u) {
        // A zero attack or decay fails its comparison, so neither division can be by zero.
        if (u < attack) return u / attack;
        u -= attack;
        if (u < decay) return 1.0 - (1.0 - sustain) * (u / decay);
        return sustain;
    };
    const double open = gate(hold);
    if (t < open) return held(t);
    if (release <= 0) return 0;
    // The release starts from whatever level was reached when the gate closed, so a note cut short
    // does not jump. Halfway through, a quarter of that level is left.
    const double r = (t - open) / release;
    if (r >= 1) return 0;
    // An exponential-looking release: quick at first, soft at the end.
    return held(open) * (1.0 - r) * (1.0 - r);
}

void Biquad::set(Kind kind, double hz, double q) {
    // Keeps the cutoff below half the sample rate, where sin(w) stays positive and the filter
    // stable for a positive q. The sample history is left alone, so a sounding filter can be
    // retuned.
    hz = std::clamp(hz, 10.0, kRate * 0.45);
    const double w = 2.0 * kPi * hz / kRate;
    const double c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    double b0, b1, b2;
    switch (kind) {
    case Kind::LowPass:
        b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
        break;
    case Kind::HighPass:
        b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
        break;
    default:
        b0 = alpha, b1 = 0, b2 = -alpha;
        break;
    }
    const double a0 = 1 + alpha;
    _b0 = b0 / a0, _b1 = b1 / a0, _b2 = b2 / a0, _a1 = -2 * c / a0, _a2 = (1 - alpha) / a0;
}

float Biquad::process(float x) {
    const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1, _x1 = x, _y2 = _y1, _y1 = y;
    return static_cast<float>(y);
}

void addTone(Buffer& out, double start, const Tone& tone) {
    const size_t first = static_cast<size_t>(std::max(0.0, start) * kRate);
    const size_t count = static_cast<size_t>(tone.env.length(tone.hold) * kRate) + 1;
    // Phase is accumulated rather than computed as hz * t, so a gliding pitch stays continuous.
    // The second oscillator starts a quarter cycle ahead.
    double phase = 0, phase2 = 0.25;
    Biquad lp;
    // Detune is in semitones: 12 would double the frequency.
    const double ratio2 = std::pow(2.0, tone.detune / 12.0);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double hz = tone.pitch.at(t);
        if (tone.vibratoDepth > 0)
            hz *= std::pow(2.0, tone.vibratoDepth / 12.0 * std::sin(2.0 * kPi * tone.vibratoHz * t));
        const double inc = hz / kRate;
        float v = oscillator(tone.wave, phase, inc);
        if (tone.detune != 0) v = 0.5f * (v + oscillator(tone.wave, phase2, inc * ratio2));
        phase += inc;
        phase2 += inc * ratio2;
        if (tone.lowpass > 0) {
            if (i % 32 == 0) lp.set(Biquad::Kind::LowPass, tone.lowpass, 0.707);
            v = lp.process(v);
        }
        out[first + i] += static_cast<float>(v * tone.gain * tone.env.level(t, tone.hold));
    }
}

void addNoise(Buffer& out, double start, const NoiseBurst& burst) {
    const size_t first = static_cast<size_t>(std::max(0.0, start) * kRate);
    const size_t count = static_cast<size_t>(burst.env.length(burst.hold) * kRate) + 1;
    Noise noise(burst.seed);
    Biquad f;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The cutoff sweeps, so the coefficients are refreshed every 16 samples, the first
        // included, before process needs them.
        if (i % 16 == 0) f.set(burst.filter, burst.cutoff.at(t), burst.q);
        const float v = f.process(noise.white());
        out[first + i] += static_cast<float>(v * burst.gain * burst.env.level(t, burst.hold));
    }
}

void drive(Buffer& b, float amount) {
    // Scales so that an input of 1 still comes out as 1 while quieter samples rise: with amount 2,
    // 0.5 becomes about 0.79. The amount must not be zero.
    const float norm = 1.0f / std::tanh(amount);
    for (float& s : b) s = std::tanh(s * amount) * norm;
}

void echo(Buffer& b, double delaySeconds, float feedback, float mix, bool circular) {
    const size_t d = static_cast<size_t>(delaySeconds * kRate);
    if (d == 0 || d >= b.size()) return;
    Buffer wet(b.size(), 0.0f);
    // Two passes round a loop so the tail of the end feeds its start.
    const int passes = circular ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < b.size(); ++i) {
            const size_t from = i >= d ? i - d : (circular ? i + b.size() - d : SIZE_MAX);
            if (from == SIZE_MAX) continue;
            // Reading wet as well as b makes the echoes repeat, each one feedback times the last.
            // b stays dry until the final mix.
            wet[i] = (b[from] + wet[from]) * feedback;
        }
    for (size_t i = 0; i < b.size(); ++i) b[i] += wet[i] * mix;
}

void finish(Buffer& b, float peak, double fadeInMs, double fadeOutMs) {
    // DC blocker.
    float px = 0, py = 0;
    const float r = 1.0f - static_cast<float>(2.0 * kPi * 20.0 / kRate);
    for (float& s : b) {
        const float y = s - px + r * py;
        px = s, py = y, s = y;
    }
    // The peak is measured after the DC blocker, which changes it, and a silent buffer skips the
    // scaling.
    float most = 0;
    for (float s : b) most = std::max(most, std::fabs(s));
    if (most > 0)
        for (float& s : b) s *= peak / most;
    // The added 1 keeps the divisor above zero in a non-empty buffer, so even a 0 ms fade sets the
    // end sample to zero.
    const size_t in = std::min(b.size(), static_cast<size_t>(fadeInMs * kRate / 1000.0) + 1);
    const size_t out = std::min(b.size(), static_cast<size_t>(fadeOutMs * kRate / 1000.0) + 1);
    for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

} // namespace soundcook
