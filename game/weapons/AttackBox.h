#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace eng {
class Collider2D;
}

namespace cf {

class MapItem;
class Monster;

// The hit area of one knife slash: keeps the monsters and firepits inside
// it, and 0.05 s after a slash starts hits each living monster once, breaks
// every firepit, and (evolved knife) heals the hero 5 once if any monster
// was reached.
class AttackBox : public eng::Component {
public:
    static constexpr int32_t superHeal = 5;

    eng::Ref<eng::Collider2D> b2d;              // editor-set
    std::vector<eng::Ref<Monster>> list;        // inside, no duplicates
    std::vector<eng::Ref<MapItem>> mapItemList; // inside, no duplicates
    int32_t damageAmount = 0;

    void damage(int32_t v);
    void onTriggerEnter(eng::Collider2D& other) override;
    void onTriggerExit(eng::Collider2D& other) override;

private:
    void waitDamage();
};

} // namespace cf
