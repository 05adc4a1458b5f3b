#include "profile/TalentManager.h"

#include "content/EnumNames.h"
#include "content/TalentConfig.h"
#include "core/EventManager.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "profile/GameInfo.h"
#include "profile/SaveManager.h"

#include <utility>

namespace cf {

template <class T, class Owner>
T TalentManager::sum(T (Owner::*value)() const) const {
    T total{};
    for (const Talent& talent : _list) total += (talent.*value)();
    return total;
}

void TalentManager::loadAdd(TalentId id, int32_t level) {
    ENG_ASSERT(TalentConfig::getTalentInfoById(id), "TalentManager::loadAdd: talent without a table row");
    Talent& talent = _list.emplace_back(id);
    while (talent.level() < level) talent.addLevel();
    ++_changes;
}

bool TalentManager::buy(TalentId id) {
    ENG_ASSERT(isValidEnum(id), "TalentManager::buy: id is not a TalentId");
    if (!TalentConfig::getTalentInfoById(id)) {
        eng::logWarning("TalentManager: talent " + enumToString(id) + " has no table row and cannot be bought");
        return false;
    }
    // A level past the row's maximum has no table values, and the loader
    // refuses such an entry, so paying for it would lose the whole talent at
    // the next start.
    if (talentIsMaxLevel(id)) {
        eng::logWarning("TalentManager: talent " + enumToString(id) + " is already at its maximum level");
        return false;
    }
    const int32_t price = getPrice(id);
    GameInfo& profile = GameInfo::instance();
    if (!profile.hasGold(price)) return false;
    add(id);
    addCost(price);
    profile.subGold(price);
    return true;
}

// The multiple uses the total before this purchase: the tenth level bought
// is still priced with multiple 1, the eleventh with 2.
int32_t TalentManager::getPrice(TalentId id) const {
    const TalentInfo* row = TalentConfig::getTalentInfoById(id);
    if (!row) return 0;
    const int32_t total = getTotalTalentLevel();
    if (total == 0) return row->price;
    const int32_t ownMultiple = hasTalent(id) ? getTalentLevel(id) + 1 : 1;
    return row->price * (total / 10 + 1) * ownMultiple;
}

void TalentManager::clearAllTalent() {
    _list.clear();
    ++_changes;
    resetCost();
    SaveManager::save();
}

const Talent* TalentManager::getTalent(TalentId id) const {
    for (const Talent& talent : _list) {
        if (talent.id() == id) return &talent;
    }
    return nullptr;
}

Talent* TalentManager::findTalent(TalentId id) { return const_cast<Talent*>(std::as_const(*this).getTalent(id)); }

int32_t TalentManager::getTalentLevel(TalentId id) const {
    const Talent* talent = getTalent(id);
    return talent ? talent->level() : 0;
}

bool TalentManager::talentIsMaxLevel(TalentId id) const {
    const Talent* talent = getTalent(id);
    return talent && talent->isMaxLevel();
}

int32_t TalentManager::getTotalTalentLevel() const { return sum(&Talent::level); }

// Saved before AddTalent is raised, so a talent cell that re-reads the
// profile finds the new level stored.
void TalentManager::add(TalentId id) {
    if (Talent* talent = findTalent(id))
        talent->addLevel();
    else
        _list.emplace_back(id);
    ++_changes;
    SaveManager::save();
    EventManager::instance().triggerEvent(GameEvent::AddTalent, id);
}

void TalentManager::addCost(int32_t v) { _cost += v; }

// The cost is cleared before the refund's save, so the file never holds the
// refunded gold together with the old cost (a second reset would pay twice).
void TalentManager::resetCost() {
    const int32_t refund = _cost;
    _cost = 0;
    GameInfo::instance().addGold(refund);
}

float TalentManager::stat(Stat stat) const {
    float total = 0.0f;
    for (const Talent& talent : _list) total += talent.stat(stat);
    return total;
}

bool TalentManager::doomsday() const {
    for (const Talent& talent : _list) {
        if (talent.doomsday()) return true;
    }
    return false;
}

} // namespace cf
