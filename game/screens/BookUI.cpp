/*
 * Fills the collection screen and moves the choice between pages. The first initShow() creates a
 * cell for each config row and keeps them in gridList; later openings reuse those cells and only
 * refresh them. Both paths end up in setChoose(), which updates the detail area and hands the same
 * id to selectOnly() so the grid's mark agrees with it.
 */
#include "screens/BookUI.h"

#include "content/BookConfig.h"
#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "profile/BookManager.h"
#include "profile/GameInfo.h"
#include "screens/BookGrid.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"

namespace cf {

using namespace screenParts;

void BookUI::initShow() {
    const auto& rows = BookConfig::list();
    // Found over total: 3 pages found of 40 rows reads "3/40".
    setText(unlockAmountText,
            std::to_string(GameInfo::instance().bookManager().list().size()) + "/" + std::to_string(rows.size()));
    if (!inited) {
        for (const BookInfo& row : rows) {
            BookGrid* cell = createCell<BookGrid>(scene(), gridTemplate, content);
            if (!cell) continue;
            cell->init(row);
            gridList.emplace_back(cell);
            if (gridList.size() == 1) setChoose(row.id);
        }
        inited = true;
        return;
    }
    // Pages may have been found since the last opening, so each cell is set up again from the
    // entry it already holds.
    for (const eng::Ref<BookGrid>& cell : gridList)
        if (BookGrid* c = cell.get(); c && c->info) c->init(*c->info);
    if (!rows.empty()) setChoose(rows.front().id);
}

void BookUI::setChoose(BookId id) {
    const BookInfo* row = BookConfig::getBookInfoById(id);
    const SpriteManager* sprites = SpriteManager::instance();
    setSprite(chooseIcon, sprites ? sprites->getBookUISprite(id) : nullptr);
    setText(nameText, row ? row->name : std::string());
    setText(descText, row ? row->desc : std::string());
    setText(conditionText, "");
    selectOnly(gridList, id);
}

} // namespace cf
