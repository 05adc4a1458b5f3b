#include "RenderedFixture.h"

#include "engine/core/Log.h"
#include "engine/io/FileIO.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <stb/stb_image_write.h>
#include <webp/encode.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A cooked-art folder made on the spot: one 4x2 page whose left half is
// opaque red and right half half-transparent blue, and a manifest.
class AtlasFolder {
public:
    // With writePage false the manifest still names atlas0.png but no such file exists, which is
    // how the missing page case is set up.
    explicit AtlasFolder(const std::string& manifest, bool writePage = true) {
        dir = testsupport::uniqueTempPath("atlas");
        fs::create_directories(dir);
        if (writePage) {
            const uint8_t pixels[4 * 2 * 4] = {
                255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 128, 0, 0, 255, 128,
                255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 128, 0, 0, 255, 128,
            };
            // The last argument is the row stride in bytes: 4 pixels of 4 channels make 16.
            stbi_write_png((dir / "atlas0.png").string().c_str(), 4, 2, 4, pixels, 16);
        }
        eng::FileIO::writeAllTextAtomic(dir / "manifest.json", manifest);
    }
    // Runs on every way out of a test, including the early return of a failed ASSERT, so the
    // folder does not outlive it.
    ~AtlasFolder() { fs::remove_all(dir); }
    fs::path dir;
};

// Both good sprites are 2x2 pixels, but ppu (pixels per unit) sets their world size: red is 2 / 2
// = 1 unit wide, blue 2 / 1 = 2 units. The only page has index 0, so the 3 in "broken" points
// nowhere.
const char* goodManifest = R"({"atlases":[{"file":"atlas0.png","width":4,"height":2}],
 "sprites":{"red":{"atlas":0,"x":0,"y":0,"w":2,"h":2,"pivotX":0.5,"pivotY":0,"ppu":2},
            "blue":{"atlas":0,"x":2,"y":0,"w":2,"h":2,"pivotX":0.25,"pivotY":0.75,"ppu":1,"border":[1,0,1,0]},
            "broken":{"atlas":3,"x":0,"y":0,"w":2,"h":2}}})";

TEST(SpriteAtlas, ReadsSpritesFromTheManifest) {
    AtlasFolder folder(goodManifest);
    eng::LogCapture log;
    eng::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.load(folder.dir));
    EXPECT_EQ(atlas.pageCount(), 1u);
    EXPECT_EQ(atlas.spriteCount(), 2u); // "broken" names a page that does not exist
    EXPECT_TRUE(log.contains("skipped 1 malformed"));

    const eng::Sprite* red = atlas.find("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->pixels, (eng::Rect{0, 0, 2, 2}));
    EXPECT_EQ(red->worldSize(), (eng::Vec2{1, 1}));
    EXPECT_EQ(red->pivot, (eng::Vec2{0.5f, 0}));
    const eng::Sprite* blue = atlas.find("blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_TRUE(blue->sliced());
    EXPECT_EQ(blue->border[0], 1.0f);
    EXPECT_EQ(blue->border[2], 1.0f);
    // Straight alpha in the file, premultiplied in memory: 0,0,255,128 -> 0,0,128,128.
    const auto& px = blue->texture->pixels();
    // Texel 2 of the first row is the first blue one, so its blue is at byte 10 and its alpha at
    // byte 11. Both rows of the page are alike, so the result does not depend on which row is
    // stored first.
    EXPECT_EQ(px[2 * 4 + 2], 128);
    EXPECT_EQ(px[2 * 4 + 3], 128);
}

TEST(SpriteAtlas, AnUnknownNameIsNullAndLoggedOnce) {
    AtlasFolder folder(goodManifest);
    eng::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.load(folder.dir));
    // Created after load() because the manifest's broken entry logs there too; the count below is
    // about find() alone.
    eng::LogCapture log;
    EXPECT_EQ(atlas.find("green"), nullptr);
    EXPECT_EQ(atlas.find("green"), nullptr);
    EXPECT_EQ(log.count("no sprite named \"green\""), 1u);
}

// A failed load() changes what find() does: any name then gives a usable sprite, whereas after a
// good load an unknown name gives null. Callers can go on drawing without art.
TEST(SpriteAtlas, WithoutUsableArtEveryNameIsAWhiteStandIn) {
    struct Case {
        const char* what;
        const char* manifest; // null: no manifest at all
    };
    // A null manifest leaves the folder empty. The third case is valid JSON whose "sprites" is an
    // array where an object is expected.
    for (Case c : {Case{"no manifest", nullptr}, Case{"not json", "{oops"}, Case{"wrong shape", R"({"sprites":[]})"}}) {
        fs::path dir = testsupport::uniqueTempPath("atlas_fallback");
        fs::create_directories(dir);
        if (c.manifest) eng::FileIO::writeAllTextAtomic(dir / "manifest.json", c.manifest);
        eng::LogCapture log;
        eng::SpriteAtlas atlas;
        EXPECT_FALSE(atlas.load(dir)) << c.what;
        EXPECT_FALSE(log.lines().empty()) << c.what;
        const eng::Sprite* sprite = atlas.find("Hero/idle");
        ASSERT_NE(sprite, nullptr) << c.what;
        EXPECT_EQ(sprite->name, "Hero/idle");
        EXPECT_EQ(sprite->worldSize(), (eng::Vec2{1, 1}));
        EXPECT_EQ(sprite->texture->pixels()[3], 255);
        fs::remove_all(dir);
    }
}

TEST(SpriteAtlas, AMissingPageDrawsItsSpritesWhite) {
    AtlasFolder folder(goodManifest, false);
    eng::LogCapture log;
    eng::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.load(folder.dir));
    EXPECT_TRUE(log.contains("atlas0.png"));
    const eng::Sprite* red = atlas.find("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->texture->width(), 1);
    EXPECT_EQ(red->worldSize(), (eng::Vec2{1, 1})); // still its own size
}

// A page is opened by its header and its texels read when first asked for:
// a page whose header is sound but whose data is damaged (cut short, or
// replaced after the atlas was loaded) keeps its size and draws white, and
// says so once, when first read.
TEST(SpriteAtlas, APageWhoseTexelsCannotBeReadDrawsWhiteWhenFirstRead) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage; // applied to the page file after load()
        bool cutBeforeLoad;
    };
    auto cutShort = [](const fs::path& page) {
        std::string bytes = *eng::FileIO::readAllText(page);
        eng::FileIO::writeAllTextAtomic(page, bytes.substr(0, 40)); // the header and part of a chunk
    };
    auto resized = [](const fs::path& page) {
        const uint8_t pixels[2 * 2 * 4] = {};
        stbi_write_png(page.string().c_str(), 2, 2, 4, pixels, 8);
    };
    for (const Case& c : {Case{"cut short", cutShort, true}, Case{"cut after loading", cutShort, false},
                          Case{"another size after loading", resized, false}}) {
        AtlasFolder folder(goodManifest);
        const fs::path page = folder.dir / "atlas0.png";
        if (c.cutBeforeLoad) c.damage(page);
        eng::SpriteAtlas atlas;
        ASSERT_TRUE(atlas.load(folder.dir)) << c.what;
        if (!c.cutBeforeLoad) c.damage(page);
        const eng::Sprite* red = atlas.find("red");
        ASSERT_NE(red, nullptr) << c.what;
        EXPECT_EQ(red->texture->width(), 4) << c.what;
        EXPECT_EQ(red->texture->height(), 2) << c.what;
        eng::LogCapture log;
        const std::vector<uint8_t> px = red->texture->pixels();
        EXPECT_EQ(px, std::vector<uint8_t>(4 * 2 * 4, 255)) << c.what;
        EXPECT_EQ(log.count("cannot read " + page.string()), 1u) << c.what;
        EXPECT_EQ(log.count("atlas page \"atlas0.png\" is missing; its sprites draw white"), 1u) << c.what;
        red->texture->pixels();
        EXPECT_EQ(log.count("cannot read"), 1u) << c.what << ": read once";
    }
}

// The web build ships its pages as lossless WebP: the same page read from
// either file must give the very texels the game draws (premultiplied, so
// cwebp's freedom with the colour of wholly clear texels never shows), and a
// page that is not WebP draws white like a missing one.
TEST(SpriteAtlas, AWebpPageGivesTheTexelsOfItsPng) {
    // One texel of each kind: opaque, half and barely transparent, clear
    // with a colour underneath, clear and black.
    const std::vector<uint8_t> straight = {
        255, 0,   0,  255, 12, 200, 77, 255, 0,   0,   255, 128, 250, 130, 10, 1,
        90,  180, 40, 0,   0,  0,   0,  0,   255, 255, 255, 254, 33,  66,  99, 200,
    };
    const int w = 4, h = 2;
    fs::path dir = testsupport::uniqueTempPath("atlas_webp");
    fs::create_directories(dir);
    stbi_write_png((dir / "page.png").string().c_str(), w, h, 4, straight.data(), w * 4);
    uint8_t* encoded = nullptr;
    size_t size = WebPEncodeLosslessRGBA(straight.data(), w, h, w * 4, &encoded);
    ASSERT_GT(size, 0u);
    eng::FileIO::writeAllTextAtomic(dir / "page.webp", std::string_view(reinterpret_cast<const char*>(encoded), size));
    WebPFree(encoded);
    eng::FileIO::writeAllTextAtomic(dir / "broken.webp", "RIFF....WEBP, but not a picture");

    auto pageOf = [&](const char* file) -> std::vector<uint8_t> {
        std::string manifest = std::string(R"({"atlases":[{"file":")") + file + R"(","width":4,"height":2}],
            "sprites":{"all":{"atlas":0,"x":0,"y":0,"w":4,"h":2}}})";
        eng::FileIO::writeAllTextAtomic(dir / "manifest.json", manifest);
        eng::SpriteAtlas atlas;
        EXPECT_TRUE(atlas.load(dir)) << file;
        const eng::Sprite* all = atlas.find("all");
        return all ? all->texture->pixels() : std::vector<uint8_t>{};
    };
    std::vector<uint8_t> fromPng = pageOf("page.png");
    ASSERT_EQ(fromPng.size(), straight.size());
    EXPECT_EQ(pageOf("page.webp"), fromPng);
    {
        eng::LogCapture log;
        std::vector<uint8_t> broken = pageOf("broken.webp");
        EXPECT_TRUE(log.contains("not a WebP picture"));
        EXPECT_EQ(broken, (std::vector<uint8_t>{255, 255, 255, 255}));
    }
    fs::remove_all(dir);
}

TEST(SpriteAtlas, ReadsRigsPartByPartAndDropsMalformedOnes) {
    AtlasFolder folder(R"({"atlases":[{"file":"atlas0.png","width":4,"height":2}],
 "sprites":{"imp_body":{"atlas":0,"x":0,"y":0,"w":2,"h":2,"ppu":2},
            "imp_head":{"atlas":0,"x":2,"y":0,"w":2,"h":2,"ppu":2}},
 "rigs":{"imp":{"parts":[{"name":"imp_body","sprite":"imp_body","x":0,"y":0.25,"order":0},
                         {"name":"imp_head","sprite":"imp_head","x":-0.1,"y":0.75,"order":1},
                         {"name":"imp_tail","sprite":"imp_tail","x":0.3,"y":0.2,"order":2}],
                "size":[0.8,1.1]},
         "no_parts":{"parts":[]},
         "bad_part":{"parts":[{"name":"x_body","sprite":"imp_body","x":"left","y":0}]},
         "no_joint":{"parts":[{"sprite":"imp_body"}]},
         "not_object":7}})");
    eng::LogCapture log;
    eng::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.load(folder.dir));
    // Of the five rigs just "imp" survives. The four dropped ones have an empty part list, a
    // string for x, a part without name and joint, and a number in place of an object.
    EXPECT_EQ(atlas.rigCount(), 1u);
    EXPECT_TRUE(log.contains("skipped 4 malformed rig entries"));
    // A part whose sprite is missing stays (it draws as a stand-in) but is reported.
    EXPECT_TRUE(log.contains("rig \"imp\" names the missing sprite \"imp_tail\""));

    const eng::RigInfo* imp = atlas.rig("imp");
    ASSERT_NE(imp, nullptr);
    EXPECT_EQ(imp->size, (eng::Vec2{0.8f, 1.1f}));
    ASSERT_EQ(imp->parts.size(), 3u);
    EXPECT_EQ(imp->parts[1].name, "imp_head");
    EXPECT_EQ(imp->parts[1].sprite, "imp_head");
    EXPECT_EQ(imp->parts[1].joint, (eng::Vec2{-0.1f, 0.75f}));
    EXPECT_EQ(imp->parts[2].order, 2);

    eng::LogCapture later;
    // "bad_part" was dropped while loading, so it is as unknown as "ghost". Asking for "ghost"
    // twice must log once.
    for (const char* name : {"bad_part", "ghost", "ghost"}) EXPECT_EQ(atlas.rig(name), nullptr) << name;
    EXPECT_EQ(later.count("no rig named \"ghost\""), 1u);
}

TEST(SpriteAtlas, AManifestWithoutRigsLoadsItsSprites) {
    AtlasFolder folder(goodManifest);
    eng::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.load(folder.dir));
    EXPECT_EQ(atlas.rigCount(), 0u);
    EXPECT_NE(atlas.find("red"), nullptr);
}

class AtlasPixels : public rendertest::RenderedFixture {};

TEST_F(AtlasPixels, SpritesSampleTheirOwnRegionOfThePage) {
    AtlasFolder folder(goodManifest);
    eng::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.load(folder.dir));
    // Names the object after its sprite and scales it about its pivot, which lands on the given
    // position.
    auto place = [&](const char* name, eng::Vec2 at, float scale) {
        auto* object = scene->createObject(name);
        object->transform().setPosition(at);
        object->transform().setLocalScale({scale, scale, 1});
        object->addComponent<eng::SpriteRenderer>()->sprite = atlas.find(name);
    };
    place("red", {-3, -2}, 4); // 1 unit, pivot bottom centre: x -5..-1, y -2..2
    place("blue", {3, 0}, 1);  // 2 units, pivot (0.25, 0.75): x 2.5..4.5, y -1.5..0.5
    // At 10 pixels per unit around (50, 50), red covers x 0 to 40 and y 30 to 70, blue x 75 to 95
    // and y 35 to 55. The probes at (30, 50) and (85, 45) fall inside, the other three just
    // outside an edge, so a wrong pivot or scale shows up.
    frame();
    // Linear filtering over a 4-texel page blends a little of the neighbour in.
    EXPECT_TRUE(rendertest::near(at(30, 50), {255, 0, 0}, 8));
    EXPECT_TRUE(rendertest::near(at(30, 25), {0, 0, 0}));
    // Half-transparent blue over black.
    EXPECT_TRUE(rendertest::near(at(85, 45), {0, 0, 128}, 4)) << at(85, 45)[2];
    EXPECT_TRUE(rendertest::near(at(85, 60), {0, 0, 0}));
    EXPECT_TRUE(rendertest::near(at(70, 45), {0, 0, 0}));
}

} // namespace
