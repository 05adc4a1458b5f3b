#include "screens/HudCameraInsets.h"

#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Confiner2D.h"
#include "engine/render/FollowCamera.h"

#include <algorithm>

namespace cf {

float HudCameraInsets::topInset() const {
    const float height = static_cast<float>(eng::Screen::height());
    float lowest = height;
    // The pieces share a parent (the safe area): its chain is brought up
    // to date once for a run of pieces under it, not once per piece (the
    // boxes are the same to the bit, see RectTransform::screenRectIn).
    bool parentKnown = false;
    const eng::RectTransform* parent = nullptr;
    eng::Vec2 parentSize;
    for (const eng::Ref<eng::RectTransform>& piece : topPieces) {
        const eng::RectTransform* rt = piece.get();
        if (!rt) continue;
        const eng::RectTransform* pieceParent = rt->parentRect();
        if (!parentKnown || pieceParent != parent) {
            parent = pieceParent;
            parentSize = parent ? parent->syncedSize() : eng::Vec2{};
            parentKnown = true;
        }
        lowest = std::min(lowest, rt->screenRectIn(parent, parentSize).y);
    }
    return std::clamp(height - lowest, 0.0f, height);
}

void HudCameraInsets::lateUpdate(float) {
    const GameManager* gm = GameManager::instance();
    eng::GameObject* camera = gm ? gm->followCamera.get() : nullptr;
    auto* confiner = camera ? camera->getComponent<eng::Confiner2D>() : nullptr;
    const float top = topInset();
    if (!confiner || confiner->screenInsets.top == top) return;
    confiner->screenInsets.top = top;
    // Framed anew now, whether or not the camera has already moved this frame.
    if (auto* follow = camera->getComponent<eng::FollowCamera>()) follow->snap();
}

} // namespace cf
