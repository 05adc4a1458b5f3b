#pragma once
#include "engine/anim/Channel.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct Sprite;

// A sprite swap at a time. Swaps always step. The name is looked up through
// the SkeletonData's sprite lookup when the clip is added; an empty name
// hides the part's picture.
struct SpriteKey {
    float time = 0.0f;
    std::string sprite;
    // Filled by SkeletonData: the picture, and whether the name was found
    // (a key whose name was not found changes nothing).
    const Sprite* resolved = nullptr;
    bool found = false;
};

// The keyed values of one part. Transform keys are relative to the part's
// setup pose, as skeleton runtimes do it, so one clip fits any placement of
// the part: position keys are offsets (units of the part's parent), rotation
// keys degrees added to the setup rotation, scale keys factors of the setup
// scale. Colour keys are absolute.
struct PartTimeline {
    std::string part; // the part's object name, or a path "arm/hand" below the skeleton
    Channel<Vec2> position;
    Channel<float> rotation;
    Channel<Vec2> scale;
    Channel<Color> color;
    std::vector<SpriteKey> sprite;
    int partIndex = -1; // filled by SkeletonData
};

// Something a clip announces at a time (a footstep, the frame a hit lands).
struct ClipEvent {
    float time = 0.0f;
    std::string name;
};

// A named animation: keyframes per part over `duration` seconds. Authored
// by game code and added to a SkeletonData.
struct AnimationClip {
    std::string name;
    float duration = 0.0f;
    std::vector<PartTimeline> parts;
    std::vector<ClipEvent> events;
    // Set by SkeletonData::addClip: some part swaps pictures. Whether a swap
    // is written depends on the time (none before the first key), so such a
    // clip is posed on every frame it plays rather than when asked.
    bool swapsSprites = false;

    // The timeline of a part, made on first use (authoring helper).
    PartTimeline& timeline(std::string_view part) {
        for (PartTimeline& t : parts)
            if (t.part == part) return t;
        parts.push_back(PartTimeline{std::string(part)});
        return parts.back();
    }
};

} // namespace eng
