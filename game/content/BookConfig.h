#pragma once

#include "content/BookId.h"
#include "content/BookInfo.h"

#include <vector>

namespace cf {

// The collection book: 30 pages in BookId order 1 to 30 (the book screen
// shows one cell per page in this order), built on first use.
class BookConfig {
public:
    BookConfig() = delete;

    static const std::vector<BookInfo>& list();

    // The page of that id, or nullptr for Non or an unknown value.
    static const BookInfo* getBookInfoById(BookId id);
};

} // namespace cf
