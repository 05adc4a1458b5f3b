/*
 * Takes the treasure box screen from its drop through the opening tap, the reveal and the gold
 * count-up to the closing tap that pays out. A test opens the box by event, then moves the scene
 * on by fixed spans of time, because the screen's status decides whether a tap counts. Awards are
 * drawn at the opening tap but reach the build at the closing one, so levels and gold are read
 * before and after that last tap. The waits are tied to the animation lengths and to the box's own
 * gold.
 */
#include "RunScreensFixture.h"

#include "content/BookId.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "profile/BookManager.h"
#include "profile/UnlockManager.h"
#include "screens/BoxUI.h"
#include "screens/BoxUIGrid.h"
#include "screens/SpriteManager.h"

namespace cf::menutest {
namespace {

class BoxScreenTest : public RunScreensTest {
protected:
    BoxUI* box() { return BoxUI::instance(); }
    // Opens a box with `size` awards (0: a box with nothing left to give).
    void openBox(int size) {
        // The event carries no size, so the amount must stand in GameManager before the event is
        // raised.
        GameManager::instance()->boxAmount = size;
        raise(GameEvent::OpenBoxUI);
        scene.tick(kFrame);
    }
    // The qualified call is needed: an unqualified heldLevels() here would call itself without
    // end.
    int heldLevels() { return RunScreensTest::heldLevels(); }
    // The open tap with the random source set so that the box draws `size`
    // awards (the draw's own roll decides the size in a release build).
    void openTapDrawing(int size) {
        // Tries seeds until a trial draw gives the wanted size, then sets the same seed again so
        // that the tap repeats that draw. This holds as long as nothing else uses the random
        // source between the seeding and the screen's draw.
        for (uint32_t seed = 1; seed < 10000; ++seed) {
            eng::Random::seed(seed);
            if (build().getBoxAwards().size() != static_cast<size_t>(size)) continue;
            eng::Random::seed(seed);
            box()->click();
            return;
        }
        // This ends the helper but not the calling test, so the caller has to check the award
        // count itself.
        FAIL() << "no seed draws " << size;
    }
};

TEST_F(BoxScreenTest, TapsDuringTheAnimationsDoNothingAndTheAwardsComeAtTheCloseTapOnce) {
    startRun();
    openBox(0);
    ASSERT_TRUE(shows("BoxUI"));
    EXPECT_TRUE(paused());
    EXPECT_EQ(box()->status(), BoxUIStatus::BoxDrop);
    EXPECT_EQ(element("BoxUI", "BoxButton"), nullptr) << "no button while it drops";
    // Calls the screen directly, since there is no button to tap yet; the screen's own status
    // check has to refuse it.
    box()->click(); // dropping: ignored
    EXPECT_EQ(box()->status(), BoxUIStatus::BoxDrop);
    tickSeconds(1.05f);
    ASSERT_EQ(box()->status(), BoxUIStatus::BoxDropEnd);
    EXPECT_EQ(box()->anim->currentName(0), "drop");

    const int before = heldLevels();
    tap("BoxButton");
    EXPECT_EQ(box()->status(), BoxUIStatus::BoxOpen);
    const size_t n = box()->awards().size();
    // The zero given to openBox does not make this box empty: the draw at the tap looks at the
    // build, which still has room in a new run.
    ASSERT_GE(n, 1u);
    for (int i = 0; i < 3; ++i) tap("BoxButton"); // opening: ignored
    EXPECT_EQ(box()->status(), BoxUIStatus::BoxOpen);
    tickSeconds(5.0f);
    EXPECT_EQ(box()->status(), BoxUIStatus::BoxOpenEnd);
    EXPECT_FALSE(box()->btn->interactable()) << "the count-up is still running";
    // Goes past the disabled button, so the screen itself must hold back the awards until the
    // count-up ends.
    box()->click();
    EXPECT_TRUE(shows("BoxUI"));
    EXPECT_EQ(heldLevels(), before);

    const int gold = run()->gold();
    const int boxGold = box()->gold();
    EXPECT_GE(boxGold, 150);
    EXPECT_LT(boxGold, 350);
    // The wait grows with the gold: 240 gold gives 240 / 0.4 / 60 = 10 seconds, and 1.5 seconds of
    // margin make 11.5.
    tickSeconds(boxGold / 0.4f / 60.0f + 1.5f);
    ASSERT_TRUE(box()->btn->interactable());
    tap("BoxButton");
    EXPECT_FALSE(shows("BoxUI"));
    EXPECT_FALSE(paused());
    EXPECT_EQ(heldLevels(), before + static_cast<int>(n));
    EXPECT_EQ(run()->gold(), gold + boxGold);
    box()->click();
    EXPECT_EQ(heldLevels(), before + static_cast<int>(n)) << "a tap after closing grants nothing";
}

// Each of the screen's rigs holds every part its clips move: a clip naming a
// missing part logs a warning at every start and animates nothing.
TEST_F(BoxScreenTest, TheCoinJumpsAndTheFlashesFlashOnRigsThatHoldTheirParts) {
    // Must exist before the box opens, because the warnings are logged when a clip starts.
    eng::LogCapture log;
    startRun();
    openBox(1);
    tickSeconds(1.05f);
    tap("BoxButton");
    tickSeconds(6.0f);
    EXPECT_EQ(log.count("has no part"), 0u) << (log.lines().empty() ? "" : log.lines().front());

    eng::SkeletonAnimation* coins = box()->goldAnim.get();
    ASSERT_NE(coins, nullptr);
    eng::Transform* coin = coins->transform().find("Coin");
    ASSERT_NE(coin, nullptr);
    // The coin rig is switched on and its clip started by hand, so the jump can be measured at a
    // known moment, whatever the screen is doing with it.
    coins->gameObject().setActive(true);
    coins->setAnimation(0, "jump", false);
    tickSeconds(0.3f);
    EXPECT_GT(coin->localPosition().y, 40.0f) << "the coin is at the top of its jump";
}

TEST_F(BoxScreenTest, CellsOfThreeAndFiveSitAtTheirPositionsTheMiddleOnesLater) {
    startRun();
    // Every item unlocked: enough to draw from for three boxes.
    for (int t = 1; t <= 16; ++t)
        GameInfo::instance().unlockManager().addUnlockWeaponItem(static_cast<WeaponItemType>(t));
    struct Case {
        int size;
        std::vector<size_t> atOnce;    // cells at the reveal, in order
        std::vector<size_t> positions; // posTranList slot of each award in creation order
    };
    // For three awards, the first two cells created take slots 1 and 3 and the last takes the
    // middle slot 2. For five, the outer slots 0 and 4 come first, then 1 and 3, then 2. The
    // length of atOnce is the number of cells expected at the first check.
    const Case cases[] = {
        {3, {0, 2}, {1, 3, 2}},
        {5, {0, 4}, {0, 4, 1, 3, 2}},
        {1, {0}, {2}},
    };
    for (const Case& c : cases) {
        openBox(c.size);
        tickSeconds(1.05f);
        openTapDrawing(c.size);
        // Stops the test here if no seed gave the size, before the later checks index the cells.
        ASSERT_EQ(box()->awards().size(), static_cast<size_t>(c.size)) << c.size;
        EXPECT_EQ(box()->anim->currentName(0), "open");
        tickSeconds(1.7f); // open (1 s), then show (0.6 s), then the loop
        EXPECT_EQ(box()->anim->currentName(0), BoxUI::animName("loop", c.size));
        // Now 5.05 seconds after the tap: the first cells are out, while the middle ones of a
        // larger box follow within the next 1.05 seconds.
        tickSeconds(3.35f);
        EXPECT_EQ(box()->grids().size(), c.atOnce.size()) << c.size;
        tickSeconds(1.05f);
        ASSERT_EQ(box()->grids().size(), static_cast<size_t>(c.size)) << c.size;
        // grids() is in creation order, not left to right, so index i is looked up in positions to
        // find its slot.
        for (size_t i = 0; i < c.positions.size(); ++i) {
            eng::Vec3 at = box()->grids()[i]->transform().position();
            eng::Vec3 slot = box()->posTranList[c.positions[i]]->transform().position();
            EXPECT_NEAR(at.x, slot.x, 0.01f) << c.size << " cell " << i;
            EXPECT_NEAR(at.y, slot.y, 0.01f) << c.size << " cell " << i;
        }
        tickSeconds(box()->gold() / 0.4f / 60.0f + 1.5f);
        tap("BoxButton");
        ASSERT_FALSE(shows("BoxUI")) << c.size;
        tickSeconds(0.1f);
    }
}

TEST_F(BoxScreenTest, AnEmptyBoxShowsTheBigCoinBagAndGivesItsGoldWithTheBonus) {
    startRun();
    // Nothing left to give: six super weapons, six items at their top rank.
    for (FireManagerType w : {FireManagerType::DamascusKnife, FireManagerType::TeslaCoil, FireManagerType::LightningRod,
                              FireManagerType::M1911, FireManagerType::AK47, FireManagerType::HandGrenade})
        for (int i = 0; i < 9; ++i) build().addFireManagerByType(w);
    for (int t = 1; t <= 6; ++t)
        for (int i = 0; i < 5; ++i) build().addWeaponItemByType(static_cast<WeaponItemType>(t));
    ASSERT_TRUE(build().getBoxAwards().empty());
    // Read once the build is full, so that it is the percentage in force when the box pays.
    const float bonus = build().goldPercentIncrease();
    openBox(0);
    tickSeconds(1.05f);
    tap("BoxButton");
    EXPECT_EQ(box()->awards().size(), 0u);
    tickSeconds(5.05f);
    ASSERT_EQ(box()->grids().size(), 1u);
    EXPECT_EQ(box()->grids()[0]->icon->sprite, SpriteManager::instance()->getBookUISprite(BookId::BigPurse));
    EXPECT_EQ(box()->anim->currentName(0), "loop1");
    const int gold = run()->gold();
    const int boxGold = box()->gold();
    tickSeconds(boxGold / 0.4f / 60.0f + 1.5f);
    tap("BoxButton");
    // The bonus applies to the bag's 100 and not again to the box's gold: with a bonus of 0.25 the
    // run gains 125 + boxGold.
    EXPECT_EQ(run()->gold(), gold + static_cast<int>((1.0f + bonus) * 100) + boxGold);
    EXPECT_TRUE(GameInfo::instance().bookManager().isUnlock(BookId::BigPurse));
}

TEST_F(BoxScreenTest, ASecondBoxReusesTheSparksOfTheFirst) {
    startRun();
    openBox(1);
    tickSeconds(1.05f);
    tap("BoxButton");
    tickSeconds(box()->gold() / 0.4f / 60.0f + 5.0f);
    tap("BoxButton");
    EXPECT_EQ(BoxUI::effectsInFlight(), 0u);
    const size_t made = BoxUI::effectsPooled();
    // Makes sure the first box left a real stock of sparks; with an empty pool the comparison
    // below would prove nothing.
    ASSERT_GT(made, 5u);
    openBox(1);
    tickSeconds(1.05f);
    tap("BoxButton");
    tickSeconds(0.5f);
    // A reused spark moves from one count to the other and leaves the sum alone, while a newly
    // made one would raise it above the first box's total.
    EXPECT_EQ(BoxUI::effectsInFlight() + BoxUI::effectsPooled(), made) << "no new spark while the pool has some";
}

} // namespace
} // namespace cf::menutest
