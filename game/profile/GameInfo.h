#pragma once

#include <cstdint>
#include <memory>

namespace cf {

class AchievementManager;
class BookManager;
class HeroManager;
class TalentManager;
class UnlockManager;

// The player's profile: the persistent gold and the five managers of meta
// progression. One plain object per engine context (for the game, the whole
// process), created on first access; creating it loads the save file into
// the managers' defaults. A test starts without one by making a fresh
// context (eng::ScopedEngineContext).
// Everything here runs on the main thread.
class GameInfo {
public:
    // The profile, created (and loaded from the save file) on first use.
    static GameInfo& instance();
    // Whether the profile has been created yet; never creates it.
    static bool exists();

    ~GameInfo();
    GameInfo(const GameInfo&) = delete;
    GameInfo& operator=(const GameInfo&) = delete;

    int32_t gold() const { return _gold; }
    bool hasGold(int32_t v) const { return _gold >= v; }
    // Adds v (no check of sign; the sum saturates at the int range), raises
    // AddGameGold and saves.
    void addGold(int32_t v);
    // gold + v as addGold adds them: the sum stays at the int range's edge.
    static int32_t sumGold(int32_t gold, int32_t v);
    // With enough gold: subtracts v, raises SubGameGold and saves. With too
    // little it does nothing at all.
    void subGold(int32_t v);

    // The player's fresh start (the settings' reset): every manager back to a
    // new profile's defaults, no gold, saved at once. Raises AddGameGold so
    // the gold shown follows.
    void resetToNewProfile();

    TalentManager& talentManager() { return *_talentManager; }
    UnlockManager& unlockManager() { return *_unlockManager; }
    AchievementManager& achievementManager() { return *_achievementManager; }
    HeroManager& heroManager() { return *_heroManager; }
    BookManager& bookManager() { return *_bookManager; }
    const TalentManager& talentManager() const { return *_talentManager; }
    const UnlockManager& unlockManager() const { return *_unlockManager; }
    const AchievementManager& achievementManager() const { return *_achievementManager; }
    const HeroManager& heroManager() const { return *_heroManager; }
    const BookManager& bookManager() const { return *_bookManager; }

private:
    friend class SaveManager; // the loader sets gold directly: no event, no save

    GameInfo() = default;
    void init();

    int32_t _gold = 0;
    std::unique_ptr<BookManager> _bookManager;
    std::unique_ptr<UnlockManager> _unlockManager;
    std::unique_ptr<TalentManager> _talentManager;
    std::unique_ptr<AchievementManager> _achievementManager;
    std::unique_ptr<HeroManager> _heroManager;
};

} // namespace cf
