// The lightning rod, the hand grenade and the intercoms: where bolts
// strike, how often grenades explode, and the burning zone's ticks.

#include "WeaponWorldFixture.h"

#include "weapons/HandGrenade.h"
#include "weapons/HandGrenadeFM.h"
#include "weapons/Intercoms.h"
#include "weapons/IntercomsFM.h"
#include "weapons/LightningRod.h"
#include "weapons/LightningRodFM.h"

#include <vector>

namespace cf::weapontest {
namespace {

// Starts an armed run for each test and holds back the starting knife, so that the health monsters
// lose comes from the weapon under test.
class AreaWeapons : public WeaponWorldFixture {
protected:
    void SetUp() override {
        WeaponWorldFixture::SetUp();
        startArmedRun();
        // A timer set this far back does not come due within a test, so the weapon does not fire
        // by itself. The tests below do the same to the weapon they hold when they create its
        // bullets by hand.
        if (auto* knife = slots->getFireManagerByType(FireManagerType::DamascusKnife)) knife->time = -1000.0f;
    }
    // Returns the bullets of one class now in flight. Pooled bullets can still be children of the
    // holder, so those are filtered out. The pointers are only good for bullets until they are
    // pooled and reused.
    template <class B>
    std::vector<B*> liveBullets() {
        std::vector<B*> out;
        for (eng::Transform* child : scene.find("bullets")->transform().children())
            if (auto* b = child->gameObject().getComponent<B>(); b && !b->inPool()) out.push_back(b);
        return out;
    }
};

TEST_F(AreaWeapons, BoltsStrikeDistinctMonstersUntilTheyRunOut) {
    holdWeapon(FireManagerType::LightningRod, 4); // four bolts
    auto* rod = behaviour<LightningRodFM>(FireManagerType::LightningRod);
    Monster* a = spawnMonster({-1.5f, 1.0f});
    Monster* b = spawnMonster({1.5f, -1.0f});
    rod->fireToNearest();
    std::vector<LightningRod*> bolts = liveBullets<LightningRod>();
    ASSERT_EQ(bolts.size(), 2u) << "the other two bolts do nothing";
    // The monsters stand at x = -1.5 and 1.5, so different x values mean different targets.
    EXPECT_NE(bolts[0]->targetEndPos.x, bolts[1]->targetEndPos.x);
    tickFrames(1);
    EXPECT_FALSE(bolts[0]->needDestroy);
    EXPECT_FALSE(bolts[0]->box2D->enabled()) << "no hit while falling";
    // Neither monster may be hurt in the first frame; the hit comes only once the bolt is down,
    // well inside the 0.3 s that follow.
    EXPECT_EQ(lost(a) + lost(b), 0);
    tickSeconds(0.3f);
    EXPECT_EQ(lost(a), rod->info()->damage());
    EXPECT_EQ(lost(b), rod->info()->damage());
}

TEST_F(AreaWeapons, AFirepitNearerThanAnyMonsterDrawsEveryBoltOfTheVolley) {
    holdWeapon(FireManagerType::LightningRod, 4);
    auto* rod = behaviour<LightningRodFM>(FireManagerType::LightningRod);
    spawnMonster({2.0f, 1.0f});
    spawnMonster({-2.0f, 1.0f});
    // About 0.7 from the origin, against about 2.2 for the monsters. Unlike monsters, a firepit
    // can be struck by more than one bolt, so all four are used.
    spawnFirepit({0.5f, -0.5f});
    rod->fireToNearest();
    std::vector<LightningRod*> bolts = liveBullets<LightningRod>();
    ASSERT_EQ(bolts.size(), 4u);
    for (LightningRod* bolt : bolts) {
        EXPECT_FLOAT_EQ(bolt->targetEndPos.x, 0.5f);
        EXPECT_FLOAT_EQ(bolt->targetEndPos.y, -0.5f);
    }
}

TEST_F(AreaWeapons, GrenadesExplodeByLevelChanceEachOnItsOwn) {
    // Thrown with almost no speed, a grenade decides at its next physics step.
    spawnMonster({3.0f, 0.0f}); // something to aim at, out of reach
    struct Case {
        int32_t level;
        // The extra one is there because a draw equal to the chance also explodes: 40 gives 41
        // outcomes in 100.
        double expected; // (chance + 1) / 100
    } cases[] = {{1, 0.41}, {6, 0.61}};
    for (const Case& c : cases) {
        holdWeapon(FireManagerType::HandGrenade, c.level);
        auto* fm = behaviour<HandGrenadeFM>(FireManagerType::HandGrenade);
        fm->time = -1000.0f;
        const int throws = 400;
        int booms = 0;
        for (int i = 0; i < throws; ++i) {
            auto* g = dynamic_cast<HandGrenade*>(fm->createBullet({1, 0}));
            // Almost standing still, the grenade stays clear of the monster at x = 3, so only the
            // draw can set it off.
            g->moveSpeed = 0.01f;
            g->setDir({1, 0});
            tickFrames(2);
            if (g->booming) ++booms;
            tickSeconds(0.65f); // back in the pool either way
            ASSERT_TRUE(g->inPool());
        }
        // With 400 throws the share strays by about 0.025 (one standard deviation), so 0.07 leaves
        // nearly three of them for chance.
        EXPECT_NEAR(static_cast<double>(booms) / throws, c.expected, 0.07) << "level " << c.level;
    }
}

TEST_F(AreaWeapons, ExplosionHitsEverythingInRangeOnceAfterAFifthOfASecond) {
    holdWeapon(FireManagerType::HandGrenade, 8); // range 2, explodes on a draw up to 60
    auto* fm = behaviour<HandGrenadeFM>(FireManagerType::HandGrenade);
    fm->time = -1000.0f;
    // From the origin this one is about 1.9 away, just inside the range of 2, and the other about
    // 4.6, well outside.
    Monster* near = spawnMonster({1.0f, 1.6f});
    Monster* far = spawnMonster({1.0f, 4.5f});
    // A throw explodes about 61 times in 100, so the test retries until one does and judges that
    // one alone. Fifty duds in a row are practically impossible.
    for (int attempt = 0; attempt < 50; ++attempt) {
        auto* g = dynamic_cast<HandGrenade*>(fm->createBullet({1, 0}));
        g->moveSpeed = 0.01f;
        // Set by hand, since the bullet is created directly and not by the weapon's own volley.
        g->damageRadiusM = fm->info()->attackRange();
        g->setDir({1, 0});
        tickFrames(2);
        if (!g->booming) continue;
        EXPECT_EQ(lost(near), 0) << "not yet";
        tickSeconds(0.25f);
        EXPECT_EQ(lost(near), fm->info()->damage());
        EXPECT_EQ(lost(far), 0);
        return;
    }
    FAIL() << "no grenade exploded in 50 throws";
}

TEST_F(AreaWeapons, BurningZoneHitsOnEntryThenEveryThirdOfASecond) {
    holdWeapon(FireManagerType::Intercoms, 1); // damage 10, zone 2 s
    auto* fm = behaviour<IntercomsFM>(FireManagerType::Intercoms);
    fm->time = -1000.0f;
    Monster* m = spawnMonster({0.5f, 0.0f});
    auto* drop = dynamic_cast<Intercoms*>(fm->createBullet({0, 0}));
    drop->setTargetPos({0.5f, 0.0f, 0.0f});
    drop->existTime = 2.0f;
    int guard = 0;
    int hitWhileFalling = 0;
    while (drop->moving && guard++ < 600) {
        // Read before each tick, so the last value is from before the frame in which it lands, and
        // a hit in that frame is not taken for one from the falling body.
        hitWhileFalling = lost(m);
        tickFrames(1);
    }
    ASSERT_FALSE(drop->moving) << "it lands";
    EXPECT_EQ(hitWhileFalling, 0) << "the falling body hits nothing";
    tickFrames(1);
    EXPECT_EQ(lost(m), 10) << "at once as the zone opens on it";
    tickSeconds(0.95f);
    // Ticks at 0.3, 0.6 and 0.9 s fall within the 0.95 s, giving three hits after the first: 40 in
    // all.
    EXPECT_EQ(lost(m), 10 + 3 * 10) << "then every 0.3 s, not at the table's interval";
    // Brings the time since landing to about 2.17 s, past the 2 s set in existTime.
    tickSeconds(1.2f);
    EXPECT_TRUE(drop->inPool()) << "the zone burns for the weapon's duration";
}

TEST_F(AreaWeapons, VolleyWithNothingToAimAtDropsNothingYetRests) {
    holdWeapon(FireManagerType::Intercoms, 4);
    auto* fm = behaviour<IntercomsFM>(FireManagerType::Intercoms);
    fm->time = -1000.0f;
    fm->fireToNearest();
    EXPECT_EQ(fm->bulletsCreated(), 0);
    // The volley still has to run its course: it is not finished at once, only after the wait
    // below, though no bullet was made.
    EXPECT_FALSE(fm->finished);
    tickSeconds(0.55f);
    EXPECT_TRUE(fm->finished);
}

} // namespace
} // namespace cf::weapontest
