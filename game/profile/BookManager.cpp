#include "profile/BookManager.h"
#include "content/EnumNames.h"
#include "engine/core/Assert.h"

#include "core/EventManager.h"
#include "profile/AppendUnique.h"
#include "profile/SaveManager.h"

namespace cf {

BookManager::BookManager() {
    onEvent();
    init();
}

BookManager::~BookManager() = default;

// Registered for the life of the profile, which in play is the process.
void BookManager::onEvent() { _subscriptions.add<&BookManager::onAddBook>(GameEvent::AddBook, this); }

// Only a test's reset of the profile gets here.
// Every new profile has found the starting knife.
void BookManager::init() { _list = {BookId::DamascusKnife}; }

void BookManager::onAddBook(const Payload& payload) { add(payload.asEnum<BookId>()); }

// Saved at once, even in the middle of a run, so a find is never lost.
// Finds without a page of their own (the adrenaline, the doomsday) come as
// Non: nothing to record.
void BookManager::add(BookId id) {
    ENG_ASSERT(isValidEnum(id), "BookManager::add: id is not a BookId");
    if (id == BookId::Non) return;
    if (appendUnique(_list, id)) SaveManager::save();
}

void BookManager::initLoad(const std::vector<BookId>& tList) {
    for (BookId id : tList) appendUnique(_list, id);
}

bool BookManager::isUnlock(BookId id) const { return listHolds(_list, id); }

} // namespace cf
