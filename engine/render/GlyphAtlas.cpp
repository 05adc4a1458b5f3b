/*
 * Packs glyph bitmaps into square texture pages, left to right along shelves that stack down the
 * page. add() clamps the size, asks pageWithRoom() for a page whose cursor already stands at a
 * free place, writes the pixels there and only then moves the cursor on. Only the newest page is
 * tried, so gaps left on earlier pages stay empty.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace eng {
namespace {

constexpr int padding = 1; // keeps filtering from bleeding between neighbours

} // namespace

GlyphAtlas::Page& GlyphAtlas::pageWithRoom(int width, int height) {
    if (!_pages.empty()) {
        Page& page = _pages.back();
        // The shelf may still grow taller for this glyph, as nothing lies below it yet. At cursorX
        // 1000 a glyph 30 wide would need 1031 of 1024 pixels, so it starts a new shelf.
        if (page.cursorX + width + padding <= pageSize &&
            page.shelfY + std::max(page.shelfHeight, height) + padding <= pageSize)
            return page;
        int nextShelf = page.shelfY + page.shelfHeight + padding;
        if (nextShelf + height + padding <= pageSize) {
            page.shelfY = nextShelf;
            page.shelfHeight = 0;
            page.cursorX = 0;
            return page;
        }
    }
    // Logged once per atlas, just before the ninth page is added.
    if (_pages.size() == 8) logWarning("GlyphAtlas: 8 pages of glyphs; texts use many sizes");
    _pages.push_back(Page{std::make_unique<Texture>("glyphs" + std::to_string(_pages.size()), pageSize, pageSize)});
    return _pages.back();
}

GlyphAtlas::Slot GlyphAtlas::add(const uint8_t* coverage, int width, int height) {
    // At most 1022 pixels, so that a fresh page has room for it with its padding.
    width = std::clamp(width, 0, pageSize - 2 * padding);
    height = std::clamp(height, 0, pageSize - 2 * padding);
    Page& page = pageWithRoom(width, height);
    int x = page.cursorX + padding;
    int y = page.shelfY + padding;
    Texture& texture = *page.texture;
    for (int row = 0; row < height; ++row) {
        uint8_t* out = texture.row(y + row) + x * 4;
        const uint8_t* in = coverage + static_cast<size_t>(row) * width;
        for (int col = 0; col < width; ++col) {
            uint8_t a = in[col];
            out[col * 4 + 0] = a;
            out[col * 4 + 1] = a;
            out[col * 4 + 2] = a;
            out[col * 4 + 3] = a;
        }
    }
    texture.markDirtyRows(y, height);
    page.cursorX += width + padding;
    page.shelfHeight = std::max(page.shelfHeight, height);
    float size = static_cast<float>(pageSize);
    // The page owns its texture through a unique_ptr, so this pointer survives growth of _pages.
    return {&texture,
            {static_cast<float>(x) / size, static_cast<float>(y) / size, static_cast<float>(x + width) / size,
             static_cast<float>(y + height) / size}};
}

} // namespace eng
