/*
 * Hands entry points that store an id a value outside its enumeration and expects the process to
 * stop. A table pairs the expected message with a call, and one loop runs the rows as death tests,
 * so each crash stays in a child process and the next row still runs.
 */
#include "ProfileTestSupport.h"
#include "profile/AchievementManager.h"
#include "profile/BookManager.h"
#include "profile/HeroManager.h"
#include "profile/TalentManager.h"
#include "profile/UnlockManager.h"
#include "run/PlayerInfo.h"
#include "run/PropertyManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace cf {
namespace {

template <class E>
E outside() {
    return static_cast<E>(enumCount<E>()); // one past the last enumerator
}

// An identifier outside its enumeration (a bad cast, a corrupt number) stops
// at the entry point that would store it, with the entry point's name,
// instead of landing in the profile or the run and the save file.
class IdContracts : public profiletest::ProfileTest {};

TEST_F(IdContracts, EntryPointsThatStoreAnIdRefuseOneOutsideItsEnumeration) {
    // In this style googletest starts the test binary again for each death check, so the result
    // does not depend on threads of the parent process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* message;
        std::function<void()> call;
    };
    // The buyHero row passes -1 to cover the side below the first enumerator; the other rows use
    // the value just past the last one.
    const Case cases[] = {
        {"UnlockManager::addUnlockHero", [] { GameInfo::instance().unlockManager().addUnlockHero(outside<HeroId>()); }},
        {"UnlockManager::addUnlockFireManager",
         [] { GameInfo::instance().unlockManager().addUnlockFireManager(outside<FireManagerType>()); }},
        {"UnlockManager::addUnlockWeaponItem",
         [] { GameInfo::instance().unlockManager().addUnlockWeaponItem(outside<WeaponItemType>()); }},
        {"UnlockManager::addUnlockMap", [] { GameInfo::instance().unlockManager().addUnlockMap(outside<MapId>()); }},
        {"HeroManager::add", [] { GameInfo::instance().heroManager().add(outside<HeroId>()); }},
        {"HeroManager::buyHero", [] { GameInfo::instance().heroManager().buyHero(static_cast<HeroId>(-1)); }},
        {"BookManager::add",
         [] {
             // The profile has to exist before the event is raised: the bus starts empty, so
             // without it no listener would receive AddBook and nothing would die.
             GameInfo::instance();
             EventManager::instance().triggerEvent(GameEvent::AddBook, outside<BookId>());
         }},
        {"TalentManager::buy", [] { GameInfo::instance().talentManager().buy(outside<TalentId>()); }},
        {"AchievementManager::add", [] { GameInfo::instance().achievementManager().add(outside<AchievementID>()); }},
        {"PropertyManager::addFireManagerByType",
         [] {
             PlayerInfo run;
             PropertyManager(run).addFireManagerByType(outside<FireManagerType>());
         }},
        {"PropertyManager::addWeaponItemByType",
         [] {
             PlayerInfo run;
             PropertyManager(run).addWeaponItemByType(outside<WeaponItemType>());
         }},
    };
    // The message is a pattern searched for in what the dying child prints, so a crash with
    // another text fails the row too.
    for (const Case& c : cases) EXPECT_DEATH(c.call(), c.message) << c.message;
}

} // namespace
} // namespace cf
