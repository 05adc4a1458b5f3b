#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cf {

// The root of the menu: shown between runs, hidden while one is on. The map
// screen's start goes through enterGame, which creates the run for the hero
// and map chosen on the hero and map screens.
class StartUI : public eng::Component {
public:
    static StartUI* instance() { return _instance.get(); }

    void awake() override;
    void onDestroy() override;

    void enterGame();
    // Bound to a start button: starts the run and hides the menu with its tab bar.
    void click();
    void show();
    void hide();
    void open(const Payload& payload);
    void close(const Payload& payload);

private:
    static inline eng::Ref<StartUI> _instance;

    Subscriptions _subscriptions;
};

} // namespace cf
