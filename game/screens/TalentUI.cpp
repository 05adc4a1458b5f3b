/*
 * Shows the talents and keeps the chosen one's details in step with the player's levels and gold.
 * Bus events open and close the screen and deliver the talent to choose; the first opening builds
 * the cells from the talent config. setChoose() fills the detail panel, so choosing, buying and
 * resetting end there. Levels and prices are read anew from the talent manager at each refresh,
 * and the class itself remembers just the chosen id.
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
    EventManager& bus = EventManager::Instance();
    bus.Register(GameEvent::OpenTalentUI, Listener::of<&TalentUI::open>(this));
    bus.Register(GameEvent::CloseTalentUI, Listener::of<&TalentUI::close>(this));
    bus.Register(GameEvent::TalentUIChooseTalent, Listener::of<&TalentUI::onChoose>(this));
    // Hiding comes after registering: open() is reached through the bus and is what activates the
    // object again.
    gameObject().setActive(false);
}

void TalentUI::onDestroy() {
    if (!EventManager::exists()) return;
    EventManager& bus = EventManager::Instance();
    bus.RemoveListering(GameEvent::OpenTalentUI, Listener::of<&TalentUI::open>(this));
    bus.RemoveListering(GameEvent::CloseTalentUI, Listener::of<&TalentUI::close>(this));
    bus.RemoveListering(GameEvent::TalentUIChooseTalent, Listener::of<&TalentUI::onChoose>(this));
}

void TalentUI::open(const Payload&) {
    gameObject().setActive(true);
    initShow();
}

void TalentUI::close(const Payload&) { gameObject().setActive(false); }

void TalentUI::onChoose(const Payload& payload) { setChoose(payload.asEnum<TalentId>()); }

void TalentUI::initShow() {
    // Cells are built once; later openings reuse them and keep the last choice.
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
    if (choosedId == TalentId::Non) return;
    const TalentInfo* row = TalentConfig::getTalentInfoById(choosedId);
    TalentManager& talents = GameInfo::Instance().talentManager();
    // The buy button reflects gold alone, so the level cap is enforced here: at level 5 of 5 a
    // click on an enabled button buys nothing.
    if (!row || talents.getTalentLevel(choosedId) >= row->maxLevel) return;
    if (!GameInfo::Instance().hasGold(talents.getPrice(choosedId))) return;
    talents.buy(choosedId);
    setChoose(choosedId);
}

void TalentUI::resetTalent() {
    // Levels are cleared first because the refreshes below read them.
    GameInfo::Instance().talentManager().clearAllTalent();
    for (const eng::Ref<TalentGrid>& cell : gridList)
        if (TalentGrid* c = cell.get()) c->setId(c->id);
    setChoose(choosedId);
}

void TalentUI::setChoose(TalentId id) {
    choosedId = id;
    const TalentInfo* row = TalentConfig::getTalentInfoById(id);
    const TalentManager& talents = GameInfo::Instance().talentManager();
    int level = talents.getTalentLevel(id);
    bool atMax = row && level > 0 && level >= row->maxLevel;
    setActive(priceIcon, !atMax);
    setActive(priceText, !atMax);
    // Entry n describes level n + 1: at level 2 of 5 index 2 shows the third level's text. At 5 of
    // 5 index 5 would lie past the end, so index 4 keeps the last text up.
    size_t descIndex = static_cast<size_t>(atMax ? level - 1 : level);
    if (row) {
        setText(descText, descIndex < row->descList.size() ? row->descList[descIndex] : std::string());
        setText(nameText, row->name);
    }
    int32_t price = talents.getPrice(id);
    bool affordable = GameInfo::Instance().hasGold(price);
    setTextColor(priceText, affordable ? priceColor1 : priceColor2);
    setLook(priceIcon, priceIconList, affordable ? 0 : 1);
    setText(priceText, std::to_string(price));
    const SpriteManager* sprites = SpriteManager::Instance();
    setSprite(chooseIcon, sprites ? sprites->getTalentIconSprite(id) : nullptr);
    if (eng::Button* buy = buyBtn.get()) buy->setInteractable(affordable);
    selectOnly(gridList, id);
}

} // namespace cf
