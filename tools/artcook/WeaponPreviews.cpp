// Contact-sheet mock-ups of the weapons in a crowd at the reference scale:
// the same moment with every weapon at level 1 and at level 8, to check that
// the stronger tier reads as stronger and that effects leave monsters and
// gems visible. These add no sprites.

#include "ArtStyle.h"
#include "HeroArt.h"

#include <string>
#include <tuple>

namespace artcook {
namespace {

constexpr double kWorld = 162.4 / kWorldPpu; // 1624 px / 10 units

void addWeaponMockup(SpriteBook& book, int tier, double range) {
    const std::string t = std::to_string(tier);
    Preview p{tier == 1 ? "mock-up: weapons at level 1" : "mock-up: weapons at level 8 (knife evolved)",
              750,
              760,
              Color::hex(0x5f7040),
              {}};
    auto add = [&](const std::string& sprite, double x, double y, double scale = kWorld, bool flip = false) {
        p.items.push_back({sprite, x, y, scale, 0, 0, flip});
    };
    // Areas lie on the ground under monsters and gems, as the game sorts them:
    // the coil's field, a burning zone, a blast ring and a bolt's flash.
    add("weapon_coil_" + t, 375, 420, kWorld * range);
    add("weapon_bolt_hit_" + t, 600, 560, kWorld * (tier == 1 ? 1.0 : 4.0) * 0.5);
    add("weapon_huo_" + std::to_string(tier == 1 ? 1 : 2), 170, 600, kWorld * (tier == 1 ? 1.0 : 1.8));
    add("weapon_blast_3", 590, 230, kWorld * (tier == 1 ? 1.0 : 2.0));
    for (auto [x, y, name] : {std::tuple{140.0, 560.0, "gem_small"},
                              {600.0, 250.0, "gem_medium"},
                              {420.0, 330.0, "gem_small"},
                              {250.0, 420.0, "gem_large"}})
        add(name, x, y);
    const struct {
        double x, y;
        bool flip;
    } monsters[] = {{180, 610, true}, {600, 210, false}, {560, 560, false}, {120, 300, true}, {480, 420, false}};
    for (const auto& m : monsters) {
        add("fx_shadow", m.x, m.y - 4, kWorld * 1.5);
        add("monster1", m.x, m.y, kWorld, m.flip);
    }
    const double hx = 375, hy = 470;
    for (const PreviewItem& item : hero1Rig().previewItems({hx, hy}, kWorld, true)) p.items.push_back(item);
    add("weapon_magnet_" + t, hx + 150 * range * 0.9, hy - 60);
    add("weapon_magnet_" + t, hx - 150 * range * 0.9, hy - 40);
    add(tier == 1 ? "weapon_slash" : "weapon_slash_super", hx + 150, hy - 70, kWorld * (tier == 1 ? 1.0 : 1.2));
    // Shots in flight with their trails, a grenade, a falling intercom.
    for (int i = 0; i < 3; ++i) add("weapon_trail_ember", 560 - i * 12, 480, kWorld);
    add("weapon_ak47_" + t, 575, 480, kWorld, true);
    add("weapon_pistol_" + t, 300, 300);
    for (int i = 0; i < 3; ++i) add("weapon_trail_smoke", 300 + i * 16, 150, kWorld);
    add("weapon_rocket_" + t, 270, 150);
    add("weapon_grenade_" + t, 520, 330);
    add("weapon_intercom_" + t, 120, 120);
    book.addPreview(std::move(p));
}

void drawWeaponPreviews(SpriteBook& book) {
    addWeaponMockup(book, 1, 1.0);
    addWeaponMockup(book, 3, 2.0);
}

const RegisterFamily registered("weapon_preview", &drawWeaponPreviews);

} // namespace
} // namespace artcook
