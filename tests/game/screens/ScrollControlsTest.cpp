/*
 * Checks that a scroll view and a separate scrollbar follow each other through the control that
 * couples them. The fixture builds a canvas with a masked view, oversized content and a bar, then
 * wakes the control on an object of its own. Tests set one side, tick the scene, and read the
 * other side. A vertical view counts from 1 at the top while the bar counts from 0, so each is one
 * minus the other.
 */
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UISystem.h"
#include "screens/NormalScrollControl.h"

#include <gtest/gtest.h>

namespace cf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A 400 x 300 view over content of `contentSize`, with a scrollbar beside it
// that the view does not drive itself (the controls couple them).
class ScrollControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Screen::set(750, 1624, 326.0f);
        scene.system<eng::UISystem>().readsPlatformInput = false;
        eng::GameObject* canvas = scene.createObject("Canvas");
        canvas->addComponent<eng::Canvas>();
        viewObject = scene.createObject("View", &canvas->transform());
        auto& view = eng::RectTransform::of(*viewObject);
        view.setSizeDelta({400, 300});
        viewObject->addComponent<eng::Image>();
        viewObject->addComponent<eng::RectMask>();
        scroll = viewObject->addComponent<eng::ScrollRect>();
        eng::GameObject* contentObject = scene.createObject("Content", &viewObject->transform());
        content = &eng::RectTransform::of(*contentObject);
        // Anchors and pivot both sit at the top left corner, so the content hangs down from there.
        // At 1200 x 900 in a 400 x 300 view it overflows both ways, with 600 units of vertical
        // travel.
        content->setAnchors({0, 1}, {0, 1});
        content->setPivot({0, 1});
        content->setSizeDelta({1200, 900});
        scroll->content = content;
        eng::GameObject* barObject = scene.createObject("Bar", &canvas->transform());
        eng::RectTransform::of(*barObject).setSizeDelta({24, 300});
        bar = barObject->addComponent<eng::Scrollbar>();
    }
    // The control on an object of its own, its fields set before it wakes
    // (as a template sets them).
    template <class Control>
    Control* coupled() {
        Control* made = nullptr;
        // The builder writes `made` by reference while instantiate() runs it, so the pointer is
        // only good after that call. The template is a local too and must not be needed later.
        eng::Template tmpl{"control", [&](eng::Scene& sc) {
                               eng::GameObject* o = sc.createObject("Control");
                               made = o->addComponent<Control>();
                               made->scrollRect = scroll;
                               made->scrollbar = bar;
                               return o;
                           }};
        scene.instantiate(&tmpl, &viewObject->transform());
        return made;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.tick(kFrame);
    }

    // Declared before the scene, so it is built first and destroyed last, after the scene and its
    // objects.
    eng::ScopedEngineContext context;
    eng::Scene scene;
    eng::GameObject* viewObject = nullptr;
    eng::ScrollRect* scroll = nullptr;
    eng::RectTransform* content = nullptr;
    eng::Scrollbar* bar = nullptr;
};

TEST_F(ScrollControlsTest, AVerticalListStartsAtTheTopAndItsBarCountsDownwards) {
    auto* control = coupled<NormalScrollControl>();
    frames(2);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    struct Case {
        float barValue;
        float viewY;
    };
    // Each bar value differs from the one before it, so no case passes merely because nothing
    // moved.
    for (Case c : {Case{0.25f, 0.75f}, Case{1.0f, 0.0f}, Case{0.0f, 1.0f}}) {
        bar->setValue(c.barValue);
        frames(1);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.viewY, 1e-4f) << "bar " << c.barValue;
    }
    // Now the other direction: the view at 0.4 must put the bar at 1 - 0.4 = 0.6.
    scroll->setVerticalNormalizedPosition(0.4f);
    frames(1);
    EXPECT_NEAR(bar->value(), 0.6f, 1e-4f);
    // Pulled past the ends (elastic), the bar stays within 0..1.
    scroll->setVerticalNormalizedPosition(1.3f);
    frames(1);
    // Unclamped, the bar would be at 1 - 1.3 = -0.3.
    EXPECT_GE(bar->value(), 0.0f);
    // No frame runs before the check, so resetView() must move the view itself.
    control->resetView();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

} // namespace
} // namespace cf
