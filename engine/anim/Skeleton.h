#pragma once
#include "engine/anim/SpriteSlot.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/tween/TintTarget.h"

#include <string_view>
#include <vector>

namespace eng {

class SkeletonData;
struct AnimationClip;
struct Sprite;

// What a part looks like in one pose.
struct PartPose {
    Vec3 position;
    float rotation = 0.0f;
    Vec3 scale = Vec3::one();
    Color color = Color::white();
    const Sprite* sprite = nullptr;
};

// One driven part: its object (for the transform), its colour and its
// picture (either may be empty), and its setup pose. The driver needs
// nothing else, so world sprites and user-interface graphics both serve.
struct SkeletonPart {
    Ref<GameObject> object;
    TintTarget tint;
    SpriteSlot sprite;
    PartPose setup;
};

// The parts of one shown skeleton, bound to the objects below its root by
// the part names of a SkeletonData, and the poses written onto them.
class Skeleton {
public:
    // Binds every part of `data` not bound yet (all of them the first time;
    // parts the data gained since, later). A part is found by its path below
    // `root`, else by its name anywhere below it; a part that is missing is
    // logged once and left out. Its setup pose is the data's stated one
    // (written onto the object now) or else the object's current state.
    void bind(GameObject& root, const SkeletonData& data);
    void clear() {
        _parts.clear();
        _screenParts = false;
    }
    // Some bound part is a user-interface element: screen dumps and pointer
    // hits read its rectangle every frame, drawn or not.
    bool hasScreenParts() const { return _screenParts; }
    size_t boundCount() const { return _parts.size(); }
    // Null when the index is out of range or the part was not found.
    const SkeletonPart* part(int index) const;

    // Writes every part's setup pose (transform, colour, picture).
    void setToSetupPose();
    // Writes the values `clip` keys at `time` (seconds into it); values the
    // clip does not key keep whatever they hold.
    void apply(const AnimationClip& clip, float time);

private:
    std::vector<SkeletonPart> _parts; // parallel to the data's part names; unbound entries have no object
    bool _screenParts = false;
};

} // namespace eng
