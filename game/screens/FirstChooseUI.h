#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cf {

struct WeaponItemInfo;

// Opens when a run starts: offers one random unlocked item for free and
// pauses the run until the player takes it or closes the screen.
class FirstChooseUI : public eng::Component {
public:
    static FirstChooseUI* instance() { return _instance.get(); }
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> descText;
    eng::Ref<eng::Text> levelText;
    const WeaponItemInfo* curAwardInfo = nullptr;

    void awake() override;
    void start() override;

    void show(const Payload& payload);
    void randomOneAwardWeaponItem();
    void init(const WeaponItemInfo& info);
    // Bound to the take button: gives the item to the hero, then hides.
    void clickGet();
    // Bound to the close button.
    void clickClose();
    bool isShown() const { return _shown; }
    void hide();

private:
    bool _shown = false; // show() ran before the first frame: keep the screen up

    Subscriptions _subscriptions;
    static inline eng::Ref<FirstChooseUI> _instance;
};

} // namespace cf
