#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class GameObject;
}

namespace cf {

class MainButton;

// The tab bar at the bottom of the menu: book (0), talents (1), heroes (2),
// achievements (3); a tab with index 4 does nothing. Choosing a tab lays the
// tabs out with the chosen one set apart and opens its screen while closing
// the other three. Half a second after it is created it chooses the heroes.
class MainUIButtonManager : public eng::Component {
public:
    // Local x steps of the tab layout, in canvas units (the bar is 750 wide).
    static constexpr float kLayoutStartX = -375.0f;
    static constexpr float kChosenStep = 187.5f; // before and after the chosen tab
    static constexpr float kChosenFirstStep = 125.0f;
    static constexpr float kNormalStep = 125.0f;
    static constexpr float kFirstStep = 62.5f; // tab 0 when another tab is chosen

    std::vector<eng::Ref<MainButton>> list; // in tab order
    eng::Ref<eng::GameObject> moveBtnBg;
    int chooseIndex = 0;
    bool inited = false;

    void awake() override;

    void setChoose(int index);
    void setDefaultChoose();
    void open(const Payload& payload);
    void close(const Payload& payload);

    // The tabs' local x for a chosen tab, `count` tabs in list order.
    static std::vector<float> layoutXs(int chosen, int count);

private:
    Subscriptions _subscriptions;
};

} // namespace cf
