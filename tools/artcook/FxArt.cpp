// Shared world effects: the soft round shadow that grounds monsters,
// pick-ups and bullets (scale it per use).

#include "ArtStyle.h"
#include "Trinkets.h"

namespace artcook {
namespace {

void drawFx(SpriteBook& book) {
    // 64 x 32 px at ppu 128: half a unit wide.
    book.add(worldSprite("fx_shadow", 64, 32, 32, 16), [](Canvas& c) { drawSoftShadow(c, 32, 16, 31, 15, 0.5); });
}

const RegisterFamily registered("fx", &drawFx);

} // namespace
} // namespace artcook
