#pragma once
#include "content/MapPickItemID.h"
#include "content/MonsterId.h"

#include <string>

namespace cf {

// The world's authored templates, by resource path: hero bodies, monster
// bodies, gems, pick-ups, the firepit, the boss's box, the floating number
// and the arena map.
void registerHeroBodies();
void registerMonsterBodies();
void registerPickups();
void registerDamageText();
void registerArenaMap();

// "Monster/Monster7", "Monster/Boss2", "Monster/BossSiShen".
std::string monsterPath(MonsterId id);
// "Prefab/Exp1" .. "Prefab/Exp3": small, medium and large gems.
std::string gemPath(int size);
// "Prefab/Pick_JiTui" and so on; "Prefab/Pick_Box" is the treasure box.
std::string pickPath(MapPickItemID id);
inline constexpr const char* kFirepitPath = "Prefab/Firepit";

} // namespace cf
