#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace cf {

// The start screen's offer of a run kept from an earlier session: its hero,
// map, clock, level and gold, continue it or end it (its gold banked, its
// achievements met). Sits on an always-active holder and shows its panel
// while a kept run waits for an answer.
class ContinueUI : public eng::Component {
public:
    // Editor-set.
    eng::Ref<eng::GameObject> panel; // the screen root, shown while a run is kept
    eng::Ref<eng::Text> heroText, mapText, clockText, levelText, goldText;

    void update(float dt) override;

    void clickContinue();
    void clickEnd();

private:
    void show();
    bool _shown = false;
};

} // namespace cf
