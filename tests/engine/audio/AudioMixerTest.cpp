// The mixer's choices (which voice plays what, at which level) against a
// device that records them.
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace {

// Writes through pointers into the fixture's containers, because the device itself is given away
// to the mixer and the test cannot reach it afterwards. Those containers must outlive it.
struct Recorder : eng::AudioDevice {
    struct Start {
        int voice, sound;
        float gain, pitch;
    };
    std::vector<Start>* starts;
    std::vector<int>* stops;
    // The latest gain of each voice. An entry stays after its voice stops, so a value here does
    // not prove that the voice is still sounding.
    std::map<int, float>* gains;
    float* master;
    int sounds = 0;
    Recorder(std::vector<Start>* s, std::vector<int>* st, std::map<int, float>* g, float* m)
        : starts(s), stops(st), gains(g), master(m) {}
    const char* name() const override { return "recorder"; }
    bool wantsSamples() const override { return false; }
    // Ids count up from 0 in the order the sounds are added.
    int addSound(const eng::PcmView&) override { return sounds++; }
    void start(int voice, int sound, float gain, float pitch, bool) override {
        starts->push_back({voice, sound, gain, pitch});
        (*gains)[voice] = gain;
    }
    void startTogether(const int* voices, int count, const int* ids, const float* g) override {
        // Goes through start, so voices that begin together are recorded just like single ones,
        // with a pitch of 1.
        for (int i = 0; i < count; ++i) start(voices[i], ids[i], g[i], 1.0f, true);
    }
    void setGain(int voice, float gain) override { (*gains)[voice] = gain; }
    void stop(int voice) override { stops->push_back(voice); }
    void setMasterGain(float gain) override { *master = gain; }
    void endFrame(float) override {}
};

// Sounds by length and rules; "seconds" stands in for the samples.
const char* kManifest = R"({"sounds": [
  {"name": "hit", "file": "hit.wav", "group": "effect", "priority": 1, "cap": 2, "gain": 0.5, "seconds": 1.0},
  {"name": "crowd", "file": "crowd.wav", "group": "effect", "priority": 1, "cap": 100, "gain": 0.5, "seconds": 5.0},
  {"name": "quiet", "file": "quiet.wav", "group": "effect", "priority": 0, "cap": 4, "gain": 0.5, "seconds": 1.0},
  {"name": "boss", "file": "boss.wav", "group": "effect", "priority": 9, "cap": 1, "gain": 1.0, "seconds": 2.0},
  {"name": "short", "file": "short.wav", "group": "effect", "priority": 1, "cap": 4, "gain": 1.0, "jitter": 0.1, "seconds": 0.1},
  {"name": "tap", "file": "tap.wav", "group": "interface", "priority": 7, "cap": 2, "gain": 1.0, "seconds": 0.1},
  {"name": "menu", "file": "menu.ogg", "group": "music", "gain": 0.8, "seconds": 10},
  {"name": "run", "file": "run.ogg", "group": "music", "gain": 0.5, "seconds": 10},
  {"name": "run_layer", "file": "layer.ogg", "group": "music", "gain": 0.4, "seconds": 10}
]})";

class AudioMixer : public ::testing::Test {
protected:
    std::vector<Recorder::Start> starts;
    std::vector<int> stops;
    std::map<int, float> gains;
    // Begins outside the range 0 to 1, so a master gain that was never sent cannot pass for a real
    // one.
    float master = -1.0f;
    testsupport::TempDir _dir;

    void SetUp() override {
        // ctest runs every case as its own process, in parallel: each its own folder.
        const auto& dir = _dir.path();
        // The temporary stream is closed at the end of this statement, so the manifest is complete
        // on disk before open reads it.
        std::ofstream(dir / "sounds.json") << kManifest;
        std::string error;
        ASSERT_TRUE(eng::Audio::open(std::make_unique<Recorder>(&starts, &stops, &gains, &master),
                                     (dir / "sounds.json").string(), error))
            << error;
    }
    // Closes the mixer while the fixture's containers still exist, since the recorder may write to
    // them until then.
    void TearDown() override { eng::Audio::close(); }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) eng::Audio::update(dt);
    }
    static constexpr int kMusic0 = eng::Audio::kEffectVoices; // slot 0 base, +1 its layer; +2, +3 slot 1
};

TEST_F(AudioMixer, RequestsOfOneFrameMergeIntoOneLouderVoice) {
    // play only files a request; the voice starts in the next update. That is what lets several
    // requests of one frame become a single voice.
    eng::Audio::play("hit");
    frames(1);
    ASSERT_EQ(starts.size(), 1u);
    const float single = starts[0].gain;
    // About 1.17 s, longer than the 1 s of "hit", so no old voice counts towards its cap of 2.
    frames(70); // the first has ended
    starts.clear();
    for (int i = 0; i < 5; ++i) eng::Audio::play("hit");
    frames(1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_GT(starts[0].gain, single);
    // Five requests added up would be five times the gain, but the merged voice may be twice as
    // loud at most. The first request makes the voice, and the other four count as merged.
    EXPECT_LE(starts[0].gain, single * 2.0f);
    EXPECT_EQ(eng::Audio::stats().merged, 4);
}

TEST_F(AudioMixer, ASoundAtItsCapCutsItsOldestVoice) {
    for (int i = 0; i < 3; ++i) {
        eng::Audio::play("hit");
        // A frame between requests keeps them from merging. The third then exceeds the cap of 2
        // and takes the voice of the first, so three starts leave two playing.
        frames(1);
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[2].voice, starts[0].voice);
    EXPECT_EQ(eng::Audio::playing(eng::Audio::find("hit")), 2);
    EXPECT_EQ(eng::Audio::stats().stolen, 1);
}

TEST_F(AudioMixer, AFullPoolGivesWayToMoreImportantSoundsOnly) {
    for (int i = 0; i < eng::Audio::kEffectVoices; ++i) {
        // "crowd" lasts 5 s and allows 100 at once, so it is the pool that runs out here and not
        // the sound's own cap.
        eng::Audio::play("crowd");
        frames(1);
    }
    ASSERT_EQ(eng::Audio::stats().voices, eng::Audio::kEffectVoices);
    // The pool is full of priority 1. "quiet" with 0 is refused and makes up the one drop counted
    // below, while another "crowd" of equal priority still gets a voice.
    struct Case {
        const char* sound;
        bool starts;
    } cases[] = {{"boss", true}, {"quiet", false}, {"crowd", true}, {"tap", true}};
    for (const Case& c : cases) {
        const size_t before = starts.size();
        eng::Audio::play(c.sound);
        frames(1);
        EXPECT_EQ(starts.size() > before, c.starts) << c.sound;
    }
    EXPECT_EQ(eng::Audio::stats().dropped, 1);
    EXPECT_EQ(eng::Audio::playing(eng::Audio::find("boss")), 1);
}

TEST_F(AudioMixer, VoicesFreeThemselvesWhenTheirSoundEnds) {
    eng::Audio::play("short");
    eng::Audio::play("tap");
    frames(1);
    // The interface sound is part of this total as well as of its own count below.
    EXPECT_EQ(eng::Audio::stats().voices, 2);
    EXPECT_EQ(eng::Audio::stats().interfaceVoices, 1);
    // 0.2 s, twice the length of both sounds, which leaves room for "short" lasting a little
    // longer when its pitch is spread downwards.
    frames(12);
    EXPECT_EQ(eng::Audio::stats().voices, 0);
}

TEST_F(AudioMixer, PitchSpreadLeavesTheGamesRandomSourceAlone) {
    eng::Random::seed(5);
    // The comma operator throws away the first draw and keeps the second. After seeding again one
    // draw is repeated, so the draw after the sounds matches only if playing them took none.
    const int expected = (eng::Random::range(0, 1000000), eng::Random::range(0, 1000000));
    eng::Random::seed(5);
    eng::Random::range(0, 1000000);
    for (int i = 0; i < 4; ++i) eng::Audio::play("short", 1.0f + 0.1f * i);
    frames(1);
    EXPECT_EQ(eng::Random::range(0, 1000000), expected);
    ASSERT_EQ(starts.size(), 1u);
    // Merged requests keep the highest pitch; the spread stays within 10 %.
    EXPECT_NEAR(starts[0].pitch, 1.3f, 1.3f * 0.1f + 1e-4f);
}

TEST_F(AudioMixer, MusicCrossfadesAndItsLayerFollowsItsLevel) {
    eng::Audio::playMusic("menu", "", 0.5f);
    frames(60);
    EXPECT_NEAR(gains[kMusic0 + 2], 0.8f, 1e-3f); // the first music takes slot 1
    EXPECT_EQ(eng::Audio::musicName(), "menu");
    eng::Audio::playMusic("menu", "", 0.5f); // the same again: nothing new
    const size_t started = starts.size();
    frames(1);
    EXPECT_EQ(starts.size(), started);

    eng::Audio::playMusic("run", "run_layer", 1.0f);
    // Half of the 1 s fade, where the old music and the new must both be audible.
    frames(30);
    EXPECT_GT(gains[kMusic0 + 2], 0.2f); // halfway: both sound
    EXPECT_GT(gains[kMusic0], 0.1f);
    EXPECT_FLOAT_EQ(gains[kMusic0 + 1], 0.0f); // the layer waits for its level
    frames(40);
    EXPECT_NEAR(gains[kMusic0], 0.5f, 1e-3f);
    EXPECT_NE(std::find(stops.begin(), stops.end(), kMusic0 + 2), stops.end()); // the menu has stopped
    // The layer is at level 0 and does not count as a sounding voice yet; once raised, it makes
    // two.
    EXPECT_EQ(eng::Audio::stats().musicVoices, 1);

    eng::Audio::setMusicLayer(1.0f, 0.5f);
    // Longer than the 0.5 s the layer takes to rise, so it has reached its own gain of 0.4.
    frames(40);
    EXPECT_NEAR(gains[kMusic0 + 1], 0.4f, 1e-3f);
    EXPECT_EQ(eng::Audio::stats().musicVoices, 2);
    eng::Audio::setMusicDuck(0.25f);
    // Ducking is given time to settle and then multiplies the music's gain, 0.5 × 0.25 = 0.125.
    // The volume change below shows after a single frame.
    frames(120);
    EXPECT_NEAR(gains[kMusic0], 0.5f * 0.25f, 1e-3f);
    eng::Audio::setMusicVolume(0.0f);
    frames(1);
    EXPECT_NEAR(gains[kMusic0], 0.0f, 1e-4f);
    eng::Audio::stopMusic(0.2f);
    frames(20);
    EXPECT_EQ(eng::Audio::musicName(), "");
    EXPECT_EQ(eng::Audio::stats().musicVoices, 0);
}

TEST_F(AudioMixer, VolumesClampAndReachLiveVoicesMuteAndFocusSilenceAll) {
    struct Case {
        float set, expected;
    } cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const Case& c : cases) {
        eng::Audio::setMasterVolume(c.set);
        eng::Audio::setMusicVolume(c.set);
        eng::Audio::setEffectsVolume(c.set);
        EXPECT_FLOAT_EQ(eng::Audio::masterVolume(), c.expected);
        EXPECT_FLOAT_EQ(eng::Audio::musicVolume(), c.expected);
        EXPECT_FLOAT_EQ(eng::Audio::effectsVolume(), c.expected);
        // No update has run since the setter, so the master volume goes to the device at once.
        EXPECT_FLOAT_EQ(master, c.expected);
    }
    eng::Audio::setMasterVolume(0.8f);
    eng::Audio::setEffectsVolume(1.0f);
    eng::Audio::play("crowd");
    frames(1);
    const int voice = starts.back().voice;
    // Exactly the gain of "crowd" itself: the master volume of 0.8 goes to the device separately
    // and is not multiplied into the voices.
    EXPECT_NEAR(gains[voice], 0.5f, 1e-4f);
    eng::Audio::setEffectsVolume(0.5f);
    frames(1);
    EXPECT_NEAR(gains[voice], 0.25f, 1e-4f);

    // Suspending and muting are kept apart, and either one silences the device. Only when both are
    // off does the master volume of 0.8 come back, so neither may overwrite it.
    eng::Audio::setSuspended(true);
    EXPECT_FLOAT_EQ(master, 0.0f);
    eng::Audio::setMuted(true);
    eng::Audio::setSuspended(false);
    EXPECT_FLOAT_EQ(master, 0.0f); // still muted
    eng::Audio::setMuted(false);
    EXPECT_FLOAT_EQ(master, 0.8f);
}

TEST(AudioClosed, EveryCallIsANoOp) {
    // Brings the mixer to a known closed state, whatever ran earlier in the same process.
    eng::Audio::close();
    eng::Audio::play("hit");
    eng::Audio::playMusic("menu", "", 1.0f);
    eng::Audio::setMusicVolume(1.0f);
    eng::Audio::update(1.0f / 60.0f);
    EXPECT_EQ(eng::Audio::find("hit"), -1);
    EXPECT_STREQ(eng::Audio::stats().device, "none");
    EXPECT_EQ(eng::Audio::musicVolume(), 0.0f);
}

TEST(AudioOpen, AMissingOrBrokenManifestLeavesItClosed) {
    const testsupport::TempDir temp;
    const auto& dir = temp.path();
    // Valid JSON of the wrong shape, a number where the list of sounds belongs, so the refusal has
    // to come from checking the content and not from parsing.
    std::ofstream(dir / "broken.json") << "{\"sounds\": 3}";
    for (const char* file : {"missing.json", "broken.json"}) {
        // A new string for each file, so the message from the first cannot satisfy the check for
        // the second.
        std::string error;
        EXPECT_FALSE(eng::Audio::open(std::make_unique<eng::NullAudioDevice>(), (dir / file).string(), error));
        EXPECT_FALSE(error.empty()) << file;
        EXPECT_FALSE(eng::Audio::isOpen());
    }
}

} // namespace
