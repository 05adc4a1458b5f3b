#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace eng {
class ScrollRect;
}

namespace cf {

class FailUIWeaponGrid;
class FailUIAchievementGrid;

// The results screen, opened when the run ends (death, or leaving from the
// pause screen): level, kills, gold, the hero, the weapons and items held at
// the end and the achievements met in this run; back returns to the menu.
class FailUI : public eng::Component {
public:
    // Editor-set.
    eng::Ref<eng::Text> levelText, killText, coinText;
    eng::Ref<eng::Text> timeText;                      // the time survived against the whole schedule
    static constexpr float kScheduleSeconds = 30 * 60; // the final boss comes at 30:00
    eng::Ref<eng::Image> heroIcon;
    eng::Ref<eng::GameObject> weaponContent, achievementContent;
    const eng::Template* weaponGridTemplate = nullptr;
    const eng::Template* achievementGridTemplate = nullptr;
    eng::Ref<eng::ScrollRect> scrollRect1, scrollRect2;
    // Shown when the run's end did not reach the save file (a full disk):
    // the progress is kept in memory and the next save writes it.
    eng::Ref<eng::Text> saveNotice;

    void awake() override;
    void start() override;

    void show(const Payload& o);
    // Bound to the back button: ends the run's content, back to the menu.
    void back();

    bool isOpen() const { return _open; }
    const std::vector<eng::Ref<FailUIWeaponGrid>>& weaponGrids() const { return _weaponGridList; }
    const std::vector<eng::Ref<FailUIAchievementGrid>>& achievementGrids() const { return _achievementGridList; }

private:
    void hide();
    void clearCells();

    std::vector<eng::Ref<FailUIWeaponGrid>> _weaponGridList;
    std::vector<eng::Ref<FailUIAchievementGrid>> _achievementGridList;
    bool _open = false;

    Subscriptions _subscriptions;
};

} // namespace cf
