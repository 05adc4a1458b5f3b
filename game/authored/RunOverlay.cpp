#include "authored/RunOverlay.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "world/EffectManager.h"
#include "world/ExpManager.h"

namespace cf {

namespace {

eng::RectTransform& element(eng::Scene& scene, eng::Transform& parent, const char* name) {
    eng::GameObject* object = scene.createObject(name, &parent);
    return *object->addComponent<eng::RectTransform>();
}

eng::Image& picture(eng::RectTransform& rect, const char* sprite) {
    auto* image = rect.gameObject().addComponent<eng::Image>();
    image->sprite = eng::SpriteAtlas::get(sprite);
    image->type = eng::Image::Type::Sliced;
    image->raycastTarget = false;
    return *image;
}

// "sankai": the burst swells over the whole screen and fades in a second.
const eng::SkeletonData& burstData() {
    static const eng::SkeletonData data = [] {
        eng::SkeletonData d("sankai", [](std::string_view name) { return eng::SpriteAtlas::get(name); });
        eng::AnimationClip clip{"sankai", 1.0f};
        eng::PartTimeline& burst = clip.timeline("burst");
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
    canvas->sortOrder = -5; // over the joystick, under every screen
    eng::Transform& root = canvasObject->transform();

    // The experience bar: a frame across the top, the fill sliding in from
    // the left inside a mask, the level number at its right end.
    eng::RectTransform& frame = element(scene, root, "ExpBar");
    frame.setAnchors({0, 1}, {1, 1});
    frame.setPivot({0.5f, 1.0f});
    frame.setSizeDelta({-40.0f, 44.0f});
    frame.setAnchoredPosition({0.0f, -24.0f});
    picture(frame, "ui_bar_frame");
    eng::RectTransform& window = element(scene, frame.transform(), "window");
    window.setAnchors({0, 0}, {1, 1});
    window.setSizeDelta({-12.0f, -12.0f});
    window.gameObject().addComponent<eng::RectMask>();
    eng::RectTransform& fill = element(scene, window.transform(), "fill");
    fill.setAnchors({0, 0}, {0, 1});
    fill.setPivot({0.0f, 0.5f});
    fill.setSizeDelta({750.0f - 52.0f, 0.0f}); // the window's width on the reference screen
    picture(fill, "ui_bar_fill_exp");
    eng::RectTransform& level = element(scene, frame.transform(), "level");
    level.setAnchors({1, 0}, {1, 1});
    level.setPivot({1.0f, 0.5f});
    level.setSizeDelta({120.0f, 0.0f});
    level.setAnchoredPosition({-16.0f, 0.0f});
    auto* levelText = level.gameObject().addComponent<eng::Text>();
    levelText->fontSize = 30.0f;
    levelText->bold = true;
    levelText->outlineWidth = 2.0f;
    levelText->alignment = eng::UiAlignment::MiddleRight;
    levelText->raycastTarget = false;
    auto* exp = canvasObject->addComponent<ExpManager>();
    exp->bar = &fill.gameObject();
    eng::Ref<eng::Text> levelRef(levelText);
    exp->levelText = [levelRef](const std::string& text) {
        if (levelRef) levelRef->text = "Lv." + text;
    };

    // The screen-clear flash in the middle of the screen.
    eng::RectTransform& flash = element(scene, root, "XiangLianFlash");
    flash.setSizeDelta({900.0f, 900.0f});
    eng::RectTransform& burst = element(scene, flash.transform(), "burst");
    burst.setSizeDelta({400.0f, 400.0f});
    auto* burstImage = burst.gameObject().addComponent<eng::Image>();
    burstImage->sprite = eng::SpriteAtlas::get("fx_burst");
    burstImage->raycastTarget = false;
    auto* anim = flash.gameObject().addComponent<eng::SkeletonAnimation>();
    anim->skeletonData = &burstData();
    auto* effects = canvasObject->addComponent<EffectManager>();
    effects->xianglianAnim = anim;
}

} // namespace cf
