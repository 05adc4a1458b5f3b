// Contact-sheet mock-ups: an in-run moment and a menu screen laid out at the
// reference screen's scale, so the pieces can be judged together. These add
// no sprites.

#include "ArtStyle.h"
#include "HeroArt.h"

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

void addRunMockup(SpriteBook& book) {
    Preview p{"mock-up: a crowded moment in a run (reference scale)", 750, 760, Color::hex(0x5f7040), {}};
    auto add = [&](const char* sprite, double x, double y, double scale = kWorld, bool flip = false) {
        p.items.push_back({sprite, x, y, scale, 0, 0, flip});
    };
    // Gems and coins on the ground.
    const struct {
        const char* name;
        double x, y;
    } loot[] = {{"pickup_gem_small", 120, 520}, {"pickup_gem_small", 180, 560}, {"pickup_gem_medium", 560, 300},
                {"pickup_gem_small", 620, 640}, {"pickup_gem_large", 300, 640}, {"pickup_coin", 470, 610},
                {"pickup_gem_medium", 90, 300}, {"pickup_coin", 640, 470},      {"pickup_gem_small", 250, 250}};
    for (const auto& l : loot) {
        add("fx_shadow", l.x, l.y + 22, kWorld * 0.6);
        add(l.name, l.x, l.y);
    }
    // Monsters closing in from both sides.
    const struct {
        double x, y;
        bool flip;
    } monsters[] = {{150, 420, true}, {610, 380, false}, {560, 560, false}, {200, 690, true}, {660, 250, false}};
    for (const auto& m : monsters) {
        add("fx_shadow", m.x, m.y - 4, kWorld * 1.5);
        add("monster1", m.x, m.y, kWorld, m.flip);
    }
    // The hero, facing right, with the little health bar under the feet.
    const double hx = 375, hy = 470, s = kWorld;
    for (const PreviewItem& item : hero1Rig().previewItems({hx, hy}, s, true)) p.items.push_back(item);
    addBar(p, "ui_hpbar_frame", "ui_hpbar_fill", hx, hy + 22, 90, 20, 5, 8, 0.7, s);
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

void addMockups(SpriteBook& book) {
    addRunMockup(book);
    addMenuMockup(book);
}

const RegisterFamily registered("zz_mockups", &addMockups);

} // namespace
} // namespace artcook
