#pragma once
#include "engine/core/Component.h"

#include <cstdint>

namespace cf {

// A ground tile of the map template at (row, col): row along x, col along
// y, 64 units apart. The maps are single authored objects, so no tile is
// made at run time.
class GameMapGrid : public eng::Component {
public:
    int32_t row = 0;
    int32_t col = 0;

    void init(int32_t r, int32_t c) { setIndexInfo(r, c); }
    void setIndexInfo(int32_t r, int32_t c);
    int32_t getRow() const { return row; }
    int32_t getCol() const { return col; }
};

} // namespace cf
