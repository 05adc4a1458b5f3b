#pragma once

namespace eng {
class GameObject;
}

namespace cf {

// The weapons' editor content: the nine weapon behaviour templates
// ("Weapon/<Type>FM"), their bullet templates ("Bullet/<Type>"), the trail
// shadows, and the "daoguang", "baozha1" and "huo" effect clips.
void registerWeaponTemplates();

// The hero's weapon slots with the nine behaviour templates, on the hero's
// body (called by the hero's template).
void attachWeaponSlots(eng::GameObject& hero);

// The object that holds every bullet of the run, under `content` (called by
// the map's template, so bullets stay with the map, not the hero).
void attachBulletManager(eng::GameObject& content);

} // namespace cf
