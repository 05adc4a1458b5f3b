/*
 * Registers a builder under kMainScenePath that puts the camera, the game manager, the joystick,
 * the run overlay and the service objects under a single "Main" root and returns that root. The
 * box and gem templates are looked up by path while the builder runs, not at registration.
 */
#include "authored/MainScene.h"

#include "authored/AuthoredContent.h"
#include "authored/Joystick.h"
#include "authored/RunOverlay.h"
#include "authored/WorldContent.h"
#include "core/GameManager.h"
#include "core/LevelTimeManager.h"
#include "core/RunKeeper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Confiner2D.h"
#include "engine/render/FollowCamera.h"
#include "sound/SoundCues.h"

namespace cf {

void registerMainScene() {
    eng::Resources::add(kMainScenePath, [](eng::Scene& scene) {
        eng::GameObject* root = scene.createObject("Main");
        eng::GameObject* camera = scene.createObject("Main Camera", &root->transform());
        camera->addComponent<eng::Camera>();
        camera->addComponent<eng::FollowCamera>();
        camera->addComponent<eng::Confiner2D>();
        auto* gm = scene.createObject("GameManager", &root->transform())->addComponent<GameManager>();
        // The manager is handed the camera object itself, not one of its components, which is why
        // the camera is created first.
        gm->followCamera = camera;
        gm->boxTemplate = eng::Resources::load(pickPath(MapPickItemID::Box));
        // Sizes are pushed in rising order: on an empty list size 1 lands at index 0 and size 3 at
        // index 2.
        for (int size = 1; size <= 3; ++size) gm->expTemplateList.push_back(eng::Resources::load(gemPath(size)));
        buildJoystick(scene, root->transform());
        buildRunOverlay(scene, root->transform());
        scene.createObject("LevelTimeManager", &root->transform())->addComponent<LevelTimeManager>();
        scene.createObject("SoundCues", &root->transform())->addComponent<SoundCues>();
        scene.createObject("RunKeeper", &root->transform())->addComponent<RunKeeper>();
        return root;
    });
}

} // namespace cf
