// The bus's events and the game's cues make the sounds they should, on the
// cooked sounds, through a device that plays nothing.
#include "sound/SoundCues.h"

#include "core/EventManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace cf {
namespace {

// Opens the audio anew for each test on a device that plays nothing. The tests then judge sounds
// by how often each was started and music by its name and voice count.
class SoundCuesTest : public ::testing::Test {
protected:
    // Comes before the scene so that it outlives it: members are destroyed in reverse order.
    eng::ScopedEngineContext context;
    eng::Scene scene;
    SoundCues* cues = nullptr;

    void SetUp() override {
        std::string error;
        // A fatal failure here makes the test body be skipped, so no test runs without its sounds;
        // the loader's message is printed with it.
        ASSERT_TRUE(eng::Audio::open(std::make_unique<eng::NullAudioDevice>(),
                                     std::string(CF_ASSET_DIR) + "/sounds.json", error))
            << error;
        cues = scene.createObject("SoundCues")->addComponent<SoundCues>();
        // One frame runs before any event is raised, so the component is up when the tests begin.
        scene.tick(1.0f / 60.0f);
    }
    // The audio is reached through static calls and is not a member, so it has to be closed by
    // hand before the next test opens it.
    void TearDown() override { eng::Audio::close(); }

    static int64_t heard(const char* name) { return eng::Audio::heard(eng::Audio::find(name)); }
    // The sounds started by `act` within one frame.
    int64_t startsOf(const char* name, const std::function<void()>& act) {
        // The counter is a running total, so only the difference across the call tells what `act`
        // started. The update after it belongs to the measurement.
        const int64_t before = heard(name);
        act();
        eng::Audio::update(1.0f / 60.0f);
        return heard(name) - before;
    }
    static void raise(GameEvent e, const Payload& p = {}) { EventManager::instance().triggerEvent(e, p); }
};

TEST_F(SoundCuesTest, EachEventOfTheBusSoundsItsCue) {
    struct Case {
        // One event can appear with two payloads: healing 30 is heard, healing 1 is not, so the
        // amount decides and not the event alone.
        GameEvent event;
        Payload payload;
        const char* sound;
        int64_t starts;
    } cases[] = {
        {GameEvent::KillMonster, int32_t{1}, "kill", 1},   {GameEvent::GetExp, int32_t{3}, "gem", 1},
        {GameEvent::GetGold, int32_t{20}, "gold", 1},      {GameEvent::PlayerAddHp, int32_t{30}, "heal", 1},
        {GameEvent::PlayerAddHp, int32_t{1}, "heal", 0}, // regeneration, every second: silent
        {GameEvent::PlayXiangLianEffect, {}, "magnet", 1}, {GameEvent::PlayerSubHp, int32_t{5}, "hurt", 1},
        {GameEvent::PlayerDead, {}, "death", 1},           {GameEvent::GameOver, {}, "results", 1},
    };
    for (const Case& c : cases) {
        eng::Audio::update(3.0f); // whatever played has ended
        EXPECT_EQ(startsOf(c.sound, [&] { raise(c.event, c.payload); }), c.starts) << c.sound;
    }
}

TEST_F(SoundCuesTest, EveryWeaponFamilyAndScreenCueHasItsSound) {
    struct Case {
        // Each cue is wrapped in a function so that it fires inside startsOf(), between the two
        // readings, and not while the table is built.
        std::function<void()> cue;
        const char* sound;
    } cases[] = {
        {[] { SoundCues::weaponFired(FireManagerType::DamascusKnife); }, "fire_blade"},
        {[] { SoundCues::weaponFired(FireManagerType::TeslaCoil); }, "fire_zap"},
        {[] { SoundCues::weaponFired(FireManagerType::LightningRod); }, "fire_bolt"},
        {[] { SoundCues::weaponFired(FireManagerType::MagneticFieldGenerator); }, "fire_hum"},
        {[] { SoundCues::weaponFired(FireManagerType::M1911); }, "fire_pistol"},
        {[] { SoundCues::weaponFired(FireManagerType::Type70Bazooka); }, "fire_rocket"},
        {[] { SoundCues::weaponFired(FireManagerType::Intercoms); }, "fire_chirp"},
        {[] { SoundCues::weaponFired(FireManagerType::AK47); }, "fire_rifle"},
        {[] { SoundCues::explosion(); }, "explosion"},
        {[] { SoundCues::monsterHit(); }, "hit"},
        {[] { SoundCues::bossArrived(); }, "boss"},
        {[] { SoundCues::buttonTapped(); }, "tap"},
        {[] { SoundCues::tabChanged(); }, "tab"},
        {[] { SoundCues::levelUpShown(); }, "level_up"},
        {[] { SoundCues::awardTaken(); }, "award"},
        {[] { SoundCues::rerolled(); }, "reroll"},
        {[] { SoundCues::boxDropped(); }, "box_drop"},
        {[] { SoundCues::boxOpened(); }, "box_open"},
        {[] { SoundCues::goldCounted(0.4f, false); }, "count_tick"},
        {[] { SoundCues::goldCounted(200.0f, true); }, "gold"},
    };
    for (const Case& c : cases) {
        eng::Audio::update(3.0f);
        EXPECT_EQ(startsOf(c.sound, c.cue), 1) << c.sound;
    }
    // The grenade is heard when it bursts, not when thrown.
    EXPECT_EQ(startsOf("explosion", [] { SoundCues::weaponFired(FireManagerType::HandGrenade); }), 0);
}

TEST_F(SoundCuesTest, TheRunPicksItsMusicAndTheBossBringsTheLayer) {
    EXPECT_EQ(eng::Audio::musicName(), "music_menu");
    raise(GameEvent::StartGame);
    EXPECT_EQ(eng::Audio::musicName(), "music_run");
    // Scene and audio advance together, 200 frames or about 3.3 seconds, so the voice count is
    // read once the change of music has settled.
    for (int i = 0; i < 200; ++i) scene.tick(1.0f / 60.0f), eng::Audio::update(1.0f / 60.0f);
    EXPECT_EQ(eng::Audio::stats().musicVoices, 1); // no boss: the run music alone
    SoundCues::bossArrived();
    for (int i = 0; i < 200; ++i) scene.tick(1.0f / 60.0f), eng::Audio::update(1.0f / 60.0f);
    EXPECT_EQ(eng::Audio::stats().musicVoices, 2); // the layer sounds with the run music
    // Death ends the music with no track to follow it: two seconds later the name is empty, until
    // the start screen brings the menu music back.
    raise(GameEvent::PlayerDead);
    for (int i = 0; i < 120; ++i) eng::Audio::update(1.0f / 60.0f);
    EXPECT_EQ(eng::Audio::musicName(), "");
    raise(GameEvent::OpenStartUI);
    EXPECT_EQ(eng::Audio::musicName(), "music_menu");
}

TEST_F(SoundCuesTest, LowHealthBeatsUntilHealthComesBack) {
    raise(GameEvent::StartGame);
    // Runs scene and audio for the given time, 3 seconds being 180 frames, and returns how many
    // beats started in it.
    auto beatsOver = [&](float seconds) {
        const int64_t before = heard("low_health");
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            scene.tick(1.0f / 60.0f), eng::Audio::update(1.0f / 60.0f);
        return heard("low_health") - before;
    };
    // The payload is a share of full health, passed as a float: 0.2 starts the beat and 0.6 must
    // stop it completely.
    raise(GameEvent::UpdatePlayerHp, 0.2f);
    EXPECT_GE(beatsOver(3.0f), 2);
    raise(GameEvent::UpdatePlayerHp, 0.6f);
    EXPECT_EQ(beatsOver(3.0f), 0);
}

TEST_F(SoundCuesTest, TheGoldCountUpTicksEveryFewGold) {
    // Ten seconds of a count-up at 0.4 gold a frame: a tick each 4 gold.
    int64_t ticks = 0;
    // goldCounted() is given the running total, not the step. The first frame's 0.4 gives the
    // opening tick, then every tenth frame crosses another multiple of 4 up to 240: 1 + 60 = 61.
    // Each startsOf() also advances the audio by one frame, so 600 calls make the ten seconds.
    for (int frame = 1; frame <= 600; ++frame)
        ticks += startsOf("count_tick", [frame] { SoundCues::goldCounted(0.4f * frame, false); });
    EXPECT_EQ(ticks, 61); // 0, 4, 8 ... 240
    // The closing call plays the gold sound in place of a tick.
    EXPECT_EQ(startsOf("gold", [] { SoundCues::goldCounted(240.0f, true); }), 1);
}

TEST(SoundCuesGems, AQuickStreakRisesASemitoneAGemUpToAnOctave) {
    struct Case {
        int streak;
        // A semitone is a factor of 2^(1/12), so 7 gems give 2^(7/12) = 1.4983 and 12 give 2. A
        // streak of 40 is held at 12, and a negative one at 0.
        float pitch;
    } cases[] = {{0, 1.0f}, {1, 1.0595f}, {7, 1.4983f}, {12, 2.0f}, {40, 2.0f}, {-3, 1.0f}};
    for (const Case& c : cases) EXPECT_NEAR(SoundCues::gemPitch(c.streak), c.pitch, 1e-3f) << c.streak;
}

} // namespace
} // namespace cf
