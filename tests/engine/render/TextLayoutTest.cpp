/*
 * Lays out short strings in a box and checks the glyph rectangles, colours, line count, bounds and
 * plain text that come back. Fixture tests share one pattern: adjust `style`, call `build`, then
 * read the layout, whose contents are replaced by the next `build`. Coordinates have y pointing
 * up, so a later line has a smaller y. Many expectations are measured from a reference layout
 * built in the same test, which keeps them independent of the exact font metrics. The raster size
 * test at the end stands apart and needs no fixture.
 */
#include "engine/render/TextLayout.h"
#include "engine/render/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using eng::TextLayout;
using eng::TextStyle;

class TextLayoutTest : public ::testing::Test {
protected:
    // A skip raised here also keeps the test body from running, so the bodies can use the font
    // without checking it. GoogleTest makes a new fixture for each test, so style changes never
    // carry over.
    void SetUp() override {
        if (!eng::Font::regular()) GTEST_SKIP() << "DejaVu Sans is not installed at " << CF_FONT_PATH;
        // The box widths and gap limits in the tests below are chosen for this size; changing it
        // means revisiting them.
        style.fontSize = 20;
    }
    // Horizontal ink extent of the glyphs (fills only when there is no outline).
    static std::pair<float, float> inkX(const TextLayout& layout) {
        float lo = 1e9f, hi = -1e9f;
        for (const auto& g : layout.glyphs()) {
            lo = std::min(lo, g.rect.x);
            hi = std::max(hi, g.rect.xMax());
        }
        return {lo, hi};
    }
    TextStyle style;
};

TEST_F(TextLayoutTest, MarkupColoursItsSpansAndIsNotDrawn) {
    TextLayout layout;
    style.color = eng::Color::hex(0x101010);
    layout.build("Damage<color=#f8fc01>+5</color>x<color=red>!</color>", style, {0, 0, 1000, 100});
    EXPECT_EQ(layout.plainText(), "Damage+5x!");
    // One glyph per visible character: 0 to 5 spell "Damage", 6 and 7 are "+5", 8 is "x" back in
    // the base colour, 9 is "!".
    ASSERT_EQ(layout.glyphs().size(), 10u);
    EXPECT_EQ(layout.glyphs()[0].color, eng::Color::hex(0x101010));
    EXPECT_EQ(layout.glyphs()[6].color, eng::Color::hex(0xf8fc01));
    EXPECT_EQ(layout.glyphs()[7].color, eng::Color::hex(0xf8fc01));
    EXPECT_EQ(layout.glyphs()[8].color, eng::Color::hex(0x101010));
    EXPECT_EQ(layout.glyphs()[9].color, eng::Color::hex(0xff0000));
}

TEST_F(TextLayoutTest, UnknownOrBrokenTagsStayVisibleText) {
    TextLayout layout;
    // In order: a tag that is not known, a colour with non-hex digits, a tag with no closing
    // bracket, and a closer with nothing open followed by bold.
    for (const char* text : {"a<size=3>b", "a<color=#zzzzzz>b", "a<color=#f8fc01b", "</color>a<b>b</b>"}) {
        layout.build(text, style, {0, 0, 1000, 100});
        std::string expected = text;
        if (expected == "</color>a<b>b</b>") expected = "ab"; // stray closers and bold are markup
        EXPECT_EQ(layout.plainText(), expected) << text;
    }
    // With rich text off, even a well-formed colour tag is kept as literal characters.
    style.richText = false;
    layout.build("<color=#ff0000>x</color>", style, {0, 0, 1000, 100});
    EXPECT_EQ(layout.plainText(), "<color=#ff0000>x</color>");
}

TEST_F(TextLayoutTest, WrapsAtSpacesToTheBoxWidthAndBreaksLongWords) {
    TextLayout layout;
    layout.build("Strikes at random enemies.", style, {0, 0, 120, 200});
    EXPECT_GE(layout.lineCount(), 2);
    EXPECT_LE(layout.bounds().width, 120.0f);
    std::string plain = layout.plainText();
    EXPECT_EQ(plain.find("Stri\n"), std::string::npos); // words stay whole when they fit
    for (const auto& g : layout.glyphs()) EXPECT_LE(g.rect.xMax(), 121.0f);

    layout.build("Supercalifragilistic", style, {0, 0, 60, 200});
    EXPECT_GE(layout.lineCount(), 3); // wider than the box: broken anywhere

    style.wrap = false;
    layout.build("Strikes at random enemies.", style, {0, 0, 120, 200});
    EXPECT_EQ(layout.lineCount(), 1);
    // Explicit newlines still break with wrapping off, and the trailing one opens an empty third
    // line.
    layout.build("one\ntwo\n", style, {0, 0, 120, 200});
    EXPECT_EQ(layout.lineCount(), 3);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    TextLayout layout;
    const eng::Rect box{100, 50, 300, 200};
    struct Case {
        eng::TextAlign align;
        eng::TextVerticalAlign vertical;
        float left, right, bottom, top; // where the line's box must be, -1 for "don't care"
    };
    // This first build only measures the word; the expected edges below are worked out from its
    // width and height.
    layout.build("Level", style, box);
    float width = layout.bounds().width;
    float height = layout.bounds().height;
    // The box spans x 100 to 400 and y 50 to 250, so its centre is (250, 150) and top-aligned text
    // ends at y 250.
    const Case cases[] = {
        {eng::TextAlign::Left, eng::TextVerticalAlign::Top, 100, 100 + width, 250 - height, 250},
        {eng::TextAlign::Center, eng::TextVerticalAlign::Middle, 250 - width / 2, 250 + width / 2, 150 - height / 2,
         150 + height / 2},
        {eng::TextAlign::Right, eng::TextVerticalAlign::Bottom, 400 - width, 400, 50, 50 + height},
    };
    for (const Case& c : cases) {
        style.align = c.align;
        style.verticalAlign = c.vertical;
        layout.build("Level", style, box);
        eng::Rect b = layout.bounds();
        EXPECT_NEAR(b.x, c.left, 0.5f);
        EXPECT_NEAR(b.xMax(), c.right, 0.5f);
        EXPECT_NEAR(b.y, c.bottom, 0.5f);
        EXPECT_NEAR(b.yMax(), c.top, 0.5f);
    }
}

TEST_F(TextLayoutTest, LineSpacingScalesTheDistanceBetweenBaselines) {
    TextLayout layout;
    layout.build("A\nA", style, {0, 0, 500, 500});
    // Both lines hold the same letter, so its offset from the baseline cancels out and the
    // difference is the baseline distance.
    float single = layout.glyphs()[0].rect.y - layout.glyphs()[1].rect.y;
    style.lineSpacing = 2.0f;
    layout.build("A\nA", style, {0, 0, 500, 500});
    float doubled = layout.glyphs()[0].rect.y - layout.glyphs()[1].rect.y;
    EXPECT_GT(single, 18.0f);
    // The tolerance leaves room for a difference of one whole unit, as rounding of baseline
    // positions could cause.
    EXPECT_NEAR(doubled, 2 * single, 1.01f);
}

TEST_F(TextLayoutTest, FullWidthCommaAndIdeographicSpaceDrawSensibly) {
    TextLayout layout;
    // Keeps each string on one line, so that x positions can be compared between builds.
    style.wrap = false;
    // The face has neither: the comma comes out as ',' in a one-em cell,
    // the ideographic space as a one-em gap.
    ASSERT_EQ(eng::Font::regular()->glyphIndex(0xff0c), 0);
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \x8c escape.
    layout.build("a\xef\xbc\x8c"
                 "b",
                 style, {0, 0, 1000, 100}); // a，b
    ASSERT_EQ(layout.glyphs().size(), 3u);
    int comma = eng::Font::regular()->glyphIndex(',');
    ASSERT_NE(comma, 0);
    float aRight = layout.glyphs()[0].rect.xMax();
    float bLeft = layout.glyphs()[2].rect.x;
    // At size 20 this asks for a gap of more than 16 units.
    EXPECT_GT(bLeft - aRight, 0.8f * style.fontSize); // room for a full-width cell
    layout.build("a,b", style, {0, 0, 1000, 100});
    eng::Rect plainComma = layout.glyphs()[1].rect;
    layout.build("a\xef\xbc\x8c"
                 "b",
                 style, {0, 0, 1000, 100});
    EXPECT_NEAR(layout.glyphs()[1].rect.width, plainComma.width, 0.01f); // the very comma glyph
    EXPECT_NEAR(layout.glyphs()[1].rect.height, plainComma.height, 0.01f);

    // The ideographic space: a plain space's width between Latin words (the
    // level-up screen writes every space of a description as one), one em
    // beside wide characters.
    auto gapOf = [&](const char* text) {
        // Rebuilds the shared layout, so earlier glyph references must not be used afterwards.
        // Spaces produce no glyph, which makes the last two glyphs the letters on either side of
        // the gap; -1 marks too few glyphs.
        layout.build(text, style, {0, 0, 1000, 100});
        const auto& g = layout.glyphs();
        return g.size() < 2 ? -1.0f : g.back().rect.x - g[g.size() - 2].rect.xMax();
    };
    const float spaceGap = gapOf("a b");
    EXPECT_NEAR(gapOf("a\xe3\x80\x80"
                      "b"),
                spaceGap, 0.5f)
        << "between Latin words";
    // Beside a wide character (here the full-width comma) it is one em.
    layout.build("\xef\xbc\x8c"
                 "b",
                 style, {0, 0, 1000, 100});
    // Where "b" starts with no space before it; the shift measured after the next build is the
    // width of the space alone.
    const float plain = layout.glyphs()[1].rect.x;
    layout.build("\xef\xbc\x8c\xe3\x80\x80"
                 "b",
                 style, {0, 0, 1000, 100});
    EXPECT_NEAR(layout.glyphs()[1].rect.x - plain, style.fontSize, 0.5f) << "beside a wide character";
    layout.build("Orbits\xe3\x80\x80"
                 "around\xe3\x80\x80"
                 "the",
                 style, {0, 0, 1000, 100});
    const float wide = layout.bounds().width;
    layout.build("Orbits around the", style, {0, 0, 1000, 100});
    EXPECT_NEAR(wide, layout.bounds().width, 0.01f) << "a description reads as it is written";

    // Both are places to wrap.
    style.wrap = true;
    layout.build("Strikes\xe3\x80\x80"
                 "at\xe3\x80\x80"
                 "random",
                 style, {0, 0, 90, 200});
    EXPECT_GE(layout.lineCount(), 2);
    EXPECT_EQ(layout.plainText().find("Strik\n"), std::string::npos);
}

TEST_F(TextLayoutTest, OutlinesComeFirstAndSurroundTheirGlyph) {
    TextLayout layout;
    style.outlineWidth = 2;
    style.outlineColor = eng::Color::hex(0x000000, 0.5f);
    // The markup colours only the fill; the outline keeps the style's own colour, alpha included.
    layout.build("<color=#ff0000>H</color>", style, {0, 0, 100, 100});
    ASSERT_EQ(layout.glyphs().size(), 2u);
    const auto& outline = layout.glyphs()[0];
    const auto& fill = layout.glyphs()[1];
    EXPECT_EQ(outline.color, eng::Color::hex(0x000000, 0.5f));
    EXPECT_EQ(fill.color, eng::Color::hex(0xff0000));
    // An outline of 2 reaches 2 units past the fill on each side, hence 2 at the left edge and 4
    // in total width.
    EXPECT_NEAR(fill.rect.x - outline.rect.x, 2.0f, 0.01f);
    EXPECT_NEAR(outline.rect.width - fill.rect.width, 4.0f, 0.01f);
}

TEST_F(TextLayoutTest, MalformedUtf8NeverStallsOrOverruns) {
    TextLayout layout;
    std::string bad = "ok\xff\xc3"
                      "x\xe2\x82";
    layout.build(bad, style, {0, 0, 1000, 100});
    // Each undecodable byte becomes one U+FFFD: 0xff, then 0xc3, whose follower "x" is kept as
    // text, then both bytes of the sequence cut off at the end.
    EXPECT_EQ(layout.plainText(), "ok\xef\xbf\xbd\xef\xbf\xbdx\xef\xbf\xbd\xef\xbf\xbd");
}

// Small sizes round to the nearest whole number, with a floor of 6 and a cap of 256. Above 40 the
// samples fit steps of four: 41 goes down to 40 and 43 up to 44.
TEST(FontRaster, SizesAreExactWhenSmallAndSteppedWhenLarge) {
    EXPECT_EQ(eng::Font::rasterSizeFor(2.0f), 6);
    EXPECT_EQ(eng::Font::rasterSizeFor(17.4f), 17);
    EXPECT_EQ(eng::Font::rasterSizeFor(40.0f), 40);
    EXPECT_EQ(eng::Font::rasterSizeFor(41.0f), 40);
    EXPECT_EQ(eng::Font::rasterSizeFor(43.0f), 44);
    EXPECT_EQ(eng::Font::rasterSizeFor(5000.0f), 256);
}

} // namespace
