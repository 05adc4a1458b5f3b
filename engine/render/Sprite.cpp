#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

Rect Sprite::drawnPixels() const {
    if (!texture) return pixels;
    if (drawnCache.texture == texture && drawnCache.version == texture->version() &&
        std::memcmp(&drawnCache.pixels, &pixels, sizeof pixels) == 0)
        return drawnCache.drawn;
    // The texels the rectangle touches, clamped to the texture.
    const int w = texture->width(), h = texture->height();
    const int x0 = std::clamp(static_cast<int>(std::floor(pixels.x)), 0, w);
    const int y0 = std::clamp(static_cast<int>(std::floor(pixels.y)), 0, h);
    const int x1 = std::clamp(static_cast<int>(std::ceil(pixels.xMax())), x0, w);
    const int y1 = std::clamp(static_cast<int>(std::ceil(pixels.yMax())), y0, h);
    int minX = x1, minY = y1, maxX = x0 - 1, maxY = y0 - 1;
    const uint8_t* data = texture->pixels().data();
    for (int y = y0; y < y1; ++y) {
        const uint8_t* row = data + (static_cast<size_t>(y) * w + x0) * 4;
        int first = -1, last = -1;
        for (int x = 0; x < x1 - x0; ++x) {
            uint32_t texel;
            std::memcpy(&texel, row + x * 4, sizeof texel);
            if (texel == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        minX = std::min(minX, x0 + first);
        maxX = std::max(maxX, x0 + last);
        minY = std::min(minY, y);
        maxY = y;
    }
    Rect drawn{pixels.x, pixels.y, 0, 0};
    if (maxX >= minX) {
        // One texel of border, never past the rectangle itself.
        float left = std::max(pixels.x, static_cast<float>(minX - 1));
        float top = std::max(pixels.y, static_cast<float>(minY - 1));
        float right = std::min(pixels.xMax(), static_cast<float>(maxX + 2));
        float bottom = std::min(pixels.yMax(), static_cast<float>(maxY + 2));
        // An edge that is not cut keeps the rectangle's own value to the
        // bit, so that a sprite with nothing to cut draws as it always has.
        drawn = {left, top, right - left, bottom - top};
        if (right == pixels.xMax() && left == pixels.x) drawn.width = pixels.width;
        if (bottom == pixels.yMax() && top == pixels.y) drawn.height = pixels.height;
    }
    drawnCache = {pixels, drawn, texture, texture->version()};
    return drawn;
}

} // namespace eng
