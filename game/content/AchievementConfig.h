#pragma once

#include "content/AchievementID.h"
#include "content/AchievementInfo.h"

#include <vector>

namespace cf {

// The achievement table: sixteen rows in AchievementID order 1 to 16, the
// order in which the end-of-run evaluation tests them. Built on first use.
class AchievementConfig {
public:
    AchievementConfig() = delete;

    static const std::vector<AchievementInfo>& list();

    // The row of that achievement, or nullptr for Non or an unknown value.
    static const AchievementInfo* getAchievementInfoById(AchievementID id);
};

} // namespace cf
