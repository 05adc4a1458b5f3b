#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/core/Color.h"
#include "engine/core/Vec3.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct Sprite;

// The setup pose of one part, when the data states it rather than taking it
// from the part's object as the template built it.
struct PartSetup {
    std::string part;
    Vec3 position;
    float rotation = 0.0f; // degrees
    Vec3 scale = Vec3::one();
    Color color = Color::white();
    // Unset keeps the picture the template gave the part; "" shows none.
    std::optional<std::string> sprite;
};

// A clip library for one kind of skeleton: the parts it drives, optional
// setup poses, and the clips by name. Authored once by game code and shared
// by every SkeletonAnimation that shows it, so it must outlive them (a
// function-local static is the usual home).
//
// Parts are named by the clips' timelines and by addPart; a part whose
// setup is not stated here takes its setup pose from its object when a
// skeleton first binds to it.
class SkeletonData {
public:
    using SpriteLookup = std::function<const Sprite*(std::string_view name)>;

    explicit SkeletonData(std::string name = "skeleton", SpriteLookup spriteLookup = {});

    const std::string& name() const { return _name; }

    // Resolves every sprite name (those already added and those to come).
    // Set it before adding clips with sprite keys; names it does not know
    // are logged once and their keys change nothing.
    void setSpriteLookup(SpriteLookup lookup);

    // Declares a part with a stated setup pose (replacing an earlier one).
    void addPart(PartSetup setup);
    // Adds a clip, sorting its keys by time; a clip of the same name is
    // replaced (and logged: two clips of one name are an authoring slip).
    const AnimationClip& addClip(AnimationClip clip);
    // Null when there is no clip of that name.
    const AnimationClip* findClip(std::string_view name) const;

    // Every part the data drives; a timeline's partIndex indexes this list.
    const std::vector<std::string>& partNames() const { return _partNames; }
    int partIndex(std::string_view part) const;
    // The stated setup of a part, or null when it comes from the object.
    const PartSetup* setupOf(int partIndex) const;
    // The stated setup's picture: `found` false when the setup keeps the
    // object's picture or its name is unknown.
    struct SetupSprite {
        const Sprite* sprite = nullptr;
        bool found = false;
    };
    SetupSprite setupSpriteOf(int partIndex) const;

private:
    struct PartEntry {
        std::optional<PartSetup> setup;
        SetupSprite sprite;
    };

    int internPart(std::string_view part);
    void resolve(AnimationClip& clip);
    void resolve(PartEntry& entry);
    SetupSprite lookUp(const std::string& sprite, std::string_view where);

    std::string _name;
    SpriteLookup _spriteLookup;
    std::vector<std::string> _partNames;
    std::vector<PartEntry> _parts;    // parallel to _partNames
    std::deque<AnimationClip> _clips; // a deque keeps clips in place for the entries playing them
};

} // namespace eng
