#pragma once
// A run started through the menu as a player starts it (the first pick
// closed), for the in-run screens: experience, hits and boxes raised on the
// bus as the world raises them.
#include "MenuFixture.h"
#include "run/PlayerInfo.h"

namespace cf::menutest {

class RunScreensTest : public MenuTest {
protected:
    void startRun() {
        launch();
        tap("NextButton");
        tap("StartButton");
        tap("CloseButton");
        ASSERT_NE(run(), nullptr);
        ASSERT_FALSE(GameManager::instance()->isPause());
    }
    PlayerInfo* run() { return PlayerInfo::current(); }
    PropertyManager& build() { return run()->propertyManager(); }
    void raise(GameEvent event, const Payload& payload = {}) { EventManager::instance().triggerEvent(event, payload); }
    bool paused() { return GameManager::instance()->isPause(); }
    std::vector<std::string> texts(const std::string& screenName) {
        std::vector<std::string> out;
        nlohmann::json s = screen(screenName);
        if (!s.is_null())
            for (const auto& t : s["texts"]) out.push_back(t);
        return out;
    }
    bool interactable(const std::string& screenName, const std::string& elementName) {
        nlohmann::json e = element(screenName, elementName);
        return !e.is_null() && e["interactable"].get<bool>();
    }
    // Held weapon levels plus item levels: what the build gained so far.
    int heldLevels() {
        int n = 0;
        for (const auto& w : build().getFireManagerInfos()) n += w.level() + (w.superWeapon() ? 1 : 0);
        for (const auto& i : build().getWeaponAssistItemInfos()) n += i.level();
        return n;
    }
};

} // namespace cf::menutest
