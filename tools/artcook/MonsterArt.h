#pragma once
// Every monster kind's rig, shared by the monster family and the
// contact-sheet mock-ups.

#include "MonsterKit.h"

#include <vector>

namespace artcook {

// The first monster is drawn by hand; every other kind comes from the kit.
Rig monster1Rig();
// The final boss is drawn by hand too.
Rig bossSiShenRig();

// The rigs of every monster and boss kind, in the order of their ids.
std::vector<Rig> monsterRigs();

} // namespace artcook
