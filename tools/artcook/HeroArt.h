#pragma once
// The heroes' rigs, shared with the contact-sheet mock-ups.

#include "Rig.h"

namespace artcook {

Rig hero1Rig();
Rig hero2Rig();

} // namespace artcook
