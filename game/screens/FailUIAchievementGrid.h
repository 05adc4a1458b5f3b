#pragma once
#include "content/AchievementID.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace cf {

// One achievement met during the run, on the results screen.
class FailUIAchievementGrid : public eng::Component {
public:
    eng::Ref<eng::Image> icon;
    AchievementID id = AchievementID::Non;

    void start() override;
    void init(AchievementID achievement);
};

} // namespace cf
