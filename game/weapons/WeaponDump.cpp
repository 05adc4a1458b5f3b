/*
 * Builds a JSON snapshot of the weapons held in a run, including measurements of a few bullets in
 * flight. weaponsDumpJson walks the weapon slots and asks bulletsInFlight for samples; that
 * converts sprite sizes to screen pixels, using brightCore to scan the texture. The code reads
 * game state without changing it. Missing managers, camera, records or pictures lead to empty
 * lists, default values or absent keys.
 */
#include "weapons/WeaponDump.h"

#include "content/EnumNames.h"
#include "content/FireManagerType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "run/FireManagerInfo.h"
#include "weapons/Bullet.h"
#include "weapons/BulletManager.h"
#include "weapons/FireManager.h"
#include "weapons/FireManagerControl.h"

#include <cmath>

#include <algorithm>
#include <string>

namespace cf {
namespace {

// Straight alpha and luminance at or above these make a texel part of a
// picture's bright core: what still reads when the rest blurs into the
// ground at a phone's size.
constexpr float kCoreAlpha = 0.75f;
constexpr float kCoreLuminance = 0.8f;

// The sprite's bright core, in its own texels (width x height; 0 x 0 when
// none or without pixels).
eng::Vec2 brightCore(const eng::Sprite& sprite) {
    const eng::Texture* texture = sprite.texture;
    if (!texture || texture->pixels().empty()) return {};
    const int w = texture->width(), h = texture->height();
    // The rectangle is clamped to the texture, and its far corner to no less than the near one. A
    // rectangle partly or wholly outside therefore shrinks or becomes empty instead of reading
    // past the pixels.
    const int x0 = std::clamp(static_cast<int>(sprite.pixels.x), 0, w);
    const int y0 = std::clamp(static_cast<int>(sprite.pixels.y), 0, h);
    const int x1 = std::clamp(static_cast<int>(sprite.pixels.xMax()), x0, w);
    const int y1 = std::clamp(static_cast<int>(sprite.pixels.yMax()), y0, h);
    // The bounds start inverted so that the first matching texel sets all four. For x0 = 10 and x1
    // = 20 they start at minX = 20 and maxX = 9; if nothing matches, maxX stays below minX, which
    // is the test for "none" after the loop.
    int minX = x1, minY = y1, maxX = x0 - 1, maxY = y0 - 1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Four bytes per texel, rows stored one after another. The cast makes the
            // multiplication run in size_t, not int.
            const uint8_t* t = texture->pixels().data() + (static_cast<size_t>(y) * w + x) * 4; // premultiplied
            const float a = t[3] / 255.0f;
            if (a < kCoreAlpha) continue;
            // Dividing by alpha undoes the premultiplication. A texel with all four bytes at 204
            // has alpha 0.8 and a premultiplied luminance of 0.8, so its straight luminance is 1.0
            // and it counts. The alpha test above also keeps zero out of this division.
            const float luminance = (0.2126f * t[0] + 0.7152f * t[1] + 0.0722f * t[2]) / 255.0f / a;
            if (luminance < kCoreLuminance) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    if (maxX < minX) return {};
    // Both ends are inclusive, hence the + 1: a single bright texel gives 1 x 1.
    return {static_cast<float>(maxX - minX + 1), static_cast<float>(maxY - minY + 1)};
}

// Rounded to `step`.
nlohmann::json sizeJson(eng::Vec2 v, float step = 0.1f) {
    // With a step of 0.1, 12.34 becomes 123.4 steps, rounds to 123 and comes back as about 12.3.
    auto round = [step](float f) { return std::round(f / step) * step; };
    return {{"w", round(v.x)}, {"h", round(v.y)}};
}

// A few of the weapon's bullets in flight: the hit box (world units), and
// on the screen (pixels, along the picture's own axes): the picture's drawn
// part and its bright core.
nlohmann::json bulletsInFlight(const FireManager& fm) {
    // Made an array explicitly, so that an empty result is written as [] and not as null.
    nlohmann::json list = nlohmann::json::array();
    const BulletManager* holder = BulletManager::instance();
    const eng::Camera* camera = eng::Camera::main();
    if (!holder || !camera) return list;
    const float screenPerUnit = camera->pixelsPerUnit();
    for (const eng::Transform* child : holder->transform().children()) {
        if (list.size() >= 3) break;
        const Bullet* b = child->gameObject().getComponent<Bullet>();
        // The holder's children can belong to different weapons, so the owner is compared by
        // address. Pooled and inactive bullets are passed over and do not count towards the three
        // samples.
        if (!b || b->inPool() || b->getFireManager() != &fm || !child->gameObject().activeInHierarchy()) continue;
        nlohmann::json j;
        // A circle is reported as a square of its diameter. With another collider, or none, the
        // hitBox key is left out.
        if (const auto* box = dynamic_cast<const eng::BoxCollider2D*>(b->box2D.get()))
            j["hitBox"] = sizeJson(box->size(), 0.001f);
        else if (const auto* circle = dynamic_cast<const eng::CircleCollider2D*>(b->box2D.get()))
            j["hitBox"] = sizeJson({2 * circle->radius(), 2 * circle->radius()}, 0.001f);
        const eng::SpriteRenderer* look = b->lookRenderer.get();
        if (look && look->sprite) {
            const eng::Sprite& sprite = *look->sprite;
            const eng::Vec2 scale = look->transform().lossyScale();
            // Screen pixels per texel: at scale 2, 50 pixels per unit and a sprite ppu of 100 this
            // is 1, so 64 texels are reported as 64 pixels. fabs is needed because a mirrored
            // picture has a negative scale.
            const eng::Vec2 perTexel{std::fabs(scale.x) * screenPerUnit / sprite.ppu,
                                     std::fabs(scale.y) * screenPerUnit / sprite.ppu};
            const eng::Rect drawn = sprite.drawnPixels();
            const eng::Vec2 core = brightCore(sprite);
            j["sprite"] = sprite.name;
            j["look"] = sizeJson({drawn.width * perTexel.x, drawn.height * perTexel.y});
            j["core"] = sizeJson({core.x * perTexel.x, core.y * perTexel.y});
        }
        list.push_back(std::move(j));
    }
    return list;
}

} // namespace

nlohmann::json weaponsDumpJson() {
    nlohmann::json weapons = nlohmann::json::array();
    const FireManagerControl* slots = FireManagerControl::instance();
    if (!slots) return weapons;
    for (const eng::Ref<FireManager>& ref : slots->getFireManagerList()) {
        const FireManager* fm = ref.get();
        if (!fm) continue;
        const FireManagerInfo* record = fm->info();
        // A weapon without a record is still listed, with level 0 and super false.
        weapons.push_back({{"type", std::string(enumName(fm->type))},
                           {"level", record ? record->level() : 0},
                           {"super", record && record->superWeapon()},
                           {"cooldown", fm->time},
                           {"idle", fm->finished},
                           {"liveBullets", fm->liveBullets()},
                           {"bulletsMade", fm->bulletsCreated()},
                           {"shots", fm->shotsFired()},
                           {"inFlight", bulletsInFlight(*fm)}});
    }
    return weapons;
}

} // namespace cf
