#pragma once
#include "content/TalentId.h"
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <vector>

namespace cf {

struct TalentInfo;

// One talent on the talent screen: its icon and name and one lit mark per
// level bought (display-only toggles, as many shown as the talent has levels).
class TalentGrid : public eng::Component {
public:
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> nameTextOutLine;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Image> bg;
    std::vector<const eng::Sprite*> bgStateSpriteList; // 0 normal, 1 chosen
    std::vector<eng::Ref<eng::Toggle>> toggleList;     // one per possible level, in order
    eng::Ref<eng::Button> btn;
    TalentId id = TalentId::Non;
    eng::Color nameNormalColor, nameLineOutNormalColor, nameChooseColor, nameLineOutChooseColor;
    const TalentInfo* info = nullptr;
    int maxLevel = 0;

    void start() override;

    void init(TalentId talentId);
    void setId(TalentId talentId);
    void setInfo(TalentId talentId);
    void updateShow(const Payload& payload);
    void updateToggle();
    // Bound to the cell's button.
    void click();
    void setSelect(bool v);

private:
    Subscriptions _subscriptions;
};

} // namespace cf
