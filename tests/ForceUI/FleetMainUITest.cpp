// The fleet dialog's tabs, the tab kept across the back stack, and the help
// pages' indicator.
#include "Common/Display/RepeatProgressBar.h"
#include "Common/Controls/SPageScroller.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "ForceUI/FleetScreensTestSupport.h"
#include "UI/Dialog/Ships/SShipShipUI.h"
#include "UI/ForceUI/FleetChooseCommander.h"
#include "UI/ForceUI/FleetInstructionPage.h"
#include "UI/ForceUI/FleetListPage.h"
#include "UI/ForceUI/FleetModifyPage.h"
#include "support/LayoutTouch.h"
#include "engine/TouchInjector.h"

namespace {

using fleetscreens::FleetScreensTest;

// One reading of which of the three pages are visible, so that a step can state the whole picture
// and catch a second page left showing.
struct Shown {
    bool chooser, list, ships;
};

// Calls through the page getters without a null check, so the test asserts that the pages exist
// before it uses this.
Shown shown(FleetMainUI* fleets) {
    return {fleets->getFleetChooseCommanderPage()->isVisible(), fleets->getFleetListPage()->isVisible(),
            fleets->getShipPage()->isVisible()};
}

TEST_F(FleetScreensTest, TabsShowOnePageAndTheDialogComesBackOnItsTab) {
    summary(11, 31, 2, 0, 3);
    FleetMainUI* fleets = openFleets(FleetMainUI::kPageFleetList);
    ASSERT_NE(fleets, nullptr);
    ASSERT_NE(fleets->getFleetChooseCommanderPage(), nullptr);
    ASSERT_NE(fleets->getFleetListPage(), nullptr);
    ASSERT_NE(fleets->getShipPage(), nullptr);
    ASSERT_NE(fleets->getTabList(), nullptr);
    // The tab list counts its ids from 1 while getSelectedPage() counts from 0, so the fleet list
    // is id 2 here and page 1 further down.
    EXPECT_EQ(fleets->getTabList()->getSelectedID(), 2);
    EXPECT_EQ(STaskGuideUI::getInstance()->getGuideNode(FleetMainUI::kGuideFirstTab),
              static_cast<engine::Node*>(fleets->getTabList()->GetButtonAtIndex(0)));

    // tab is the 1-based id of the tab to tap; 0 taps nothing and checks the page the dialog
    // opened on.
    struct Step {
        int tab;
        Shown want;
    };
    // The steps share one dialog and each starts from the page the last one left, so a page that
    // is not hidden on leaving shows up as a second true. Tab 3, for example, taps button 2 and
    // expects page 2 with only the ships visible.
    for (const Step& s : {Step{0, {false, true, false}}, Step{3, {false, false, true}},
                          Step{1, {true, false, false}}, Step{2, {false, true, false}}}) {
        if (s.tab) {
            ASSERT_TRUE(layouttouch::tapNode(fleets->getTabList()->GetButtonAtIndex(s.tab - 1)));
        }
        const Shown now = shown(fleets);
        EXPECT_EQ(now.chooser, s.want.chooser) << s.tab;
        EXPECT_EQ(now.list, s.want.list) << s.tab;
        EXPECT_EQ(now.ships, s.want.ships) << s.tab;
        if (s.tab) {
            EXPECT_EQ(fleets->getSelectedPage(), s.tab - 1);
        }
    }
    // The selected tab tapped again runs its showing again: the chooser loads anew.
    ASSERT_TRUE(layouttouch::tapNode(fleets->getTabList()->GetButtonAtIndex(0)));
    // Gives the chooser's list time to fill; without entries in it first, the count of 0 after the
    // second tap would prove nothing.
    stepFor(0.5f);
    FleetChooseCommander* chooser = fleets->getFleetChooseCommanderPage();
    ASSERT_GT(chooser->getList()->count(), 0);
    ASSERT_TRUE(layouttouch::tapNode(fleets->getTabList()->GetButtonAtIndex(0)));
    // Checked with no frame in between, because the list fills over time and could hold entries
    // again after one.
    EXPECT_EQ(chooser->getList()->count(), 0);
    EXPECT_TRUE(chooser->isFilling());

    // Tab 1, to the edit dialog and back.
    ASSERT_TRUE(layouttouch::tapNode(fleets->getTabList()->GetButtonAtIndex(1)));
    ForceUI_ShowFleetModifyPage(11, -1, ApronPanel::kEditOwnFleet, true, 0);
    frame();
    ASSERT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(FleetModifyPage::kDialogType));
    hud->changeBackDialog();
    frame();
    ASSERT_EQ(hud->getCurrentDialog(), fleets);
    EXPECT_EQ(fleets->getSelectedPage(), 1);
    EXPECT_EQ(fleets->getTabList()->getSelectedID(), 2);
    const Shown back = shown(fleets);
    EXPECT_FALSE(back.chooser);
    EXPECT_TRUE(back.list);
    EXPECT_FALSE(back.ships);
}

TEST_F(FleetScreensTest, HelpPagesShowTheirNumberAsTheyTurn) {
    // Opened from the edit dialog's help, on the back stack above it.
    summary(11, 31, 2, 0, 3);
    ForceUI_ShowFleetModifyPage(11, -1, ApronPanel::kEditOwnFleet, false, 0);
    frame();
    auto* edit = dynamic_cast<FleetModifyPage*>(hud->getCurrentDialog());
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(edit->FindControl("2/10/3")));
    frame();
    auto* help = dynamic_cast<FleetInstructionPage*>(hud->getCurrentDialog());
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->getPager(), nullptr);
    ASSERT_NE(help->getIndicator(), nullptr);
    EXPECT_EQ(help->getIndicator()->getValue(), 1);  // from the layout
    // One page inside the pager at a time: the first, the others beside it;
    // a swipe to the left brings the second in.
    SPageScroller* pager = help->getPager();
    // Measured once, before the swipe: the pager's own rectangle is the fixed window, and the
    // pages are what move through it.
    const engine::Rect2 box = layouttouch::worldRect(pager);
    // Page numbers in the layout path start at 1, unlike the pager's ids, which start at 0.
    auto pageIn = [&](int page) {
        return box.containsPoint(layouttouch::worldCentre(help->FindControl(("5/2/2/" + std::to_string(page) + "/1").c_str())));
    };
    frame();
    EXPECT_TRUE(pageIn(1));
    EXPECT_FALSE(pageIn(2));
    EXPECT_FALSE(pageIn(3));
    EXPECT_FALSE(box.containsPoint(layouttouch::worldCentre(help->getIndicator())));
    EXPECT_TRUE(layouttouch::worldRect(help->FindControl("5/1")).containsPoint(
        layouttouch::worldCentre(help->getIndicator())));
    // The finger goes down 200 right of the centre and moves left in ten steps of 40, so it lifts
    // 400 further on, 200 left of the centre.
    const engine::Vec2 from(box.getMidX() + 200, box.getMidY());
    engine::TouchInjector::get().began(1, from);
    for (int i = 1; i <= 10; ++i) engine::TouchInjector::get().moved(1, from - engine::Vec2(40.f * i, 0));
    engine::TouchInjector::get().ended(1, from - engine::Vec2(400, 0));
    stepFor(0.5f);
    // Id 1 is the second page, and the indicator shows the id plus one.
    EXPECT_EQ(pager->getCurPageID(), 1);
    EXPECT_EQ(help->getIndicator()->getValue(), 2);
    EXPECT_FALSE(pageIn(1));
    EXPECT_TRUE(pageIn(2));
    EXPECT_FALSE(pageIn(3));
    // The swipe already left the indicator at 2, so the pager is first put back to page 0. No
    // frame runs between these calls and checks, so the indicator must follow within the call
    // itself.
    help->getPager()->setCurPageID(0);
    help->getPager()->goNextPage();
    EXPECT_EQ(help->getIndicator()->getValue(), 2);
    help->getPager()->goNextPage();
    EXPECT_EQ(help->getIndicator()->getValue(), 3);
    help->getPager()->setCurPageID(0);
    EXPECT_EQ(help->getIndicator()->getValue(), 1);
    hud->changeBackDialog();
    frame();
    EXPECT_EQ(hud->getCurrentDialog(), edit);
}

}  // namespace
