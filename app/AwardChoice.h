#pragma once
#include <nlohmann/json.hpp>

#include <vector>

namespace app {

// Which award of a level-up offer the pilot takes: each row is told by its
// name among the screen's texts and by its label ("NEW" or the level it
// leads to), and scored by what it does for staying alive: another level
// of a held weapon, armour, health, regeneration, speed and pick-up range
// before a weapon or item that is not held yet once a few are held, the
// intercoms (they reach across the screen) before the weapons that only
// hit beside the hero, and the doomsday item last. Returns the award control to tap, the reroll
// when every row is poor and it is still there, or null when the screen
// shows no award row.
const nlohmann::json* chooseAward(const nlohmann::json& upgradeScreen, int weaponsHeld);

// The level-up screen's award rows that can be taken, in row order.
std::vector<const nlohmann::json*> awardRows(const nlohmann::json& upgradeScreen);

} // namespace app
