// The overlay button lists: row layout with margins and first-line rules,
// margin changes on a filled list, tap versus drag (20 points), scrolling
// off, rows outside the shown part, cancelled touches, own callbacks,
// removal with renumbering, look-ups past plain nodes, missing neighbours,
// and the sprite list's layout, content rect and culling.
#include <gtest/gtest.h>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMButtonList.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/CMScale9ButtonList.h"
#include "Common/OverlayTestSupport.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Stage.h"

namespace {

using engine::Rect2;
using engine::Size2;
using engine::Vec2;
using Probe = scale9test::Probe;

// Drives the two button lists with injected touches and checks row positions, callbacks and
// drawing. The fixture puts a list on the stage with its callback going to the probe; the tests
// fill it with rows and read the row positions back in content space, where y falls from 0 at the
// top edge. For touches, a row's position is first turned into a world point. The second fixture
// derives from the first and reuses its probe and helpers for sprite rows, which are placed by
// their corner instead of their centre.
class OverlayListTest : public overlaytest::OverlayTest {
protected:
    // The list's top-left corner is at (100, 500); its window is y 400..500.
    CMScale9ButtonList* list(int width = 200, int height = 100) {
        CMScale9ButtonList* l = CMScale9ButtonList::create(width, height);
        l->setPosition(100, 500);
        l->setCallback(probe, ENGINE_CALLND(Probe::onCall));
        stage.scene()->addChild(l);
        return l;
    }
    // The size is set before the row is handed to a list, because the list works out positions
    // from the row heights.
    static CMScale9Button* row(int tag, float height = 30.f, float width = 200.f) {
        CMScale9Button* r = CMScale9Button::createWithFrameName("row.png", Rect2(5, 5, 10, 10));
        r->setContentSize(Size2(width, height));
        r->setTag(tag);
        return r;
    }
    // Works for either list type. Comparing the result with a whole vector checks the number of
    // rows as well as their places.
    template <class List>
    static std::vector<float> ys(List* l) {
        std::vector<float> out;
        for (auto* r : l->getButtons()) out.push_back(r->getPositionY());
        return out;
    }
    // Gives the row's centre in the scale9 list but its lower left corner in the sprite list,
    // where callers add an offset to land inside the row.
    static Vec2 at(SScrollView* l, engine::Node* r) {
        return l->getContentNode()->convertToWorldSpace(r->getPosition());
    }
};

TEST_F(OverlayListTest, RowsStepByHeightPlusMargin) {
    struct Case {
        const char* what;
        float height;
        unsigned margin;
        bool ignore;
        int independent;  // -1: not set
        std::vector<float> expected;
    };
    // The first row's y is minus the first margin minus half a height, and each next row is one
    // height plus margin lower: -(6 + 15) = -21, then -21 - 36 = -57. Ignoring the first margin
    // gives -15, an independent one of 2 gives -17. With height 31 each half counts as 15, so the
    // second row is at -15 - 15 - 15 - 6 = -51.
    const Case cases[] = {
        {"rows 30, margin 6", 30, 6, false, -1, {-21, -57, -93}},
        {"rows 30, margin 6, first line ignored", 30, 6, true, -1, {-15, -51, -87}},
        {"pop-up menu", 48, 10, true, -1, {-24, -82, -140}},
        {"pop-up menu with the first margin", 48, 10, false, -1, {-34, -92, -150}},
        {"independent first margin 2", 30, 6, false, 2, {-17, -53, -89}},
        {"odd height 31 truncates", 31, 6, true, -1, {-15, -51, -87}},
    };
    for (const Case& c : cases) {
        CMScale9ButtonList* l = list();
        l->setMargin(c.margin);
        l->setIgnoreFirstLineMargin(c.ignore);
        if (c.independent >= 0) l->setIndependentFirstLineMargin(c.independent);
        for (int k = 0; k < 3; ++k) l->addButton(row(k, c.height));
        EXPECT_EQ(c.expected, ys(l)) << c.what;
        // A centred anchor on a 200 wide row in a 200 wide list puts x at 100.
        EXPECT_EQ(100.f, l->getButtons()[0]->getPositionX()) << c.what;
        EXPECT_EQ(Vec2(0.5f, 0.5f), l->getButtons()[0]->getAnchorPoint()) << c.what;
        l->removeFromParent();
    }
}

TEST_F(OverlayListTest, MarginOnAFilledListLaysOutAgain) {
    CMScale9ButtonList* l = list();
    for (int k = 0; k < 3; ++k) l->addButton(row(k));
    // The rows went in under the default margin of 10, the first at -25, so the setter has to move
    // rows that are already placed.
    l->setMargin(6);
    EXPECT_EQ(6, l->getMargin());
    EXPECT_EQ((std::vector<float>{-21, -57, -93}), ys(l));
    // The next row follows the relaid rows.
    l->addButton(row(3));
    // -93 - 15 - 15 - 6 = -129.
    EXPECT_EQ(-129.f, l->getButtons()[3]->getPositionY());

    // Prepending: rows laid out again from the top.
    CMScale9Button* front = row(9);
    // The false argument puts the row at the front. Its index is still the number of rows already
    // there, 4, so index and place in the list differ from here on.
    l->addButton(front, false);
    EXPECT_EQ(front, l->getButtons()[0]);
    EXPECT_EQ(4, front->getIndex());
    EXPECT_EQ(-21.f, front->getPositionY());

    // A hidden row closes its gap; a removed one does not, and renumbers.
    CMScale9ButtonList* m = list();
    m->setMargin(6);
    for (int k = 0; k < 4; ++k) m->addButton(row(k));
    // Row 2 moves up from -93 to -57, the place of the hidden row, and goes back when row 1 is
    // shown again.
    m->setButtonShown(1, false);
    EXPECT_EQ(-57.f, m->getButtons()[2]->getPositionY());
    m->setButtonShown(1, true);
    // The rows stand at -21, -57, -93 and -129. Taking out the second leaves the others in place,
    // while old indexes 2 and 3 become 1 and 2.
    EXPECT_TRUE(m->removeButtonByTag(1));
    EXPECT_EQ((std::vector<float>{-21, -93, -129}), ys(m));
    EXPECT_EQ(1, m->getButtons()[1]->getIndex());
    EXPECT_EQ(2, m->getButtons()[2]->getIndex());
    EXPECT_FALSE(m->removeButtonByTag(77));
    EXPECT_TRUE(m->removeButtonByIndex(0));
    EXPECT_EQ(2, m->count());
}

TEST_F(OverlayListTest, LookUpsSkipPlainNodesAndMissingNeighboursUseTheRowsSize) {
    CMScale9ButtonList* l = list();
    engine::Node* plain = engine::Node::create();
    plain->setTag(5);
    plain->setContentSize(Size2(10, 200));
    // The plain node shares tag 5 with the row and goes in first, so look-ups by tag and by index
    // find it, while the ID look-up passes over it to the button.
    l->addNode(plain);
    CMScale9Button* r = row(5);
    // Zero is an ordinary ID here, and the look-up below must find it.
    r->setID64(0);
    l->addButton(r);
    EXPECT_EQ(r, l->GetButtonByID64(0));
    EXPECT_EQ(plain, l->GetButtonByTag(5));
    EXPECT_EQ(plain, l->GetButtonAtIndex(0));
    // The content node has two children, so 2 is the first index past the end.
    EXPECT_EQ(nullptr, l->GetButtonAtIndex(2));
    EXPECT_EQ(nullptr, l->GetButtonByID64(42));
    EXPECT_FALSE(l->removeButtonByID64(42));

    // A row taken out of the content node behind the list's back: the next
    // row's neighbour index points past the children.
    CMScale9ButtonList* m = list();
    m->setMargin(6);
    m->addButton(row(0));
    // At 80 high this row sits at -21 - 15 - 40 - 6 = -82. Its height differs from the others to
    // show whose size the next row is placed by.
    CMScale9Button* gone = row(1, 80);
    m->addButton(gone);
    // Only the content node loses the row. The list still counts it, which is why the next row
    // gets index 2 and the removal at the end succeeds.
    gone->removeFromParent();
    CMScale9Button* next = row(2);
    m->addButton(next);
    EXPECT_EQ(2, next->getIndex());
    // -82 - 15 - 15 - 6: its own height stands in for the missing neighbour.
    EXPECT_EQ(-118.f, next->getPositionY());
    EXPECT_TRUE(m->removeButton(gone));

    // A null row is ignored: the count stays at row 0 and the last one added.
    m->addButton(nullptr);
    EXPECT_EQ(2, m->count());
}

TEST_F(OverlayListTest, TapClicksTheRowDragReleasesIt) {
    CMScale9ButtonList* l = list();
    l->setMargin(6);
    for (int k = 0; k < 6; ++k) l->addButton(row(k));
    CMScale9Button* r = l->getButtons()[0];
    // The point is taken once in world space and does not follow the row when a drag scrolls the
    // content.
    const Vec2 start = at(l, r);
    EXPECT_EQ(-75 + 1, r->getPriority());
    // The row has no dispatcher entry of its own, so its presses come by way of the list.
    EXPECT_FALSE(engine::TouchDispatcher::get().isRegistered(r));

    touches.began(1, start);
    stage.frame();
    EXPECT_TRUE(r->isPressed());
    EXPECT_EQ("ButtonClickEffect", drawnProgram9(r->getPressedSprite()));
    // Exactly 20 points is still a tap, and the limit is not on the diagonal: this move is about
    // 28 points long, yet the row stays pressed and nothing scrolls.
    touches.moved(1, start + Vec2(20, 20));
    EXPECT_TRUE(r->isPressed());
    EXPECT_FLOAT_EQ(0.f, l->getRealPoint());
    touches.ended(1, start + Vec2(20, 20));
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(r, probe->senders[0]);
    EXPECT_EQ(nullptr, probe->datas[0]);
    // The click had already been counted when the callback ran.
    EXPECT_EQ(1u, probe->clicksBefore[0]);

    touches.began(2, start);
    // Past the limit the row is let go and the list forgets it. The content follows by the full 22
    // points, not just the 2 beyond the limit.
    touches.moved(2, start + Vec2(0, 22));
    EXPECT_FALSE(r->isPressed());
    EXPECT_EQ(nullptr, l->getTouchedButton());
    EXPECT_FLOAT_EQ(22.f, l->getRealPoint());
    touches.ended(2, start + Vec2(0, 22));
    // Still the one call and the one click from the first tap, so a drag adds neither.
    EXPECT_EQ(1u, probe->senders.size());
    EXPECT_EQ(1u, scale9test::clicks());
}

TEST_F(OverlayListTest, ScrollingOffIgnoresMovesAndClicksAtTheEnd) {
    CMScale9ButtonList* l = list();
    for (int k = 0; k < 6; ++k) l->addButton(row(k));
    l->setScrollEnabled(false);
    CMScale9Button* r = l->getButtons()[1];
    const Vec2 start = at(l, r);
    touches.began(1, start);
    // With scrolling on, 40 points would be a drag and release the row. Here the press holds and
    // the content stays.
    touches.moved(1, start + Vec2(0, 40));
    EXPECT_TRUE(r->isPressed());
    EXPECT_FLOAT_EQ(0.f, l->getRealPoint());
    // The lift is 5 points from the row's centre, within its half height of 15.
    touches.moved(1, start + Vec2(0, 5));
    touches.ended(1, start + Vec2(0, 5));
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(r, probe->senders[0]);
}

TEST_F(OverlayListTest, RowOutsideTheShownPartRefusesCancelReleases) {
    CMScale9ButtonList* l = list();
    for (int k = 0; k < 4; ++k) l->addButton(row(k));
    // Counts the touches that the list lets through.
    scale9test::Catcher behind(0);
    // Row 3 spans 130..160 below the top edge: outside the 100-point window.
    CMScale9Button* hidden = l->getButtons()[3];
    EXPECT_FALSE(l->CheckItemShow(hidden));
    // With the default margin row 1 spans 50..80 below the top edge, wholly inside the window.
    EXPECT_TRUE(l->CheckItemShow(l->getButtons()[1]));
    touches.tap(at(l, hidden));
    EXPECT_FALSE(hidden->isPressed());
    EXPECT_EQ(1, behind.began);
    EXPECT_TRUE(probe->senders.empty());

    CMScale9Button* first = l->getButtons()[0];
    touches.began(1, at(l, first));
    EXPECT_TRUE(first->isPressed());
    // A cancel clears the press and the touched row as a drag does, and leaves no callback and no
    // sound behind.
    touches.cancelled(1);
    EXPECT_FALSE(first->isPressed());
    EXPECT_FALSE(first->getPressedSprite()->isVisible());
    EXPECT_EQ(nullptr, l->getTouchedButton());
    EXPECT_TRUE(probe->senders.empty());
    EXPECT_EQ(0u, scale9test::anySounds());
}

TEST_F(OverlayListTest, OwnCallbackBypassesTheListAndRemoveAllResets) {
    CMScale9ButtonList* l = list();
    CMScale9Button* own = row(0);
    // The callback given here replaces the list's for this row: the tap lands in others and
    // senders stays empty.
    l->addButton(own, true, probe, ENGINE_CALLND(Probe::onOther));
    l->addButton(row(1));
    touches.tap(at(l, own));
    EXPECT_EQ(1u, probe->others.size());
    EXPECT_TRUE(probe->senders.empty());

    // A row placed at a point, reporting to the list.
    CMScale9Button* placed = row(2);
    // The given point is used as it is, without margins, but the row still gets the next index.
    l->addButton(placed, Vec2(100, -80), true);
    EXPECT_EQ(Vec2(100, -80), placed->getPosition());
    EXPECT_EQ(2, placed->getIndex());

    // The rect runs from the top edge down to the lowest row's bottom: -80 - 15 = -95. Row 1 ends
    // higher, at -80.
    EXPECT_EQ(Rect2(0, -95, 200, 95), l->getRect());
    l->removeAllButton();
    EXPECT_EQ(0, l->count());
    EXPECT_EQ(Rect2(), l->getRect());
    l->addButton(row(3));
    // -(10 + 15) = -25: after the reset the new row starts at the top again, below the default
    // margin.
    EXPECT_EQ(-25.f, l->getButtons()[0]->getPositionY());
}

// Uses the same stage and probe for the sprite list. A row's y is its lower edge here, so a full
// height counts where the other list uses half.
class CMButtonListTest : public OverlayListTest {
protected:
    CMButtonList* buttonList(int width = 200, int height = 100) {
        CMButtonList* l = CMButtonList::create(width, height);
        l->setPosition(100, 500);
        l->setCallback(probe, ENGINE_CALLND(Probe::onCall));
        stage.scene()->addChild(l);
        return l;
    }
    // A 200 x 40 sprite row.
    static CMButton* spriteRow(int tag) {
        // The frame must exist before the button is created from its name, and its size gives the
        // row 200 x 40.
        widgettest::addFrame("cm_row.png", 200, 40);
        CMButton* r = CMButton::createWithFrameName("cm_row.png");
        r->setTag(tag);
        return r;
    }
};

TEST_F(CMButtonListTest, RowsHangFromTheTopByTheirCorners) {
    CMButtonList* l = buttonList();
    for (int k = 0; k < 3; ++k) l->addButton(spriteRow(k));
    // -(10 + 40) = -50, then 50 lower for each row.
    EXPECT_EQ((std::vector<float>{-50, -100, -150}), ys(l));
    EXPECT_EQ(0.f, l->getButtons()[0]->getPositionX());
    EXPECT_EQ(Rect2(0, -150, 200, 150), l->getRect());
    // The custom rect takes the place of the one worked out from the rows.
    l->setCustomRect(0, -400, 200, 400);
    EXPECT_EQ(Rect2(0, -400, 200, 400), l->getRect());
    l->setCustomRect(0, 0, 0, 0);

    l->setMargin(0);
    EXPECT_EQ((std::vector<float>{-40, -80, -120}), ys(l));
    CMButton* front = spriteRow(9);
    // The new row takes -40 and pushes the older ones down by 40 each.
    l->addButton(front, false);
    EXPECT_EQ((std::vector<float>{-40, -80, -120, -160}), ys(l));
    EXPECT_EQ(front, l->getButtons()[0]);
    // Removal closes the gap in this list, whereas the scale9 list leaves it open.
    EXPECT_TRUE(l->removeButton(front));
    EXPECT_EQ((std::vector<float>{-40, -80, -120}), ys(l));

    // Horizontal: left to right, centred in the list's height.
    CMButtonList* h = buttonList(600, 100);
    h->setDirectory(SScrollView::kHorizontal);
    h->addButton(spriteRow(0));
    h->addButton(spriteRow(1));
    // A 40 high row centred in 100 spans 30..70 below the top, so its lower edge is at -70. The
    // first x has no margin before it; the second is 200 + 10.
    EXPECT_EQ(Vec2(0, -70), h->getButtons()[0]->getPosition());
    EXPECT_EQ(Vec2(210, -70), h->getButtons()[1]->getPosition());
}

TEST_F(CMButtonListTest, TapDragAndCancel) {
    CMButtonList* l = buttonList();
    for (int k = 0; k < 5; ++k) l->addButton(spriteRow(k));
    CMButton* r = l->getButtons()[0];
    // Half of 200 x 40, added to the corner, is the row's centre.
    const Vec2 inside = at(l, r) + Vec2(100, 20);
    touches.began(1, inside);
    stage.frame();
    EXPECT_TRUE(r->isPressed());
    EXPECT_TRUE(drawn(r->getOverlay()));
    touches.ended(1, inside);
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(r, probe->senders[0]);

    touches.began(2, inside);
    // One point over the limit of 20, so this is a drag.
    touches.moved(2, inside + Vec2(0, 21));
    EXPECT_FALSE(r->isPressed());
    EXPECT_FLOAT_EQ(21.f, l->getRealPoint());
    touches.ended(2, inside + Vec2(0, 21));
    EXPECT_EQ(1u, probe->senders.size());

    // Ends any motion left over from the drag and puts the content back at 0, so that the first
    // row is in its starting place before its touch point is worked out again.
    l->stopAction();
    l->setRealPoint(0.f, false, false);
    touches.began(3, at(l, r) + Vec2(100, 20));
    EXPECT_TRUE(r->isPressed());
    touches.cancelled(3);
    EXPECT_FALSE(r->isPressed());
    stage.frame();
    EXPECT_FALSE(drawn(r->getOverlay()));
    EXPECT_EQ(1u, probe->senders.size());
    // Of the tap, the drag and the cancelled touch only the tap clicked.
    EXPECT_EQ(1u, scale9test::clicks());
}

TEST_F(CMButtonListTest, RowsOffTheWindowAreNotDrawn) {
    const Size2 window = engine::Stage::get().winSize();
    CMButtonList* l = CMButtonList::create(200, static_cast<int>(window.height));
    // The list starts at the window's top edge and is as high as the window, so leaving the list
    // means leaving the window.
    l->setPosition(0, window.height);
    stage.scene()->addChild(l);
    // Each row takes 40 + 10 points, and four extra rows make sure that some do not fit: a height
    // of 640 gives 12 + 4 = 16.
    const int rows = static_cast<int>(window.height / 50.f) + 4;
    for (int k = 0; k < rows; ++k) l->addButton(spriteRow(k));
    stage.frame();
    stage.frame();
    int shown = 0;
    for (CMButton* r : l->getButtons()) {
        const Vec2 p = r->convertToWorldSpace(Vec2());
        // p is the row's lower left corner. A partly visible row counts as inside: at -40 its top
        // just touches the window's bottom edge, and at the window's height its bottom touches the
        // top edge.
        const bool inside = p.y >= -40.f && p.y <= window.height;
        EXPECT_EQ(inside, r->isInView()) << p.y;
        EXPECT_EQ(inside, drawn(r)) << p.y;
        shown += inside ? 1 : 0;
    }
    // Together these two make sure that the loop met both shown and hidden rows.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, rows);
    EXPECT_FALSE(l->getButtons().back()->isInView());

    // Scrolled to the end: the last rows come into view, the first leave.
    l->scrollToEnd(false, true);
    stage.frame();
    EXPECT_TRUE(l->getButtons().back()->isInView());
    EXPECT_FALSE(l->getButtons().front()->isInView());
    EXPECT_TRUE(l->CheckItemShow(l->getButtons().back()));
}

}  // namespace
