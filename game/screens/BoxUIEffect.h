#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/ui/Image.h"

#include <vector>

namespace cf {

// One rising spark over an opening treasure box; pooled by BoxUI, never
// destroyed while the screen lives.
class BoxUIEffect : public eng::Component {
public:
    eng::Ref<eng::Image> icon;
    std::vector<eng::Color> colorList;
    float maxScale = 1.0f;
    float minScale = 0.5f;
    // Canvas units the spark rises from its start: the screen's height + 200.
    float riseHeight = 1824.0f;

    // Starts the spark at `pos` (local position) rising for 0.6 to 1.2 s;
    // at the end it goes back to the pool.
    void init(eng::Vec3 pos);
    void completeMove();
};

} // namespace cf
