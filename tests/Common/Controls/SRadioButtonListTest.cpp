// The sprite-button radio lists: selection by default id, by tap and in
// code, silent re-taps, linked pages (siblings or a group found up the
// ancestors), and the single-selection list placed by points.
#include <gtest/gtest.h>

#include "Common/Controls/SMultiLineButtonList.h"
#include "Common/Controls/SRadioButtonList.h"
#include "Common/Controls/SToggleButton.h"
#include "Common/Scale9TestSupport.h"

namespace {

using engine::Size2;
using engine::Vec2;

class SRadioButtonListTest : public scale9test::Scale9Test {
protected:
    SRadioButtonListTest() {
        widgettest::addFrame("tg_01.png", 200, 40);
        widgettest::addFrame("tg_02.png", 200, 40);
        holder = engine::Node::create();
        stage.scene()->addChild(holder);
    }
    static SToggleButton* row(int tag) {
        SToggleButton* r = SToggleButton::createWithFrameNamePrefix("tg");
        r->setTag(tag);
        return r;
    }
    // Rows 1..4 in a list at (100, 500) inside the holder; row 2 selected.
    SRadioButtonList* radio() {
        SRadioButtonList* l = SRadioButtonList::create(200, 300);
        l->setPosition(100, 500);
        l->setCallback(probe, ENGINE_CALLND(scale9test::Probe::onCall));
        l->setDefaultSelectedID(2);
        holder->addChild(l);
        for (int k = 1; k <= 4; ++k) l->addRadioButton(row(k));
        return l;
    }
    // Pages tagged 1..4 under the node, page 2 showing.
    static std::vector<engine::Node*> pages(engine::Node* parent) {
        std::vector<engine::Node*> out;
        for (int k = 1; k <= 4; ++k) {
            engine::Node* page = engine::Node::create();
            page->setTag(k);
            page->setVisible(k == 2);
            parent->addChild(page);
            out.push_back(page);
        }
        return out;
    }
    static Vec2 middle(SButtonList* l, engine::Node* r) {
        const Size2& s = r->getContentSize();
        return l->getContentNode()->convertToWorldSpace(r->getPosition() + Vec2(s.width / 2, s.height / 2));
    }
    static int state(engine::Node* r) { return static_cast<SToggleButton*>(r)->getToggleIndex(); }

    engine::Node* holder = nullptr;
};

TEST_F(SRadioButtonListTest, TapsMoveTheSelectionAndReTapsStaySilent) {
    SRadioButtonList* l = radio();
    EXPECT_EQ(2, l->getSelectedID());
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0}),
              (std::vector<int>{state(l->GetButtonByTag(1)), state(l->GetButtonByTag(2)),
                                state(l->GetButtonByTag(3)), state(l->GetButtonByTag(4))}));
    EXPECT_EQ(Vec2(0, -100), l->GetButtonByTag(2)->getPosition());

    engine::Node* three = l->GetButtonByTag(3);
    touches.tap(middle(l, three));
    EXPECT_EQ(3, l->getSelectedID());
    EXPECT_EQ(1, state(three));
    EXPECT_EQ(0, state(l->GetButtonByTag(2)));
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(three, probe->senders[0]);
    EXPECT_EQ(nullptr, probe->datas[0]);

    // Tapping the selected row again keeps it selected and calls nothing.
    touches.tap(middle(l, three));
    EXPECT_EQ(1, state(three));
    EXPECT_EQ(1u, probe->senders.size());

    // In code: the callback gets (row, null) only with notify.
    l->setSelectedID(1, false);
    EXPECT_EQ(1, l->getSelectedID());
    EXPECT_EQ(0, state(three));
    EXPECT_EQ(1u, probe->senders.size());
    l->setSelectedID(4, true);
    ASSERT_EQ(2u, probe->senders.size());
    EXPECT_EQ(l->GetButtonByTag(4), probe->senders[1]);
    EXPECT_EQ(nullptr, probe->datas[1]);
    l->setSelectedID(77, true);
    EXPECT_EQ(-1, l->getSelectedID());
    EXPECT_EQ(0, state(l->GetButtonByTag(4)));

    // A removed selected row is no longer the selection.
    l->setSelectedID(4, false);
    l->removeButton(static_cast<SButton*>(l->GetButtonByTag(4)));
    EXPECT_EQ(-1, l->getSelectedID());
    EXPECT_EQ(nullptr, l->getSelectedButton());

    // Emptied and filled again, the default id selects anew.
    l->removeAllButton();
    l->addRadioButton(row(2), Vec2(0, -50));
    EXPECT_EQ(2, l->getSelectedID());
    EXPECT_EQ(Vec2(0, -50), l->GetButtonByTag(2)->getPosition());
}

TEST_F(SRadioButtonListTest, PagesFollowTappedSelections) {
    // Link node: the pages are the list's siblings.
    SRadioButtonList* l = radio();
    l->setLinkNode(true);
    const std::vector<engine::Node*> siblings = pages(holder);
    touches.tap(middle(l, l->GetButtonByTag(3)));
    EXPECT_FALSE(siblings[1]->isVisible());
    EXPECT_TRUE(siblings[2]->isVisible());
    // setSelectedID switches no page.
    l->setSelectedID(1, true);
    EXPECT_TRUE(siblings[2]->isVisible());
    EXPECT_FALSE(siblings[0]->isVisible());

    // Link group: the first ancestor with a child tagged 50 holds the pages.
    engine::Node* outer = engine::Node::create();
    stage.scene()->addChild(outer);
    engine::Node* group = engine::Node::create();
    group->setTag(50);
    outer->addChild(group);
    const std::vector<engine::Node*> grouped = pages(group);
    engine::Node* middleNode = engine::Node::create();
    outer->addChild(middleNode);
    SRadioButtonList* g = SRadioButtonList::create(200, 300);
    g->setPosition(400, 500);
    g->setDefaultSelectedID(2);
    g->setLinkGroupID(50);
    middleNode->addChild(g);
    for (int k = 1; k <= 4; ++k) g->addRadioButton(row(k));
    touches.tap(middle(g, g->GetButtonByTag(4)));
    EXPECT_EQ(4, g->getSelectedID());
    EXPECT_FALSE(grouped[1]->isVisible());
    EXPECT_TRUE(grouped[3]->isVisible());

    // A group id no ancestor holds: no pages, the selection still moves.
    g->setLinkGroupID(51);
    touches.tap(middle(g, g->GetButtonByTag(1)));
    EXPECT_EQ(1, g->getSelectedID());
    EXPECT_TRUE(grouped[3]->isVisible());
    EXPECT_FALSE(grouped[0]->isVisible());
}

TEST_F(SRadioButtonListTest, TheMultiLineListSelectsOneRowAtItsPoint) {
    SMultiLineButtonList* l = SMultiLineButtonList::create(400, 300);
    l->setPosition(100, 500);
    l->setCallback(probe, ENGINE_CALLND(scale9test::Probe::onCall));
    l->setDefaultSelectedID(1);
    holder->addChild(l);
    for (int k = 0; k < 4; ++k) l->addRadioButton(row(k), Vec2(k % 2 == 0 ? 0 : 200, -50 - 50 * (k / 2)));
    EXPECT_EQ(1, l->getSelectedID());
    EXPECT_EQ(Vec2(200, -50), l->GetButtonByTag(1)->getPosition());

    touches.tap(middle(l, l->GetButtonByTag(2)));
    EXPECT_EQ(2, l->getSelectedID());
    EXPECT_EQ(0, state(l->GetButtonByTag(1)));
    EXPECT_EQ(1u, probe->senders.size());
    touches.tap(middle(l, l->GetButtonByTag(2)));
    EXPECT_EQ(1, state(l->GetButtonByTag(2)));
    EXPECT_EQ(1u, probe->senders.size());

    l->setSelectedID(3, true);
    EXPECT_EQ(3, l->getSelectedID());
    EXPECT_EQ(0, state(l->GetButtonByTag(2)));
    ASSERT_EQ(2u, probe->senders.size());
    EXPECT_EQ(nullptr, probe->datas[1]);
}

}  // namespace
