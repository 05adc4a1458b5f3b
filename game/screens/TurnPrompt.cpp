#include "screens/TurnPrompt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace cf {

void TurnPrompt::awake() {
    _covered.reserve(8); // the game's canvases: joystick, overlay, menu, pop-ups, loading
}

void TurnPrompt::lateUpdate(float) {
    if (eng::Screen::turnAsked())
        cover();
    else if (eng::GameObject* s = screen.get(); !_covered.empty() || (s && s->activeSelf()))
        uncover();
}

void TurnPrompt::cover() {
    if (eng::GameObject* s = screen.get(); s && !s->activeSelf()) s->setActive(true);
    const eng::Canvas* own = gameObject().getComponent<eng::Canvas>();
    // Canvases made while covered (the menus, half-way through loading) are
    // caught on the frame they appear, before anything is drawn.
    const std::vector<eng::Canvas*>& shown = scene().system<eng::UISystem>().canvases();
    for (size_t i = 0; i < shown.size();) {
        eng::Canvas* c = shown[i];
        if (c == own) {
            ++i;
            continue;
        }
        _covered.emplace_back(c);
        const size_t before = shown.size();
        c->setEnabled(false); // which takes it off the list
        if (shown.size() == before) ++i;
    }
}

void TurnPrompt::uncover() {
    for (eng::Ref<eng::Canvas>& c : _covered)
        if (eng::Canvas* canvas = c.get()) canvas->setEnabled(true);
    _covered.clear();
    if (eng::GameObject* s = screen.get()) s->setActive(false);
}

} // namespace cf
