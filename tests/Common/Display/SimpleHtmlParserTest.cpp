// The mark-up scroll view on the stage with the widget text rule (a letter
// or blank is 0.5 x size wide, a wide character 1 x size): entries and their
// limit, only the lines at the window drawn, styles, links and their
// touches, splitting, resize, display lines
// and the content extent.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "Common/Display/LinkLabel.h"
#include "Common/Display/SimpleHtmlParser.h"
#include "Common/WidgetTestSupport.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/DrawRecorder.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/TextMetrics.h"
#include "engine/TouchInjector.h"

namespace {

using engine::Vec2;

// Notes the link target and point of each click, then passes the call on to the base class, so the
// normal click handling still runs while a test reads what arrived.
class ClickView : public SimpleHtmlParser {
public:
    ClickView(int w, int h, int line) : SimpleHtmlParser(w, h, line) {}
    void onClickHref(const std::string& href, const Vec2& point) override {
        hrefs.push_back(href);
        points.push_back(point);
        SimpleHtmlParser::onClickHref(href, point);
    }
    std::vector<std::string> hrefs;
    std::vector<Vec2> points;
};

// One string per label, in the order the view keeps them. Comparing the list checks where an entry
// was cut into pieces as well as its text.
std::vector<std::string> texts(SimpleHtmlParser* view) {
    std::vector<std::string> out;
    for (engine::LabelTTF* label : view->getLabels()) out.push_back(label->getString());
    return out;
}

// Puts the pieces together with nothing between them, so wrapping does not show. Equality with the
// input proves that no character was lost, doubled or reordered by the split.
std::string joined(SimpleHtmlParser* view) {
    std::string out;
    for (engine::LabelTTF* label : view->getLabels()) out += label->getString();
    return out;
}

// An empty string passes, as there is nothing to decode; tests that must rule out empty labels
// check for that separately.
bool validUtf8(const std::string& text) {
    for (uint32_t cp : engine::TextMetrics::decode(text))
        if (cp == engine::TextMetrics::kInvalid) return false;
    return true;
}

class SimpleHtmlParserTest : public ::testing::Test {
protected:
    // Top-left corner at (100, 500).
    ClickView* make(int width, int height, int line) {
        // autorelease() gives up the reference from new, so from addChild() on the scene keeps the
        // view alive. Tests borrow the pointer and must not release it.
        ClickView* view = new ClickView(width, height, line);
        view->autorelease();
        view->setPosition(100, 500);
        stage.scene()->addChild(view);
        return view;
    }
    // The touch injector takes world points. The result holds for the label's place at the time of
    // the call, so work it out again after scrolling.
    static Vec2 centreOf(engine::Node* label) {
        const engine::Size2& s = label->getContentSize();
        return label->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
    }

    widgettest::WidgetStage stage;
};

// The cursor starts at 12 and each line lowers it by 25: -13, -38, -63, -88. The fifth entry
// pushes out e1, the rest move up by 25, and e5 takes -88 again. The cursor therefore reads -88
// both before and after.
TEST_F(SimpleHtmlParserTest, OldestEntryGoesAtTheLimitAndEverythingMovesUp) {
    ClickView* view = make(300, 100, 25);
    view->setEntryLimit(4);
    EXPECT_EQ(-76, view->getPriority());
    for (const char* e : {"e1", "e2", "e3", "e4"}) EXPECT_TRUE(view->appendData(e));
    EXPECT_EQ(-88, view->getCursorY());
    EXPECT_TRUE(view->appendData("e5"));
    ASSERT_EQ(4u, view->getEntries().size());
    // Plain text is stored wrapped in a root element, so entries are compared in that form and not
    // as they were passed in.
    EXPECT_EQ("<html>e2</html>", view->getEntries().front());
    EXPECT_EQ(4u, view->getLineGroups().size());
    EXPECT_EQ(std::vector<std::string>({"e2", "e3", "e4", "e5"}), texts(view));
    const float ys[] = {-13, -38, -63, -88};
    // Where each shows in the content node, one line higher.
    for (size_t i = 0; i < 4; ++i) {
        engine::LabelTTF* label = view->getLabels()[i];
        // Converting the label's own origin gives its corner, not its position. Adding the anchor
        // offset in points turns the corner into the position, which checks contentY() against the
        // real node transforms.
        const Vec2 at = view->getContentNode()->convertToNodeSpace(label->convertToWorldSpace(Vec2()));
        EXPECT_FLOAT_EQ(ys[i], view->contentY(label)) << i;
        EXPECT_FLOAT_EQ(ys[i], at.y + label->getAnchorPointInPoints().y) << i;
    }
    EXPECT_EQ(-88, view->getCursorY());
}

TEST_F(SimpleHtmlParserTest, OnlyLinesAtTheWindowAreDrawnAndScrolledOnesAppear) {
    // A window of four lines over 200 entries, scrolled to the end.
    ClickView* view = make(300, 100, 25);
    for (int i = 0; i < 200; ++i) view->appendData("line" + std::to_string(i));
    view->scrollToEnd(false, false);
    stage.frame();
    auto drawn = [](const engine::Node* label) { return engine::DrawRecorder::get().wasDrawn(label); };
    const auto& labels = view->getLabels();
    ASSERT_EQ(200u, labels.size());
    EXPECT_TRUE(drawn(labels[199]));
    EXPECT_TRUE(drawn(labels[197]));
    EXPECT_FALSE(drawn(labels[150]));
    EXPECT_FALSE(drawn(labels[0]));
    size_t shown = 0;
    for (engine::Node* group : view->getLineGroups()) shown += group->isVisible() ? 1 : 0;
    // The window of 100 holds four lines of 25; the bound leaves room for three more groups at its
    // edges but fails if the groups far above stay visible.
    EXPECT_LE(shown, 7u);

    // Dragged down by about 2,000 points: the lines inside the window then
    // are drawn, those two lines or more outside it are not.
    const Vec2 start(200, 450);
    engine::TouchInjector& touch = engine::TouchInjector::get();
    touch.began(1, start);
    for (int dy = 100; dy <= 2000; dy += 100) touch.moved(1, start - Vec2(0, static_cast<float>(dy)));
    touch.ended(1, start - Vec2(0, 2000));
    // Ends any scrolling still going on after the release, so that the offset read below belongs
    // to the frame just drawn.
    view->stopAction();
    stage.frame();
    const float offset = view->getRealPoint();
    // 200 lines of 25 less the window of 100 put the end at 4900. Dragging back by 2,000 gives
    // about 2900, so 3500 proves the view really moved while leaving some slack.
    EXPECT_LT(offset, 3500.f);
    int inside = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        const float y = labels[i]->getPositionY();
        // At an offset of 2900 the window covers y from -2900 down to -3000. Lines less than 50
        // points outside it, two line heights, fall in neither branch, since the view may draw
        // them or not.
        if (y <= -offset && y >= -100.f - offset) {
            EXPECT_TRUE(drawn(labels[i])) << i;
            ++inside;
        } else if (y > -offset + 50.f || y < -150.f - offset) {
            EXPECT_FALSE(drawn(labels[i])) << i;
        }
    }
    // Without this count the loop could pass with no line inside the window at all.
    EXPECT_GE(inside, 3);

    // A new line scrolls to the end again and shows; the oldest goes.
    view->setEntryLimit(200);
    // The view already holds 200 entries, so this one goes over the limit and drops line0; line1
    // becomes the first.
    view->appendData("newest");
    view->scrollToEnd(false, false);
    stage.frame();
    EXPECT_TRUE(drawn(view->getLabels().back()));
    EXPECT_FALSE(drawn(labels[100]));
    EXPECT_EQ("line1", texts(view).front());
}

TEST_F(SimpleHtmlParserTest, FontStylesAreNotInherited) {
    ClickView* view = make(300, 100, 25);
    view->appendData("<font color='#FF0000'>Hi</font> there");
    ASSERT_EQ(std::vector<std::string>({"Hi", " there"}), texts(view));
    engine::LabelTTF* hi = view->getLabels()[0];
    engine::LabelTTF* there = view->getLabels()[1];
    EXPECT_EQ(engine::Color3B(255, 0, 0), hi->getColor());
    EXPECT_EQ(engine::Color3B(255, 255, 255), there->getColor());
    // Lines start at a margin of 5. "Hi" is two letters of 0.5 x 20, so 20 wide, and the next
    // piece starts at 5 + 20 = 25.
    EXPECT_FLOAT_EQ(5.f, hi->getPositionX());
    EXPECT_FLOAT_EQ(25.f, there->getPositionX());
    // With this anchor a label's x is its left edge and its y the middle of its line, which the
    // position checks in the other tests rely on.
    EXPECT_EQ(Vec2(0, 0.5f), hi->getAnchorPoint());

    // Inner fonts start from white and 20 again; blanks between words count once.
    view->setString("<font color='#00FF00' size='10'>a<font>b</font></font>  c   d  ");
    // Pieces break before blanks. The two leading blanks stay with "c", the three between the
    // words shrink to one, and the two at the end become a piece of their own.
    ASSERT_EQ(std::vector<std::string>({"a", "b", "  c", " d", "  "}), texts(view));
    EXPECT_FLOAT_EQ(10.f, view->getLabels()[0]->getFontSize());
    EXPECT_EQ(engine::Color3B(255, 255, 255), view->getLabels()[1]->getColor());
    EXPECT_FLOAT_EQ(20.f, view->getLabels()[1]->getFontSize());
}

TEST_F(SimpleHtmlParserTest, LinkTapCallsOnClickHrefAndADragScrolls) {
    ClickView* view = make(300, 50, 25);
    view->appendData("<a href='card:12'>Bob</a> says hi");
    ASSERT_EQ(std::vector<std::string>({"Bob", " says", " hi"}), texts(view));
    engine::LabelTTF* bob = view->getLabels()[0];
    ASSERT_NE(nullptr, dynamic_cast<LinkLabel*>(bob));
    // The tag is the link's id, counted from 1, and the key into the link targets; 0 marks a label
    // that is no link.
    EXPECT_EQ(1, bob->getTag());
    EXPECT_EQ(0, view->getLabels()[1]->getTag());
    EXPECT_EQ("card:12", view->getLinkTargets().at(1));
    EXPECT_FALSE(static_cast<LinkLabel*>(bob)->isShownSubline());
    // Eleven lines of 25 in a window of 50 give the drag further down something to scroll.
    for (int i = 0; i < 10; ++i) view->appendData("more");
    stage.frame();

    // A tap, and a move within one line height, both click.
    engine::TouchInjector& touch = engine::TouchInjector::get();
    const Vec2 at = centreOf(bob);
    touch.tap(at);
    ASSERT_EQ(1u, view->hrefs.size());
    EXPECT_EQ("card:12", view->hrefs[0]);
    // The click point arrives in the view's own coordinates, not in world ones.
    EXPECT_EQ(view->convertToNodeSpace(at), view->points[0]);
    touch.began(1, at);
    // 20 is below the line height of 25, so the touch still counts as a tap and the content must
    // not move.
    touch.moved(1, at + Vec2(0, 20));
    touch.ended(1, at + Vec2(0, 20));
    EXPECT_EQ(2u, view->hrefs.size());
    EXPECT_FLOAT_EQ(0.f, view->getRealPoint());

    // Further than one line height: a scroll, no click.
    touch.began(2, at);
    stage.frame();
    touch.moved(2, at + Vec2(0, 40));
    stage.frame();
    touch.ended(2, at + Vec2(0, 40));
    EXPECT_EQ(2u, view->hrefs.size());
    EXPECT_GT(view->getRealPoint(), 20.f);
    for (int i = 0; i < 120; ++i) stage.frame();

    // A hidden view takes no link touch.
    view->scrollToBegin(false, false);
    view->setVisible(false);
    EXPECT_TRUE(touch.tap(centreOf(bob)).empty());
    EXPECT_EQ(2u, view->hrefs.size());
}

TEST_F(SimpleHtmlParserTest, LinkTouchSizeAndUnderline) {
    ClickView* view = make(300, 100, 25);
    view->appendData("<a href='x'>Bob</a> and <a href='y'>Al</a>");
    // Set after the entry was laid out, so the switch has to reach links that already exist.
    view->setHrefUnderLineVisible(true);
    for (engine::LabelTTF* l : view->getLabels()) {
        if (LinkLabel* link = dynamic_cast<LinkLabel*>(l)) {
            EXPECT_TRUE(link->isShownSubline());
        }
    }
    // "Bob" is 30 wide; a touch area 100 wide reaches 35 beyond each edge
    // (over " and", which is no link).
    view->setHrefTouchCoustomSize(100, 0);
    engine::LabelTTF* bob = view->getLabels()[0];
    // x 50 is 20 beyond the label's right edge but within the 35 added there.
    engine::TouchInjector::get().tap(bob->convertToWorldSpace(Vec2(50, 10)));
    ASSERT_EQ(1u, view->hrefs.size());
    EXPECT_EQ("x", view->hrefs[0]);
    engine::LabelTTF* al = view->getLabels().back();
    EXPECT_EQ(2, al->getTag());
    EXPECT_EQ("y", view->getLinkTargets().at(2));
}

TEST_F(SimpleHtmlParserTest, LargerFontRaisesTheLineHeightForGood) {
    ClickView* view = make(300, 100, 25);
    view->appendData("<font size='30'>Big</font>");
    EXPECT_EQ(30, view->getLineHeight());
    // The first line still moved the cursor by the old 25, from 12 to -13. The raised height
    // counts from the next line on: -13 - 30 = -43.
    EXPECT_EQ(-13, view->getCursorY());
    view->appendData("next");
    EXPECT_EQ(-43, view->getCursorY());
    view->appendData("<br/>");
    view->appendData("<font size='10'>x</font>");
    // A smaller font does not bring the line height down again.
    EXPECT_EQ(30, view->getLineHeight());
}

TEST_F(SimpleHtmlParserTest, PiecesWrapWholeOrSplitAtCharacters) {
    ClickView* view = make(100, 100, 25);
    // Shorter than 20 bytes: to the next line whole.
    view->appendData("abcdefgh ijklmnopq");
    // "abcdefgh" ends at 5 + 80 = 85, and the second piece needs another 100, so it starts a new
    // line at the margin.
    ASSERT_EQ(std::vector<std::string>({"abcdefgh", " ijklmnopq"}), texts(view));
    EXPECT_FLOAT_EQ(-38.f, view->getLabels()[1]->getPositionY());
    EXPECT_FLOAT_EQ(5.f, view->getLabels()[1]->getPositionX());

    // The letters take 30 x 10 = 300 points and the wide characters 10 x 20 = 200, while a line
    // has 95 after the margin. Both therefore need at least three labels.
    const char* longs[] = {"abcdefghijklmnopqrstuvwxyz0123", "中文字符测试中文字符"};
    for (const char* text : longs) {
        view->setString(text);
        EXPECT_EQ(std::string(text), joined(view)) << text;
        EXPECT_GE(view->getLabels().size(), 3u) << text;
        for (engine::LabelTTF* l : view->getLabels()) {
            EXPECT_FALSE(l->getString().empty());
            EXPECT_TRUE(validUtf8(l->getString())) << l->getString();
            EXPECT_LE(l->getPositionX() + l->getContentSize().width, 100.f) << l->getString();
        }
    }
    // A line feed in a text is a new line.
    view->setString("a&#10;b");
    ASSERT_EQ(std::vector<std::string>({"a", "b"}), texts(view));
    EXPECT_FLOAT_EQ(25.f, view->getLabels()[0]->getPositionY() - view->getLabels()[1]->getPositionY());
}

TEST_F(SimpleHtmlParserTest, DegenerateWidthsFinish) {
    const std::string text = "abcdefghijklmnopqrstuvwxyz 中文字符测试中文字符测试";
    // Narrower than the margin and than one character.
    ClickView* narrow = make(3, 100, 25);
    narrow->appendData(text);
    std::string shown;
    // An empty label would mean a split that made no progress. With no room for even one
    // character, the text must still come out whole and in valid pieces.
    for (engine::LabelTTF* l : narrow->getLabels()) {
        EXPECT_FALSE(l->getString().empty());
        EXPECT_TRUE(validUtf8(l->getString()));
        shown += l->getString();
    }
    EXPECT_EQ(text, shown);
    // Less than one point per byte, and no width at all.
    ClickView* view = make(10, 100, 25);
    view->appendData("<font size='1'>" + text + "</font>");
    EXPECT_EQ(text, joined(view));
    view->setString("<font size='0'>" + text + "</font>");
    EXPECT_EQ(text, joined(view));
}

TEST_F(SimpleHtmlParserTest, DocumentsAndFailures) {
    ClickView* view = make(300, 100, 25);
    EXPECT_FALSE(view->appendData(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(view->getEntries().empty());
    // The cursor is still at its starting value, so a null entry takes up no line.
    EXPECT_EQ(12, view->getCursorY());

    // A document only when it starts with "<html>".
    view->appendData("<html>doc</html>");
    EXPECT_EQ("<html>doc</html>", view->getEntries()[0]);
    view->appendData("say <html>hi</html>");
    EXPECT_EQ("<html>say <html>hi</html></html>", view->getEntries()[1]);
    // The nested root element adds no label: "hi" is not shown, and only "say" and its trailing
    // blank come from the second entry.
    EXPECT_EQ(std::vector<std::string>({"doc", "say", " "}), texts(view));

    // Not well-formed: no labels, one line taken all the same.
    view->appendData("<font>broken");
    EXPECT_EQ(3u, view->getLabels().size());
    view->appendData("after");
    // The lines are doc at -13, say at -38, the broken entry's empty line at -63 and this one at
    // -88.
    EXPECT_FLOAT_EQ(-88.f, view->getLabels().back()->getPositionY());

    // An incomplete UTF-8 tail is cut.
    view->setString(std::string("ok\xE4\xB8"));
    EXPECT_EQ(std::vector<std::string>({"ok"}), texts(view));
}

TEST_F(SimpleHtmlParserTest, EscapedOutsideTextHasNoLinksOrStyles) {
    ClickView* view = make(1000, 100, 25);
    const std::string chat = "<a href='x'>evil</a> & <font size='90'>big</font>";
    view->appendData("<font color='#FFFF00'>" + ZurEvadi::escapeMarkup(chat) + "</font>");
    EXPECT_EQ(chat, joined(view));
    for (engine::LabelTTF* l : view->getLabels()) {
        EXPECT_EQ(0, l->getTag());
        EXPECT_EQ(nullptr, dynamic_cast<LinkLabel*>(l));
    }
    EXPECT_TRUE(view->getLinkTargets().empty());
    // Had the escaped font tag been read as mark-up, its size of 90 would have raised the line
    // height.
    EXPECT_EQ(25, view->getLineHeight());
}

TEST_F(SimpleHtmlParserTest, TrailingBlankKeepsItsWidth) {
    ClickView* view = make(300, 100, 25);
    view->appendData("<font>Hi </font>there");
    ASSERT_EQ(std::vector<std::string>({"Hi", " ", "there"}), texts(view));
    // 5 for the margin, 20 for "Hi" and 10 for the blank put "there" at 35.
    EXPECT_FLOAT_EQ(35.f, view->getLabels()[2]->getPositionX());
}

TEST_F(SimpleHtmlParserTest, QuotRewriteIsOnTheRawEntryOnly) {
    ClickView* view = make(1000, 100, 25);
    // A player's literal "&quot;" shows as itself; trusted mark-up keeps the rewrite.
    view->appendData(ZurEvadi::escapeMarkup("say &quot;hi&quot;"));
    EXPECT_EQ("say &quot;hi&quot;", joined(view));
    view->setString("say &quot;hi&quot;");
    EXPECT_EQ("say \"hi\"", joined(view));
    view->setString("<font color='#FF0000'>&quot;</font>");
    EXPECT_EQ("\"", joined(view));
}

TEST_F(SimpleHtmlParserTest, InvalidUtf8IsMendedBeforeParsing) {
    ClickView* view = make(300, 100, 25);
    // Empties the log so that the message checked below can only come from this test.
    engine::Log::clear();
    view->appendData("From " + ZurEvadi::escapeMarkup("ok\xE6\x93"));
    EXPECT_EQ("From ok", joined(view));
    EXPECT_TRUE(engine::Log::contains("SimpleHtmlParser::appendData() invalid UTF-8"));
    view->setString(ZurEvadi::escapeMarkup("ok\xE6\x93"));
    EXPECT_EQ("ok", joined(view));
    // A stray lead byte no longer swallows an escaped '<'.
    view->setString("a\xE6" + ZurEvadi::escapeMarkup("<b>"));
    // The stray byte announces a three-byte character, so a reader that believed it would take the
    // first two bytes of the escaped '<' along. In mid-text it becomes the replacement character,
    // whereas an incomplete tail is dropped.
    EXPECT_EQ("a\xEF\xBF\xBD<b>", joined(view));
    view->appendData(std::string(6, '\xFF'));
    EXPECT_TRUE(validUtf8(joined(view)));
}

TEST_F(SimpleHtmlParserTest, HugeFontSizeIsHeldAndTheCursorStaysInRange) {
    ClickView* view = make(300, 100, 25);
    view->appendData("<font size='2000000000'>big</font>");
    EXPECT_EQ(SimpleHtmlParser::kMaxFontSize, view->getLineHeight());
    EXPECT_FLOAT_EQ(static_cast<float>(SimpleHtmlParser::kMaxFontSize), view->getLabels()[0]->getFontSize());
    // Read after the huge entry, because the raised line height shows in the step to the next
    // line.
    const int y = view->getCursorY();
    view->appendData("next");
    EXPECT_EQ(y - SimpleHtmlParser::kMaxFontSize, view->getCursorY());
    EXPECT_FLOAT_EQ(static_cast<float>(view->getCursorY()), view->getLabels().back()->getPositionY());
}

TEST_F(SimpleHtmlParserTest, FuzzInputsLayOutInFiniteSpace) {
    const std::string cases[] = {
        std::string(6, '\xFF'),
        ZurEvadi::escapeMarkup("ok\xE6\x93"),
        ZurEvadi::escapeMarkup("&quot;"),
        "&quot;",
        "<font size='2000000000'>size</font> after",
        "<font size='-2000000000'>neg</font><font size='1e999'>inf</font>",
        "\xF0\x9F\x98<font>\xC3</font>\xED\xA0\x80 end",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        ClickView* view = make(60, 100, 25);
        for (int i = 0; i < 3; ++i) view->appendData(text);
        for (engine::LabelTTF* l : view->getLabels()) {
            EXPECT_TRUE(validUtf8(l->getString()));
            EXPECT_LE(l->getFontSize(), static_cast<float>(SimpleHtmlParser::kMaxFontSize));
            // A loose floor: it catches a cursor that overflowed or ran away, not a layout that is
            // a few lines off.
            EXPECT_GE(l->getPositionY(), -10000.f);
        }
        EXPECT_LE(view->getLineHeight(), SimpleHtmlParser::kMaxFontSize);
        view->removeFromParent();
    }
}

TEST_F(SimpleHtmlParserTest, ParserWhiteSpaceSwitchIsRestored) {
    for (bool condensed : {true, false}) {
        // TinyXML keeps this switch as one static for the whole process. The view needs the blanks
        // before "c" kept whichever way it is set, and must leave the caller's setting as it was.
        TiXmlBase::SetCondenseWhiteSpace(condensed);
        ClickView* view = make(300, 100, 25);
        view->appendData("a<font>b</font>  c");
        EXPECT_EQ(condensed, TiXmlBase::IsWhiteSpaceCondensed());
        EXPECT_EQ(std::vector<std::string>({"a", "b", "  c"}), texts(view));
    }
    // The loop ends with the switch off; this puts back the library's default for the tests that
    // run afterwards.
    TiXmlBase::SetCondenseWhiteSpace(true);
}

TEST_F(SimpleHtmlParserTest, ResizeLaysEveryEntryOutAgainScrolledToTheEnd) {
    ClickView* view = make(300, 50, 25);
    for (int i = 0; i < 3; ++i) view->appendData("hello world foo bar");
    view->appendData("<a href='h'>link</a>");
    // At 300 wide each text entry fits on one line. At 100 it takes three ("hello", " world", "
    // foo bar"), so with the link there are ten lines in a window that shows two.
    view->resize(100, 50);
    EXPECT_EQ(4u, view->getEntries().size());
    // There is one group per entry, however many lines the entry wraps to.
    EXPECT_EQ(4u, view->getLineGroups().size());
    for (engine::LabelTTF* l : view->getLabels())
        EXPECT_LE(l->getPositionX() + l->getContentSize().width, 100.f) << l->getString();
    EXPECT_EQ(std::string("hello world foo bar") + "hello world foo bar" + "hello world foo bar" + "link",
              joined(view));
    EXPECT_GT(view->getMaxPoint(), 0.f);
    EXPECT_FLOAT_EQ(view->getMaxPoint(), view->getRealPoint());
    // The link got a new id; targets are kept.
    EXPECT_EQ(2, view->getLabels().back()->getTag());
    EXPECT_EQ("h", view->getLinkTargets().at(2));
    // The origin is the top-left corner and the content hangs below it, hence the negative y.
    EXPECT_EQ(engine::Rect2(0, -50, 100, 50), view->getMaskRect());
}

TEST_F(SimpleHtmlParserTest, ContentExtentAndDisplayLines) {
    ClickView* view = make(300, 50, 25);
    EXPECT_EQ(engine::Rect2(), view->getRect());
    for (int i = 0; i < 3; ++i) view->appendData("x");
    // Three lines of 25 from the last label's centre.
    EXPECT_EQ(engine::Rect2(5, -63, 310, 75), view->getRect());
    EXPECT_FLOAT_EQ(25.f, view->getMaxPoint());

    EXPECT_EQ(2, view->getDisplayLines());
    // Without animation the new height of 3 x 25 holds at once, before any frame runs.
    view->setDisplayLines(3, false);
    EXPECT_EQ(75, view->getDimensionHeight());
    EXPECT_EQ(3, view->getDisplayLines());
    view->setDisplayLines(4, true);
    // The animated change needs frames to reach 4 x 25 = 100; a target height of 0 then shows that
    // no change is pending.
    for (int i = 0; i < 4; ++i) stage.frame();
    EXPECT_EQ(100, view->getDimensionHeight());
    EXPECT_FLOAT_EQ(0.f, view->getTargetHeight());
}

}  // namespace
