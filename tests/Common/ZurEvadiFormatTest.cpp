/*
 * Checks how ZurEvadi::stringWithFormat pairs a printf-style format with the types of the
 * arguments it receives. A fitting pair must give printf's text and leave the log alone; a pair
 * that does not fit must return the format unchanged and log a refusal. The results are built
 * while the case tables are initialised, and the log is counted after the loops. Those counts are
 * totals, so matching lines left by another test would upset them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "Common/ZurEvadi.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

namespace {

class ZurEvadiFormatTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the guard is constructed before the
    // test body and destroyed after it.
    engine::testing::EngineGuard m_guard;
};

enum Colour { kRed = 2 };

TEST_F(ZurEvadiFormatTest, MatchingFormatsExpand) {
    const std::string name = "Vega";
    struct Case {
        std::string got, want;
    };
    // 257 is 256 + 1, so %hhd keeps 1. A negative star width, -3, means left-aligned in 3 columns.
    // 2.25 at one decimal is an exact tie and goes to the even digit, 2.2. In the row with three
    // stars each star takes an argument ahead of its value: 4 then 1, 3 then 2, 1 then 2.25.
    const Case cases[] = {
        {ZurEvadi::stringWithFormat("plain"), "plain"},
        {ZurEvadi::stringWithFormat("%d%%", 50), "50%"},
        {ZurEvadi::stringWithFormat("%s has %d ships", name, 12), "Vega has 12 ships"},
        {ZurEvadi::stringWithFormat("%s", "literal"), "literal"},
        {ZurEvadi::stringWithFormat("%05.1f|%-4d|%+d", 3.14159, 7, 3), "003.1|7   |+3"},
        {ZurEvadi::stringWithFormat("%lld", 1LL << 40), "1099511627776"},
        {ZurEvadi::stringWithFormat("%lld", 5), "5"},        // an int widened for the format
        {ZurEvadi::stringWithFormat("%d", 1LL << 40), "0"},  // narrowed to int as printf would read it
        {ZurEvadi::stringWithFormat("%u", -1), "4294967295"},
        {ZurEvadi::stringWithFormat("%llu", static_cast<uint64_t>(UINT64_MAX)), "18446744073709551615"},
        {ZurEvadi::stringWithFormat("%x/%X/%o", 255, 255, 8), "ff/FF/10"},
        {ZurEvadi::stringWithFormat("%c%c", 'o', 'k'), "ok"},
        {ZurEvadi::stringWithFormat("%hhd", 257), "1"},
        {ZurEvadi::stringWithFormat("%zu", sizeof(int)), "4"},
        {ZurEvadi::stringWithFormat("%d", kRed), "2"},
        {ZurEvadi::stringWithFormat("%d", true), "1"},
        {ZurEvadi::stringWithFormat("%.2f", 2.5f), "2.50"},
        {ZurEvadi::stringWithFormat("%Lf", 1.5), "1.500000"},
        {ZurEvadi::stringWithFormat("%*d|%-*d|%.*f", 4, 1, 3, 2, 1, 2.25), "   1|2  |2.2"},
        {ZurEvadi::stringWithFormat("%*d", -3, 1), "1  "},
        {ZurEvadi::stringWithFormat("%.3s", "abcdef"), "abc"},
        {ZurEvadi::stringWithFormat("%s", static_cast<const char*>(nullptr)), "(null)"},
        {ZurEvadi::stringWithFormat("%d", 1, 2, "extra"), "1"},  // extra arguments are ignored
        {ZurEvadi::stringWithFormat(""), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.want, c.got);
    // The key ends at the brackets, so it covers the refusal and the null-format message alike.
    EXPECT_EQ(0u, engine::Log::count("ZurEvadi::stringWithFormat()"));
}

TEST_F(ZurEvadiFormatTest, MismatchedFormatsGiveTheTextUnformatted) {
    struct Case {
        const char* format;
        std::string got;
    };
    // The target offered to %n, through which printf would store the number of characters written
    // so far.
    int n = 0;
    const Case cases[] = {
        {"%d of %d", ZurEvadi::stringWithFormat("%d of %d", 1)},  // too few
        {"%s days", ZurEvadi::stringWithFormat("%s days", 3)},    // text wanted, integer given
        {"%d days", ZurEvadi::stringWithFormat("%d days", "3")},  // integer wanted, text given
        {"%f", ZurEvadi::stringWithFormat("%f", 3)},              // floating wanted, integer given
        {"%d", ZurEvadi::stringWithFormat("%d", 2.5)},
        {"%n", ZurEvadi::stringWithFormat("%n", &n)},  // never writes through an argument
        {"%1$d", ZurEvadi::stringWithFormat("%1$d", 1)},
        {"%ls", ZurEvadi::stringWithFormat("%ls", "x")},
        {"%p", ZurEvadi::stringWithFormat("%p", 5)},
        {"%*d", ZurEvadi::stringWithFormat("%*d", "4", 1)},
        {"%.*f", ZurEvadi::stringWithFormat("%.*f", 2)},
        {"100%", ZurEvadi::stringWithFormat("100%")},  // unfinished conversion
        {"%5%", ZurEvadi::stringWithFormat("%5%")},
        {"%k", ZurEvadi::stringWithFormat("%k", 1)},
        {"%hf", ZurEvadi::stringWithFormat("%hf", 1.0)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.format, c.got);
    EXPECT_EQ(0, n);
    // One refusal for each row, 15 here; the number comes from the table, so a new row needs no
    // change.
    EXPECT_EQ(sizeof(cases) / sizeof(cases[0]), engine::Log::count("ZurEvadi::stringWithFormat() format"));
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::stringWithFormat() format \"%s days\" refused"));

    // With a null format there is no text to hand back, so the result is empty.
    EXPECT_EQ("", ZurEvadi::stringWithFormat(static_cast<const char*>(nullptr), 1));
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::stringWithFormat() null format"));
}

TEST_F(ZurEvadiFormatTest, LongResultsAreComplete) {
    std::string big(2000, 'x');
    EXPECT_EQ(big, ZurEvadi::stringWithFormat("%s", big));
    // 1999 spaces of padding and the digit.
    EXPECT_EQ(2000u, ZurEvadi::stringWithFormat("%2000d", 1).size());
    std::string longFormat(3000, 'y');
    EXPECT_EQ(longFormat + "7", ZurEvadi::stringWithFormat((longFormat + "%d").c_str(), 7));
    // A NUL from %c is part of the result.
    EXPECT_EQ(std::string("a\0b", 3), ZurEvadi::stringWithFormat("a%cb", 0));
}

TEST_F(ZurEvadiFormatTest, PointersFormat) {
    int x = 0;
    char expected[32];
    // The C library decides how %p looks, so the expected text is taken from it. A 64-bit address
    // needs about 19 of the 32 bytes: "0x", 16 digits and the NUL.
    std::snprintf(expected, sizeof expected, "%p", static_cast<void*>(&x));
    EXPECT_EQ(expected, ZurEvadi::stringWithFormat("%p", &x));
}

}  // namespace
