#pragma once
#include "content/BookId.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

namespace cf {

struct BookInfo;

// One page of the collection book: its picture once found, an empty cell
// until then. Only found pages can be chosen.
class BookGrid : public eng::Component {
public:
    eng::Ref<eng::Image> bg;
    std::vector<const eng::Sprite*> bgStateSpriteList; // 0 normal, 1 chosen, 2 not found
    eng::Ref<eng::Image> icon;
    const BookInfo* info = nullptr;
    BookId id = BookId::Non;

    void start() override;
    void init(const BookInfo& entry);
    // Bound to the cell's button.
    void click();
    void setSelect(bool v);
    bool isFound() const;
};

} // namespace cf
