// The mark-up label on the stage with the widget text rule (a letter or
// blank is 0.5 x size wide, a wide character 1 x size, lines 1 x size
// high): line nodes and runs, wrapping, images, escaped outside text, the
// finish in its scroll container, alignment, the typing effect and element
// access.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Common/Effects/CCRichTextTalk.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SButtonList.h"
#include "Common/WidgetTestSupport.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/DrawRecorder.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextMetrics.h"
#include "engine/TouchInjector.h"

namespace {

using engine::Size2;
using engine::Vec2;

// Keeps each callback's arguments so that a test can count the calls and check who sent them. It
// is a counted engine object: the fixture creates it with new and gives up that reference in
// TearDown.
class CallProbe : public engine::Object {
public:
    // Both lists grow together, so senders[i] and datas[i] belong to the same call, and the size
    // of either is the number of calls so far.
    void onCall(engine::Node* sender, void* data) {
        senders.push_back(sender);
        datas.push_back(data);
    }
    std::vector<engine::Node*> senders;
    std::vector<void*> datas;
};

// An image or other non-text element yields the marker "<not a run>" instead of a crash, so an
// unexpected element shows up as a plain mismatch in a list of run texts.
std::string runText(engine::Node* run) {
    engine::LabelTTF* label = dynamic_cast<engine::LabelTTF*>(run);
    return label != nullptr ? label->getString() : std::string("<not a run>");
}

// Relies on decode() putting kInvalid in place of bytes it cannot read. A run cut in the middle of
// a character is caught this way, while an empty string passes, which is why callers test for
// empty runs separately.
bool validUtf8(const std::string& text) {
    for (uint32_t cp : engine::TextMetrics::decode(text))
        if (cp == engine::TextMetrics::kInvalid) return false;
    return true;
}

// Sprites are compared with the stored frame by pointer, so a test proves which frame is shown and
// not just that its size is right.
engine::SpriteFrame* frame(const std::string& name) {
    return engine::FrameStore::get().frameByName(name);
}

// Removes only the character ' '. Comparing texts this way leaves open whether wrapping kept or
// dropped a blank at a line's end, but still notices a lost, doubled or reordered letter.
std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Google Test builds a new fixture for each test, so the stage and the probe start afresh, while
// static state such as the log or the parser's white space switch has to be handled by the tests
// themselves.
class RichTextLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scale expectations below rest on this 40 x 20 size: an image asked to be 80 x 10
        // gets scales 80 / 40 = 2 and 10 / 20 = 0.5. The second frame is the one shown when a name
        // is refused or empty.
        widgettest::addFrame("pic.png", 40, 20);
        widgettest::addFrame("NullFrame.png", 2, 2);
        probe = new CallProbe();
    }
    void TearDown() override { probe->release(); }

    // As the layout loader makes it: empty at creation, the text afterwards.
    RichTextLabel* make(float width, float height, const std::string& text, float size = 20.f) {
        RichTextLabel* label =
            RichTextLabel::create("", widgettest::font(), size, Size2(width, height), 0, 0);
        // Set before the text, because the scroll container is made during setString() and takes
        // over the label's priority.
        label->setPriority(-80);
        stage.scene()->addChild(label);
        label->setString(text);
        return label;
    }

    // Every run of every line, in order.
    static std::vector<std::string> runs(RichTextLabel* label) {
        // Flattens lines into one list, so an expectation on it checks the splitting and order of
        // runs but not where lines break. Tests that care about breaks also check the line count.
        std::vector<std::string> out;
        for (engine::Node* line : label->getLines())
            for (engine::Node* run : line->getChildren()) out.push_back(runText(run));
        return out;
    }

    widgettest::WidgetStage stage;
    CallProbe* probe = nullptr;
};

TEST_F(RichTextLabelTest, LineBreaksMakeLineNodes) {
    struct Case {
        const char* text;
        int lines;
    };
    // "\r\n" has to count as a single break: if both characters counted, the second case would
    // give three lines. The last case shows that a blank alone breaks nothing when the text fits.
    const Case cases[] = {
        {"one\ntwo", 2}, {"one\r\ntwo", 2}, {"one\rtwo", 2}, {"one<br>two", 2}, {"one<br/>two<br/>three", 3},
        {"one two", 1}};
    for (const Case& c : cases) {
        RichTextLabel* label = make(300, 100, c.text);
        EXPECT_EQ(c.lines, label->getLineAmount()) << c.text;
        ASSERT_EQ(static_cast<size_t>(c.lines), label->getLines().size()) << c.text;
        // getString() hands back the markup as it was given, with its own line ends, even though
        // the layout treats all these breaks alike.
        EXPECT_EQ(std::string(c.text), label->getString());
        label->removeFromParent();
    }
    RichTextLabel* label = make(300, 100, "one\ntwo");
    EXPECT_EQ("one", runText(label->getLines()[0]->getChildren()[0]));
    EXPECT_EQ("two", runText(label->getLines()[1]->getChildren()[0]));
    // 20 high, then a margin of 5.
    EXPECT_FLOAT_EQ(-20.f, label->getLines()[0]->getPositionY());
    // A line node sits at the bottom of its line: 20 + 5 + 20 = 45 below the top. The text height
    // is the same 45 because no margin follows the last line.
    EXPECT_FLOAT_EQ(-45.f, label->getLines()[1]->getPositionY());
    EXPECT_FLOAT_EQ(45.f, label->getTextHeight());
    // The base label's own text stays empty.
    EXPECT_EQ("", label->engine::LabelTTF::getString());
}

TEST_F(RichTextLabelTest, LargerFontRaisesItsLineAndRunsShareTheBottomEdge) {
    // The line takes the height of its tallest run, the maximum of 20, 30 and 20, so its node lies
    // 30 below the top and the smaller runs stand on the same bottom edge.
    RichTextLabel* label = make(300, 200, "a <font size='30'>big</font> c<br/>next");
    ASSERT_EQ(2u, label->getLines().size());
    engine::Node* first = label->getLines()[0];
    ASSERT_EQ(3u, first->getChildren().size());
    EXPECT_FLOAT_EQ(-30.f, first->getPositionY());
    for (engine::Node* run : first->getChildren()) {
        EXPECT_FLOAT_EQ(0.f, run->boundingBox().origin.y) << runText(run);
        EXPECT_EQ(Vec2(0, 0), run->getAnchorPoint());
    }
    EXPECT_FLOAT_EQ(30.f, first->getChildren()[1]->getContentSize().height);
    // The next line starts 30 + 5 below the top.
    EXPECT_FLOAT_EQ(-55.f, label->getLines()[1]->getPositionY());

    // One line only: the raised line still hangs from the top of the box.
    RichTextLabel* single = make(300, 200, "a <font size='30'>big</font>");
    EXPECT_FLOAT_EQ(-30.f, single->getLines()[0]->getPositionY());
    EXPECT_FLOAT_EQ(30.f, single->getTextHeight());
}

TEST_F(RichTextLabelTest, FontClosesToTheLabelsOwnStyleNotTheOuterOne) {
    RichTextLabel* label = RichTextLabel::create("", widgettest::font(), 20, Size2(400, 100), 0, 0);
    // Set before the text is laid out, with a value no font element uses, so runs that fall back
    // to the label's style can be told from those that inherit one.
    label->setColor(engine::Color3B(1, 2, 3));
    stage.scene()->addChild(label);
    label->setString(
        "<font color='#FF0000' size='24'>A <font color='#00FF00' size='10' name='Other'>B </font>C </font>D");
    const std::vector<engine::Node*>& e = label->getElements();
    ASSERT_EQ(4u, e.size());
    // The unchecked cast holds because the markup has no image, so each of the four elements is a
    // text run.
    auto run = [&](size_t i) { return static_cast<engine::LabelTTF*>(e[i]); };
    EXPECT_EQ(engine::Color3B(255, 0, 0), run(0)->getColor());
    EXPECT_FLOAT_EQ(24.f, run(0)->getFontSize());
    EXPECT_EQ(engine::Color3B(0, 255, 0), run(1)->getColor());
    EXPECT_EQ("Other", run(1)->getFontName());
    // Index 2 is "C ", which still stands inside the outer font element. It gets the label's
    // colour and size 20, not red and 24, because the inner closing tag resets the style instead
    // of going back one level.
    for (size_t i : {2u, 3u}) {
        EXPECT_EQ(engine::Color3B(1, 2, 3), run(i)->getColor()) << i;
        EXPECT_FLOAT_EQ(20.f, run(i)->getFontSize()) << i;
        EXPECT_EQ(widgettest::font(), run(i)->getFontName()) << i;
    }
    // A "text" attribute is laid out before the children.
    RichTextLabel* attr = make(400, 100, "<font text='first '>second</font>");
    EXPECT_EQ(std::vector<std::string>({"first ", "second"}), runs(attr));
}

TEST_F(RichTextLabelTest, EnglishWordsMoveWholeInANarrowBox) {
    // "hello " and "world " are 60 points each in a 90-point box.
    RichTextLabel* label = make(90, 200, "hello world again");
    // Two words never share a line here: 60 + 60 = 120 and 60 + 50 = 110 both exceed 90. Each run
    // keeps its trailing blank, and each line starts again at 0.
    EXPECT_EQ(std::vector<std::string>({"hello ", "world ", "again"}), runs(label));
    EXPECT_EQ(3, label->getLineAmount());
    for (engine::Node* line : label->getLines()) {
        ASSERT_EQ(1u, line->getChildren().size());
        EXPECT_FLOAT_EQ(0.f, line->getChildren()[0]->getPositionX());
    }
}

TEST_F(RichTextLabelTest, ChineseTextSplitsBetweenCharacters) {
    // Fourteen characters of 20 points make 280 points, so a 100-point box needs at least three
    // lines. Each character takes three bytes in UTF-8, so a split at a plain byte count could
    // leave a broken one, which validUtf8() would notice.
    const std::string text = "中文字符测试中文字符测试中文";
    RichTextLabel* label = make(100, 400, text);
    std::string joined;
    for (engine::Node* line : label->getLines()) {
        float right = 0.f;
        for (engine::Node* run : line->getChildren()) {
            const std::string t = runText(run);
            EXPECT_FALSE(t.empty());
            EXPECT_TRUE(validUtf8(t)) << t;
            joined += t;
            // Overwritten by each run in turn, so after the loop it holds the right edge of the
            // line's last run, which must stay within the box.
            right = run->getPositionX() + run->getContentSize().width;
        }
        EXPECT_LE(right, 100.f);
    }
    EXPECT_EQ(text, joined);
    EXPECT_GE(label->getLineAmount(), 3);
}

TEST_F(RichTextLabelTest, DegenerateBoxesAndSizesFinish) {
    const std::string text = "hello world 中文字符 averyveryverylongenglishwordindeed 测试";
    // A box one point wide: every pass still places a whole character or word.
    RichTextLabel* narrow = make(1, 100, text);
    std::string joined;
    for (engine::Node* e : narrow->getElements()) {
        const std::string t = runText(e);
        EXPECT_FALSE(t.empty());
        EXPECT_TRUE(validUtf8(t)) << t;
        joined += t;
    }
    // Joining the elements back together shows that forced breaks lose no character and repeat
    // none, apart from blanks.
    EXPECT_EQ(withoutBlanks(text), withoutBlanks(joined));
    EXPECT_GT(narrow->getLineAmount(), 5);

    // Font size 0, from the label and from a font element.
    RichTextLabel* zero = make(100, 100, text, 0.f);
    // At size 0 nothing has any width, so no text ever overflows the box and all of it stays on
    // one line.
    EXPECT_EQ(1, zero->getLineAmount());
    // The negative size in the second element must be harmless too: the text still ends up on one
    // line and the layout returns.
    RichTextLabel* zeroFont = make(100, 100, "<font size='0'>" + text + "</font><font size='-4'>x</font>");
    EXPECT_EQ(1, zeroFont->getLineAmount());
    EXPECT_FALSE(zeroFont->getElements().empty());

    // A box of width 0 and a huge font.
    RichTextLabel* empty = make(0, 100, "abc 中文");
    EXPECT_FALSE(empty->getElements().empty());
    RichTextLabel* huge = make(100, 100, "<font size='1e30'>ab 中文</font>");
    EXPECT_FALSE(huge->getElements().empty());
}

TEST_F(RichTextLabelTest, TextInsideAnImageStartsBesideItOnEveryLine) {
    RichTextLabel* label =
        make(160, 200, "<img src='pic.png' id='7'>text inside that wraps around</img> after");
    engine::Node* image = label->getElementByTag(7);
    ASSERT_NE(nullptr, image);
    // The image comes before the text it encloses in the element list, so the runs of that text
    // follow from index 1.
    EXPECT_EQ(image, label->getElements()[0]);
    EXPECT_TRUE(image->isVisible());
    // Align 0: its top-left corner at the top of its area (moved down by
    // the margin once the text wrapped), lowered by half the margin.
    EXPECT_EQ(Vec2(0, 1), image->getAnchorPoint());
    EXPECT_FLOAT_EQ(0.f, image->getPositionX());
    EXPECT_FLOAT_EQ(-7.5f, image->getPositionY());
    EXPECT_EQ(frame("pic.png"), static_cast<engine::Sprite*>(image)->displayFrame());

    ASSERT_GE(label->getLines().size(), 3u);
    // The first chunk ends at 2 x 160 / 20 bytes: "text inside that".
    EXPECT_EQ(std::vector<std::string>({"text ", "inside ", "that", " wraps ", "around", " after"}),
              runs(label));
    // The indent is the image's width of 40 plus a gap of 8, and it applies to wrapped lines as
    // well as to the first one.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(48.f, label->getLines()[i]->getChildren()[0]->getPositionX()) << i;
    // After the element the indent is gone.
    engine::Node* after = label->getElements().back();
    EXPECT_FLOAT_EQ(60.f, after->getPositionX());

    // Sized by its attributes; another id finds nothing, a tag id is no element.
    RichTextLabel* sized =
        make(200, 200, "<img src='pic.png' width='80' height='10' align='2'/>x<tag id='9'/>");
    // Width and height are reached by scaling the 40 x 20 frame, so each axis has its own factor
    // and the proportions may change.
    engine::Node* img = sized->getElements()[0];
    EXPECT_FLOAT_EQ(2.f, img->getScaleX());
    EXPECT_FLOAT_EQ(0.5f, img->getScaleY());
    EXPECT_EQ(nullptr, sized->getElementByTag(9));
    // The indent ends with the element.
    EXPECT_FLOAT_EQ(0.f, sized->getElements()[1]->getPositionX());
}

TEST_F(RichTextLabelTest, ImageNamesWithAPathAreRefused) {
    // The names cover a leading parent step, one in the middle, a backslash and an absolute path.
    // Each must be turned down whether or not such a frame exists.
    const char* refused[] = {"../secret.png", "a/../../b.png", "dir\\pic.png", "/etc/pic.png"};
    for (const char* name : refused) {
        // Emptied for each name, so that the message looked for below comes from this name and not
        // from the one before.
        engine::Log::clear();
        RichTextLabel* label = make(200, 100, std::string("<img src='") + name + "'/>");
        // A refused image still takes its place as an element with the substitute frame, so the
        // layout goes on and the indices of later elements do not shift.
        ASSERT_EQ(1u, label->getElements().size()) << name;
        EXPECT_EQ(frame("NullFrame.png"),
                  static_cast<engine::Sprite*>(label->getElements()[0])->displayFrame())
            << name;
        EXPECT_TRUE(engine::Log::contains("RichTextLabel::_ParserImage() refused image name")) << name;
    }
    RichTextLabel* plain = make(200, 100, "<img src='pic.png'/><img src=''/>");
    // A bare name passes through, while an empty src also ends at the substitute frame.
    EXPECT_EQ(frame("pic.png"), static_cast<engine::Sprite*>(plain->getElements()[0])->displayFrame());
    EXPECT_EQ(frame("NullFrame.png"), static_cast<engine::Sprite*>(plain->getElements()[1])->displayFrame());
}

TEST_F(RichTextLabelTest, EscapedOutsideTextShowsLiterally) {
    // Mixes a complete element, quotes and text that already looks like references. Escaping turns
    // the '&' of "&lt;" into "&#38;", so the parser gives back "&lt;" and not '<'.
    const std::string name = "<img src='x'/>&lt;b&gt;\"q\"&amp;";
    const std::string markup =
        ZurEvadi::addColorTag(ZurEvadi::escapeMarkup(name), engine::Color3B(255, 0, 0));
    // The box is wide enough for the whole name on one line, so the count of two lines below comes
    // from the <br/> alone.
    RichTextLabel* label = make(1000, 100, "From " + markup + "<br/>end");
    std::string shown;
    for (engine::Node* e : label->getElements()) {
        ASSERT_NE(nullptr, dynamic_cast<engine::LabelTTF*>(e)) << "an element that is not a text run";
        shown += runText(e);
    }
    EXPECT_EQ("From " + name + "end", shown);
    EXPECT_EQ(2, label->getLineAmount());

    // Unescaped, the same name builds an image: the reason for the helper.
    RichTextLabel* raw =
        make(1000, 100, ZurEvadi::addColorTag("<img src='pic.png'/>", engine::Color3B(255, 0, 0)));
    bool image = false;
    for (engine::Node* e : raw->getElements()) image |= dynamic_cast<engine::LabelTTF*>(e) == nullptr;
    EXPECT_TRUE(image);
}

TEST_F(RichTextLabelTest, NotWellFormedShowsNothingAndUnknownElementsDrop) {
    // Five lines are 5 x 20 + 4 x 5 = 120 high in a box of 100, so scrolling is on. Without this
    // start, the check that it is off after the failed parse would prove nothing.
    RichTextLabel* label = make(200, 100, "1<br/>2<br/>3<br/>4<br/>5");
    EXPECT_TRUE(label->getScrollView()->isScrollEnabled());
    // The missing closing tag makes the whole document fail. The earlier layout has to be cleared
    // with it, or old lines would stay on screen under a new string.
    label->setString("<font>open");
    EXPECT_TRUE(label->getElements().empty());
    EXPECT_TRUE(label->getContentNode()->getChildren().empty());
    EXPECT_FALSE(label->getScrollView()->isScrollEnabled());
    // An element the label does not know is dropped with everything inside it, even a known font
    // element, while the text on either side stays and the comment adds nothing.
    label->setString("a<b>hidden <font>too</font></b>c<!-- note -->");
    EXPECT_EQ(std::vector<std::string>({"a", "c"}), runs(label));
}

TEST_F(RichTextLabelTest, ParserWhiteSpaceSwitchIsRestored) {
    for (bool condensed : {true, false}) {
        // This TinyXML switch is static and shared by all parsing in the process. The label needs
        // blanks kept, so it changes the switch for its own parse and must put back whichever
        // value it found.
        TiXmlBase::SetCondenseWhiteSpace(condensed);
        RichTextLabel* label = make(300, 100, "a  <font>b</font>");
        EXPECT_EQ(condensed, TiXmlBase::IsWhiteSpaceCondensed());
        // Blanks are kept in the label's own parse whatever the switch said.
        EXPECT_EQ("a  ", runText(label->getElements()[0]));
    }
    // The loop ends with the switch off, so it is set to TinyXML's default again for the tests
    // that follow.
    TiXmlBase::SetCondenseWhiteSpace(true);
}

TEST_F(RichTextLabelTest, ContainerFinishAndAutoScroll) {
    RichTextLabel* label = RichTextLabel::create("", widgettest::font(), 20, Size2(200, 50), 0, 0);
    label->setPriority(-90);
    // With this anchor the box covers x 100 to 300 and y 300 to 350, so the touches that begin at
    // (150, 320) land inside it.
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(100, 300);
    stage.scene()->addChild(label);
    EXPECT_EQ(nullptr, label->getScrollView());

    label->setString("1<br/>2<br/>3<br/>4<br/>5");
    SButtonList* list = label->getScrollView();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(label, list->getParent());
    // The container's origin is the top edge of the 50-point box, and its content hangs down from
    // there with negative y. That is why the list's rectangle begins at -120.
    EXPECT_FLOAT_EQ(50.f, list->getPositionY());
    EXPECT_EQ(-90, list->getPriority());
    // 5 lines: 5 x 20 + 4 x 5.
    EXPECT_EQ(engine::Rect2(0, -120, 200, 120), list->getRect());
    EXPECT_TRUE(list->isScrollEnabled());
    EXPECT_TRUE(list->isTouchEnabled());

    // An injected drag of 40 points up moves the taller text.
    engine::TouchInjector& touch = engine::TouchInjector::get();
    touch.began(1, Vec2(150, 320));
    stage.frame();
    touch.moved(1, Vec2(150, 340));
    stage.frame();
    touch.moved(1, Vec2(150, 360));
    stage.frame();
    touch.ended(1, Vec2(150, 360));
    // A loose bound: the test asks that most of the drag arrives, not that the text follows the
    // finger by the exact 40 points.
    EXPECT_GT(list->getRealPoint(), 20.f);
    // Lets the list come to rest first, so that the zero offset checked next comes from the new
    // layout.
    for (int i = 0; i < 120; ++i) stage.frame();

    // A short text: scrolling and touches off, a drag moves nothing.
    label->setString("short");
    // The same container is kept for the new text, so everything the tall text switched on must be
    // switched off and the offset put back to 0.
    EXPECT_FALSE(list->isScrollEnabled());
    EXPECT_FALSE(list->isTouchEnabled());
    EXPECT_FLOAT_EQ(0.f, list->getRealPoint());
    touch.began(2, Vec2(150, 320));
    touch.moved(2, Vec2(150, 360));
    stage.frame();
    touch.ended(2, Vec2(150, 360));
    stage.frame();
    EXPECT_FLOAT_EQ(0.f, list->getRealPoint());

    // The container clips its drawing to the box.
    stage.frame();
    // The record is that of a drawn frame, so a frame must have run since the text was last laid
    // out, or there would be nothing to inspect.
    const engine::DrawRecord* run = engine::DrawRecorder::get().recordOf(label->getElements()[0]);
    ASSERT_NE(nullptr, run);
    EXPECT_TRUE(run->scissor.enabled);
}

TEST_F(RichTextLabelTest, AutoScrollOffLeavesTheContainerStill) {
    RichTextLabel* label = RichTextLabel::create("", widgettest::font(), 20, Size2(200, 50), 0, 0);
    // Has to come before the text, since the layout decides on scrolling. The text is 120 high in
    // a box of 50, so only this switch keeps the container still.
    label->setAutoScrollEnabled(false);
    stage.scene()->addChild(label);
    label->setString("1<br/>2<br/>3<br/>4<br/>5");
    EXPECT_FALSE(label->getScrollView()->isScrollEnabled());
}

TEST_F(RichTextLabelTest, HorizontalAndVerticalAlignment) {
    RichTextLabel* one = RichTextLabel::create("", widgettest::font(), 20, Size2(200, 100), 0, 0);
    one->setHorizontalAlign(true);
    one->setVerticalAlign(true);
    stage.scene()->addChild(one);
    one->setString("abc");
    // Centred across (200 - 30) / 2 and down by (100 - 25) / 2.
    EXPECT_FLOAT_EQ(85.f, one->getLines()[0]->getPositionX());
    // The shift of 37.5 is cut to 37 whole points, which gives -20 - 37 = -57 and not -57.5. The
    // 25 in the sum is one line with its margin.
    EXPECT_FLOAT_EQ(-57.f, one->getLines()[0]->getPositionY());

    one->setString("abc<br/>de");
    // Centring across applies to a single line only, so with two lines the first is back at 0. The
    // vertical shift still applies: -20 - 25 = -45.
    EXPECT_FLOAT_EQ(0.f, one->getLines()[0]->getPositionX());
    // (100 - 2 x 25) / 2 = 25.
    EXPECT_FLOAT_EQ(-45.f, one->getLines()[0]->getPositionY());

    // More lines than fit: nothing moves.
    one->setString("1<br/>2<br/>3<br/>4<br/>5");
    // Five lines count as 5 x 25 = 125, more than the 100 of the box. A negative shift would push
    // the first line out at the top, so it stays at -20.
    EXPECT_FLOAT_EQ(-20.f, one->getLines()[0]->getPositionY());
}

TEST_F(RichTextLabelTest, TalkTextRevealsOneElementPerDrawingUnderAHiddenLabel) {
    RichTextLabel* label = make(300, 100, "");
    // Typing is driven by drawing the label, yet it must go on while the label itself is hidden. A
    // hidden parent is different and stops it, as the last part of this test shows.
    label->setVisible(false);
    label->setTalkEndCallback(probe, ENGINE_CALLND(CallProbe::onCall));
    EXPECT_TRUE(label->isTalkEnd());
    EXPECT_TRUE(label->TalkText("one two three"));
    // A reference to the label's own list, which the next layout refills, so it is used only until
    // the next TalkText().
    const std::vector<engine::Node*>& e = label->getElements();
    ASSERT_EQ(3u, e.size());
    EXPECT_FALSE(label->isTalkEnd());
    for (engine::Node* n : e) EXPECT_FALSE(n->isVisible());
    for (size_t frame = 0; frame < 3; ++frame) {
        stage.frame();
        // After drawing number n, counted from 0, elements 0 to n are visible. The callback still
        // has not come when the last one appears.
        for (size_t i = 0; i < e.size(); ++i) EXPECT_EQ(i <= frame, e[i]->isVisible()) << frame << " " << i;
        EXPECT_TRUE(probe->senders.empty());
    }
    // Three elements take four drawings: one for each element, and one more that finds nothing
    // left, ends the typing and calls back once.
    stage.frame();
    EXPECT_TRUE(label->isTalkEnd());
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(label, probe->senders[0]);
    EXPECT_EQ(nullptr, probe->datas[0]);
    for (int i = 0; i < 5; ++i) stage.frame();
    EXPECT_EQ(1u, probe->senders.size());

    // An empty text ends at the first drawing; a hidden parent pauses it.
    label->TalkText("");
    stage.frame();
    EXPECT_EQ(2u, probe->senders.size());
    engine::Node* parent = engine::Node::create();
    stage.scene()->addChild(parent);
    // Holds the label while it has no parent. Without it, removal could drop the last reference
    // and destroy the label before it is added again.
    label->retain();
    label->removeFromParentAndCleanup(false);
    parent->addChild(label);
    label->release();
    parent->setVisible(false);
    label->TalkText("x");
    for (int i = 0; i < 3; ++i) stage.frame();
    EXPECT_FALSE(label->isTalkEnd());
    parent->setVisible(true);
    // Two frames for "x": the first drawing shows the only element, the second ends the typing and
    // brings the third callback.
    stage.frame();
    stage.frame();
    EXPECT_TRUE(label->isTalkEnd());
    EXPECT_EQ(3u, probe->senders.size());
}

TEST_F(RichTextLabelTest, RichTextTalkActionRestartsTypingWithTheCurrentText) {
    RichTextLabel* label = make(300, 100, "old text");
    label->setTalkEndCallback(probe, ENGINE_CALLND(CallProbe::onCall));
    label->setString("<font color=\"#FF0000\">one</font> two three");
    // setString() alone shows the text at once and starts no typing. Only the action begins it.
    ASSERT_TRUE(label->isTalkEnd());
    // Run from the action system as a layout's action would be, and copied.
    engine::Action* talk = CCRichTextTalk::create();
    // Copied before the first run, so the copy carries no state of a running action. The caller
    // owns it and gives it up after runAction() has taken its own reference.
    engine::Action* copy = static_cast<engine::Action*>(talk->copy());
    label->runAction(talk);
    stage.frame();
    const std::vector<engine::Node*>& e = label->getElements();
    ASSERT_EQ(3u, e.size());
    EXPECT_EQ("one", runText(e[0]));
    EXPECT_EQ("<font color=\"#FF0000\">one</font> two three", label->getString());
    EXPECT_FALSE(label->isTalkEnd());
    // One frame both runs the action and draws the label, so the first element is already visible.
    // Three more frames show the other two and end the typing.
    EXPECT_TRUE(e[0]->isVisible());
    EXPECT_FALSE(e[1]->isVisible());
    EXPECT_FALSE(e[2]->isVisible());
    for (int i = 0; i < 3; ++i) stage.frame();
    EXPECT_TRUE(label->isTalkEnd());
    EXPECT_EQ(1u, probe->senders.size());

    // The copy restarts it once more, from the first element.
    label->runAction(copy);
    copy->release();
    stage.frame();
    EXPECT_FALSE(label->isTalkEnd());
    EXPECT_TRUE(label->getElements()[0]->isVisible());
    EXPECT_FALSE(label->getElements()[1]->isVisible());
    for (int i = 0; i < 3; ++i) stage.frame();
    EXPECT_EQ(2u, probe->senders.size());

    // Any other target is left alone.
    engine::LabelTTF* plain = engine::LabelTTF::create("plain", widgettest::font(), 20.f);
    stage.scene()->addChild(plain);
    // The action must recognise a target that is not a mark-up label, and leave its text and
    // visibility as they were.
    plain->runAction(CCRichTextTalk::create());
    stage.frame();
    EXPECT_EQ("plain", plain->getString());
    EXPECT_TRUE(plain->isVisible());
}

TEST_F(RichTextLabelTest, ScrollToTagNeedsTheContainer) {
    RichTextLabel* label =
        RichTextLabel::create("1<tag id='3'/>", widgettest::font(), 20, Size2(200, 50), 0, 0);
    stage.scene()->addChild(label);
    // Text given to create() has been stored but no container exists yet, so the call has to do
    // nothing, and must not build one either.
    label->scrollToTag(3);
    EXPECT_EQ(nullptr, label->getScrollView());

    // The tag gets the position of the line it stands in. Six lines are 6 x 20 + 5 x 5 = 145 high
    // in a box of 50, so the list can scroll up to 95 and the 75 below is reached in full.
    label->setString("1<br/>2<br/>3<br/><tag id='4'/>4<br/>5<br/>6");
    ASSERT_NE(nullptr, label->getScrollView());
    // The fourth line's top is 3 x 25 below the top.
    label->scrollToTag(4);
    EXPECT_FLOAT_EQ(75.f, label->getScrollView()->getRealPoint());
    // An unknown id counts as the top, so the list goes back to 0 instead of staying at 75.
    label->scrollToTag(99);
    EXPECT_FLOAT_EQ(0.f, label->getScrollView()->getRealPoint());
    // Kept across layouts; the range limits the scroll.
    label->setString("1<br/>2<br/>3");
    // Tag 4 is not in the new text, but its offset of 75 is remembered. Three lines are 70 high,
    // which leaves a range of 70 - 50 = 20, so the scroll stops there.
    label->scrollToTag(4);
    EXPECT_FLOAT_EQ(20.f, label->getScrollView()->getRealPoint());
}

TEST_F(RichTextLabelTest, OpacityReachesEveryElementOnly) {
    RichTextLabel* label = make(300, 100, "one <img src='pic.png'/>two");
    label->setOpacity(100);
    // The label's own value stays at 255 because the opacity is passed on to the elements, text
    // runs and image alike.
    EXPECT_EQ(255, label->getOpacity());
    ASSERT_EQ(3u, label->getElements().size());
    for (engine::Node* e : label->getElements())
        EXPECT_EQ(100, dynamic_cast<engine::ColorOpacity*>(e)->getOpacity());
}

TEST_F(RichTextLabelTest, TapFuncBeforeTheContainerIsHandedOver) {
    RichTextLabel* label = RichTextLabel::create("", widgettest::font(), 20, Size2(200, 50), 0, 0);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(100, 300);
    stage.scene()->addChild(label);
    // There is no container to take the function yet. The label has to keep it and pass it on when
    // setString() builds the list, and the list, not the label, is then the sender.
    label->setTapFunc(probe, ENGINE_CALLND(CallProbe::onCall));
    label->setString("1<br/>2<br/>3<br/>4");
    engine::TouchInjector::get().tap(Vec2(150, 330));
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(label->getScrollView(), probe->senders[0]);
}

TEST_F(RichTextLabelTest, BorderedRunsAndPlainMode) {
    RichTextLabel* label = RichTextLabel::create("", widgettest::font(), 20, Size2(300, 100), 0, 0);
    EXPECT_FALSE(label->isBorderVisible());
    // Chosen before the text, since the kind of run is decided when the runs are built.
    label->setBorderVisible(true);
    stage.scene()->addChild(label);
    label->setString("a b");
    for (engine::Node* e : label->getElements()) EXPECT_NE(nullptr, dynamic_cast<CustomLabelTTF*>(e));

    label->setIsHtmlText(false);
    label->setString("<font>plain</font>");
    // In plain mode the text goes to the base label unparsed, while the label's own getString()
    // still returns the last markup text. The qualified call is needed to reach the base one.
    EXPECT_EQ("<font>plain</font>", label->engine::LabelTTF::getString());
    EXPECT_EQ("a b", label->getString());
}

TEST_F(RichTextLabelTest, WordsKeepTheBlankBetweenThem) {
    // 10 points a glyph: "aaaa " is 50 wide, so the next word starts at 50.
    RichTextLabel* words = make(300, 100, "aaaa bbbb");
    ASSERT_EQ(std::vector<std::string>({"aaaa ", "bbbb"}), runs(words));
    EXPECT_FLOAT_EQ(50.f, words->getElements()[1]->getPositionX());
    // The blank at the end of a font element belongs to its run, so the following text starts at 3
    // x 10 = 30 and the words do not run together.
    RichTextLabel* styled = make(300, 100, "<font>Hi </font>there");
    ASSERT_EQ(std::vector<std::string>({"Hi ", "there"}), runs(styled));
    EXPECT_FLOAT_EQ(30.f, styled->getElements()[1]->getPositionX());
    // The blank takes its room: 50 + 40 does not fit in 85.
    RichTextLabel* narrow = make(85, 100, "aaaa bbbb");
    EXPECT_EQ(2, narrow->getLineAmount());
}

TEST_F(RichTextLabelTest, InvalidUtf8IsMendedBeforeParsing) {
    // Six bytes that are no UTF-8 in a box they do not fit: the layout ends,
    // each byte shown as U+FFFD, split between characters.
    engine::Log::clear();
    RichTextLabel* bytes = make(181, 65, std::string(6, '\xFF'), 64.f);
    std::string shown;
    for (engine::Node* e : bytes->getElements()) {
        EXPECT_TRUE(validUtf8(runText(e))) << runText(e);
        EXPECT_FALSE(runText(e).empty());
        shown += runText(e);
    }
    std::string replaced;
    for (int i = 0; i < 6; ++i) replaced += "\xEF\xBF\xBD";
    EXPECT_EQ(replaced, shown);
    // U+FFFD is measured as a wide character, 64 points here. Two take 128 and a third would need
    // 192 of the 181, so six of them fill three lines.
    EXPECT_EQ(3, bytes->getLineAmount());
    EXPECT_TRUE(engine::Log::contains("RichTextLabel::_ParserHtmlText() invalid UTF-8"));

    // A name cut inside a character: the tail goes, the rest shows.
    RichTextLabel* cut = make(300, 100, "From " + ZurEvadi::escapeMarkup("ok\xE6\x93"));
    // The character needs three bytes and only two are there. At the end of a text such a
    // remainder is dropped, with no U+FFFD put in its place.
    EXPECT_EQ(std::vector<std::string>({"From ", "ok"}), runs(cut));
    // A stray lead byte in the middle no longer swallows an escaped '<'.
    RichTextLabel* stray = make(300, 100, "a\xE6" + ZurEvadi::escapeMarkup("<b>"));
    // The lead byte announces two more bytes, but the '&' of the reference follows. Only the lead
    // byte is replaced, so the reference stays whole and is parsed as '<'.
    EXPECT_EQ(std::vector<std::string>({"a\xEF\xBF\xBD<b>"}), runs(stray));
}

TEST_F(RichTextLabelTest, MarkupNumbersAreHeldToSaneRanges) {
    RichTextLabel* wide = make(300, 100, "<img src='pic.png' width='2147483647' height='2147483647'>x</img>");
    ASSERT_EQ(2u, wide->getElements().size());
    // The side is limited before the scale is worked out, so each axis is the limit divided by the
    // frame's own 40 or 20. The enclosed text starts after the limited width, not the one asked
    // for.
    EXPECT_FLOAT_EQ(RichTextLabel::kMaxImageSide / 40.f, wide->getElements()[0]->getScaleX());
    EXPECT_FLOAT_EQ(RichTextLabel::kMaxImageSide / 20.f, wide->getElements()[0]->getScaleY());
    EXPECT_FLOAT_EQ(RichTextLabel::kMaxImageSide + RichTextLabel::kImageGap,
                    wide->getElements()[1]->getPositionX());
    RichTextLabel* big = make(300, 100, "<font size='2000000000'>x</font>");
    EXPECT_FLOAT_EQ(RichTextLabel::kMaxFontSize, static_cast<engine::LabelTTF*>(big->getElements()[0])->getFontSize());
    EXPECT_FLOAT_EQ(RichTextLabel::kMaxFontSize, big->getTextHeight());
}

TEST_F(RichTextLabelTest, LongWordBesideAWideImageSplitsOncePerLine) {
    // A tiny font keeps the whole word one chunk; the image indent leaves no
    // room, so each character takes a line of its own.
    std::string word;
    for (int i = 0; i < 2000; ++i) word += "中";
    RichTextLabel* label =
        make(100, 100, "<img src='pic.png' width='4096'><font size='0.001'>" + word + "</font></img>");
    // One image and 2000 single characters. The count would differ if a pass placed nothing, put
    // two characters on a line or added an empty run.
    EXPECT_EQ(2001u, label->getElements().size());
    EXPECT_EQ(2000, label->getLineAmount());
}

TEST_F(RichTextLabelTest, FuzzInputsLayOutInFiniteSpace) {
    struct Case {
        std::string text;
        float width;
        float size;
    };
    // Broken bytes, references that must survive mending, and numbers at or beyond the limits of
    // int and float, among them an overflow and a value that is not a number.
    const Case cases[] = {
        {std::string(6, '\xFF'), 181, 64},
        {ZurEvadi::escapeMarkup("ok\xE6\x93"), 300, 20},
        {ZurEvadi::escapeMarkup("&quot;"), 300, 20},
        {"&quot;", 300, 20},
        {"<img src='pic.png' width='2147483647'>a b c</img> d", 300, 20},
        {"<img src='pic.png' width='-2147483648' height='2147483647'/>e", 300, 20},
        {"<font size='2000000000'>big words here</font> small", 300, 20},
        {"<font size='1e999'>x</font><font size='nan'>y</font>", 300, 20},
        {"\xF0\x9F\x98" + std::string("<font>\xC3</font>\xED\xA0\x80 end"), 50, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RichTextLabel* label = make(c.width, 65, c.text, c.size);
        for (engine::Node* e : label->getElements()) {
            // The bounds are generous on purpose: they do not fix a layout, but a size or an
            // indent that slipped past its limit would break them.
            EXPECT_TRUE(std::isfinite(e->getPositionX()) && std::fabs(e->getPositionX()) <= 10000.f);
            if (engine::LabelTTF* run = dynamic_cast<engine::LabelTTF*>(e)) {
                EXPECT_TRUE(validUtf8(run->getString()));
                EXPECT_LE(run->getFontSize(), RichTextLabel::kMaxFontSize);
            }
        }
        EXPECT_TRUE(std::isfinite(label->getTextHeight()));
        EXPECT_LE(label->getTextHeight(), 20000.f);
        // Taken off the stage so that labels from earlier cases do not pile up there.
        label->removeFromParent();
    }
}

TEST(ZurEvadiEscapeTest, WritesTheFiveCharactersAsReferences) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", ""},
        {"plain 中文", "plain 中文"},
        {"<a href=\"x\">", "&#60;a href=&#34;x&#34;&#62;"},
        {"it's & more", "it&#39;s &#38; more"},
        {"&lt;&gt;&quot;", "&#38;lt;&#38;gt;&#38;quot;"},
    };
    // The '&' that starts a written reference must not be escaped again: "&lt;" becomes "&#38;lt;"
    // in one pass. Letters outside ASCII go through unchanged.
    for (const Case& c : cases) EXPECT_EQ(c.out, ZurEvadi::escapeMarkup(c.in)) << c.in;
}

}  // namespace
