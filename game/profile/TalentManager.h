#pragma once

#include "content/NamedStats.h"
#include "content/Stat.h"
#include "content/TalentId.h"
#include "profile/Talent.h"

#include <cstdint>
#include <vector>

namespace cf {

// The bought talents (one entry per talent, in first-bought order), the gold
// spent on them since the last reset, the price rule, and the summed bonuses
// the run's stat aggregation adds to the hero's items.
class TalentManager : public NamedStats<TalentManager> {
public:
    TalentManager() { ++_changes; }
    ~TalentManager() { ++_changes; }
    TalentManager(const TalentManager&) = delete;
    TalentManager& operator=(const TalentManager&) = delete;

    // Counts every change of any talent manager's totals (a talent gained,
    // levelled, loaded or cleared, a manager made or gone), for holders of
    // totals worked out from them: an unchanged count means unchanged totals.
    static uint64_t changes() { return _changes; }

    // Gold spent on talents since the last reset (saved as talentCost).
    int32_t cost() const { return _cost; }
    const std::vector<Talent>& list() const { return _list; }

    // Save loader only: appends the talent raised to `level` step by step.
    // The caller guarantees a table row and 1 <= level <= maxLevel.
    // No event, no save, no price.
    void loadAdd(TalentId id, int32_t level);
    // The purchase at getPrice(id): level up (or first level), save, raise
    // AddTalent, add to cost, subGold. False and no change when gold is short,
    // the talent has no table row or is already at its maximum level.
    bool buy(TalentId id);
    // Price in gold: base x (total levels / 10 + 1) x (own level + 1), or the
    // base price while nothing is bought; 0 for a talent without a row.
    int32_t getPrice(TalentId id) const;
    // Empties the list and refunds `cost` through addGold; saves.
    void clearAllTalent();

    const Talent* getTalent(TalentId id) const;
    int32_t getTalentLevel(TalentId id) const; // 0 when not bought
    bool talentIsMaxLevel(TalentId id) const;  // false when not bought

    // Totals over the bought talents (each talent gives its current level's
    // value, not a sum over its levels), also under their names through
    // NamedStats. All 0 / false with no talents. The doomsday values come
    // from a bought doomsday talent (the table has none, so 0 in play).
    float stat(Stat stat) const;
    bool doomsday() const;

private:
    friend class SaveManager; // the loader restores the cost directly: no refund, no save

    Talent* findTalent(TalentId id);
    bool hasTalent(TalentId id) const { return getTalent(id) != nullptr; }
    int32_t getTotalTalentLevel() const;
    void add(TalentId id);
    void addCost(int32_t v);
    void resetCost();

    // Owner: Talent or the bonus record it derives from.
    template <class T, class Owner>
    T sum(T (Owner::*value)() const) const;

    int32_t _cost = 0;
    std::vector<Talent> _list;
    static inline uint64_t _changes = 0;
};

} // namespace cf
