/*
 * Builds one talent and, at construction and on each level gained, copies the bonuses of its table
 * row for the current level; a doomsday row fills doomsdayInfo first and then hands it to
 * takeDoomsday.
 */
#include "profile/Talent.h"

#include "content/TalentConfig.h"
#include "engine/core/Assert.h"

namespace cf {

Talent::Talent(TalentId id) : _id(id) {
    ENG_ASSERT(TalentConfig::getTalentInfoById(id), "Talent: only talents of the talent table can exist");
    if (id == TalentId::ZuZhou) doomsdayInfo.emplace();
    initDataByLevel();
}

void Talent::addLevel() {
    // The level must rise first, because initDataByLevel picks the row's values by _level.
    ++_level;
    initDataByLevel();
}

void Talent::initDataByLevel() {
    const TalentInfo* row = TalentConfig::getTalentInfoById(_id);
    if (!row) return;
    takeLevel(*row, _level);
    if (row->doomsday) {
        _doomsday = true;
        if (!doomsdayInfo) doomsdayInfo.emplace();
        doomsdayInfo->initDataByLevel(_level);
        takeDoomsday(*doomsdayInfo);
    }
    _maxLevel = row->maxLevel;
}

} // namespace cf
