// The loading canvas: title, a filling bar and the first hero running along
// its edge while the menu canvases are made.
#include "authored/MenuScreens.h"
#include "authored/MenuUi.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectMask.h"
#include "screens/LoadingUI.h"

namespace cf {
namespace {

using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::UiAlignment;
using eng::Vec2;
using namespace menuUi;

constexpr int kLoadingCanvasOrder = 100; // above every menu canvas
constexpr float kBarWidth = 520;         // the bar's channel, canvas units
constexpr float kChannelHeight = 28;

// The runner: the first hero's parts placed at their joints (rig pixels at
// 128 per unit, shown at 100 per unit), running on the spot.
struct HeroPart {
    // Serves as sprite name, object name and timeline name alike, so a renamed part must be
    // changed in runnerData as well.
    const char* sprite;
    Vec2 joint;
};
// The parts are created in this order and later ones lie over earlier ones: shadow first, then the
// back limbs, with the front arm on top of all.
constexpr HeroPart kRunnerParts[] = {
    {"hero1_shadow", {0, 0}},       {"hero1_arm_back", {14, 61}}, {"hero1_leg_back", {6, 30}},
    {"hero1_leg_front", {-6, 30}},  {"hero1_body", {0, 30}},      {"hero1_head", {0, 69}},
    {"hero1_arm_front", {-10, 61}},
};

// Built on the first call and kept for the rest of the program. buildRunner passes on its address,
// so the data must not be a temporary.
const eng::SkeletonData& runnerData() {
    static const eng::SkeletonData data = [] {
        eng::SkeletonData d("loading_runner");
        eng::AnimationClip run;
        run.name = "run";
        run.duration = 0.5f;
        // Swings a part from -degrees to +degrees and back within the half second. The first and
        // last keys are equal, so the loop closes without a jump. The sign sets the phase: the
        // front leg starts at -28 while the back leg starts at 28, and each arm swings against the
        // leg on its own side.
        auto swing = [&](const char* part, float degrees) {
            run.timeline(part).rotation.keys = {{0.0f, -degrees}, {0.25f, degrees}, {0.5f, -degrees}};
        };
        swing("hero1_leg_front", 28);
        swing("hero1_leg_back", -28);
        swing("hero1_arm_front", -34);
        swing("hero1_arm_back", 30);
        // The upper body rises by 4 twice in a run cycle, once for each step. Legs and shadow are
        // left out, so they stay at their height.
        for (const char* part : {"hero1_body", "hero1_head", "hero1_arm_front", "hero1_arm_back"}) {
            run.timeline(part).position.keys = {
                {0.0f, {0, 0}}, {0.125f, {0, 4}}, {0.25f, {0, 0}}, {0.375f, {0, 4}}, {0.5f, {0, 0}}};
        }
        d.addClip(std::move(run));
        return d;
    }();
    return data;
}

GameObject* buildRunner(GameObject& parent) {
    RectTransform& root = place(parent, "Runner", {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Facing right, the way it runs.
    root.transform().setLocalScale({-1.3f, 1.3f, 1});
    for (const HeroPart& p : kRunnerParts) {
        // Rig pixels become canvas units here: the head's joint at 69 lands at 69 * 100 / 128,
        // about 53.9.
        RectTransform& rt = place(root.gameObject(), p.sprite, {0.5f, 0.5f}, p.joint * (100.0f / 128.0f), {0, 0});
        Image& image = picture(rt, p.sprite, false);
        // With the sprite's own pivot the part turns about its joint and not about its middle. The
        // check skips a part whose sprite was not found.
        if (image.sprite) rt.setPivot(image.sprite->pivot);
        image.setNativeSize();
    }
    auto* anim = root.gameObject().addComponent<eng::SkeletonAnimation>();
    anim->setSkeletonData(&runnerData());
    anim->setAnimation(0, "run", true);
    return &root.gameObject();
}

GameObject* buildLoadingCanvas(eng::Scene& scene) {
    RectTransform& root = coveringScreen(scene, "LoadingCanvas", kLoadingCanvasOrder, "LoadingUI");
    // coveringScreen returns the inner screen; the canvas is its parent, and that is the object
    // this builder must return.
    GameObject* canvas = &root.transform().parent()->gameObject();

    RectTransform& emblem = place(root.gameObject(), "Emblem", {0.5f, 0.62f}, {0, 170}, {200, 200});
    picture(emblem, "menu_flame");
    RectTransform& title = place(root.gameObject(), "Title", {0.5f, 0.62f}, {0, 0}, {720, 110});
    label(title, "CINDERFALLOW", 72, kFlame, UiAlignment::MiddleCenter, true, 5).wrap = false;
    RectTransform& motto = place(root.gameObject(), "Motto", {0.5f, 0.62f}, {0, -80}, {700, 50});
    label(motto, "Hold the fire. Outlast the night.", 32, kCreamShade, UiAlignment::MiddleCenter, false, 2);

    RectTransform& frame = place(root.gameObject(), "BarFrame", {0.5f, 0.3f}, {0, 0}, {kBarWidth + 18, 44});
    image(frame, "ui_bar_frame", Image::Type::Sliced);
    RectTransform& channel = place(frame.gameObject(), "Channel", {0.5f, 1}, {0, -8}, {kBarWidth, kChannelHeight});
    channel.gameObject().addComponent<eng::RectMask>();
    // The bar starts one width to the left, hidden by the channel's mask, and
    // slides home; the runner keeps to its right end.
    RectTransform& bar = place(channel.gameObject(), "Bar", {0.5f, 0.5f}, {-kBarWidth, 0}, {kBarWidth, kChannelHeight});
    image(bar, "ui_bar_fill_gold", Image::Type::Sliced).raycastTarget = false;
    // A point without size on the bar's right end. As the bar's child it travels along and gives
    // the runner something to follow.
    RectTransform& edge = place(bar.gameObject(), "FollowTarget", {1, 0.5f}, {0, 0}, {0, 0});

    // The runner hangs on the screen's root and not in the channel, where the mask would cut it
    // off.
    RectTransform& track = place(root.gameObject(), "RunnerTrack", {0.5f, 0.3f}, {0, 26}, {0, 0});
    GameObject* runner = buildRunner(track.gameObject());
    RectTransform& hint = place(root.gameObject(), "Hint", {0.5f, 0.3f}, {0, -66}, {600, 44});
    label(hint, "Loading...", 30, kTan, UiAlignment::MiddleCenter, true, 2);

    auto* loading = root.gameObject().addComponent<LoadingUI>();
    loading->bar = &bar.gameObject();
    loading->followTarget = &edge.gameObject();
    loading->anim = runner;
    // Both the short and the normal pair are loaded, and no choice is made here. All four paths
    // must be registered before this canvas is built.
    loading->shortPhoneCanvas1 = eng::Resources::load(kShortPhoneCanvas1Path);
    loading->shortPhoneCanvas2 = eng::Resources::load(kShortPhoneCanvas2Path);
    loading->normalPhoneCanvas1 = eng::Resources::load(kNormalPhoneCanvas1Path);
    loading->normalPhoneCanvas2 = eng::Resources::load(kNormalPhoneCanvas2Path);
    return canvas;
}

} // namespace

// Adds only the builder, under the path by which the loading canvas is asked for.
void registerLoadingScreen() { eng::Resources::add(kLoadingCanvasPath, &buildLoadingCanvas); }

} // namespace cf
