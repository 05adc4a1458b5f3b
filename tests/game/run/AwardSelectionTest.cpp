/*
 * Checks what a run offers the player: which weapons and items are eligible, how often each is
 * drawn, how level-up offers and treasure boxes are filled, and when a weapon may evolve. A test
 * unlocks things in the profile, starts the run, sets the levels held and then questions build().
 * Draws are random, so a test repeats them and checks either a rule that holds for each draw, the
 * set of results seen, or a share within a tolerance. Entries are compared as pointers to their
 * table rows.
 */
#include "game/run/RunFixture.h"

#include "content/WeaponConfig.h"
#include "content/WeaponItemConfig.h"

#include <algorithm>
#include <map>
#include <set>

namespace cf::runtest {
namespace {

using FMT = FireManagerType;
using WIT = WeaponItemType;

// The default unlocks of a new profile.
const std::vector<FMT> kDefaultWeapons{FMT::DamascusKnife, FMT::M1911, FMT::MagneticFieldGenerator,
                                       FMT::Intercoms,     FMT::AK47,  FMT::TeslaCoil};

class AwardSelectionTest : public RunFixture {
protected:
    // Changes the profile, not the run. The tests here unlock before startRun(), while
    // holdWeapon() and holdItem() come after it.
    static void unlockItem(WIT type) { profile().unlockManager().addUnlockWeaponItem(type); }
    static void unlockWeapon(FMT type) { profile().unlockManager().addUnlockFireManager(type); }

    // Every default weapon but the knife and the Tesla coil at level 8, so
    // that (with a free sixth slot) only those two can still be offered.
    void leaveOnlyKnifeAndTeslaEligible(int32_t knifeLevel) {
        // At level 8 the knife drops out as well and only the Tesla coil is left. The five weapons
        // held here leave one slot, which the coil needs because it is not held yet.
        holdWeapon(FMT::DamascusKnife, knifeLevel);
        for (FMT t : {FMT::M1911, FMT::MagneticFieldGenerator, FMT::Intercoms, FMT::AK47}) holdWeapon(t, 8);
    }
    // Fills all six slots, so no new weapon can be offered and none of those held can rise.
    void maxAllDefaultWeapons() {
        for (FMT t : kDefaultWeapons) holdWeapon(t, 8);
    }

    // Keeps the order of the offer; the weight tests rely on the first place.
    static std::vector<FMT> typesOf(const std::vector<const WeaponInfo*>& list) {
        std::vector<FMT> out;
        for (const WeaponInfo* w : list) out.push_back(w->type);
        return out;
    }
    static std::vector<WIT> typesOf(const std::vector<const WeaponItemInfo*>& list) {
        std::vector<WIT> out;
        for (const WeaponItemInfo* i : list) out.push_back(i->type);
        return out;
    }
    // A weapon row as an award entry, for comparisons with mixed lists.
    static const BaseWeaponInfo* entryOf(FMT type) { return WeaponConfig::getWeaponInfoByFireManagerType(type); }
    static const BaseWeaponInfo* entryOf(WIT type) { return WeaponItemConfig::getWeaponItemInfoByType(type); }
    // Counts by address, which works because an offer points at the same table rows that entryOf()
    // returns.
    static size_t countOf(const std::vector<const BaseWeaponInfo*>& list, const BaseWeaponInfo* entry) {
        return static_cast<size_t>(std::count(list.begin(), list.end(), entry));
    }
};

// ---- Eligibility

TEST_F(AwardSelectionTest, ANewRunOffersThreeDistinctUnlockedWeaponsAndTheOneUnlockedItem) {
    startRun();
    for (int draw = 0; draw < 50; ++draw) {
        const auto weapons = typesOf(build().getNewOrUpgradeWeaponInfo());
        ASSERT_EQ(weapons.size(), 3u);
        EXPECT_EQ(std::set<FMT>(weapons.begin(), weapons.end()).size(), 3u);
        for (FMT t : weapons)
            EXPECT_NE(std::find(kDefaultWeapons.begin(), kDefaultWeapons.end(), t), kDefaultWeapons.end());
    }
    // An offer can be shorter than three: a single item is unlocked, so a single one is offered.
    EXPECT_EQ(typesOf(build().getNewOrUpgradeWeaponItemInfo()), (std::vector<WIT>{WIT::DanYaoBao}));
}

TEST_F(AwardSelectionTest, WeaponsAtLevel8AreNoLongerOffered) {
    startRun();
    leaveOnlyKnifeAndTeslaEligible(8);
    EXPECT_EQ(typesOf(build().getNewOrUpgradeWeaponInfo()), (std::vector<FMT>{FMT::TeslaCoil}));
    holdWeapon(FMT::TeslaCoil, 8); // six weapons, all at level 8
    EXPECT_TRUE(build().getNewOrUpgradeWeaponInfo().empty());
}

TEST_F(AwardSelectionTest, WithSixWeaponsOnlyHeldOnesBelowLevel8AreOffered) {
    // Unlocked but not held. It must stay out because the six default weapons take all the slots.
    unlockWeapon(FMT::LightningRod);
    startRun();
    for (FMT t : kDefaultWeapons) holdWeapon(t, 1);
    holdWeapon(FMT::DamascusKnife, 8);
    holdWeapon(FMT::AK47, 8);
    std::set<FMT> seen;
    // Four weapons remain for three places, so a single draw leaves one out. Repeating the draw
    // lets each of them turn up in seen.
    for (int draw = 0; draw < 100; ++draw) {
        const auto weapons = typesOf(build().getNewOrUpgradeWeaponInfo());
        EXPECT_EQ(weapons.size(), 3u);
        seen.insert(weapons.begin(), weapons.end());
    }
    EXPECT_EQ(seen, (std::set<FMT>{FMT::M1911, FMT::MagneticFieldGenerator, FMT::Intercoms, FMT::TeslaCoil}));
}

TEST_F(AwardSelectionTest, AStartingWeaponThatIsNotUnlockedIsNotOfferedWhileSlotsAreFree) {
    // Being held is not enough while slots are free: the offer then comes from the unlocked
    // weapons.
    startRun(HeroId::Hero8); // starts with the bazooka, which a new profile has not unlocked
    for (int draw = 0; draw < 200; ++draw) {
        const auto weapons = typesOf(build().getNewOrUpgradeWeaponInfo());
        EXPECT_EQ(std::find(weapons.begin(), weapons.end(), FMT::Type70Bazooka), weapons.end());
    }
}

TEST_F(AwardSelectionTest, ItemsAtTheirTopLevelAreNoLongerOffered) {
    unlockItem(WIT::WuFengGangGuan);
    startRun();
    holdItem(WIT::WuFengGangGuan, 2); // the steel pipe tops out at 2
    EXPECT_EQ(typesOf(build().getNewOrUpgradeWeaponItemInfo()), (std::vector<WIT>{WIT::DanYaoBao}));
    // The top level differs from item to item: 2 for the steel pipe and 5 here.
    holdItem(WIT::DanYaoBao, 5);
    EXPECT_TRUE(build().getNewOrUpgradeWeaponItemInfo().empty());
}

TEST_F(AwardSelectionTest, WithSixItemsASeventhUnlockedItemIsNeverOffered) {
    const std::vector<WIT> held{WIT::DanYaoBao,  WIT::GuanTou,   WIT::LuoSi,
                                WIT::FangDaJing, WIT::HeiHuoYao, WIT::DianChi};
    for (WIT t : held) unlockItem(t);
    unlockItem(WIT::PaoXie);
    startRun();
    for (WIT t : held) holdItem(t, 1);
    // Takes one of the six held items out, which leaves five candidates for three places. The
    // unlocked PaoXie would be a sixth, but it has no slot.
    holdItem(WIT::GuanTou, 5);
    for (int draw = 0; draw < 100; ++draw) {
        const auto items = typesOf(build().getNewOrUpgradeWeaponItemInfo());
        EXPECT_EQ(items.size(), 3u);
        EXPECT_EQ(std::find(items.begin(), items.end(), WIT::PaoXie), items.end());
        EXPECT_EQ(std::find(items.begin(), items.end(), WIT::GuanTou), items.end());
    }
}

// ---- Weighted draws (fixed seed; tolerances are about four standard errors)

constexpr int kDraws = 4000;

TEST_F(AwardSelectionTest, AHeldWeaponWeighsThreeTimesItsTableWeight) {
    startRun();
    leaveOnlyKnifeAndTeslaEligible(3); // knife span 3 x 100, Tesla coil span 70
    int knifeFirst = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        const auto weapons = typesOf(build().getNewOrUpgradeWeaponInfo());
        // Both candidates are in each offer, so only the order tells their weights apart; the
        // first place is the one counted.
        ASSERT_EQ(weapons.size(), 2u);
        if (weapons[0] == FMT::DamascusKnife) ++knifeFirst;
    }
    // 300 of 370 is about 0.81. Without the bonus for a held weapon the share would be 100 of 170,
    // about 0.59, far outside the tolerance.
    EXPECT_NEAR(static_cast<double>(knifeFirst) / kDraws, 300.0 / 370.0, 0.025);
}

TEST_F(AwardSelectionTest, ItemsAreDrawnByPlainWeightHeldOrNot) {
    unlockItem(WIT::LuoSi);
    unlockItem(WIT::PaoXie);
    startRun();
    holdItem(WIT::DanYaoBao, 5); // leaves the gear (50) and the shoes (50)
    holdItem(WIT::LuoSi, 1);     // held items get no bonus
    int gearFirst = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        const auto items = typesOf(build().getNewOrUpgradeWeaponItemInfo());
        ASSERT_EQ(items.size(), 2u);
        if (items[0] == WIT::LuoSi) ++gearFirst;
    }
    // With the threefold bonus that weapons get, the gear would come first 150 times in 200, or
    // 0.75.
    EXPECT_NEAR(static_cast<double>(gearFirst) / kDraws, 0.5, 0.035);
}

TEST_F(AwardSelectionTest, UnheldWeaponsAreDrawnByTheirTableWeights) {
    startRun(HeroId::Hero8); // the bazooka is held but not offered: none of the six is held
    std::map<FMT, int> first;
    // Counts only the first entry. Later places are drawn after one candidate is gone, so their
    // shares no longer follow the plain weights. The expected shares are about 0.13, 0.15 and
    // 0.18.
    for (int draw = 0; draw < kDraws; ++draw) ++first[build().getNewOrUpgradeWeaponInfo()[0]->type];
    // Weights 100, 100, 80, 100, 100, 70 (total 550).
    EXPECT_NEAR(static_cast<double>(first[FMT::TeslaCoil]) / kDraws, 70.0 / 550.0, 0.021);
    EXPECT_NEAR(static_cast<double>(first[FMT::MagneticFieldGenerator]) / kDraws, 80.0 / 550.0, 0.022);
    EXPECT_NEAR(static_cast<double>(first[FMT::AK47]) / kDraws, 100.0 / 550.0, 0.025);
}

// ---- Level-up offer

TEST_F(AwardSelectionTest, TheLevelUpOfferShufflesTwoItemsAndOneWeapon) {
    unlockItem(WIT::LuoSi);
    unlockItem(WIT::PaoXie);
    startRun();
    holdItem(WIT::DanYaoBao, 5);
    // Leaves one weapon to gain, the Tesla coil. With the ammo item at its top level two items
    // remain, so the offer has one possible content and only its order varies.
    leaveOnlyKnifeAndTeslaEligible(8);
    const std::set<const BaseWeaponInfo*> expected{entryOf(WIT::LuoSi), entryOf(WIT::PaoXie), entryOf(FMT::TeslaCoil)};
    // A set of whole offers, so it counts the different orders; three entries have 3 x 2 x 1 = 6.
    std::set<std::vector<const BaseWeaponInfo*>> orders;
    for (int draw = 0; draw < 200; ++draw) {
        const auto offer = build().getUpgradeAwards();
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_EQ(std::set<const BaseWeaponInfo*>(offer.begin(), offer.end()), expected);
        orders.insert(offer);
    }
    EXPECT_EQ(orders.size(), 6u); // every order occurs
    for (const BaseWeaponInfo* entry : *orders.begin()) EXPECT_EQ(entry->isItem, entry != entryOf(FMT::TeslaCoil));
}

TEST_F(AwardSelectionTest, TheLevelUpOfferIsEmptyWhenNothingCanBeGained) {
    startRun();
    maxAllDefaultWeapons();
    holdItem(WIT::DanYaoBao, 5);
    EXPECT_TRUE(build().getUpgradeAwards().empty());
    // Boxes are empty too, as no evolution is due: the knife is at level 8, but its item is not
    // held.
    EXPECT_TRUE(build().getBoxAwards().empty());
}

TEST_F(AwardSelectionTest, TheLevelUpOfferHoldsAtMostThreeOfUpToSixCandidates) {
    // With these two there are three items and six weapons to choose from. Up to three of each
    // kind become candidates, and the offer keeps three of those.
    unlockItem(WIT::LuoSi);
    unlockItem(WIT::PaoXie);
    startRun();
    std::set<const BaseWeaponInfo*> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const auto offer = build().getUpgradeAwards();
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_EQ(std::set<const BaseWeaponInfo*>(offer.begin(), offer.end()).size(), 3u);
        seen.insert(offer.begin(), offer.end());
    }
    EXPECT_EQ(seen.size(), 9u); // three items and six weapons all appear
}

// ---- Treasure boxes

TEST_F(AwardSelectionTest, BoxSizesFollowTheRoll) {
    // The pairs sit on both sides of each step: 0 to 3 gives five awards, 4 to 18 gives three, 19
    // and up gives one. Over the rolls 0 to 99 that is 4, 15 and 81 of a hundred.
    const std::vector<std::pair<int32_t, int32_t>> rollToSize{{0, 5}, {3, 5}, {4, 3}, {18, 3}, {19, 1}, {99, 1}};
    for (auto [roll, size] : rollToSize) EXPECT_EQ(PropertyManager::boxSizeForRoll(roll), size) << "roll " << roll;
}

TEST_F(AwardSelectionTest, TheNumberOfAwardsDependsOnBoxSizeAndPool) {
    struct Case {
        int32_t boxSize;
        size_t pool;
        int32_t awards;
    };
    // The result is the largest of 1, 3 and 5 that exceeds neither the box nor the pool, so a box
    // of 5 with a pool of 4 gives 3. An empty pool still gives 1, which leaves room for a due
    // evolution.
    for (const Case& c : {Case{5, 0, 1}, Case{5, 2, 1}, Case{3, 2, 1}, Case{5, 3, 3}, Case{5, 4, 3}, Case{3, 4, 3},
                          Case{1, 4, 1}, Case{5, 5, 5}, Case{5, 6, 5}, Case{3, 6, 3}, Case{1, 6, 1}})
        EXPECT_EQ(PropertyManager::boxAwardCount(c.boxSize, c.pool), c.awards)
            << "box " << c.boxSize << ", pool " << c.pool;
}

TEST_F(AwardSelectionTest, BoxesOfAGivenSizeDrawThatManyDistinctAwards) {
    unlockItem(WIT::LuoSi);
    unlockItem(WIT::PaoXie);
    startRun(); // pool of 6: three items, three weapons
    for (int32_t size : {1, 3, 5}) {
        const auto box = build().getBoxAwardsOfSize(size);
        EXPECT_EQ(box.size(), static_cast<size_t>(size));
        EXPECT_EQ(std::set<const BaseWeaponInfo*>(box.begin(), box.end()).size(), box.size());
    }
    holdItem(WIT::DanYaoBao, 5);
    holdItem(WIT::LuoSi, 5); // pool of 4: one item, three weapons
    EXPECT_EQ(build().getBoxAwardsOfSize(5).size(), 3u);
    // Takes away the three weapons, so only the shoes remain and the box of 5 shrinks to one
    // award.
    maxAllDefaultWeapons(); // pool of 1
    EXPECT_EQ(build().getBoxAwardsOfSize(5).size(), 1u);
}

TEST_F(AwardSelectionTest, BoxesHoldFiveThreeOrOneAwardsFourFifteenAndEightyOnePercentOfTheTime) {
    // The two extra items bring the pool to six. With fewer than five candidates a box of 5 would
    // shrink, and the sizes would no longer show the roll.
    unlockItem(WIT::LuoSi);
    unlockItem(WIT::PaoXie);
    startRun();
    std::map<size_t, int> sizes;
    constexpr int kBoxes = 5000;
    for (int box = 0; box < kBoxes; ++box) ++sizes[build().getBoxAwards().size()];
    // Checked before the reads below, because operator[] on the map would add a size that was
    // never drawn.
    EXPECT_EQ(sizes.size(), 3u);
    EXPECT_NEAR(static_cast<double>(sizes[5]) / kBoxes, 0.04, 0.012);
    EXPECT_NEAR(static_cast<double>(sizes[3]) / kBoxes, 0.15, 0.021);
    EXPECT_NEAR(static_cast<double>(sizes[1]) / kBoxes, 0.81, 0.024);
}

// ---- Evolution

TEST_F(AwardSelectionTest, OnlyALevel8WeaponWithItsItemHeldMayEvolve) {
    startRun();
    // Each weapon misses one condition: the knife has its item but is a level short, and the M1911
    // has the level but no item to go with it.
    holdWeapon(FMT::DamascusKnife, 7);
    holdItem(WIT::DanBaiFen, 1);
    holdWeapon(FMT::M1911, 8); // no evolution item at all
    EXPECT_TRUE(build().getCanUpgradeSuperWeaponList().empty());
    holdWeapon(FMT::DamascusKnife, 8);
    EXPECT_EQ(build().getCanUpgradeSuperWeaponList(), (std::vector<FMT>{FMT::DamascusKnife}));
    build().upgradeSuperWeapon(FMT::DamascusKnife);
    EXPECT_TRUE(build().getFireManagerByType(FMT::DamascusKnife)->superWeapon());
    // An evolved weapon leaves the list, so it cannot be offered for evolution twice.
    EXPECT_TRUE(build().getCanUpgradeSuperWeaponList().empty());
    build().upgradeSuperWeapon(FMT::AK47); // not held: nothing happens
    EXPECT_FALSE(build().hasFireManagerByType(FMT::AK47));
}

TEST_F(AwardSelectionTest, TheProteinPowderMustBeHeldForTheKnifeToEvolve) {
    startRun();
    holdWeapon(FMT::DamascusKnife, 8);
    // Level 8 alone is not enough; this is the other half of the rule tested above.
    EXPECT_TRUE(build().getCanUpgradeSuperWeaponList().empty());
}

TEST_F(AwardSelectionTest, EveryBoxReplacesOneAwardWithTheDueEvolutionUntilItHappens) {
    unlockItem(WIT::LuoSi);
    unlockItem(WIT::PaoXie);
    startRun();
    holdWeapon(FMT::DamascusKnife, 8);
    holdItem(WIT::DanBaiFen, 1);
    // At level 8 the knife can no longer be drawn as an ordinary award, so when its row appears in
    // a box it stands for the evolution.
    const BaseWeaponInfo* knife = entryOf(FMT::DamascusKnife);
    for (int32_t size : {1, 3, 5}) {
        for (int draw = 0; draw < 30; ++draw) {
            const auto box = build().getBoxAwardsOfSize(size);
            // The evolution takes the place of an award and does not add one, so the size stays as
            // asked. The pool of three items and three weapons is large enough for a box of 5.
            EXPECT_EQ(box.size(), static_cast<size_t>(size));
            EXPECT_EQ(countOf(box, knife), 1u);
        }
    }
    // Adding a weapon that is already held and due to evolve turns it into its super form. After
    // that the boxes no longer carry it.
    build().addFireManagerByType(FMT::DamascusKnife); // granting it evolves it
    EXPECT_TRUE(build().getFireManagerByType(FMT::DamascusKnife)->superWeapon());
    for (int draw = 0; draw < 30; ++draw) EXPECT_EQ(countOf(build().getBoxAwards(), knife), 0u);
}

TEST_F(AwardSelectionTest, ABoxWithNothingToDrawStillGrantsADueEvolution) {
    startRun();
    maxAllDefaultWeapons();
    holdItem(WIT::DanYaoBao, 5);
    holdItem(WIT::DanBaiFen, 1); // not unlocked, so not a candidate itself
    // The pool is empty, yet the box still has one award, and the evolution fills it. Without the
    // protein powder the same setup gives an empty box.
    const auto box = build().getBoxAwards();
    EXPECT_EQ(box, (std::vector<const BaseWeaponInfo*>{entryOf(FMT::DamascusKnife)}));
}

} // namespace
} // namespace cf::runtest
