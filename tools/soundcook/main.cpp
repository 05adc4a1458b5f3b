// soundcook OUT_DIR: synthesises every effect and music loop of the game
// into OUT_DIR (the build's assets): short effects as 16-bit WAV, long ones
// and the music as Ogg Vorbis, and sounds.json, the manifest the game's
// mixer reads (name, file, group, priority, cap, level, pitch spread,
// length and the length limit).
#include "Cook.h"

#include "engine/audio/WavFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using namespace soundcook;

// Effects longer than this go out as Vorbis: the long, soft ones (fanfares,
// the boss's arrival). Vorbis smears a sharp attack into the silence before
// it and past full scale, so every shot, hit and blast stays 16-bit PCM.
constexpr double kWavUpTo = 0.95;

eng::Pcm toPcm(const Buffer& b) {
    eng::Pcm pcm;
    pcm.rate = kRate;
    pcm.channels = 1;
    pcm.samples.resize(b.size());
    for (size_t i = 0; i < b.size(); ++i)
        pcm.samples[i] = static_cast<int16_t>(std::lround(std::clamp(b[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

// What an earlier cook left under another name or format would travel
// with the build (the web build packs the whole folder): gone first.
void removeEarlierCook(const std::filesystem::path& out) {
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("sfx_", 0) == 0 || name.rfind("music_", 0) == 0) std::filesystem::remove(entry.path());
    }
}

// sounds.json: the rate and one entry per cooked sound.
bool writeManifest(const std::filesystem::path& out, const nlohmann::json& sounds) {
    nlohmann::json manifest = {{"rate", kRate}, {"sounds", sounds}};
    std::ofstream f(out / "sounds.json");
    f << manifest.dump(1) << "\n";
    if (!f) {
        std::fprintf(stderr, "soundcook: cannot write sounds.json\n");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundcook OUT_DIR\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    removeEarlierCook(out);
    nlohmann::json sounds = nlohmann::json::array();
    size_t bytes = 0;
    auto wrote = [&](const std::filesystem::path& file) { bytes += std::filesystem::file_size(file); };

    for (const EffectRow& row : effectTable()) {
        Buffer b = row.make();
        // Vorbis overshoots a sharp peak a little: its effects stay lower.
        finish(b, static_cast<double>(b.size()) / kRate <= kWavUpTo ? 0.9f : 0.8f);
        double seconds = static_cast<double>(b.size()) / kRate;
        const bool wav = seconds <= kWavUpTo;
        // Vorbis rings a little before a sharp attack: its sounds start
        // and end on a few milliseconds of silence.
        if (!wav) {
            const size_t pad = kRate / 200;
            b.insert(b.begin(), pad, 0.0f);
            b.insert(b.end(), pad, 0.0f);
        }
        seconds = static_cast<double>(b.size()) / kRate;
        if (seconds > row.limitSeconds) {
            std::fprintf(stderr, "soundcook: %s is %.2f s, past its limit of %.2f s\n", row.name, seconds,
                         row.limitSeconds);
            return 1;
        }
        const std::string file = std::string("sfx_") + row.name + (wav ? ".wav" : ".ogg");
        const bool ok =
            wav ? eng::writeWav((out / file).string(), toPcm(b)) : writeVorbis((out / file).string(), b, 0.3f);
        if (!ok) {
            std::fprintf(stderr, "soundcook: cannot write %s\n", (out / file).c_str());
            return 1;
        }
        wrote(out / file);
        sounds.push_back({{"name", row.name},
                          {"file", file},
                          {"group", row.group},
                          {"priority", row.priority},
                          {"cap", row.cap},
                          {"gain", row.gain},
                          {"jitter", row.jitter},
                          {"seconds", seconds},
                          {"limit", row.limitSeconds}});
    }
    for (const MusicRow& row : cookMusic()) {
        const std::string file = std::string(row.name) + ".ogg";
        if (!writeVorbis((out / file).string(), row.samples, 0.2f)) {
            std::fprintf(stderr, "soundcook: cannot write %s\n", (out / file).c_str());
            return 1;
        }
        wrote(out / file);
        const double seconds = static_cast<double>(row.samples.size()) / kRate;
        sounds.push_back({{"name", row.name},
                          {"file", file},
                          {"group", "music"},
                          {"gain", row.gain},
                          {"seconds", seconds},
                          {"limit", seconds + 0.01}});
    }
    if (!writeManifest(out, sounds)) return 1;
    wrote(out / "sounds.json");
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::printf("soundcook: %zu sounds, %zu bytes, %.0f ms\n", sounds.size(), bytes, ms);
    return 0;
}
