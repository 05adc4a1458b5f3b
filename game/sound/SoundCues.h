#pragma once
#include "content/FireManagerType.h"
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"

namespace cf {

// What the player hears of the game: one component in the main scene turns
// the bus's events into sounds and picks the music; the weapons' fire points
// and the screens call the static cues. It only plays: it changes nothing
// the game reads and draws nothing from the game's random source, so a run
// goes exactly the same with sound or without. Every cue is a no-op while
// the sound is closed (tests, tools).
class SoundCues : public eng::Component {
public:
    void awake() override;
    void onDestroy() override;
    void update(float dt) override;

    static void weaponFired(FireManagerType type);
    static void explosion();
    static void monsterHit();
    static void bossArrived();
    static void bossDefeated();
    static void buttonTapped();
    static void tabChanged();
    static void levelUpShown();
    static void awardTaken();
    static void rerolled();
    static void boxDropped();
    static void boxOpened();
    // Each frame of the box's gold count-up, with the gold shown; `done` on
    // its last. A tick every few gold (the count takes several seconds).
    static void goldCounted(float shown, bool done);

    // The gem streak's pitch: a semitone up for each gem within the streak's
    // gap of the one before, an octave at most.
    static float gemPitch(int streak);

private:
    void onKill(const Payload&);
    void onGem(const Payload&);
    void onGold(const Payload&);
    void onHeal(const Payload&);
    void onMagnet(const Payload&);
    void onHurt(const Payload&);
    void onHp(const Payload&);
    void onDead(const Payload&);
    void onResults(const Payload&);
    void onStart(const Payload&);
    void onMenu(const Payload&);
    void onPauseOpen(const Payload&);
    void onPauseClose(const Payload&);

    Subscriptions _subscriptions;
    double _clock = 0.0;    // seconds since the scene began (this component's own)
    double _lastGem = -1.0; // when the last gem was heard
    int _gemStreak = 0;
    float _hpFraction = 1.0f; // as the last health event said
    double _nextHeartbeat = 0.0;
    bool _inRun = false;
};

} // namespace cf
