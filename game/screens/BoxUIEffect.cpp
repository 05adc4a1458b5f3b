/*
 * Launches one spark with a random size and colour and lets it rise straight up, after which the
 * tween's callback returns it to BoxUI's pool. A pooled spark needs init before each flight, as
 * that alone starts the move.
 */
#include "screens/BoxUIEffect.h"

#include "core/Helper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "screens/BoxUI.h"

namespace cf {

void BoxUIEffect::init(eng::Vec3 pos) {
    // A reused spark must not keep a tween from its last flight, which would compete with the new
    // position.
    eng::tween::killTweensOf(transform(), true);
    const float s = eng::Random::range(minScale, maxScale);
    transform().setLocalScale({s, s, 0});
    if (eng::Image* i = icon.get(); i && !colorList.empty())
        i->color = colorList[eng::Random::range(0, static_cast<int>(colorList.size()))];
    transform().setLocalPosition(pos);
    ENG_LOG_DEBUG(std::string("Helper.isShortScene()") + (Helper::isShortScene() ? "True" : "False"));
    eng::Ref<BoxUIEffect> self = this;
    eng::tween::moveLocalY(transform(), pos.y + riseHeight, eng::Random::range(0.6f, 1.2f)).onComplete([self] {
        if (BoxUIEffect* e = self.get()) BoxUI::removeEffect(e);
    });
}

void BoxUIEffect::completeMove() { eng::tween::killTweensOf(transform(), true); }

} // namespace cf
