#pragma once
#include "content/BookId.h"
#include "core/Payload.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/MenuScreen.h"

#include <vector>

namespace cf {

class BookGrid;

// The collection book: every page, found or not, the chosen page's picture,
// name and description, and the count of pages found. Refreshed on every
// opening.
class BookUI : public MenuScreen<BookId> {
public:
    BookUI() : MenuScreen({GameEvent::OpenBookUI, GameEvent::CloseBookUI, GameEvent::BookUIChooseBook}) {}

    const eng::Template* gridTemplate = nullptr;
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::Image> chooseIcon;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> descText;
    eng::Ref<eng::Text> conditionText;
    eng::Ref<eng::Text> unlockAmountText;
    std::vector<eng::Ref<BookGrid>> gridList;
    bool inited = false;

    void initShow() override;
    void setChoose(BookId id) override;
};

} // namespace cf
