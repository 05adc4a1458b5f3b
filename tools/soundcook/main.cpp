// soundcook OUT_DIR: synthesises every effect and music loop of the game
// into OUT_DIR (the build's assets) as Ogg Vorbis, and sounds.json, the
// manifest the game's mixer reads (name, file, group, priority, cap, level,
// pitch spread, length and the length limit).
#include "Cook.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using namespace soundcook;

// Every sound goes out as Ogg Vorbis: the web build downloads them all, and
// a short effect as 16-bit WAV is about five times its Vorbis bytes once
// both are Brotli-compressed.
// Vorbis overshoots a sharp peak (up to 15 % on the explosion and the bolt)
// and rings up to a few milliseconds before a sharp attack, so effects peak
// at 0.8 of full scale, start on 10 ms of silence (under a frame: the mixer
// starts voices once a frame anyway) and end on 5 ms.
constexpr float kEffectPeak = 0.8f;
constexpr size_t kEffectLead = kRate / 100;
constexpr size_t kEffectTail = kRate / 200;
// libvorbis quality (-0.1..1): effects high, as their attacks are what is
// heard; the music's pads and drums hold up lower.
constexpr float kEffectQuality = 0.5f;
constexpr float kMusicQuality = 0.0f;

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
        finish(b, kEffectPeak);
        b.insert(b.begin(), kEffectLead, 0.0f);
        b.insert(b.end(), kEffectTail, 0.0f);
        const double seconds = static_cast<double>(b.size()) / kRate;
        if (seconds > row.limitSeconds) {
            std::fprintf(stderr, "soundcook: %s is %.2f s, past its limit of %.2f s\n", row.name, seconds,
                         row.limitSeconds);
            return 1;
        }
        const std::string file = std::string("sfx_") + row.name + ".ogg";
        if (!writeVorbis((out / file).string(), b, kEffectQuality)) {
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
        if (!writeVorbis((out / file).string(), row.samples, kMusicQuality)) {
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
