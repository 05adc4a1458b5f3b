#pragma once
#include "content/AchievementID.h"
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"

#include <vector>

namespace cf {

class AchievementGrid;
class NormalScrollControl;

// The achievement screen: every achievement, met or not, with the count of
// those met. Built on the first opening, which is also the state it keeps
// showing; every opening scrolls back to the top.
class AchievementUI : public eng::Component {
public:
    const eng::Template* gridTemplate = nullptr;
    std::vector<eng::Ref<AchievementGrid>> gridList;
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::Text> unlockAmountText;
    eng::Ref<NormalScrollControl> normalScrollControl;
    bool initShowed = false;
    AchievementID chosenId = AchievementID::Non;

    void awake() override;

    void open(const Payload& payload);
    void close(const Payload& payload);
    void onChoose(const Payload& payload);
    void initShow();
    void setChoose(AchievementID id);
    void updateUnlockAmountText();

private:
    Subscriptions _subscriptions;
};

} // namespace cf
