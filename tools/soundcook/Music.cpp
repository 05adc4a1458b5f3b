// The two music loops, written as patterns on a small step sequencer. Each
// loop is eight bars; notes that ring past the last bar fold onto the first,
// so the loop has no seam.
#include "Cook.h"

#include <algorithm>
#include <functional>

namespace soundcook {
namespace {

using K = Biquad::Kind;

// A loop being written: beats to seconds, and a tail for notes that ring on.
struct Loop {
    double bpm;
    int bars;
    Buffer b;
    Loop(double tempo, int barCount) : bpm(tempo), bars(barCount), b(silence(seconds() + 3.0)) {}
    double beat() const { return 60.0 / bpm; }
    double seconds() const { return bars * 4 * beat(); }
    double at(double beats) const { return beats * beat(); }
    // The loop's own length, the tail folded onto its start.
    Buffer folded() const {
        const size_t n = static_cast<size_t>(std::lround(seconds() * kRate));
        Buffer out(b.begin(), b.begin() + n);
        for (size_t i = n; i < b.size(); ++i) out[(i - n) % n] += b[i];
        return out;
    }
};

// Instruments: each adds one note at `beats` lasting `len` beats.
void kick(Loop& l, double beats, float v) {
    addTone(l.b, l.at(beats), {Wave::Sine, {150, 42, 0.09}, {0.001, 0.28, 0, 0}, 0.0, 0.9f * v});
    addNoise(l.b, l.at(beats), {K::LowPass, {3000, 800, 0.02}, 0.8, {0.0005, 0.015, 0, 0}, 0.0, 0.25f * v, 3});
}
void snare(Loop& l, double beats, float v) {
    addTone(l.b, l.at(beats), {Wave::Triangle, {240, 170, 0.05}, {0.001, 0.1, 0, 0}, 0.0, 0.35f * v});
    addNoise(l.b, l.at(beats), {K::BandPass, {3500, 2500, 0.15}, 0.9, {0.001, 0.17, 0, 0}, 0.0, 0.55f * v, 5});
}
void hat(Loop& l, double beats, float v, uint32_t seed) {
    addNoise(l.b, l.at(beats), {K::HighPass, {8000, 8000, 1}, 0.9, {0.0005, 0.045, 0, 0}, 0.0, 0.3f * v, seed});
}
void tom(Loop& l, double beats, double hz, float v) {
    addTone(l.b, l.at(beats), {Wave::Sine, {hz * 1.6, hz, 0.06}, {0.001, 0.3, 0, 0}, 0.0, 0.7f * v});
}
void bass(Loop& l, double beats, double len, double note, float v) {
    addTone(l.b, l.at(beats),
            {Wave::Saw,
             {midiHz(note), midiHz(note), 1},
             {0.004, 0.15, 0.5, 0.05},
             l.at(len) * 0.9,
             0.45f * v,
             0,
             0,
             0.07,
             700});
}
void pad(Loop& l, double beats, double len, double note, float v) {
    addTone(l.b, l.at(beats),
            {Wave::Saw,
             {midiHz(note), midiHz(note), 1},
             {0.5, 0.5, 0.7, 1.2},
             l.at(len),
             0.12f * v,
             4.5,
             0.08,
             0.12,
             1100});
}
void pluck(Loop& l, double beats, double note, float v) {
    addTone(l.b, l.at(beats), {Wave::Triangle, {midiHz(note), midiHz(note), 1}, {0.002, 0.35, 0, 0}, 0.0, 0.3f * v});
    addTone(l.b, l.at(beats),
            {Wave::Sine, {midiHz(note + 12), midiHz(note + 12), 1}, {0.001, 0.12, 0, 0}, 0.0, 0.1f * v});
}
void lead(Loop& l, double beats, double len, double note, float v) {
    addTone(l.b, l.at(beats),
            {Wave::Pulse25,
             {midiHz(note), midiHz(note), 1},
             {0.01, 0.2, 0.6, 0.12},
             l.at(len),
             0.18f * v,
             5.5,
             0.15,
             0,
             2600});
}
void stab(Loop& l, double beats, double note, float v) {
    addTone(l.b, l.at(beats),
            {Wave::Saw, {midiHz(note), midiHz(note), 1}, {0.003, 0.18, 0, 0.05}, 0.0, 0.22f * v, 0, 0, 0.1, 2200});
}

// Chords, one a bar pair: root notes and triads (MIDI numbers).
struct Chord {
    int root;
    int third;
    int fifth;
};

Buffer menuLoop() {
    // Calm and open: A minor, F, C, G at 84 beats a minute.
    Loop l(84, 8);
    const Chord chords[4] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& c = chords[bar / 2];
        const double b0 = bar * 4.0;
        if (bar % 2 == 0)
            for (int n : {c.root, c.third, c.fifth}) pad(l, b0, 7.6, n + 12, 1.0f);
        bass(l, b0, 3.5, c.root - 12, 0.55f);
        const int arp[8] = {c.root + 12, c.fifth + 12, c.third + 24, c.fifth + 12,
                            c.root + 24, c.fifth + 12, c.third + 24, c.fifth + 24};
        for (int s = 0; s < 8; ++s) pluck(l, b0 + s * 0.5, arp[s], s % 2 ? 0.5f : 0.8f);
        for (int s = 0; s < 4; ++s) hat(l, b0 + s + 0.5, 0.35f, static_cast<uint32_t>(200 + bar * 4 + s));
    }
    echo(l.b, l.beat() * 0.75, 0.35f, 0.4f, false);
    return l.folded();
}

// The run: D minor, driving, 132 beats a minute; the layer (below) adds
// toms, sixteenth hats, stabs and a high lead from the boss minutes on.
constexpr double kRunBpm = 132;
const Chord kRunChords[4] = {{50, 53, 57}, {46, 50, 53}, {48, 52, 55}, {45, 49, 52}};

Buffer runLoop() {
    Loop l(kRunBpm, 8);
    const double melody[16] = {74, 72, 69, 72, 70, 69, 65, 67, 72, 70, 67, 64, 69, 67, 64, 61};
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& c = kRunChords[bar / 2];
        const double b0 = bar * 4.0;
        for (int beat = 0; beat < 4; ++beat) kick(l, b0 + beat, beat == 0 ? 1.0f : 0.8f);
        snare(l, b0 + 1, 0.8f);
        snare(l, b0 + 3, 0.8f);
        for (int s = 0; s < 8; ++s)
            hat(l, b0 + s * 0.5, s % 2 ? 0.7f : 0.35f, static_cast<uint32_t>(300 + bar * 8 + s));
        for (int s = 0; s < 8; ++s) bass(l, b0 + s * 0.5, 0.45, (s == 3 || s == 7 ? c.fifth : c.root) - 12, 0.9f);
        if (bar % 2 == 0)
            for (int n : {c.root, c.third, c.fifth}) pad(l, b0, 7.8, n + 12, 0.6f);
        lead(l, b0, 1.8, melody[bar * 2], 0.8f);
        lead(l, b0 + 2, 1.8, melody[bar * 2 + 1], 0.8f);
    }
    echo(l.b, l.beat() * 0.5, 0.25f, 0.25f, false);
    return l.folded();
}

Buffer runLayer() {
    Loop l(kRunBpm, 8);
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& c = kRunChords[bar / 2];
        const double b0 = bar * 4.0;
        for (int s = 0; s < 16; ++s)
            hat(l, b0 + s * 0.25, s % 4 == 2 ? 0.6f : 0.3f, static_cast<uint32_t>(500 + bar * 16 + s));
        tom(l, b0 + 2.5, 110, 0.7f);
        tom(l, b0 + 3.25, 82, 0.8f);
        tom(l, b0 + 3.75, 65, 0.9f);
        for (double at : {0.0, 0.75, 1.5, 2.5}) {
            stab(l, b0 + at, c.root + 12, 0.8f);
            stab(l, b0 + at, c.fifth + 12, 0.6f);
        }
        const int arp[4] = {c.root + 24, c.third + 24, c.fifth + 24, c.third + 24};
        for (int s = 0; s < 8; ++s) pluck(l, b0 + s * 0.5, arp[s % 4], 0.6f);
    }
    drive(l.b, 1.3f);
    return l.folded();
}

} // namespace

std::vector<MusicRow> cookMusic() {
    std::vector<MusicRow> rows;
    rows.push_back({"music_menu", 0.5f, menuLoop()});
    rows.push_back({"music_run", 0.45f, runLoop()});
    rows.push_back({"music_run_layer", 0.4f, runLayer()});
    // Loops are scaled, not faded: their ends must meet.
    for (MusicRow& row : rows) {
        float most = 0;
        for (float s : row.samples) most = std::max(most, std::fabs(s));
        if (most > 0)
            for (float& s : row.samples) s *= 0.85f / most;
    }
    return rows;
}

} // namespace soundcook
