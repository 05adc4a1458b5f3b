#pragma once
// A scene with one canvas on a reference-sized screen, and helpers to build
// elements and feed the pointer, for the UI tests.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {

constexpr float kFrame = 1.0f / 60.0f;

// Puts the static screen back after a test changes it.
struct ScreenGuard {
    int width = eng::Screen::width();
    int height = eng::Screen::height();
    float dpi = eng::Screen::dpi();
    eng::Rect safe = eng::Screen::safeArea();
    ~ScreenGuard() { eng::Screen::set(width, height, dpi, safe); }
};

class UiStage {
public:
    UiStage() {
        eng::Input::reset();
        eng::Screen::set(750, 1624, 326.0f);
        ui().readsPlatformInput = false;
        canvasObject = scene.createObject("Canvas");
        canvas = canvasObject->addComponent<eng::Canvas>();
    }
    ~UiStage() { eng::Input::reset(); }
    UiStage(const UiStage&) = delete;
    UiStage& operator=(const UiStage&) = delete;

    eng::UISystem& ui() { return scene.system<eng::UISystem>(); }

    // An element of `size` with its pivot `at` (canvas units from the
    // parent's bottom-left corner), anchored to that corner.
    eng::RectTransform& element(const std::string& name, eng::Vec2 at, eng::Vec2 size,
                                eng::GameObject* parent = nullptr) {
        eng::GameObject* o = scene.createObject(name, &(parent ? parent : canvasObject)->transform());
        auto& rt = eng::RectTransform::of(*o);
        rt.setAnchors({0, 0}, {0, 0});
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(at);
        return rt;
    }
    // The same with an image that catches the pointer.
    eng::Image& box(const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::GameObject* parent = nullptr) {
        return *element(name, at, size, parent).gameObject().addComponent<eng::Image>();
    }

    void down(eng::Vec2 p) { ui().injectPointer(eng::UISystem::PointerPhase::Down, p); }
    void move(eng::Vec2 p) { ui().injectPointer(eng::UISystem::PointerPhase::Move, p); }
    void up(eng::Vec2 p) { ui().injectPointer(eng::UISystem::PointerPhase::Up, p); }
    void tap(eng::Vec2 p) {
        down(p);
        up(p);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.tick(kFrame);
    }

    ScreenGuard screenGuard;
    eng::Scene scene;
    eng::GameObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
};

// The same stage as a test fixture.
class UiScene : public ::testing::Test, public UiStage {};

} // namespace uitest
