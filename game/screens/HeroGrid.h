#pragma once
#include "content/HeroId.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace cf {

struct HeroInfo;

// One hero on the hero screen: its picture and starting weapon, normal,
// chosen or locked. Tapping an unlocked hero chooses it.
class HeroGrid : public eng::Component {
public:
    eng::Ref<eng::Image> heroBg;
    eng::Ref<eng::Image> weaponBg;
    eng::Ref<eng::Image> heroIcon;
    eng::Ref<eng::Image> weaponIcon;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> nameTextOutLine;                     // the text whose outline colour changes
    std::vector<const eng::Sprite*> heroBgStateSpriteList;   // 0 normal, 1 chosen, 2 locked
    std::vector<const eng::Sprite*> weaponBgStateSpriteList; // 0 normal, 1 chosen, 2 locked
    eng::Color nameNormalColor, nameLineOutNormalColor, nameChooseColor, nameLineOutChooseColor, nameNormalLockColor,
        nameLineOutNormalLockColor;
    HeroId id = HeroId::Non;
    const HeroInfo* info = nullptr;

    void init(HeroId heroId);
    // Bound to the cell's button.
    void click();
    void setSelect(bool v);
    bool isUnlocked() const;
};

} // namespace cf
