#pragma once
// The collection every family draws into. Each entry is drawn on a fresh
// transparent canvas of the size its info names.

#include "Canvas.h"
#include "Preview.h"
#include "Shape.h"
#include "Sprite.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace artcook {

// A skeleton body as the manifest's "rigs" section lists it: its parts back
// to front, each placed by its sprite's pivot.
struct RigRecord {
    struct Part {
        std::string sprite; // also the part's name ("<rig>_<part>")
        Point joint;        // px at the part sprite's ppu from the rig's root (feet), y UP
        double ppu = 0;
    };
    std::string name;
    std::vector<Part> parts;
    Point size; // the composed figure's width and height, px at ppu 128 (for triggers and shadows)
};

class SpriteBook {
public:
    using DrawFn = std::function<void(Canvas&)>;

    // Draws one picture and files it; throws std::runtime_error on a bad or
    // repeated name, a bad size or nine-slice insets that do not fit.
    void add(SpriteInfo info, const DrawFn& draw);

    // Files a rig whose part sprites are already in the book; throws on a
    // repeated rig name or a part without its sprite.
    void addRig(RigRecord rig);

    // A composition shown on the contact sheet only.
    void addPreview(Preview preview) { _previews.push_back(std::move(preview)); }

    const std::vector<Sprite>& sprites() const { return _sprites; }
    const std::vector<Preview>& previews() const { return _previews; }
    const std::vector<RigRecord>& rigs() const { return _rigs; }
    const Sprite* find(const std::string& name) const;

private:
    std::vector<Sprite> _sprites;
    std::vector<Preview> _previews;
    std::vector<RigRecord> _rigs;
    std::set<std::string> _names;
    std::set<std::string> _rigNames;
};

} // namespace artcook
