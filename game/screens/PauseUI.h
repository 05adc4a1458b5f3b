#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <vector>

namespace eng {
class ScrollRect;
}

namespace cf {

class PausePropertyGrid;
class PauseWeaponGrid;

// The pause screen, opened by the HUD's pause button: the run's statistic
// totals (one row per talent), the held weapons and items with their
// levels, resume and leave. Lives for the whole process.
class PauseUI : public eng::Component {
public:
    // Editor-set.
    eng::Ref<eng::GameObject> weaponContent;
    eng::Ref<eng::GameObject> propertyContent;
    const eng::Template* propertyGridTemplate = nullptr;
    const eng::Template* weaponGridTemplate = nullptr;
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::GameObject> leaveConfirm; // asks before the run is left
    // A tapped slot's name, level and what it does now, over the statistics.
    eng::Ref<eng::GameObject> slotDetail;
    eng::Ref<eng::Image> slotIcon;
    eng::Ref<eng::Text> slotTitle, slotText;

    void awake() override;
    void start() override;
    // Escape, P or Back resume the run (or close the leave question first).
    void update(float dt) override;

    void open(const Payload& o);
    void close(const Payload& o);
    void clickResume();
    void showSlot(const PauseWeaponGrid& slot);
    void hideSlot();
    // Leave asks first: the confirmation opens over the pause screen.
    void askLeave();
    void cancelLeave();
    // Ends the run on the player's request: the results screen opens.
    void clickBack();

    bool isOpen() const { return _open; }
    const std::vector<eng::Ref<PausePropertyGrid>>& propertyGrids() const { return _pausePropertyGridList; }
    const std::vector<eng::Ref<PauseWeaponGrid>>& weaponGrids() const { return _pauseWeaponGridList; }

private:
    void init();
    void buildCells();
    void hide();

    std::vector<eng::Ref<PausePropertyGrid>> _pausePropertyGridList; // created once
    std::vector<eng::Ref<PauseWeaponGrid>> _pauseWeaponGridList;     // rebuilt at every opening
    bool _inited = false;
    bool _open = false;
    uint64_t _openedFrame = 0;

    Subscriptions _subscriptions;
};

} // namespace cf
