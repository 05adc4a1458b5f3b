#include "screens/LoadingUI.h"

#include "core/Helper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

#include <algorithm>

namespace cf {

bool LoadingUI::usesShortPhoneCanvases() { return Helper::isShortScene() || Helper::isPad(); }

void LoadingUI::awake() {
    if (eng::GameObject* b = bar.get()) dis = b->transform().localPosition().x;
    // The page may have shown the first part of this screen while the game
    // downloaded: the bar goes on from there. A tenth is always left, so
    // the screen is seen and makes the menus before it closes.
    time = std::min(eng::Screen::launchShown(), 0.9f) * duration;
}

void LoadingUI::update(float dt) {
    time += dt;
    // A phone held sideways is asked to turn upright first: the menus are
    // made for the shape they will be played in, so the bar holds short of
    // half-way until then.
    if (!phoneCanvasesMade && eng::Screen::turnAsked()) time = std::min(time, 0.49f * duration);
    float p = time / duration;
    eng::GameObject* b = bar.get();
    float barX = 0.0f;
    if (p >= 1.0f) {
        gameObject().setActive(false);
    } else {
        if (p >= 0.5f) createPhone();
        barX = (1.0f - p) * dis;
    }
    if (b) {
        eng::Vec3 at = b->transform().localPosition();
        b->transform().setLocalPosition({barX, at.y, 0.0f});
    }
    eng::GameObject* runner = anim.get();
    eng::GameObject* target = followTarget.get();
    if (runner && target) {
        eng::Vec3 at = runner->transform().position();
        runner->transform().setPosition({target->transform().position().x, at.y, 0.0f});
    }
}

void LoadingUI::createPhone() {
    if (phoneCanvasesMade) return;
    phoneCanvasesMade = true;
    bool shortPhone = usesShortPhoneCanvases();
    for (const eng::Template* t :
         {shortPhone ? shortPhoneCanvas1 : normalPhoneCanvas1, shortPhone ? shortPhoneCanvas2 : normalPhoneCanvas2})
        if (t) scene().instantiate(t, eng::Vec3{0, 0, 0});
}

} // namespace cf
