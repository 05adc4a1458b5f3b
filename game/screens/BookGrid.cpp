/*
 * Shows one book entry as found or not found and reports clicks on found ones. The found state is
 * read from the profile on each call.
 */
#include "screens/BookGrid.h"

#include "content/BookInfo.h"
#include "content/EnumNames.h"
#include "engine/core/GameObject.h"
#include "profile/BookManager.h"
#include "profile/GameInfo.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"

namespace cf {

using namespace screenParts;

void BookGrid::start() { transform().setLocalScale({1, 1, 1}); }

bool BookGrid::isFound() const { return GameInfo::instance().bookManager().isUnlock(id); }

void BookGrid::init(const BookInfo& entry) {
    // Keeps a pointer to the caller's entry, which must outlive the cell.
    info = &entry;
    id = entry.id;
    // Named after its id, so scripts and the state dump can find it.
    gameObject().setName(enumToString(id));
    const SpriteManager* sprites = SpriteManager::instance();
    if (isFound()) {
        setSprite(icon, sprites ? sprites->getBookUISprite(id) : nullptr);
        setLook(bg, bgStateSpriteList, 0);
    } else {
        setSprite(icon, nullptr);
        setLook(bg, bgStateSpriteList, 2);
    }
}

void BookGrid::click() {
    // A book not found yet raises nothing, so it cannot be chosen by a click.
    if (isFound()) raise(GameEvent::BookUIChooseBook, id);
}

// Not found takes precedence over chosen: look 2 whatever `v` is.
void BookGrid::setSelect(bool v) { setLook(bg, bgStateSpriteList, !isFound() ? 2 : v ? 1 : 0); }

} // namespace cf
