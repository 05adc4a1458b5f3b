#pragma once
#include "ThreatHurts.h"

#include "actors/Wall.h"
#include "engine/core/Vec2.h"

#include <vector>

namespace cf {
class MapPickItem;
class Monster;
} // namespace cf

namespace app {

// Where the autoplay pilot walks: a short look ahead along each of
// kHeadings directions (and standing still), scored by how near the
// nearby monsters would come, each weighed by the health its touch would
// take past the hero's armour, so a crowd of harmless ring monsters counts
// for less than one boss. Sweepers keep their line, chasers close in at
// their own pace. Walls and obstacles cut a heading short, a target (a
// treasure box, healing when hurt, a gem, a firepit, the side of a ring
// monster) pulls, and inside a ring the way out where it is thinnest pulls
// harder. While the knife
// still slashes one side only, the heading turns the hero to the side its
// next slash would hit most.
//
// Reads only the registries (monsters, gems, pick-ups, firepits, the run's
// build) and casts lines against the walls. Cost: one plan every
// kPlanFrames frames over at most kMaxThreats monsters; in between the
// last plan holds.
class PilotSteering {
public:
    PilotSteering();
    // The joystick direction for this frame: a unit vector, or zero to
    // stand still. `frame` counts the pilot's frames.
    eng::Vec2 direction(long long frame);
    // Forgets the last plan (after a pause or a new run).
    void reset();

private:
    struct Threat {
        const cf::Monster* who;
        eng::Vec2 at;     // body position, world units
        eng::Vec2 offset; // its box centre minus the hero's, at the same position
        eng::Vec2 reach;  // the hero's box half size plus its own
        eng::Vec2 sweep;  // a sweeper's fixed direction; zero for a chaser
        float speed;      // world units a second
        float weight;     // health one touch takes
        float rank;       // nearness, for keeping the nearest
    };
    struct Ring {
        int count = 0;
        eng::Vec2 centre;
        float radius = 0;
    };

    eng::Vec2 plan(eng::Vec2 hero);
    void gatherThreats(eng::Vec2 hero);
    void findRing();
    bool findTarget(eng::Vec2 hero, eng::Vec2& target) const;
    bool ringExit(eng::Vec2 hero, eng::Vec2& exit) const;
    // -1 face left, +1 face right, 0 either: the side the knife's next slash
    // should go to.
    int knifeSide(eng::Vec2 hero) const;
    float wallReach(eng::Vec2 hero, eng::Vec2 dir, float look) const;
    float danger(eng::Vec2 hero, eng::Vec2 dir, float travel) const;
    // The threats' fields a field to a column, for danger()'s several at a time.
    void splitThreats();
    // The harmful threats' weights over one plus their distance squared,
    // summed in the threats' order. For a target of nearness `near` (a
    // positive score before its danger), the sum may stop short once that
    // target's score can no longer beat `best`; the defaults never stop.
    float dangerNear(eng::Vec2 at, float near = 0, float best = -1) const;

    std::vector<Threat> _threats;
    ThreatColumns _columns;
    HurtKernel _kernel = fastestHurtKernel();
    mutable std::vector<float> _hurts; // danger()'s scratch: each threat's weighed hurt, a row per moment
    mutable std::vector<cf::MapPickItem*> _picks;
    cf::Wall::Fan _walls; // the walls near the hero, gathered each plan for its wall lines
    Ring _ring;
    std::vector<eng::Vec2> _ringAt; // the living ring monsters' places, in the registry's order
    float _heroSpeed = 1.0f;
    eng::Vec2 _heroOffset; // the hero's box centre from its position
    eng::Vec2 _heroHalf{0.2f, 0.35f};
    int _armour = 0;
    float _hpMissing = 0; // maximum health minus health
    eng::Vec2 _home;      // where the run started
    bool _homeKnown = false;
    eng::Vec2 _lastDir;
    eng::Vec2 _held; // the last plan's direction
    // Unsticking: the hero's place at the last check, and a heading that did
    // not move it, avoided for a while.
    eng::Vec2 _lastCheck;
    eng::Vec2 _blockedDir;
    long long _blockedUntil = 0;
    long long _frame = 0;
};

} // namespace app
