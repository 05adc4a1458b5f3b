#pragma once
// The whole menu as the game makes it (main scene, icon registry, loading
// screen and the canvases it creates) on a reference-sized phone, with a
// fresh profile in a data folder of its own, and taps by element name.
#include "authored/AuthoredContent.h"
#include "authored/MenuScreens.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileIO.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "profile/AchievementManager.h"
#include "profile/GameInfo.h"
#include "screens/ScreenDump.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace cf::menutest {

constexpr float kFrame = 1.0f / 60.0f;

// Puts the static screen back after a test changes it.
struct ScreenGuard {
    int width = eng::Screen::width();
    int height = eng::Screen::height();
    float dpi = eng::Screen::dpi();
    eng::Rect safe = eng::Screen::safeArea();
    ~ScreenGuard() { eng::Screen::set(width, height, dpi, safe); }
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Input::reset();
        eng::Screen::set(750, 1624, 326.0f);
        eng::DataFolder::setOverride(dataDir.path());
        scene.system<eng::UISystem>().readsPlatformInput = false;
        registerAuthoredContent();
    }
    void TearDown() override {
        eng::DataFolder::setOverride({});
        eng::Input::reset();
    }

    // Main scene and menu; `seconds` of frames later (4.5: past the loading
    // screen, the tab bar has opened the hero screen).
    void launch(float seconds = 4.5f) {
        GameInfo::instance();
        scene.instantiate(eng::Resources::load(kMainScenePath));
        scene.instantiate(eng::Resources::load(kMenuScenePath));
        tickSeconds(seconds);
    }
    void tickSeconds(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) scene.tick(kFrame);
    }

    // Taps the centre of the visible control of that name, as a finger would
    // (through the pointer routing), and lets two frames pass.
    void tap(const std::string& name) {
        std::optional<ScreenDump::Element> element = ScreenDump::findVisible(name);
        ASSERT_TRUE(element.has_value()) << "no visible " << name;
        const eng::Rect& r = element->rect;
        tapAt({(r.x + r.width / 2) * eng::Screen::width() / 750.0f,
               (r.y + r.height / 2) * eng::Screen::height() / 1624.0f});
    }
    void tapAt(eng::Vec2 screenPixels) {
        auto& ui = scene.system<eng::UISystem>();
        ui.injectPointer(eng::UISystem::PointerPhase::Down, screenPixels);
        scene.tick(kFrame);
        ui.injectPointer(eng::UISystem::PointerPhase::Up, screenPixels);
        scene.tick(kFrame);
    }

    // The dump's entry of the visible screen of that name (null when not shown).
    nlohmann::json screen(const std::string& name) {
        for (const nlohmann::json& s : ScreenDump::capture())
            if (s["name"] == name) return s;
        return nullptr;
    }
    std::vector<std::string> visibleScreens() {
        std::vector<std::string> names;
        for (const nlohmann::json& s : ScreenDump::capture()) names.push_back(s["name"]);
        return names;
    }
    bool shows(const std::string& screenName) {
        std::vector<std::string> names = visibleScreens();
        return std::find(names.begin(), names.end(), screenName) != names.end();
    }
    bool hasText(const std::string& screenName, const std::string& text) {
        nlohmann::json s = screen(screenName);
        if (s.is_null()) return false;
        for (const auto& t : s["texts"])
            if (t == text) return true;
        return false;
    }
    nlohmann::json element(const std::string& screenName, const std::string& elementName) {
        nlohmann::json s = screen(screenName);
        if (s.is_null()) return nullptr;
        for (const auto& e : s["elements"])
            if (e["name"] == elementName) return e;
        return nullptr;
    }

    // The component of that type on the first active object of that name.
    template <class T>
    T* find(const std::string& name) {
        for (eng::GameObject* root : scene.rootObjects()) {
            std::vector<T*> all;
            root->getComponentsInChildren<T>(all, true);
            for (T* c : all)
                if (c->gameObject().name() == name) return c;
        }
        return nullptr;
    }

    nlohmann::json savedProfile() {
        return nlohmann::json::parse(eng::FileIO::readAllText(dataDir.path() / "data.json").value_or("null"));
    }

    ScreenGuard screenGuard;
    eng::ScopedEngineContext context;
    testsupport::TempDir dataDir;
    eng::Scene scene;
};

} // namespace cf::menutest
