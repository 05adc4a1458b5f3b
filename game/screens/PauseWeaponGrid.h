#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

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
    // Tapped: the pause screen tells what it is and what it does now.
    void click();

    // Name and level, and what this level does.
    const std::string& title() const { return _title; }
    const std::string& detail() const { return _detail; }
    const eng::Sprite* sprite() const { return _sprite; }

private:
    std::string _title;
    std::string _detail;
    const eng::Sprite* _sprite = nullptr;
};

} // namespace cf
