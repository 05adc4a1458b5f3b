#include "profile/BookManager.h"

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
void BookManager::init() {
    _list = {BookId::DamascusKnife};
    _tmpList.clear();
}

void BookManager::onAddBook(const Payload& payload) { add(payload.asEnum<BookId>()); }

// Saved at once, even in the middle of a run, so a find is never lost.
void BookManager::add(BookId id) {
    if (appendUnique(_list, id)) SaveManager::save();
}

void BookManager::initLoad(const std::vector<BookId>& tList) {
    for (BookId id : tList) appendUnique(_list, id);
}

bool BookManager::isUnLock(BookId id) const { return listHolds(_list, id); }

void BookManager::addToTmp(BookId id) {
    if (!listHolds(_list, id)) _tmpList.push_back(id);
}

void BookManager::finish() {
    for (BookId id : _tmpList) appendUnique(_list, id); // staged twice, kept once
    _tmpList.clear();
}

} // namespace cf
