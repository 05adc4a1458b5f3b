/*
 * Drives the talent screen through taps and checks what the player sees against the gold, the
 * talent levels and the saved profile. Each test launches the menu, adds gold and opens the talent
 * tab; buying, resetting or changing gold elsewhere must then show in the marks, price,
 * description and button. The helpers read the live screen, except the saved ones, which read the
 * stored profile.
 */
#include "MenuFixture.h"

#include "content/TalentConfig.h"
#include "profile/TalentManager.h"
#include "screens/TalentGrid.h"
#include "screens/TalentUI.h"

namespace cf::menutest {
namespace {

class TalentScreenTest : public MenuTest {
protected:
    // The gold is added after launch() and before the tab opens, so the screen's first look
    // already has to reflect it.
    void openWithGold(int32_t gold) {
        launch();
        GameInfo::instance().addGold(gold);
        tap("TalentTab");
    }
    TalentUI& ui() { return *find<TalentUI>("TalentUI"); }
    // Marks of the cell: shown and lit.
    std::pair<int, int> marks(const std::string& cell) {
        int shown = 0, lit = 0;
        for (const auto& toggle : find<TalentGrid>(cell)->toggleList) {
            // Cells carry toggles that they hide when the talent has fewer ranks, so only active
            // ones count: a one-rank talent gives 1 shown, a five-rank one 5.
            if (!toggle->gameObject().activeSelf()) continue;
            ++shown;
            if (toggle->isOn()) ++lit;
        }
        return {shown, lit};
    }
    bool buyEnabled() { return ui().buyBtn->interactable(); }
    std::string price() { return ui().priceText->text; }
    bool priceShown() { return ui().priceText->gameObject().activeSelf() && ui().priceIcon->gameObject().activeSelf(); }
    bool affordableLook() {
        // Colour and icon must both be the affordable ones; if either differs the look counts as
        // out of reach.
        return ui().priceText->color == ui().priceColor1 && ui().priceIcon->sprite == ui().priceIconList[0];
    }
    int32_t savedGold() { return savedProfile()["gold"].get<int32_t>(); }
    size_t savedTalents() { return savedProfile()["talentInfoList"].size(); }
};

TEST_F(TalentScreenTest, ExactlyEnoughGoldBuysOneRankAndTheNextIsOutOfReach) {
    openWithGold(200);
    EXPECT_TRUE(hasText("TalentUI", "Might"));
    // No cell has been tapped: the screen opens with this talent chosen, which is why BuyButton
    // can be tapped straight away.
    EXPECT_EQ(marks("LiLiang"), std::make_pair(5, 0));
    EXPECT_TRUE(hasText("TalentUI", "Raises inflicted damage by 5% per rank."));
    EXPECT_EQ(price(), "200");
    EXPECT_TRUE(affordableLook());
    EXPECT_TRUE(buyEnabled());

    tap("BuyButton");
    EXPECT_EQ(marks("LiLiang"), std::make_pair(5, 1));
    // The description is indexed by the rank now owned, so one purchase moves it to entry 1.
    EXPECT_EQ(ui().descText->text, TalentConfig::getTalentInfoById(TalentId::LiLiang)->descList[1]);
    EXPECT_EQ(price(), "400");
    EXPECT_FALSE(affordableLook());
    EXPECT_FALSE(buyEnabled());
    EXPECT_EQ(GameInfo::instance().gold(), 0);
    // Saved at once.
    EXPECT_EQ(savedGold(), 0);
    EXPECT_EQ(savedTalents(), 1u);

    // Tapping the disabled button again spends nothing.
    tap("BuyButton");
    // Calls the purchase directly, past the disabled button, so the purchase itself must refuse
    // when 400 is asked and 0 is held.
    ui().buyTalent();
    EXPECT_EQ(GameInfo::instance().gold(), 0);
    EXPECT_EQ(GameInfo::instance().talentManager().getTalentLevel(TalentId::LiLiang), 1);
}

TEST_F(TalentScreenTest, TheChosenPriceFollowsTheGoldEarnedOrSpentElsewhere) {
    struct Case {
        // Gold runs 0, 406, 150 against a first-rank price of 200, so the cases land on either
        // side of it.
        const char* why;
        int32_t change; // gold added (or taken) while the screen is closed
        bool affordable;
    } cases[] = {{"a run brings 406 gold", 406, true}, {"spent down to 150", -256, false}};
    openWithGold(0);
    EXPECT_FALSE(affordableLook());
    for (const Case& c : cases) {
        // Leaving the tab first means the change happens while the screen is closed, and reopening
        // has to refresh it.
        tap("HeroTab");
        if (c.change > 0)
            GameInfo::instance().addGold(c.change);
        else
            GameInfo::instance().subGold(-c.change);
        tap("TalentTab");
        EXPECT_EQ(affordableLook(), c.affordable) << c.why;
        EXPECT_EQ(buyEnabled(), c.affordable) << c.why;
    }
    GameInfo::instance().addGold(50); // with the screen open: 200 exactly
    EXPECT_TRUE(affordableLook());
    EXPECT_TRUE(buyEnabled());
}

TEST_F(TalentScreenTest, AOneRankTalentHidesItsPriceOnceBoughtAndKeepsItsDescription) {
    openWithGold(6000);
    tap("ShuLiang");
    EXPECT_EQ(marks("ShuLiang"), std::make_pair(1, 0));
    EXPECT_EQ(ui().descText->text, "Fires 1 more projectile.");
    EXPECT_TRUE(priceShown());
    tap("BuyButton");
    EXPECT_EQ(marks("ShuLiang"), std::make_pair(1, 1));
    EXPECT_FALSE(priceShown());
    EXPECT_EQ(ui().descText->text, "Fires 1 more projectile.");
    int32_t gold = GameInfo::instance().gold();
    ui().buyTalent(); // at the top: the still-enabled button does nothing
    EXPECT_EQ(GameInfo::instance().gold(), gold);
}

TEST_F(TalentScreenTest, ResetRefundsEverythingTurnsEveryMarkOffAndKeepsTheChoice) {
    openWithGold(2000);
    // Two ranks of the first talent cost 200 + 400, leaving 1400 of the 2000 for the other one.
    tap("BuyButton");
    tap("BuyButton");
    tap("ZiYu");
    tap("BuyButton");
    // These must hold first, or the reset would have nothing to undo and the checks below would
    // pass for no reason.
    ASSERT_EQ(marks("LiLiang").second, 2);
    ASSERT_EQ(marks("ZiYu").second, 1);
    ASSERT_LT(GameInfo::instance().gold(), 2000);

    tap("ResetButton");
    EXPECT_EQ(GameInfo::instance().gold(), 2000);
    for (const auto& cell : ui().gridList)
        EXPECT_EQ(marks(cell->gameObject().name()).second, 0) << cell->gameObject().name();
    // The talent chosen last stays chosen, rather than the one the screen opens with.
    EXPECT_EQ(ui().chosenId, TalentId::ZiYu);
    EXPECT_TRUE(hasText("TalentUI", "Recovery"));
    EXPECT_EQ(price(), std::to_string(GameInfo::instance().talentManager().getPrice(TalentId::ZiYu)));
    EXPECT_EQ(savedGold(), 2000);
    // The saved list is emptied; talents are not kept in it at rank zero.
    EXPECT_EQ(savedTalents(), 0u);
}

} // namespace
} // namespace cf::menutest
