#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace cf {

class MainUIButtonManager;

// One tab of the menu's tab bar: a normal look, a chosen look, and the
// separator lines it shares with its neighbours (hidden around the chosen
// tab so that it stands apart).
class MainButton : public eng::Component {
public:
    eng::Ref<eng::GameObject> chooseTran;
    eng::Ref<eng::GameObject> normalTran;
    eng::Ref<eng::GameObject> left_line; // either line may be absent
    eng::Ref<eng::GameObject> right_line;
    eng::Ref<eng::GameObject> normalIcon;
    eng::Ref<eng::GameObject> selectIcon;
    eng::Ref<MainButton> leftBtn; // neighbours, either may be absent
    eng::Ref<MainButton> rightBtn;
    eng::Ref<MainUIButtonManager> mainUIButtonManager;
    int index = 0;

    // Bound to the tab's button.
    void click();
    void setSelect(bool v);
    // Puts the chosen look at the tab's world x (its y kept, z 0).
    void updateChoosePos();
};

} // namespace cf
