#include "Rig.h"

#include <algorithm>
#include <cmath>

namespace artcook {

void Rig::add(std::string suffix, Point joint, int width, int height, Point pivot, std::function<void(Canvas&)> draw) {
    _parts.push_back({_name + "_" + suffix, joint, width, height, pivot, std::move(draw)});
}

Rig::Bounds Rig::bounds() const {
    Bounds b{1e9, 1e9, -1e9, -1e9};
    for (const RigPart& p : _parts) {
        const double left = p.joint.x - p.pivot.x, top = -p.joint.y - p.pivot.y;
        b.left = std::min(b.left, left);
        b.top = std::min(b.top, top);
        b.right = std::max(b.right, left + p.width);
        b.bottom = std::max(b.bottom, top + p.height);
    }
    return b;
}

void Rig::addTo(SpriteBook& book) const {
    RigRecord record{_name, {}, {}};
    for (const RigPart& part : _parts) {
        SpriteInfo info = worldSprite(part.name, part.width, part.height, part.pivot.x, part.pivot.y);
        info.trim = true;
        book.add(info, [&part](Canvas& c) {
            cairo_translate(c.cr(), part.pivot.x, part.pivot.y);
            part.draw(c);
        });
        record.parts.push_back({part.name, part.joint, kWorldPpu});
    }
    // The composed sprite covers every part canvas; its pivot is the root. It
    // is drawn at half the density (the same world size): it serves icons,
    // previews and stand-ins, never the animated body, and saves atlas room.
    constexpr double kHalf = 0.5;
    // Its canvas reaches past the parts' (then is trimmed), so a drawing that
    // overflows its part's canvas shows here and not in the game: the cooked
    // art test compares the two.
    constexpr double kOverflow = 24;
    const Bounds b = bounds();
    const double left = std::floor((b.left - kOverflow) * kHalf), top = std::floor((b.top - kOverflow) * kHalf);
    const int w = static_cast<int>(std::ceil((b.right + kOverflow) * kHalf) - left);
    const int h = static_cast<int>(std::ceil((b.bottom + kOverflow) * kHalf) - top);
    SpriteInfo composed = worldSprite(_name, w, h, -left, -top);
    composed.ppu = kWorldPpu * kHalf;
    composed.trim = true;
    book.add(composed, [this, left, top](Canvas& c) { drawComposed(c, {-left, -top}, kHalf); });
    // The trimmed picture less its outline, in px at ppu 128.
    const SpriteInfo& drawn = book.sprites().back().info;
    record.size = {drawn.width / kHalf - 8.0, drawn.height / kHalf - 8.0};
    book.addRig(std::move(record));
}

void Rig::drawComposed(Canvas& c, Point root, double scale) const {
    for (const RigPart& part : _parts) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), root.x + part.joint.x * scale, root.y - part.joint.y * scale);
        cairo_scale(c.cr(), scale, scale);
        part.draw(c);
        cairo_restore(c.cr());
    }
}

std::vector<PreviewItem> Rig::previewItems(Point root, double scale, bool flipX) const {
    std::vector<PreviewItem> items;
    const double side = flipX ? -1 : 1;
    for (const RigPart& part : _parts) {
        PreviewItem item;
        item.sprite = part.name;
        item.x = root.x + part.joint.x * scale * side;
        item.y = root.y - part.joint.y * scale;
        item.scale = scale;
        item.flipX = flipX;
        items.push_back(item);
    }
    return items;
}

} // namespace artcook
