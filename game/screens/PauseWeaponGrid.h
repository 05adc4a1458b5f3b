#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cf {

class FireManagerInfo;
class WeaponAssistItemInfo;

// One held weapon or item on the pause screen: its icon (the super icon for
// an evolved weapon) and level. The results screen's cells are the same.
class PauseWeaponGrid : public eng::Component {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> levelText;

    void start() override;
    void initFireManager(const FireManagerInfo& info);
    void initWeaponItem(const WeaponAssistItemInfo& info);
};

} // namespace cf
