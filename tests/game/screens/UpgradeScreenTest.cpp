/*
 * Runs the level-up screen inside a started run: experience raised on the bus opens it, a choice
 * changes the build and closes it, and the game stays paused in between. The tests measure a
 * choice by the change in heldLevels(), and bring the build to a wanted state by adding weapons
 * and items directly. They cover queued levels, the reroll, the text of the rows, an offer of
 * fewer than three, and the heal and gold that replace an empty offer. Time has to be ticked
 * between steps, since the screen ignores early taps and waits before it opens again.
 */
#include "RunScreensFixture.h"

#include "content/FireManagerType.h"
#include "content/WeaponItemType.h"
#include "screens/UpgradeUI.h"

namespace cf::menutest {
namespace {

TEST(UpgradeDescription, SpacesBecomeIdeographicSpacesAndMarkupIsKept) {
    struct Case {
        const char* text;
        const char* shown;
        const char* why;
    };
    const Case cases[] = {
        {"Damage<color=#f8fc01>+5</color>，Range<color=#f8fc01>+10%</color>",
         "Damage<color=#f8fc01>+5</color>，Range<color=#f8fc01>+10%</color>", "no space: unchanged"},
        {"Strikes at random enemies.", "Strikes\u3000at\u3000random\u3000enemies.", "each space replaced"},
        {"Damage <color=#f8fc01>+5</color>", "Damage\u3000<color=#f8fc01>+5</color>", "the tag itself has no space"},
        {"", "", "empty stays empty"},
    };
    for (const Case& c : cases) EXPECT_EQ(UpgradeUI::displayDescription(c.text), c.shown) << c.why;
}

TEST_F(RunScreensTest, LevelsArriveOneScreenAtATimeAndEachChoiceIsGrantedOnce) {
    startRun();
    // Gains are measured against this count, so the test does not depend on what the run starts
    // with.
    const int before = heldLevels();
    raise(GameEvent::GetExp, 15); // level 1 needs 4, level 2 needs 7: two levels
    scene.tick(kFrame);
    ASSERT_TRUE(shows("UpgradeUI"));
    EXPECT_TRUE(paused());
    // The second level is already paid for but held back: level() turns 3 only when the next
    // screen opens.
    EXPECT_EQ(run()->level(), 2);
    EXPECT_FALSE(interactable("UpgradeUI", "Award1")) << "the first 0.5 s ignore taps";
    tap("Award1");
    EXPECT_TRUE(shows("UpgradeUI"));
    EXPECT_EQ(heldLevels(), before);

    // The game is paused here, so this lock has to run down on time that goes on during a pause.
    tickSeconds(0.5f);
    ASSERT_TRUE(interactable("UpgradeUI", "Award1"));
    // A double tap: both land, the second on a closed screen.
    auto* ui = find<UpgradeUI>("UpgradeUI");
    // Calling the handler directly goes round the button, so the closed screen itself must refuse
    // the second call.
    ui->click1();
    ui->click1();
    EXPECT_EQ(heldLevels(), before + 1);
    EXPECT_FALSE(shows("UpgradeUI"));
    EXPECT_FALSE(paused());

    tickSeconds(0.1f);
    EXPECT_FALSE(shows("UpgradeUI")) << "the next level waits 0.2 s";
    // 0.1 + 0.15 = 0.25 s have now passed since the choice, just over the wait.
    tickSeconds(0.15f);
    ASSERT_TRUE(shows("UpgradeUI"));
    EXPECT_EQ(run()->level(), 3);
    EXPECT_TRUE(paused());
    tickSeconds(0.5f);
    tap("Award2");
    EXPECT_EQ(heldLevels(), before + 2);
    tickSeconds(0.3f);
    // 15 - 4 - 7 leaves 4 experience, which does not reach the next level.
    EXPECT_FALSE(shows("UpgradeUI")) << "15 experience covers two levels only";
    EXPECT_FALSE(paused());
}

TEST_F(RunScreensTest, TheRerollIsOfferedOncePerOpening) {
    startRun();
    raise(GameEvent::GetExp, 4);
    tickSeconds(0.5f);
    ASSERT_NE(element("UpgradeUI", "ChangeButton"), nullptr);
    tap("ChangeButton");
    EXPECT_TRUE(shows("UpgradeUI"));
    EXPECT_EQ(element("UpgradeUI", "ChangeButton"), nullptr);
    // Tapped right after the reroll without a wait: new rows do not start the 0.5 s lock again.
    // Were this tap ignored, the old opening would remain and the last check would fail.
    tap("Award1");
    tickSeconds(0.3f);
    raise(GameEvent::GetExp, 7);
    tickSeconds(0.5f);
    EXPECT_NE(element("UpgradeUI", "ChangeButton"), nullptr) << "a new opening offers it again";
}

TEST_F(RunScreensTest, ANewWeaponRowShowsLevelOneItsBaseTextAndTheNewMarker) {
    startRun();
    raise(GameEvent::GetExp, 4);
    tickSeconds(0.5f);
    auto* ui = find<UpgradeUI>("UpgradeUI");
    const auto* offer = ui->curWeaponInfoList();
    ASSERT_NE(offer, nullptr);
    ASSERT_FALSE(offer->empty());
    for (size_t i = 0; i < offer->size(); ++i) {
        // Offers mix items and weapons behind one base type; isItem tells which cast is valid and
        // which level to ask for.
        const BaseWeaponInfo* entry = (*offer)[i];
        int held = entry->isItem ? build().getWeaponItemLevelByType(static_cast<const WeaponItemInfo*>(entry)->type)
                                 : build().getFireManagerLevelByType(static_cast<const WeaponInfo*>(entry)->type);
        EXPECT_EQ(ui->levelList[i]->text, "Lv." + std::to_string(held + 1)) << i;
        EXPECT_EQ(ui->newTipIconList[i]->activeSelf(), held == 0) << i;
        if (!entry->isItem) {
            const auto* w = static_cast<const WeaponInfo*>(entry);
            // The level texts count from 0, so the number of levels held picks the text of the
            // next one: held 0 gives the text of level 1.
            EXPECT_EQ(ui->descList[i]->text, UpgradeUI::displayDescription(w->levelDescList[held])) << i;
        }
    }
    for (size_t i = offer->size(); i < 3; ++i) EXPECT_FALSE(ui->contentList[i]->activeSelf()) << i;
}

TEST_F(RunScreensTest, AnOfferOfTwoHidesTheThirdRowAndItsTapGrantsNothing) {
    startRun();
    // Six weapons, four of them evolved, and six items at their top level:
    // only the two weapons at level 1 are left to gain.
    const FireManagerType evolved[] = {FireManagerType::DamascusKnife, FireManagerType::TeslaCoil,
                                       FireManagerType::LightningRod, FireManagerType::M1911};
    for (FireManagerType w : evolved)
        for (int i = 0; i < 9; ++i) build().addFireManagerByType(w);
    build().addFireManagerByType(FireManagerType::AK47);
    build().addFireManagerByType(FireManagerType::HandGrenade);
    for (int t = 1; t <= 6; ++t)
        for (int i = 0; i < 5; ++i) build().addWeaponItemByType(static_cast<WeaponItemType>(t));
    // This must hold before the screen opens, or a third row would be filled and the checks below
    // would test nothing.
    ASSERT_EQ(build().getUpgradeAwards().size(), 2u);

    raise(GameEvent::GetExp, 4);
    tickSeconds(0.5f);
    ASSERT_TRUE(shows("UpgradeUI"));
    auto* ui = find<UpgradeUI>("UpgradeUI");
    ASSERT_NE(ui->curWeaponInfoList(), nullptr);
    ASSERT_EQ(ui->curWeaponInfoList()->size(), 2u);
    EXPECT_TRUE(ui->contentList[0]->activeSelf());
    EXPECT_TRUE(ui->contentList[1]->activeSelf());
    EXPECT_FALSE(ui->contentList[2]->activeSelf()) << "no third row";
    EXPECT_EQ(element("UpgradeUI", "Award3"), nullptr);

    const int before = heldLevels();
    // The hidden row cannot be tapped, so its handler is called directly; index 2 lies past an
    // offer of two.
    ui->click3();
    EXPECT_TRUE(shows("UpgradeUI")) << "the hidden row's tap does not close the screen";
    EXPECT_TRUE(paused());
    EXPECT_EQ(heldLevels(), before);

    tap("Award2");
    EXPECT_EQ(heldLevels(), before + 1);
    EXPECT_FALSE(shows("UpgradeUI"));
    EXPECT_FALSE(paused());
}

TEST_F(RunScreensTest, WithNothingLeftToGainTheHealIsCappedAndTheGoldIsExactlyTwenty) {
    startRun();
    // Six weapons at their super form and six items at their top level.
    const FireManagerType weapons[] = {FireManagerType::DamascusKnife, FireManagerType::TeslaCoil,
                                       FireManagerType::LightningRod,  FireManagerType::M1911,
                                       FireManagerType::AK47,          FireManagerType::HandGrenade};
    for (FireManagerType w : weapons)
        for (int i = 0; i < 9; ++i) build().addFireManagerByType(w);
    for (int t = 1; t <= 6; ++t)
        for (int i = 0; i < 5; ++i) build().addWeaponItemByType(static_cast<WeaponItemType>(t));
    ASSERT_TRUE(build().getUpgradeAwards().empty());

    // Some health has to be missing for the heal to show. With 10 lost from full health, hurt + 30
    // would pass maxHp, so the cap decides the result.
    raise(GameEvent::PlayerSubHp, 10);
    const int hurt = run()->hp();
    raise(GameEvent::GetExp, 4);
    tickSeconds(0.5f);
    ASSERT_TRUE(shows("UpgradeUI"));
    // With an empty offer there is nothing to choose or to reroll, so neither button is present.
    EXPECT_EQ(element("UpgradeUI", "Award1"), nullptr);
    EXPECT_EQ(element("UpgradeUI", "ChangeButton"), nullptr);
    tap("HealButton");
    EXPECT_EQ(run()->hp(), std::min(hurt + 30, run()->maxHp()));
    EXPECT_FALSE(paused());

    tickSeconds(0.3f);
    // Read after the first screen has closed, so that the difference comes from the gold button
    // alone.
    const int gold = run()->gold();
    raise(GameEvent::GetExp, 7);
    tickSeconds(0.5f);
    tap("GoldButton");
    EXPECT_EQ(run()->gold(), gold + 20);
}

} // namespace
} // namespace cf::menutest
