/*
 * Plays short stretches of a started run and checks what lies on the ground: experience gems,
 * pick-ups and breakable firepits. A test places objects through the fixture's helpers, lets
 * scripted frames or seconds pass, then reads positions, registry lists and the events caught by
 * an EventLog. Experience that finds no room on the map waits in a total held by ExpEntity itself,
 * so a later kill in the same test pays it out. Many checks compare exact times and distances from
 * the hero, so the hero's place at the origin and the number of frames run before a check are part
 * of each test.
 */
#include "authored/WorldContent.h"
#include "content/BookId.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/WorldScene.h"
#include "profile/AchievementManager.h"
#include "run/PropertyManager.h"
#include "world/CollectManager.h"
#include "world/EffectManager.h"
#include "world/ExpManager.h"
#include "world/MapItem.h"
#include "world/MapItemManager.h"
#include "world/MapPickItem.h"

#include <map>

namespace cf::testworld {
namespace {

// Base of the three suites here. Its helpers need the run that SetUp starts, because they put
// objects under the monster registry and the pick-up container.
class GemsTest : public WorldScene {
protected:
    // The run comes first, since there is no hero to place before it. With the hero at the origin,
    // tests may write positions such as {1.5, 1.5} as plain offsets from him.
    void SetUp() override {
        WorldScene::SetUp();
        startRun();
        placeHero({0, 0});
        frames(1);
    }
    // `size` picks the template and nothing else; the experience is set by hand afterwards, so a
    // small gem may carry 7. The reference dies with the gem, so a test that may outlive it must
    // hold a Ref.
    ExpEntity& gemAt(eng::Vec2 at, int amount, int size = 1) {
        eng::GameObject* gem =
            scene.instantiate(eng::Resources::load(gemPath(size)), {at.x, at.y, 0.0f}, &registry().transform());
        ExpEntity* e = gem->getComponent<ExpEntity>();
        e->setAmount(amount);
        return *e;
    }
    // Pick-ups go under the container that firepit drops also land in, so a test that counts its
    // children would count these too.
    MapPickItem& pickAt(MapPickItemID id, eng::Vec2 at) {
        eng::GameObject* pick = scene.instantiate(eng::Resources::load(pickPath(id)), {at.x, at.y, 0.0f},
                                                  &MapItemManager::instance()->pickItemContent->transform());
        return *pick->getComponent<MapPickItem>();
    }
    void levelItem(WeaponItemType type, int level) {
        // Levels are added one at a time and never taken away: asking for a level below the
        // present one changes nothing. The level must be one the item can reach, or the loop does
        // not end.
        PropertyManager& stats = hero().playerInfo().propertyManager();
        while (stats.getWeaponItemLevelByType(type) < level) stats.addWeaponItemByType(type);
    }
    void kill(MonsterId id, eng::Vec2 at) {
        Monster& m = spawn(id, at);
        // Damage equal to the full health kills with one hit whatever the kind. The drop is made
        // inside this call, which is why tests read the gem list right after it without running a
        // frame.
        m.hpManager->subHp(m.hpManager->hp(), false, {});
    }
};

// With 101 gems on the map a kill drops nothing; once the count is back to
// 100, the next kill drops one gem carrying everything pending, of the size
// its total calls for.
TEST_F(GemsTest, AtTheCapExperienceWaitsAndTheNextGemCarriesItAll) {
    // The row runs from x = -20 to x = 20 at height 20, far from the hero, so none is collected
    // while the test counts. 101 is the first count that blocks: the limit lets a gem be made
    // while 100 are there.
    for (int i = 0; i < 101; ++i) gemAt({-20.0f + 0.4f * static_cast<float>(i), 20.0f}, 1);
    EXPECT_FALSE(ExpEntity::canCreate());
    kill(MonsterId::Monster9, {1.0f, 1.0f}); // worth 3
    EXPECT_EQ(ExpEntity::list().size(), 101u);
    EXPECT_EQ(ExpEntity::waitProduceExpAmount(), 3);
    // Taking one gem away brings 101 down to 100. A frame runs before the count is read again.
    scene.destroy(&ExpEntity::list().front()->gameObject());
    frames(1);
    ASSERT_TRUE(ExpEntity::canCreate());
    kill(MonsterId::Monster9, {1.0f, 1.0f});
    EXPECT_EQ(ExpEntity::waitProduceExpAmount(), 0);
    ExpEntity* dropped = ExpEntity::list().back();
    // 3 held back from the first kill plus 3 from this one.
    EXPECT_EQ(dropped->amount(), 6);
    EXPECT_EQ(dropped->gameObject().name(), "Exp2") << "6 to 10 is the medium gem";
}

TEST_F(GemsTest, TheGemSizeFollowsTheExperienceItCarries) {
    struct Case {
        MonsterId kind;
        // Experience already waiting when the monster dies. Monster9 adds 3, so 2 gives 5, the
        // last small gem, and 3 gives 6, the first medium one; 7 and 8 test the step from 10 to 11
        // in the same way.
        int pendingBefore;
        const char* gem;
    } cases[] = {
        {MonsterId::Monster9, 2, "Exp1"}, // 5
        {MonsterId::Monster9, 3, "Exp2"}, // 6
        {MonsterId::Monster9, 7, "Exp2"}, // 10
        {MonsterId::Monster9, 8, "Exp3"}, // 11
        {MonsterId::Boss1, 0, "Exp3"},    // 20
    };
    for (const Case& c : cases) {
        // The total outlives a single kill, so each case sets it from zero. No frame runs between
        // cases: the earlier gems stay on the map, and back() is the one just dropped.
        ExpEntity::resetWaitProduceExpAmount();
        ExpEntity::addWaitProduceExpAmount(c.pendingBefore);
        kill(c.kind, {1.0f, 1.0f});
        EXPECT_EQ(ExpEntity::list().back()->gameObject().name(), c.gem) << c.pendingBefore;
    }
}

// A collected gem hops away, flies home and raises GetExp with its amount
// raised by the experience bonus (truncated).
TEST_F(GemsTest, ACollectedGemFliesHomeAndPaysItsExperienceWithTheBonus) {
    struct Case {
        int dumbbellLevel; // 0.08 experience bonus per level
        // Five levels give 5 x 0.08 = 0.4, a factor of 1.4. Rounding to nearest would pay 10 here,
        // so 9 proves the cut. The levels must rise from case to case, because levelItem cannot
        // lower them.
        int paid;
    } cases[] = {{0, 7}, {5, 9}}; // 7 x 1.4 = 9.8
    for (const Case& c : cases) {
        levelItem(WeaponItemType::YaLing, c.dumbbellLevel);
        // A fresh log for each case, so the count of one below is this gem's payment and not the
        // previous one's.
        EventLog<GameEvent::GetExp> got;
        ExpEntity& gem = gemAt(heroPos() + eng::Vec2{0.6f, 0.0f}, 7);
        frames(3); // the collector touches it
        // The flight has two phases, the hop and the way home; either flag proves that it was
        // collected.
        EXPECT_TRUE(gem.flight.startMove || gem.flight.moveToTarget);
        frames(5);
        EXPECT_GT(gem.transform().position().x, 0.6f) << "it hops away from the hero first";
        seconds(2.0f);
        ASSERT_EQ(got.count(), 1u);
        EXPECT_EQ(got.payloads[0].asInt(), c.paid);
    }
    EXPECT_TRUE(ExpEntity::list().empty());
}

TEST_F(GemsTest, TheMagnetCallsEveryGemOnTheMapAndNothingFliesWhilePaused) {
    // Held by a Ref: the near gem may be home and destroyed by the time it is read.
    eng::Ref<ExpEntity> nearGem = &gemAt({1.5f, 1.5f}, 1);
    // Far outside the collector's reach, so if it moves, the magnet called it.
    ExpEntity& farGem = gemAt({15.0f, 15.0f}, 1);
    frames(1);
    MapPickItem& magnet = pickAt(MapPickItemID::XiYinQi, {0.0f, 0.5f});
    // Long enough for the trigger to act and short enough that the far gem is still on its way;
    // the checks below use it through a plain reference.
    seconds(1.2f); // its trigger comes on after a second
    EXPECT_TRUE(farGem.flight.startMove || farGem.flight.moveToTarget);
    EXPECT_TRUE(!nearGem || nearGem->flight.startMove || nearGem->flight.moveToTarget) << "in flight or collected";
    (void)magnet;
    gm->setPause(true);
    // The far gem is known to be in flight here, so an unchanged position means that the pause
    // stopped it, not that it was at rest.
    const eng::Vec3 before = farGem.transform().position();
    seconds(0.5f);
    EXPECT_EQ(farGem.transform().position(), before);
}

// A gem older than 60 s more than 50 px off screen goes back into the
// pending total; one on screen stays whatever its age.
TEST_F(GemsTest, OldGemsFarOffScreenGoBackIntoThePendingTotal) {
    ExpEntity& onScreen = gemAt({1.5f, 1.5f}, 2);
    ExpEntity& offScreen = gemAt({0.0f, 12.0f}, 5);
    // With a frame of 1/60 s the age is 59.997 after one frame and 60.03 after three, so the
    // checks fall on both sides of the limit without waiting a minute.
    onScreen.time = 59.98f;
    offScreen.time = 59.98f;
    frames(1);
    EXPECT_EQ(ExpEntity::list().size(), 2u) << "not yet 60 s old";
    frames(2);
    EXPECT_EQ(ExpEntity::list().size(), 1u);
    EXPECT_EQ(ExpEntity::list().front(), &onScreen);
    // The gem's whole amount returns to the total, so the player loses no experience when it is
    // cleared away.
    EXPECT_EQ(ExpEntity::waitProduceExpAmount(), 5);
}

TEST_F(GemsTest, ThePickRangeBonusGrowsTheCollectorOnTheNextItem) {
    CollectManager* collector = hero().gameObject().getComponentInChildren<CollectManager>();
    ASSERT_NE(collector, nullptr);
    EXPECT_EQ(collector->transform().localScale().x, 1.0f);
    // The bonus adds to the base scale: 1 + 1.25 = 2.25. No frame runs before the check, so the
    // collector must grow as the item is gained.
    levelItem(WeaponItemType::SaoBa, 1); // +1.25
    EXPECT_FLOAT_EQ(collector->transform().localScale().x, 2.25f);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PickupsTest : public GemsTest {};

TEST_F(PickupsTest, PickUpsTakeEffectAtTouchAndFlyIntoTheHero) {
    // Raises gold by half: the 30 and 75 expected below are 20 and 50 times 1.5. The healing of 30
    // is not touched by it.
    levelItem(WeaponItemType::JinKuYaoShi, 5); // +0.5 gold
    struct Case {
        MapPickItemID id;
        GameEvent event;
        // For a gold row, -1 means that no gold event may come at all.
        int32_t amount; // the event's integer payload, or -1 for none
        BookId book;    // BookId::Non: none recorded
    } cases[] = {
        {MapPickItemID::JiTui, GameEvent::PlayerAddHp, 30, BookId::Exp},
        {MapPickItemID::JinBi, GameEvent::GetGold, 30, BookId::Gold},
        {MapPickItemID::XiaoQianDai, GameEvent::GetGold, 75, BookId::Purse},
        {MapPickItemID::XiYinQi, GameEvent::GetExp, -1, BookId::XiYinQi},
        {MapPickItemID::XiangLian, GameEvent::PlayXiangLianEffect, -1, BookId::Non},
        {MapPickItemID::DaQianDai, GameEvent::GetGold, -1, BookId::Non}, // no effect
    };
    for (const Case& c : cases) {
        EventLog<GameEvent::PlayerAddHp> heal;
        EventLog<GameEvent::GetGold> gold;
        EventLog<GameEvent::PlayXiangLianEffect> flash;
        EventLog<GameEvent::AddBook> book;
        MapPickItem& pick = pickAt(c.id, heroPos() + eng::Vec2{0.5f, 0.0f});
        // Turns empty once the pick-up is destroyed, so it can be tested after the flight when
        // `pick` itself may no longer be used.
        eng::Ref<MapPickItem> alive(&pick);
        // Covers both kinds of pick-up: those that act at first touch and those whose trigger
        // comes on after a second.
        seconds(1.1f);
        if (c.event == GameEvent::PlayerAddHp) {
            ASSERT_EQ(heal.count(), 1u);
            EXPECT_EQ(heal.payloads[0].asInt(), c.amount);
        }
        if (c.event == GameEvent::GetGold && c.amount >= 0) {
            ASSERT_EQ(gold.count(), 1u) << static_cast<int>(c.id);
            EXPECT_EQ(gold.payloads[0].asInt(), c.amount);
        }
        if (c.event == GameEvent::GetGold && c.amount < 0) {
            EXPECT_EQ(gold.count(), 0u);
        }
        if (c.event == GameEvent::PlayXiangLianEffect) {
            EXPECT_EQ(flash.count(), 1u);
        }
        if (c.book != BookId::Non) {
            ASSERT_EQ(book.count(), 1u) << static_cast<int>(c.id);
            EXPECT_EQ(book.payloads[0].asEnum<BookId>(), c.book);
        }
        // The effect was checked at touch; the flight home gets its own time, and the object goes
        // at its end.
        seconds(2.0f);
        EXPECT_FALSE(alive) << "it flew into the hero and is gone: " << static_cast<int>(c.id);
    }
    EXPECT_TRUE(
        GameInfo::instance().achievementManager().singleGameAchievementConditionStatisticsData().pickedMapPickItemById(
            MapPickItemID::JinBi));
}

TEST_F(PickupsTest, ABoxOnTheHeroOpensOnlyAfterItsFirstSecondAndIsGoneAtOnce) {
    EventLog<GameEvent::OpenBoxUI> opened;
    // It lies on the hero from the start, so the wait comes from the box and not from the
    // distance.
    MapPickItem& box = pickAt(MapPickItemID::Box, heroPos());
    eng::Ref<MapPickItem> alive(&box);
    seconds(0.9f);
    EXPECT_EQ(opened.count(), 0u);
    seconds(0.2f);
    EXPECT_EQ(opened.count(), 1u);
    frames(1);
    EXPECT_FALSE(alive);
}

TEST_F(PickupsTest, TheExperienceBarAndLevelFollowTheRunAndTheNecklaceFlashes) {
    // A bar of its own (the in-run display's is made by the menus later).
    eng::GameObject* holder = scene.createObject("expBar");
    eng::GameObject* fill = scene.createObject("fill", &holder->transform());
    fill->addComponent<eng::RectTransform>()->setSizeDelta({300.0f, 20.0f});
    ExpManager& bar = *holder->addComponent<ExpManager>();
    // The fill has its width and is handed over before the first frame, because the bar takes its
    // travel distance, 300, from that width.
    bar.bar = fill;
    frames(1);
    EXPECT_FLOAT_EQ(bar.moveDis, 300.0f);
    EXPECT_FLOAT_EQ(bar.shownFill(), 0.0f) << "woken in a run without gems: empty, not the reset's placeholder";
    EventManager::instance().triggerEvent(GameEvent::UpdateExp, 0.5f);
    // At half experience the fill is shifted left by half its width: 0.5 x 300 = 150.
    EXPECT_FLOAT_EQ(fill->getComponent<eng::RectTransform>()->anchoredPosition().x, -150.0f);
    EventManager::instance().triggerEvent(GameEvent::UpdatePlayerLevel, int32_t{4});
    EXPECT_EQ(bar.shownLevel(), "4");

    EffectManager* effects = scene.find("Main")->getComponentInChildren<EffectManager>();
    ASSERT_NE(effects, nullptr);
    EXPECT_FALSE(effects->xiangLianAnim->gameObject().activeSelf());
    pickAt(MapPickItemID::XiangLian, heroPos() + eng::Vec2{0.5f, 0});
    seconds(0.2f); // collected at its first touch
    EXPECT_TRUE(effects->xiangLianAnim->gameObject().activeSelf());
    EXPECT_EQ(effects->xiangLianAnim->currentName(0), "sankai");
    // 1.2 s after the pick-up was placed the flash has ended and hidden itself again.
    seconds(1.0f);
    EXPECT_FALSE(effects->xiangLianAnim->gameObject().activeSelf());
}

// Uses the firepits that the started run has already put on the map; front() in the tests relies
// on there being at least one.
class FirepitsTest : public GemsTest {
protected:
    MapItemManager& items() { return *MapItemManager::instance(); }
};

TEST_F(FirepitsTest, AFirepitDropsALegAMagnetOrACoinNeverTheCross) {
    MapItem& pit = *items().list.front();
    struct Case {
        int roll;
        MapPickItemID drop;
    } cases[] = {{0, MapPickItemID::JiTui},    {19, MapPickItemID::JiTui}, {20, MapPickItemID::XiYinQi},
                 {39, MapPickItemID::XiYinQi}, {40, MapPickItemID::JinBi}, {99, MapPickItemID::JinBi}};
    for (const Case& c : cases) {
        const eng::Template* drop = pit.dropFor(c.roll);
        ASSERT_NE(drop, nullptr);
        // Compares template pointers, so loading the same path twice must give the same object.
        EXPECT_EQ(drop, eng::Resources::load(pickPath(c.drop))) << c.roll;
    }
    // And over many firepits the shares come out near 1:1:3.
    std::map<MapPickItemID, int> drops;
    // 400 breaks should give 80, 80 and 240. The spread of such counts is about 8 for the small
    // shares and 10 for the large one, so margins of 30 and 40 rarely fail by chance.
    for (int i = 0; i < 400; ++i) {
        MapItem* made = items().createMapItem();
        made->boom();
    }
    frames(1);
    std::vector<MapPickItem*> picks;
    items().pickItemContent->getComponentsInChildren<MapPickItem>(picks);
    for (MapPickItem* p : picks) ++drops[p->id];
    EXPECT_NEAR(drops[MapPickItemID::JiTui], 80, 30);
    EXPECT_NEAR(drops[MapPickItemID::XiYinQi], 80, 30);
    EXPECT_NEAR(drops[MapPickItemID::JinBi], 240, 40);
    EXPECT_EQ(drops[MapPickItemID::XiangLian], 0);
}

TEST_F(FirepitsTest, TwoHitsInOneStepBreakAFirepitOnce) {
    EventLog<GameEvent::MapItemBoom> booms;
    const size_t before = items().list.size();
    MapItem& pit = *items().list.front();
    // No frame runs between the two calls, as when two bullets land in one physics step. The first
    // call already takes the pit off the list, and the second must find it broken and do nothing.
    pit.boom();
    pit.boom();
    EXPECT_EQ(booms.count(), 1u);
    EXPECT_EQ(items().list.size(), before - 1);
    EXPECT_EQ(GameInfo::instance()
                  .achievementManager()
                  .singleGameAchievementConditionStatisticsData()
                  .destroyCandlestickAmount,
              1);
    frames(1);
    std::vector<MapPickItem*> picks;
    items().pickItemContent->getComponentsInChildren<MapPickItem>(picks);
    EXPECT_EQ(picks.size(), 1u);
}

TEST_F(FirepitsTest, AFirepitIsAddedEvery30sUpTo30AndAtOnceWhenOneBreaksAfterThat) {
    const size_t authored = items().list.size();
    seconds(29.9f);
    EXPECT_EQ(items().list.size(), authored);
    seconds(0.2f);
    EXPECT_EQ(items().list.size(), authored + 1);
    while (items().list.size() < MapItemManager::kMaxMapItems) items().createMapItem();
    // Far past the 30 s interval, so it is the limit and not the timer that holds the next firepit
    // back.
    items().time = 100.0f;
    frames(2);
    EXPECT_EQ(items().list.size(), MapItemManager::kMaxMapItems) << "at 30 none is added";
    items().list.front()->boom();
    frames(1);
    EXPECT_EQ(items().list.size(), MapItemManager::kMaxMapItems) << "the next frame replaces the broken one";
    // The timer restarts from zero; taking 30 off the 100 would leave 70 and add another firepit
    // at the next free place.
    EXPECT_EQ(items().time, 0.0f);
}

} // namespace
} // namespace cf::testworld
