#include "RenderedFixture.h"
#include "support/TempDir.h"

#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenDrawer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/gl/GlBackend.h"

#include <stb/stb_image.h>

#include <filesystem>
#include <functional>

namespace {

using rendertest::near;
using rendertest::RenderedFixture;
using rendertest::Rgb;

constexpr Rgb black{0, 0, 0};
constexpr Rgb red{255, 0, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb white{255, 255, 255};

// A screen-space drawer built from a lambda.
class LambdaDrawer : public eng::ScreenDrawer {
public:
    explicit LambdaDrawer(std::function<void(eng::DrawList&)> draw) : _draw(std::move(draw)) {}
    void submitScreen(eng::DrawList& list) override { _draw(list); }

private:
    std::function<void(eng::DrawList&)> _draw;
};

class RenderPixels : public RenderedFixture {
protected:
    // A white square sprite `units` wide at `position`, tinted.
    eng::SpriteRenderer* square(eng::Vec2 position, eng::Color color, float units = 2.0f, int order = 0) {
        auto* object = scene->createObject("square");
        object->transform().setPosition(position);
        object->transform().setLocalScale({units, units, 1});
        auto* r = object->addComponent<eng::SpriteRenderer>();
        r->sprite = &eng::SpriteAtlas::white();
        r->color = color;
        r->sortingOrder = order;
        return r;
    }
};

TEST_F(RenderPixels, ASpriteDrawsItsColourWhereTheCameraShowsIt) {
    square({2, 1}, eng::Color::hex(0x33cc66));
    frame();
    // (2, 1) is pixel (70, 60); the square spans 60..80 x 50..70.
    EXPECT_TRUE(near(at(70, 60), {0x33, 0xcc, 0x66})) << at(70, 60)[0] << "," << at(70, 60)[1];
    EXPECT_TRUE(near(at(61, 51), {0x33, 0xcc, 0x66}));
    EXPECT_TRUE(near(at(50, 50), black));
    EXPECT_TRUE(near(at(82, 60), black));

    camera->transform().setPosition({2, 1, -10});
    frame();
    EXPECT_TRUE(near(at(50, 50), {0x33, 0xcc, 0x66}));
}

TEST_F(RenderPixels, ATintMultipliesThePictureAndOnlyOpaqueWhiteLeavesItAsItIs) {
    // One sprite alone in its batch over the black background: a batch of
    // opaque white corners is drawn without its tint, any other with it.
    struct Case {
        eng::Color tint;
        Rgb expected;
        const char* why;
    };
    for (Case c : {Case{eng::Color::white(), white, "opaque white: the picture itself"},
                   Case{eng::Color::white().withAlpha(0.5f), {128, 128, 128}, "white but half transparent"},
                   Case{eng::Color::white().withAlpha(0.0f), black, "white but invisible"},
                   Case{eng::Color::hex(0xff8000), {255, 128, 0}, "opaque orange"}}) {
        auto* r = square({0, 0}, c.tint);
        frame();
        EXPECT_TRUE(near(at(50, 50), c.expected))
            << c.why << ": " << at(50, 50)[0] << "," << at(50, 50)[1] << "," << at(50, 50)[2];
        scene->destroy(&r->gameObject());
    }
}

TEST_F(RenderPixels, FillPhaseBlendsTowardsWhite) {
    struct Case {
        float fill;
        Rgb expected;
    };
    for (Case c : {Case{0.0f, red}, Case{1.0f, white}, Case{0.5f, {255, 128, 128}}}) {
        auto* r = square({0, 0}, eng::Color::hex(0xff0000));
        r->setFloat("_FillPhase", c.fill);
        frame();
        EXPECT_TRUE(near(at(50, 50), c.expected, 4)) << "fill " << c.fill << " gave " << at(50, 50)[1];
        scene->destroy(&r->gameObject());
    }
}

TEST_F(RenderPixels, FadeDissolvesThePictureWithAGlowingEdge) {
    auto* r = square({0, 0}, eng::Color::hex(0x0000ff), 8.0f); // 80x80 pixels
    auto isBlue = [](Rgb p) { return near(p, blue, 8); };
    auto isBackground = [](Rgb p) { return near(p, black, 8); };
    auto isEdge = [](Rgb p) { return p[0] > 100 && p[1] > 40; }; // the orange-gold glow

    frame();
    EXPECT_EQ(countWhere(10, 10, 90, 90, isBlue), 80 * 80);

    r->setFloat("_Fade", 0.5f);
    frame();
    int kept = countWhere(10, 10, 90, 90, isBlue) + countWhere(10, 10, 90, 90, isEdge);
    int gone = countWhere(10, 10, 90, 90, isBackground);
    EXPECT_GT(kept, 80 * 80 / 5);
    EXPECT_GT(gone, 80 * 80 / 5);
    EXPECT_GT(countWhere(10, 10, 90, 90, isEdge), 0);

    r->setFloat("_Fade", 0.0f);
    frame();
    EXPECT_EQ(countWhere(0, 0, 100, 100, isBackground), 100 * 100);
}

// Plain, flashing and dissolving sprites draw with different shaders; in one
// frame each keeps its own look and the sort order holds across them.
TEST_F(RenderPixels, MaterialFamiliesKeepTheirLookAndTheirOrderInOneFrame) {
    square({-3, 0}, eng::Color::hex(0xff0000));                              // plain red
    square({0, 0}, eng::Color::hex(0xff0000))->setFloat("_FillPhase", 1.0f); // flashed white
    square({3, 0}, eng::Color::hex(0xff0000))->setFloat("_Fade", 0.02f);     // nearly gone
    square({0, 3}, eng::Color::hex(0xff0000), 2.0f, 0)->setFloat("_FillPhase", 1.0f);
    square({0, 3}, eng::Color::hex(0x0000ff), 1.0f, 1); // plain, above the flashed one
    frame();
    EXPECT_TRUE(near(at(20, 50), red));
    EXPECT_TRUE(near(at(50, 50), white));
    EXPECT_TRUE(near(at(80, 50), black, 8));
    EXPECT_TRUE(near(at(50, 80), blue));
    EXPECT_TRUE(near(at(50, 88), white)); // the flashed square around the small one
}

TEST_F(RenderPixels, SortKeysDecideWhatIsOnTop) {
    struct Case {
        const char* what;
        int redLayer, redOrder, blueLayer, blueOrder;
        bool redFirst; // created first
        Rgb top;
    };
    const Case cases[] = {
        {"higher order on top", 0, 1, 0, 0, true, red},
        {"higher order on top, made first", 0, 0, 0, 1, false, blue},
        {"layer beats order", 1, -100, 0, 100, true, red},
        {"equal keys: made later on top", 0, 0, 0, 0, true, blue},
        {"equal keys: made later on top (other way)", 0, 0, 0, 0, false, red},
    };
    for (const Case& c : cases) {
        eng::SpriteRenderer* a = nullptr;
        eng::SpriteRenderer* b = nullptr;
        if (c.redFirst) {
            a = square({0, 0}, eng::Color::hex(0xff0000));
            b = square({0, 0}, eng::Color::hex(0x0000ff));
        } else {
            b = square({0, 0}, eng::Color::hex(0x0000ff));
            a = square({0, 0}, eng::Color::hex(0xff0000));
        }
        a->sortingLayer = c.redLayer;
        a->sortingOrder = c.redOrder;
        b->sortingLayer = c.blueLayer;
        b->sortingOrder = c.blueOrder;
        frame();
        EXPECT_TRUE(near(at(50, 50), c.top)) << c.what;
        scene->destroy(&a->gameObject());
        scene->destroy(&b->gameObject());
    }
}

TEST_F(RenderPixels, ScreenSpaceDrawsOverTheWorldAndClipsToItsRectangle) {
    square({0, 0}, eng::Color::hex(0xff0000), 10.0f, 30000);
    LambdaDrawer drawer([](eng::DrawList& list) {
        list.setKeys(eng::DrawSpace::Screen, 0, -30000);
        list.pushClip({0, 0, 50, 100}); // the left half
        list.addSolidRect({10, 10, 80, 80}, eng::Color::hex(0x0000ff));
        list.popClip();
    });
    scene->system<eng::RenderSystem>().addScreenDrawer(drawer);
    frame();
    EXPECT_TRUE(near(at(30, 50), blue));
    EXPECT_TRUE(near(at(70, 50), red));
    scene->system<eng::RenderSystem>().removeScreenDrawer(drawer);
}

TEST_F(RenderPixels, ThousandSpritesOfOneTextureDrawAsOneBatch) {
    for (int i = 0; i < 1000; ++i)
        square({static_cast<float>(i % 40) * 0.25f - 5.0f, static_cast<float>(i / 40) * 0.4f - 5.0f},
               eng::Color::hex(0x808080), 0.2f, i % 7);
    frame();
    EXPECT_EQ(scene->system<eng::RenderSystem>().batches().batches().size(), 1u);
    // In as few draw calls as the driver takes a batch in.
    auto* gl = dynamic_cast<eng::GlBackend*>(eng::RenderBackend::current());
    ASSERT_NE(gl, nullptr);
    int calls = static_cast<int>((1000 + gl->quadsPerCall() - 1) / gl->quadsPerCall());
    EXPECT_EQ(gl->drawCallsLastFrame(), calls);
}

TEST_F(RenderPixels, EverySpriteOfABatchDrawnInPiecesLandsInItsPlaceAndColour) {
    // 400 quads: more than llvmpipe takes in one call, so the batch goes out
    // in pieces, each of which must start at its own corners.
    constexpr int side = 20;
    auto tint = [](int x, int y) { return (x * 12) << 16 | (y * 12) << 8 | 0xcc; };
    for (int i = 0; i < side * side; ++i) {
        int x = i % side, y = i / side;
        square({static_cast<float>(x) * 0.5f - 4.75f, static_cast<float>(y) * 0.5f - 4.75f},
               eng::Color::hex(static_cast<uint32_t>(tint(x, y))), 0.3f);
    }
    frame();
    ASSERT_EQ(scene->system<eng::RenderSystem>().batches().batches().size(), 1u);
    int wrong = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Sprite (x, y) covers pixels 5x+1 .. 5x+3; between sprites is background.
            Rgb expected{x * 12, y * 12, 0xcc};
            if (!near(at(5 * x + 2, 5 * y + 2), expected)) ++wrong;
            if (!near(at(5 * x, 5 * y), black)) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

// The whole rectangle of a sprite as one quad, as sprites were drawn before
// their quads were cut to the part that shows anything.
class WholeSpriteRenderer : public eng::Renderer {
public:
    const eng::Sprite* sprite = nullptr;
    bool flipX = false;
    void submit(eng::DrawList& list) const override {
        eng::Vec2 size = sprite->worldSize();
        float x0 = -sprite->pivot.x * size.x, y0 = -sprite->pivot.y * size.y;
        float x1 = x0 + size.x, y1 = y0 + size.y;
        const eng::Affine2D& m = gameObject().transform().localToWorld();
        eng::Quad q = eng::makeQuad(m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1}),
                                    eng::DrawList::uvBox(*sprite), color, material, sprite->texture);
        if (flipX) eng::setUvs(q, eng::DrawList::uvBox(*sprite), true, false);
        list.add(q);
    }
};

// A sprite with clear texels around its picture draws the same pixels
// through its cut quad as through its whole rectangle, however it is
// placed, and in every material family.
TEST_F(RenderPixels, ACutSpriteDrawsWhatItsWholeRectangleDraws) {
    // 24x20 texels; a soft-edged 9x7 blob at (6, 8) and one glow texel
    // (colour without alpha) at (4, 16); clear elsewhere.
    std::vector<uint8_t> rgba(24 * 20 * 4, 0);
    for (int y = 8; y < 15; ++y)
        for (int x = 6; x < 15; ++x) {
            uint8_t* p = rgba.data() + (y * 24 + x) * 4;
            bool edge = y == 8 || y == 14 || x == 6 || x == 14;
            p[0] = static_cast<uint8_t>(40 + x * 12);
            p[1] = static_cast<uint8_t>(200 - y * 9);
            p[2] = 90;
            p[3] = edge ? 110 : 255;
        }
    auto texture = eng::Texture::fromStraightRgba("blob", 24, 20, rgba.data());
    texture->row(16)[4 * 4 + 1] = 160; // after premultiplying: light that covers nothing
    eng::Sprite sprite;
    sprite.texture = texture.get();
    sprite.pixels = {0, 0, 24, 20};
    sprite.ppu = 4; // 6 x 5 units: 60 x 50 pixels at 10 pixels a unit
    ASSERT_LT(sprite.drawnPixels().width, 24.0f);

    // Texel for pixel on whole pixels the two are the same to the bit. Under
    // filtering, llvmpipe's sampler rounds its weights from the quad's own
    // corner, and so may differ by a few steps where texels blend, as far as
    // the tolerance every pixel test here allows.
    struct Case {
        eng::Vec2 position;
        float degrees, scale;
        bool flipX;
        eng::Color tint;
        float fill, fade;
        int tolerance;
        const char* why;
    };
    const Case cases[] = {
        {{0, 0}, 0, 0.4f, false, eng::Color::white(), 0, 1, 0, "a texel a pixel, on whole pixels"},
        {{0.2f, -0.4f}, 0, 0.4f, true, eng::Color::white(), 0, 1, 3, "a texel a pixel, flipped (filtered)"},
        {{0, 0}, 0, 1, false, eng::Color::white(), 0, 1, 3, "enlarged"},
        {{0.37f, -0.21f}, 0, 1, false, eng::Color::white(), 0, 1, 3, "between pixels"},
        {{0.1f, 0.3f}, 33, 1.3f, false, eng::Color::white(), 0, 1, 3, "turned"},
        {{-0.2f, 0.1f}, 0, 0.25f, true, eng::Color::white(), 0, 1, 3, "shrunk and flipped"},
        {{0.15f, 0}, 12, 1, false, eng::Color::hex(0xff8040).withAlpha(0.7f), 0, 1, 3, "tinted"},
        {{0, 0.25f}, 0, 1, true, eng::Color::white(), 0.6f, 1, 3, "flashing white"},
        {{0.3f, 0.3f}, -20, 1.1f, false, eng::Color::white(), 0, 0.55f, 0, "dissolving: drawn whole"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> frames[2];
        for (int whole = 0; whole < 2; ++whole) {
            auto* object = scene->createObject("sprite");
            object->transform().setPosition(c.position);
            object->transform().setRotation(c.degrees);
            object->transform().setLocalScale({c.scale, c.scale, 1});
            eng::Renderer* r = nullptr;
            if (whole) {
                auto* w = object->addComponent<WholeSpriteRenderer>();
                w->sprite = &sprite;
                w->flipX = c.flipX;
                r = w;
            } else {
                auto* cut = object->addComponent<eng::SpriteRenderer>();
                cut->sprite = &sprite;
                cut->flipX = c.flipX;
                r = cut;
            }
            r->color = c.tint;
            r->setFloat("_FillPhase", c.fill);
            r->setFloat("_Fade", c.fade);
            frame();
            frames[whole] = pixels;
            scene->destroy(object);
        }
        int differing = 0, largest = 0;
        for (size_t i = 0; i < frames[0].size(); ++i) {
            int d = std::abs(frames[0][i] - frames[1][i]);
            differing += d != 0;
            largest = std::max(largest, d);
        }
        EXPECT_LE(largest, c.tolerance) << c.why << ": " << differing << " colour values differ, by up to " << largest;
    }
}

TEST_F(RenderPixels, MeshPartsAndLinesDrawInTheirColours) {
    auto* mesh = scene->createObject("mesh")->addComponent<eng::MeshRenderer>();
    eng::MeshPart body;
    body.sprite = &eng::SpriteAtlas::white();
    body.local = eng::Affine2D::trs({-2, 0}, 0, {2, 2});
    body.color = eng::Color::hex(0xff0000);
    eng::MeshPart wing = body;
    wing.local = eng::Affine2D::trs({2, 0}, 0, {2, 2});
    wing.color = eng::Color::hex(0x0000ff);
    // The wing as two triangles covering the same square.
    wing.vertices = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    wing.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    wing.triangles = {0, 1, 2, 0, 2, 3};
    mesh->parts = {body, wing};

    auto* line = scene->createObject("line")->addComponent<eng::LineRenderer>();
    line->points = {{-4, 3}, {4, 3}, {4, -3}};
    line->width = 0.6f;
    line->color = eng::Color::hex(0x00ff00);
    frame();
    EXPECT_TRUE(near(at(30, 50), red));
    EXPECT_TRUE(near(at(70, 50), blue));
    EXPECT_TRUE(near(at(50, 80), {0, 255, 0})); // on the top segment
    EXPECT_TRUE(near(at(90, 60), {0, 255, 0})); // on the right segment
    EXPECT_TRUE(near(at(92, 82), {0, 255, 0})); // the mitred outer corner is filled
    EXPECT_TRUE(near(at(50, 70), black));
}

bool isLit(Rgb p) { return p[0] + p[1] + p[2] > 60; }

TEST_F(RenderPixels, TextDrawsInsideItsBoxInItsMarkupColours) {
    eng::TextLayout layout;
    eng::TextStyle style;
    style.fontSize = 20;
    style.color = eng::Color::hex(0xffffff);
    layout.build("<color=#ff0000>Hi</color>", style, {10, 40, 80, 40});
    LambdaDrawer drawer([&](eng::DrawList& list) { layout.appendTo(list); });
    scene->system<eng::RenderSystem>().addScreenDrawer(drawer);
    frame();
    int inside = countWhere(10, 40, 90, 80, isLit);
    int outside = countWhere(0, 0, 100, 100, isLit) - inside;
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(countWhere(10, 40, 90, 80, [](Rgb p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; }), 10);
    scene->system<eng::RenderSystem>().removeScreenDrawer(drawer);
}

TEST_F(RenderPixels, OutlinedWorldTextDrawsItsOutlineAroundTheGlyphs) {
    auto* text = scene->createObject("number")->addComponent<eng::TextRenderer>();
    text->text = "88";
    text->style.fontSize = 3.0f; // 30 pixels
    text->style.color = eng::Color::hex(0xffffff);
    text->style.outlineWidth = 0.3f;
    text->style.outlineColor = eng::Color::hex(0xff0000);
    frame();
    int fill = countWhere(0, 0, 100, 100, [](Rgb p) { return near(p, white, 10); });
    int outline = countWhere(0, 0, 100, 100, [](Rgb p) { return near(p, red, 10); });
    EXPECT_GT(fill, 40);
    EXPECT_GT(outline, 40);
    // Centred on the object: lit pixels on both sides of the middle.
    EXPECT_GT(countWhere(20, 30, 50, 70, isLit), 20);
    EXPECT_GT(countWhere(50, 30, 80, 70, isLit), 20);
}

TEST_F(RenderPixels, ScreenshotWritesTheFrameAsPng) {
    square({-2.5f, 0}, eng::Color::hex(0xff0000), 5.0f)->transform().setLocalScale({5, 10, 1}); // the left half
    square({2.5f, 2.5f}, eng::Color::hex(0x0000ff), 5.0f);                                      // the top-right quarter
    frame();
    std::filesystem::path file = testsupport::uniqueTempPath("shot").concat(".png");
    std::string error;
    ASSERT_TRUE(eng::Screenshot::capture(file.string(), &error)) << error;
    int w = 0, h = 0, n = 0;
    unsigned char* png = stbi_load(file.string().c_str(), &w, &h, &n, 3);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 100);
    // Rows in the file go top-down; the left half is red top to bottom.
    auto pixel = [&](int x, int yFromTop) {
        const unsigned char* p = png + (yFromTop * w + x) * 3;
        return Rgb{p[0], p[1], p[2]};
    };
    EXPECT_TRUE(near(pixel(10, 5), red));
    EXPECT_TRUE(near(pixel(10, 94), red));
    EXPECT_TRUE(near(pixel(90, 10), blue));
    EXPECT_TRUE(near(pixel(90, 90), black));
    stbi_image_free(png);
    std::filesystem::remove(file);
}

} // namespace
