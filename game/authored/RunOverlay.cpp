/*
 * Builds a separate canvas for the screen-clear flash and hands its animation to an EffectManager
 * on the same canvas object. The flash object carries the animation and its child "burst" the
 * image; the clip's timeline uses the child's name, so the two must be renamed together.
 */
#include "authored/RunOverlay.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "world/EffectManager.h"

namespace cf {

namespace {

eng::RectTransform& element(eng::Scene& scene, eng::Transform& parent, const char* name) {
    eng::GameObject* object = scene.createObject(name, &parent);
    return *object->addComponent<eng::RectTransform>();
}

// "sankai": the burst swells over the whole screen and fades in a second.
const eng::SkeletonData& burstData() {
    // Created once on first use and kept for the program's life, since the animation stores only
    // its address.
    static const eng::SkeletonData data = [] {
        eng::SkeletonData d("sankai", [](std::string_view name) { return eng::SpriteAtlas::get(name); });
        eng::AnimationClip clip{"sankai", 1.0f};
        eng::PartTimeline& burst = clip.timeline("burst");
        // On the 400 unit image these scales mean 80 units at the start, 880 after a quarter of a
        // second and 1200 at the end. Most of the growth comes early, while the alpha is still 0.7
        // or more.
        burst.scale.keys = {{0.0f, {0.2f, 0.2f}}, {0.25f, {2.2f, 2.2f}}, {1.0f, {3.0f, 3.0f}}};
        burst.color.keys = {
            {0.0f, eng::Color{1, 1, 1, 0.9f}}, {0.4f, eng::Color{1, 1, 1, 0.7f}}, {1.0f, eng::Color{1, 1, 1, 0.0f}}};
        burst.rotation.keys = {{0.0f, 0.0f}, {1.0f, 60.0f}};
        d.addClip(std::move(clip));
        return d;
    }();
    return data;
}

} // namespace

void buildRunOverlay(eng::Scene& scene, eng::Transform& parent) {
    eng::GameObject* canvasObject = scene.createObject("RunOverlay", &parent);
    auto* canvas = canvasObject->addComponent<eng::Canvas>();
    canvas->sortOrder = -5; // over the joystick, under the in-run display and every screen
    eng::Transform& root = canvasObject->transform();

    // The screen-clear flash in the middle of the screen.
    eng::RectTransform& flash = element(scene, root, "XiangLianFlash");
    flash.setSizeDelta({900.0f, 900.0f});
    eng::RectTransform& burst = element(scene, flash.transform(), "burst");
    burst.setSizeDelta({400.0f, 400.0f});
    auto* burstImage = burst.gameObject().addComponent<eng::Image>();
    burstImage->sprite = eng::SpriteAtlas::get("fx_burst");
    // Keeps the large picture from catching touches meant for what lies beneath it.
    burstImage->raycastTarget = false;
    auto* anim = flash.gameObject().addComponent<eng::SkeletonAnimation>();
    anim->setSkeletonData(&burstData());
    auto* effects = canvasObject->addComponent<EffectManager>();
    effects->xiangLianAnim = anim;
}

} // namespace cf
