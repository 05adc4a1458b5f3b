// World pick-ups: the gold coin and the three experience gems. They must pop
// out of any ground in a crowded minute, hence the halos and bright facets.
// Pivots sit at the picture's centre; their soft ground shadow is fx_shadow.

#include "ArtStyle.h"
#include "Trinkets.h"

namespace artcook {
namespace {

void drawPickups(SpriteBook& book) {
    book.add(worldSprite("pickup_coin", 52, 52, 26, 26), [](Canvas& c) { drawCoin(c, 26, 25, 19); });

    struct Gem {
        const char* name;
        int size;      // canvas px
        double height; // crystal px
        Color colour;
    };
    for (const Gem& g :
         {Gem{"pickup_gem_small", 40, 26, palette::gemBlue}, Gem{"pickup_gem_medium", 48, 33, palette::gemGreen},
          Gem{"pickup_gem_large", 60, 42, palette::gemPurple}}) {
        book.add(worldSprite(g.name, g.size, g.size, g.size / 2.0, g.size / 2.0),
                 [&g](Canvas& c) { drawGem(c, g.size / 2.0, g.size / 2.0 - 1, g.height, g.colour); });
    }
}

const RegisterFamily registered("pickup", &drawPickups);

} // namespace
} // namespace artcook
