/*
 * Builds the map cells once and carries the chosen map into the run. Taps on cells arrive as the
 * choose event and end in setChoose, which updates the details, the game manager's mapId and the
 * cells' selection. next and back both close the screen, one entering the game and the other
 * returning to the tab bar.
 */
#include "screens/MapUI.h"

#include "content/MapConfig.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "profile/GameInfo.h"
#include "profile/UnlockManager.h"
#include "screens/MapGrid.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"
#include "screens/StartUI.h"

namespace cf {

using namespace screenParts;

void MapUI::initShow() {
    if (initShowed) return; // later openings keep cells, choice and count
    const auto& rows = MapConfig::list();
    for (const MapInfo& row : rows) {
        MapGrid* cell = createCell<MapGrid>(scene(), gridTemplate, content);
        if (!cell) continue;
        gridList.emplace_back(cell);
        cell->init(row.id());
    }
    // The first map is chosen only once the cells exist, so that selectOnly can mark its cell; an
    // empty table leaves the choice unset.
    if (!rows.empty()) setChoose(rows.front().id());
    const auto& unlocked = GameInfo::instance().unlockManager().getUnlockMapList();
    // Unlocked maps over table rows: 2 unlocked out of 5 rows reads "2/5".
    setText(unlockText, std::to_string(unlocked.size()) + "/" + std::to_string(rows.size()));
    initShowed = true;
}

void MapUI::setChoose(MapId id) {
    chosenId = id;
    const SpriteManager* sprites = SpriteManager::instance();
    setSprite(mapIcon, sprites ? sprites->getMapBigIcon(id) : nullptr);
    const MapInfo* row = MapConfig::getMapInfoById(id);
    setText(descText, row ? row->desc() : std::string());
    setText(nameText, row ? row->name() : std::string());
    if (GameManager* gm = GameManager::instance()) gm->mapId = id;
    selectOnly(gridList, id);
}

void MapUI::next() {
    raise(GameEvent::CloseMapUI);
    raise(GameEvent::CloseStartUI);
    if (StartUI* start = StartUI::instance()) start->enterGame();
}

void MapUI::back() {
    raise(GameEvent::CloseMapUI);
    raise(GameEvent::OpenMainUIButton);
}

} // namespace cf
