#pragma once
// The first hero's rig, shared with the contact-sheet mock-ups.

#include "Rig.h"

namespace artcook {

Rig hero1Rig();

} // namespace artcook
