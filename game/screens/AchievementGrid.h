#pragma once
#include "content/AchievementID.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace cf {

struct AchievementInfo;

// One achievement row: its badge (met or not), its goal and the picture of
// what meeting it unlocks.
class AchievementGrid : public eng::Component {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Image> unlockIcon;
    eng::Ref<eng::Image> bg;
    std::vector<const eng::Sprite*> bgStateSpriteList; // 0 normal, 1 chosen, 2 not met
    eng::Ref<eng::Text> descText;
    eng::Ref<eng::Text> descTextOutLine;
    AchievementID id = AchievementID::Non;
    const AchievementInfo* info = nullptr;
    eng::Color descNormalColor, descChooseColor, descLineOutChooseColor, descLockNormalColor;

    void init(AchievementID achievementId);
    // Bound to the cell's button.
    void click();
    void setSelect(bool v);
    bool isMet() const;
};

} // namespace cf
