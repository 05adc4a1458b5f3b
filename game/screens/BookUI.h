#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace cf {

class BookGrid;
enum class BookId : int32_t;

// The collection book: every page, found or not, the chosen page's picture,
// name and description, and the count of pages found. Refreshed on every
// opening.
class BookUI : public eng::Component {
public:
    const eng::Template* gridTemplate = nullptr;
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::Image> chooseIcon;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> descText;
    eng::Ref<eng::Text> conditionText;
    eng::Ref<eng::Text> unlockAmountText;
    std::vector<eng::Ref<BookGrid>> gridList;
    bool inited = false;

    void awake() override;

    void open(const Payload& payload);
    void close(const Payload& payload);
    void onChoose(const Payload& payload);
    void initShow();
    void setChoose(BookId id);

private:
    Subscriptions _subscriptions;
};

} // namespace cf
