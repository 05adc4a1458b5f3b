#include "engine/render/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using eng::DrawList;
using eng::DrawSpace;

eng::Sprite spriteOn(const eng::Texture& texture, eng::Rect pixels, float ppu = 100.0f) {
    eng::Sprite s;
    s.name = "s";
    s.texture = &texture;
    s.pixels = pixels;
    s.ppu = ppu;
    return s;
}

// Every texel opaque white: a sprite on it is drawn whole.
void fillOpaque(eng::Texture& texture) {
    for (int y = 0; y < texture.height(); ++y) std::fill_n(texture.row(y), texture.width() * 4, uint8_t{255});
    texture.markDirtyRows(0, texture.height());
}

// The colour's red channel tags each quad so that order can be read back.
void addTagged(DrawList& list, DrawSpace space, int layer, int order, float tag) {
    list.setKeys(space, layer, order);
    list.addSolidRect({0, 0, 1, 1}, {tag, 0, 0, 1});
}

std::vector<float> drawnTags(const DrawList& list) {
    std::vector<float> tags;
    for (size_t i = 0; i < list.size(); ++i) tags.push_back(list.sorted(i).quad.color.r);
    return tags;
}

TEST(DrawList, SortsBySpaceThenLayerThenOrderThenSubmission) {
    DrawList list;
    addTagged(list, DrawSpace::Screen, -5, -5, 0.9f);
    addTagged(list, DrawSpace::World, 2, 0, 0.6f);
    addTagged(list, DrawSpace::World, 0, 7, 0.3f);
    addTagged(list, DrawSpace::World, 0, -3, 0.1f);
    addTagged(list, DrawSpace::World, 0, 7, 0.4f); // same keys as 0.3: after it
    addTagged(list, DrawSpace::World, 2, -1, 0.5f);
    addTagged(list, DrawSpace::World, 0, 1000000, 0.45f); // clamps to the highest order
    list.sort();
    EXPECT_EQ(drawnTags(list), (std::vector<float>{0.1f, 0.3f, 0.4f, 0.45f, 0.5f, 0.6f, 0.9f}));
}

// The sort moves keys by bytes; a big frame with keys spread over every
// byte of layer and order must come out as a stable sort would put it. One
// list serves frames that grow and shrink, as the render system's does: the
// keys and their scratch trade places when a frame sorts, and must still
// hold every entry of a larger frame after.
TEST(DrawList, BigFramesSortAsAStableSortOfTheirKeys) {
    DrawList list;
    std::mt19937 random(5);
    std::uniform_int_distribution<int> layer(-300, 300), order(-40000, 40000), few(0, 3), space(0, 1);
    struct Key {
        int space, layer, order;
        float tag;
    };
    // Wide frames spread keys over every byte (an even number of passes);
    // narrow ones differ in a few orders only (one pass).
    struct Frame {
        int size;
        bool wide;
    };
    for (Frame frame : {Frame{3000, true}, Frame{100, false}, Frame{5000, true}, Frame{6000, false}}) {
        const int frameSize = frame.size;
        list.clear();
        std::vector<Key> keys;
        for (int i = 0; i < frameSize; ++i) {
            // A third of them share keys, so that submission order decides.
            Key k = frame.wide ? Key{space(random), few(random) == 0 ? 1 : layer(random),
                                     few(random) == 0 ? 7 : order(random), static_cast<float>(i) / 8192.0f}
                               : Key{0, 1, few(random), static_cast<float>(i) / 8192.0f};
            keys.push_back(k);
            addTagged(list, k.space ? DrawSpace::Screen : DrawSpace::World, k.layer, k.order, k.tag);
        }
        list.sort();
        std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
            return std::tie(a.space, a.layer, a.order) < std::tie(b.space, b.layer, b.order);
        });
        std::vector<float> expected;
        for (const Key& k : keys) expected.push_back(std::clamp(k.order, -32768, 32767) == k.order ? k.tag : -1.0f);
        std::vector<float> drawn = drawnTags(list);
        ASSERT_EQ(drawn.size(), expected.size()) << "frame of " << frameSize;
        for (size_t i = 0; i < drawn.size(); ++i)
            if (expected[i] < 0) drawn[i] = -1.0f; // orders beyond the range clamp: their place is not the stable one
        EXPECT_EQ(drawn, expected) << "frame of " << frameSize;
    }
}

TEST(DrawList, SpritesArePlacedAroundTheirPivotAndFlipByTheirUvs) {
    eng::Texture texture("t", 200, 100);
    fillOpaque(texture);
    eng::Sprite sprite = spriteOn(texture, {50, 0, 100, 50});
    sprite.pivot = {0.5f, 0.0f}; // bottom centre
    DrawList list;
    list.addSprite(sprite, eng::Affine2D::trs({3, 4}, 0, {2, 2}), eng::Color::white());
    const eng::Quad& q = list.entries().back().quad;
    // 100x50 px at 100 ppu is 1 x 0.5 units, doubled by the scale.
    EXPECT_FLOAT_EQ(q.corners[0].x, 2.0f);
    EXPECT_FLOAT_EQ(q.corners[0].y, 4.0f);
    EXPECT_FLOAT_EQ(q.corners[2].x, 4.0f);
    EXPECT_FLOAT_EQ(q.corners[2].y, 5.0f);
    // Bottom-left corner samples the region's bottom-left: u 0.25, v 0.5 (v down).
    EXPECT_FLOAT_EQ(q.uvs[0].x, 0.25f);
    EXPECT_FLOAT_EQ(q.uvs[0].y, 0.5f);
    EXPECT_FLOAT_EQ(q.uvs[2].x, 0.75f);
    EXPECT_FLOAT_EQ(q.uvs[2].y, 0.0f);

    list.addSprite(sprite, {}, eng::Color::white(), {}, true, false);
    const eng::Quad& flipped = list.entries().back().quad;
    EXPECT_FLOAT_EQ(flipped.uvs[0].x, 0.75f);
    EXPECT_FLOAT_EQ(flipped.uvs[1].x, 0.25f);

    // In screen space a sprite is as many pixels as it has.
    list.setKeys(DrawSpace::Screen, 0, 0);
    list.addSprite(sprite, eng::Affine2D::trs({0, 0}, 0, {1, 1}), eng::Color::white());
    const eng::Quad& onScreen = list.entries().back().quad;
    EXPECT_FLOAT_EQ(onScreen.corners[2].x - onScreen.corners[0].x, 100.0f);
    EXPECT_FLOAT_EQ(onScreen.corners[2].y - onScreen.corners[0].y, 50.0f);
}

// A sprite's quad covers only the texels that can show anything, with one
// texel of border (linear filtering reaches that far), and keeps each
// corner's uv where the whole quad would sample it; flipped, the cut part
// mirrors inside the whole rectangle.
TEST(DrawList, ASpriteQuadIsCutToItsDrawnPartWithOneTexelToSpare) {
    struct Case {
        eng::Rect drawnTexels; // texels set within the sprite's 16x8 rectangle at (8, 4) of a 32x16 texture
        bool glowOnly;         // colour bytes without alpha (an additive glow): still drawn
        bool flipX, flipY;
        eng::Rect expected; // the quad's rectangle in sprite pixels, from the bottom-left
        const char* why;
    };
    const Case cases[] = {
        {{0, 0, 16, 8}, false, false, false, {0, 0, 16, 8}, "nothing clear: the whole rectangle"},
        {{4, 2, 6, 3}, false, false, false, {3, 2, 8, 5}, "clear all round: cut with one texel to spare"},
        {{0, 0, 3, 8}, false, false, false, {0, 0, 4, 8}, "clear on the right only"},
        {{4, 2, 6, 3}, false, true, false, {5, 2, 8, 5}, "flipped across: the cut part mirrors"},
        {{4, 2, 6, 3}, false, false, true, {3, 1, 8, 5}, "flipped upside down"},
        {{15, 7, 1, 1}, true, false, false, {14, 0, 2, 2}, "a glow texel (colour, no alpha) is drawn"},
    };
    for (const Case& c : cases) {
        eng::Texture texture("t", 32, 16);
        for (int y = 0; y < static_cast<int>(c.drawnTexels.height); ++y)
            for (int x = 0; x < static_cast<int>(c.drawnTexels.width); ++x) {
                uint8_t* texel = texture.row(4 + static_cast<int>(c.drawnTexels.y) + y) +
                                 (8 + static_cast<int>(c.drawnTexels.x) + x) * 4;
                texel[0] = 200;
                texel[3] = c.glowOnly ? 0 : 255;
            }
        eng::Sprite sprite = spriteOn(texture, {8, 4, 16, 8}, 1); // 1 ppu: sprite pixels are world units
        sprite.pivot = {0, 0};
        DrawList list;
        list.addSprite(sprite, {}, eng::Color::white(), {}, c.flipX, c.flipY);
        const eng::Quad& q = list.entries().back().quad;
        EXPECT_FLOAT_EQ(q.corners[0].x, c.expected.x) << c.why;
        EXPECT_FLOAT_EQ(q.corners[0].y, c.expected.y) << c.why;
        EXPECT_FLOAT_EQ(q.corners[2].x, c.expected.xMax()) << c.why;
        EXPECT_FLOAT_EQ(q.corners[2].y, c.expected.yMax()) << c.why;
        // Each corner samples the texel the whole quad has at that point:
        // u from the left of the texture, v down from its top row.
        for (int i = 0; i < 4; ++i) {
            float x = q.corners[i].x, y = q.corners[i].y;
            float pictureX = c.flipX ? 16 - x : x, pictureY = c.flipY ? y : 8 - y;
            EXPECT_FLOAT_EQ(q.uvs[i].x, (8 + pictureX) / 32) << c.why << ", corner " << i;
            EXPECT_FLOAT_EQ(q.uvs[i].y, (4 + pictureY) / 16) << c.why << ", corner " << i;
        }
    }
}

// The drawn part is found once and found again when the picture changes.
TEST(DrawList, TheDrawnPartFollowsThePicture) {
    eng::Texture texture("t", 8, 8);
    eng::Sprite sprite = spriteOn(texture, {0, 0, 8, 8}, 1);
    EXPECT_EQ(sprite.drawnPixels().width, 0.0f) << "every texel clear: nothing to draw";
    texture.row(3)[3 * 4 + 3] = 255;
    EXPECT_EQ(sprite.drawnPixels().width, 0.0f) << "kept until the texture says it changed";
    texture.markDirtyRows(3, 1);
    eng::Rect drawn = sprite.drawnPixels();
    EXPECT_EQ(drawn.x, 2.0f);
    EXPECT_EQ(drawn.y, 2.0f);
    EXPECT_EQ(drawn.width, 3.0f);
    EXPECT_EQ(drawn.height, 3.0f);
    sprite.pixels = {4, 0, 4, 8};
    EXPECT_EQ(sprite.drawnPixels().width, 0.0f) << "another rectangle of the same texture";
}

// Only a quad that shows its texture texel for pixel may be drawn without
// filtering: anything else would change its pixels.
TEST(Batcher, AQuadIsTexelForPixelOnlyWhenUprightOnWholePixelsAtOneTexelAPixel) {
    eng::Texture texture("t", 64, 32);
    auto quad = [&](eng::Vec2 at, eng::Vec2 size, eng::UvBox uv) {
        return eng::makeQuad(at, {at.x + size.x, at.y}, {at.x + size.x, at.y + size.y}, {at.x, at.y + size.y}, uv,
                             eng::Color::white(), {}, &texture);
    };
    const eng::UvBox texels{8 / 64.0f, 4 / 32.0f, 24 / 64.0f, 12 / 32.0f}; // 16x8 texels at (8, 4)
    struct Case {
        eng::Quad q;
        eng::Vec2 scale, offset;
        bool expected;
        const char* why;
    };
    eng::Quad flipped = quad({10, 20}, {16, 8}, texels);
    eng::setUvs(flipped, texels, true, false);
    eng::Quad turned = quad({10, 20}, {16, 8}, texels);
    std::swap(turned.corners[1], turned.corners[3]);
    const Case cases[] = {
        {quad({10, 20}, {16, 8}, texels), {1, 1}, {0, 0}, true, "16x8 pixels showing 16x8 texels"},
        {quad({1, 2}, {1.6f, 0.8f}, texels), {10, 10}, {0, 0}, true, "world units scaled to whole pixels"},
        {quad({10.5f, 20}, {16, 8}, texels), {1, 1}, {0, 0}, false, "half a pixel off"},
        {quad({10, 20}, {32, 16}, texels), {1, 1}, {0, 0}, false, "enlarged"},
        {quad({10, 20}, {16, 8}, {8.5f / 64, 4 / 32.0f, 24.5f / 64, 12 / 32.0f}),
         {1, 1},
         {0, 0},
         false,
         "uvs between texels"},
        {flipped, {1, 1}, {0, 0}, false, "flipped"},
        {turned, {1, 1}, {0, 0}, false, "turned a quarter"},
        {eng::makeQuad({10, 20}, {26, 20}, {26, 28}, {10, 28}, texels, eng::Color::white(), {}, nullptr),
         {1, 1},
         {0, 0},
         false,
         "solid colour"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::texelForPixel(c.q, c.scale, c.offset), c.expected) << c.why;
}

TEST(DrawList, NineSliceKeepsBordersAndShrinksThemInSmallRectangles) {
    eng::Texture texture("t", 64, 64);
    eng::Sprite sprite = spriteOn(texture, {0, 0, 64, 64});
    sprite.border[0] = 10; // left
    sprite.border[1] = 20; // bottom
    sprite.border[2] = 10; // right
    sprite.border[3] = 4;  // top
    DrawList list;
    list.addSpriteRect(sprite, {0, 0, 200, 100}, eng::Color::white());
    ASSERT_EQ(list.size(), 9u);
    const eng::Quad& bottomLeft = list.entries()[0].quad;
    EXPECT_FLOAT_EQ(bottomLeft.corners[2].x, 10.0f);
    EXPECT_FLOAT_EQ(bottomLeft.corners[2].y, 20.0f);
    // Its texture corner: 10 px in from the left, 20 px up from the bottom.
    EXPECT_FLOAT_EQ(bottomLeft.uvs[2].x, 10.0f / 64.0f);
    EXPECT_FLOAT_EQ(bottomLeft.uvs[2].y, 44.0f / 64.0f);
    const eng::Quad& topRight = list.entries()[8].quad;
    EXPECT_FLOAT_EQ(topRight.corners[0].x, 190.0f);
    EXPECT_FLOAT_EQ(topRight.corners[0].y, 96.0f);

    list.clear();
    list.addSpriteRect(sprite, {0, 0, 10, 100}, eng::Color::white(), 1.0f); // narrower than both side borders
    // The centre column vanishes; the side columns share the width.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_FLOAT_EQ(list.entries()[0].quad.corners[2].x, 5.0f);

    list.clear();
    list.addSpriteRect(sprite, {0, 0, 200, 100}, eng::Color::white(), 0.5f);
    EXPECT_FLOAT_EQ(list.entries()[0].quad.corners[2].x, 5.0f);
}

TEST(Batcher, OneBatchPerRunOfTextureSpaceAndClip) {
    eng::Texture atlasA("a", 4, 4), atlasB("b", 4, 4);
    eng::Sprite a = spriteOn(atlasA, {0, 0, 4, 4}, 4), b = spriteOn(atlasB, {0, 0, 4, 4}, 4);
    DrawList list;
    for (int i = 0; i < 3; ++i) list.addSprite(a, {}, eng::Color::white());
    list.addSprite(b, {}, eng::Color::white());
    list.addSprite(a, {}, eng::Color::white());
    list.setKeys(DrawSpace::Screen, 0, 0);
    list.addSpriteRect(a, {10, 10, 5, 5}, eng::Color::white());
    list.pushClip({0, 0, 50, 50});
    list.addSpriteRect(a, {10, 10, 5, 5}, eng::Color::white());
    list.addSpriteRect(a, {20, 10, 5, 5}, eng::Color::white());
    list.popClip();
    list.sort();
    eng::Batcher batcher;
    batcher.build(list, {-5, -5, 10, 10}, {100, 100});
    const auto& batches = batcher.batches();
    ASSERT_EQ(batches.size(), 5u);
    std::vector<uint32_t> counts;
    for (const auto& batch : batches) counts.push_back(batch.quadCount);
    EXPECT_EQ(counts, (std::vector<uint32_t>{3, 1, 1, 1, 2}));
    EXPECT_EQ(batches[1].texture, &atlasB);
    EXPECT_EQ(batches[3].space, DrawSpace::Screen);
    EXPECT_TRUE(batches[4].clipped);
    EXPECT_EQ(batcher.vertices().size() + batcher.plainVertices().size(), 8u * 4u);
}

// Each material family has its own shader, so a run of one texture breaks
// where the family changes, and only there; the bytes decide the family.
TEST(Batcher, SplitsRunsWhereTheMaterialFamilyChanges) {
    eng::Texture atlas("a", 4, 4);
    eng::Sprite a = spriteOn(atlas, {0, 0, 4, 4}, 4);
    struct Case {
        float fill, fade;
        eng::MaterialFamily family;
        const char* why;
    };
    const Case cases[] = {
        {0.0f, 1.0f, eng::MaterialFamily::Plain, "untouched material"},
        {0.001f, 1.0f, eng::MaterialFamily::Plain, "a fill phase that rounds to byte 0 draws plain"},
        {0.5f, 1.0f, eng::MaterialFamily::Fill, "flashing"},
        {0.0f, 0.999f, eng::MaterialFamily::Plain, "a fade that rounds to byte 255 does not dissolve"},
        {0.0f, 0.99f, eng::MaterialFamily::Dissolve, "dissolving"},
        {1.0f, 0.5f, eng::MaterialFamily::Dissolve, "flashing while dissolving"},
    };
    DrawList list;
    for (const Case& c : cases) {
        list.addSprite(a, {}, eng::Color::white(), {c.fill, c.fade});
        list.addSprite(a, {}, eng::Color::white(), {c.fill, c.fade});
    }
    list.sort();
    eng::Batcher batcher;
    batcher.build(list, {-5, -5, 10, 10}, {100, 100});
    std::vector<eng::MaterialFamily> expected;
    for (const Case& c : cases)
        if (expected.empty() || expected.back() != c.family) expected.push_back(c.family);
    std::vector<eng::MaterialFamily> families;
    uint32_t quads = 0;
    for (const auto& batch : batcher.batches()) {
        families.push_back(batch.family);
        quads += batch.quadCount;
    }
    EXPECT_EQ(families, expected);
    EXPECT_EQ(quads, 12u);
}

TEST(Batcher, SkipsQuadsOutOfViewInvisibleOrFullyFaded) {
    DrawList list;
    list.addSolidRect({0, 0, 1, 1}, eng::Color::white());  // in view
    list.addSolidRect({20, 0, 1, 1}, eng::Color::white()); // right of the view
    list.addSolidRect({0, 0, 1, 1}, eng::Color::clear());  // transparent
    eng::Quad faded = list.entries()[0].quad;
    faded.material.fade = 0.0f;
    list.add(faded);
    list.setKeys(DrawSpace::Screen, 0, 0);
    list.addSolidRect({-30, 0, 10, 10}, eng::Color::white()); // left of the screen
    list.pushClip({50, 50, 10, 10});
    list.addSolidRect({0, 0, 10, 10}, eng::Color::white()); // outside its clip
    list.popClip();
    list.sort();
    eng::Batcher batcher;
    batcher.build(list, {-5, -5, 10, 10}, {100, 100});
    EXPECT_EQ(batcher.culledQuads(), 5u);
    ASSERT_EQ(batcher.batches().size(), 1u);
    EXPECT_EQ(batcher.batches()[0].quadCount, 1u);
}

TEST(RenderSystem, CollectsEnabledRenderersOfActiveObjectsOnly) {
    eng::Scene scene;
    auto* shown = scene.createObject("shown")->addComponent<eng::SpriteRenderer>();
    auto* disabled = scene.createObject("disabled")->addComponent<eng::SpriteRenderer>();
    auto* inactive = scene.createObject("inactive")->addComponent<eng::SpriteRenderer>();
    auto* destroyed = scene.createObject("destroyed")->addComponent<eng::SpriteRenderer>();
    eng::Texture texture("t", 1, 1);
    eng::Sprite sprite = spriteOn(texture, {0, 0, 1, 1}, 1);
    for (auto* r : {shown, disabled, inactive, destroyed}) r->sprite = &sprite;
    disabled->setEnabled(false);
    inactive->gameObject().setActive(false);
    scene.destroy(&destroyed->gameObject());
    scene.tick(1.0f / 60.0f);

    auto& system = scene.system<eng::RenderSystem>();
    EXPECT_EQ(system.rendererCount(), 1u);
    system.buildFrame();
    EXPECT_EQ(system.drawList().size(), 1u);

    inactive->gameObject().setActive(true);
    disabled->setEnabled(true);
    system.buildFrame();
    EXPECT_EQ(system.drawList().size(), 3u);
}

TEST(RenderSystem, DrawsNothingWithoutABackend) {
    eng::Scene scene;
    auto* r = scene.createObject("r")->addComponent<eng::SpriteRenderer>();
    eng::Texture texture("t", 1, 1);
    eng::Sprite sprite = spriteOn(texture, {0, 0, 1, 1}, 1);
    r->sprite = &sprite;
    scene.tick(1.0f / 60.0f);
    EXPECT_EQ(scene.system<eng::RenderSystem>().drawList().size(), 0u);
}

} // namespace
