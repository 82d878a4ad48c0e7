// The hyperlink label on the stage: shortening with "...", the underline and
// its colour, the touch area, registration while running and touchable, the
// link callback with the href, hidden parents, a callback that closes the
// label's screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Common/Display/LinkLabel.h"
#include "Common/WidgetTestSupport.h"
#include "engine/DrawRecorder.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchInjector.h"

namespace {

using engine::Color3B;
using engine::Rect2;
using engine::Size2;
using engine::Vec2;

// Records link callbacks.
class LinkProbe : public engine::Object {
public:
    void onLink(engine::Node* node, void* data) {
        senders.push_back(node);
        hrefs.push_back(*static_cast<std::string*>(data));
        if (then) then(node, data);
    }
    std::vector<engine::Node*> senders;
    std::vector<std::string> hrefs;
    std::function<void(engine::Node*, void*)> then;
};

// A delegate below the label (priority -75) that takes every touch.
struct Below : engine::TouchDelegate {
    Below() { engine::TouchDispatcher::get().addTargetedDelegate(this, -75, true); }
    ~Below() override { engine::TouchDispatcher::get().removeDelegate(this); }
    bool onTouchBegan(engine::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class LinkLabelTest : public ::testing::Test {
protected:
    ~LinkLabelTest() override { probe->release(); }

    LinkLabel* makeLink(const std::string& text, const Size2& dims = Size2()) {
        LinkLabel* l = LinkLabel::create(text, widgettest::font(), 20, dims, engine::LabelTTF::kAlignLeft,
                                         engine::LabelTTF::kAlignTop);
        l->setAnchorPoint(Vec2(0, 0));
        return l;
    }

    widgettest::WidgetStage stage;
    engine::DrawRecorder& rec = engine::DrawRecorder::get();
    engine::TouchInjector& touches = engine::TouchInjector::get();
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::get();
    LinkProbe* probe = new LinkProbe();
};

TEST_F(LinkLabelTest, ShortensToAPrefixAndDotsNarrowerThanTheMaximum) {
    struct Case {
        const char* text;
        float maxWidth;
        const char* shown;
    };
    const Case cases[] = {
        // 300 points: 18 letters and "..." are 195 < 200; 19 would be 205.
        {"abcdefghijklmnopqrstuvwxyz0123", 200, "abcdefghijklmnopqr..."},
        {"abcdefgh", 20, "abc..."},           // nothing fits: 3 bytes and "..."
        {"abcdefgh", 80, "abcde..."},         // exactly as wide as the maximum is cut
        {"abcdefg", 80, "abcdefg"},           // narrower stays whole
        {"abc", 5, "abc"},                    // 3 bytes are never shortened
        {"\xE4\xB8\xAD", 5, "\xE4\xB8\xAD"},  // one wide character, 3 bytes
        // Six wide characters (18 bytes, 120 points): cut at character ends.
        {"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE7\xAC\xA6\xE6\xB5\x8B\xE8\xAF\x95", 70,
         "\xE4\xB8\xAD\xE6\x96\x87..."},
        {"ab\xE4\xB8\xAD\xE6\x96\x87"
         "cd",
         60, "ab\xE4\xB8\xAD..."},
    };
    for (const Case& c : cases) {
        LinkLabel* l = makeLink(c.text, Size2(c.maxWidth, 30));
        ASSERT_NE(nullptr, l);
        EXPECT_EQ(c.shown, l->getString()) << c.text;
        EXPECT_EQ(c.text, l->getFullString());
        // One line as wide as its text; the size given is the maximum.
        EXPECT_EQ(Size2(), l->getDimensions());
        EXPECT_EQ(Size2(c.maxWidth, 30), l->getMaxSize());
        EXPECT_EQ(20.f, l->getContentSize().height);
        if (std::string(c.shown) != c.text && std::string(c.shown) != "abc...") {
            EXPECT_LT(l->getContentSize().width, c.maxWidth) << c.text;
        }
    }
}

TEST_F(LinkLabelTest, ANewMaximumCutsTheFullTextAgain) {
    LinkLabel* l = makeLink("abcdefghijklmnopqrstuvwxyz0123", Size2(200, 30));
    ASSERT_EQ("abcdefghijklmnopqr...", l->getString());
    l->setDimensions(Size2(400, 30));
    EXPECT_EQ("abcdefghijklmnopqrstuvwxyz0123", l->getString());
    l->setDimensions(Size2(100, 30));
    EXPECT_EQ("abcdefgh...", l->getString());
    // Only the width limits: a height alone shortens nothing.
    l->setDimensions(Size2(0, 30));
    EXPECT_EQ("abcdefghijklmnopqrstuvwxyz0123", l->getString());
    l->setDimensions(Size2());
    EXPECT_EQ(300.f, l->getContentSize().width);

    // The empty form: no limit, left and bottom.
    LinkLabel* e = LinkLabel::create();
    ASSERT_NE(nullptr, e);
    EXPECT_EQ("Droid Sans", e->getFontName());
    EXPECT_EQ(20.f, e->getFontSize());
    EXPECT_EQ(engine::LabelTTF::kAlignBottom, e->getVerticalAlignment());
    e->setString("abcdefghijklmnopqrstuvwxyz0123");
    EXPECT_EQ("abcdefghijklmnopqrstuvwxyz0123", e->getString());
}

TEST_F(LinkLabelTest, UnderlineRunsBehindTheTextInItsColour) {
    LinkLabel* l = makeLink("link");
    l->setPosition(100, 100);
    stage.scene()->addChild(l);
    stage.frame();
    engine::LayerColor* line = l->getSubline();
    ASSERT_NE(nullptr, line);
    ASSERT_TRUE(rec.wasDrawn(line));
    EXPECT_LT(rec.indexOf(line), rec.indexOf(l));
    const engine::DrawRecord* r = rec.recordOf(line);
    EXPECT_FLOAT_EQ(100.f, r->worldBox.origin.x);
    EXPECT_FLOAT_EQ(100.f, r->worldBox.origin.y);
    EXPECT_FLOAT_EQ(40.f, r->worldBox.size.width);
    EXPECT_FLOAT_EQ(1.5f, r->worldBox.size.height);
    EXPECT_EQ(255, r->color.a);

    // The text colour follows into the underline until a custom one is set.
    l->setColor(Color3B{0, 200, 0});
    stage.frame();
    EXPECT_EQ(200, rec.recordOf(line)->color.g);
    l->setSublineColor(Color3B{255, 0, 0});
    l->setColor(Color3B{0, 0, 255});
    l->setString("longer link");  // 110 points wide; the colour stays
    stage.frame();
    r = rec.recordOf(line);
    EXPECT_EQ(255, r->color.r);
    EXPECT_EQ(0, r->color.b);
    EXPECT_EQ(255, rec.recordOf(l)->color.b);
    EXPECT_FLOAT_EQ(110.f, r->worldBox.size.width);
    EXPECT_EQ(255, l->getSublineColor().r);

    // Hidden: not drawn; shown again: drawn at the width of the current text.
    l->setShowSubline(false);
    l->setString("ab");
    stage.frame();
    EXPECT_FALSE(rec.wasDrawn(line));
    l->setShowSubline(true);
    stage.frame();
    ASSERT_TRUE(rec.wasDrawn(line));
    EXPECT_FLOAT_EQ(20.f, rec.recordOf(line)->worldBox.size.width);
}

TEST_F(LinkLabelTest, TapAndReleaseElsewhereCallWithTheHref) {
    LinkLabel* l = makeLink("link");  // 40 x 20
    l->setPosition(100, 100);
    l->setHref("http://example.org/a?b=1");
    l->setHref(static_cast<const char*>(nullptr));  // ignored
    l->setLinkCallback(probe, ENGINE_CALLND(LinkProbe::onLink));
    stage.scene()->addChild(l);
    EXPECT_EQ("http://example.org/a?b=1", l->getHref());

    std::vector<engine::TouchDelegate*> claimed = touches.tap(Vec2(120, 110));
    ASSERT_EQ(1u, claimed.size());
    EXPECT_EQ(static_cast<engine::TouchDelegate*>(l), claimed[0]);
    ASSERT_EQ(1u, probe->hrefs.size());
    EXPECT_EQ("http://example.org/a?b=1", probe->hrefs[0]);
    EXPECT_EQ(l, probe->senders[0]);

    // Began on it, lifted far away: still a link tap.
    touches.began(1, Vec2(105, 105));
    touches.moved(1, Vec2(600, 500));
    touches.ended(1, Vec2(600, 500));
    EXPECT_EQ(2u, probe->hrefs.size());

    // Began beside it: not claimed, no call.
    EXPECT_TRUE(touches.tap(Vec2(150, 110)).empty());
    EXPECT_TRUE(touches.tap(Vec2(120, 125)).empty());
    EXPECT_EQ(2u, probe->hrefs.size());

    // Not touchable: declines.
    l->setTouchable(false);
    EXPECT_TRUE(touches.tap(Vec2(120, 110)).empty());
    EXPECT_EQ(2u, probe->hrefs.size());
}

TEST_F(LinkLabelTest, HiddenParentLetsTheTouchThroughToTheLayerBelow) {
    Below below;
    engine::Node* panel = engine::Node::create();
    stage.scene()->addChild(panel);
    LinkLabel* l = makeLink("link");
    l->setPosition(100, 100);
    l->setLinkCallback(probe, ENGINE_CALLND(LinkProbe::onLink));
    panel->addChild(l);

    touches.tap(Vec2(110, 110));
    EXPECT_EQ(1u, probe->hrefs.size());
    EXPECT_EQ(0, below.began);
    EXPECT_TRUE(l->isParentVisible());

    panel->setVisible(false);
    EXPECT_FALSE(l->isParentVisible());
    touches.tap(Vec2(110, 110));
    EXPECT_EQ(1u, probe->hrefs.size());
    EXPECT_EQ(1, below.began);

    panel->setVisible(true);
    l->setVisible(false);
    touches.tap(Vec2(110, 110));
    EXPECT_EQ(1u, probe->hrefs.size());
    EXPECT_EQ(2, below.began);
}

TEST_F(LinkLabelTest, RegisteredExactlyWhileRunningAndTouchable) {
    LinkLabel* l = makeLink("link");
    l->retain();
    EXPECT_FALSE(l->isRegistered());
    EXPECT_FALSE(dispatcher.isRegistered(l));
    l->setTouchable(true);  // off the stage: still not registered
    EXPECT_FALSE(dispatcher.isRegistered(l));

    stage.scene()->addChild(l);
    EXPECT_TRUE(dispatcher.isRegistered(l));
    EXPECT_EQ(LinkLabel::kDefaultPriority, dispatcher.priorityOf(l));
    EXPECT_EQ(-76, l->getriority());

    l->setPriority(-90);
    EXPECT_TRUE(dispatcher.isRegistered(l));
    EXPECT_EQ(-90, dispatcher.priorityOf(l));

    l->setTouchable(false);
    EXPECT_FALSE(dispatcher.isRegistered(l));
    l->setPriority(-95);  // stored for the next registration
    EXPECT_FALSE(dispatcher.isRegistered(l));

    l->removeFromParent();
    l->setTouchable(true);
    EXPECT_FALSE(dispatcher.isRegistered(l));
    stage.scene()->addChild(l);
    EXPECT_EQ(-95, dispatcher.priorityOf(l));
    l->removeFromParent();
    EXPECT_FALSE(dispatcher.isRegistered(l));
    EXPECT_TRUE(l->isTouchable());
    l->release();
}

TEST_F(LinkLabelTest, CustomTouchSizeAndRectangle) {
    engine::TextMetrics::setFontRule(widgettest::font(), {{'w', 0.75f}}, 1.f);
    LinkLabel* l = makeLink("wwww");  // 60 x 20
    ASSERT_EQ(Size2(60, 20), l->getContentSize());
    l->setPosition(200, 100);
    l->setLinkCallback(probe, ENGINE_CALLND(LinkProbe::onLink));
    stage.scene()->addChild(l);

    struct Case {
        bool rect;
        Rect2 given;
        Rect2 area;
    };
    const Case cases[] = {
        {false, Rect2(0, 0, 100, -1), Rect2(-20, 0, 100, 20)},
        {false, Rect2(0, 0, 20, 40), Rect2(20, -10, 20, 40)},
        {false, Rect2(0, 0, 0, 0), Rect2(0, 0, 60, 20)},  // back to the label's own area
        {true, Rect2(-10, -5, 30, 10), Rect2(-10, -5, 30, 10)},
        {true, Rect2(5, 2, -1, -1), Rect2(5, 2, 60, 20)},
        {true, Rect2(3, 3, 0, 0), Rect2(0, 0, 60, 20)},
    };
    for (const Case& c : cases) {
        if (c.rect)
            l->setCustomTouchRect(c.given);
        else
            l->setCustomTouchSize(c.given.size);
        const Rect2 got = l->getTouchRect();
        EXPECT_EQ(c.area.origin.x, got.origin.x) << c.given.size.width;
        EXPECT_EQ(c.area.origin.y, got.origin.y) << c.given.size.width;
        EXPECT_EQ(c.area.size, got.size) << c.given.size.width;
        // Just inside and just outside each edge, in window points.
        const float x0 = 200 + c.area.origin.x, x1 = x0 + c.area.size.width;
        const float y0 = 100 + c.area.origin.y, y1 = y0 + c.area.size.height;
        const float my = (y0 + y1) / 2, mx = (x0 + x1) / 2;
        EXPECT_FALSE(touches.tap(Vec2(x0 + 0.5f, my)).empty());
        EXPECT_FALSE(touches.tap(Vec2(x1 - 0.5f, my)).empty());
        EXPECT_TRUE(touches.tap(Vec2(x0 - 0.5f, my)).empty());
        EXPECT_TRUE(touches.tap(Vec2(x1 + 0.5f, my)).empty());
        EXPECT_TRUE(touches.tap(Vec2(mx, y0 - 0.5f)).empty());
        EXPECT_TRUE(touches.tap(Vec2(mx, y1 + 0.5f)).empty());
    }
    // A custom size follows the text: a wider text recentres it.
    l->setCustomTouchSize(Size2(100, -1));
    l->setString("wwwwwwww");  // 120 wide
    EXPECT_EQ(10.f, l->getTouchRect().origin.x);
}

TEST_F(LinkLabelTest, CallbackThatClosesTheLabelsScreen) {
    engine::Node* screen = engine::Node::create();
    stage.scene()->addChild(screen);
    LinkLabel* l = makeLink("close");
    l->setPosition(100, 100);
    l->setHref("mail:42");
    screen->addChild(l);
    engine::WeakRef<engine::Node> weak(l);
    const engine::TouchDelegate* asDelegate = l;
    std::string seenAfterClose;
    probe->then = [&](engine::Node*, void* data) {
        screen->removeFromParent();  // the screen and its label go
        seenAfterClose = *static_cast<std::string*>(data);
    };
    l->setLinkCallback(probe, ENGINE_CALLND(LinkProbe::onLink));
    stage.frame();  // only the tree holds the screen and the label now
    touches.tap(Vec2(110, 110));
    EXPECT_EQ("mail:42", seenAfterClose);
    stage.frame();
    EXPECT_EQ(nullptr, weak.get());
    EXPECT_FALSE(dispatcher.isRegistered(asDelegate));

    // A target destroyed before the tap is skipped.
    LinkLabel* other = makeLink("other");
    other->setPosition(300, 300);
    stage.scene()->addChild(other);
    LinkProbe* gone = new LinkProbe();
    other->setLinkCallback(gone, ENGINE_CALLND(LinkProbe::onLink));
    gone->release();
    EXPECT_FALSE(touches.tap(Vec2(310, 310)).empty());
}

}  // namespace
