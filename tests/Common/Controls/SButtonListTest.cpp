// The sprite-button list: stacking (vertical, horizontal, put first, hidden
// rows), relayout after a removal or a margin change, the content rect,
// look-ups, culling of rows off the screen (also of a long list while it
// is dragged and moved), and touch routing (tap, drag,
// cancel, lists that do not scroll).
#include <gtest/gtest.h>

#include "Common/Controls/SButton.h"
#include "Common/Controls/SButtonList.h"
#include "Common/Scale9TestSupport.h"
#include "engine/DrawRecorder.h"

namespace {

using engine::Rect2;
using engine::Size2;
using engine::Vec2;

class SButtonListTest : public scale9test::Scale9Test {
protected:
    SButtonListTest() {
        widgettest::addFrame("row30.png", 200, 30);
        widgettest::addFrame("row50.png", 200, 50);
        widgettest::addFrame("cell.png", 100, 80);
    }
    // The list's top-left corner is at (100, 500).
    SButtonList* list(int width = 200, int height = 300, bool horizontal = false) {
        SButtonList* l = SButtonList::create(width, height);
        if (horizontal) l->setDirectory(SScrollView::kHorizontal);
        l->setPosition(100, 500);
        l->setCallback(probe, ENGINE_CALLND(scale9test::Probe::onCall));
        stage.scene()->addChild(l);
        return l;
    }
    static SButton* row(const char* frame, int tag) {
        SButton* r = SButton::createWithFrameName(frame);
        r->setTag(tag);
        return r;
    }
    static std::vector<Vec2> places(SButtonList* l) {
        std::vector<Vec2> out;
        for (SButton* r : l->getButtons()) out.push_back(r->getPosition());
        return out;
    }
    // The world point of the middle of a row.
    static Vec2 middle(SButtonList* l, SButton* r) {
        const Size2& s = r->getContentSize();
        return l->getContentNode()->convertToWorldSpace(r->getPosition() + Vec2(s.width / 2, s.height / 2));
    }
};

TEST_F(SButtonListTest, RowsStackAlongTheAxisAndCloseGapsAtOnce) {
    SButtonList* v = list();
    for (int k = 1; k <= 4; ++k) v->addButton(row("row30.png", k));
    EXPECT_EQ((std::vector<Vec2>{{0, -40}, {0, -80}, {0, -120}, {0, -160}}), places(v));
    EXPECT_EQ(Rect2(0, -160, 200, 160), v->getRect());
    for (SButton* r : v->getButtons()) {
        EXPECT_EQ(-74, r->getPriority());
        EXPECT_FALSE(r->isRegistered());
        EXPECT_EQ(Vec2(0, 0), r->getAnchorPoint());
    }
    // Removing row 1 restacks the rest at once.
    EXPECT_TRUE(v->removeButton(static_cast<SButton*>(v->GetButtonByTag(1))));
    EXPECT_EQ((std::vector<Vec2>{{0, -40}, {0, -80}, {0, -120}}), places(v));
    EXPECT_EQ(nullptr, v->GetButtonByTag(1));
    EXPECT_FALSE(v->removeButton(row("row30.png", 9)));

    // Three rows of 50; a hidden row takes no space on a relayout.
    SButtonList* tall = list();
    for (int k = 0; k < 3; ++k) tall->addButton(row("row50.png", k));
    EXPECT_EQ((std::vector<Vec2>{{0, -60}, {0, -120}, {0, -180}}), places(tall));
    EXPECT_EQ(Rect2(0, -180, 200, 180), tall->getRect());
    tall->getButtons()[1]->setVisible(false);
    tall->UpdateAllButtonShowItemPos();
    EXPECT_EQ(Vec2(0, -120), tall->getButtons()[2]->getPosition());

    // Horizontal: centred across a 200 high list, flush with the left edge.
    SButtonList* h = list(400, 200, true);
    for (int k = 0; k < 3; ++k) h->addButton(row("cell.png", k));
    EXPECT_EQ((std::vector<Vec2>{{0, -140}, {110, -140}, {220, -140}}), places(h));
    EXPECT_EQ(330, h->getLayoutCursor());
}

TEST_F(SButtonListTest, PuttingFirstAndChangingTheMarginRelayOutInTheListsDirection) {
    SButtonList* v = list();
    v->addButton(row("row30.png", 1));
    v->addButton(row("row30.png", 2));
    SButton* head = row("row50.png", 0);
    v->addButton(head, false);
    ASSERT_EQ(head, v->getButtons()[0]);
    EXPECT_EQ((std::vector<Vec2>{{0, -60}, {0, -100}, {0, -140}}), places(v));
    // A removal after a row was put first leaves no gap.
    v->removeButton(static_cast<SButton*>(v->GetButtonByTag(1)));
    EXPECT_EQ((std::vector<Vec2>{{0, -60}, {0, -100}}), places(v));

    v->setMargin(4);
    EXPECT_EQ(4, v->getMargin());
    EXPECT_EQ((std::vector<Vec2>{{0, -54}, {0, -88}}), places(v));

    SButtonList* h = list(400, 200, true);
    for (int k = 0; k < 3; ++k) h->addButton(row("cell.png", k));
    h->setMargin(0);
    EXPECT_EQ((std::vector<Vec2>{{0, -140}, {100, -140}, {200, -140}}), places(h));
    // The next row follows the relayout.
    h->addButton(row("cell.png", 3));
    EXPECT_EQ(Vec2(300, -140), h->getButtons()[3]->getPosition());

    h->UpdateAllButtonPositionY(15);
    EXPECT_EQ(Vec2(300, -125), h->getButtons()[3]->getPosition());
    EXPECT_EQ(0, h->getLayoutCursor());
}

TEST_F(SButtonListTest, LookUpsPlainNodesCustomRectAndEmptying) {
    SButtonList* l = list();
    SButton* a = row("row30.png", 7);
    l->addButton(a);
    engine::Node* plain = engine::Node::create();
    plain->setTag(8);
    plain->setContentSize(Size2(300, 500));
    plain->setPosition(0, -500);
    l->addNode(plain);
    EXPECT_EQ(1, l->count());
    EXPECT_EQ(plain, l->GetButtonByTag(8));
    EXPECT_EQ(a, l->GetButtonAtIndex(0));
    EXPECT_EQ(plain, l->GetButtonAtIndex(1));
    EXPECT_EQ(nullptr, l->GetButtonAtIndex(2));
    EXPECT_EQ(nullptr, l->GetButtonAtIndex(-1));
    EXPECT_EQ(Rect2(0, -500, 300, 500), l->getRect());
    EXPECT_EQ(Vec2(100, 460), l->getButtonWorldPos(7));
    EXPECT_EQ(Vec2(100, 460), l->getButtonWorldPos(a));
    EXPECT_EQ(Vec2(), l->getButtonWorldPos(99));
    EXPECT_EQ(Vec2(), l->getButtonWorldPos(row("row30.png", 1)));
    l->setCustomRect(0, -900, 200, 900);
    EXPECT_EQ(Rect2(0, -900, 200, 900), l->getRect());
    l->setCustomRect(0, 0, 0, 0);
    l->removeNode(plain);
    EXPECT_EQ(Rect2(0, -40, 200, 40), l->getRect());
    EXPECT_TRUE(l->CheckItemShow(a));
    l->setBtnPoint(a, Vec2(0, -400));
    EXPECT_FALSE(l->CheckItemShow(a));

    // Set aside by a touch when emptied: nothing pressed is left behind.
    l->setBtnPoint(a, Vec2(0, -40));
    touches.began(1, middle(l, a));
    ASSERT_EQ(a, l->getPressedButton());
    l->removeAllButton();
    touches.ended(1, Vec2(200, 470));
    EXPECT_EQ(0, l->count());
    EXPECT_EQ(nullptr, l->getPressedButton());
    EXPECT_EQ(0, l->getLayoutCursor());
    EXPECT_FLOAT_EQ(0.f, l->getRealPoint());
    EXPECT_TRUE(probe->senders.empty());
    l->addButton(row("row30.png", 1));
    EXPECT_EQ(Vec2(0, -40), l->getButtons()[0]->getPosition());
}

TEST_F(SButtonListTest, RowsFarOffTheScreenAreNotDrawnUntilTheyScrollBack) {
    SButtonList* h = list(400, 100, true);
    h->setPosition(0, 500);
    for (int k = 0; k < 10; ++k) h->addButton(row("cell.png", k));
    SButton* first = h->getButtons()[0];
    SButton* second = h->getButtons()[1];
    stage.frame();
    EXPECT_TRUE(first->isInView());
    EXPECT_TRUE(engine::DrawRecorder::get().wasDrawn(first));

    // First at x -201 (more than its width off), second at -91 (still in).
    h->setRealPoint(-201.f, false, false);
    stage.frame();
    EXPECT_FALSE(first->isInView());
    EXPECT_FALSE(engine::DrawRecorder::get().wasDrawn(first));
    EXPECT_TRUE(second->isInView());
    EXPECT_TRUE(engine::DrawRecorder::get().wasDrawn(second));

    h->setRealPoint(0.f, false, false);
    stage.frame();
    EXPECT_TRUE(first->isInView());
    EXPECT_TRUE(engine::DrawRecorder::get().wasDrawn(first));
}

TEST_F(SButtonListTest, InViewMarksOfALongListFollowDragsAndMoves) {
    SButtonList* l = list(200, 300);
    for (int k = 0; k < 1000; ++k) l->addButton(row("row30.png", k));
    const Size2 screen = engine::Stage::get().winSize();
    // Every row against the rule, from its place in the world now.
    auto expectMarks = [&](const char* when) {
        int shown = 0;
        for (SButton* r : l->getButtons()) {
            const Vec2 p = l->getContentNode()->convertToWorldSpace(r->getPosition());
            const bool in = p.x >= -200.f && p.x <= screen.width && p.y >= -30.f && p.y <= screen.height;
            EXPECT_EQ(in, r->isInView()) << when << ": row " << r->getTag() << " at " << p.y;
            shown += in ? 1 : 0;
        }
        return shown;
    };
    stage.frame();
    EXPECT_EQ(13, expectMarks("first frame"));  // origins from 460 down to -20
    EXPECT_TRUE(engine::DrawRecorder::get().wasDrawn(l->getButtons()[0]));
    EXPECT_FALSE(engine::DrawRecorder::get().wasDrawn(l->getButtons()[12]));  // below the window

    const Vec2 start = middle(l, l->getButtons()[2]);
    touches.began(1, start);
    for (int dy = 50; dy <= 600; dy += 50) touches.moved(1, start + Vec2(0, static_cast<float>(dy)));
    touches.ended(1, start + Vec2(0, 600));
    l->stopAction();
    stage.frame();
    EXPECT_GT(l->getRealPoint(), 500.f);
    expectMarks("after a drag");
    EXPECT_FALSE(engine::DrawRecorder::get().wasDrawn(l->getButtons()[0]));

    l->setPosition(100, 2500);  // the whole list moves up: rows from far below show
    stage.frame();
    EXPECT_GT(expectMarks("moved up"), 10);
    EXPECT_FALSE(l->getButtons()[20]->isInView());
    l->setPosition(100, 500);
    l->setBtnPoint(l->getButtons()[900], l->getButtons()[20]->getPosition());
    stage.frame();
    expectMarks("moved back, a far row put among the shown ones");
    EXPECT_TRUE(l->getButtons()[900]->isInView());
}

TEST_F(SButtonListTest, TapsClickRowsDragsAndCancelsDoNot) {
    SButtonList* l = list(200, 100);
    for (int k = 0; k < 6; ++k) l->addButton(row("row30.png", k));
    SButton* r0 = l->getButtons()[0];
    const Vec2 at = middle(l, r0);

    touches.tap(at);
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(r0, probe->senders[0]);
    EXPECT_EQ(1u, probe->clicksBefore[0]);

    // 15 points keep the row pressed and the list still; 21 release it
    // without a click and scroll.
    touches.began(1, at);
    touches.moved(1, at + Vec2(0, 15));
    EXPECT_TRUE(r0->isPressed());
    EXPECT_FLOAT_EQ(0.f, l->getRealPoint());
    touches.moved(1, at + Vec2(0, 21));
    EXPECT_FALSE(r0->isPressed());
    EXPECT_EQ(nullptr, l->getPressedButton());
    EXPECT_GT(l->getRealPoint(), 0.f);
    touches.ended(1, at + Vec2(0, 21));
    EXPECT_EQ(1u, probe->senders.size());
    EXPECT_EQ(1u, scale9test::clicks());

    // A cancelled touch releases the row with no click and no callback.
    for (int k = 0; k < 60; ++k) stage.frame();
    SButton* r1 = l->getButtons()[1];
    const Vec2 at1 = middle(l, r1);
    touches.began(2, at1);
    ASSERT_TRUE(r1->isPressed());
    touches.cancelled(2);
    EXPECT_FALSE(r1->isPressed());
    EXPECT_EQ(nullptr, l->getPressedButton());
    EXPECT_EQ(1u, probe->senders.size());
    EXPECT_EQ(1u, scale9test::clicks());

    // A row with its own target reports there, not to the list callback.
    SButton* own = row("row30.png", 40);
    l->removeAllButton();
    l->addButton(own, true, probe, ENGINE_CALLND(scale9test::Probe::onOther));
    touches.tap(middle(l, own));
    EXPECT_EQ(1u, probe->others.size());
    EXPECT_EQ(1u, probe->senders.size());
}

TEST_F(SButtonListTest, AnExclusiveCheckRowGivesWayToALaterRowUnderTheTouch) {
    SButtonList* l = list();
    SButton* exclusive = row("row30.png", 1);
    exclusive->setCheckable(true);
    exclusive->setExclusiveChecked(true);
    l->addButton(exclusive);
    SButton* over = row("row30.png", 2);
    l->addButton(over, Vec2(0, -40), true);
    touches.began(1, middle(l, over));
    EXPECT_EQ(over, l->getPressedButton());
    EXPECT_FALSE(exclusive->isPressed());
    touches.ended(1, middle(l, over));
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(over, probe->senders[0]);
    EXPECT_FALSE(exclusive->isChecked());
}

TEST_F(SButtonListTest, AListThatDoesNotScrollClaimsOnlyTouchesOnRows) {
    SButtonList* l = list(200, 300);
    l->setScrollEnabled(false);
    SButton* r = row("row30.png", 1);
    l->addButton(r);
    scale9test::Catcher below(0);
    // Inside the window but on no row: left to the handlers below.
    touches.tap(Vec2(200, 300));
    EXPECT_EQ(1, below.began);
    // On the row: claimed and clicked, and a move does nothing.
    const Vec2 at = middle(l, r);
    touches.began(3, at);
    touches.moved(3, at + Vec2(0, 40));
    touches.ended(3, at);
    EXPECT_EQ(1, below.began);
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(r, probe->senders[0]);
}

}  // namespace
