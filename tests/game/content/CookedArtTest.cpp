// The cooked atlases hold a body for every monster kind and hero, and the
// pieces of every map look, under the names authored content asks for. A
// rename in the art cooker that the content does not follow fails here
// rather than as white stand-ins in a run.

#include "content/MapId.h"
#include "content/MonsterId.h"
#include "engine/io/FileIO.h"
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace cf {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

class CookedArt : public ::testing::Test {
protected:
    void SetUp() override {
        if (!eng::FileIO::exists(std::filesystem::path(CF_ASSET_DIR) / "manifest.json"))
            GTEST_SKIP() << "this build does not cook art";
        ASSERT_TRUE(atlas.load(CF_ASSET_DIR));
    }

    bool hasPart(const eng::RigInfo& rig, const std::string& part) const {
        return std::any_of(rig.parts.begin(), rig.parts.end(),
                           [&](const eng::RigPartInfo& p) { return p.name == rig.name + "_" + part; });
    }

    // A world body: parts whose sprites exist at the world density, the
    // composed sprite for icons, a size for triggers and shadows.
    void expectBody(const std::string& name) {
        SCOPED_TRACE(name);
        const eng::RigInfo* rig = atlas.rig(name);
        ASSERT_NE(rig, nullptr);
        EXPECT_TRUE(hasPart(*rig, "body"));
        for (const eng::RigPartInfo& part : rig->parts) {
            const eng::Sprite* sprite = atlas.find(part.sprite);
            ASSERT_NE(sprite, nullptr) << part.sprite;
            EXPECT_EQ(sprite->ppu, 128.0f) << part.sprite;
        }
        EXPECT_GT(rig->size.x, 0.2f);
        EXPECT_GT(rig->size.y, 0.2f);
        // The composed picture covers exactly the parts in their setup pose: a
        // part drawn past its own canvas (cut off in the game) or a pivot
        // that moved when the picture was trimmed shows up as a mismatch.
        const eng::Sprite* composed = atlas.find(name);
        ASSERT_NE(composed, nullptr);
        Box parts;
        for (const eng::RigPartInfo& part : rig->parts)
            if (const eng::Sprite* sprite = atlas.find(part.sprite)) parts.add(boxOf(*sprite, part.joint));
        const Box whole = boxOf(*composed, {0, 0});
        const float slack = 4.0f / 128; // faint glow tails trim a little differently at half density
        EXPECT_NEAR(parts.left, whole.left, slack);
        EXPECT_NEAR(parts.right, whole.right, slack);
        EXPECT_NEAR(parts.bottom, whole.bottom, slack);
        EXPECT_NEAR(parts.top, whole.top, slack);
    }

    // World-unit extents of a sprite whose pivot sits at `at`.
    struct Box {
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        void add(const Box& o) {
            left = std::min(left, o.left), right = std::max(right, o.right);
            bottom = std::min(bottom, o.bottom), top = std::max(top, o.top);
        }
    };
    static Box boxOf(const eng::Sprite& s, eng::Vec2 at) {
        const eng::Vec2 size = s.worldSize();
        const float left = at.x - s.pivot.x * size.x, bottom = at.y - s.pivot.y * size.y;
        return {left, left + size.x, bottom, bottom + size.y};
    }

    eng::SpriteAtlas atlas;
};

TEST_F(CookedArt, EveryMonsterKindHasABodyAndBossesAreCrownedAndLarger) {
    float tallestMonster = 0, shortestBoss = 1e9f;
    for (size_t raw = 1; raw < enumCount<MonsterId>(); ++raw) {
        const auto id = static_cast<MonsterId>(raw);
        const std::string name = lower(enumName(id));
        expectBody(name);
        const eng::RigInfo* rig = atlas.rig(name);
        if (!rig) continue;
        const bool boss = id >= MonsterId::Boss1;
        EXPECT_EQ(hasPart(*rig, "crown"), boss) << name;
        if (boss)
            shortestBoss = std::min(shortestBoss, rig->size.y);
        else
            tallestMonster = std::max(tallestMonster, rig->size.y);
    }
    EXPECT_GT(shortestBoss, tallestMonster);
}

TEST_F(CookedArt, HeroesHaveTheLimbsTheirClipsMove) {
    for (const char* hero : {"hero1", "hero2"}) {
        expectBody(hero);
        const eng::RigInfo* rig = atlas.rig(hero);
        if (!rig) continue;
        for (const char* part : {"head", "arm_front", "arm_back", "leg_front", "leg_back"})
            EXPECT_TRUE(hasPart(*rig, part)) << hero << " " << part;
    }
}

TEST_F(CookedArt, EveryMapLookAndWorldItemHasItsSprites) {
    std::vector<std::string> names = {"gem_small",        "gem_medium",     "gem_large",     "firepit",
                                      "pick_jitui",       "pick_xianglian", "pick_xiyinqi",  "pick_jinbi",
                                      "pick_xiaoqiandai", "pick_daqiandai", "pick_sanyecao", "pick_box",
                                      "fx_shadow",        "hero1_shadow"};
    for (size_t raw = 1; raw < enumCount<MapId>(); ++raw) {
        const std::string look = lower(enumName(static_cast<MapId>(raw)));
        for (const char* piece : {"ground_", "wall_"}) names.push_back(piece + look);
        for (int i = 1; i <= 3; ++i) names.push_back("obstacle_" + look + "_" + std::to_string(i));
    }
    for (const std::string& name : names) EXPECT_NE(atlas.find(name), nullptr) << name;
}

} // namespace
} // namespace cf
