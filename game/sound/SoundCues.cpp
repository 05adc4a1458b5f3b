/*
 * Turns game events and direct calls into sound cues, and picks the music. awake subscribes the
 * handlers and starts the menu music; StartGame switches to the run track, and death or the menu
 * ends it. update advances _clock, which times both the gem streak and the low-health heartbeat,
 * and during a run raises a second music layer while g_bossesAlive is above zero. That counter
 * sits outside the class and is reset at awake, run start and death.
 */
#include "sound/SoundCues.h"

#include "core/GameManager.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

namespace cf {
namespace {

constexpr double kGemStreakGap = 0.35; // seconds between gems that keep a streak
constexpr float kLowHealth = 0.25f;    // the heartbeat below this share of health
constexpr double kHeartbeatSeconds = 1.1;
constexpr float kPauseDuck = 0.35f;  // the run music under the pause screen
constexpr float kGoldPerTick = 4.0f; // the count-up gains 0.4 a frame: six ticks a second
constexpr int kHealAudible = 10;     // regeneration (1) and the evolved knife (5 a hit) heal without a sound

int g_bossesAlive = 0;

void play(std::string_view name, float pitch = 1.0f) { eng::Audio::play(name, pitch); }
// A cue that would only stutter when repeated: once at a time.
void playAlone(std::string_view name) {
    const int id = eng::Audio::find(name);
    if (eng::Audio::playing(id) == 0) eng::Audio::play(id);
}

} // namespace

void SoundCues::awake() {
    g_bossesAlive = 0;
    eng::Button::setClickObserver(&SoundCues::buttonTapped);
    _subscriptions.add<&SoundCues::onKill>(GameEvent::KillMonster, this);
    _subscriptions.add<&SoundCues::onGem>(GameEvent::GetExp, this);
    _subscriptions.add<&SoundCues::onGold>(GameEvent::GetGold, this);
    _subscriptions.add<&SoundCues::onHeal>(GameEvent::PlayerAddHp, this);
    _subscriptions.add<&SoundCues::onMagnet>(GameEvent::PlayXiangLianEffect, this);
    _subscriptions.add<&SoundCues::onHurt>(GameEvent::PlayerSubHp, this);
    _subscriptions.add<&SoundCues::onHp>(GameEvent::UpdatePlayerHp, this);
    _subscriptions.add<&SoundCues::onDead>(GameEvent::PlayerDead, this);
    _subscriptions.add<&SoundCues::onResults>(GameEvent::GameOver, this);
    _subscriptions.add<&SoundCues::onStart>(GameEvent::StartGame, this);
    _subscriptions.add<&SoundCues::onMenu>(GameEvent::OpenStartUI, this);
    _subscriptions.add<&SoundCues::onPauseOpen>(GameEvent::OpenPauseUI, this);
    _subscriptions.add<&SoundCues::onPauseClose>(GameEvent::ClosePauseUI, this);
    eng::Audio::playMusic("music_menu", "", 1.0f);
}

// The observer is set on the Button class rather than through _subscriptions, so it needs clearing
// by hand.
void SoundCues::onDestroy() { eng::Button::setClickObserver(nullptr); }

void SoundCues::update(float dt) {
    _clock += dt;
    if (!_inRun) return;
    eng::Audio::setMusicLayer(g_bossesAlive > 0 ? 1.0f : 0.0f, 2.0f);
    const GameManager* gm = GameManager::instance();
    const bool paused = gm && gm->isPause();
    // Health must be above zero, so a dead player has no heartbeat. A beat at 10.0 sets the next
    // for 11.1, and none sounds during a pause.
    if (!paused && _hpFraction > 0.0f && _hpFraction < kLowHealth && _clock >= _nextHeartbeat) {
        play("low_health");
        _nextHeartbeat = _clock + kHeartbeatSeconds;
    }
}

// Each step is one semitone: streak 0 gives 1.0, streak 12 gives 2.0, an octave higher, and longer
// streaks stay there.
float SoundCues::gemPitch(int streak) { return std::pow(2.0f, static_cast<float>(std::clamp(streak, 0, 12)) / 12.0f); }

void SoundCues::onKill(const Payload&) { play("kill"); }

void SoundCues::onGem(const Payload&) {
    // Gems at 1.0 and 1.3 are 0.3 apart and raise the streak; one at 1.7 comes 0.4 later and
    // starts again at 0. A negative _lastGem counts as no gem yet.
    _gemStreak = _lastGem >= 0.0 && _clock - _lastGem <= kGemStreakGap ? _gemStreak + 1 : 0;
    _lastGem = _clock;
    play("gem", gemPitch(_gemStreak));
}

void SoundCues::onGold(const Payload&) { play("gold"); }

void SoundCues::onHeal(const Payload& p) {
    if (p.asInt() >= kHealAudible) playAlone("heal");
}

void SoundCues::onMagnet(const Payload&) { play("magnet"); }
void SoundCues::onHurt(const Payload&) { playAlone("hurt"); }

void SoundCues::onHp(const Payload& p) {
    // The old share is kept to spot the crossing: 0.30 to 0.20 makes a beat due at once, while
    // 0.20 to 0.15 leaves the schedule alone.
    const float was = _hpFraction;
    _hpFraction = p.asFloat();
    // The first beat as health falls under the line; then one a beat.
    if (was >= kLowHealth && _hpFraction < kLowHealth) _nextHeartbeat = _clock;
}

void SoundCues::onDead(const Payload&) {
    _inRun = false;
    _hpFraction = 1.0f; // the next run says its own
    g_bossesAlive = 0;
    eng::Audio::stopMusic(0.8f);
    play("death");
}

void SoundCues::onResults(const Payload&) { play("results"); }

void SoundCues::onStart(const Payload&) {
    _inRun = true;
    g_bossesAlive = 0;
    eng::Audio::setMusicDuck(1.0f);
    eng::Audio::playMusic("music_run", "music_run_layer", 1.5f);
}

void SoundCues::onMenu(const Payload&) {
    _inRun = false;
    // Lifts the duck in case the pause screen set it and no ClosePauseUI followed.
    eng::Audio::setMusicDuck(1.0f);
    eng::Audio::playMusic("music_menu", "", 1.5f);
}

void SoundCues::onPauseOpen(const Payload&) { eng::Audio::setMusicDuck(kPauseDuck); }
void SoundCues::onPauseClose(const Payload&) { eng::Audio::setMusicDuck(1.0f); }

void SoundCues::weaponFired(FireManagerType type) {
    switch (type) {
    case FireManagerType::DamascusKnife:
        play("fire_blade");
        break;
    case FireManagerType::TeslaCoil:
        play("fire_zap");
        break;
    case FireManagerType::LightningRod:
        play("fire_bolt");
        break;
    case FireManagerType::MagneticFieldGenerator:
        play("fire_hum");
        break;
    case FireManagerType::M1911:
        play("fire_pistol");
        break;
    case FireManagerType::Type70Bazooka:
        play("fire_rocket");
        break;
    case FireManagerType::Intercoms:
        play("fire_chirp");
        break;
    case FireManagerType::AK47:
        play("fire_rifle");
        break;
    // Silent here, as is any type without a case of its own.
    case FireManagerType::HandGrenade:
    default:
        break; // the grenade is heard when it bursts
    }
}

void SoundCues::explosion() { play("explosion"); }
void SoundCues::monsterHit() { play("hit"); }

void SoundCues::bossArrived() {
    ++g_bossesAlive;
    play("boss");
}

// Kept from going below zero: after death has reset the count, a late defeat would make it -1, and
// the next boss would bring it only to 0, leaving the layer silent.
void SoundCues::bossDefeated() { g_bossesAlive = std::max(0, g_bossesAlive - 1); }

void SoundCues::buttonTapped() { play("tap"); }
void SoundCues::tabChanged() { play("tab"); }
void SoundCues::levelUpShown() { play("level_up"); }
void SoundCues::awardTaken() { play("award"); }
void SoundCues::rerolled() { play("reroll"); }
void SoundCues::boxDropped() { play("box_drop"); }
void SoundCues::boxOpened() { play("box_open"); }

void SoundCues::goldCounted(float shown, bool done) {
    static int lastStep = -1;
    if (done) {
        lastStep = -1;
        play("gold");
        return;
    }
    // Values from 4 to just under 8 are all step 1 and tick once; a jump over several steps also
    // gives a single tick. lastStep returns to -1 when done, so the next count ticks on its first
    // value.
    const int step = static_cast<int>(shown / kGoldPerTick);
    if (step == lastStep) return;
    lastStep = step;
    play("count_tick");
}

} // namespace cf
