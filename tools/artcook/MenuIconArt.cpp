// Icons of the game's things for the menu and the in-run screens: items,
// weapons (also locked, and the evolved knife), talents on their medallions,
// collection pick-ups and the achievement badges in their three looks.
// Names follow the identifiers in lower case (icon_item_danyaobao ...).

#include "ArtStyle.h"
#include "MenuSymbols.h"
#include "Trinkets.h"

#include <array>
#include <string>

namespace artcook {
namespace {

using namespace menuArt;

// The drawing code below uses literal coordinates around the centre (64, 64), so this size and
// those numbers have to change together.
constexpr int kIcon = 128;

// Position matters: entry i is drawn as drawItem type i + 1, so "siyecao" at index 11 gets case
// 12, the four-leaf clover. Moving a name without its case pairs it with another picture.
const std::array<const char*, 16> kItems{
    "danyaobao",      "fangdanyi", "danbaifen", "guantou", "luosi",  "fangdajing",  "heihuoyao", "dianchi",
    "wufenggangguan", "paoxie",    "saoba",     "siyecao", "yaling", "jinkuyaoshi", "mori",      "shenshangxiansu"};
// Matched by position to drawWeapon in the same way: "ak47" at index 7 is type 8, the rifle.
const std::array<const char*, 9> kWeapons{"damascusknife", "teslacoil",     "lightningrod", "magneticfieldgenerator",
                                          "m1911",         "type70bazooka", "intercoms",    "ak47",
                                          "handgrenade"};
// Talent k shares item k's effect, so its medallion shows that item.
const std::array<const char*, 14> kTalents{
    "liliang",      "hujia",      "zuidashengmingzhi",    "ziyu",           "lengque",
    "gongjifanwei", "dansu",      "chixushijian",         "shuliang",       "yidongsudu",
    "shiqufanwei",  "xingyunzhi", "jingyanzhihuoquliang", "jinbihuoquliang"};

constexpr Color kLockedFill = Color::hex(0x4a4044);

// The lock sign at a corner of a locked picture.
void lockBadge(Canvas& c, double cx, double cy, double r) {
    c.draw(shape::circle(cx, cy, r), body(palette::charcoalDeep));
    // With y growing downwards, the arc from pi to 2 pi passes over the top and gives the shackle
    // its bow. Its legs end at cy.
    Shape arch([=](cairo_t* cr) {
        cairo_move_to(cr, cx - r * 0.32, cy);
        cairo_arc(cr, cx, cy - r * 0.12, r * 0.32, 3.14159, 2 * 3.14159);
        cairo_line_to(cr, cx + r * 0.32, cy);
    });
    c.stroke(arch, palette::greyLight, r * 0.16);
    // The lock's body goes on last and starts a little above cy, so it hides the open ends of the
    // shackle.
    c.draw(shape::roundedRect(cx - r * 0.46, cy - r * 0.06, r * 0.92, r * 0.62, r * 0.12), part(palette::gold));
}

// The face of radius 47 over the disc of radius 58 leaves a rim 11 units wide.
void drawMedallion(Canvas& c, Color rim, Color face) {
    c.draw(shape::circle(64, 64, 58), body(rim));
    c.draw(shape::circle(64, 64, 47), part(face));
    c.innerShadow(shape::circle(64, 64, 47), palette::black.withAlpha(0.5), 0, 4, 4);
}

// What each achievement shows, and its tier (pips under the sign).
struct Badge {
    // A plain function pointer carries no extra arguments, so signs that need a weapon number or a
    // colour get a small wrapper below.
    void (*sign)(Canvas&);
    // Zero means no pips, and the sign then stays centred.
    int tier;
};

void levelSign(Canvas& c) { drawLevelArrow(c); }
void timeSign(Canvas& c) { drawHourglass(c); }
void killSign(Canvas& c) { drawSkull(c, Color::hex(0xf3e6c8)); }
void fireSign(Canvas& c) { drawFirepit(c); }
// The numbers passed to drawWeapon in these wrappers are its case labels, counted from 1, and must
// follow any renumbering there.
void fieldSign(Canvas& c) { drawWeapon(c, 4); }
void rifleSign(Canvas& c) { drawWeapon(c, 8); }
void intercomSign(Canvas& c) { drawWeapon(c, 7); }
void knifeSign(Canvas& c) { drawSuperKnife(c); }
void chestSign(Canvas& c) { drawChest(c); }
void bladesSign(Canvas& c) { drawCrossedBlades(c); }
void goldSign(Canvas& c) { drawCoinStack(c); }
void trefoilSign(Canvas& c) { drawTrefoil(c); }

// The row decides the sprite name: index 7, the hourglass with three pips, becomes icon_ach8.
// Inserting a row in the middle renames the badges after it.
const std::array<Badge, 16> kBadges{{
    {levelSign, 1},
    {levelSign, 2},
    {levelSign, 3},
    {timeSign, 1},
    {timeSign, 2},
    {killSign, 0},
    {fireSign, 0},
    {timeSign, 3},
    {fieldSign, 0},
    {rifleSign, 0},
    {intercomSign, 0},
    {knifeSign, 0},
    {chestSign, 0},
    {bladesSign, 0},
    {goldSign, 0},
    {trefoilSign, 0},
}};

enum class BadgeLook { Normal, Chosen, Locked };

void drawBadge(Canvas& c, const Badge& badge, BadgeLook look) {
    // Painted before the medallion of the same radius, which then covers the middle of the glow.
    if (look == BadgeLook::Chosen) c.glow(shape::circle(64, 64, 58), palette::flame.withAlpha(0.85), 8, 3);
    Color rim = look == BadgeLook::Locked   ? palette::greyDeep
                : look == BadgeLook::Chosen ? palette::flame
                                            : palette::ember;
    Color face = look == BadgeLook::Locked   ? palette::charcoal
                 : look == BadgeLook::Chosen ? Color::hex(0x6b3a22)
                                             : palette::charcoalLight;
    drawMedallion(c, rim, face);
    // Pips sit at y = 100, so a sign that has them moves up by 6 to make room.
    double lift = badge.tier > 0 ? -6 : 0;
    // Only the sign is flattened to one colour; the medallion gets its locked look from the greys
    // chosen above.
    if (look == BadgeLook::Locked)
        silhouetted(c, kLockedFill, [&] { scaledAt(c, 64, 64 + lift, 0.6, [&] { badge.sign(c); }); });
    else
        scaledAt(c, 64, 64 + lift, 0.6, [&] { badge.sign(c); });
    for (int i = 0; i < badge.tier; ++i) {
        // Centres the row on x = 64: three pips land at 48, 64 and 80, two at 56 and 72. Dividing
        // by 2.0 keeps the half step that an even count needs.
        double x = 64 + (i - (badge.tier - 1) / 2.0) * 16;
        drawStar(c, x, 100, 8, look != BadgeLook::Locked);
    }
}

void drawMenuIcons(SpriteBook& book) {
    for (size_t i = 0; i < kItems.size(); ++i)
        book.add(uiSprite(std::string("icon_item_") + kItems[i], kIcon, kIcon),
                 [i](Canvas& c) { drawItem(c, static_cast<int>(i) + 1); });
    for (size_t i = 0; i < kWeapons.size(); ++i) {
        // drawWeapon counts from 1; a zero would fall to its default case and leave the sprite
        // empty.
        int type = static_cast<int>(i) + 1;
        book.add(uiSprite(std::string("icon_weapon_") + kWeapons[i], kIcon, kIcon),
                 [type](Canvas& c) { drawWeapon(c, type); });
        book.add(uiSprite(std::string("icon_weapon_") + kWeapons[i] + "_locked", kIcon, kIcon),
                 [type](Canvas& c) { silhouetted(c, kLockedFill, [&] { drawWeapon(c, type); }); });
    }
    book.add(uiSprite("icon_weapon_damascusknife_super", kIcon, kIcon), [](Canvas& c) { drawSuperKnife(c); });
    book.add(uiSprite("icon_weapon_damascusknife_super_locked", kIcon, kIcon), [](Canvas& c) {
        silhouetted(c, kLockedFill, [&] { drawSuperKnife(c); });
        // Drawn after the silhouette is finished, so the lock keeps its own colours.
        lockBadge(c, 100, 100, 20);
    });
    for (size_t i = 0; i < kTalents.size(); ++i)
        book.add(uiSprite(std::string("icon_talent_") + kTalents[i], kIcon, kIcon), [i](Canvas& c) {
            drawMedallion(c, palette::emberDeep, palette::charcoalLight);
            // A scale of 0.74 brings the 128-unit picture to about 95 units, close to the face's
            // diameter of 94.
            scaledAt(c, 64, 64, 0.74, [&] { drawItem(c, static_cast<int>(i) + 1); });
        });

    struct Page {
        const char* name;
        // Lambdas without captures convert to this pointer type, so they can stand in the table
        // beside ordinary functions.
        void (*draw)(Canvas&);
    };
    const Page pages[] = {
        {"icon_book_exp", drawExpGem},
        {"icon_book_gold", drawGoldCoin},
        {"icon_book_purse", [](Canvas& c) { drawCoinBag(c, false); }},
        {"icon_book_bigpurse", [](Canvas& c) { drawCoinBag(c, true); }},
        {"icon_book_magnet", drawVacuum},
        {"icon_book_chickenleg", drawChickenLeg},
        {"icon_book_clover", drawTrefoil},
    };
    // The pointer is copied into the lambda because pages is a local array; a reference to p could
    // not outlive this function.
    for (const Page& p : pages) book.add(uiSprite(p.name, kIcon, kIcon), [draw = p.draw](Canvas& c) { draw(c); });

    for (size_t i = 0; i < kBadges.size(); ++i) {
        std::string name = "icon_ach" + std::to_string(i + 1);
        // Capturing this by reference works because kBadges has static storage and outlasts the
        // lambdas.
        const Badge& badge = kBadges[i];
        book.add(uiSprite(name, kIcon, kIcon), [&badge](Canvas& c) { drawBadge(c, badge, BadgeLook::Normal); });
        book.add(uiSprite(name + "_choose", kIcon, kIcon),
                 [&badge](Canvas& c) { drawBadge(c, badge, BadgeLook::Chosen); });
        book.add(uiSprite(name + "_locked", kIcon, kIcon),
                 [&badge](Canvas& c) { drawBadge(c, badge, BadgeLook::Locked); });
    }
}

// The constructor runs during static initialisation, and this object is what hands drawMenuIcons
// over under its family name.
const RegisterFamily registered("menu_icons", &drawMenuIcons);

} // namespace
} // namespace artcook
