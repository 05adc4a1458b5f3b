#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace cf {

// The run's heads-up display: six weapon slots and six item slots showing
// what the hero holds (in the order first gained), the run's kills and gold.
// Lives for the whole process; shown while a run is on, hidden with the menu.
class GameUI : public eng::Component {
public:
    static GameUI* instance() { return _instance.get(); }
    static constexpr int kSlotCount = 6;

    // Editor-set.
    std::vector<eng::Ref<eng::Image>> weaponImageList; // left to right
    std::vector<eng::Ref<eng::Image>> itemImageList;
    eng::Ref<eng::Text> killMonsterAmountText;
    eng::Ref<eng::Text> goldAmountText;

    void awake() override;
    void start() override;
    void onDestroy() override;
    // Losing focus (a call, the app switched away, a hidden tab) pauses a
    // playing run as the pause button does, so the player returns to the
    // pause screen; regaining focus leaves it to the resume button.
    void update(float dt) override;
    // The keys that pause a run and resume it from the pause screen, this frame.
    static bool pauseKeyPressed();

    // Every slot hidden with no picture (a new run starts empty).
    void clearImageSprite();
    void updateWeaponImage(const Payload& o);
    void updateWeaponItemImage(const Payload& o);
    void updateKillText(const Payload& o);
    void updateGoldText(const Payload& o);
    void resetShow();
    // Bound to the pause button: opens the pause screen and pauses. A run
    // already paused has a screen up; the tap is ignored rather than
    // resuming under it.
    void clickPause();

private:
    void showRun(const Payload& o);
    void hideRun(const Payload& o);
    static inline eng::Ref<GameUI> _instance;
    bool _runShown = false; // a run started before the first frame: stay up

    Subscriptions _subscriptions;
};

} // namespace cf
