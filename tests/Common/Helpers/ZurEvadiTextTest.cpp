/*
 * Checks the text helpers of ZurEvadi: splitting, trimming, replacing, number and colour parsing,
 * UTF-8 counting and the conversions between UCS-2, wide and byte texts. Most tests walk a table
 * of cases and stream the input into the failure message, so a new edge case is usually one more
 * row. Helpers that edit their argument in place get a fresh copy for each call, because a reused
 * string would already be changed. SplitFamily and ColoursAndFonts also look in engine::Log, and
 * can do so only after the calls that write the messages.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

namespace {

using Pieces = std::vector<std::string>;

// GoogleTest builds a new fixture object for each TEST_F, so m_guard is constructed before a test
// body starts and destroyed after it ends.
class ZurEvadiTextTest : public ::testing::Test {
protected:
    engine::testing::EngineGuard m_guard;
};

// split() keeps leading and inner empty pieces but drops the one after a final separator: ",a"
// gives "" and "a", while "a,b," gives just "a" and "b". stringToList() keeps the separators as
// elements of their own and writes a single space for an empty piece, so "a,b,,c" becomes seven
// elements.
TEST_F(ZurEvadiTextTest, SplitFamily) {
    struct Case {
        const char* what;
        std::string text;
        const char* separator;
        Pieces split;
        Pieces list;
    };
    const Case cases[] = {
        {"inner empty", "a,b,,c", ",", {"a", "b", "", "c"}, {"a", ",", "b", ",", " ", ",", "c"}},
        {"trailing separator", "a,b,", ",", {"a", "b"}, {"a", ",", "b", ","}},
        {"leading separator", ",a", ",", {"", "a"}, {" ", ",", "a"}},
        {"empty text", "", ",", {}, {}},
        {"no separator", "abc", ";", {"abc"}, {"abc"}},
        {"long separator", "a--b----c", "--", {"a", "b", "", "c"}, {"a", "--", "b", "--", " ", "--", "c"}},
        {"separator only", ",", ",", {""}, {" ", ","}},
        {"empty separator", "abc", "", {"abc"}, {"abc"}},
        {"null separator", "abc", nullptr, {"abc"}, {"abc"}},
        {"multi-byte", "中,文", ",", {"中", "文"}, {"中", ",", "文"}},
    };
    for (const Case& c : cases) {
        Pieces split{"kept"}, list{"kept"};
        ZurEvadi::split(c.text, c.separator, split);
        ZurEvadi::stringToList(c.text, c.separator, list);
        Pieces wantSplit{"kept"}, wantList{"kept"};  // appended to, never cleared
        wantSplit.insert(wantSplit.end(), c.split.begin(), c.split.end());
        wantList.insert(wantList.end(), c.list.begin(), c.list.end());
        EXPECT_EQ(wantSplit, split) << c.what;
        EXPECT_EQ(wantList, list) << c.what;
    }
    // Both messages come from the empty and null separator rows, where the text is still delivered
    // whole as one piece. The check proves that a message was written, not which of the two rows
    // wrote it.
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::split() empty separator"));
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::stringToList() empty separator"));
}

// The pieces are taken from between one pair of braces and text outside the pair is ignored, so
// "x{a,,b}y" gives "a", "" and "b". Nested, missing, reversed or unclosed braces fail, and so does
// an empty pair; a failed call leaves the output without pieces.
TEST_F(ZurEvadiTextTest, SplitWithForm) {
    struct Case {
        const char* text;
        bool ok;
        Pieces pieces;
    };
    const Case cases[] = {
        {"{1,2,3}", true, {"1", "2", "3"}},
        {"x{a,,b}y", true, {"a", "", "b"}},
        {"{1,{2}}", false, {}},
        {"{}", false, {}},
        {"1,2", false, {}},
        {"}{", false, {}},
        {"{1,2", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        Pieces pieces;
        EXPECT_EQ(c.ok, ZurEvadi::splitWithForm(c.text, pieces)) << c.text;
        EXPECT_EQ(c.pieces, pieces) << c.text;
    }
}

TEST_F(ZurEvadiTextTest, DivideAndRemoveCharacters) {
    std::string text = "key=value=more", head = "old";
    // The cut is made at the first '=', and the separator itself goes to neither side. The front
    // part replaces the old content of head and the rest stays in text, so a second '=' survives
    // in "value=more".
    EXPECT_TRUE(ZurEvadi::divideStringByArg(text, '=', head));
    EXPECT_EQ("key", head);
    EXPECT_EQ("value=more", text);
    text = "plain";
    // With no separator the whole text moves into head and text becomes empty. The call still
    // returns true, so a loop that takes off one part at a time gets its last part here and ends
    // on the next call.
    EXPECT_TRUE(ZurEvadi::divideStringByArg(text, '=', head));
    EXPECT_EQ("plain", head);
    EXPECT_EQ("", text);
    head = "old";
    // Text is empty from the previous step. That is the one case reported as false, and head must
    // keep its old value.
    EXPECT_FALSE(ZurEvadi::divideStringByArg(text, '=', head));
    EXPECT_EQ("old", head);

    std::string lines = "a\r\nb\nc\r";
    // The two-argument split() deletes characters in place instead of cutting into pieces. A null
    // second argument deletes both carriage returns and line feeds.
    EXPECT_TRUE(ZurEvadi::split(lines, nullptr));
    EXPECT_EQ("abc", lines);
    std::string commas = "1,2,,3";
    EXPECT_TRUE(ZurEvadi::split(commas, ",;"));  // only the first character counts
    EXPECT_EQ("123", commas);
    std::string empty;
    EXPECT_FALSE(ZurEvadi::split(empty, ","));
}

TEST_F(ZurEvadiTextTest, TrimAndReplace) {
    struct Trim {
        std::string text, both, left, right;
    };
    const Trim trims[] = {
        {"  a b \t", "a b", "a b \t", "  a b"},
        {" \f\n\t\r\v", "", "", ""},
        {"", "", "", ""},
        {"x", "x", "x", "x"},
        {"\nx\n", "x", "x\n", "\nx"},
    };
    for (const Trim& t : trims) {
        // Each function edits its argument, so the three variants need separate copies; a shared
        // string would reach ltrim() already trimmed by trim().
        std::string both = t.text, left = t.text, right = t.text;
        EXPECT_EQ(t.both, ZurEvadi::trim(both, ZurEvadi::kWhitespace)) << t.text;
        // The line above checks the returned text; this one checks that the argument itself was
        // changed as well.
        EXPECT_EQ(t.both, both);
        EXPECT_EQ(t.left, ZurEvadi::ltrim(left));
        EXPECT_EQ(t.right, ZurEvadi::rtrim(right));
    }
    std::string custom = "--a-b--";
    EXPECT_EQ("a-b", ZurEvadi::trim(custom, "-"));

    // ReplaceString() changes every match and reports whether there was one, while replaceString()
    // changes the first match only. With "aa", "a" and "ba" the results are "baba" and "baa".
    struct Replace {
        std::string text, from, to, all, first;
        bool replaced;
    };
    const Replace replaces[] = {
        {"&amp;amp;", "&amp;", "&", "&amp;", "&amp;", true},  // inserted text is not searched again
        {"aa", "a", "ba", "baba", "baa", true},
        {"abc", "x", "y", "abc", "abc", false},
        {"abc", "", "y", "abc", "abc", false},  // empty search text: no endless loop
        {"", "a", "b", "", "", false},
        {"aaa", "aa", "", "a", "a", true},
    };
    for (const Replace& r : replaces) {
        std::string all = r.text, first = r.text;
        EXPECT_EQ(r.replaced, ZurEvadi::ReplaceString(all, r.from, r.to)) << r.text << " " << r.from;
        EXPECT_EQ(r.all, all) << r.text << " " << r.from;
        ZurEvadi::replaceString(first, r.from, r.to);
        EXPECT_EQ(r.first, first) << r.text << " " << r.from;
    }
}

TEST_F(ZurEvadiTextTest, CaseAndCharacterClasses) {
    EXPECT_EQ("abc-xyz 中", ZurEvadi::toLowerCase("AbC-XyZ 中"));
    // Case is ignored and only the sign of a non-zero result is checked. A null pointer compares
    // like an empty string: below "a" and equal to "".
    EXPECT_EQ(0, ZurEvadi::strCompare("Hello", "hELLO"));
    EXPECT_LT(ZurEvadi::strCompare("apple", "Banana"), 0);
    EXPECT_GT(ZurEvadi::strCompare("b", "A"), 0);
    EXPECT_LT(ZurEvadi::strCompare(nullptr, "a"), 0);
    EXPECT_EQ(0, ZurEvadi::strCompare(nullptr, ""));

    // Walks the whole ASCII range against rules written out here. Space (32), the control
    // characters and DEL (127) belong to neither class, so punctuation is what remains of 33 to
    // 126 after letters and digits.
    for (int ch = 0; ch < 128; ++ch) {
        bool alnum = (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
        bool punct = ch > 32 && ch < 127 && !alnum;
        EXPECT_EQ(alnum, ZurEvadi::IsAssicCharacter(static_cast<char>(ch))) << ch;
        EXPECT_EQ(punct, ZurEvadi::IsAssicPunctuation(static_cast<char>(ch))) << ch;
    }
    // 0xE4 is outside ASCII and turns negative where char is signed, so a range test with only an
    // upper bound would wrongly accept it.
    EXPECT_FALSE(ZurEvadi::IsAssicCharacter(static_cast<char>(0xE4)));
    EXPECT_FALSE(ZurEvadi::IsAssicPunctuation(static_cast<char>(0xE4)));
}

TEST_F(ZurEvadiTextTest, NumbersToTextAndBack) {
    // Twelve bytes is the exact need of the longest text written here: "-2147483648" has 11
    // characters plus the terminator.
    char buf[12];
    EXPECT_EQ(buf, ZurEvadi::intToString(255, buf, 16));
    EXPECT_STREQ("0xFF", buf);
    // Base 16 prints the 32-bit pattern, so -1 shows as eight F digits instead of a minus sign.
    EXPECT_STREQ("0xFFFFFFFF", ZurEvadi::intToString(-1, buf, 16));
    EXPECT_STREQ("-2147483648", ZurEvadi::intToString(INT_MIN, buf, 10));
    std::strcpy(buf, "untouched");
    // A base other than 10 or 16, here 8, returns null and must leave the buffer as it was. The
    // marker text copied in before makes a stray write visible.
    EXPECT_EQ(nullptr, ZurEvadi::intToString(255, buf, 8));
    EXPECT_STREQ("untouched", buf);
    EXPECT_EQ(nullptr, ZurEvadi::intToString(255, nullptr, 10));

    EXPECT_EQ("-42", ZurEvadi::int2String(-42));
    EXPECT_EQ("-9223372036854775808", ZurEvadi::i64toa(LLONG_MIN));
    struct Case {
        const char* text;
        long long value;
    };
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // no digit: "  -45x" gives -45 and "12 34" gives 12. Text without a number gives 0, and a
    // value too large is held at LLONG_MAX.
    const Case cases[] = {
        {"123", 123},
        {"  -45x", -45},
        {"+7", 7},
        {"abc", 0},
        {"", 0},
        {"9223372036854775807", LLONG_MAX},
        {"99999999999999999999", LLONG_MAX},
        {"12 34", 12},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, ZurEvadi::atoi64(c.text)) << c.text;
    EXPECT_EQ(0, ZurEvadi::atoi64(static_cast<const char*>(nullptr)));
}

TEST_F(ZurEvadiTextTest, Utf8CountsAndCutting) {
    const std::string mixed = "a\xC3\xA9\xE4\xB8\xAD";  // a, é, 中
    // Both functions count characters, but the second gives a multi-byte character the weight 2:
    // "a", "é" and "中" count 1+1+1 = 3 in the first and 1+2+2 = 5 in the second.
    EXPECT_EQ(3, ZurEvadi::GetUtf8WorldLength(mixed));
    EXPECT_EQ(5, ZurEvadi::GetUtf8WorldLength2(mixed));
    EXPECT_EQ(0, ZurEvadi::GetUtf8WorldLength(""));
    EXPECT_EQ(0, ZurEvadi::GetUtf8WorldLength(static_cast<const char*>(nullptr)));
    // A sequence cut short by the end still counts once; a stray continuation byte counts 1.
    EXPECT_EQ(2, ZurEvadi::GetUtf8WorldLength("a\xE4\xB8"));
    EXPECT_EQ(3, ZurEvadi::GetUtf8WorldLength2("a\xE4\xB8"));
    EXPECT_EQ(1, ZurEvadi::GetUtf8WorldLength("\x80"));
    EXPECT_EQ(1, ZurEvadi::GetUtf8WorldLength("\xF0\x9F\x98\x80"));
    EXPECT_EQ(2, ZurEvadi::GetUtf8WorldLength2("\xF0\x9F\x98\x80"));

    // NormalUtf8String() cuts off an unfinished sequence at the end and returns the number of
    // bytes removed. Two of the three bytes of a character after "ab" leave "ab" and return 2; a
    // text that ends in a complete character stays as it is.
    struct Case {
        std::string text, after;
        int removed;
    };
    const Case cases[] = {
        {"ab\xE4\xB8", "ab", 2}, {"ab\xE4", "ab", 1}, {mixed, mixed, 0}, {"", "", 0},
        {"\xF0\x9F\x98", "", 3}, {"x\xC3", "x", 1},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(c.removed, ZurEvadi::NormalUtf8String(text)) << c.text;
        EXPECT_EQ(c.after, text);
    }
}

// UTF-8 of one UCS-2 unit by the rules of the converter.
std::vector<unsigned char> ucs2le(const std::vector<unsigned>& units) {
    // Writes each unit low byte first, so 0x4E2D becomes 2D 4E. Two zero bytes follow as the end
    // mark, because the readers get no length and a single zero byte is also the high half of any
    // unit below 0x100.
    std::vector<unsigned char> out;
    for (unsigned u : units) {
        out.push_back(static_cast<unsigned char>(u & 0xFF));
        out.push_back(static_cast<unsigned char>(u >> 8));
    }
    out.push_back(0);
    out.push_back(0);
    return out;
}

TEST_F(ZurEvadiTextTest, Ucs2ToUtf8) {
    std::vector<unsigned char> src = ucs2le({0x0041, 0x00E9, 0x4E2D});
    EXPECT_EQ(3, ZurEvadi::wstrlen(src.data()));
    char out[32];
    EXPECT_EQ(6, ZurEvadi::UCS2LEToUTF8(src.data(), out, sizeof out));
    EXPECT_STREQ("A\xC3\xA9\xE4\xB8\xAD", out);

    // Round trip of every ASCII, Latin-1 and a range of CJK units through our
    // own UTF-8 reading.
    std::vector<unsigned> units;
    // Starts at 1 because a zero unit would end the text.
    for (unsigned u = 1; u < 0x100; ++u) units.push_back(u);
    for (unsigned u = 0x4E00; u < 0x4F00; ++u) units.push_back(u);
    // 0x7FF is the last unit that fits in two UTF-8 bytes, 0x800 the first that needs three, and
    // 0xFFFF the largest unit there is.
    units.push_back(0x7FF);
    units.push_back(0x800);
    units.push_back(0xFFFF);
    std::vector<unsigned char> all = ucs2le(units);
    char* utf8 = ZurEvadi::getUTF8(all.data());
    ASSERT_NE(nullptr, utf8);
    EXPECT_EQ(static_cast<int>(units.size()), ZurEvadi::GetUtf8WorldLength(utf8));
    std::vector<unsigned> back;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p;) {
        if (*p < 0x80) {
            back.push_back(*p++);
        } else if (*p < 0xE0) {
            // The lead byte gives the upper five bits and the next byte the lower six: C3 A9 gives
            // 0xC0 | 0x29 = 0xE9. Three-byte sequences work alike, and a 16-bit unit needs no
            // longer form.
            back.push_back(((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu));
            p += 2;
        } else {
            back.push_back(((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu));
            p += 3;
        }
    }
    // getUTF8() hands over a heap block that the caller releases with free(), whereas
    // getUTF8_buf() below fills and returns the caller's own buffer.
    std::free(utf8);
    EXPECT_EQ(units, back);

    char buf[16];
    EXPECT_EQ(buf, ZurEvadi::getUTF8_buf(src.data(), buf, sizeof buf));
    EXPECT_STREQ("A\xC3\xA9\xE4\xB8\xAD", buf);
}

TEST_F(ZurEvadiTextTest, Ucs2ToUtf8StaysInsideTheCapacity) {
    std::vector<unsigned char> src = ucs2le({0x0041, 0x00E9, 0x4E2D, 0x0042});
    struct Case {
        int capacity;
        int written;
        const char* text;
    };
    // Conversion goes on only while at least 3 bytes are left. With capacity 9, "A", "é" and "中"
    // take 6, so 3 remain and "B" still goes in; with capacity 8 only 2 remain and it is left out.
    const Case cases[] = {
        {1, 0, ""},
        {2, 0, ""},
        {3, 1, "A"},          // fewer than 3 left: stop
        {4, 3, "A\xC3\xA9"},  // 3 left: the 2-byte é fits
        {5, 3, "A\xC3\xA9"},
        {6, 3, "A\xC3\xA9"},  // exactly 3 left: no 3-byte
        {7, 6, "A\xC3\xA9\xE4\xB8\xAD"},
        {8, 6, "A\xC3\xA9\xE4\xB8\xAD"},
        {9, 7,
         "A\xC3\xA9\xE4\xB8\xAD"
         "B"},
    };
    for (const Case& c : cases) {
        // Four '#' bytes follow the allowed capacity, so a write past the end is reported with its
        // position.
        std::vector<char> target(static_cast<size_t>(c.capacity) + 4, '#');
        EXPECT_EQ(c.written, ZurEvadi::UCS2LEToUTF8(src.data(), target.data(), c.capacity)) << c.capacity;
        EXPECT_STREQ(c.text, target.data()) << c.capacity;
        for (size_t i = static_cast<size_t>(c.capacity); i < target.size(); ++i)
            EXPECT_EQ('#', target[i]) << "capacity " << c.capacity << " wrote at " << i;
    }
    // With capacity 0 there is no room even for the terminator, so the byte must stay untouched.
    char none = '#';
    EXPECT_EQ(0, ZurEvadi::UCS2LEToUTF8(src.data(), &none, 0));
    EXPECT_EQ('#', none);
}

TEST_F(ZurEvadiTextTest, WideAndByteTexts) {
    char bytes[16];
    std::memset(bytes, '#', sizeof bytes);
    // A character below 0x100 becomes one byte and a larger one two, high byte first: U+4E2D gives
    // 4E 2D. The limit does not count the terminator, so a limit of 1 still fills two bytes, and a
    // negative limit gives an empty text.
    EXPECT_EQ(bytes, ZurEvadi::wcharToChar(L"A\u00E9\u4E2D", bytes, 10));
    EXPECT_EQ(std::string("A\xE9\x4E\x2D"), std::string(bytes));
    EXPECT_STREQ("A", ZurEvadi::wcharToChar(L"ABC", bytes, 1));
    EXPECT_STREQ("", ZurEvadi::wcharToChar(L"ABC", bytes, -3));
    EXPECT_EQ(nullptr, ZurEvadi::wcharToChar(nullptr, bytes, 3));
    EXPECT_EQ(nullptr, ZurEvadi::wcharToChar(L"A", nullptr, 3));

    wchar_t wide[8];
    // Each byte becomes one wide character without sign extension, so 0xE9 must arrive as U+00E9.
    // A limit of 2 writes two characters and then the terminator, so the target needs one place
    // more than the limit.
    EXPECT_EQ(wide, ZurEvadi::charToWchar("a\xE9z", wide, 8));
    EXPECT_EQ(std::wstring(L"a\u00E9z"), std::wstring(wide));
    EXPECT_EQ(std::wstring(L"a\u00E9"), std::wstring(ZurEvadi::charToWchar("a\xE9z", wide, 2)));
    EXPECT_EQ(nullptr, ZurEvadi::charToWchar(nullptr, wide, 2));
}

TEST_F(ZurEvadiTextTest, ColoursAndFonts) {
    struct Case {
        const char* text;
        engine::Color3B colour;
    };
    const Case cases[] = {
        {"#FF0010", {255, 0, 16}}, {"#a0b1c2", {0xA0, 0xB1, 0xC2}},
        {"xFF0010", {255, 0, 16}},  // the first character is skipped whatever it is
        {"#F 0G10", {15, 0, 16}},   // a pair is read as far as it holds hex digits
        {"#FF00", {255, 0, 0}},     // short: the missing pair reads 0
        {"#F", {15, 0, 0}},        {"#", {0, 0, 0}},
        {"", {0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.colour, ZurEvadi::GetTextColor(c.text)) << c.text;
    EXPECT_EQ(engine::Color3B(0, 0, 0), ZurEvadi::GetTextColor(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::GetTextColor() short colour text"));

    // A heap copy of exactly the short text: ASan catches any read past it.
    char* shortText = static_cast<char*>(std::malloc(3));
    std::memcpy(shortText, "#A", 3);
    EXPECT_EQ(engine::Color3B(10, 0, 0), ZurEvadi::GetTextColor(shortText));
    std::free(shortText);

    // Each channel is written as two upper-case hex digits with a leading zero where needed; 16
    // would otherwise not read back as "10".
    EXPECT_EQ("<font color='#FF0010'>Hi</font>", ZurEvadi::addColorTag("Hi", engine::Color3B(255, 0, 16)));

    struct Font {
        std::string in, out;
    };
    // The name is changed in place. Certain names gain ".ttf" or map to another font, and the rest
    // pass through. A name that already has the ending stays the same, so a second call does no
    // harm.
    const Font fonts[] = {
        {"grammara", "MagistralC.ttf"},
        {"MagistralC", "MagistralC.ttf"},
        {"Bank Gothic Light BT", "Bank Gothic Light BT.ttf"},
        {"Arial", "Arial"},
        {"MagistralC.ttf", "MagistralC.ttf"},
    };
    for (const Font& f : fonts) {
        std::string name = f.in;
        ZurEvadi::NormalFontName(name);
        EXPECT_EQ(f.out, name);
    }
}

}  // namespace
