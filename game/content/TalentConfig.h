#pragma once

#include "content/TalentId.h"
#include "content/TalentInfo.h"

#include <vector>

namespace cf {

// The talent table: fourteen rows in TalentId order 1 to 14 (the talent and
// pause screens list them in this order), built on first use and kept for
// the whole process. TalentId 15 to 19 have no row.
class TalentConfig {
public:
    TalentConfig() = delete;

    static const std::vector<TalentInfo>& list();

    // The row of that talent, or nullptr for Non, 15 to 19 or an unknown value.
    static const TalentInfo* getTalentInfoById(TalentId id);
};

} // namespace cf
