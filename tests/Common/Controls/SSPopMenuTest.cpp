// The pop-up menu: recorded items and the one-step build (panel geometry,
// hidden items, stored flags), rebuilds that start afresh, item and menu
// callbacks, the unroll, and touches inside, between buttons and outside.
#include <gtest/gtest.h>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/CMScale9ButtonList.h"
#include "Common/OverlayTestSupport.h"
#include "Common/Controls/SSPopMenu.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"

namespace {

using engine::Rect2;
using engine::Size2;
using engine::Vec2;

// Reads the item record during the call (it lives only for the call).
class ItemProbe : public engine::Object {
public:
    // Copies the fields out at once, because the record is gone after the call. -99 marks a
    // missing record; -1 would not do, since it is what an item's reserved value holds by default.
    void onItem(engine::Node* sender, void* data) {
        senders.push_back(sender);
        const auto* arg = static_cast<const SSPopMenu::SSPopMenuArg*>(data);
        tags.push_back(arg != nullptr ? arg->m_tag : -99);
        reserved.push_back(arg != nullptr ? arg->m_reserved : -99);
        argData.push_back(arg != nullptr ? arg->m_data : nullptr);
    }
    void onMenu(engine::Node* sender, void* data) {
        menuSenders.push_back(sender);
        menuData.push_back(data);
    }
    void onOut(engine::Node* sender, void* data) {
        outs.push_back(sender);
        outData.push_back(data);
    }
    std::vector<engine::Node*> senders, menuSenders, outs;
    std::vector<int> tags, reserved;
    std::vector<void*> argData, menuData, outData;
};

class SSPopMenuTest : public overlaytest::OverlayTest {
protected:
    SSPopMenuTest() {
        widgettest::addFrame("btn_green.png", 120, 48);
        widgettest::addFrame("btn_red.png", 120, 48);
        widgettest::addFrame("popup_dlg_smallbg.png", 340, 120);
    }
    // Gives back the reference from new; the menus hold the probe only as a callback target.
    ~SSPopMenuTest() override { items->release(); }

    // A 300 x 260 menu at (100, 100) with items 1, 2, 3 reporting to the probe.
    SSPopMenu* menu(int items = 3) {
        // The parameter `items` hides the member of the same name, hence this->items for the
        // probe. Tags start at 1 while item indexes start at 0, so index 1 is the item with tag 2.
        SSPopMenu* m = SSPopMenu::create(300, 260);
        m->setTouchPriority(-200);
        for (int k = 1; k <= items; ++k)
            m->addMenuItem(k, ("item " + std::to_string(k)).c_str(), this->items,
                           ENGINE_CALLND(ItemProbe::onItem));
        m->setPosition(100, 100);
        stage.scene()->addChild(m);
        return m;
    }
    // Shows the menu and runs the five frames its unroll needs, so that the buttons stand at full
    // size before they are tapped.
    void open(SSPopMenu* m) {
        m->show();
        for (int k = 0; k < 5; ++k) stage.frame();
    }
    static Vec2 centre(const engine::Node* n) { return layoutCentre(n); }
    static Vec2 layoutCentre(const engine::Node* n) {
        return n->convertToWorldSpace(Vec2(n->getContentSize().width / 2, n->getContentSize().height / 2));
    }
    ItemProbe* items = new ItemProbe();
};

TEST_F(SSPopMenuTest, BuildsThePanelFromTheVisibleItems) {
    SSPopMenu* m = menu(4);
    // The flags are set before any button exists. They are stored with the item and take effect in
    // applyMenu().
    m->setMenuItemVisible(3, false);
    m->setMenuItemEnabled(2, false);
    EXPECT_EQ(0, m->count());
    EXPECT_FALSE(m->isTouchEnabled());
    m->applyMenu();
    EXPECT_TRUE(m->isTouchEnabled());
    EXPECT_FALSE(m->isVisible());
    // The height is fitted to the three visible items, 207 instead of the 260 asked for; the raw
    // size keeps the requested value.
    EXPECT_EQ(Size2(300, 207), m->getDimemsion());
    EXPECT_EQ(Size2(300, 260), m->getRawDimemsion());
    EXPECT_EQ(3, m->count());
    EXPECT_EQ(nullptr, m->getItemByTag(3));
    EXPECT_FALSE(m->getItemByTag(2)->getEnabled());
    EXPECT_TRUE(m->getItemByTag(1)->getEnabled());
    EXPECT_FALSE(m->isMenuItemEnabled(2));
    EXPECT_FALSE(m->isMenuItemVisible(3));
    // A tag that was never added counts as not visible.
    EXPECT_FALSE(m->isMenuItemVisible(42));

    // The root sits on the panel's top edge, so its children use negative y: the title at -43 is
    // 207 - 43 = 164 above the menu's origin.
    EXPECT_EQ(Vec2(0, 207), m->getPanelRoot()->getPosition());
    EXPECT_EQ(Size2(300, 207), m->getBackground()->getContentSize());
    EXPECT_EQ(Vec2(0, 1), m->getBackground()->getAnchorPoint());
    EXPECT_EQ(Vec2(0, -43), m->getTitleLabel()->getPosition());
    CMScale9ButtonList* list = m->getItemList();
    // 300 - 2 * 28 = 244 leaves equal side margins, and 207 - 58 = 149 is the height left below
    // the list's top.
    EXPECT_EQ(244, list->getWidth());
    EXPECT_EQ(149, list->getHeight());
    EXPECT_EQ(Vec2(28, -58), list->getPosition());
    EXPECT_FALSE(list->isScrollEnabled());
    EXPECT_EQ(10, list->getMargin());
    CMScale9Button* b1 = m->getItemByTag(1);
    EXPECT_EQ(Size2(244, 48), b1->getContentSize());
    EXPECT_EQ("item 1", m->getText(1));
    EXPECT_EQ(engine::Color3B(201, 254, 255), b1->getLabelColor());
    EXPECT_EQ(CMScale9Button::kDefaultAudioEffect, b1->getAudioEffect());
    const std::vector<engine::Node*>& parts = m->getPanelRoot()->getChildren();
    // The child order is also the drawing order: background first, then the title and the list
    // over it.
    ASSERT_EQ(3u, parts.size());
    EXPECT_EQ(m->getBackground(), parts[0]);
    EXPECT_EQ(m->getTitleLabel(), parts[1]);
    EXPECT_EQ(list, parts[2]);
}

TEST_F(SSPopMenuTest, EveryBuildStartsAgainFromTheRecordedItems) {
    SSPopMenu* m = menu();
    // Nothing reaches a button before the build.
    m->setTitle("too early");
    m->setMenuItemCallback(1, items, ENGINE_CALLND(ItemProbe::onMenu));
    m->changeText(1, "x");
    // Before the build there is no button to remove, and the record stays: the build below still
    // makes item 1.
    m->removeItem(1);
    EXPECT_EQ("", m->getText(1));
    // Showing an unbuilt menu sets it visible but creates no panel; only applyMenu() does that.
    m->show();
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(nullptr, m->getPanelRoot());
    m->setVisible(false);

    m->applyMenu();
    EXPECT_EQ("", m->getTitleLabel()->getString());
    m->setTitle("Fleet");
    m->setTitleColor(engine::Color3B(1, 2, 3));
    EXPECT_EQ("Fleet", m->getTitleLabel()->getString());
    m->changeText(2, "renamed");
    EXPECT_EQ("renamed", m->getText(2));
    // This changes the built button and not the record, which is why the green frame returns after
    // the next build.
    m->changeMenuItemFrame(2, "btn_red.png", Rect2());
    EXPECT_EQ("btn_red.png", scale9test::shownFrame(m->getItemByTag(2)->getNormalSprite()));
    m->removeItem(3);
    EXPECT_EQ(2, m->count());
    m->setMenuScrollable(true);
    EXPECT_TRUE(m->getItemList()->isScrollEnabled());

    // The rebuild throws away the panel with all changes made to it: title, text, frame, the
    // removal of item 3 and the scroll flag.
    m->applyMenu();
    EXPECT_EQ("", m->getTitleLabel()->getString());
    EXPECT_EQ("item 2", m->getText(2));
    EXPECT_EQ("btn_green.png", scale9test::shownFrame(m->getItemByTag(2)->getNormalSprite()));
    EXPECT_EQ(3, m->count());
    EXPECT_FALSE(m->getItemList()->isScrollEnabled());

    // One tag recorded twice: one button, carrying the later record.
    m->addMenuItem(1, "again", nullptr, nullptr, 7, "", Rect2());
    // This call rebuilds too, since the new text appears without applyMenu(). The height stays at
    // the given 300 and is not fitted to the three items.
    m->resize(300, 300, true);
    EXPECT_EQ(3, m->count());
    EXPECT_EQ("again", m->getText(1));
    EXPECT_EQ(Size2(300, 300), m->getDimemsion());
}

TEST_F(SSPopMenuTest, ChoosingAnItemHidesTheMenuAndReportsItsTag) {
    SSPopMenu* m = menu();
    m->applyMenu();
    open(m);
    ASSERT_TRUE(m->isVisible());
    EXPECT_FLOAT_EQ(1.f, m->getPanelRoot()->getScaleY());
    CMScale9Button* b2 = m->getItemByTag(2);

    touches.tap(centre(b2));
    EXPECT_FALSE(m->isVisible());
    ASSERT_EQ(1u, items->tags.size());
    EXPECT_EQ(b2, items->senders[0]);
    EXPECT_EQ(2, items->tags[0]);
    EXPECT_EQ(-1, items->reserved[0]);
    EXPECT_EQ(nullptr, items->argData[0]);
    EXPECT_EQ(1u, scale9test::clicks());

    // A cleared item callback: the button no longer reports.
    m->setMenuItemCallbackWithIndex(1, nullptr, nullptr);
    open(m);
    touches.tap(centre(b2));
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(1u, items->tags.size());
    // Restored, so that in the next step only the disabled state can keep the item silent.
    m->setMenuItemCallbackWithIndex(1, items, ENGINE_CALLND(ItemProbe::onItem));

    // A disabled item chooses nothing and leaves the menu open.
    m->setMenuItemEnabled(2, false);
    EXPECT_FALSE(b2->getEnabled());
    touches.tap(centre(b2));
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(1u, items->tags.size());
    m->setMenuItemEnabled(2, true);

    // With a menu callback only it runs, with the button's own data (none).
    m->setMenuCallBack(items, ENGINE_CALLND(ItemProbe::onMenu));
    open(m);
    touches.tap(centre(m->getItemByTag(3)));
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(1u, items->tags.size());
    ASSERT_EQ(1u, items->menuSenders.size());
    EXPECT_EQ(m->getItemByTag(3), items->menuSenders[0]);
    EXPECT_EQ(nullptr, items->menuData[0]);
}

TEST_F(SSPopMenuTest, TheMenuUnrollsFromItsTopEdge) {
    SSPopMenu* m = menu();
    m->applyMenu();
    m->show(Vec2(50, 60));
    EXPECT_EQ(Vec2(50, 60), m->getPosition());
    // The unroll begins at a tenth of the height as soon as show() returns, before any frame. The
    // root lies on the top edge, so scaling it in y leaves that edge where it is.
    EXPECT_FLOAT_EQ(0.1f, m->getPanelRoot()->getScaleY());
    stage.frame();
    const float partway = m->getPanelRoot()->getScaleY();
    EXPECT_GT(partway, 0.1f);
    EXPECT_LT(partway, 1.f);
    for (int k = 0; k < 4; ++k) stage.frame();
    EXPECT_FLOAT_EQ(1.f, m->getPanelRoot()->getScaleY());
    EXPECT_FLOAT_EQ(1.f, m->getPanelRoot()->getScaleX());
}

TEST_F(SSPopMenuTest, TouchesOutsideHideAndPassThroughTouchesInsideAreKept) {
    SSPopMenu* m = menu();
    m->setTouchOutFunc(items, ENGINE_CALLND(ItemProbe::onOut));
    m->applyMenu();
    open(m);
    scale9test::Catcher below(0);

    // Inside the panel on the title line, between buttons: claimed, nothing chosen.
    touches.tap(Vec2(250, 100 + 260 - 43));
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(0, below.began);
    EXPECT_TRUE(items->tags.empty());
    EXPECT_TRUE(items->outs.empty());

    // Outside the panel the menu hides and calls the out function but does not claim the touch, so
    // the catcher below gets it as well.
    touches.tap(Vec2(700, 500));
    EXPECT_FALSE(m->isVisible());
    ASSERT_EQ(1u, items->outs.size());
    EXPECT_EQ(m, items->outs[0]);
    EXPECT_EQ(nullptr, items->outData[0]);
    EXPECT_EQ(1, below.began);

    // Under a hidden parent: no touch is claimed, no callback.
    engine::Node* holder = engine::Node::create();
    stage.scene()->addChild(holder);
    SSPopMenu* inner = SSPopMenu::create(300, 260);
    inner->setTouchPriority(-200);
    inner->setTouchOutFunc(items, ENGINE_CALLND(ItemProbe::onOut));
    holder->addChild(inner);
    inner->applyMenu();
    inner->show();
    holder->setVisible(false);
    // inner's own flag was set by show(); isVisible() answers false because it takes the hidden
    // parent into account.
    EXPECT_FALSE(inner->isVisible());
    touches.tap(Vec2(700, 500));
    EXPECT_EQ(1u, items->outs.size());
    // The catcher received this tap too, while the out count stayed at 1: a menu under a hidden
    // parent neither claims nor reports.
    EXPECT_EQ(2, below.began);

    // A cancelled touch leaves no button pressed and chooses nothing.
    open(m);
    CMScale9Button* b1 = m->getItemByTag(1);
    // Began without an end, so the button is held down when the cancel arrives; the cancel must
    // release it without choosing it.
    touches.began(5, centre(b1));
    ASSERT_TRUE(b1->isPressed());
    touches.cancelled(5);
    EXPECT_FALSE(b1->isPressed());
    EXPECT_TRUE(items->tags.empty());
}

}  // namespace
