#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class Scene;
class SkeletonAnimation;
class Transform;
} // namespace eng

namespace cf {

// One part of a rig as the art cooker's manifest describes it: its joint in
// world units from the rig's root (the feet), y up, and its order in the body.
struct RigPartDef {
    std::string name;
    std::string sprite;
    float x = 0.0f;
    float y = 0.0f;
    int order = 0;
};

// The parts of the rig `rig`, back to front. Without the rig in the cooked
// art, one part "<rig>_body" showing the composed sprite of the rig's name.
std::vector<RigPartDef> rigParts(std::string_view rig);

enum class RigKind { Hero, Monster };

struct RigBody {
    eng::GameObject* display = nullptr; // the object the skeleton animates (flip it to turn)
    eng::SkeletonAnimation* anim = nullptr;
};

// Builds a skeleton body of the rig under `parent`: a "display" object
// with the animation, and under it a "flip" object holding one sprite
// part per rig part. Heroes get "walk", "standby" and "wuqi"; monsters
// "right_walk", "left_walk" (the flip turns them) and "standby". Parts draw
// on the living bodies' sorting layer at their rig order.
RigBody buildRigBody(eng::Scene& scene, eng::Transform& parent, std::string_view rig, RigKind kind);

// The hit effect skeleton of a monster ("aida"), hidden.
eng::SkeletonAnimation* buildHitEffect(eng::Scene& scene, eng::Transform& parent, float height);

// World size of the rig's composed picture; (0.8, 0.8) when the art lacks it.
struct RigSize {
    float width = 0.8f;
    float height = 0.8f;
};
RigSize rigSize(std::string_view rig);

} // namespace cf
