/*
 * Turns a directory of cooked art into sprites and rigs that are looked up by name. load() parses
 * the manifest, opens the atlas pages, then reads the sprites, which refer to those pages by
 * index, and last the rigs, which refer to sprites by name; that order matters. Sprites hold plain
 * pointers to textures owned by `_pages` or to one static white texture, so they live no longer
 * than the atlas contents. Bad entries are logged and skipped one at a time, while an unusable
 * manifest leaves the atlas unloaded, and find() then answers with white sprites.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/Log.h"
#include "engine/io/FileIO.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <nlohmann/json.hpp>

#ifdef CF_HAVE_WEBP
#include <webp/decode.h>
#endif

namespace eng {
namespace {

// A function static, so the texture outlives a reload of the atlas and can be shared by the white
// sprites and by manifest pages that failed to open.
Texture& whiteTexture() {
    static const uint8_t pixel[4] = {255, 255, 255, 255};
    static std::unique_ptr<Texture> texture = Texture::fromStraightRgba("white", 1, 1, pixel);
    return *texture;
}

Sprite whiteSprite(std::string name) {
    Sprite s;
    s.name = std::move(name);
    s.texture = &whiteTexture();
    // One pixel at one pixel per unit is what makes the sprite one world unit in size.
    s.pixels = {0, 0, 1, 1};
    s.pivot = {0.5f, 0.5f};
    s.ppu = 1.0f;
    return s;
}

// Only the header is read now; the texels when something first draws or
// reads them.
std::unique_ptr<Texture> loadPng(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    if (!stbi_info(file.string().c_str(), &w, &h, &channels)) {
        logError("SpriteAtlas: cannot read " + file.string() + ": " + stbi_failure_reason());
        return nullptr;
    }
    // The lambda runs after this function has returned, so it captures the path and the size by
    // value.
    return Texture::deferred(file.filename().string(), w, h, [file, w, h](std::vector<uint8_t>& straight) {
        int readW = 0, readH = 0, readChannels = 0;
        // The final 4 asks for RGBA whatever the file holds; `readChannels` only reports the
        // file's own count.
        stbi_uc* pixels = stbi_load(file.string().c_str(), &readW, &readH, &readChannels, 4);
        // The texture was created with the size from the header, so a file replaced by one of
        // another size since then is refused rather than copied with the wrong row length.
        const bool whole = pixels && readW == w && readH == h;
        // Widening `w` first makes the whole product size_t, so a large page cannot overflow int.
        if (whole) straight.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
        if (!whole) {
            logError("SpriteAtlas: cannot read " + file.string() + ": " +
                     (pixels ? "its size changed since it was opened" : stbi_failure_reason()));
            logError("SpriteAtlas: atlas page \"" + file.filename().string() + "\" is missing; its sprites draw white");
        }
        stbi_image_free(pixels);
        return whole;
    });
}

#ifdef CF_HAVE_WEBP
// Lossless WebP holds the same pixels as the PNG in about half the bytes:
// the page a phone downloads is made of them (the web build).
std::unique_ptr<Texture> loadWebp(const std::filesystem::path& file) {
    // Unlike a PNG page, this one is read and decoded at once, so a damaged picture shows up here
    // and not at the first draw.
    std::optional<std::string> bytes = FileIO::readAllText(file);
    int w = 0, h = 0;
    uint8_t* pixels =
        bytes ? WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), &w, &h) : nullptr;
    if (!pixels) {
        logError("SpriteAtlas: cannot read " + file.string() + (bytes ? ": not a WebP picture" : ""));
        return nullptr;
    }
    auto texture = Texture::fromStraightRgba(file.filename().string(), w, h, pixels);
    WebPFree(pixels);
    return texture;
}
#endif

// The extension is compared exactly, in lower case. In a build without WebP a ".webp" page goes to
// the PNG reader, which rejects it, and load() treats it as a missing page.
std::unique_ptr<Texture> loadPage(const std::filesystem::path& file) {
#ifdef CF_HAVE_WEBP
    if (file.extension() == ".webp") return loadWebp(file);
#endif
    return loadPng(file);
}

// False means a malformed entry, and `out` may then be half filled. A field of the wrong type
// throws from the JSON library instead, so the caller has to catch as well as test the result.
bool readSprite(const std::string& name, const nlohmann::json& e, const std::vector<Texture*>& pages, Sprite& out) {
    if (!e.is_object()) return false;
    // An absent index becomes -1 and fails the range check below, so no sprite silently lands on
    // page 0.
    int atlas = e.value("atlas", -1);
    if (atlas < 0 || static_cast<size_t>(atlas) >= pages.size()) return false;
    out.name = name;
    out.texture = pages[static_cast<size_t>(atlas)];
    out.pixels = {e.value("x", 0.0f), e.value("y", 0.0f), e.value("w", 0.0f), e.value("h", 0.0f)};
    out.pivot = {e.value("pivotX", 0.5f), e.value("pivotY", 0.5f)};
    // With the default of 100, a region 50 pixels wide is half a world unit.
    out.ppu = e.value("ppu", 100.0f);
    if (out.ppu <= 0.0f || out.pixels.width <= 0.0f || out.pixels.height <= 0.0f) return false;
    // The border is optional: anything but an array of four leaves the sprite's default. Four
    // elements with a non-number among them throw, which costs the whole sprite.
    if (auto border = e.find("border"); border != e.end() && border->is_array() && border->size() == 4)
        for (size_t i = 0; i < 4; ++i) out.border[i] = (*border)[i].get<float>();
    return true;
}

// A rig whose parts are not all well-formed is dropped whole: a body missing
// a limb would animate wrongly without anyone noticing.
bool readRig(const std::string& name, const nlohmann::json& e, RigInfo& out) {
    if (!e.is_object() || !e.contains("parts") || !e["parts"].is_array() || e["parts"].empty()) return false;
    out.name = name;
    for (const auto& p : e["parts"]) {
        if (!p.is_object() || !p.contains("sprite") || !p.contains("x") || !p.contains("y")) return false;
        RigPartInfo part;
        part.sprite = p["sprite"].get<std::string>();
        part.name = p.value("name", part.sprite);
        part.joint = {p["x"].get<float>(), p["y"].get<float>()};
        // Without an explicit order a part takes its place in the list: the third part gets 2, as
        // two were stored before it.
        part.order = p.value("order", static_cast<int>(out.parts.size()));
        if (part.sprite.empty()) return false;
        out.parts.push_back(std::move(part));
    }
    if (auto size = e.find("size"); size != e.end() && size->is_array() && size->size() == 2)
        out.size = {(*size)[0].get<float>(), (*size)[1].get<float>()};
    return true;
}

} // namespace

SpriteAtlas& SpriteAtlas::shared() {
    // Initialised once, on the first call. Returning the atlas by value keeps its sprites valid,
    // because the textures they point to are on the heap and stay put when `_pages` is moved.
    static SpriteAtlas atlas = [] {
        SpriteAtlas a;
        std::filesystem::path dir = CF_ASSET_DIR;
        // Checked beforehand so that a run without art logs a plain note, where load() would log
        // an error.
        if (FileIO::exists(dir / "manifest.json"))
            a.load(dir);
        else
            log("SpriteAtlas: no cooked art in " + dir.string() + "; drawing white stand-ins");
        return a;
    }();
    return atlas;
}

const Sprite* SpriteAtlas::get(std::string_view name) { return shared().find(name); }

const Sprite& SpriteAtlas::white() {
    static const Sprite sprite = whiteSprite("white");
    return sprite;
}

// Clearing comes first, so pointers handed out earlier by find() from `_sprites` or by rig()
// dangle after any call, even a failed one. The white sprites in `_fallbacks` are kept.
bool SpriteAtlas::load(const std::filesystem::path& directory) {
    _loaded = false;
    _sprites.clear();
    _rigs.clear();
    _pages.clear();
    std::filesystem::path manifestPath = directory / "manifest.json";
    std::optional<std::string> text = FileIO::readAllText(manifestPath);
    if (!text) {
        logError("SpriteAtlas: cannot read " + manifestPath.string());
        return false;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // catches.
    nlohmann::json manifest = nlohmann::json::parse(*text, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("atlases") ||
        !manifest.contains("sprites") || !manifest["atlases"].is_array() || !manifest["sprites"].is_object()) {
        logError("SpriteAtlas: " + manifestPath.string() + " is not an atlas manifest");
        return false;
    }
    // Has one entry per manifest atlas, so a sprite's index fits even when a page is missing.
    // `_pages` holds only those that opened: with the first of three missing, this has 3 entries
    // and `_pages` has 2.
    std::vector<Texture*> pages;
    for (const auto& entry : manifest["atlases"]) {
        std::string file = entry.is_object() ? entry.value("file", std::string()) : std::string();
        // A missing page draws its sprites white (any uv of the clamped 1x1
        // texture is white) at their own size, rather than dropping them.
        std::unique_ptr<Texture> page = file.empty() ? nullptr : loadPage(directory / file);
        if (!page) {
            logError("SpriteAtlas: atlas page \"" + file + "\" is missing; its sprites draw white");
            pages.push_back(&whiteTexture());
            continue;
        }
        // The raw pointer is taken before the move; ownership changes hands but the texture's
        // address does not.
        pages.push_back(page.get());
        _pages.push_back(std::move(page));
    }
    size_t skipped = 0;
    for (const auto& [name, entry] : manifest["sprites"].items()) {
        Sprite sprite;
        bool ok = false;
        try {
            ok = readSprite(name, entry, pages, sprite);
        } catch (const nlohmann::json::exception&) {
            ok = false; // a field of the wrong type
        }
        if (!ok) {
            ++skipped;
            continue;
        }
        _sprites.emplace(name, std::move(sprite));
    }
    if (skipped > 0) logError("SpriteAtlas: skipped " + std::to_string(skipped) + " malformed sprite entries");
    // Rigs came later than sprites: a manifest without them is still whole.
    if (auto rigs = manifest.find("rigs"); rigs != manifest.end() && rigs->is_object()) {
        size_t badRigs = 0;
        for (const auto& [name, entry] : rigs->items()) {
            RigInfo rig;
            bool ok = false;
            try {
                ok = readRig(name, entry, rig);
            } catch (const nlohmann::json::exception&) {
                ok = false;
            }
            if (!ok) {
                ++badRigs;
                continue;
            }
            // A rig naming an unknown sprite is reported but kept. The check needs `_sprites`
            // complete, hence rigs after sprites.
            for (const RigPartInfo& part : rig.parts)
                if (!_sprites.count(part.sprite))
                    logError("SpriteAtlas: rig \"" + name + "\" names the missing sprite \"" + part.sprite + "\"");
            _rigs.emplace(name, std::move(rig));
        }
        if (badRigs > 0) logError("SpriteAtlas: skipped " + std::to_string(badRigs) + " malformed rig entries");
    }
    // Set last, so each early return above leaves the atlas in its unloaded state.
    _loaded = true;
    return true;
}

// Though const, this writes the mutable `_fallbacks` and `_reported` without a lock, so calls from
// several threads need one outside.
const Sprite* SpriteAtlas::find(std::string_view name) const {
    std::string key(name);
    if (!_loaded) {
        auto it = _fallbacks.find(key);
        // Each name gets its own white sprite, made once. References into an unordered_map survive
        // rehashing, so pointers returned earlier hold as more names are added.
        if (it == _fallbacks.end()) it = _fallbacks.emplace(key, whiteSprite(key)).first;
        return &it->second;
    }
    auto it = _sprites.find(key);
    if (it != _sprites.end()) return &it->second;
    // insert() reports true only for a new key, which limits the log to one line even when a
    // caller asks every frame.
    if (_reported.insert(key).second) logError("SpriteAtlas: no sprite named \"" + key + "\"");
    return nullptr;
}

const RigInfo* SpriteAtlas::rig(std::string_view name) const {
    std::string key(name);
    auto it = _rigs.find(key);
    if (it != _rigs.end()) return &it->second;
    // The prefix keeps rigs apart from sprites in the shared set, so a sprite and a rig of the
    // same name are each reported.
    if (_reported.insert("rig:" + key).second) logError("SpriteAtlas: no rig named \"" + key + "\"");
    return nullptr;
}

} // namespace eng
