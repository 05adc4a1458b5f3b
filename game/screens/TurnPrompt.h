#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class Canvas;
class GameObject;
} // namespace eng

namespace cf {

// On the top canvas: while the platform asks the player to turn the phone
// upright (eng::Screen::turnAsked), shows `screen` over everything and
// switches every other canvas off, so nothing under it is drawn, tapped or
// listed by the state dump; once upright, switches back on exactly the
// canvases it switched off. The pause of a run comes with the lost focus.
class TurnPrompt : public eng::Component {
public:
    eng::Ref<eng::GameObject> screen;

    void awake() override;
    void lateUpdate(float dt) override;

private:
    void cover();
    void uncover();

    std::vector<eng::Ref<eng::Canvas>> _covered;
};

} // namespace cf
