#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace eng {
class GameObject;
}

namespace cf {

// The screen shown at launch: a bar fills for `duration` seconds while a
// runner follows its edge; half-way it creates the two menu canvases that
// suit the screen's shape (short phones and tablets, or tall phones), once.
class LoadingUI : public eng::Component {
public:
    eng::Ref<eng::GameObject> bar;          // the bar's moving part
    eng::Ref<eng::GameObject> followTarget; // the point the runner follows
    eng::Ref<eng::GameObject> anim;         // the runner (a skeleton in the interface)
    const eng::Template* shortPhoneCanvas1 = nullptr;
    const eng::Template* shortPhoneCanvas2 = nullptr;
    const eng::Template* normalPhoneCanvas1 = nullptr;
    const eng::Template* normalPhoneCanvas2 = nullptr;
    float dis = 0.0f; // the bar's local x at creation
    float time = 0.0f;
    float duration = 4.0f; // seconds
    bool phoneCanvasesMade = false;

    // Whether the screen's shape takes the short-phone canvases: height over
    // width below 2.1111, or a tablet.
    static bool usesShortPhoneCanvases();

    void awake() override;
    void update(float dt) override;
    void createPhone();
};

} // namespace cf
