/*
 * Builds the talent list once, then keeps the chosen talent's panel in step with its level and the
 * player's gold. setChoose is the single redraw path for that panel: the first showing, a
 * purchase, a reset and a gold change go through it, and it reads level and price afresh each
 * time. chosenId is the state they share, and buyTalent acts on it.
 */
#include "screens/TalentUI.h"

#include "content/TalentConfig.h"
#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "profile/GameInfo.h"
#include "profile/TalentManager.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"
#include "screens/TalentGrid.h"

namespace cf {

using namespace screenParts;

void TalentUI::awake() {
    MenuScreen::awake();
    _goldSubscriptions.add<&TalentUI::goldChanged>(GameEvent::AddGameGold, this);
    _goldSubscriptions.add<&TalentUI::goldChanged>(GameEvent::SubGameGold, this);
}

// A run's gold (or a purchase elsewhere) changes what the chosen talent's
// price looks like: affordable or not.
void TalentUI::goldChanged(const Payload&) {
    // Gold can change before the screen is first built, when there are no cells and no choice to
    // redraw.
    if (initShowed && chosenId != TalentId::Non) setChoose(chosenId);
}

void TalentUI::initShow() {
    if (initShowed) return;
    const auto& rows = TalentConfig::list();
    for (const TalentInfo& row : rows) {
        TalentGrid* cell = createCell<TalentGrid>(scene(), gridTemplate, content);
        if (!cell) continue;
        gridList.emplace_back(cell);
        cell->setId(row.talentId);
    }
    if (!rows.empty()) setChoose(rows.front().talentId);
    initShowed = true;
}

void TalentUI::buyTalent() {
    if (chosenId == TalentId::Non) return;
    const TalentInfo* row = TalentConfig::getTalentInfoById(chosenId);
    TalentManager& talents = GameInfo::instance().talentManager();
    // A talent without a row or already at its last level stops here, before gold is looked at.
    if (!row || talents.getTalentLevel(chosenId) >= row->maxLevel) return;
    if (!GameInfo::instance().hasGold(talents.getPrice(chosenId))) return;
    talents.buy(chosenId);
    setChoose(chosenId);
}

void TalentUI::resetTalent() {
    GameInfo::instance().talentManager().clearAllTalent();
    // Giving each cell its own id again redraws its level marks from the cleared levels.
    for (const eng::Ref<TalentGrid>& cell : gridList)
        if (TalentGrid* c = cell.get()) c->setId(c->id);
    setChoose(chosenId);
}

void TalentUI::setChoose(TalentId id) {
    chosenId = id;
    const TalentInfo* row = TalentConfig::getTalentInfoById(id);
    const TalentManager& talents = GameInfo::instance().talentManager();
    int level = talents.getTalentLevel(id);
    bool atMax = row && level > 0 && level >= row->maxLevel;
    setActive(priceIcon, !atMax);
    setActive(priceText, !atMax);
    // Index n describes level n + 1: at level 2 of 5 the panel shows index 2, the next level; at 5
    // of 5 it stays on index 4, the last one.
    size_t descIndex = static_cast<size_t>(atMax ? level - 1 : level);
    if (row) {
        setText(descText, descIndex < row->descList.size() ? row->descList[descIndex] : std::string());
        setText(nameText, row->name);
    }
    int32_t price = talents.getPrice(id);
    bool affordable = GameInfo::instance().hasGold(price);
    setTextColor(priceText, affordable ? priceColor1 : priceColor2);
    setLook(priceIcon, priceIconList, affordable ? 0 : 1);
    setText(priceText, std::to_string(price));
    const SpriteManager* sprites = SpriteManager::instance();
    setSprite(chooseIcon, sprites ? sprites->getTalentIconSprite(id) : nullptr);
    if (eng::Button* buy = buyBtn.get()) buy->setInteractable(affordable);
    selectOnly(gridList, id);
}

} // namespace cf
