#pragma once
#include "content/AchievementID.h"
#include "core/Payload.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "screens/MenuScreen.h"

#include <vector>

namespace cf {

class AchievementGrid;
class NormalScrollControl;

// The achievement screen: every achievement, met or not, with the count of
// those met. Built on the first opening, which is also the state it keeps
// showing; every opening scrolls back to the top.
class AchievementUI : public MenuScreen<AchievementID> {
public:
    AchievementUI()
        : MenuScreen({GameEvent::OpenAchievementUI, GameEvent::CloseAchievementUI,
                      GameEvent::AchievementUIChooseAchievement}) {}

    const eng::Template* gridTemplate = nullptr;
    std::vector<eng::Ref<AchievementGrid>> gridList;
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::Text> unlockAmountText;
    eng::Ref<NormalScrollControl> normalScrollControl;
    bool initShowed = false;
    AchievementID chosenId = AchievementID::Non;

    void open(const Payload& payload) override;
    void initShow() override;
    // Every later opening: each cell's met look and the count, as they are now.
    void refresh();
    void setChoose(AchievementID id) override;
    void updateUnlockAmountText();
};

} // namespace cf
