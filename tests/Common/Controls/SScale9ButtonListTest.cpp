// The scale-9 lists: layout (margins, first-line rules, prepending,
// horizontal lists, missing neighbours), the content rect, show/hide and
// removal with renumbering, checked look-ups, tap versus drag, blocked and
// cancelled touches, visibility helpers, only the rows at the window
// visited, and the radio list's selection, pages, silent re-taps and
// disabled rows.
#include <gtest/gtest.h>

#include "Common/Controls/SListContent.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "Common/Scale9TestSupport.h"
#include "engine/DrawRecorder.h"
#include "engine/Sprite.h"

namespace {

using engine::Rect2;
using engine::Size2;
using engine::Vec2;

// Places lists at one fixed corner of a test scene, fills them with rows of known size, and
// compares positions, touches and draw records with hand-worked numbers. Rows are centred on their
// position and y is negative below the top edge: with the default margin of 10, a 40-point row
// sits at -(10 + 20) = -30 and the next at -80. The inherited stage, touches and probe tie the
// helpers together: place adds a list to the scene, list also connects it to the probe, and at
// gives the world point a touch needs.
class SScale9ButtonListTest : public scale9test::Scale9Test {
protected:
    // The list's top-left corner is at (100, 500).
    template <class List>
    List* place(List* list) {
        list->setPosition(100, 500);
        stage.scene()->addChild(list);
        return list;
    }
    // The default window of 100 points is just filled by two 40-point rows, since the second ends
    // at 10 + 40 + 10 + 40 = 100. Each call adds one more list at the same corner; earlier ones
    // stay in the scene.
    SScale9ButtonList* list(int width = 200, int height = 100) {
        SScale9ButtonList* l = place(SScale9ButtonList::create(width, height));
        l->setCallback(probe, ENGINE_CALLND(scale9test::Probe::onCall));
        return l;
    }
    static SScale9Button* row(int tag, float height = 40.f, float width = 200.f) {
        SScale9Button* r = SScale9Button::createWithFrame("row.png", Rect2(5, 5, 10, 10));
        r->setContentSize(Size2(width, height));
        r->setTag(tag);
        return r;
    }
    static std::vector<float> ys(SScale9ButtonList* l) {
        std::vector<float> out;
        for (SScale9Button* r : l->getButtons()) out.push_back(r->getPositionY());
        return out;
    }
    // The world point of a row's centre.
    static Vec2 at(SScale9ButtonList* l, SScale9Button* r) {
        // The conversion uses the content node's transform at the time of the call, so a point
        // taken before a scroll does not follow the row afterwards.
        return l->getContentNode()->convertToWorldSpace(r->getPosition());
    }
};

// A 60-point row is centred 30 below its upper edge, so the first centre is -(10 + 30) by default,
// -30 without the margin and -(4 + 30) with a margin of 4. Later rows step by 60 + 10 = 70
// whatever the first line does. Each case takes a fresh list, because the settings are made before
// the rows go in.
TEST_F(SScale9ButtonListTest, RowsStackBelowTheTopEdgeByTheFirstLineRules) {
    struct Case {
        const char* what;
        bool ignore;
        int independent;  // -1: not set
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"default", false, -1, {-40, -110, -180}},
        {"first line margin ignored", true, -1, {-30, -100, -170}},
        {"independent first line margin 4", false, 4, {-34, -104, -174}},
        {"ignored wins over independent", true, 4, {-30, -100, -170}},
    };
    for (const Case& c : cases) {
        SScale9ButtonList* l = list();
        l->setIgnoreFirstLineMargin(c.ignore);
        if (c.independent >= 0) l->setIndependentFirstLineMargin(c.independent);
        for (int k = 0; k < 3; ++k) l->addButton(row(k, 60));
        EXPECT_EQ(c.expected, ys(l)) << c.what;
        EXPECT_FLOAT_EQ(100.f, l->getButtons()[0]->getPositionX()) << c.what;
        // A 0 from the getter does not mean the first line has no margin: the default case reads 0
        // and still has 10. Ignoring the margin also makes it read 0, even in the last case, where
        // 4 was set.
        EXPECT_EQ(c.ignore ? 0 : (c.independent >= 0 ? c.independent : 0), l->getIndependentFirstLineMargin());
    }
    SScale9ButtonList* l = list();
    for (int k = 0; k < 3; ++k) l->addButton(row(k, 60));
    // The height runs from the list's top edge, not from the first row: three times 10 + 60 is
    // 210. The scroll limit is the part the 100-point window cannot show, 210 - 100 = 110.
    EXPECT_FLOAT_EQ(210.f, l->getRect().size.height);
    EXPECT_FLOAT_EQ(110.f, l->getMaxPoint());
    EXPECT_EQ(-75, engine::TouchDispatcher::get().priorityOf(l));
    // Rows have a priority of their own but are not registered with the dispatcher, so touches
    // reach them through the list, which can then tell a tap from a drag.
    for (SScale9Button* r : l->getButtons()) {
        EXPECT_EQ(-74, r->getPriority());
        EXPECT_FALSE(engine::TouchDispatcher::get().isRegistered(r));
    }
}

TEST_F(SScale9ButtonListTest, HorizontalPrependAndSimpleRelayout) {
    SScale9ButtonList* h = list(400, 60);
    h->setDirectory(SScale9ButtonList::kHorizontal);
    h->addButton(row(0, 40, 100));
    h->addButton(row(1, 40, 100));
    // Horizontally the margin goes to x: the first centre is 10 + 50 = 60 and the step 100 + 10 =
    // 110. y is half the row height, with no margin above.
    EXPECT_EQ(Vec2(60, -20), h->getButtons()[0]->getPosition());
    EXPECT_EQ(Vec2(170, -20), h->getButtons()[1]->getPosition());

    // A row put first relays out the list: it takes the first place.
    SScale9ButtonList* v = list();
    v->addButton(row(0));
    v->addButton(row(1));
    SScale9Button* head = row(2);
    v->addButton(head, false);
    ASSERT_EQ(head, v->getButtons()[0]);
    EXPECT_FLOAT_EQ(-30.f, head->getPositionY());
    EXPECT_EQ((std::vector<float>{-30, -80, -130}), ys(v));

    v->setMargin(5);
    EXPECT_EQ((std::vector<float>{-45, -45, -45}), ys(v));
    // setMargin alone leaves the rows at one shared place; this call sets them one below another
    // again, the first at -(5 + 20) = -25 and the rest 40 + 5 = 45 apart. Code that changes the
    // margin of a filled list needs both calls.
    v->updateAllButtonPos();
    EXPECT_EQ((std::vector<float>{-25, -70, -115}), ys(v));
}

TEST_F(SScale9ButtonListTest, MissingNeighboursFallBackToTheRowsOwnSize) {
    // An explicit index far past the children.
    SScale9ButtonList* l = list();
    l->addButton(row(0, 40));
    // Index 6 holds no child, so this row's own height is used for the neighbour's: from -30 it
    // goes down 40 for the neighbour's half, 40 for its own half and 10 for the margin, to -120.
    // Measured against row 0, whose half is 20, it would be -100.
    SScale9Button* far = row(1, 80);
    l->addButton(far, true, nullptr, nullptr, 7);
    EXPECT_EQ(7, far->getIndex());
    EXPECT_FLOAT_EQ(-30.f - 40.f - 40.f - 10.f, far->getPositionY());

    // A plain node before the rows is not a neighbour.
    SScale9ButtonList* m = list();
    engine::Node* banner = engine::Node::create();
    banner->setContentSize(Size2(200, 300));
    // The banner takes the first child place, ahead of row 0, yet its height of 300 does not shift
    // the rows and count() leaves it out.
    m->addNode(banner);
    m->addButton(row(0, 40));
    m->addButton(row(1, 40));
    EXPECT_EQ((std::vector<float>{-30, -80}), ys(m));
    EXPECT_EQ(2, m->count());
}

TEST_F(SScale9ButtonListTest, HidingAndRemovingRows) {
    SScale9ButtonList* l = list();
    for (int k = 0; k < 4; ++k) l->addButton(row(k, 40));
    EXPECT_EQ((std::vector<float>{-30, -80, -130, -180}), ys(l));
    // The rows after the hidden one move up a step of 50, so row 2 shares -80 with row 1, and the
    // lowest edge rises to 130 + 20 = 150.
    l->setButtonShown(1, false);
    EXPECT_EQ((std::vector<float>{-30, -80, -80, -130}), ys(l));
    // The hidden row keeps its place and still counts in the content rect.
    EXPECT_FLOAT_EQ(150.f, l->getRect().size.height);
    l->setButtonShown(1, true);
    EXPECT_EQ((std::vector<float>{-30, -80, -130, -180}), ys(l));
    l->setButtonShown(77, false);

    SScale9Button* second = l->GetButtonByTag(1);
    EXPECT_TRUE(l->removeButton(second));
    ASSERT_EQ(3, l->count());
    // Removal closes the gap in the numbers: the rows that were 2 and 3 become 1 and 2, so a row's
    // index still names its place in the list.
    const int indexes[] = {0, 1, 2};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(indexes[k], l->getButtons()[static_cast<size_t>(k)]->getIndex());
    EXPECT_EQ(3u, l->getAllButtonNode().size());
    // Not a row of this list: it still leaves the content, nothing renumbers.
    SScale9Button* stranger = row(9);
    // It is a child of the content node without being one of the list's rows. The false result
    // below therefore does not mean that nothing happened, as the node is detached all the same.
    l->getContentNode()->addChild(stranger);
    EXPECT_FALSE(l->removeButton(stranger));
    EXPECT_EQ(nullptr, stranger->getParent());
    EXPECT_EQ(2, l->getButtons()[2]->getIndex());

    l->removeAllButton();
    EXPECT_EQ(0, l->count());
    EXPECT_FLOAT_EQ(0.f, l->getRealPoint());
    EXPECT_EQ(Rect2(), l->getRect());
    // The new row is laid out as a first line again, so no offset from the removed rows is left
    // over.
    l->addButton(row(5, 40));
    EXPECT_FLOAT_EQ(-30.f, l->getButtons()[0]->getPositionY());
}

// The rect's edges are held to the 32-bit int range. With the row at y -5e9 the bottom edge is
// pulled up to -2147483648, and the height is the distance from 0 down to it, 2147483648, which a
// float holds exactly and a 32-bit int cannot. The width needs no limit: -5e9 + 6e9 = 1e9.
TEST_F(SScale9ButtonListTest, ContentRectOfRowsBeyondTheIntRangeIsHeldToIt) {
    SScale9ButtonList* l = list();
    SScale9Button* far = row(1, 40.f, 6e9f);
    l->addButton(far);
    far->setPosition(Vec2(-5e9f, -5e9f));
    const Rect2 r = l->getRect();
    EXPECT_EQ(r.origin.x, -2147483648.f);
    EXPECT_EQ(r.origin.y, -2147483648.f);
    EXPECT_EQ(r.size.width, 1e9f);  // the row's right edge, in range
    EXPECT_EQ(r.size.height, 2147483648.f);
}

TEST_F(SScale9ButtonListTest, LookUpsSkipPlainNodes) {
    SScale9ButtonList* l = list();
    engine::Node* plain = engine::Node::create();
    // The plain node shares its tag with the row and comes before it among the children, so a
    // look-up that did not check the node's type would stop here.
    plain->setTag(3);
    l->addNode(plain);
    SScale9Button* r = row(3);
    // An id of 0 is found like a set one, and the larger id below does not fit in 32 bits, so
    // narrowing it on the way would lose the match.
    r->setID64(0);
    l->addButton(r);
    SScale9Button* other = row(4);
    other->setID64(900000000000LL);
    l->addButton(other);

    EXPECT_EQ(r, l->GetButtonByTag(3));
    EXPECT_EQ(r, l->GetButtonByID64(0));
    EXPECT_EQ(other, l->GetButtonByID64(900000000000LL));
    EXPECT_EQ(nullptr, l->GetButtonByID64(5));
    // The index counts the content's children, plain nodes included: 0 is the plain node and gives
    // null, 1 is the first row. With three children, 3 is just past the end.
    EXPECT_EQ(nullptr, l->GetButtonAtIndex(0));
    EXPECT_EQ(r, l->GetButtonAtIndex(1));
    EXPECT_EQ(nullptr, l->GetButtonAtIndex(3));
    EXPECT_EQ(nullptr, l->GetButtonAtIndex(-1));

    l->removeButtonByIndex(0);  // the plain node: not a row
    EXPECT_EQ(plain, l->getContentNode()->getChildByTag(3));
    l->removeButtonByTag(3);
    EXPECT_EQ(plain, l->getContentNode()->getChildByTag(3));
    EXPECT_EQ(1, l->count());
    l->removeButtonByID64(900000000000LL);
    EXPECT_EQ(0, l->count());
}

TEST_F(SScale9ButtonListTest, TapCallsTheScrollTapThenTheRowClickThenTheList) {
    // The window is 200 high because the third row, added later, spans 110 to 150 below the edge
    // and must lie inside it to take a tap.
    SScale9ButtonList* l = list(200, 200);
    int data = 11;
    SScale9Button* r = row(0);
    // There is no target here, just data; the list's callback is then handed this row's data.
    r->setTapFunc(nullptr, nullptr, &data);
    l->addButton(r);
    l->addButton(row(1));
    // Notes how many click sounds had played when the scroll tap arrived. A 0 here and a 1 in the
    // probe's clicksBefore fix the order: scroll tap, click, list callback.
    struct Order : engine::Object {
        void onScrollTap(engine::Node* sender, void* d) {
            EXPECT_EQ(nullptr, d);
            clicksBefore.push_back(scale9test::clicks());
            scrollTaps.push_back(sender);
        }
        std::vector<engine::Node*> scrollTaps;
        std::vector<size_t> clicksBefore;
    };
    // The test holds the reference that new gives and releases it after the last tap, so the
    // target is alive for each call.
    Order* order = new Order();
    l->setScrollTapFunc(order, ENGINE_CALLND(Order::onScrollTap));
    touches.tap(at(l, r));
    ASSERT_EQ(1u, order->scrollTaps.size());
    EXPECT_EQ(l, order->scrollTaps[0]);
    EXPECT_EQ(0u, order->clicksBefore[0]);
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(r, probe->senders[0]);
    EXPECT_EQ(&data, probe->datas[0]);
    EXPECT_EQ(1u, probe->clicksBefore[0]);

    // A row with its own callback reports there instead.
    SScale9Button* own = row(2);
    l->addButton(own, true, probe, ENGINE_CALLND(scale9test::Probe::onOther));
    touches.tap(at(l, own));
    EXPECT_EQ(1u, probe->senders.size());
    ASSERT_EQ(1u, probe->others.size());
    EXPECT_EQ(own, probe->others[0]);
    order->release();
}

TEST_F(SScale9ButtonListTest, SmallMovesKeepTheRowPressedLargerOnesScroll) {
    SScale9ButtonList* l = list();
    for (int k = 0; k < 6; ++k) l->addButton(row(k));
    SScale9Button* r = l->getButtons()[0];
    const Vec2 start = at(l, r);

    touches.began(1, start);
    EXPECT_TRUE(r->isPressed());
    touches.moved(1, start + Vec2(0, 19));
    EXPECT_TRUE(r->isPressed());
    EXPECT_FLOAT_EQ(0.f, l->getRealPoint());
    touches.ended(1, start + Vec2(0, 19));
    EXPECT_EQ(1u, probe->senders.size());

    touches.began(2, start);
    touches.moved(2, start + Vec2(0, 25));
    EXPECT_FALSE(r->isPressed());
    EXPECT_EQ(nullptr, l->getPressedButton());
    // The full 25 points count, not just the part beyond the tap limit. Starting the drag lets go
    // of the row, so the release adds neither callback nor click and both counts stay at 1 from
    // the first touch.
    EXPECT_FLOAT_EQ(25.f, l->getRealPoint());
    touches.ended(2, start + Vec2(0, 25));
    EXPECT_EQ(1u, probe->senders.size());
    EXPECT_EQ(1u, scale9test::clicks());
}

TEST_F(SScale9ButtonListTest, RowOutsideTheWindowBlocksCancelReleases) {
    SScale9ButtonList* l = list();
    for (int k = 0; k < 4; ++k) l->addButton(row(k));
    scale9test::Catcher behind(0);
    // Row 2 spans 110..150 below the top edge: outside the 100-point window.
    SScale9Button* hidden = l->getButtons()[2];
    EXPECT_FALSE(l->CheckItemShow(hidden));
    // Row 1 spans 60 to 100: its lower edge meets the window's exactly, and that still counts as
    // shown.
    EXPECT_TRUE(l->CheckItemShow(l->getButtons()[1]));
    touches.tap(at(l, hidden));
    // The mark is read after the tap has ended, so it outlasts the touch; the next touch, begun on
    // a visible row, clears it. The refused touch goes on to the catcher.
    EXPECT_TRUE(l->isTouchBlocked());
    EXPECT_FALSE(hidden->isPressed());
    EXPECT_EQ(1, behind.began);
    EXPECT_TRUE(probe->senders.empty());

    // A cancelled touch releases the row without a click and clears the mark.
    SScale9Button* first = l->getButtons()[0];
    touches.began(1, at(l, first));
    EXPECT_FALSE(l->isTouchBlocked());
    EXPECT_TRUE(first->isPressed());
    touches.cancelled(1);
    EXPECT_FALSE(first->isPressed());
    EXPECT_EQ(nullptr, l->getPressedButton());
    EXPECT_FALSE(l->isDragging());
    EXPECT_TRUE(probe->senders.empty());
    EXPECT_EQ(0u, scale9test::anySounds());
}

// Whether anything of the row was drawn in the last frame.
bool drawnUnder(const engine::Node* row) {
    // The climb starts at the drawn node itself, so a row counts whether it draws on its own or
    // through a child at some depth.
    for (const engine::DrawRecord& r : engine::DrawRecorder::get().records())
        for (const engine::Node* n = r.node.get(); n != nullptr; n = n->getParent())
            if (n == row) return true;
    return false;
}

TEST_F(SScale9ButtonListTest, OnlyRowsAtTheWindowAreVisitedAndScrolledOnesAppear) {
    // 100 points of window, rows 50 apart: rows 0 and 1 show, 2 lies
    // within the slack below the window.
    SScale9ButtonList* l = list();
    for (int k = 0; k < 2000; ++k) l->addButton(row(k));
    stage.frame();
    const std::vector<SScale9Button*>& rows = l->getButtons();
    auto* content = dynamic_cast<SListContent*>(l->getContentNode());
    ASSERT_NE(content, nullptr);
    // This limits the rows visited, out of 2000, so a walk through the whole content fails here
    // whatever it draws.
    EXPECT_LE(content->getLastVisited(), 4u);
    EXPECT_TRUE(drawnUnder(rows[0]));
    EXPECT_TRUE(drawnUnder(rows[1]));
    EXPECT_FALSE(drawnUnder(rows[4]));
    EXPECT_FALSE(drawnUnder(rows[1999]));
    EXPECT_FLOAT_EQ(100000.f, l->getRect().size.height);

    // A drag of 300 points up brings rows 6 and 7 into the window.
    const Vec2 start(200, 450);
    touches.began(1, start);
    for (int dy = 30; dy <= 300; dy += 30) touches.moved(1, start + Vec2(0, static_cast<float>(dy)));
    touches.ended(1, start + Vec2(0, 300));
    // Stops any motion left from the release, so that the scroll point read below is the one the
    // frame was drawn with.
    l->stopAction();
    stage.frame();
    // Row k spans 10 + 50k to 50 + 50k, so dividing the scroll point by 50 gives the topmost row
    // in view: 300 gives row 6, at 310 to 350.
    const int top = static_cast<int>(l->getRealPoint()) / 50;
    EXPECT_GE(top, 5);
    EXPECT_TRUE(drawnUnder(rows[static_cast<size_t>(top)]));
    EXPECT_TRUE(drawnUnder(rows[static_cast<size_t>(top + 1)]));
    EXPECT_FALSE(drawnUnder(rows[0]));
    EXPECT_LE(content->getLastVisited(), 5u);

    // The last row moved into the window shows at once; the one that went
    // away is drawn no more.
    SScale9Button* far = rows[1999];
    const Vec2 place = rows[static_cast<size_t>(top)]->getPosition();
    // Two ways of moving a row are tried, through the list here and on the row itself below. The
    // choice of rows to visit must follow both, or a row would be sought at its old place.
    l->setBtnPoint(far, place);
    // A row high above the list does not lengthen the rect, whose height counts down from 0: row
    // 1998 ends at 30 + 1998 * 50 + 20 = 99950.
    rows[static_cast<size_t>(top)]->setPosition(Vec2(100, 40000));
    stage.frame();
    EXPECT_TRUE(drawnUnder(far));
    EXPECT_FALSE(drawnUnder(rows[static_cast<size_t>(top)]));
    // The content rect follows the move: row 1998 is the lowest now.
    EXPECT_FLOAT_EQ(99950.f, l->getRect().size.height);

    // A plain node far off the window is visited all the same.
    engine::Sprite* plain = engine::Sprite::createWithSpriteFrameName("row.png");
    plain->setPosition(Vec2(100, -200000));
    l->addNode(plain);
    stage.frame();
    EXPECT_TRUE(engine::DrawRecorder::get().wasDrawn(plain));
    EXPECT_FLOAT_EQ(200020.f, l->getRect().size.height);
    // No frame is drawn between this move and the check, so the rect must be worked out from the
    // node's present place: 300000 plus half its height, 20.
    plain->setPosition(Vec2(100, -300000));
    EXPECT_FLOAT_EQ(300020.f, l->getRect().size.height);
}

TEST_F(SScale9ButtonListTest, AdjustScrollsTheLeastThatShowsARow) {
    SScale9ButtonList* l = list();
    for (int k = 0; k < 4; ++k) l->addButton(row(k));
    // Row 3 ends at 200, so 200 - 100 = 100 brings its lower edge to the window's.
    l->adjustButtonPositionToShow(l->getButtons()[3]);
    EXPECT_FLOAT_EQ(100.f, l->getRealPoint());
    EXPECT_TRUE(l->CheckItemShow(l->getButtons()[3]));
    EXPECT_FALSE(l->CheckItemShow(l->getButtons()[0]));
    // The window now shows 100 to 200 and row 2 spans 110 to 150, so nothing moves.
    l->adjustButtonPositionToShow(l->getButtons()[2]);
    EXPECT_FLOAT_EQ(100.f, l->getRealPoint());
    // Scrolling back stops once the upper edge of row 0, at 10, meets the window; the margin above
    // it stays out of view.
    l->adjustButtonPositionToShow(l->getButtons()[0]);
    EXPECT_FLOAT_EQ(10.f, l->getRealPoint());
}

// ---- radio list -------------------------------------------------------------------------

class SScale9RadioButtonListTest : public SScale9ButtonListTest {
protected:
    // Rows tagged 0..n-1; row k centred 50 points apart from y -30.
    SScale9RadioButtonList* radio(int rows, int defaultTag = 0) {
        // The list and its pages are siblings under holder, and page k has the tag of row k.
        // Linked pages depend on both, which is why place is not used here.
        holder = engine::Node::create();
        stage.scene()->addChild(holder);
        SScale9RadioButtonList* r = SScale9RadioButtonList::create(200, 300);
        r->setPosition(100, 500);
        holder->addChild(r);
        r->setCallback(probe, ENGINE_CALLND(scale9test::Probe::onCall));
        // Set ahead of the rows: once they are in, the one with this tag is selected without a
        // further call.
        r->setDefaultSelectedID(defaultTag);
        for (int k = 0; k < rows; ++k) {
            SScale9ToggleButton* t = SScale9ToggleButton::createWithFrameNamePrefix("radio", Rect2(5, 5, 10, 10));
            t->setTag(k);
            r->addRadioButton(t);
            engine::Node* page = engine::Node::create();
            page->setTag(k);
            page->setVisible(false);
            holder->addChild(page);
            pages.push_back(page);
        }
        return r;
    }
    SScale9ToggleButton* entry(SScale9RadioButtonList* r, int k) {
        // The unchecked cast holds because radio adds nothing but toggle buttons; states relies on
        // the same.
        return static_cast<SScale9ToggleButton*>(r->getButtons()[static_cast<size_t>(k)]);
    }
    std::vector<int> states(SScale9RadioButtonList* r) {
        std::vector<int> out;
        for (SScale9Button* b : r->getButtons()) out.push_back(static_cast<SScale9ToggleButton*>(b)->getToggleIndex());
        return out;
    }
    engine::Node* holder = nullptr;
    std::vector<engine::Node*> pages;
};

TEST_F(SScale9RadioButtonListTest, TapsMoveTheSelectionReTapsAreSilent) {
    SScale9RadioButtonList* r = radio(3);
    EXPECT_EQ(0, r->getSelectedID());
    EXPECT_EQ((std::vector<int>{1, 0, 0}), states(r));

    touches.tap(at(r, entry(r, 1)));
    EXPECT_EQ(1, r->getSelectedID());
    EXPECT_EQ((std::vector<int>{0, 1, 0}), states(r));
    EXPECT_EQ(1, entry(r, 1)->getZOrder());
    EXPECT_EQ(0, entry(r, 0)->getZOrder());
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(entry(r, 1), probe->senders[0]);

    touches.tap(at(r, entry(r, 1)));
    EXPECT_EQ(1u, probe->senders.size());
    EXPECT_EQ((std::vector<int>{0, 1, 0}), states(r));
    r->setCallbackAways(true);
    touches.tap(at(r, entry(r, 1)));
    EXPECT_EQ(2u, probe->senders.size());
    // A two-state toggle tapped on its own steps from 1 back to 0. In the list a re-tap may report
    // again, but the row stays at 1.
    EXPECT_EQ(1, entry(r, 1)->getToggleIndex());
}

TEST_F(SScale9RadioButtonListTest, LinkedPagesFollowTheSelection) {
    SScale9RadioButtonList* r = radio(3);
    r->setLinkNode(true);
    // The pages are built hidden and the first selection came before linking, so the starting page
    // is shown by hand to give the tap something to hide.
    pages[0]->setVisible(true);
    touches.tap(at(r, entry(r, 2)));
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_TRUE(pages[2]->isVisible());
    EXPECT_FALSE(pages[1]->isVisible());

    // A page group found upward by its tag.
    engine::Node* group = engine::Node::create();
    group->setTag(50);
    // The group hangs on the scene and the list inside holder, so the search must climb past the
    // list's own parent to find tag 50.
    stage.scene()->addChild(group);
    engine::Node* tab0 = engine::Node::create();
    engine::Node* tab1 = engine::Node::create();
    tab0->setTag(0);
    tab1->setTag(1);
    tab1->setVisible(false);
    group->addChild(tab0);
    group->addChild(tab1);
    r->setLinkNode(false);
    r->setLinkGroupID(50);
    r->setSelectedID(1, true);
    EXPECT_TRUE(tab1->isVisible());
    EXPECT_EQ(2u, probe->senders.size());
    EXPECT_EQ(1, r->getSelectedID());
}

TEST_F(SScale9RadioButtonListTest, QuietSelectionAndRemoval) {
    SScale9RadioButtonList* r = radio(3);
    r->setSelectedID(2, false);
    EXPECT_EQ((std::vector<int>{0, 0, 1}), states(r));
    EXPECT_TRUE(probe->senders.empty());
    // -1 sets the rows back to state 0 but leaves the selected id at 2, so the id alone does not
    // tell whether a row shows as selected.
    r->setSelectedID(-1, false);
    EXPECT_EQ((std::vector<int>{0, 0, 0}), states(r));
    EXPECT_EQ(2, r->getSelectedID());

    entry(r, 1)->setID64(77);
    r->setSelectedID64(77, false);
    EXPECT_EQ(77, r->getSelectedID64());
    EXPECT_EQ((std::vector<int>{0, 1, 0}), states(r));
    // Removing the selected row resets both ids and the selected button, so the list does not go
    // on naming a row it no longer has.
    r->removeButton(entry(r, 1));
    EXPECT_EQ(-1, r->getSelectedID());
    EXPECT_EQ(-1, r->getSelectedID64());
    EXPECT_EQ(nullptr, r->getSelectedButton());
}

TEST_F(SScale9RadioButtonListTest, DisabledRowKeepsItsStateAndPlaysNothing) {
    SScale9RadioButtonList* r = radio(2);
    entry(r, 1)->Enabled(false);
    touches.tap(at(r, entry(r, 1)));
    EXPECT_EQ(0u, scale9test::anySounds());
    EXPECT_TRUE(probe->senders.empty());
    EXPECT_EQ(0, r->getSelectedID());
    // Selected by the list, it keeps state 0.
    r->setSelectedID(1, true);
    // The disabled row refuses the state the list gives it, while row 0 is still switched off, so
    // neither row shows as selected.
    EXPECT_EQ(0, entry(r, 1)->getToggleIndex());
    EXPECT_EQ(0, entry(r, 0)->getToggleIndex());
    EXPECT_EQ(0u, scale9test::anySounds());
}

}  // namespace
