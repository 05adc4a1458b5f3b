#pragma once

#include "content/BookId.h"

#include <string>

namespace cf {

// One page of the collection book.
struct BookInfo {
    BookId id;
    std::string name;
    // Shown unchanged, including its full-width commas and the missing spaces
    // after two full stops.
    std::string desc;
};

} // namespace cf
