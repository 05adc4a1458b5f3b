#include "Rig.h"

namespace artcook {

void Rig::addSprites(SpriteBook& book) const {
    for (const RigPart& part : _parts) {
        book.add(worldSprite(part.name, part.width, part.height, part.pivot.x, part.pivot.y), [&part](Canvas& c) {
            cairo_translate(c.cr(), part.pivot.x, part.pivot.y);
            part.draw(c);
        });
    }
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
