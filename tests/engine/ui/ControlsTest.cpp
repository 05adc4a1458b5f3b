/*
 * Drives buttons, toggles and UiEvent through simulated pointer input and checks what they show
 * and whom they tell. Pointer helpers such as move(), down(), up() and tap() change a control's
 * state, frames() lets time pass for fades, and the tests then read the tint, the active sprite or
 * the recorded notices. The steps within a test build on one another, so their order matters. The
 * last test uses UiEvent directly, without a pointer.
 */
#include "UiTestScene.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using eng::Color;
using eng::Selectable;
using eng::Vec2;

// Compares alpha as well as the colour channels, since the disabled look differs in its alpha too.
void expectColor(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << what;
}

class ControlsTest : public uitest::UiScene {};

// One continuous gesture, with each step starting from the look the previous one ended on.
// Dragging off while held shows the normal look, but the press is remembered: coming back gives
// Pressed again without a new down.
TEST_F(ControlsTest, AButtonFadesBetweenItsLooksAsThePointerMoves) {
    eng::Image& face = box("button", {200, 200}, {120, 60});
    auto* button = face.gameObject().addComponent<eng::Button>();
    button->colors.highlighted = Color::hex(0xffe0c0);
    button->colors.pressed = Color::hex(0x808080);
    button->colors.disabled = Color{0.5f, 0.5f, 0.5f, 0.5f};
    button->colors.fadeDuration = 0.1f;
    frames(1);

    struct Step {
        const char* name;
        std::function<void()> act;
        Selectable::State state;
        Color look;
    };
    const Vec2 on{200, 200}, off{500, 500};
    const Step steps[] = {
        {"hovered", [&] { move(on); }, Selectable::State::Highlighted, Color::hex(0xffe0c0)},
        {"pressed", [&] { down(on); }, Selectable::State::Pressed, Color::hex(0x808080)},
        {"held but dragged off", [&] { move(off); }, Selectable::State::Normal, Color::white()},
        {"back on", [&] { move(on); }, Selectable::State::Pressed, Color::hex(0x808080)},
        {"released on it", [&] { up(on); }, Selectable::State::Highlighted, Color::hex(0xffe0c0)},
        {"made inert", [&] { button->setInteractable(false); }, Selectable::State::Disabled,
         Color{0.5f, 0.5f, 0.5f, 0.5f}},
    };
    for (const auto& step : steps) {
        // Taken before the step acts, because the fade starts from the tint shown at that moment.
        // From 0xffe0c0 to 0x808080, for example, red must pass (1.0 + 0.502) / 2 = 0.751
        // half-way.
        Color before = face.stateTint();
        step.act();
        EXPECT_EQ(button->currentState(), step.state) << step.name;
        frames(3); // 0.05 s: half-way
        Color half = Color::lerp(before, step.look, 0.5f);
        expectColor(face.stateTint(), half, step.name);
        // Seven frames in all, about 0.117 s, so the fade of 0.1 s has ended and the tint rests
        // exactly on the target.
        frames(4);
        expectColor(face.stateTint(), step.look, step.name);
    }
}

// The release leaves the pointer over the button, and no highlighted sprite was given. A state
// without a picture of its own therefore has to fall back to the image's normal sprite.
TEST_F(ControlsTest, ASpriteSwapShowsTheStatesPicture) {
    eng::Sprite normal, pressed;
    normal.name = "normal";
    pressed.name = "pressed";
    eng::Image& face = box("button", {200, 200}, {120, 60});
    face.sprite = &normal;
    auto* button = face.gameObject().addComponent<eng::Button>();
    button->transition = Selectable::Transition::SpriteSwap;
    button->sprites.pressed = &pressed;
    down({200, 200});
    EXPECT_EQ(face.activeSprite(), &pressed);
    expectColor(face.stateTint(), Color::white(), "no tint with a plain sprite swap");
    up({200, 200});
    EXPECT_EQ(face.activeSprite(), &normal);
}

// The toggle shows its state by enabling and disabling the mark, and reports only real changes:
// two taps give true, then false.
TEST_F(ControlsTest, AToggleFlipsOnATapAndTellsItsListeners) {
    eng::Image& background = box("toggle", {200, 200}, {112, 64});
    eng::Image& mark = box("mark", {56, 32}, {64, 64}, &background.gameObject());
    // The mark lies over the middle of the background, exactly where the test taps; taken out of
    // raycasts, it leaves the tap to the toggle's own image.
    mark.raycastTarget = false;
    auto* toggle = background.gameObject().addComponent<eng::Toggle>();
    toggle->graphic = &mark;
    std::vector<bool> heard;
    toggle->onValueChanged.addListener([&](bool on) { heard.push_back(on); });
    frames(1);
    EXPECT_FALSE(mark.enabled()) << "off: no mark";

    tap({200, 200});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark.enabled());
    tap({200, 200});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // The mark must follow a silent change. The count of 2 below covers this call and the next one
    // together.
    toggle->setIsOnWithoutNotify(true);
    EXPECT_TRUE(mark.enabled());
    toggle->setIsOn(true); // no change, no notice
    EXPECT_EQ(heard.size(), 2u);

    // Display only: a tap does nothing.
    toggle->setInteractable(false);
    tap({200, 200});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ControlsTest, ListenersOfADestroyedTargetAreSkipped) {
    struct Screen : eng::Component {
        int clicks = 0;
        void click() { ++clicks; }
    };
    auto* alive = scene.createObject("alive")->addComponent<Screen>();
    auto* doomed = scene.createObject("doomed")->addComponent<Screen>();
    eng::UiEvent<> onClick;
    onClick.addListener(alive, &Screen::click);
    onClick.addListener(doomed, &Screen::click);
    // Removal is complete only after the frame that follows, so the event is invoked after it. The
    // doomed pointer must not be read from here on; only "alive" can still be asked for its count.
    scene.destroy(&doomed->gameObject());
    frames(1);
    onClick.invoke();
    EXPECT_EQ(alive->clicks, 1);

    // Listeners that change the list while it runs: one removing itself
    // (a one-shot), one adding another, which first hears the next call.
    std::vector<std::string> heard;
    eng::UiEvent<int> onValue;
    // Captured by reference, since the handle exists only once addListener() has returned; the
    // listener reads it later, when invoked.
    eng::UiEvent<int>::Handle once = 0;
    once = onValue.addListener([&, tag = std::string("once")](int) {
        onValue.removeListener(once);
        heard.push_back(tag); // its captures are still alive here
    });
    onValue.addListener([&](int v) {
        heard.push_back("steady");
        // The guard keeps the second call from adding another "late". Call 1 gives once, steady;
        // call 2 gives steady, late; two listeners remain.
        if (v == 1) onValue.addListener([&](int) { heard.push_back("late"); });
    });
    onValue.invoke(1);
    onValue.invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "steady", "steady", "late"}));
    EXPECT_EQ(onValue.listenerCount(), 2u);
}

} // namespace
