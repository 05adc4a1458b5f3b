/*
 * Registers a builder for the floating damage number: a root with the DamageText component, which
 * is given ten digit sprites and three child renderers to show them in.
 */
#include "actors/DamageText.h"
#include "actors/SortingLayers.h"
#include "authored/WorldContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace cf {

void registerDamageText() {
    eng::Resources::add(DamageText::kTemplatePath, [](eng::Scene& scene) {
        eng::GameObject* root = scene.createObject("DamageText");
        auto* text = root->addComponent<DamageText>();
        // The index equals the digit, so a digit's value can be used directly to look up its
        // sprite.
        for (int digit = 0; digit < 10; ++digit)
            text->spList[static_cast<size_t>(digit)] = eng::SpriteAtlas::get("ui_digit_" + std::to_string(digit));
        // Three slots centred on the anchor, drawn over everything in the world.
        const float step = 0.3f;
        for (size_t i = 0; i < 3; ++i) {
            eng::GameObject* slot = scene.createObject("digit" + std::to_string(i), &root->transform());
            // Gives x offsets of -0.3, 0 and 0.3, so slot 0 is the leftmost and the middle one
            // sits on the anchor.
            slot->transform().setLocalPosition({(static_cast<float>(i) - 1.0f) * step, 0.0f, 0.0f});
            slot->transform().setLocalScale({0.75f, 0.75f, 1.0f});
            auto* renderer = slot->addComponent<eng::SpriteRenderer>();
            renderer->sortingLayer = SortingLayers::Effect;
            renderer->sortingOrder = 100;
            text->iconList[i] = renderer;
        }
        return root;
    });
}

} // namespace cf
