#pragma once
// The monster kit: a few parametric body plans x palettes x accessories, so
// every monster kind gets its own silhouette and colours without a drawing
// of its own. Each plan is drawn for a figure 100 design units tall and
// scaled to the kind's height; outlines stay the same width in px so small
// and large monsters read as one family.
//
// Every rig faces left when unflipped, like the heroes, with its root at the
// feet (the ground contact point, also for fliers: their shadow sits there).

#include "Rig.h"

#include <string>

namespace artcook {

enum class Plan {
    Blob,   // a goo drop with stubby arms: arm_back, body, arm_front
    Biped,  // a shambling walker: arm_back, leg_back, leg_front, body, head, arm_front
    Brute,  // a heavy walker with huge fists and a small head, same parts as Biped
    Flyer,  // a bat-winged ball hovering over its shadow: arm_back, arm_front (the wings), body
    Beast,  // a four-legged prowler: leg_back, body, head, leg_front
    Skull,  // a floating skull on a wisp: arm_back, body, head, arm_front
    Sprout, // a walking mushroom: leg_back, leg_front, body, head (the cap)
};

enum class Eyes { Two, One, Three, Glow };
enum class Mouth { Grin, Fangs, Frown, Teeth };
enum class Horns { None, Pair, Ears, Antennae };

struct MonsterLook {
    std::string name; // rig name, "monster7"
    Plan plan;
    double height;   // px at ppu 128 (the hero is about 128)
    Color skin;      // main body colour
    Color accent;    // belly, cap spots, clothing
    Color eyeColour; // iris (or the glow for Eyes::Glow)
    Eyes eyes = Eyes::Two;
    Mouth mouth = Mouth::Grin;
    Horns horns = Horns::None;
    bool spikes = false; // a ridge of spikes along the back
    bool crown = false;  // bosses: a gold crown part ("<rig>_crown") on the head
    Color crownGem = Color::hex(0xe83b3b);
};

Rig monsterRig(const MonsterLook& look);

// Shared accessories (also used by the hand-drawn kinds).
// A gold crown `w` px wide whose band's bottom centre is (0, 0), y down.
void drawCrown(Canvas& c, double w, Color gem, double ink);
// One cartoon eye looking left; `glow` draws an evil glowing slit instead.
void drawMonsterEye(Canvas& c, double x, double y, double r, Color iris, bool glow, double ink);

} // namespace artcook
