// Value types and the text parsers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Geometry.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// Feeds tables of text and numbers to the engine's parsers, rectangle queries and box transform,
// and compares each result with a written value or a reference. The references are strtoll, strtod
// and applyExact, so the faster routines are held to exact agreement with slower ones. Loops
// stream the input text or transform into most failure messages, which identifies the failing row.
// Malformed shapes must yield a default value with nothing logged. The last parser test sends
// generated text through the same functions to check bounds and NaN.
class GeometryTest : public ::testing::Test {
protected:
    engine::testing::EngineGuard guard;
};

}  // namespace

TEST_F(GeometryTest, LeadingNumberRule) {
    struct Case {
        const char* text;
        double value;
        size_t consumed;
    };
    // The longest prefix that forms a number counts, and consumed includes leading white space, so
    // "  7" gives 7 with 3 consumed. An exponent without digits is left unread: "1e+" gives 1 with
    // 1 consumed. With no digits at all, as in "-" or ".", both value and count are 0.
    const Case cases[] = {
        {"12ab", 12, 2}, {"  7", 7, 3},  {"-2.5e2z", -250, 6}, {"+.5", 0.5, 3},   {"5.", 5, 2}, {"1e", 1, 1},
        {"1e+", 1, 1},   {"0x10", 0, 1}, {"abc", 0, 0},        {"", 0, 0},        {"-", 0, 0},  {".", 0, 0},
        {"\t\n3", 3, 3}, {"inf", 0, 0},  {"nan", 0, 0},        {"1.5.5", 1.5, 3},
    };
    for (const Case& c : cases) {
        // No row expects 99, so a parser that leaves the count unwritten fails even on rows that
        // expect 0.
        size_t consumed = 99;
        EXPECT_DOUBLE_EQ(leadingNumber(c.text, &consumed), c.value) << c.text;
        EXPECT_EQ(consumed, c.consumed) << c.text;
    }
    EXPECT_EQ(leadingNumber(nullptr), 0);
    EXPECT_EQ(leadingInt("3.9"), 3);
    // The fraction is cut toward zero, so -3.9 gives -3, not the -4 that rounding down would give.
    EXPECT_EQ(leadingInt("-3.9"), -3);
    EXPECT_EQ(leadingInt("1e30"), 2147483647);
    EXPECT_EQ(leadingInt64("-99999999999999999999"), LLONG_MIN);
}

// Whole numbers read as strtoll reads them, short or long, up to its clamps.
TEST_F(GeometryTest, LeadingInt64MatchesStrtoll) {
    // The rows sit around the point where digit count stops being a guide to range: 18 digits
    // always fit in 64 bits, 19 may not. The zero-padded row has more than 20 digits but is worth
    // 12, so length alone must not trigger a clamp.
    const char* const texts[] = {"0", "-0", "+7", "  42abc", "007", "999999999999999999", "-999999999999999999",
                                 "1000000000000000000", "9223372036854775807", "-9223372036854775808",
                                 "9223372036854775808", "-99999999999999999999", "000000000000000000000012",
                                 "123456789012345678", "-12,5"};
    for (const char* t : texts) EXPECT_EQ(leadingInt64(t), std::strtoll(t, nullptr, 10)) << t;
    // This value fits in 64 bits but not in an int, so leadingInt needs a clamp of its own.
    EXPECT_EQ(leadingInt("99999999999"), INT_MAX);
    EXPECT_EQ(leadingInt("-99999999999"), INT_MIN);
}

// The short decimal path gives strtod's double to the bit.
TEST_F(GeometryTest, LeadingNumberMatchesStrtodExactly) {
    const char* const texts[] = {"0.1",   "0.3",          "-0.0",  "123456.789012345", "999999999999999",
                                 "1234567890123456", "0.000000000000001", "3.14159", "-17.25", "0.7",
                                 "00000000000000000001.5", "2.2250738585072014", "1.00000000000000000001",
                                 "640.5", "-1.1", "100000000000000.9"};
    for (const char* t : texts) {
        const double want = std::strtod(t, nullptr);
        const double got = leadingNumber(t);
        // Bytes are compared because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << t << " " << got << " vs " << want;
    }
}

TEST_F(GeometryTest, PointAndSizeShapes) {
    struct Case {
        const char* text;
        Vec2 value;
    };
    // A valid shape is one brace pair holding exactly two fields. Spaces inside a field are
    // dropped, so "{1 2,3}" gives 12 and 3; trailing letters in a field are ignored and an empty
    // field is 0. Any text outside the braces rejects the whole shape.
    const Case cases[] = {
        {"{1,2}", Vec2(1, 2)},   {"{0, 0}", Vec2(0, 0)}, {" { -3.5 ,\t4 } ", Vec2(-3.5f, 4)},
        {"{1a,2b}", Vec2(1, 2)}, {"{,}", Vec2(0, 0)},    {"{1 2,3}", Vec2(12, 3)},
        {"1,2", Vec2()},         {"{1,2", Vec2()},       {"{1,2,3}", Vec2()},
        {"{1}", Vec2()},         {"{{1,2}}", Vec2()},    {"", Vec2()},
        {"{1,2}x", Vec2()},      {"x{1,2}", Vec2()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseVec2(c.text), c.value) << c.text;
        Size2 s = parseSize2(c.text);
        EXPECT_EQ(Vec2(s.width, s.height), c.value) << c.text;
    }
}

TEST_F(GeometryTest, RectShapes) {
    struct Case {
        const char* text;
        Rect2 value;
    };
    // Both inner pairs and the comma between them are required; a flat list of four numbers is not
    // accepted.
    const Case cases[] = {
        {"{{1,2},{3,4}}", Rect2(1, 2, 3, 4)},
        {"{ {0, 0}, {120.5, 64} }", Rect2(0, 0, 120.5f, 64)},
        {"{{1,2}{3,4}}", Rect2()},
        {"{{1,2},{3,4},{5,6}}", Rect2()},
        {"{{1,2},3,4}", Rect2()},
        {"{1,2,3,4}", Rect2()},
        {"{{1,2},{3,4}", Rect2()},
        {"{}", Rect2()},
    };
    for (const Case& c : cases) EXPECT_EQ(parseRect2(c.text), c.value) << c.text;
    EXPECT_EQ(Log::lines().size(), 0u);  // bad shapes are not logged
}

TEST_F(GeometryTest, RectContainsEdgesAndIntersectsOnlyOnOverlap) {
    Rect2 r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint(Vec2(0, 0)));
    EXPECT_TRUE(r.containsPoint(Vec2(10, 10)));
    EXPECT_TRUE(r.containsPoint(Vec2(5, 10)));
    EXPECT_FALSE(r.containsPoint(Vec2(10.01f, 5)));
    // Containment includes the border, but intersection needs shared area: this box starts at x =
    // 10, exactly where r ends.
    EXPECT_FALSE(r.intersectsRect(Rect2(10, 0, 5, 5)));  // touching edge
    EXPECT_TRUE(r.intersectsRect(Rect2(9, 9, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect2(20, 20, 1, 1)));
    // The boxes span x 0 to 15 and y -5 to 10 together, hence a 15 by 15 union with its origin at
    // (0, -5).
    EXPECT_EQ(r.unionWithRect(Rect2(5, -5, 10, 5)), Rect2(0, -5, 15, 15));
    EXPECT_FLOAT_EQ(r.getMidX(), 5.f);
    EXPECT_FLOAT_EQ(r.getMaxY(), 10.f);
    EXPECT_EQ(kBlendAdditive, BlendPair(0x0302, 1));
    EXPECT_EQ(BlendPair(), kBlendDefault);
}

TEST_F(GeometryTest, ParsersSurviveArbitraryText) {
    // A fixed-seed generator over the characters the shapes are made of.
    const char alphabet[] = "{},.-+eE0123456789 \t x";
    // Unsigned arithmetic wraps by definition, so the same 5000 texts come up on every run.
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat with short periods, so they are dropped.
        return state >> 8;
    };
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        size_t len = next() % 24;
        // The -1 leaves out the terminating NUL, which would otherwise end c_str() before
        // text.size().
        for (size_t j = 0; j < len; ++j) text.push_back(alphabet[next() % (sizeof alphabet - 1)]);
        Rect2 r = parseRect2(text);
        Vec2 p = parseVec2(text);
        size_t consumed = 0;
        leadingNumber(text.c_str(), &consumed);
        EXPECT_LE(consumed, text.size());
        EXPECT_FALSE(std::isnan(r.origin.x) || std::isnan(p.y)) << text;
    }
}

TEST_F(GeometryTest, TransformedBoxMatchesTheExactBoundsBitForBit) {
    const float inf = INFINITY, nan = NAN;
    const AffineTransform transforms[] = {
        {1, 0, 0, 1, 0, 0},     {1, 0, 0, 1, 140, 45}, {2, 0, 0, -3, -10, 7}, {0.8f, 0.6f, -0.6f, 0.8f, 5, 5},
        {-1, 0, 0, 1, 0, -0.f}, {0, 0, 0, 0, 0, 0},    {1, 0, 0, 1, inf, 0},  {0, 1, 1, 0, -0.f, 0.25f},
    };
    const Rect2 boxes[] = {
        {0, 0, 24, 24}, {-5, -5, 10, 10}, {3, 4, -8, 2},  {0, 0, 0, 0},          {-0.f, 0, 0, -0.f},
        {1, 1, nan, 2}, {1, 1, 2, inf},   {nan, 0, 1, 1}, {1e-30f, 2, 1e30f, 3}, {-7, -1, 7, 1},
    };
    // NaN never equals itself and -0 equals 0 under ==, so floats are compared as raw bits.
    auto bits = [](float v) {
        uint32_t u;
        std::memcpy(&u, &v, sizeof u);
        return u;
    };
    for (const AffineTransform& t : transforms)
        for (const Rect2& r : boxes) {
            const Rect2 fast = t.apply(r), exact = t.applyExact(r);
            const float f[4] = {fast.origin.x, fast.origin.y, fast.size.width, fast.size.height};
            const float e[4] = {exact.origin.x, exact.origin.y, exact.size.width, exact.size.height};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(bits(f[i]), bits(e[i]))
                    << "transform (" << t.a << " " << t.b << " " << t.c << " " << t.d << " " << t.tx << " "
                    << t.ty << ") box (" << r.origin.x << " " << r.origin.y << " " << r.size.width << " "
                    << r.size.height << ") part " << i;
        }
    // The exact bounds of a rotated box.
    const Rect2 turned = AffineTransform(0, 1, -1, 0, 0, 0).apply(Rect2(0, 0, 4, 2));
    // The turn maps (x, y) to (-y, x), so corner (4, 2) lands on (-2, 4) and the bounds run from
    // (-2, 0) to (0, 4).
    EXPECT_EQ(turned, Rect2(-2, 0, 2, 4));
}
