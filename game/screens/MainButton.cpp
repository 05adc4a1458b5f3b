/*
 * Passes a tap on to the tab bar, which in turn calls setSelect and updateChoosePos on its tabs to
 * switch their looks and place them.
 */
#include "screens/MainButton.h"

#include "engine/core/Transform.h"
#include "screens/MainUIButtonManager.h"
#include "screens/ScreenParts.h"
#include "sound/SoundCues.h"

namespace cf {

using screenParts::setActive;

void MainButton::click() {
    SoundCues::tabChanged();
    if (MainUIButtonManager* bar = mainUIButtonManager.get()) bar->setChoose(index);
}

// Choosing a tab also hides its neighbours' lines on the shared sides. Unselecting shows a tab's
// own lines without looking at the neighbours, so the old tabs must be unselected before the new
// one is selected.
void MainButton::setSelect(bool v) {
    if (v) {
        setActive(left_line, false);
        setActive(right_line, false);
        if (MainButton* left = leftBtn.get()) setActive(left->right_line, false);
        if (MainButton* right = rightBtn.get()) setActive(right->left_line, false);
        setActive(chooseTran, true);
        setActive(normalTran, false);
    } else {
        setActive(left_line, true);
        setActive(right_line, true);
        setActive(chooseTran, false);
        setActive(normalTran, true);
    }
}

void MainButton::updateChoosePos() {
    eng::GameObject* look = chooseTran.get();
    if (!look) return;
    eng::Vec3 at = look->transform().position();
    look->transform().setPosition({transform().position().x, at.y, 0.0f});
}

} // namespace cf
