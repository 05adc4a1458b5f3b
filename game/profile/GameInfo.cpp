#include "profile/GameInfo.h"

#include "core/EventManager.h"
#include "engine/core/EngineContext.h"
#include "profile/AchievementManager.h"
#include "profile/BookManager.h"
#include "profile/HeroManager.h"
#include "profile/SaveManager.h"
#include "profile/TalentManager.h"
#include "profile/UnlockManager.h"

#include <limits>

namespace cf {
namespace {
// Gold is an int in the save file; a sum past its range stays at the edge
// instead of wrapping round.
int32_t clampToInt32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}
} // namespace

GameInfo& GameInfo::instance() {
    eng::EngineContext& context = eng::EngineContext::current();
    if (GameInfo* profile = context.findService<GameInfo>()) return *profile;
    // The bus is made first so that it dies after the profile, whose managers
    // take their listeners off it as they go.
    EventManager::instance();
    // Stored before anything else runs, so the load below (which reads
    // instance() itself) reaches this profile instead of making a second.
    GameInfo& profile = context.adoptService(std::unique_ptr<GameInfo>(new GameInfo()));
    profile.init();
    SaveManager::load();
    return profile;
}

bool GameInfo::exists() { return eng::EngineContext::current().findService<GameInfo>() != nullptr; }

GameInfo::~GameInfo() = default;

void GameInfo::init() {
    _bookManager = std::make_unique<BookManager>();
    _unlockManager = std::make_unique<UnlockManager>();
    _talentManager = std::make_unique<TalentManager>();
    _achievementManager = std::make_unique<AchievementManager>();
    _heroManager = std::make_unique<HeroManager>();
}

void GameInfo::resetToNewProfile() {
    // The old managers take their listeners off the bus as they go.
    _heroManager.reset();
    _achievementManager.reset();
    _talentManager.reset();
    _unlockManager.reset();
    _bookManager.reset();
    init();
    _gold = 0;
    EventManager::instance().triggerEvent(GameEvent::AddGameGold);
    SaveManager::save();
}

int32_t GameInfo::sumGold(int32_t gold, int32_t v) { return clampToInt32(static_cast<int64_t>(gold) + v); }

void GameInfo::addGold(int32_t v) {
    _gold = sumGold(_gold, v);
    EventManager::instance().triggerEvent(GameEvent::AddGameGold);
    SaveManager::save();
}

void GameInfo::subGold(int32_t v) {
    if (!hasGold(v)) return;
    _gold = clampToInt32(static_cast<int64_t>(_gold) - v);
    EventManager::instance().triggerEvent(GameEvent::SubGameGold);
    SaveManager::save();
}

} // namespace cf
