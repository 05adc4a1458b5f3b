#pragma once

#include "content/FireManagerType.h"

#include <cstdint>

namespace cf {

class PropertyManager;

// One held weapon of the run: its type and level, the base numbers of that
// level copied from the weapon table, and the values the weapon behaviours
// read, which combine those base numbers with the hero's current stat totals
// at every read (a new item takes effect at the next read).
class FireManagerInfo {
public:
    // Level 1 of `type`. The owner outlives the record (it holds it).
    FireManagerInfo(FireManagerType type, const PropertyManager& propertyManager);
    FireManagerInfo(const FireManagerInfo&) = delete;
    FireManagerInfo& operator=(const FireManagerInfo&) = delete;

    static constexpr int32_t maxLevel = 8;

    // One level up; at level 8 the weapon evolves into its super form instead
    // and its numbers stay as they are.
    void addLevel();
    bool isMaxLevel() const { return _level >= maxLevel; }

    FireManagerType type() const { return _type; }
    int32_t level() const { return _level; }

    // Seconds between firings after the cooldown reduction; never below 0.1
    // once the reduction would take it to 0 or less (also for weapons
    // without a cooldown of their own).
    float cd() const;
    // Seconds a lasting body stays.
    float duration() const;
    // Projectiles or bodies per firing.
    int32_t amount() const;
    float singleInterval() const { return _singleInterval; }
    // Damage per hit, the damage bonus applied and truncated toward zero.
    int32_t damage() const;
    float penetrateAmount() const { return static_cast<float>(_penetrateAmount); }
    // The range bonus is added to the base range, not multiplied.
    float attackRange() const;
    float moveSpeed() const;
    float rotateSpeed() const;
    float repel() const { return _repel; }
    bool penetrateWall() const { return _penetrateWall; }
    // Seconds between damage ticks of a lasting area.
    float damageInterval() const { return _damageInterval; }
    bool superWeapon() const { return _superWeapon; }
    void setSuperWeapon(bool value) { _superWeapon = value; }

private:
    // Copies the base numbers of the current level from the weapon table.
    void initDataByLevel();

    FireManagerType _type;
    const PropertyManager* _propertyManager; // the owner, read for stat totals
    int32_t _level = 1;
    float _cd = 0.0f;
    float _duration = 0.0f;
    int32_t _amount = 0;
    float _singleInterval = 0.0f; // no table sets it
    int32_t _damage = 0;
    int32_t _penetrateAmount = 0;
    float _attackRange = 0.0f;
    float _moveSpeed = 0.0f;
    float _rotateSpeed = 0.0f;
    float _repel = 0.0f; // no weapon has knockback of its own
    bool _penetrateWall = false;
    float _damageInterval = 0.0f;
    bool _superWeapon = false;
};

} // namespace cf
