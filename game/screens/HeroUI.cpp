/*
 * Builds the hero cells on the first initShow, refreshes them on later ones and hands the chosen
 * hero to the run controller. Both paths end by choosing the first hero again, so an earlier
 * choice doesn't carry over to the next opening. showLocked writes only the two texts, so the
 * portrait remains that of the chosen hero.
 */
#include "screens/HeroUI.h"

#include "content/AchievementConfig.h"
#include "content/HeroConfig.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "profile/GameInfo.h"
#include "profile/UnlockManager.h"
#include "screens/HeroGrid.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"

namespace cf {

using namespace screenParts;

void HeroUI::initShow() {
    const auto& rows = HeroConfig::list();
    if (!initShowed) {
        for (const HeroInfo& row : rows) {
            HeroGrid* cell = createCell<HeroGrid>(scene(), gridTemplate, content);
            if (!cell) continue;
            gridList.emplace_back(cell);
            cell->init(row.id);
        }
        // Chosen after the loop because setChoose marks the choice across gridList, which must be
        // filled by then.
        if (!rows.empty()) setChoose(rows.front().id);
        initShowed = true;
    } else {
        // Heroes unlocked since the last opening show as unlocked.
        for (const eng::Ref<HeroGrid>& cell : gridList)
            if (HeroGrid* c = cell.get()) c->init(c->id);
        // init has just drawn the unlocked cells in their normal look, so the choice has to be
        // marked again.
        if (!gridList.empty() && gridList.front()) setChoose(gridList.front()->id);
    }
    const auto& unlocked = GameInfo::instance().unlockManager().getUnlockHeroList();
    setText(unlockText, std::to_string(unlocked.size()) + "/" + std::to_string(rows.size()));
}

std::string HeroUI::unlockedBy(HeroId id) {
    // The first matching row in table order wins if several achievements unlock the same hero.
    for (const AchievementInfo& row : AchievementConfig::list())
        if (row.unlockHero == id) return "Locked. Unlocked by the achievement: " + row.desc;
    return "Locked.";
}

void HeroUI::showLocked(HeroId id) {
    const HeroInfo* row = HeroConfig::getHeroInfoById(id);
    setText(nameText, row ? row->name : std::string());
    setText(descText, unlockedBy(id));
}

void HeroUI::setChoose(HeroId id) {
    chosenId = id;
    const SpriteManager* sprites = SpriteManager::instance();
    setSprite(heroIcon, sprites ? sprites->getHeroIconSprite(id) : nullptr);
    const HeroInfo* row = HeroConfig::getHeroInfoById(id);
    setText(descText, row ? row->desc : std::string());
    setText(nameText, row ? row->name : std::string());
    // next passes no hero along; the choice travels in this field.
    if (GameManager* gm = GameManager::instance()) gm->heroId = id;
    selectOnly(gridList, id);
}

void HeroUI::next() {
    raise(GameEvent::OpenMapUI);
    raise(GameEvent::CloseHeroUI);
    raise(GameEvent::CloseMainUIButton);
}

} // namespace cf
