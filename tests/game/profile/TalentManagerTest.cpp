/*
 * Checks how a profile's talents are priced, bought, refused, refunded and turned into bonuses.
 * Tests either pay with gold through buy() or set levels with loadAdd(), which costs nothing; both
 * fill the same list, and the levels in it decide the next price. The amount paid is kept apart in
 * cost(), which a reset pays back. Event journals, a listener that reads the save file and the
 * captured log show the order inside a purchase: the talent is stored, AddTalent is raised, and
 * only then is the gold taken.
 */
#include "profile/TalentManager.h"
#include "content/TalentConfig.h"
#include "engine/core/Log.h"
#include "game/profile/ProfileTestSupport.h"

#include <utility>

namespace cf {
namespace {

using profiletest::ProfileTest;
using profiletest::Tap;

class TalentManagerTest : public ProfileTest {
protected:
    // Asks for the profile on each call, so no reference to a manager is kept across
    // forgetProcessState() or restart().
    TalentManager& talents() { return profile().talentManager(); }
    // Bought levels without paying, as the save loader restores them.
    void own(std::initializer_list<std::pair<TalentId, int32_t>> levels) {
        // Leaves cost() at 0 and raises no AddTalent. The levels do count towards the total that
        // sets the price multiple, which lets a test start just below a step.
        for (auto [id, level] : levels) talents().loadAdd(id, level);
    }
};

TEST_F(TalentManagerTest, ANewProfileHasNoBonusesAndBasePrices) {
    const TalentManager& t = talents();
    EXPECT_EQ(t.damagePercentIncrease(), 0.0f);
    EXPECT_EQ(t.def(), 0.0f);
    EXPECT_EQ(t.fireManagerFireAmountIncrease(), 0);
    EXPECT_EQ(t.resurrectionAmount(), 0);
    EXPECT_FALSE(t.doomsday());
    EXPECT_EQ(t.doomsMoveSpeed(), 0.0f);
    EXPECT_EQ(t.doomsHpPercentIncrease(), 0.0f);
    for (const TalentInfo& row : TalentConfig::list()) {
        EXPECT_EQ(t.getTalentLevel(row.talentId), 0);
        EXPECT_FALSE(t.talentIsMaxLevel(row.talentId));
        // With nothing bought both factors are 1, so the price is the one in the table.
        EXPECT_EQ(t.getPrice(row.talentId), row.price);
    }
    EXPECT_EQ(t.getPrice(TalentId::ZuZhou), 0) << "no row, no price";
}

// base x (total / 10 + 1) x (own level + 1, or 1 when not bought)
TEST_F(TalentManagerTest, PricesRiseWithTheOwnLevelAndEveryTenLevelsBoughtInTotal) {
    struct Case {
        const char* what;
        std::vector<std::pair<TalentId, int32_t>> owned;
        TalentId priced;
        int32_t price;
    };
    // The total is the sum of levels, not the number of talents, and the division by ten drops the
    // remainder. A total of 19 gives 19 / 10 + 1 = 2, so HuJia at level 3 costs 600 x 2 x 4 =
    // 4800; a total of 20 gives 3, so ShuLiang, not yet bought, costs 5000 x 3 x 1 = 15000.
    const std::vector<Case> cases = {
        {"might at 1, might", {{TalentId::LiLiang, 1}}, TalentId::LiLiang, 200 * 1 * 2},
        {"might at 1, armour", {{TalentId::LiLiang, 1}}, TalentId::HuJia, 600 * 1 * 1},
        {"total 9 keeps multiple 1",
         {{TalentId::LiLiang, 5}, {TalentId::ZiYu, 4}},
         TalentId::JinBiHuoQuLiang,
         200 * 1 * 1},
        {"total 10 gives multiple 2, might at 3",
         {{TalentId::LiLiang, 3}, {TalentId::ZiYu, 5}, {TalentId::DanSu, 2}},
         TalentId::LiLiang,
         200 * 2 * 4},
        {"total 19 keeps multiple 2",
         {{TalentId::LiLiang, 5},
          {TalentId::ZiYu, 5},
          {TalentId::JinBiHuoQuLiang, 5},
          {TalentId::HuJia, 3},
          {TalentId::ShuLiang, 1}},
         TalentId::HuJia,
         600 * 2 * 4},
        {"total 20 gives multiple 3",
         {{TalentId::LiLiang, 5},
          {TalentId::ZiYu, 5},
          {TalentId::JinBiHuoQuLiang, 5},
          {TalentId::HuJia, 3},
          {TalentId::DanSu, 2}},
         TalentId::ShuLiang,
         5000 * 3 * 1},
        {"a maxed talent is still priced", {{TalentId::ShuLiang, 1}}, TalentId::ShuLiang, 5000 * 1 * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the levels of the case before, which would otherwise add to this case's total.
        forgetProcessState();
        for (auto [id, level] : c.owned) talents().loadAdd(id, level);
        EXPECT_EQ(talents().getPrice(c.priced), c.price);
    }
}

TEST_F(TalentManagerTest, BuyingSavesRaisesAddTalentThenPaysAndLevelValuesReplaceEachOther) {
    // Declared before the taps that hold its address, so it is destroyed after them.
    std::vector<std::string> journal;
    GameInfo& p = profile();
    // Exactly the price of two levels: 200 x 1 x 1 for the first and 200 x 1 x 2 for the second.
    p.addGold(600);
    Tap<GameEvent::AddTalent> talentAdded{&journal, "AddTalent"};
    Tap<GameEvent::SubGameGold> paid{&journal, "SubGameGold"};
    talentAdded.attach();
    paid.attach();

    ASSERT_TRUE(talents().buy(TalentId::LiLiang));
    EXPECT_EQ(p.gold(), 400);
    EXPECT_EQ(talents().cost(), 200);
    EXPECT_FLOAT_EQ(talents().damagePercentIncrease(), 0.05f);

    ASSERT_TRUE(talents().buy(TalentId::LiLiang)); // 400 now
    EXPECT_EQ(p.gold(), 0);
    EXPECT_EQ(talents().cost(), 600);
    EXPECT_EQ(talents().getTalentLevel(TalentId::LiLiang), 2);
    EXPECT_FLOAT_EQ(talents().damagePercentIncrease(), 0.1f) << "the level's value, not 0.05 + 0.1";
    // The number after AddTalent is 1 both times, like the id saved below, although the level goes
    // from 1 to 2.
    EXPECT_EQ(journal, (std::vector<std::string>{"AddTalent:1", "SubGameGold", "AddTalent:1", "SubGameGold"}));

    const nlohmann::json saved = savedJson();
    EXPECT_EQ(saved["gold"], 0);
    EXPECT_EQ(saved["talentCost"], 600);
    // Each entry is a string that holds indented JSON, not a nested object. The comparison is
    // exact, so line breaks and spaces are part of the saved format.
    EXPECT_EQ(saved["talentInfoList"], nlohmann::json::array({"{\n    \"id\": 1,\n    \"level\": 2\n}"}));
}

TEST_F(TalentManagerTest, TheTalentIsStoredBeforeAddTalentIsRaisedAndBeforeGoldIsTaken) {
    struct Watcher {
        std::filesystem::path file;
        nlohmann::json seen;
        // Runs in the middle of buy() and reads the file as it stands at that moment. If the file
        // cannot be read, seen becomes a JSON null and the checks below fail.
        void onAdd(const Payload&) { seen = nlohmann::json::parse(eng::FileIO::readAllText(file).value_or("null")); }
    } watcher{saveFile(), {}};
    profile().addGold(200);
    EventManager::instance().addListener(GameEvent::AddTalent, Listener::of<&Watcher::onAdd>(&watcher));
    ASSERT_TRUE(talents().buy(TalentId::LiLiang));
    EXPECT_EQ(watcher.seen["talentInfoList"].size(), 1u);
    // The file already lists the talent but still has the full gold and a cost of 0: the payment
    // reaches it in a later save.
    EXPECT_EQ(watcher.seen["gold"], 200);
    EXPECT_EQ(watcher.seen["talentCost"], 0);
}

TEST_F(TalentManagerTest, WithTooLittleGoldNothingChangesAndNothingIsRaisedOrSaved) {
    std::vector<std::string> journal;
    own({{TalentId::LiLiang, 1}});
    // One short of the price: 200 x 1 x 2 = 400 for the second level.
    profile().addGold(399);
    Tap<GameEvent::AddTalent> talentAdded{&journal, "AddTalent"};
    talentAdded.attach();
    // Starts after the setup, so only what the two refused purchases log is counted.
    eng::LogCapture log;
    EXPECT_FALSE(talents().buy(TalentId::LiLiang));
    EXPECT_FALSE(talents().buy(TalentId::ZuZhou)); // no table row
    EXPECT_EQ(profile().gold(), 399);
    EXPECT_EQ(talents().getTalentLevel(TalentId::LiLiang), 1);
    EXPECT_EQ(talents().cost(), 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.count("存档路径 "), 0u);
}

TEST_F(TalentManagerTest, ATalentAtItsMaximumIsNotSoldAgainWhateverTheGold) {
    own({{TalentId::HuJia, 2}, {TalentId::ShuLiang, 1}});
    profile().addGold(100000);
    // The total is 3 before this purchase, so it costs 600 x 1 x 3 = 1800, well within the gold.
    ASSERT_TRUE(talents().buy(TalentId::HuJia)); // 2 -> 3, its maximum
    // Noted after the purchase that succeeds; the two refusals must leave both amounts as they are
    // here.
    const int32_t gold = profile().gold();
    const int32_t cost = talents().cost();
    // Opened only now, because the save made by the purchase above would otherwise be counted too.
    eng::LogCapture log;
    EXPECT_FALSE(talents().buy(TalentId::HuJia));
    EXPECT_FALSE(talents().buy(TalentId::ShuLiang));
    EXPECT_EQ(profile().gold(), gold);
    EXPECT_EQ(talents().cost(), cost);
    EXPECT_EQ(talents().getTalentLevel(TalentId::HuJia), 3);
    EXPECT_FLOAT_EQ(talents().def(), 3.0f);
    EXPECT_EQ(log.count("存档路径 "), 0u);
    EXPECT_EQ(log.count("is already at its maximum level"), 2u);
    EXPECT_EQ(restart().talentManager().getTalentLevel(TalentId::HuJia), 3) << "the stored talent still loads";
}

TEST_F(TalentManagerTest, TheTenthLevelBoughtCostsMultipleOneAndTheEleventhMultipleTwo) {
    own({{TalentId::LiLiang, 5}, {TalentId::ZiYu, 4}}); // total 9
    // Pays for both purchases and nothing more. If the step to multiple 2 came one level early,
    // the first would cost 400 and the gold would not be enough for the second.
    profile().addGold(200 + 800);
    ASSERT_TRUE(talents().buy(TalentId::JinBiHuoQuLiang)); // total 9 before: 200 x 1 x 1
    EXPECT_EQ(profile().gold(), 800);
    ASSERT_TRUE(talents().buy(TalentId::JinBiHuoQuLiang)); // total 10 before: 200 x 2 x 2
    EXPECT_EQ(profile().gold(), 0);
    EXPECT_EQ(talents().cost(), 1000);
}

TEST_F(TalentManagerTest, AResetRefundsExactlyWhatWasPaidAndTheSamePurchasesCostTheSameAgain) {
    std::vector<std::string> journal;
    GameInfo& p = profile();
    p.addGold(2000);
    // LiLiang comes twice, so the refund also has to cover a price raised by the own level. Only
    // three levels are held before the last purchase, so the multiple stays 1 throughout.
    const std::vector<TalentId> order = {TalentId::LiLiang, TalentId::HuJia, TalentId::LiLiang, TalentId::ZiYu};
    for (TalentId id : order) ASSERT_TRUE(talents().buy(id));
    const int32_t spent = 2000 - p.gold();
    EXPECT_EQ(talents().cost(), spent);
    // Comes to 1400, which leaves 600 of the 2000 gold.
    EXPECT_EQ(spent, 200 + 600 + 200 * 1 * 2 + 200);

    Tap<GameEvent::AddGameGold> refunded{&journal, "AddGameGold"};
    refunded.attach();
    // Pays back cost(), here 1400, with a single AddGameGold, and clears the levels along with the
    // cost. The file read below must already show all of this.
    talents().clearAllTalent();
    EXPECT_EQ(journal, std::vector<std::string>{"AddGameGold"});
    EXPECT_EQ(p.gold(), 2000);
    EXPECT_EQ(talents().cost(), 0);
    EXPECT_TRUE(talents().list().empty());
    EXPECT_EQ(talents().damagePercentIncrease(), 0.0f);
    const nlohmann::json saved = savedJson();
    EXPECT_EQ(saved["gold"], 2000);
    EXPECT_EQ(saved["talentCost"], 0);
    EXPECT_TRUE(saved["talentInfoList"].empty());

    // Needs the same order as before. It costs the same only if the reset brought both the own
    // levels and the total back to 0.
    for (TalentId id : order) ASSERT_TRUE(talents().buy(id));
    EXPECT_EQ(2000 - p.gold(), spent);
}

TEST_F(TalentManagerTest, TotalsAddEachTalentsCurrentLevelValue) {
    std::vector<std::string> journal;
    Tap<GameEvent::AddTalent> talentAdded{&journal, "AddTalent"};
    talentAdded.attach();
    own({{TalentId::HuJia, 3},
         {TalentId::ShiQuFanWei, 2},
         {TalentId::ShuLiang, 1},
         {TalentId::LengQue, 1},
         {TalentId::JingYanZhiHuoQuLiang, 5},
         {TalentId::ZuiDaShengMingZhi, 2}});
    const TalentManager& t = talents();
    EXPECT_TRUE(journal.empty()) << "restoring raises nothing";
    EXPECT_FLOAT_EQ(t.def(), 3.0f);
    EXPECT_FLOAT_EQ(t.pickRangePercentIncrease(), 0.5625f);
    EXPECT_EQ(t.fireManagerFireAmountIncrease(), 1);
    EXPECT_FLOAT_EQ(t.fireManagerCDPercentReduce(), 0.025f);
    EXPECT_FLOAT_EQ(t.expPercentIncrease(), 0.15f);
    EXPECT_FLOAT_EQ(t.hpPercentIncrease(), 0.2f);
    // None of the six talents held raises damage or gold, so these two stay at 0.
    EXPECT_EQ(t.damagePercentIncrease(), 0.0f);
    EXPECT_EQ(t.goldPercentIncrease(), 0.0f);
    EXPECT_TRUE(t.talentIsMaxLevel(TalentId::HuJia));
    EXPECT_TRUE(t.talentIsMaxLevel(TalentId::ShuLiang));
    EXPECT_FALSE(t.talentIsMaxLevel(TalentId::LengQue));
    ASSERT_NE(t.getTalent(TalentId::HuJia), nullptr);
    EXPECT_EQ(t.getTalent(TalentId::HuJia)->maxLevel(), 3);
    EXPECT_EQ(t.getTalent(TalentId::ZiYu), nullptr);
    std::vector<TalentId> listed;
    for (const Talent& talent : t.list()) listed.push_back(talent.id());
    // The list keeps the order in which the talents were added.
    EXPECT_EQ(listed,
              (std::vector<TalentId>{TalentId::HuJia, TalentId::ShiQuFanWei, TalentId::ShuLiang, TalentId::LengQue,
                                     TalentId::JingYanZhiHuoQuLiang, TalentId::ZuiDaShengMingZhi}));
}

} // namespace
} // namespace cf
