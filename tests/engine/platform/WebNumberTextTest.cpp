// The browser build's float and double conversions (web/include/charconv)
// stand in for std::from_chars and std::to_chars, which its C++ library
// lacks: scripts read their numbers through them and payloads print theirs.
// They must accept and refuse what the standard ones do, and print numbers
// that read back exactly.
#include "web/include/charconv"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using std::cf_web_charconv::parse;
using std::cf_web_charconv::print;

TEST(WebNumberText, ParsesWhatFromCharsParsesAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        double value;
        size_t used; // characters read
        const char* why;
    };
    const Case cases[] = {
        {"1.5", true, 1.5, 3, "a plain decimal"},
        {"-2", true, -2.0, 2, "a negative whole number"},
        {"1e3", true, 1000.0, 3, "an exponent"},
        {"0.25s", true, 0.25, 4, "stops at the first character that is not part of the number"},
        {"", false, 0, 0, "nothing to read"},
        {" 1", false, 0, 0, "from_chars takes no leading space"},
        {"+1", false, 0, 0, "from_chars takes no plus sign"},
        {"0x10", false, 0, 0, "no hexadecimal without the hex format"},
        {"abc", false, 0, 0, "no digits at all"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        double value = -99;
        auto [end, ec] = parse(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(ec == std::errc{}, c.ok) << c.why;
        if (!c.ok) {
            EXPECT_EQ(value, -99) << c.why << ": a refused text leaves the value alone";
            continue;
        }
        EXPECT_DOUBLE_EQ(value, c.value) << c.why;
        EXPECT_EQ(static_cast<size_t>(end - text.data()), c.used) << c.why;
    }
}

TEST(WebNumberText, ReadsOnlyItsOwnRangeNotTheTextAfterIt) {
    // The range ends before "5": a number must not run on past `last`.
    const char text[] = "1.25";
    double value = 0;
    auto [end, ec] = parse(text, text + 3, value);
    EXPECT_EQ(ec, std::errc{});
    EXPECT_DOUBLE_EQ(value, 1.2);
    EXPECT_EQ(end, text + 3);
}

TEST(WebNumberText, FloatsOutOfRangeAreRefused) {
    const char text[] = "1e300";
    float value = 7;
    auto [end, ec] = parse(text, text + 5, value);
    EXPECT_EQ(ec, std::errc::result_out_of_range);
    EXPECT_EQ(value, 7.0f);
}

TEST(WebNumberText, PrintsTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // What std::to_chars writes for each (fixed unless scientific is shorter).
    const Case cases[] = {
        {0.1f, "0.1"},    {100.0f, "100"},   {-2.5f, "-2.5"},      {0.0f, "0"},           {1.0f / 3.0f, "0.33333334"},
        {1e20f, "1e+20"}, {0.001f, "0.001"}, {1.5e-7f, "1.5e-07"}, {123456.0f, "123456"}, {-0.0625f, "-0.0625"}};
    for (const Case& c : cases) {
        char buffer[32];
        auto [end, ec] = print(buffer, buffer + sizeof buffer, c.value, 9);
        ASSERT_EQ(ec, std::errc{}) << c.text;
        std::string text(buffer, end);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), c.value) << text << " reads back";
    }
}

TEST(WebNumberText, PrintsWhatTheStandardPrintsAcrossMagnitudes) {
    // Here the standard library has the float conversions: both must agree
    // on every value, from tiny to huge, whole and fractional.
    uint32_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1664525u + 1013904223u;
        float mantissa = static_cast<float>(state >> 8) / static_cast<float>(1 << 24);
        float value = std::ldexp(mantissa, static_cast<int>(state % 80) - 40) * ((state & 1) ? -1.0f : 1.0f);
        if (i % 7 == 0) value = std::round(value * 1000.0f); // whole numbers
        char ours[48], standard[48];
        auto a = print(ours, ours + sizeof ours, value, 9);
        auto b = std::to_chars(standard, standard + sizeof standard, value);
        ASSERT_EQ(std::string(ours, a.ptr), std::string(standard, b.ptr)) << "for " << value;
    }
}

TEST(WebNumberText, PrintingIntoTooSmallABufferFails) {
    char buffer[3];
    auto [end, ec] = print(buffer, buffer + sizeof buffer, 12345.0f, 9);
    EXPECT_EQ(ec, std::errc::value_too_large);
    EXPECT_EQ(end, buffer + sizeof buffer);
}

} // namespace
