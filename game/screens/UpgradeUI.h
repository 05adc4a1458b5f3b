#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace cf {

struct BaseWeaponInfo;

// The level-up screen: pauses the run and offers up to three awards (new
// weapons or items, or one more level of held ones); one reroll per opening;
// when nothing can be gained any more, a heal and a gold row instead.
// Lives for the whole process.
class UpgradeUI : public eng::Component {
public:
    static UpgradeUI* instance() { return _instance.get(); }
    static constexpr int kRows = 3;
    static constexpr float kTapGuardSeconds = 0.5f;  // taps meant for the game are ignored this long
    static constexpr float kNextCheckSeconds = 0.2f; // before the run looks for a further level
    static constexpr int32_t kHealAmount = 30;
    static constexpr int32_t kGoldAmount = 20;

    // Editor-set.
    eng::Ref<eng::Button> changeBtn;
    std::vector<eng::Ref<eng::Image>> iconList;
    std::vector<eng::Ref<eng::GameObject>> newTipIconList;
    std::vector<eng::Ref<eng::Text>> nameList, descList, levelList;
    std::vector<eng::Ref<eng::GameObject>> contentList;
    eng::Color nameNormalColor, nameLineOutNormalColor, nameChooseColor, nameLineOutChooseColor;
    eng::Color descNormalColor, descLineOutNormalColor, descChooseColor, descLineOutChooseColor;
    std::vector<eng::Ref<eng::Button>> btnList;
    std::vector<eng::Ref<eng::GameObject>> content2List;

    void awake() override;
    void start() override;

    void show(const Payload& o);
    void click1() { clickAward(0); }
    void click2() { clickAward(1); }
    void click3() { clickAward(2); }
    void clickHp();
    void clickGold();
    void change();
    void updateColor(int selectIndex);

    bool isOpen() const { return _curWeaponInfoList.has_value(); }
    // Shown, on the award rows or on the heal-and-gold rows.
    bool isShowing() const { return _open; }
    // This opening's reroll has been spent (the award rows are shown).
    bool rerollUsed() const;
    // A level-up screen shown again for a continued run whose reroll was spent.
    void spendReroll();
    const std::vector<const BaseWeaponInfo*>* curWeaponInfoList() const {
        return _curWeaponInfoList ? &*_curWeaponInfoList : nullptr;
    }
    // A description as the rows show it: markup kept, every ASCII space
    // replaced by the ideographic space U+3000 (a line may break at it).
    static std::string displayDescription(const std::string& text);

private:
    void hide(const Payload& o);
    void showNow();
    void clickAward(size_t k);
    void updateShow();
    void checkNextUpgrade();
    void enableBtn() { setButtons(true); }
    void disableBtn() { setButtons(false); }
    void setButtons(bool interactable);
    void setObjects(const std::vector<eng::Ref<eng::GameObject>>& list, bool active);

    // The offer on display; none while closed.
    std::optional<std::vector<const BaseWeaponInfo*>> _curWeaponInfoList;
    bool _open = false; // shown (also on the heal-and-gold rows)

    Subscriptions _subscriptions;
    static inline eng::Ref<UpgradeUI> _instance;
};

} // namespace cf
