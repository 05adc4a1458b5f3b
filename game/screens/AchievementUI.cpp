/*
 * Builds one cell per achievement row once, then brings the cells up to date on each opening. The
 * chosen id is kept on the screen, so the choice survives a refresh and a reopening.
 */
#include "screens/AchievementUI.h"

#include "content/AchievementConfig.h"
#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "profile/AchievementManager.h"
#include "profile/GameInfo.h"
#include "screens/AchievementGrid.h"
#include "screens/NormalScrollControl.h"
#include "screens/ScreenParts.h"

namespace cf {

using namespace screenParts;

void AchievementUI::open(const Payload& payload) {
    MenuScreen::open(payload);
    refresh();
    if (NormalScrollControl* scroll = normalScrollControl.get()) scroll->resetView();
}

void AchievementUI::initShow() {
    if (initShowed) return;
    const auto& rows = AchievementConfig::list();
    for (const AchievementInfo& row : rows) {
        AchievementGrid* cell = createCell<AchievementGrid>(scene(), gridTemplate, content);
        // A cell that could not be made is skipped, so gridList may be shorter than the table; the
        // total in the count still comes from the table.
        if (!cell) continue;
        gridList.emplace_back(cell);
        cell->init(row.id);
    }
    if (!rows.empty()) setChoose(rows.front().id);
    updateUnlockAmountText();
    initShowed = true;
}

// Achievements met since the last opening (in a run) show as met, and the
// count with them; the cells themselves are made once.
void AchievementUI::refresh() {
    for (const eng::Ref<AchievementGrid>& cell : gridList)
        if (AchievementGrid* c = cell.get()) c->init(c->id);
    // Must follow the loop: init() puts met cells back to the unchosen look.
    setChoose(chosenId);
    updateUnlockAmountText();
}

void AchievementUI::setChoose(AchievementID id) {
    chosenId = id;
    selectOnly(gridList, id);
}

void AchievementUI::updateUnlockAmountText() {
    // With 12 met out of 40 rows the text reads "12/40".
    size_t met = GameInfo::instance().achievementManager().unlockAchievementList().size();
    setText(unlockAmountText, std::to_string(met) + "/" + std::to_string(AchievementConfig::list().size()));
}

} // namespace cf
