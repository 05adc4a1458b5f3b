/*
 * Checks the player profile: what a new one holds, which changes write the save file and what
 * comes back after a restart. Tests change the profile directly or raise events on the bus, then
 * compare the state in memory with the JSON on disk and with a profile loaded afresh. Gold changes
 * and new book entries save at once, whereas unlocks stay in memory until something else saves.
 */
#include "engine/core/Log.h"
#include "game/profile/ProfileTestSupport.h"
#include "profile/AchievementManager.h"
#include "profile/BookManager.h"
#include "profile/HeroManager.h"
#include "profile/ProfileDump.h"
#include "profile/TalentManager.h"
#include "profile/UnlockManager.h"

#include <limits>

namespace cf {
namespace {

using profiletest::ProfileTest;
using profiletest::Tap;

using GameInfoTest = ProfileTest;

TEST_F(GameInfoTest, ANewProfileHoldsTheDefaultsAndWritesNothing) {
    // Asked before the first use, because fetching the profile is what creates it.
    EXPECT_FALSE(GameInfo::exists());
    GameInfo& p = profile();
    EXPECT_TRUE(GameInfo::exists());
    EXPECT_EQ(&p, &GameInfo::instance());
    EXPECT_EQ(p.gold(), 0);
    EXPECT_EQ(p.heroManager().ownHeroList(), std::vector<HeroId>{HeroId::Hero1});
    const UnlockManager& unlocks = p.unlockManager();
    EXPECT_EQ(unlocks.getUnlockFireManagerList(),
              (std::vector<FireManagerType>{FireManagerType::DamascusKnife, FireManagerType::M1911,
                                            FireManagerType::MagneticFieldGenerator, FireManagerType::Intercoms,
                                            FireManagerType::AK47, FireManagerType::TeslaCoil}));
    EXPECT_EQ(unlocks.getUnlockWeaponItemList(), std::vector<WeaponItemType>{WeaponItemType::DanYaoBao});
    EXPECT_EQ(unlocks.getUnlockHeroList(), std::vector<HeroId>{HeroId::Hero1});
    EXPECT_EQ(unlocks.getUnlockMapList(), std::vector<MapId>{MapId::Grassland});
    EXPECT_FALSE(unlocks.mapIsUnlock(MapId::Library));
    EXPECT_EQ(p.bookManager().list(), std::vector<BookId>{BookId::DamascusKnife});
    EXPECT_TRUE(p.talentManager().list().empty());
    EXPECT_EQ(p.talentManager().cost(), 0);
    EXPECT_TRUE(p.achievementManager().unlockAchievementList().empty());
    EXPECT_FALSE(eng::FileIO::exists(saveFile())) << "creating and loading the profile never saves";
}

TEST_F(GameInfoTest, TheSaveFileIsReadOnlyOncePerProcess) {
    writeSave(R"({"gold": 70})");
    EXPECT_EQ(profile().gold(), 70);
    // Changes the file behind the running profile. The gold stays at 70 until the restart reads
    // the file again and finds 9000.
    writeSave(R"({"gold": 9000})");
    EXPECT_EQ(GameInfo::instance().gold(), 70);
    EXPECT_EQ(restart().gold(), 9000);
}

TEST_F(GameInfoTest, GoldChangesRaiseTheirEventAndSaveAndShortGoldChangesNothing) {
    std::vector<std::string> journal;
    GameInfo& p = profile();
    Tap<GameEvent::AddGameGold> added{&journal, "AddGameGold"};
    Tap<GameEvent::SubGameGold> spent{&journal, "SubGameGold"};
    added.attach();
    spent.attach();
    // Each save logs its path, so counting those lines counts saves: two after both additions,
    // still two after the refused payment, three after the last one.
    eng::LogCapture log;

    p.addGold(0); // still an event and a save
    EXPECT_EQ(journal, std::vector<std::string>{"AddGameGold"});
    EXPECT_EQ(savedJson()["gold"], 0);

    p.addGold(150);
    p.subGold(151); // one short: no change, no event, no save
    EXPECT_EQ(p.gold(), 150);
    EXPECT_FALSE(p.hasGold(151));
    EXPECT_EQ(log.count("存档路径 "), 2u);

    p.subGold(150); // exactly enough
    EXPECT_EQ(p.gold(), 0);
    EXPECT_EQ(savedJson()["gold"], 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"AddGameGold", "AddGameGold", "SubGameGold"}));
    EXPECT_EQ(log.count("存档路径 " + saveFile().string()), 3u);
}

TEST_F(GameInfoTest, GoldStaysAtTheEdgeOfItsRangeInsteadOfWrappingRound) {
    GameInfo& p = profile();
    // The largest 32-bit value is 2147483647, and adding 10 must leave it there. The restart shows
    // that the limit also survives being written and read.
    p.addGold(std::numeric_limits<int32_t>::max());
    p.addGold(10);
    EXPECT_EQ(p.gold(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(restart().gold(), std::numeric_limits<int32_t>::max());
}

TEST_F(GameInfoTest, HeroesAreOwnedOnceAndBoughtOnlyWithEnoughGold) {
    GameInfo& p = profile();
    HeroManager& heroes = p.heroManager();
    // Hero1 is owned from the start, so adding it again must not create a second entry.
    heroes.add(HeroId::Hero1);
    EXPECT_EQ(heroes.ownHeroList(), std::vector<HeroId>{HeroId::Hero1});

    p.addGold(110); // Hero2 costs 111
    // At 110 of 111 gold the purchase fails and takes nothing. One more coin makes it succeed and
    // leaves exactly 0.
    EXPECT_FALSE(heroes.buyHero(HeroId::Hero2));
    EXPECT_EQ(p.gold(), 110);
    p.addGold(1);
    EXPECT_TRUE(heroes.buyHero(HeroId::Hero2));
    EXPECT_EQ(p.gold(), 0);
    EXPECT_EQ(heroes.ownHeroList(), (std::vector<HeroId>{HeroId::Hero1, HeroId::Hero2}));
    EXPECT_FALSE(heroes.buyHero(HeroId::Hero9)) << "no table row, no price";
    // The purchase is on disk without any further call, so a save must take place once the hero is
    // in the list.
    EXPECT_EQ(restart().heroManager().ownHeroList(), (std::vector<HeroId>{HeroId::Hero1, HeroId::Hero2}));
}

TEST_F(GameInfoTest, UnlockEventsReachTheUnlockListsOnceEachWithoutSaving) {
    UnlockManager& unlocks = profile().unlockManager();
    EventManager& bus = EventManager::instance();
    bus.triggerEvent(GameEvent::UnlockWeapon, FireManagerType::LightningRod);
    bus.triggerEvent(GameEvent::UnlockWeapon, FireManagerType::LightningRod);
    bus.triggerEvent(GameEvent::UnlockWeaponItem, WeaponItemType::SaoBa);
    bus.triggerEvent(GameEvent::UnlockHero, HeroId::Hero3);
    EXPECT_EQ(unlocks.getUnlockFireManagerList().back(), FireManagerType::LightningRod);
    // Six weapons are unlocked by default, and the event raised twice adds one, which makes 7.
    EXPECT_EQ(unlocks.getUnlockFireManagerList().size(), 7u);
    EXPECT_TRUE(unlocks.weaponItemIsUnlock(WeaponItemType::SaoBa));
    EXPECT_TRUE(unlocks.heroIsUnlock(HeroId::Hero3));
    EXPECT_FALSE(eng::FileIO::exists(saveFile()));
}

TEST_F(GameInfoTest, ANewBookEntrySavesAtOnceAndAKnownOneDoesNothing) {
    GameInfo& p = profile();
    eng::LogCapture log;
    EventManager& bus = EventManager::instance();
    // This entry belongs to a new profile, so the event changes nothing and no file appears.
    bus.triggerEvent(GameEvent::AddBook, BookId::DamascusKnife);
    EXPECT_FALSE(eng::FileIO::exists(saveFile()));
    bus.triggerEvent(GameEvent::AddBook, BookId::Gold);
    bus.triggerEvent(GameEvent::AddBook, BookId::Gold);
    EXPECT_EQ(log.count("存档路径 "), 1u);
    EXPECT_EQ(p.bookManager().list(), (std::vector<BookId>{BookId::DamascusKnife, BookId::Gold}));
    // The list is stored as enum numbers, 1 for DamascusKnife and 25 for Gold, so renumbering
    // BookId would change the meaning of existing saves.
    EXPECT_EQ(savedJson()["bookList"], nlohmann::json::parse("[1, 25]"));
    EXPECT_TRUE(restart().bookManager().isUnlock(BookId::Gold));
}

TEST_F(GameInfoTest, UnlockedMapsAreNotStored) {
    profile().unlockManager().addUnlockMap(MapId::Library);
    // Forces a save after the map was added; without it the missing key would prove nothing.
    profile().addGold(1);
    EXPECT_FALSE(savedJson().contains("unlockMapList"));
    EXPECT_EQ(restart().unlockManager().getUnlockMapList(), std::vector<MapId>{MapId::Grassland});
}

TEST_F(GameInfoTest, AResetProfileLeavesNoListenerBehindOnTheBus) {
    profile();
    // Destroys the profile while the bus lives on. A listener left behind would point into
    // destroyed managers, and the three events below would call it.
    eng::EngineContext::current().releaseService<GameInfo>(); // the bus stays
    EventManager& bus = EventManager::instance();
    bus.triggerEvent(GameEvent::UnlockWeapon, FireManagerType::LightningRod);
    bus.triggerEvent(GameEvent::AddBook, BookId::Gold);
    bus.triggerEvent(GameEvent::UnlockAchievement, AchievementID::HeroArriveLevel1);
    // An event may keep its entry in the dictionary, as long as its listener list is empty.
    for (const auto& [event, listeners] : bus.eventDictionary()) EXPECT_EQ(listeners.size(), 0u);
    // Raising the events must not have brought the profile back either.
    EXPECT_FALSE(GameInfo::exists());
}

TEST_F(GameInfoTest, TheDumpIsNullWithoutAProfileAndOtherwiseTheSaveRecord) {
    EXPECT_TRUE(profileDumpJson().is_null());
    EXPECT_FALSE(GameInfo::exists()) << "dumping must not create the profile";
    // The talent costs 200, so 242 leaves the 42 expected below.
    profile().addGold(242);
    ASSERT_TRUE(profile().talentManager().buy(TalentId::LiLiang));
    const nlohmann::json dump = profileDumpJson();
    // Equality with the file holds because buying the talent has already saved; the dump shows the
    // state in memory.
    EXPECT_EQ(dump, savedJson());
    EXPECT_EQ(dump["gold"], 42);
    EXPECT_EQ(dump["talentInfoList"].size(), 1u);
}

} // namespace
} // namespace cf
