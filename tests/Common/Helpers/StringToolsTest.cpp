/*
 * Pins the exact text that the StringTools helpers give for amounts, clocks, plain numbers and
 * converted or split strings. The tests are largely tables of input and expected text, walked by a
 * loop that prints the input when a row fails. The amount helpers read different units: some take
 * whole amounts, others hundredths, so 12345 can mean 123.45. The clock helper writes into a
 * buffer owned by the caller, so its tests also check the bytes around the text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Helpers/StringTools.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

namespace {

class StringToolsTest : public ::testing::Test {
protected:
    engine::testing::EngineGuard m_guard;
};

TEST_F(StringToolsTest, Grouping) {
    struct Case {
        long long n;
        const char* text;
    };
    // LLONG_MIN has no positive counterpart in long long, so a helper that simply negated its
    // input would overflow on the last row. The row -123456 guards against a comma straight after
    // the sign.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {-123456, "-123,456"},
        {-12, "-12"},
        {100000, "100,000"},
        {LLONG_MAX, "9,223,372,036,854,775,807"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, StringTools::charFormatMoney(c.n)) << c.n;
    // The fraction is cut toward zero for both signs; rounding down would turn -1234.99 into
    // -1,235.
    EXPECT_EQ("1,234", StringTools::expFormat(1234.99));
    EXPECT_EQ("-1,234", StringTools::expFormat(-1234.99));
    EXPECT_EQ("9,223,372,036,854,775,807", StringTools::expFormat(1e30));  // clamped, not undefined
    // 0.0 / 0.0 is NaN, which compares false with any bound, so a clamp made of comparisons alone
    // does not catch it.
    EXPECT_EQ("0", StringTools::expFormat(0.0 / 0.0));
}

TEST_F(StringToolsTest, MoneyFormats) {
    struct Case {
        double x;
        const char* text;
    };
    // Below 100 two decimals are shown; from 100 on they are cut, so 100.75 gives 100. From 10^11
    // the amount is divided by 1000 before grouping: 12345678901234 becomes 12,345,678,901K.
    const Case money[] = {
        {99.5, "99.50"},
        {0, "0.00"},
        {-5, "-5.00"},
        {100, "100"},
        {100.75, "100"},
        {9999999999.0, "9,999,999,999"},
        {10000000000.0, "10,000,000,000"},  // 11 digits: still below 10^11
        {12345678901234.0, "12,345,678,901K"},
    };
    for (const Case& c : money) EXPECT_EQ(c.text, StringTools::moneyFormat(c.x)) << c.x;

    struct ByNum {
        long long n;
        int digits;
        const char* text;
    };
    // The second value is how many digits may be shown before the next unit is tried. With 4,
    // 1234567 fits as 1234K, but 12345678 would need 12345K and moves on to 12M. 10^15 would need
    // 1000T, which 3 digits cannot hold, so the result is 0. The negative row stays whole whatever
    // its digit limit.
    const ByNum byNum[] = {
        {1234567, 7, "1,234,567"},      {9999, 4, "9,999"},           {10000, 4, "10K"},
        {1234567, 4, "1,234K"},         {12345678, 4, "12M"},         {123456789, 4, "123M"},
        {1234567890123LL, 4, "1,234B"}, {12345678901234LL, 4, "12T"}, {999999999999999LL, 3, "999T"},
        {1000000000000000LL, 3, "0"},   {LLONG_MAX, 3, "0"},          {-5000000, 3, "-5,000,000"},
    };
    for (const ByNum& c : byNum) EXPECT_EQ(c.text, StringTools::moneyFormatByNum(c.n, c.digits)) << c.n;
}

TEST_F(StringToolsTest, MoneyLadders) {
    struct Case {
        long long hundredths;
        int digits;
        const char* text;
    };
    // 100000000 hundredths are 1000000, seven digits: with 6 allowed it becomes 1000K, with 7 it
    // stays whole and shows decimals.
    const Case num[] = {
        {123456, 6, "1234.56"},
        {9999, 6, "99.99"},
        {50000, 6, "500"},
        {99999, 6, "999"},
        {-250, 6, "-2.50"},
        {100000000, 6, "1000K"},
        {100000000, 7, "1000000.00"},
    };
    for (const Case& c : num)
        EXPECT_EQ(c.text, StringTools::convertNumToMoneyFormat(c.hundredths, c.digits)) << c.hundredths;

    struct Dbl {
        double x;
        int digits;
        const char* ladder;
        const char* noDecimal;
        const char* decimal;
    };
    // One input feeds three helpers, so a row shows where they part: 1500 with 3 digits is cut to
    // 1K, kept as 1500, or written as 1.50K. The decimal form drops decimals that are both zero,
    // so 2009, which is 2.009K, gives 2K.
    const Dbl dbl[] = {
        {12.3456, 3, "12.35", "12", "12"}, {999.9, 3, "999", "999", "999"},
        {1500, 3, "1K", "1500", "1.50K"},  {2000, 3, "2K", "2000", "2K"},
        {2009, 3, "2K", "2009", "2K"},     {2500, 3, "2K", "2500", "2.50K"},
        {12000, 3, "12K", "12K", "12K"},   {1500, 4, "1500.00", "1500", "1.50K"},
        {2500000, 3, "2M", "2M", "2.50M"}, {3e9, 3, "3B", "3B", "3B"},
        {4.25e12, 3, "4T", "4T", "4.25T"}, {1e15, 3, "0", "0", "0"},
    };
    for (const Dbl& c : dbl) {
        EXPECT_EQ(c.ladder, StringTools::convertDoubleToMoneyFormat(c.x, c.digits)) << c.x;
        EXPECT_EQ(c.noDecimal, StringTools::convertNumToMoneyFormatNoDecimal(c.x, c.digits)) << c.x;
        EXPECT_EQ(c.decimal, StringTools::convertNumToMoneyDecimalFormat(c.x, c.digits)) << c.x;
    }
}

TEST_F(StringToolsTest, PvpMoneyAndRounding) {
    struct Case {
        long long n;
        const char* text;
    };
    // Input is in hundredths: 99999 is 999.99, 100000 is 1,000 without decimals, and 123456789 is
    // 1234567.89, written 1.23M. A negative amount gives 0, while a real zero gives 0.00.
    const Case pvp[] = {
        {12345, "123.45"},
        {5, "0.05"},
        {99999, "999.99"},
        {100000, "1,000"},
        {12345678, "123,456"},
        {123456789, "1.23M"},
        {250000000000LL, "2.50B"},
        {123456789012345LL, "1.23T"},
        {100000000000000000LL, "1000T"},
        {-1, "0"},
        {0, "0.00"},
    };
    for (const Case& c : pvp) EXPECT_EQ(c.text, StringTools::convertPvpMoneyFormat(c.n)) << c.n;

    struct Round {
        const char* digits;
        const char* text;
    };
    const Round rounds[] = {
        {"1234567", "1M"},    {"123", "123"},          {"1234", "1K"}, {"999999", "999K"},
        {"1234567890", "1B"}, {"1234567890123", "1T"}, {"", ""},
    };
    for (const Round& r : rounds) EXPECT_EQ(r.text, StringTools::moneyRounding(r.digits)) << r.digits;
    EXPECT_EQ("", StringTools::charFormatMoneyByLetter(1234));
}

TEST_F(StringToolsTest, NumbersAndClocks) {
    EXPECT_EQ("-9223372036854775808", StringTools::converIntToString(LLONG_MIN));
    EXPECT_EQ("1.00", StringTools::converDoubleToString(0.999));
    EXPECT_EQ("2.50", StringTools::converFloatToString(2.5));
    EXPECT_EQ("0042", StringTools::converIntTo4Char(42));
    EXPECT_EQ("12345", StringTools::converIntTo4Char(12345));
    EXPECT_EQ("007", StringTools::converIntTo3Char(7));
    // 3725 seconds are 1 h 2 min 5 s; the countdown has no hour field, so the hour is dropped.
    EXPECT_EQ("02:05", StringTools::converIntToCountDown(3725));
    EXPECT_EQ("59:59", StringTools::converIntToCountDown(3599));
    EXPECT_DOUBLE_EQ(1.23456, StringTools::converDoubleTo2Decimals(1.23456));

    char buf[16];
    EXPECT_EQ(8, StringTools::converIntToTime(3725, buf, sizeof buf));
    EXPECT_STREQ("01:02:05", buf);
    // The return value leaves out the ending NUL, so 100:00:00 counts 9 and takes 10 bytes of buf.
    EXPECT_EQ(9, StringTools::converIntToTime(360000, buf, sizeof buf));
    EXPECT_STREQ("100:00:00", buf);
}

TEST_F(StringToolsTest, ClockTextStaysInsideTheBuffer) {
    struct Case {
        int seconds;
        size_t size;
        int written;
        const char* text;
    };
    // At most size - 1 characters are written, then the NUL: size 5 gives 01:0 and returns 4.
    // INT_MIN / 3600 is -596523, which alone fills the 7 characters that size 8 allows.
    const Case cases[] = {
        {3725, 9, 8, "01:02:05"},   {3725, 5, 4, "01:0"},
        {360000, 9, 8, "100:00:0"},  // 100 hours need 10 bytes
        {INT_MIN, 8, 7, "-596523"}, {1, 1, 0, ""},
    };
    for (const Case& c : cases) {
        // The helper is told c.size, but the buffer has 4 more marked bytes, so a write past the
        // stated size shows as a changed mark.
        std::vector<char> buf(c.size + 4, '#');
        EXPECT_EQ(c.written, StringTools::converIntToTime(c.seconds, buf.data(), c.size)) << c.seconds;
        EXPECT_STREQ(c.text, buf.data());
        for (size_t i = c.size; i < buf.size(); ++i) EXPECT_EQ('#', buf[i]) << c.seconds << " at " << i;
    }
    // With size 0 not even the NUL may be written, so the byte must keep its mark.
    char one = '#';
    EXPECT_EQ(0, StringTools::converIntToTime(5, &one, 0));
    EXPECT_EQ('#', one);
    EXPECT_EQ(0, StringTools::converIntToTime(5, nullptr, 10));
    EXPECT_TRUE(engine::Log::contains("StringTools::converIntToTime() buffer of 5 bytes too small"));
}

TEST_F(StringToolsTest, TextConversions) {
    struct Int {
        const char* text;
        int value;
    };
    // Leading blanks are skipped and reading stops at the first character that cannot belong to
    // the number. A result of 0 can therefore mean unreadable text as well as a real zero.
    const Int ints[] = {
        {"", 0}, {"42", 42}, {" -7z", -7}, {"x1", 0}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}};
    for (const Int& c : ints) EXPECT_EQ(c.value, StringTools::converStringToInt(c.text)) << c.text;
    EXPECT_FLOAT_EQ(0.f, StringTools::converStringToFloat(""));
    EXPECT_FLOAT_EQ(2.5f, StringTools::converStringToFloat("2.5kg"));
    EXPECT_FLOAT_EQ(0.f, StringTools::converStringToFloat("kg"));

    EXPECT_EQ(engine::Vec2(12.5f, -3), StringTools::converCommaStringToPoint("12.5,-3"));
    // Without a comma the one number serves both axes; with a comma and nothing behind it, y is 0.
    EXPECT_EQ(engine::Vec2(7, 7), StringTools::converCommaStringToPoint("7"));
    EXPECT_EQ(engine::Vec2(1, 0), StringTools::converCommaStringToPoint("1,"));
    EXPECT_EQ(engine::Vec2(11, 18), StringTools::converCommaStringToPointWithMoveDis("10,20", 1, -2));

    // Replaced text must not be searched again: a second look at the result would shorten it to a
    // bare ampersand.
    std::string text = "&amp;amp;";
    StringTools::replaceAllStringByNewStr(text, "&amp;", "&");
    EXPECT_EQ("&amp;", text);
    text = "aa";
    // The new text contains the old one, so a search resuming at the start of the inserted text
    // would never end.
    StringTools::replaceAllStringByNewStr(text, "a", "ba");
    EXPECT_EQ("baba", text);
    StringTools::replaceAllStringByNewStr(text, "", "x");  // no endless loop
    EXPECT_EQ("baba", text);

    using Pieces = std::vector<std::string>;
    // Each separator adds a piece, empty ones included, so a trailing comma gives a last empty
    // piece and empty text still gives one.
    EXPECT_EQ((Pieces{"a", "b", ""}), StringTools::splitString("a,b,", ","));
    EXPECT_EQ((Pieces{""}), StringTools::splitString("", ","));
    EXPECT_EQ((Pieces{"", "a", "", "b"}), StringTools::splitString("::a::::b", "::"));
    EXPECT_EQ((Pieces{"abc"}), StringTools::splitString("abc", ""));

    EXPECT_EQ("中文", StringTools::convertStringToUTF8String("中文"));
    EXPECT_EQ("中文", StringTools::convertUTF8ToString("中文"));
    // The marks let the test see that the four calls below return 0 and leave their output
    // untouched.
    char out[4] = "###";
    wchar_t wout[4] = L"###";
    EXPECT_EQ(0, StringTools::wchartToUtf8(L"ab", 2, out, 4));
    EXPECT_EQ(0, StringTools::utf8ToWchar("ab", wout, 4));
    EXPECT_EQ(0, StringTools::charToUtf8("ab", 2, out, 4));
    EXPECT_EQ(0, StringTools::utf8ToChar("ab", out, 4));
    EXPECT_STREQ("###", out);
    EXPECT_EQ(std::wstring(L"###"), std::wstring(wout));
}

}  // namespace
