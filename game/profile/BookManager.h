#pragma once
#include "core/Subscriptions.h"

#include "content/BookId.h"
#include "core/Payload.h"

#include <vector>

namespace cf {

// The collection book: every weapon, item and pick-up found, in the order
// found. Grows through the AddBook event; a new entry saves the profile at
// once (even in the middle of a run).
class BookManager {
public:
    BookManager();
    ~BookManager();
    BookManager(const BookManager&) = delete;
    BookManager& operator=(const BookManager&) = delete;

    const std::vector<BookId>& list() const { return _list; }
    bool isUnlock(BookId id) const;
    // Save loader: appends each id the book lacks, in order. No save.
    void initLoad(const std::vector<BookId>& tList);

private:
    void onEvent();
    void init();
    void onAddBook(const Payload& payload);
    // Appends a new entry and saves; an entry already there changes nothing.
    void add(BookId id);

    std::vector<BookId> _list;

    Subscriptions _subscriptions;
};

} // namespace cf
