#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <array>
#include <cstdint>
#include <vector>

namespace eng {
class SpriteRenderer;
struct Sprite;
struct Template;
} // namespace eng

namespace cf {

// A floating number over a hit monster (white) or the healed hero (green):
// up to three digits that rise 0.2 units and vanish after 0.5 s. Numbers are
// pooled for the whole process and never destroyed by the game.
class DamageText : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/DamageText";

    // Editor-set: the three digit renderers left to right, and the ten
    // digit pictures by value.
    std::array<eng::SpriteRenderer*, 3> iconList{};
    std::array<const eng::Sprite*, 10> spList{};
    eng::Vec3 oriLocPos;
    int32_t value = 0;
    float moveSpeed = 0.005f; // world units per frame, not scaled by frame time
    bool showing = false;

    static DamageText* create(eng::Vec3 pos, int32_t amount, bool isDamage);
    // An idle number from the pool, or a new one from the template.
    static DamageText* get();
    // Idle numbers waiting (for tests).
    static size_t poolSize();

    void start() override;
    void update(float dt) override;

    void init(eng::Vec3 pos, int32_t amount, bool isDamage);
    void show(int32_t v);
    void hide();

private:
    void remove();
    static std::vector<eng::Ref<DamageText>>& pool();
};

} // namespace cf
