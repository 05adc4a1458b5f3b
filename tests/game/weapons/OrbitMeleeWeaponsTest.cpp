// The knife, the coil and the field generator: slashes by facing and
// level, the evolved knife's heal, the coil's ticks, the orbit's timing and
// which gains refresh which weapon.

#include "WeaponWorldFixture.h"

#include "core/EventManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/AttackBox.h"
#include "weapons/DamascusKnifeFM.h"
#include "weapons/MagneticFieldGenerator.h"
#include "weapons/MagneticFieldGeneratorFM.h"
#include "weapons/TeslaCoil.h"
#include "weapons/TeslaCoilFM.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cf::weapontest {
namespace {

// Keeps each heal as an entry of its own, so a test can tell a single heal of 5 from five heals of
// 1 or one of 25.
struct HealJournal {
    std::vector<int32_t> heals;
    void hit(const Payload& p) { heals.push_back(p.asInt()); }
};

class OrbitMelee : public WeaponWorldFixture {
protected:
    void SetUp() override {
        WeaponWorldFixture::SetUp();
        eng::GameObject* display = scene.createObject("display", &hero->transform());
        display->transform().setLocalScale({-1, 1, 1}); // facing right: the art faces left unflipped
        startArmedRun();                                // Hero1 starts with the knife
        knife = behaviour<DamascusKnifeFM>(FireManagerType::DamascusKnife);
        ASSERT_NE(knife, nullptr);
        // The counter climbs by the frame time towards the cooldown, so from -1000 it needs more
        // than 1000 s of ticks before the knife could fire by itself.
        knife->time = -1000.0f; // its own cycle stays out of the way; tests slash by hand
    }
    // Both conditions must hold: a hidden side does not count even if it still names the slash on
    // track 0, nor does a visible side that plays something else there.
    bool slashed(const eng::Ref<eng::SkeletonAnimation>& side) const {
        return side->gameObject().activeSelf() && side->currentName(0) == "daoguang";
    }
    DamascusKnifeFM* knife = nullptr;
};

TEST_F(OrbitMelee, KnifeSlashesOnTheFacedSideAndFromLevel2AlsoMirroredBehind) {
    ASSERT_NE(knife, nullptr);
    knife->fireToNearest();
    EXPECT_TRUE(slashed(knife->rightAnim));
    tickSeconds(0.3f);
    EXPECT_FALSE(slashed(knife->leftAnim)) << "level 1: one slash";
    tickSeconds(0.3f);

    holdWeapon(FireManagerType::DamascusKnife, 2);
    knife->fireToNearest();
    EXPECT_TRUE(slashed(knife->rightAnim));
    // 6 frames, then 6 more below: the two looks at the left side fall at 0.1 s and 0.2 s, on
    // either side of the 0.15 s wait.
    tickSeconds(0.1f);
    EXPECT_FALSE(slashed(knife->leftAnim)) << "the second slash waits 0.15 s";
    tickSeconds(0.1f);
    EXPECT_TRUE(slashed(knife->leftAnim));
    // Negative on both axes amounts to a half turn of the art, so both signs are checked.
    EXPECT_LT(knife->leftAnim->transform().localScale().y, 0.0f) << "mirrored upside down";
    EXPECT_LT(knife->leftAnim->transform().localScale().x, 0.0f);
}

TEST_F(OrbitMelee, SlashHitsEachLivingMonsterOnceAndTheEvolvedKnifeHealsFiveOnce) {
    HealJournal journal;
    EventManager::instance().addListener(GameEvent::PlayerAddHp, Listener::of<&HealJournal::hit>(&journal));
    std::vector<Monster*> crowd;
    for (int i = 0; i < 5; ++i) crowd.push_back(spawnMonster({0.5f + 0.1f * i, 0.35f}));
    Monster* dying = spawnMonster({0.9f, 0.3f}, 1);
    dying->hpManager->subHp(1, false, {});
    // The box and its slash are switched on by hand, so damage() can be called directly with no
    // slash or cooldown in play.
    knife->rightBox->gameObject().setActive(true);
    knife->rightAnim->gameObject().setActive(true);
    tickFrames(3); // the area finds who is inside

    struct Case {
        const char* why;
        bool evolved;
        std::vector<int32_t> heals;
    } cases[] = {{"plain knife: no heal", false, {}}, {"evolved: 5 for five monsters, not 25", true, {5}}};
    // The same five monsters take both cases and are not healed in between, so the expected loss
    // is a running total: 10 after the first case, 20 after the second.
    int32_t hits = 0;
    for (const Case& c : cases) {
        journal.heals.clear();
        knife->info()->setSuperWeapon(c.evolved);
        knife->rightBox->damage(10);
        // The damage is read only after 6 more frames, not straight after the call.
        tickSeconds(0.1f);
        ++hits;
        for (Monster* m : crowd) EXPECT_EQ(lost(m), 10 * hits) << c.why;
        EXPECT_EQ(journal.heals, c.heals) << c.why;
    }
    // Compares addresses only and never reads through `dying`, which died before the area was
    // switched on.
    EXPECT_TRUE(std::none_of(knife->rightBox->list.begin(), knife->rightBox->list.end(),
                             [&](const eng::Ref<Monster>& r) { return r.get() == dying; }))
        << "a dead monster leaves the area's list";

    // Only dead monsters (or firepits) in reach: no heal.
    for (Monster* m : crowd) m->hpManager->subHp(100000, false, {});
    // The last case left its heal of 5 in the journal; without this the check below would fail on
    // the old entry.
    journal.heals.clear();
    // The knife is still evolved from the last case, so a missing heal here comes from the dead
    // targets and not from a plain knife.
    knife->rightBox->damage(10);
    tickSeconds(0.1f);
    EXPECT_TRUE(journal.heals.empty());
}

// Uses the base fixture because OrbitMelee's SetUp has already started the run, and here the
// levels must be gained inside the start-up callback.
TEST_F(WeaponWorldFixture, KnifeLevelledBeforeItsFirstFrameStillSlashesAtItsRange) {
    // The debug start-up list gains and levels a weapon within one frame.
    startArmedRun([this] { holdWeapon(FireManagerType::DamascusKnife, 8); });
    auto* knife = behaviour<DamascusKnifeFM>(FireManagerType::DamascusKnife);
    ASSERT_FLOAT_EQ(knife->info()->attackRange(), 1.2f);
    // The range is read from the parent: the slash's own scale carries the mirroring signs.
    EXPECT_FLOAT_EQ(knife->leftAnim->transform().parent()->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(knife->rightAnim->transform().parent()->localScale().y, 1.2f);
}

TEST_F(OrbitMelee, CoilHitsOnEntryThenEveryIntervalAndAgainOnReentry) {
    holdWeapon(FireManagerType::TeslaCoil, 1); // interval 1.3 s, damage 5
    tickSeconds(0.2f);                         // no cooldown: the field comes 0.1 s after the gain
    auto* fm = behaviour<TeslaCoilFM>(FireManagerType::TeslaCoil);
    ASSERT_TRUE(fm->bullet);
    TeslaCoil* coil = fm->bullet.get();
    // Restarting the counter as the monster appears makes the sums below exact: 3 + 72 frames are
    // 1.25 s, just short of the interval, and 9 more make 1.4 s, past one tick but well before a
    // second at 2.6 s.
    coil->damageTime = 0.0f;
    Monster* m = spawnMonster({0.3f, 0});
    tickFrames(3);
    EXPECT_EQ(lost(m), 5) << "at once on entry";
    tickSeconds(1.2f);
    EXPECT_EQ(lost(m), 5);
    tickSeconds(0.15f);
    EXPECT_EQ(lost(m), 10) << "one tick at 1.3 s";
    // Three frames outside let the coil notice the exit, three inside the entry. That is only
    // about 1.5 s on the counter, so the third hit cannot be the next interval tick.
    m->transform().setPosition({5, 0, 0});
    tickFrames(3);
    m->transform().setPosition({0.3f, 0, 0});
    tickFrames(3);
    EXPECT_EQ(lost(m), 15) << "re-entering hits again at once";
}

TEST_F(OrbitMelee, OnlyTheWeaponsOwnIdentifierRefreshesKnifeAndCoil) {
    holdWeapon(FireManagerType::TeslaCoil, 1);
    tickSeconds(0.2f);
    TeslaCoil* coil = behaviour<TeslaCoilFM>(FireManagerType::TeslaCoil)->bullet.get();
    eng::Transform* knifeArea = knife->rightAnim->transform().parent();
    float coilScale = coil->transform().localScale().x;
    float knifeScale = knifeArea->localScale().x;
    build().addWeaponItemByType(WeaponItemType::FangDaJing); // the range item, identifier 6
    EXPECT_EQ(coil->transform().localScale().x, coilScale);
    EXPECT_EQ(knifeArea->localScale().x, knifeScale);
    build().addWeaponItemByType(WeaponItemType::FangDanYi); // identifier 2: the coil's own
    // The coil now matches its current range, while the knife keeps its old scale until its own
    // item arrives two lines on.
    EXPECT_FLOAT_EQ(coil->transform().localScale().x, coil->getFireManager()->info()->attackRange());
    EXPECT_EQ(knifeArea->localScale().x, knifeScale);
    build().addWeaponItemByType(WeaponItemType::DanYaoBao); // identifier 1: the knife's own
    EXPECT_FLOAT_EQ(knifeArea->localScale().x, knife->info()->attackRange());
}

TEST_F(OrbitMelee, OrbitersGrowForHalfASecondAndShrinkInTheLastHalf) {
    holdWeapon(FireManagerType::MagneticFieldGenerator, 2); // two bodies, duration 3 s, range 1
    auto* fm = behaviour<MagneticFieldGeneratorFM>(FireManagerType::MagneticFieldGenerator);
    fm->fireToNearest();
    ASSERT_EQ(fm->bList.size(), 2u);
    // Kept apart from bList because the list is emptied when the phase ends, and the body is still
    // read after that from its pool.
    MagneticFieldGenerator* body = fm->bList.front().get();
    // Growth and shrinking each take 0.5 s, so 0.25 s and 2.75 s both lie halfway, near radius 0.5
    // of 1; the 0.3 to 0.7 band leaves room for frame steps.
    struct Check {
        float at; // seconds since the activation
        MagneticFieldGeneratorBulletStatus status;
        float radiusMin, radiusMax;
    } checks[] = {
        {0.25f, MagneticFieldGeneratorBulletStatus::Showing, 0.3f, 0.7f},
        {0.6f, MagneticFieldGeneratorBulletStatus::Show, 1.0f, 1.0f},
        {2.4f, MagneticFieldGeneratorBulletStatus::Show, 1.0f, 1.0f},
        {2.75f, MagneticFieldGeneratorBulletStatus::Hiding, 0.3f, 0.7f},
    };
    float t = 0.0f;
    for (const Check& c : checks) {
        // Ticks only the gap since the last check: 15, 21, 108 and 21 frames, which add up to 165
        // frames or 2.75 s.
        tickSeconds(c.at - t);
        t = c.at;
        EXPECT_EQ(body->status, c.status) << "at " << c.at;
        EXPECT_GE(body->curRadius, c.radiusMin - 0.02f) << "at " << c.at;
        EXPECT_LE(body->curRadius, c.radiusMax + 0.02f) << "at " << c.at;
        eng::Vec3 p = body->transform().position();
        // Measured from the world origin, so the centre of the orbit has to stay there for the
        // whole test.
        EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), body->curRadius, 0.05f) << "on its orbit at " << c.at;
    }
    tickSeconds(0.3f); // 3.05 s: the cycle's duration ended
    EXPECT_TRUE(body->inPool());
    EXPECT_TRUE(fm->bList.empty());
    EXPECT_TRUE(fm->finished);
}

} // namespace
} // namespace cf::weapontest
