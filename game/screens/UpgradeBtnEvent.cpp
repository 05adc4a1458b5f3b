/*
 * Passes a press to the level-up screen as its row index, and a release as -1, which matches no
 * row.
 */
#include "screens/UpgradeBtnEvent.h"

#include "screens/UpgradeUI.h"

namespace cf {

void UpgradeBtnEvent::onPointerDown(eng::PointerEventData&) {
    if (UpgradeUI* ui = upgradeUI.get()) ui->updateColor(index);
}

void UpgradeBtnEvent::onPointerUp(eng::PointerEventData&) {
    if (UpgradeUI* ui = upgradeUI.get()) ui->updateColor(-1);
}

} // namespace cf
