// Every effect of the game, each a few synthesiser parts. Levels are set
// in the table (Cook.cpp); here every sound is made at full scale.
#include "Cook.h"

namespace soundcook {
namespace {

using K = Biquad::Kind;

Envelope perc(double attack, double decay) { return {attack, decay, 0.0, 0.0}; }
Envelope shaped(double attack, double decay, double sustain, double release) {
    return {attack, decay, sustain, release};
}

// A knife cutting air: band-passed noise sweeping up then down, quick.
Buffer bladeSwish() {
    Buffer b = silence(0.20);
    addNoise(b, 0.0, {K::BandPass, {900, 4200, 0.09}, 1.6, shaped(0.03, 0.12, 0, 0.03), 0.10, 1.0f, 11});
    addNoise(b, 0.02, {K::HighPass, {5000, 2500, 0.15}, 0.7, perc(0.02, 0.14), 0.14, 0.35f, 12});
    return b;
}

// A pistol: a sharp crack of bright noise over a short low thump.
Buffer pistolShot() {
    Buffer b = silence(0.22);
    addNoise(b, 0.0, {K::HighPass, {2500, 900, 0.08}, 0.7, perc(0.0005, 0.06), 0.0, 1.0f, 21});
    addNoise(b, 0.0, {K::LowPass, {1800, 300, 0.18}, 0.9, perc(0.001, 0.18), 0.0, 0.7f, 22});
    addTone(b, 0.0, {Wave::Sine, {180, 55, 0.1}, perc(0.001, 0.12), 0.0, 0.9f});
    return b;
}

// The rifle: tighter and brighter than the pistol, for a fast burst.
Buffer rifleShot() {
    Buffer b = silence(0.14);
    addNoise(b, 0.0, {K::HighPass, {3200, 1400, 0.05}, 0.8, perc(0.0005, 0.04), 0.0, 1.0f, 31});
    addNoise(b, 0.0, {K::BandPass, {1400, 500, 0.1}, 1.0, perc(0.001, 0.1), 0.0, 0.6f, 32});
    addTone(b, 0.0, {Wave::Sine, {240, 70, 0.06}, perc(0.0008, 0.07), 0.0, 0.7f});
    drive(b, 1.6f);
    return b;
}

// A rocket leaving the tube: a pop, then a rising hiss that fades away.
Buffer rocketLaunch() {
    Buffer b = silence(0.55);
    addTone(b, 0.0, {Wave::Sine, {120, 45, 0.15}, perc(0.002, 0.2), 0.0, 0.9f});
    addNoise(b, 0.0, {K::LowPass, {900, 200, 0.1}, 0.8, perc(0.001, 0.1), 0.0, 0.8f, 41});
    addNoise(b, 0.02, {K::BandPass, {500, 3500, 0.45}, 1.2, shaped(0.06, 0.4, 0, 0.05), 0.4, 0.9f, 42});
    return b;
}

// A blast: a deep thump and a roar of noise whose top closes down.
Buffer explosion() {
    Buffer b = silence(0.9);
    addTone(b, 0.0, {Wave::Sine, {110, 32, 0.4}, perc(0.002, 0.5), 0.0, 1.0f});
    addNoise(b, 0.0, {K::LowPass, {6000, 180, 0.7}, 0.8, perc(0.001, 0.8), 0.0, 1.0f, 51});
    addNoise(b, 0.0, {K::HighPass, {3000, 3000, 1}, 0.7, perc(0.0005, 0.05), 0.0, 0.6f, 52});
    drive(b, 2.0f);
    return b;
}

// The coil's arc: a buzzing saw around 110 Hz with a crackle on top.
Buffer zap() {
    Buffer b = silence(0.30);
    addTone(b, 0.0, {Wave::Saw, {220, 140, 0.25}, shaped(0.005, 0.2, 0.2, 0.06), 0.2, 0.6f, 31, 0.6, 0.15, 2400});
    addNoise(b, 0.0, {K::HighPass, {4000, 2500, 0.2}, 0.7, perc(0.001, 0.2), 0.0, 0.5f, 61});
    return b;
}

// A lightning bolt: a bright snap, then a rolling thunder tail.
Buffer bolt() {
    Buffer b = silence(0.7);
    addNoise(b, 0.0, {K::HighPass, {6000, 2000, 0.05}, 0.8, perc(0.0005, 0.05), 0.0, 1.0f, 71});
    addTone(b, 0.0, {Wave::Saw, {1400, 200, 0.08}, perc(0.001, 0.09), 0.0, 0.5f, 0, 0, 0.3, 5000});
    addNoise(b, 0.03, {K::LowPass, {1400, 120, 0.6}, 0.9, shaped(0.02, 0.6, 0, 0.05), 0.0, 0.9f, 72});
    drive(b, 1.8f);
    return b;
}

// The field generator's hum: two detuned low squares with a slow throb.
Buffer coilHum() {
    Buffer b = silence(0.6);
    addTone(b, 0.0, {Wave::Square, {82, 98, 0.5}, shaped(0.06, 0.2, 0.6, 0.2), 0.35, 0.8f, 7, 0.25, 0.12, 900});
    addTone(b, 0.0, {Wave::Sine, {164, 196, 0.5}, shaped(0.05, 0.2, 0.5, 0.2), 0.35, 0.5f});
    return b;
}

// The intercom: two radio beeps and a burst of band-limited static.
Buffer radioChirp() {
    Buffer b = silence(0.34);
    addTone(b, 0.0, {Wave::Square, {1800, 2300, 0.06}, perc(0.002, 0.06), 0.0, 0.5f, 0, 0, 0, 3500});
    addTone(b, 0.09, {Wave::Square, {2300, 1600, 0.06}, perc(0.002, 0.07), 0.0, 0.5f, 0, 0, 0, 3500});
    addNoise(b, 0.16, {K::BandPass, {1800, 1200, 0.15}, 2.0, shaped(0.005, 0.14, 0, 0.02), 0.1, 0.6f, 81});
    return b;
}

// A hit on a monster: a short, dull knock (many land at once; it stays low).
Buffer hit() {
    Buffer b = silence(0.09);
    addTone(b, 0.0, {Wave::Sine, {300, 120, 0.05}, perc(0.001, 0.06), 0.0, 0.9f});
    addNoise(b, 0.0, {K::BandPass, {1600, 700, 0.05}, 1.2, perc(0.0008, 0.04), 0.0, 0.6f, 91});
    return b;
}

// A monster's end: a soft wet pop falling in pitch.
Buffer kill() {
    Buffer b = silence(0.24);
    addTone(b, 0.0, {Wave::Triangle, {520, 130, 0.16}, perc(0.002, 0.18), 0.0, 0.8f});
    addNoise(b, 0.0, {K::LowPass, {2500, 400, 0.15}, 0.9, perc(0.001, 0.12), 0.0, 0.5f, 101});
    return b;
}

// A gem: a bright glassy blip (played higher along a quick streak).
Buffer gem() {
    Buffer b = silence(0.16);
    addTone(b, 0.0, {Wave::Sine, {1568, 1568, 1}, perc(0.001, 0.12), 0.0, 0.7f});
    addTone(b, 0.0, {Wave::Sine, {3136, 3136, 1}, perc(0.001, 0.06), 0.0, 0.25f});
    addTone(b, 0.0, {Wave::Triangle, {2349, 2349, 1}, perc(0.001, 0.08), 0.0, 0.25f});
    return b;
}

// Gold: two coin clinks, metallic (inharmonic partials).
Buffer gold() {
    Buffer b = silence(0.32);
    for (int k = 0; k < 2; ++k) {
        const double at = k * 0.08, base = k ? 2637 : 2093;
        addTone(b, at, {Wave::Sine, {base, base, 1}, perc(0.001, 0.2), 0.0, 0.5f});
        addTone(b, at, {Wave::Sine, {base * 2.76, base * 2.76, 1}, perc(0.001, 0.08), 0.0, 0.25f});
        addTone(b, at, {Wave::Sine, {base * 5.4, base * 5.4, 1}, perc(0.001, 0.04), 0.0, 0.12f});
    }
    return b;
}

// Healing: a rising major arpeggio with a soft shimmer.
Buffer heal() {
    Buffer b = silence(0.7);
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        addTone(
            b, i * 0.07,
            {Wave::Triangle, {midiHz(notes[i]), midiHz(notes[i]), 1}, shaped(0.01, 0.3, 0, 0.1), 0.05, 0.5f, 5, 0.1});
    addNoise(b, 0.0, {K::BandPass, {3000, 7000, 0.6}, 3.0, shaped(0.2, 0.4, 0, 0.05), 0.2, 0.12f, 111});
    return b;
}

// The magnet: a sweep upward with a fast wobble, every gem flying in.
Buffer magnet() {
    Buffer b = silence(0.85);
    addTone(b, 0.0, {Wave::Saw, {140, 900, 0.7}, shaped(0.05, 0.6, 0.2, 0.15), 0.6, 0.5f, 14, 0.6, 0.1, 2500});
    addNoise(b, 0.0, {K::BandPass, {600, 4000, 0.7}, 1.5, shaped(0.1, 0.5, 0.2, 0.15), 0.6, 0.4f, 121});
    return b;
}

// The level-up fanfare: a brass-like arpeggio to a held chord.
Buffer levelUp() {
    Buffer b = silence(1.3);
    const double run[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i)
        addTone(b, i * 0.09,
                {Wave::Saw,
                 {midiHz(run[i]), midiHz(run[i]), 1},
                 shaped(0.01, 0.1, 0.4, 0.08),
                 0.08,
                 0.35f,
                 0,
                 0,
                 0.08,
                 3000});
    const double chord[] = {72, 76, 79, 84};
    for (double n : chord)
        addTone(b, 0.36,
                {Wave::Saw, {midiHz(n), midiHz(n), 1}, shaped(0.02, 0.3, 0.5, 0.4), 0.5, 0.25f, 5, 0.12, 0.1, 2600});
    addNoise(b, 0.36, {K::HighPass, {7000, 7000, 1}, 0.7, shaped(0.01, 0.6, 0, 0.1), 0.2, 0.08f, 131});
    return b;
}

// An award taken: a confident two-note confirmation.
Buffer award() {
    Buffer b = silence(0.4);
    addTone(b, 0.0, {Wave::Triangle, {midiHz(76), midiHz(76), 1}, perc(0.003, 0.15), 0.0, 0.6f});
    addTone(b, 0.08, {Wave::Triangle, {midiHz(83), midiHz(83), 1}, perc(0.003, 0.28), 0.0, 0.6f});
    addTone(b, 0.08, {Wave::Sine, {midiHz(95), midiHz(95), 1}, perc(0.002, 0.12), 0.0, 0.2f});
    return b;
}

// A reroll: cards shuffled (three quick noise flicks) and a small rise.
Buffer reroll() {
    Buffer b = silence(0.36);
    for (int i = 0; i < 3; ++i)
        addNoise(b, i * 0.07,
                 {K::BandPass, {2500, 4500, 0.05}, 2.0, perc(0.002, 0.05), 0.0, 0.7f, static_cast<uint32_t>(141 + i)});
    addTone(b, 0.18, {Wave::Triangle, {midiHz(74), midiHz(81), 0.1}, perc(0.004, 0.14), 0.0, 0.45f});
    return b;
}

// The treasure box landing: a wooden thud and a rattle.
Buffer boxDrop() {
    Buffer b = silence(0.5);
    addTone(b, 0.0, {Wave::Sine, {150, 60, 0.15}, perc(0.002, 0.25), 0.0, 1.0f});
    addNoise(b, 0.0, {K::BandPass, {700, 400, 0.2}, 1.5, perc(0.001, 0.15), 0.0, 0.7f, 151});
    for (int i = 0; i < 3; ++i)
        addNoise(b, 0.12 + i * 0.07,
                 {K::BandPass,
                  {1800, 1800, 1},
                  3.0,
                  perc(0.001, 0.04),
                  0.0,
                  0.35f / (i + 1),
                  static_cast<uint32_t>(152 + i)});
    return b;
}

// The box opening: a swelling shimmer that rises into a bright chord.
Buffer boxOpen() {
    Buffer b = silence(1.6);
    addNoise(b, 0.0, {K::BandPass, {800, 6000, 1.0}, 2.0, shaped(0.9, 0.5, 0, 0.1), 1.0, 0.5f, 161});
    const double chord[] = {72, 79, 84, 88, 91};
    for (int i = 0; i < 5; ++i)
        addTone(b, 0.9 + i * 0.03,
                {Wave::Sine, {midiHz(chord[i]), midiHz(chord[i]), 1}, perc(0.005, 0.6), 0.0, 0.3f, 6, 0.08});
    return b;
}

// One tick of the gold counting up: a tiny high click.
Buffer countTick() {
    Buffer b = silence(0.05);
    addTone(b, 0.0, {Wave::Sine, {3520, 3300, 0.03}, perc(0.0005, 0.025), 0.0, 0.8f});
    return b;
}

// A button: a short rounded pluck.
Buffer tap() {
    Buffer b = silence(0.07);
    addTone(b, 0.0, {Wave::Triangle, {880, 700, 0.05}, perc(0.001, 0.05), 0.0, 0.9f});
    addNoise(b, 0.0, {K::HighPass, {5000, 5000, 1}, 0.7, perc(0.0005, 0.008), 0.0, 0.3f, 171});
    return b;
}

// A tab: two soft upward notes, lighter than a button.
Buffer tab() {
    Buffer b = silence(0.12);
    addTone(b, 0.0, {Wave::Sine, {midiHz(79), midiHz(79), 1}, perc(0.001, 0.04), 0.0, 0.7f});
    addTone(b, 0.04, {Wave::Sine, {midiHz(86), midiHz(86), 1}, perc(0.001, 0.06), 0.0, 0.6f});
    return b;
}

// The hero hurt: a low punch with a gritty edge.
Buffer hurt() {
    Buffer b = silence(0.25);
    addTone(b, 0.0, {Wave::Square, {200, 80, 0.15}, perc(0.002, 0.18), 0.0, 0.7f, 0, 0, 0, 1200});
    addNoise(b, 0.0, {K::LowPass, {2000, 500, 0.15}, 0.9, perc(0.001, 0.1), 0.0, 0.6f, 181});
    drive(b, 1.5f);
    return b;
}

// Low health: a heartbeat, two thumps.
Buffer lowHealth() {
    Buffer b = silence(0.62);
    addTone(b, 0.0, {Wave::Sine, {70, 45, 0.12}, perc(0.004, 0.16), 0.0, 1.0f});
    addTone(b, 0.22, {Wave::Sine, {62, 40, 0.12}, perc(0.004, 0.22), 0.0, 0.8f});
    addTone(b, 0.0, {Wave::Triangle, {140, 90, 0.05}, perc(0.002, 0.05), 0.0, 0.25f});
    return b;
}

// A boss arriving: a gong-like hit and a low brass swell with a drum roll.
Buffer bossArrival() {
    Buffer b = silence(2.6);
    addTone(b, 0.0, {Wave::Sine, {60, 35, 0.5}, perc(0.002, 0.9), 0.0, 1.0f});
    addNoise(b, 0.0, {K::LowPass, {3000, 200, 1.2}, 0.8, perc(0.002, 1.4), 0.0, 0.6f, 191});
    for (double n : {38.0, 45.0, 50.0})
        addTone(b, 0.1,
                {Wave::Saw, {midiHz(n), midiHz(n), 1}, shaped(0.6, 0.6, 0.6, 0.8), 1.0, 0.35f, 4.5, 0.15, 0.1, 700});
    for (int i = 0; i < 10; ++i)
        addTone(b, 0.9 + i * 0.09, {Wave::Sine, {110, 50, 0.08}, perc(0.002, 0.09), 0.0, 0.15f + 0.05f * i});
    drive(b, 1.4f);
    return b;
}

// The hero's death: a falling, fading minor line.
Buffer death() {
    Buffer b = silence(1.6);
    const double notes[] = {69, 65, 62, 57};
    for (int i = 0; i < 4; ++i)
        addTone(b, i * 0.25,
                {Wave::Triangle,
                 {midiHz(notes[i]), midiHz(notes[i] - 0.5), 0.4},
                 shaped(0.01, 0.3, 0.3, 0.3),
                 0.2,
                 0.5f,
                 5,
                 0.1,
                 0.1});
    addTone(b, 0.0, {Wave::Sine, {110, 40, 1.4}, shaped(0.05, 1.2, 0, 0.1), 0.0, 0.4f});
    return b;
}

// The results: a warm, settling chord.
Buffer results() {
    Buffer b = silence(1.9);
    const double chord[] = {60, 64, 67, 72};
    for (int i = 0; i < 4; ++i)
        addTone(b, i * 0.12,
                {Wave::Triangle,
                 {midiHz(chord[i]), midiHz(chord[i]), 1},
                 shaped(0.02, 0.8, 0.3, 0.6),
                 0.6,
                 0.35f,
                 4,
                 0.08,
                 0.08});
    return b;
}

} // namespace

const std::vector<EffectRow>& effectTable() {
    // name, group, priority, cap, gain, pitch jitter, length limit (s), maker
    static const std::vector<EffectRow> rows = {
        {"fire_blade", "effect", 2, 2, 0.394f, 0.06f, 0.3, bladeSwish},
        {"fire_pistol", "effect", 2, 2, 0.338f, 0.05f, 0.3, pistolShot},
        {"fire_rifle", "effect", 2, 3, 0.191f, 0.06f, 0.2, rifleShot},
        {"fire_rocket", "effect", 3, 2, 0.394f, 0.04f, 0.7, rocketLaunch},
        {"explosion", "effect", 3, 2, 0.506f, 0.08f, 1.0, explosion},
        {"fire_zap", "effect", 2, 2, 0.281f, 0.06f, 0.4, zap},
        {"fire_bolt", "effect", 3, 2, 0.36f, 0.08f, 0.8, bolt},
        {"fire_hum", "effect", 2, 1, 0.338f, 0.03f, 0.7, coilHum},
        {"fire_chirp", "effect", 2, 2, 0.247f, 0.04f, 0.4, radioChirp},
        {"hit", "effect", 1, 3, 0.225f, 0.12f, 0.12, hit},
        {"kill", "effect", 1, 3, 0.315f, 0.10f, 0.3, kill},
        {"gem", "effect", 1, 3, 0.247f, 0.0f, 0.2, gem},
        {"gold", "effect", 4, 2, 0.394f, 0.03f, 0.4, gold},
        {"heal", "effect", 4, 1, 0.45f, 0.0f, 0.8, heal},
        {"magnet", "effect", 5, 1, 0.506f, 0.0f, 1.0, magnet},
        {"hurt", "effect", 4, 1, 0.506f, 0.06f, 0.3, hurt},
        {"low_health", "effect", 6, 1, 0.675f, 0.0f, 0.7, lowHealth},
        {"boss", "effect", 9, 1, 0.85f, 0.0f, 2.8, bossArrival},
        {"death", "effect", 9, 1, 0.7f, 0.0f, 1.8, death},
        {"level_up", "interface", 8, 1, 0.55f, 0.0f, 1.4, levelUp},
        {"award", "interface", 7, 1, 0.562f, 0.0f, 0.5, award},
        {"reroll", "interface", 7, 1, 0.562f, 0.0f, 0.45, reroll},
        {"box_drop", "interface", 8, 1, 0.675f, 0.0f, 0.6, boxDrop},
        {"box_open", "interface", 8, 1, 0.55f, 0.0f, 1.8, boxOpen},
        {"count_tick", "interface", 6, 2, 0.338f, 0.02f, 0.08, countTick},
        {"tap", "interface", 7, 2, 0.506f, 0.03f, 0.1, tap},
        {"tab", "interface", 7, 2, 0.45f, 0.0f, 0.15, tab},
        {"results", "interface", 8, 1, 0.55f, 0.0f, 2.0, results},
    };
    return rows;
}

} // namespace soundcook
