/*
 * Draws one talent's cell and reports taps on it. Setting the id names the object, loads the
 * talent's row and redraws; after that a matching AddTalent event redraws it again, with the level
 * read afresh from the talent manager. A tap only raises TalentUIChooseTalent, and the highlight
 * changes when setSelect is called from outside.
 */
#include "screens/TalentGrid.h"

#include "content/EnumNames.h"
#include "content/TalentConfig.h"
#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "profile/GameInfo.h"
#include "profile/TalentManager.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"

namespace cf {

using namespace screenParts;

void TalentGrid::start() {
    for (const eng::Ref<eng::Toggle>& toggle : toggleList)
        if (eng::Toggle* t = toggle.get()) t->setInteractable(false);
    _subscriptions.add<&TalentGrid::updateShow>(GameEvent::AddTalent, this);
}

void TalentGrid::init(TalentId talentId) { setId(talentId); }

void TalentGrid::setId(TalentId talentId) {
    id = talentId;
    // Named after its id, so scripts and the state dump can find it.
    gameObject().setName(enumToString(id));
    setInfo(talentId);
    updateShow(Payload(talentId));
}

void TalentGrid::setInfo(TalentId talentId) {
    info = TalentConfig::getTalentInfoById(talentId);
    maxLevel = info ? info->maxLevel : 0;
    updateToggle();
}

void TalentGrid::updateShow(const Payload& payload) {
    // Cells share the AddTalent event, so a payload for another talent is dropped here; setId gets
    // through because it stores id first.
    if (!payload.holds<TalentId>() || payload.asEnum<TalentId>() != id) return;
    updateToggle();
    setText(nameText, info ? info->name : std::string());
    const SpriteManager* sprites = SpriteManager::instance();
    setSprite(icon, sprites ? sprites->getTalentIconSprite(id) : nullptr);
}

void TalentGrid::updateToggle() {
    int level = GameInfo::instance().talentManager().getTalentLevel(id);
    for (size_t i = 0; i < toggleList.size(); ++i) {
        eng::Toggle* toggle = toggleList[i].get();
        if (!toggle) continue;
        // With level 2 of a maximum 3 and five toggles, the first three show, the first two are
        // lit and the last two are hidden.
        int k = static_cast<int>(i) + 1;
        toggle->gameObject().setActive(k <= maxLevel);
        toggle->setIsOnWithoutNotify(level >= k);
    }
}

void TalentGrid::click() { raise(GameEvent::TalentUIChooseTalent, id); }

void TalentGrid::setSelect(bool v) {
    setLook(bg, bgStateSpriteList, v ? 1 : 0);
    setTextColor(nameText, v ? nameChooseColor : nameNormalColor);
    setOutlineColor(nameTextOutLine, v ? nameLineOutChooseColor : nameLineOutNormalColor);
}

} // namespace cf
