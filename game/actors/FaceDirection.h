/*
 * Numbers the four facings; MonsterAnimManager::showOnly() compares these values with array
 * positions.
 */
#pragma once
#include <cstdint>

namespace cf {

enum class FaceDirection : int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };

} // namespace cf
