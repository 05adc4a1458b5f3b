// The sound's work per frame in a crowded minute, and the cook.
//
// BM_AudioCrowdedFrame/D: one frame of the requests a crowded late minute
// makes (six weapons at level 8 into minute 19's stream: every frame a
// score of hits, kills and gems, and each weapon's shot on its own beat),
// then the mixer's frame; D = 0 on the device that plays nothing (headless
// runs), 1 on OpenAL Soft's loopback mix, which renders the frame's 1/60 s
// in the timed loop (a real device mixes on its own thread). Counters:
// voices sounding after the frame, allocations a frame (0: the mixer holds
// everything from open), sounds started a frame.
//
// BM_SoundCook: the sound cooker making every sound (a child process).
#include "bench/core/AllocationCounter.h"

#include "engine/audio/Audio.h"
#include "engine/audio/OpenAlDevice.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string kManifest = std::string(CF_ASSET_DIR) + "/sounds.json";

void BM_AudioCrowdedFrame(benchmark::State& state) {
    const auto wav = std::filesystem::temp_directory_path() / "cf_bench_mix.wav";
    std::string error;
    std::unique_ptr<eng::AudioDevice> device;
    if (state.range(0) == 1)
        device = eng::OpenAlDevice::openLoopback(eng::Audio::kVoices, wav.string(), 22050, error);
    else
        device = std::make_unique<eng::NullAudioDevice>();
    if (!device || !eng::Audio::open(std::move(device), kManifest, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const int hit = eng::Audio::find("hit"), kill = eng::Audio::find("kill"), gem = eng::Audio::find("gem");
    const int weapons[6] = {eng::Audio::find("fire_rifle"),  eng::Audio::find("fire_zap"),
                            eng::Audio::find("explosion"),   eng::Audio::find("fire_bolt"),
                            eng::Audio::find("fire_rocket"), eng::Audio::find("fire_blade")};
    // Frames between shots of each weapon at level 8 (rifle bursts, the
    // coil's ticks, grenades, bolts, rockets, slashes).
    const int beats[6] = {6, 30, 60, 45, 50, 40};
    eng::Audio::playMusic("music_run", "music_run_layer", 0.1f);
    eng::Audio::setMusicLayer(1.0f, 0.1f);
    for (int i = 0; i < 30; ++i) eng::Audio::update(1.0f / 60.0f);
    const int64_t startedBefore = eng::Audio::stats().started;
    int64_t frame = 0;
    bench_support::AllocationTally allocations;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) eng::Audio::play(hit);
        for (int i = 0; i < 4; ++i) eng::Audio::play(kill);
        for (int i = 0; i < 4; ++i) eng::Audio::play(gem, 1.0f + 0.05f * static_cast<float>(i));
        for (int w = 0; w < 6; ++w)
            if (frame % beats[w] == 0) eng::Audio::play(weapons[w]);
        eng::Audio::update(1.0f / 60.0f);
        ++frame;
    }
    allocations.report(state);
    const eng::AudioStats stats = eng::Audio::stats();
    state.counters["voices"] = stats.voices + stats.musicVoices;
    state.counters["started/frame"] =
        benchmark::Counter(static_cast<double>(stats.started - startedBefore), benchmark::Counter::kAvgIterations);
    eng::Audio::close();
    std::filesystem::remove(wav);
}
BENCHMARK(BM_AudioCrowdedFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SoundCook(benchmark::State& state) {
    const auto out = std::filesystem::temp_directory_path() / "cf_bench_soundcook";
    const std::string command = std::string(CF_SOUNDCOOK) + " " + out.string() + " > /dev/null";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("soundcook failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::filesystem::remove_all(out);
}
BENCHMARK(BM_SoundCook)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
