#pragma once
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

// One part of a skeleton body as the cooker lays it out: its sprite's pivot
// sits at `joint` (world units from the body's root at the feet, y up).
struct RigPartInfo {
    std::string name;   // "<rig>_<part>": clips find parts by the suffix
    std::string sprite; // atlas sprite name
    Vec2 joint;
    int order = 0; // sorting order inside the body, back to front
};

// A skeleton body's setup pose: parts back to front, and the composed
// figure's size in world units (for triggers and shadows).
struct RigInfo {
    std::string name;
    std::vector<RigPartInfo> parts;
    Vec2 size;
};

// Sprites by name from the cooked atlases: `manifest.json` beside the atlas
// PNGs (straight alpha). Without a manifest (tests, headless runs without
// cooked art) every name gives a 1x1 white sprite of one world unit, so
// nothing that asks for art fails.
class SpriteAtlas {
public:
    // The game's atlases from CF_ASSET_DIR, loaded on first use. An unknown
    // name gives null and one log line (per name).
    static const Sprite* get(std::string_view name);
    static SpriteAtlas& shared();
    // A 1x1 white sprite of one world unit (solid shapes, fallbacks).
    static const Sprite& white();

    // Reads `directory`/manifest.json and its pictures. On failure the
    // reason is logged and the atlas falls back to white sprites.
    bool load(const std::filesystem::path& directory);
    // Null (logged once per name) when the manifest lacks the name.
    const Sprite* find(std::string_view name) const;
    bool loaded() const { return _loaded; }
    // The skeleton body of that name from the manifest's "rigs"; null (logged
    // once per name) when there is none, also when no art is loaded.
    const RigInfo* rig(std::string_view name) const;
    size_t spriteCount() const { return _sprites.size(); }
    size_t rigCount() const { return _rigs.size(); }
    size_t pageCount() const { return _pages.size(); }

private:
    bool _loaded = false;
    std::vector<std::unique_ptr<Texture>> _pages;
    std::unordered_map<std::string, Sprite> _sprites;
    std::unordered_map<std::string, RigInfo> _rigs;
    mutable std::unordered_map<std::string, Sprite> _fallbacks; // white stand-ins when nothing is loaded
    mutable std::set<std::string, std::less<>> _reported;
};

} // namespace eng
