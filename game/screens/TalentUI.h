#pragma once
#include "content/TalentId.h"
#include "core/Payload.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/MenuScreen.h"

#include <vector>

namespace cf {

class TalentGrid;

// The talent screen: every talent with its levels, the chosen talent's
// description of the next level and its price, buying that level and
// resetting every talent for a full refund. Each purchase and reset saves the
// profile at once (the talent manager does).
class TalentUI : public MenuScreen<TalentId> {
public:
    TalentUI() : MenuScreen({GameEvent::OpenTalentUI, GameEvent::CloseTalentUI, GameEvent::TalentUIChooseTalent}) {}

    const eng::Template* gridTemplate = nullptr;
    std::vector<eng::Ref<TalentGrid>> gridList;
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::Image> chooseIcon;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> descText;
    eng::Ref<eng::Text> priceText;
    eng::Ref<eng::Image> priceIcon;
    std::vector<const eng::Sprite*> priceIconList; // 0 affordable, 1 not
    eng::Ref<eng::Button> buyBtn;
    eng::Ref<eng::Button> resetBtn;
    eng::Color priceColor1; // affordable
    eng::Color priceColor2; // not affordable
    bool initShowed = false;
    TalentId chosenId = TalentId::Non;

    void awake() override;
    void initShow() override;
    // Listener of the profile's gold events: redraws the chosen talent's price.
    void goldChanged(const Payload& payload);
    // Bound to the buy button.
    void buyTalent();
    // Bound to the reset button.
    void resetTalent();
    void setChoose(TalentId id) override;

private:
    Subscriptions _goldSubscriptions;
};

} // namespace cf
