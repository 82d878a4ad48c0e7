/*
 * Checks that ZurEvadi::stringWithFormat() expands like printf when the arguments fit the format,
 * and otherwise gives the format text back unexpanded. Refusals shown here have three causes: a
 * conversion that is unsupported or does not fit its argument, a width or precision above 1024,
 * and a result longer than kFormatResultMax. A refused call returns ordinary text, so the tests
 * read the engine log as well to tell a refusal from a result.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <climits>
#include <cstdint>
#include <string>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

namespace {

class ZurEvadiFormatTest : public ::testing::Test {
protected:
    engine::testing::EngineGuard m_guard;
};

// An unscoped enum is a type of its own, so it shows that %d takes more than the built-in
// integers.
enum Colour { kRed = 2 };

TEST_F(ZurEvadiFormatTest, MatchingFormatsExpand) {
    const std::string name = "Vega";
    struct Case {
        // The calls run while the table is built, so the loop below compares finished strings.
        std::string got, want;
    };
    // An integer of another size is brought to the size the format names: 257 under %hhd keeps its
    // low 8 bits and gives 1, and -1 under %u gives 2^32 - 1. In the row with stars each star
    // takes the argument before its value: width 4 for 1, width 3 for 2, precision 1 for 2.25. A
    // width of -3 means left-aligned in 3 columns. The C standard does not define %s with a null
    // pointer, so the text (null) is a rule of this helper.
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
    // Widened, narrowed and surplus arguments count as matches, so none of these calls may log.
    EXPECT_EQ(0u, engine::Log::count("ZurEvadi::stringWithFormat()"));
}

TEST_F(ZurEvadiFormatTest, MismatchedFormatsGiveTheTextUnformatted) {
    struct Case {
        const char* format;
        std::string got;
    };
    // This is the target offered to %n; it must still be 0 after the calls.
    int n = 0;
    // A refusal covers the whole text: with one argument the first %d of the first row would fit,
    // yet nothing is expanded. A star uses up an argument, so %.*f with just 2 has a precision but
    // no value.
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
    // Each refused format logs one line, so the count must equal the number of rows.
    EXPECT_EQ(sizeof(cases) / sizeof(cases[0]), engine::Log::count("ZurEvadi::stringWithFormat() format"));
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::stringWithFormat() format \"%s days\" refused"));

    // A null format has no text to give back, so the result is empty. The cast gives the null its
    // pointer type.
    EXPECT_EQ("", ZurEvadi::stringWithFormat(static_cast<const char*>(nullptr), 1));
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::stringWithFormat() null format"));
}

TEST_F(ZurEvadiFormatTest, LongResultsAreComplete) {
    // The length comes from a different source each time: a long argument, padding of 1000 + 1000,
    // and literal text in the format. None may be cut at some fixed buffer size.
    std::string big(2000, 'x');
    EXPECT_EQ(big, ZurEvadi::stringWithFormat("%s", big));
    EXPECT_EQ(2000u, ZurEvadi::stringWithFormat("%1000d%1000d", 1, 2).size());
    std::string longFormat(3000, 'y');
    EXPECT_EQ(longFormat + "7", ZurEvadi::stringWithFormat((longFormat + "%d").c_str(), 7));
    // A NUL from %c is part of the result.
    EXPECT_EQ(std::string("a\0b", 3), ZurEvadi::stringWithFormat("a%cb", 0));
}

// ru_maxrss is the highest memory use of the process so far, in kilobytes on Linux. It does not
// fall when memory is freed, so the difference of two calls can also reveal a block that was
// already released.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A width or precision above 1024 (a string file may hold any) is refused
// like a mismatch: the format unformatted and a log line, nothing allocated.
TEST_F(ZurEvadiFormatTest, WidthsAndPrecisionsAreBounded) {
    struct Case {
        std::string format;
        size_t length;  // of the formatted result; 0 = refused
    };
    // The bound itself passes and one more is refused, for width and precision separately. A flag
    // is not part of the width, so %01025d asks for 1025. The 20-digit width does not fit in 64
    // bits and must not wrap round to a small number. A printed 7 has at least one character,
    // which leaves length 0 free to mark a refusal.
    const Case cases[] = {
        {"%5d", 5},          {"%1024d", 1024},      {"%1025d", 0},         {"%1500000000d", 0},
        {"%.5d", 5},         {"%.1024d", 1024},     {"%.1025d", 0},        {"%.1500000000d", 0},
        {"%-1024d", 1024},   {"%01025d", 0},        {"%99999999999999999999d", 0},
        {"%1024.1024d", 1024}, {"%5.1025d", 0},     {"%1025.5d", 0},
    };
    const long before = peakKilobytes();
    for (const Case& c : cases) {
        // Cleared for each row, because a refusal left from the row before would spoil the zero
        // count of an accepted one.
        engine::Log::clear();
        const std::string got = ZurEvadi::stringWithFormat(c.format.c_str(), 7);
        if (c.length == 0) {
            EXPECT_EQ(c.format, got);
            EXPECT_TRUE(engine::Log::contains("ZurEvadi::stringWithFormat() format \"" + c.format + "\" refused"))
                << c.format;
        } else {
            EXPECT_EQ(c.length, got.size()) << c.format;
            EXPECT_EQ(0u, engine::Log::count("ZurEvadi::stringWithFormat()")) << c.format;
        }
    }
    // Text and floating precisions, and widths from the arguments.
    EXPECT_EQ("abc", ZurEvadi::stringWithFormat("%.1024s", "abc"));
    EXPECT_EQ("%.1025s", ZurEvadi::stringWithFormat("%.1025s", "abc"));
    // The digit 1, the point and 1024 decimals make 1026: the bound is on the precision, not on
    // the length of the result.
    EXPECT_EQ(1026u, ZurEvadi::stringWithFormat("%.1024f", 1.0).size());
    EXPECT_EQ("%.2000000000f", ZurEvadi::stringWithFormat("%.2000000000f", 1.0));
    EXPECT_EQ(1024u, ZurEvadi::stringWithFormat("%*d", 1024, 1).size());
    // The sign of a width argument only asks for left alignment, so its magnitude is what is
    // bounded: -1024 passes, -1500000000 does not.
    EXPECT_EQ(1024u, ZurEvadi::stringWithFormat("%*d", -1024, 1).size());
    EXPECT_EQ("%*d", ZurEvadi::stringWithFormat("%*d", 1025, 1));
    EXPECT_EQ("%*d", ZurEvadi::stringWithFormat("%*d", -1500000000, 1));
    EXPECT_EQ("%.*f", ZurEvadi::stringWithFormat("%.*f", 1500000000, 1.0));
    EXPECT_EQ("1", ZurEvadi::stringWithFormat("%.*d", -5, 1));  // a negative precision is none
    EXPECT_TRUE(engine::Log::contains("width above 1024"));
    EXPECT_TRUE(engine::Log::contains("precision above 1024"));
    // The refused widths above would have been gigabytes.
    EXPECT_LT(peakKilobytes() - before, 64 * 1024);
}

TEST_F(ZurEvadiFormatTest, ResultsHaveASizeCap) {
    const size_t cap = ZurEvadi::kFormatResultMax;
    // A result of exactly cap characters passes and one more is refused, whether the extra
    // character is literal text, an argument or the sign made by %%.
    const std::string full(cap, 'x');
    EXPECT_EQ(cap, ZurEvadi::stringWithFormat("%s", full).size());
    EXPECT_EQ("%s!", ZurEvadi::stringWithFormat("%s!", full));
    EXPECT_EQ("%s%s", ZurEvadi::stringWithFormat("%s%s", full, "y"));
    EXPECT_EQ("%s%%", ZurEvadi::stringWithFormat("%s%%", full));
    // Neither argument is over the cap by itself; the sum is what counts. With an even cap the
    // halves fill it and the digit is one too many.
    const std::string half(cap / 2, 'h');
    EXPECT_EQ("%s%s%d", ZurEvadi::stringWithFormat("%s%s%d", half, half, 1));
    EXPECT_EQ(4u, engine::Log::count("refused: result above the size cap"));
}

TEST_F(ZurEvadiFormatTest, PointersFormat) {
    int x = 0;
    char expected[32];
    // The text of %p is left to the C library, so snprintf makes the expected value from the same
    // address.
    std::snprintf(expected, sizeof expected, "%p", static_cast<void*>(&x));
    EXPECT_EQ(expected, ZurEvadi::stringWithFormat("%p", &x));
}

}  // namespace
