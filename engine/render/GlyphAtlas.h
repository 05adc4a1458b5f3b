#pragma once
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace eng {

// Pages of rasterised glyphs, packed in shelves and grown on demand. Each
// page is one texture, so a text on one page draws in one batch.
class GlyphAtlas {
public:
    static constexpr int pageSize = 1024;

    struct Slot {
        const Texture* texture = nullptr;
        UvBox uv;
    };

    // Copies a coverage bitmap (rows top-down, one byte per pixel) into a
    // page as premultiplied white and returns where it went.
    Slot add(const uint8_t* coverage, int width, int height);
    size_t pageCount() const { return _pages.size(); }

private:
    struct Page {
        std::unique_ptr<Texture> texture;
        int shelfY = 0; // top of the current shelf
        int shelfHeight = 0;
        int cursorX = 0;
    };
    Page& pageWithRoom(int width, int height);
    std::vector<Page> _pages;
};

} // namespace eng
