// The combo box: geometry of the field, arrow and pop-up (below and above),
// opening and closing by the field and the arrow, choosing rows by tap, by
// index and by tag, touches beside the open list, and switching touches off.
#include <gtest/gtest.h>

#include "Common/Controls/ComboBox.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "Common/Scale9TestSupport.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"

namespace {

using engine::Rect2;
using engine::Size2;
using engine::Vec2;

// Drives a ComboBox both through its own methods and through injected touches, and checks its
// parts, its open state and what it reports. The constructor registers the picture frames, combo()
// then builds a filled box in the scene, and the probe records a call for a reported choice. Taps
// go through the touch dispatcher, so the priorities of arrow, field, list and pop-up layer decide
// which part answers. A Catcher at priority 0 stands behind the box and counts the touches that
// the box lets through.
class ComboBoxTest : public scale9test::Scale9Test {
protected:
    ComboBoxTest() {
        widgettest::addFrame("combox_arrow.png", 30, 20);
        widgettest::addFrame("combox_wide_arrow.png", 60, 20);
        widgettest::addFrame("combox_textfield.png", 100, 49);
        widgettest::addFrame("combox_bg.png", 100, 100);
        widgettest::addFrame("combox_item_01.png", 118, 50);
        widgettest::addFrame("combox_item_02.png", 118, 50);
    }
    // 300 x 249 at (100, 400), base priority -100, arrow at the right.
    ComboBox* combo(bool above = false, int rows = 3) {
        ComboBox* c =
            ComboBox::create(300, 249, "combox_arrow.png", "combox_textfield.png", Rect2(10, 10, 2, 2),
                             "combox_bg.png", Rect2(10, 10, 2, 2), -100, above, true, 0);
        c->setPosition(100, 400);
        // The probe keeps the sender and data of each report, so the tests can count choices and
        // see which box sent them.
        c->setSeclectChangFunc(probe, ENGINE_CALLND(scale9test::Probe::onCall));
        const char* texts[] = {"One", "Two", "Three", "Four", "Five"};
        // Tags start at 1 and indexes at 0, so index 2 is the row with tag 3. Rows must not exceed
        // five, the number of texts.
        for (int k = 0; k < rows; ++k) c->addItem(k + 1, texts[k]);
        stage.scene()->addChild(c);
        return c;
    }
    // World centre of a node whose origin is its lower-left corner.
    static Vec2 centre(const engine::Node* n) {
        // Right for the arrow button, whose origin is a corner. For a row or the field this would
        // miss by half its size, so middle() serves those.
        return n->convertToWorldSpace(Vec2(n->getContentSize().width / 2, n->getContentSize().height / 2));
    }
    // World centre of a scale-9 row or field (origin at the centre).
    static Vec2 middle(const engine::Node* n) { return n->convertToWorldSpace(Vec2()); }
    // Looks up by tag, not by position: tag 2 is the row "Two".
    SScale9Button* rowOf(ComboBox* c, int tag) { return c->getItemList()->GetButtonByTag(tag); }
};

TEST_F(ComboBoxTest, PartsSitWhereTheBoxSizeAndSidePutThem) {
    ComboBox* below = combo(false);
    // The pop-up is 10 wider than the box and as high as the box less its 49 high field: 249 - 49
    // = 200.
    EXPECT_EQ(Size2(310, 200), below->getPopupBackground()->getContentSize());
    EXPECT_EQ(Vec2(-2, -152), below->getPopupBackground()->getPosition());
    SScale9RadioButtonList* list = below->getItemList();
    // 18 less than the box's width of 300; the height of 176 is 24 less than the pop-up's 200.
    EXPECT_EQ(282, list->getDimensionWidth());
    EXPECT_EQ(176, list->getDimensionHeight());
    EXPECT_EQ(Vec2(150, -3), list->getPosition());
    EXPECT_EQ(Vec2(0.5f, 0.f), list->getAnchorPoint());
    // The anchor's 0.5 centres the list: 100 + 150 - 282 / 2 = 109, and 400 - 3 = 397. Rows run
    // downwards from there.
    EXPECT_EQ(Vec2(109, 397), list->convertToWorldSpace(Vec2()));
    EXPECT_EQ(Size2(310, 200), below->getPopupLayer()->getContentSize());
    EXPECT_EQ(Vec2(150, 24.5f), below->getFieldButton()->getPosition());
    EXPECT_EQ(Size2(300, 49), below->getFieldButton()->getContentSize());
    EXPECT_EQ(Rect2(100, 400, 300, 49), below->getRect());
    // Measured from the field's centre, whose right edge is at 150, so the arrow is placed 8
    // points inside it. The text at -130 starts 20 points inside the left edge.
    EXPECT_EQ(Vec2(142, 0), below->getArrownButton()->getPosition());
    EXPECT_TRUE(below->getArrownButton()->isFlipY());
    EXPECT_EQ(Vec2(-130, 0), below->getFieldLabel()->getPosition());
    EXPECT_EQ("CombBox", below->getFieldLabel()->getString());
    EXPECT_EQ(engine::Color3B(5, 230, 235), below->getFieldLabel()->getColor());
    EXPECT_FALSE(below->isPopupVisible());
    EXPECT_FALSE(below->getPopupBackground()->isVisible());
    // The field draws above the pop-up parts.
    EXPECT_EQ(below->getFieldButton(), below->getChildren().back());

    engine::TouchDispatcher& d = engine::TouchDispatcher::get();
    // The smaller number is served first. The arrow lies on the field, so it needs the lower value
    // to take a tap there before the field does. The pop-up layer comes after the list, or it
    // would swallow touches meant for the rows.
    EXPECT_EQ(-120, below->getArrownButton()->getPriority());
    EXPECT_EQ(-110, d.priorityOf(below->getFieldButton()));
    EXPECT_EQ(-110, d.priorityOf(list));
    EXPECT_EQ(-109, d.priorityOf(below->getPopupLayer()));
    EXPECT_EQ(-109, list->getButtons()[0]->getPriority());

    // Rows as wide as the list's view, stacked one point apart.
    ASSERT_EQ(3, below->count());
    EXPECT_EQ(Size2(282, 50), list->getButtons()[0]->getContentSize());
    EXPECT_EQ(Vec2(141, -25), list->getButtons()[0]->getPosition());
    // The first centre is half a row down, -25; the next is a row and the gap further, -25 - 50 -
    // 1 = -76.
    EXPECT_EQ(Vec2(141, -76), list->getButtons()[1]->getPosition());

    ComboBox* above = combo(true);
    EXPECT_EQ(Vec2(-10, 5), above->getPopupBackground()->getPosition());
    EXPECT_EQ(Vec2(150, 186), above->getItemList()->getPosition());
    // Opening upwards, the closed arrow is not flipped, the reverse of the box that opens
    // downwards.
    EXPECT_FALSE(above->getArrownButton()->isFlipY());

    // A wide arrow shrinks to 48; the text starts after its unscaled width.
    ComboBox* left = ComboBox::create(300, 249, "combox_wide_arrow.png", nullptr, Rect2(), "combox_bg.png",
                                      Rect2(), -100, false, false, 0);
    ASSERT_NE(nullptr, left);
    // 60 x 0.8 = 48. The text begins at -136 + 60 + 10 = -66, counted from the full 60.
    EXPECT_FLOAT_EQ(0.8f, left->getArrownButton()->getScale());
    EXPECT_EQ(Vec2(-136, 0), left->getArrownButton()->getPosition());
    EXPECT_EQ(Vec2(-66, 0), left->getFieldLabel()->getPosition());

    // The arrow picture and the pop-up background are required. The field picture is not: the box
    // just above was made without one.
    EXPECT_EQ(nullptr, ComboBox::create(300, 249, nullptr, nullptr, Rect2(), "combox_bg.png", Rect2(), -100,
                                        false, true, 0));
    EXPECT_EQ(nullptr, ComboBox::create(300, 249, "combox_arrow.png", nullptr, Rect2(), nullptr, Rect2(),
                                        -100, false, true, 0));

    // A row whose centre lies deeper than the view's height less its own
    // switches scrolling on.
    ComboBox* two = combo(false, 2);
    // The limit is 176 - 50 = 126. The second row's centre lies at depth 76, within it; the
    // third's at 76 + 51 = 127, just past it.
    EXPECT_FALSE(two->getItemList()->isScrollEnabled());
    two->addItem(3, "Three");
    EXPECT_TRUE(two->getItemList()->isScrollEnabled());
}

TEST_F(ComboBoxTest, TheArrowAndTheFieldToggleTheListOncePerTap) {
    ComboBox* c = combo();
    const Vec2 arrow = centre(c->getArrownButton());
    touches.tap(arrow);
    EXPECT_TRUE(c->isPopupVisible());
    EXPECT_TRUE(c->getPopupBackground()->isVisible());
    EXPECT_TRUE(c->getItemList()->isVisible());
    // The arrow's flip shows the state, so it has to turn with each opening and closing.
    EXPECT_FALSE(c->getArrownButton()->isFlipY());
    touches.tap(arrow);
    EXPECT_FALSE(c->isPopupVisible());
    EXPECT_TRUE(c->getArrownButton()->isFlipY());

    // On the field but well left of the arrow, so that the field button itself answers.
    const Vec2 field(200, 424);
    touches.tap(field);
    EXPECT_TRUE(c->isPopupVisible());
    touches.tap(field);
    EXPECT_FALSE(c->isPopupVisible());
    // Opening and closing is not a choice, so nothing is reported.
    EXPECT_TRUE(probe->senders.empty());
}

TEST_F(ComboBoxTest, TappingARowChoosesItAndClosesTheList) {
    ComboBox* c = combo();
    EXPECT_EQ(-1, c->currentItemTag());
    // Selecting in the list directly, without notice, bypasses the box: it has no current item
    // until a choice comes through the box.
    c->getItemList()->setSelectedID(1, false);
    EXPECT_EQ(nullptr, c->currentItem());

    c->showPopup();
    SScale9Button* two = rowOf(c, 2);
    touches.tap(middle(two));
    EXPECT_EQ(2, c->currentItemTag());
    EXPECT_EQ(two, c->currentItem());
    EXPECT_EQ("Two", c->getFieldLabel()->getString());
    EXPECT_FALSE(c->isPopupVisible());
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(c, probe->senders[0]);
    // A report carries the box as sender and no data; a receiver asks the box for its current
    // item.
    EXPECT_EQ(nullptr, probe->datas[0]);

    // The chosen row again: not reported, the list stays open.
    c->showPopup();
    touches.tap(middle(two));
    EXPECT_TRUE(c->isPopupVisible());
    EXPECT_EQ(1u, probe->senders.size());

    SScale9Button* three = rowOf(c, 3);
    touches.tap(middle(three));
    EXPECT_EQ(3, c->currentItemTag());
    EXPECT_EQ("Three", c->getFieldLabel()->getString());
    EXPECT_EQ(2u, probe->senders.size());
    // Rows act as radio buttons: choosing "Three" sets its toggle index to 1 and puts "Two" back
    // to 0.
    EXPECT_EQ(1, static_cast<SScale9ToggleButton*>(three)->getToggleIndex());
    EXPECT_EQ(0, static_cast<SScale9ToggleButton*>(two)->getToggleIndex());
}

TEST_F(ComboBoxTest, ChoosingInCodeByIndexAndByTag) {
    ComboBox* c = combo();
    c->showPopup();
    // An index past the end is cut to the last row, here index 2 with tag 3. The false keeps the
    // choice silent, and a choice made in code leaves the list open.
    EXPECT_TRUE(c->setSelectItemByIndex(9, false));
    EXPECT_EQ(3, c->currentItemTag());
    EXPECT_EQ(3, c->getItemList()->getSelectedID());
    EXPECT_EQ("Three", c->getFieldLabel()->getString());
    EXPECT_TRUE(c->isPopupVisible());
    EXPECT_TRUE(probe->senders.empty());
    // A negative index is refused, not cut to 0.
    EXPECT_FALSE(c->setSelectItemByIndex(-1, true));

    EXPECT_FALSE(c->setSelectItemByTag(2, true));
    EXPECT_EQ(2, c->currentItemTag());
    EXPECT_EQ(2, c->getItemList()->getSelectedID());
    EXPECT_EQ(1u, probe->senders.size());
    // An unknown tag leaves the present choice alone and reports nothing, even with reporting
    // asked for.
    EXPECT_FALSE(c->setSelectItemByTag(99, true));
    EXPECT_EQ(2, c->currentItemTag());
    EXPECT_EQ(1u, probe->senders.size());

    ComboBox* empty = combo(false, 0);
    EXPECT_EQ(0, empty->count());
    // With no rows there is no last row to fall back on, so the call fails and the field keeps its
    // starting text.
    EXPECT_FALSE(empty->setSelectItemByIndex(0, true));
    EXPECT_EQ(-1, empty->currentItemTag());
    EXPECT_EQ("CombBox", empty->getFieldLabel()->getString());
}

TEST_F(ComboBoxTest, TouchesBesideTheOpenListCloseItAndGoNoFurther) {
    ComboBox* c = combo();
    scale9test::Catcher below(0);
    c->showPopup();
    // On the pop-up's frame but beside the rows: swallowed, still open.
    touches.tap(Vec2(400, 300));
    EXPECT_TRUE(c->isPopupVisible());
    EXPECT_EQ(0, below.began);
    // Elsewhere: closed at once, and nothing below sees the touch.
    touches.tap(Vec2(800, 100));
    EXPECT_FALSE(c->isPopupVisible());
    EXPECT_EQ(0, below.began);
    // Closed: the pop-up layer is out of the way.
    touches.tap(Vec2(800, 100));
    EXPECT_EQ(1, below.began);
}

TEST_F(ComboBoxTest, SwitchingTouchesOffReachesTheFieldAndTheArrow) {
    ComboBox* c = combo();
    scale9test::Catcher below(0);
    c->setTouchEnabled(false);
    EXPECT_FALSE(c->getArrownButton()->isTouchEnabled());
    EXPECT_FALSE(c->getFieldButton()->isTouchEnabled());
    touches.tap(centre(c->getArrownButton()));
    touches.tap(Vec2(200, 424));
    EXPECT_FALSE(c->isPopupVisible());
    // Both taps now pass the box and reach the catcher, so switching off must also stop the parts
    // from swallowing.
    EXPECT_EQ(2, below.began);

    // On again: the box layer registers at its own priority and claims
    // touches on the field only.
    c->setTouchEnabled(true);
    EXPECT_EQ(-100, engine::TouchDispatcher::get().priorityOf(c));
    // The arrow's priority of -120 still comes before the box's own -100, so the box layer does
    // not take this tap from it.
    touches.tap(centre(c->getArrownButton()));
    EXPECT_TRUE(c->isPopupVisible());
    c->setTouchPriority(-90);
    c->registerWithTouchDispatcher();
    EXPECT_EQ(-90, engine::TouchDispatcher::get().priorityOf(c));
}

}  // namespace
