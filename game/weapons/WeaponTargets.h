#pragma once
#include "engine/core/Vec3.h"

#include <string_view>

namespace eng {
class Collider2D;
class GameObject;
} // namespace eng

namespace cf {

class MapItem;
class Monster;

// A weapon's aim: a monster or a firepit, and where it stands.
struct WeaponTarget {
    Monster* monster = nullptr;
    MapItem* mapItem = nullptr;
    eng::Vec3 position;
    explicit operator bool() const { return monster || mapItem; }
};

// What weapons ask of the world: the shared choice between the nearest
// monster and the nearest firepit, and what a trigger contact touched.
class WeaponTargets {
public:
    // The shared rule: the firepit only when it is strictly nearer to the
    // hero (3D distance); a tie goes to the monster. Either may be null.
    static WeaponTarget choose(Monster* monster, MapItem* mapItem, eng::Vec3 heroPos);
    // The nearest monster well inside the screen against the nearest
    // firepit on screen (pistol, bazooka, grenade).
    static WeaponTarget nearestOnScreen();

    // The living monster behind a contact, or null (other tags, dead ones).
    static Monster* livingMonster(eng::Collider2D& other);
    // The monster behind a contact, dead or alive, or null.
    static Monster* monster(eng::Collider2D& other);
    // The firepit behind a contact, or null.
    static MapItem* mapItem(eng::Collider2D& other);
    static bool isWall(eng::Collider2D& other);
    static bool isDead(const Monster& m);
    static eng::Vec3 positionOf(const Monster& m);
    // A weapon broke a firepit: the log line, then the break.
    static void breakMapItem(MapItem& item);
    // Damage through the monster's health component.
    static void hit(Monster& m, int damage, bool canRepel, eng::Vec2 repelDir);
};

} // namespace cf
