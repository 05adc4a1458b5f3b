#pragma once

#include "content/TalentId.h"

#include <cstdint>

namespace cf {

// One bought talent as stored in the save file: its id and level. Each entry
// of the file's talentInfoList is this record's own indented JSON text.
struct SaveTalentInfo {
    SaveTalentInfo(TalentId talentId, int32_t talentLevel) : id(talentId), level(talentLevel) {}

    TalentId id;
    int32_t level;
};

} // namespace cf
