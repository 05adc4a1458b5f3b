// Every monster and boss kind of the schedule, as kit parameters. Tiers read
// by size and colour temperature: the first minutes bring small cool greens
// and teals, then blues, violets, crimsons and, in the last minutes, big hot
// oranges and reds. Bosses are larger, crowned and outlined heavier. Kinds
// that share a minute differ in body plan as well as colour (Monster5 imp and
// Monster6 wolf; Monster7 bat and Monster8 ghoul; Monster9 slime and
// Monster10 skull). No kind wears the first hero's teal, so the hero never
// melts into a monster it is standing against.

#include "MonsterArt.h"

#include <algorithm>

namespace artcook {
namespace {

using enum Plan;
constexpr Color c(uint32_t rgb) { return Color::hex(rgb); }

const std::vector<MonsterLook>& roster() {
    static const std::vector<MonsterLook> kinds = {
        // name, plan, height px, skin, accent, eyes' colour, eyes, mouth, headgear, spikes, crown, crown gem
        {"monster2", Biped, 104, c(0x7fcf9a), c(0x3d6fb5), c(0xe0b020), Eyes::Two, Mouth::Grin},
        {"monster3", Beast, 96, c(0x7fa7a3), c(0xe2d2ae), c(0xd04040), Eyes::Two, Mouth::Fangs, Horns::Ears},
        {"monster4", Skull, 104, c(0xdff3e8), c(0x3fc98f), c(0x7cffc4), Eyes::Two, Mouth::Teeth},
        {"monster5", Biped, 90, c(0x4fb3e0), c(0x2b4f8f), c(0xffd23a), Eyes::Two, Mouth::Fangs, Horns::Pair},
        {"monster6", Beast, 104, c(0x5b7fc9), c(0xbcd6ff), c(0xffe14a), Eyes::Two, Mouth::Fangs, Horns::Ears},
        {"monster7", Flyer, 96, c(0x4a56b8), c(0x8f9bff), c(0xff5a5a), Eyes::Two, Mouth::Fangs, Horns::Ears},
        {"monster8", Biped, 114, c(0x8a6fd6), c(0x3b2f6b), c(0x6ff0ff), Eyes::Glow, Mouth::Teeth, Horns::None, true},
        {"monster9", Blob, 112, c(0xa455d8), c(0xe3b5ff), c(0x9a2bd0), Eyes::One, Mouth::Grin, Horns::Pair},
        {"monster10", Skull, 118, c(0xf0dcf2), c(0xc23bd6), c(0xff5af0), Eyes::Two, Mouth::Teeth, Horns::Pair},
        {"monster11", Brute, 128, c(0x9d6b9e), c(0x5a3a6b), c(0xffcf4a), Eyes::Two, Mouth::Frown},
        {"monster12", Brute, 132, c(0xd0607f), c(0x6b2440), c(0xfff08a), Eyes::Glow, Mouth::Fangs, Horns::Pair},
        {"monster13", Beast, 118, c(0xd2384f), c(0xffb0a0), c(0xffe14a), Eyes::Glow, Mouth::Fangs, Horns::Ears, true},
        {"monster14", Biped, 126, c(0xe0708a), c(0x5c1f33), c(0x49e0ff), Eyes::Three, Mouth::Fangs, Horns::Antennae},
        {"monster15", Brute, 138, c(0xd9662b), c(0x5a2a1a), c(0xfff08a), Eyes::Glow, Mouth::Teeth, Horns::None, true},
        {"monster16", Skull, 112, c(0xffe3c0), c(0xff7a1f), c(0xffd23a), Eyes::Glow, Mouth::Teeth, Horns::Pair},
        {"monster17", Beast, 136, c(0xe8541e), c(0x3a1a12), c(0xfff08a), Eyes::Glow, Mouth::Fangs, Horns::Pair, true},
        {"monster18", Biped, 138, c(0xd6322a), c(0x2a1418), c(0xffe14a), Eyes::Glow, Mouth::Fangs, Horns::Pair, true},
        {"monster19", Flyer, 66, c(0xb4f03c), c(0xfff39a), c(0x2a6fd0), Eyes::One, Mouth::Grin, Horns::Antennae},
        {"monster20", Sprout, 86, c(0xf1dfbf), c(0x3aa8e8), c(0x2a2a2a), Eyes::Two, Mouth::Grin},
        {"monster21", Sprout, 92, c(0xf5d7b0), c(0xe0412f), c(0x2a2a2a), Eyes::Two, Mouth::Fangs},
        {"monster22", Flyer, 112, c(0x3a1f3f), c(0xd6283c), c(0xffe14a), Eyes::Glow, Mouth::Fangs, Horns::Pair, true},
        {"monster23", Skull, 104, c(0xcfe8b0), c(0x6fbf3a), c(0xd0ff5a), Eyes::Two, Mouth::Teeth, Horns::Antennae},
        {"monster24", Beast, 108, c(0x7b4fb0), c(0xe6c6ff), c(0xffe14a), Eyes::Three, Mouth::Grin, Horns::Antennae},
        // Bosses, in the order they arrive.
        {"boss1", Blob, 170, c(0x7ccf3a), c(0xd9f59a), c(0x2a8fd0), Eyes::Two, Mouth::Grin, Horns::None, false, true,
         c(0x3d8bff)},
        {"boss2", Brute, 188, c(0x3f9fd0), c(0x1c3f66), c(0xffd23a), Eyes::Two, Mouth::Fangs, Horns::Pair, false, true},
        {"boss3", Beast, 188, c(0x4f86d9), c(0xcfe2ff), c(0xffd23a), Eyes::Two, Mouth::Fangs, Horns::Ears, true, true,
         c(0x3ed46a)},
        {"boss4", Flyer, 224, c(0x5a44b8), c(0xa58cff), c(0xff5a5a), Eyes::Two, Mouth::Fangs, Horns::Ears, false, true},
        {"boss5", Skull, 190, c(0xeee0ff), c(0x8a3bd6), c(0xd05aff), Eyes::Glow, Mouth::Teeth, Horns::Pair, false, true,
         c(0xb548e8)},
        {"boss6", Blob, 194, c(0xd64fb0), c(0xffc0ea), c(0x6a1fa0), Eyes::Three, Mouth::Fangs, Horns::Pair, true, true},
        {"boss7", Brute, 200, c(0xb8506e), c(0x5a2038), c(0xffe14a), Eyes::Glow, Mouth::Teeth, Horns::None, true, true,
         c(0x23a596)},
        {"boss8", Beast, 196, c(0xc92f3f), c(0xffa38f), c(0xffe14a), Eyes::Glow, Mouth::Fangs, Horns::Pair, true, true},
        {"boss9", Biped, 204, c(0xe0513a), c(0x40202a), c(0xffe14a), Eyes::Glow, Mouth::Fangs, Horns::Pair, true, true,
         c(0x3d8bff)},
        {"boss10", Flyer, 220, c(0xf07a1f), c(0xffd27a), c(0xfff08a), Eyes::Glow, Mouth::Fangs, Horns::Pair, true,
         true},
        {"boss11", Brute, 216, c(0xff5a1f), c(0x3a1410), c(0xfff08a), Eyes::Glow, Mouth::Teeth, Horns::Pair, true, true,
         c(0xb548e8)},
        {"boss12", Sprout, 190, c(0xf5e2b8), c(0xf0b020), c(0x2a2a2a), Eyes::Three, Mouth::Grin, Horns::None, false,
         true, c(0x3ed46a)},
    };
    return kinds;
}

void drawMonsters(SpriteBook& book) {
    std::vector<Rig> rigs = monsterRigs();
    for (const Rig& rig : rigs) rig.addTo(book);

    // Every kind side by side at its true size on a muted ground, in id
    // order: the monsters, then the bosses.
    auto lineup = [&](const char* title, size_t from, size_t to) {
        Preview p{title, 1500, 0, Color::hex(0x5f7040), {}};
        double x = 20, rowTop = 40, rowHeight = 0;
        std::vector<PreviewItem> row;
        auto flush = [&] {
            for (PreviewItem& item : row) {
                item.y += rowTop + rowHeight;
                p.items.push_back(item);
            }
            row.clear();
            rowTop += rowHeight + 24;
            rowHeight = 0;
            x = 20;
        };
        for (size_t i = from; i < to; ++i) {
            const Rig::Bounds b = rigs[i].bounds();
            const double w = b.right - b.left;
            if (x + w > p.width - 20) flush();
            row.push_back({"fx_shadow", x - b.left, 0, w / 64.0 * 0.85});
            for (const PreviewItem& item : rigs[i].previewItems({x - b.left, 0}, 1.0, false)) row.push_back(item);
            rowHeight = std::max(rowHeight, -b.top);
            x += w + 10;
        }
        flush();
        p.height = static_cast<int>(rowTop);
        book.addPreview(std::move(p));
    };
    // One kind of each body plan at twice its size, to judge the drawing.
    Preview plans{"one kind per body plan (x1.6): biped, beast, skull, flyer, blob, brute, sprout",
                  1500,
                  330,
                  Color::hex(0x6b7d4a),
                  {}};
    double px = 20;
    for (int id : {2, 3, 4, 7, 9, 11, 20}) {
        const Rig& rig = rigs[static_cast<size_t>(id - 1)];
        const Rig::Bounds b = rig.bounds();
        constexpr double k = 1.6;
        plans.items.push_back({"fx_shadow", px - b.left * k, 300, (b.right - b.left) / 64.0 * k * 0.85});
        for (const PreviewItem& item : rig.previewItems({px - b.left * k, 300}, k, false)) plans.items.push_back(item);
        px += (b.right - b.left) * k + 8;
    }
    book.addPreview(std::move(plans));
    lineup("monster1 .. monster24 at true size (x1), from parts", 0, 24);
    lineup("boss1 .. boss12 and bosssishen at true size (x1), from parts", 24, rigs.size());
}

const RegisterFamily registered("monster", &drawMonsters);

} // namespace

std::vector<Rig> monsterRigs() {
    std::vector<Rig> rigs;
    rigs.push_back(monster1Rig());
    for (const MonsterLook& look : roster()) rigs.push_back(monsterRig(look));
    rigs.push_back(bossSiShenRig());
    return rigs;
}

} // namespace artcook
