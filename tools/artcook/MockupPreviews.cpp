// Contact-sheet mock-ups: an in-run moment and a menu screen laid out at the
// reference screen's scale, so the pieces can be judged together. These add
// no sprites.

#include "ArtStyle.h"
#include "HeroArt.h"
#include "MonsterArt.h"

#include <string>
#include <vector>

namespace artcook {
namespace {

// World sprites shown at the reference screen's density: 1624 px / 10 units.
constexpr double kWorld = 162.4 / kWorldPpu;

// A bar frame stretched to `width` around `cx`, and its fill `fraction` full.
// `inset` and `channelHeight` are the frame's channel, as its art defines it.
void addBar(Preview& p, const char* frame, const char* fill, double cx, double cy, double width, double height,
            double inset, double channelHeight, double fraction, double scale = 1) {
    p.items.push_back({frame, cx, cy, scale, width, height});
    const double fillWidth = (width - 2 * inset) * fraction;
    const double left = cx - (width / 2 - inset) * scale;
    p.items.push_back({fill, left + fillWidth / 2 * scale, cy, scale, fillWidth, channelHeight});
}

// A crowded moment of a run on one map look: the ground tiled, a wall along
// the top, obstacles, a mixed crowd of the kinds that share the screen at
// some minute, gems, pick-ups, a firepit and a boss, and (with `hud`) the
// interface over it.
void addRunMockup(SpriteBook& book, const std::vector<Rig>& rigs, const std::string& look,
                  std::vector<std::string> crowd, const char* boss, bool hud) {
    Preview p{"mock-up: a crowded moment on " + look + " (reference scale)", 750, 760, Color::hex(0x000000), {}};
    auto add = [&](const std::string& sprite, double x, double y, double scale = kWorld, bool flip = false) {
        p.items.push_back({sprite, x, y, scale, 0, 0, flip});
    };
    // Bodies from their part sprites, as the game draws them.
    auto addBody = [&](const std::string& name, double x, double y, bool flip) {
        for (const Rig& rig : rigs)
            if (rig.name() == name)
                for (const PreviewItem& item : rig.previewItems({x, y}, kWorld, flip)) p.items.push_back(item);
    };
    const double tile = 256 * kWorld, wall = 128 * kWorld;
    for (double y = tile / 2; y < p.height + tile; y += tile)
        for (double x = tile / 2; x < p.width + tile; x += tile) add("ground_" + look, x, y);
    for (double x = wall / 2; x < p.width + wall; x += wall) add("wall_" + look, x, wall / 2 + 60);
    add("obstacle_" + look + "_1", 110, 330);
    add("obstacle_" + look + "_2", 640, 720);
    add("obstacle_" + look + "_3", 600, 430);
    add("fx_shadow", 90, 640, kWorld * 1.1);
    add("firepit", 90, 640);
    // Gems and pick-ups on the ground.
    const struct {
        const char* name;
        double x, y;
    } loot[] = {{"gem_small", 120, 520},      {"gem_small", 180, 560},    {"gem_medium", 560, 300},
                {"gem_small", 620, 640},      {"gem_large", 300, 640},    {"pick_jinbi", 470, 610},
                {"gem_medium", 90, 300},      {"pick_xiyinqi", 650, 520}, {"gem_small", 250, 250},
                {"pick_jitui", 420, 700},     {"pick_box", 200, 420},     {"gem_small", 330, 560},
                {"pick_xianglian", 520, 470}, {"gem_small", 280, 330},    {"pick_xiaoqiandai", 60, 450}};
    for (const auto& l : loot) {
        add("fx_shadow", l.x, l.y + 20, kWorld * 0.6);
        add(l.name, l.x, l.y);
    }
    // Monsters closing in from both sides: the crowd's kinds in turn.
    const struct {
        double x, y;
        bool flip;
    } spots[] = {{150, 420, true},  {610, 380, false}, {560, 560, false}, {200, 690, true},
                 {660, 250, false}, {480, 260, false}, {260, 480, true},  {520, 680, false},
                 {700, 620, false}, {40, 560, true},   {330, 250, true},  {440, 560, false}};
    size_t i = 0;
    for (const auto& m : spots) {
        const std::string& kind = crowd[i++ % crowd.size()];
        add("fx_shadow", m.x, m.y - 2, kWorld * 1.4);
        addBody(kind, m.x, m.y, m.flip);
    }
    add("fx_shadow", 560, 250, kWorld * 2.6);
    addBody(boss, 560, 250, false);
    // The hero, facing right, with the little health bar under the feet.
    const double hx = 375, hy = 470, s = kWorld;
    add("hero1_shadow", hx, hy, s);
    for (const PreviewItem& item : hero1Rig().previewItems({hx, hy}, s, true)) p.items.push_back(item);
    addBar(p, "ui_hpbar_frame", "ui_hpbar_fill", hx, hy + 22, 90, 20, 5, 8, 0.7, s);
    if (hud) {
        // A damage number over a monster.
        add("ui_digit_1", 588, 300, 0.8);
        add("ui_digit_2", 622, 300, 0.8);
        add("ui_digit_crit_8", 150, 318, 0.8);
        add("ui_digit_crit_0", 194, 318, 0.8);
        // HUD: experience bar, coins, pause; the joystick under the thumb.
        addBar(p, "ui_bar_frame", "ui_bar_fill_exp", 375, 40, 720, 48, 9, 28, 0.57);
        add("ui_coin", 40, 100, 0.75);
        add("ui_digit_4", 80, 100, 0.6);
        add("ui_digit_2", 106, 100, 0.6);
        add("ui_button_pause", 690, 110, 0.75);
        add("ui_joystick_base", 375, 640, 0.9);
        add("ui_joystick_knob", 420, 615, 0.9);
    }
    book.addPreview(std::move(p));
}

void addMenuMockup(SpriteBook& book) {
    Preview p{"mock-up: a menu screen (reference scale)", 750, 760, Color::hex(0x17131a), {}};
    auto add = [&](const char* sprite, double x, double y, double w = 0, double h = 0, double scale = 1) {
        p.items.push_back({sprite, x, y, scale, w, h, false});
    };
    add("ui_panel_dark", 375, 400, 690, 700);
    add("ui_ribbon", 375, 70, 520, 112);
    // A grid of hero cells: chosen, plain, locked.
    const double cellY = 240;
    for (int i = 0; i < 4; ++i) {
        double x = 150 + i * 150;
        const char* bg = i == 0 ? "ui_cell_selected" : (i == 3 ? "ui_cell_locked" : "ui_cell");
        add(bg, x, cellY, 140, 140);
        if (i < 3) add("hero1_portrait", x, cellY - 4, 0, 0, 0.45);
        if (i == 3) add("ui_lock", x, cellY - 4, 0, 0, 0.9);
        if (i == 0) add("ui_cell_highlight", x, cellY, 164, 164);
    }
    add("ui_panel_light", 375, 430, 610, 170);
    for (int i = 0; i < 3; ++i) add(i < 2 ? "ui_star" : "ui_star_empty", 300 + i * 75, 395, 0, 0, 0.7);
    for (int i = 0; i < 5; ++i) add(i < 2 ? "ui_pip_on" : "ui_pip_off", 255 + i * 60, 465);
    addBar(p, "ui_bar_frame", "ui_bar_fill_gold", 375, 560, 560, 48, 9, 28, 0.62);
    add("ui_toggle_on", 160, 640);
    add("ui_toggle_knob", 192, 638);
    add("ui_checkbox_on", 260, 640);
    add("ui_button_teal", 420, 680, 200, 112);
    add("ui_button_orange", 610, 680, 200, 112);
    add("ui_scrollbar_track", 700, 400, 28, 300);
    add("ui_scrollbar_handle", 700, 330, 28, 120);
    book.addPreview(std::move(p));
}

// Every gem and pick-up on every ground at the reference scale: each must
// stand out on all six.
void addLootOnGrounds(SpriteBook& book) {
    const char* looks[] = {"grassland", "library", "desert", "snow", "cave", "factory"};
    const char* loot[] = {"gem_small",      "gem_medium",     "gem_large",    "pick_jinbi",
                          "pick_jitui",     "pick_xianglian", "pick_xiyinqi", "pick_xiaoqiandai",
                          "pick_daqiandai", "pick_sanyecao",  "pick_box",     "firepit"};
    Preview p{"gems and pick-ups on every ground (reference scale)", 1100, 6 * 110 + 40, Color::hex(0x000000), {}};
    // Grounds first (a half-scale strip per look), then the loot over them.
    for (int row = 0; row < 6; ++row)
        for (double x = 0; x < p.width + 200; x += 256 * kWorld * 0.5)
            p.items.push_back({std::string("ground_") + looks[row], x, 40.0 + row * 110 + 55, kWorld * 0.5});
    for (int row = 0; row < 6; ++row) {
        const double y = 40 + row * 110 - 10;
        double x = 50;
        for (const char* item : loot) {
            p.items.push_back({"fx_shadow", x, y + 80, kWorld * 0.7});
            p.items.push_back({item, x, y + 60, kWorld});
            x += 86;
        }
    }
    book.addPreview(std::move(p));
}

void addMockups(SpriteBook& book) {
    addLootOnGrounds(book);
    const std::vector<Rig> rigs = monsterRigs();
    // Kinds that meet on screen in the same minutes, one crowd per look.
    addRunMockup(book, rigs, "grassland", {"monster1", "monster2", "monster19", "monster20"}, "boss1", true);
    addRunMockup(book, rigs, "library", {"monster5", "monster6", "monster7", "monster8"}, "boss3", false);
    addRunMockup(book, rigs, "desert", {"monster9", "monster10", "monster4", "monster21"}, "boss5", false);
    addRunMockup(book, rigs, "snow", {"monster11", "monster13", "monster14", "monster21"}, "boss7", false);
    addRunMockup(book, rigs, "cave", {"monster15", "monster16", "monster22", "monster17"}, "boss9", false);
    addRunMockup(book, rigs, "factory", {"monster16", "monster17", "monster18", "monster22"}, "bosssishen", false);
    addMenuMockup(book);
}

const RegisterFamily registered("zz_mockups", &addMockups);

} // namespace
} // namespace artcook
