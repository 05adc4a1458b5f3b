#include "authored/MainScene.h"

#include "authored/AuthoredContent.h"
#include "core/GameManager.h"
#include "core/LevelTimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

namespace cf {

void registerMainScene() {
    eng::Resources::add(kMainScenePath, [](eng::Scene& scene) {
        eng::GameObject* root = scene.createObject("Main");
        scene.createObject("GameManager", &root->transform())->addComponent<GameManager>();
        scene.createObject("LevelTimeManager", &root->transform())->addComponent<LevelTimeManager>();
        return root;
    });
}

} // namespace cf
