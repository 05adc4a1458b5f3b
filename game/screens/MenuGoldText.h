#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace cf {

// The profile's gold beside the coin in the menu's header, rewritten only
// when the amount changes (a purchase, a reset's refund, a run's gold).
class MenuGoldText : public eng::Component {
public:
    eng::Ref<eng::Text> text;

    void onEnable() override;
    void update(float dt) override;

private:
    void refresh();
    int64_t _shown = -1;
};

} // namespace cf
