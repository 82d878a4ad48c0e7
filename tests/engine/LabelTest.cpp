// Text metrics and the three label kinds.
#include <gtest/gtest.h>

#include <string>

#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/TextMetrics.h"
#include "engine/TextureStore.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// The guard is a member, so it is built before SetUp runs and destroyed after TearDown. Font rules
// are static state of TextMetrics, so they are cleared here or a rule installed by one test would
// change the sizes the next one expects.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override { Files::get().setSearchPaths({std::string(VOSTREL_FIXTURES) + "/engine/"}); }
    void TearDown() override { TextMetrics::clearFontRules(); }
    engine::testing::EngineGuard guard;
};

// One row of the table: wrap is the width limit, with 0 for no limit, and lines is the number of
// laid-out lines, which is 0 for an empty text.
struct MetricsCase {
    const char* text;
    float size;
    float wrap;
    Size2 want;
    size_t lines;
};

// With no rule installed, a narrow character advances half the font size and a wide one the full
// size, and each line is as high as the size. "Hello" at 20 gives 5 * 10 = 50 by 20.
TEST_F(LabelTest, MetricsTable) {
    // Some literals are split because a hex escape takes in every hex digit after it: without the
    // split, the b, or the c and d, that follow would become part of the escape. In the wrapped
    // "ab cd" row each character is 5 wide, so "ab " fills 15 and c starts line two.
    const MetricsCase cases[] = {
        {"Hello", 20, 0, {50, 20}, 1},
        {"\xe4\xb8\xad\xe6\x96\x87", 20, 0, {40, 20}, 1},  // two wide characters
        {"ab\ncd", 10, 0, {10, 20}, 2},
        {"ab cd", 10, 15, {10, 20}, 2},  // the blank ending line one is dropped
        {"", 10, 0, {0, 0}, 0},
        {"a\x01"
         "b",
         10,
         0,
         {10, 10},
         1},  // control characters advance 0
        {"a\xff"
         "b",
         10,
         0,
         {15, 10},
         1},                                // an invalid byte advances half
        {"abcdefgh", 10, 25, {25, 20}, 2},  // a long word breaks between characters
        {"ab\xe4\xb8\xad"
         "cd",
         10,
         20,
         {20, 20},
         2},  // a wide character is a break opportunity
        {"x\n", 10, 0, {5, 20}, 2},
        // A blank is dropped only where a line wraps.
        {"Hi ", 20, 0, {30, 20}, 1},
        {"Hi ", 20, 100, {30, 20}, 1},
        {"ab \ncd", 10, 0, {15, 20}, 2},
        {"aaaa bbbb", 20, 0, {90, 20}, 1},
        {"aaaa bbbb", 20, 60, {40, 40}, 2},
        {"ab  ", 10, 0, {20, 10}, 1},
    };
    // The trace names the text of the row that fails.
    for (const MetricsCase& c : cases) {
        SCOPED_TRACE(c.text);
        TextMetrics::Layout l = TextMetrics::layout(c.text, "Arial", c.size, c.wrap);
        EXPECT_EQ(l.size, c.want);
        EXPECT_EQ(l.lines.size(), c.lines);
    }
    // The blank at the wrap leaves the line's text as well as its width.
    TextMetrics::Layout l = TextMetrics::layout("ab cd", "Arial", 10, 15);
    EXPECT_EQ(l.lines[0].text, "ab");
    EXPECT_EQ(l.lines[1].text, "cd");
    // Runs of a mark-up text are measured one by one: a word keeps its blank.
    EXPECT_EQ(TextMetrics::layout("aaaa ", "Arial", 20).lines[0].text, "aaaa ");
    // The trailing blank counts in both calls: 5 characters of 10 make 50.
    EXPECT_FLOAT_EQ(TextMetrics::width("aaaa ", "Arial", 20), TextMetrics::measure("aaaa ", "Arial", 20).width);
    // The invalid byte comes out as a question mark in the laid-out text.
    EXPECT_EQ(TextMetrics::layout("a\xff", "Arial", 10).lines[0].text, "a?");
}

// The rule's numbers are fractions of the font size: an i is 0.25 * 20 = 5 wide, so "ii" is 10,
// and the line is 1.5 * 20 = 30 high. The line height applies to characters the rule doesn't list,
// too.
TEST_F(LabelTest, InstalledFontRuleIsUsedByEveryMeasurement) {
    TextMetrics::setFontRule("Mono", {{'i', 0.25f}}, 1.5f);
    EXPECT_EQ(TextMetrics::measure("ii", "Mono", 20), Size2(10, 30));
    EXPECT_EQ(TextMetrics::measure("ab", "Mono", 20), Size2(20, 30)) << "other code points: the default rule";
    LabelTTF* label = LabelTTF::create("ii", "Mono", 20);
    EXPECT_EQ(label->getContentSize(), Size2(10, 30));
}

TEST_F(LabelTest, TheRuleForEveryFontMeasuresFontsWithoutTheirOwnAndIsCleared) {
    TextMetrics::setFontRule("Mono", {{'i', 0.25f}}, 1.5f);
    TextMetrics::setDefaultFontRule({{' ', 0.3f}, {'i', 0.3f}}, 1.f);
    // Three characters of 0.3 * 10 = 3 make 9.
    EXPECT_EQ(TextMetrics::measure("i i", "Arial", 10), Size2(9, 10));
    // The blank isn't in Mono's own rule and advances the built-in half, not the 0.3 of the rule
    // for every font: 5 + 10 + 5 = 20, where 0.3 would give 16.
    EXPECT_EQ(TextMetrics::measure("i i", "Mono", 20), Size2(20, 30)) << "its own rule first";
    EXPECT_EQ(LabelTTF::create("i i", "Droid Sans", 10)->getContentSize(), Size2(9, 10));
    TextMetrics::clearFontRules();
    EXPECT_EQ(TextMetrics::measure("i i", "Arial", 10), Size2(15, 10));
}

TEST_F(LabelTest, TextLabelDimensionsAlignmentsAndRecords) {
    // A height of 0 leaves the height to the text: two lines of 10.
    LabelTTF* label = LabelTTF::create("ab cd", "Arial", 10, Size2(15, 0), LabelTTF::kAlignLeft);
    EXPECT_EQ(label->getContentSize(), Size2(15, 20));
    EXPECT_EQ(label->getTextureRect().size, Size2(15, 20));

    LabelTTF* boxed = LabelTTF::create("Hello", "Arial", 20, Size2(100, 60), LabelTTF::kAlignCenter,
                                       LabelTTF::kAlignMiddle);
    EXPECT_EQ(boxed->getContentSize(), Size2(100, 60)) << "dimensions override the measured size";
    EXPECT_EQ(boxed->getTextSize(), Size2(50, 20));
    ASSERT_EQ(boxed->lineOrigins().size(), 1u);
    // Origins are measured from the bottom left of the box. The 50 x 20 text sits at (100 - 50) /
    // 2 = 25 and (60 - 20) / 2 = 20; right and top alignment below move it to 100 - 50 = 50 and 60
    // - 20 = 40.
    EXPECT_EQ(boxed->lineOrigins()[0], Vec2(25, 20));
    boxed->setHorizontalAlignment(LabelTTF::kAlignRight);
    boxed->setVerticalAlignment(LabelTTF::kAlignTop);
    EXPECT_EQ(boxed->lineOrigins()[0], Vec2(50, 40));

    label->setString("Hello");
    EXPECT_EQ(label->getContentSize(), Size2(15, 20)) << "wrapped at 15: Hel, lo";
    // A cut rectangle (a progress bar's) sets the content size, as for sprites.
    boxed->setTextureRect(Rect2(0, 0, 30, 60));
    EXPECT_EQ(boxed->getContentSize(), Size2(30, 60));

    boxed->setColor(Color3B(1, 2, 3));
    // The record is looked up only after a visit, which draws the label.
    boxed->visit();
    const DrawRecord* r = DrawRecorder::get().recordOf(boxed);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, "label");
    EXPECT_EQ(r->name, "Hello");
    EXPECT_EQ(r->color, Color4B(1, 2, 3, 255));
}

TEST_F(LabelTest, BitmapFontSizesFromAdvancesKerningAndLineHeight) {
    LabelBMFont* l = LabelBMFont::create("AB", "stub.fnt");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getContentSize(), Size2(20, 24)) << "12 + 10 - 2 kerning";
    // Two lines of 24 give the height of 48.
    l->setString("BA\nA A?");
    EXPECT_EQ(l->getContentSize(), Size2(29, 48)) << "unknown characters advance 0";
    l->setOpacity(7);
    l->visit();
    EXPECT_EQ(DrawRecorder::get().recordOf(l)->color.a, 7);

    // Emptied first, so that the count of 1 belongs to the failed create alone.
    Log::clear();
    EXPECT_EQ(LabelBMFont::create("A", "missing.fnt"), nullptr);
    EXPECT_EQ(Log::count("LabelBMFont::"), 1u);
    EXPECT_EQ(LabelBMFont::create("A", "noheight.fnt"), nullptr);
}

TEST_F(LabelTest, CharMapMeasuresCellsAndCountsBlanks) {
    // The size must be registered before the label is created, since the atlas looks the texture
    // up by name.
    TextureStore::get().registerSize("digits.png", 100, 16);  // ten cells of 10 x 16
    LabelAtlas* l = LabelAtlas::create("1234", "digits.png", 10, 16, '0');
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getContentSize(), Size2(40, 16));
    // The map starts at '0' and has ten cells, so it ends at '9'. The colon, the next character
    // code, and the x are both outside: they count as blanks yet keep their cell of 10.
    l->setString("12:x");
    EXPECT_EQ(l->getContentSize(), Size2(40, 16)) << "characters outside the map count";
    EXPECT_EQ(l->blankCount(), 2u);
    EXPECT_EQ(LabelAtlas::create("1", "missing.png", 10, 16, '0'), nullptr);
    // A cell width of 0 is refused with a null result, as a missing texture is.
    EXPECT_EQ(LabelAtlas::create("1", "digits.png", 0, 16, '0'), nullptr);
}

}  // namespace
