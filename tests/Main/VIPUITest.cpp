// The VIP dialog on its own layout (assets VIPUI.xml, VIPPrivilegeItem.xml)
// over the Buff rows of tests/fixtures/hud: the page by VIP type, prices of
// opening, extending and upgrading, the privilege rows, the daily award, the
// countdown and the announcement of a VIP change.
#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Main/HudTestSupport.h"
#include "MainViewCtrl.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Main/VIPPrivilegeItem.h"
#include "UI/Main/VIPUI.h"
#include "UI/MsgBox/SCommonAwardBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SLotteryAwardBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "support/BoxPlacement.h"

using hudtest::HudTest;
using hudtest::Rec;

namespace {

// A plain function pointer carries no context, so the calls are counted in this file-level
// variable, and SetUp zeroes it to keep one test's count out of the next.
int s_glowStops = 0;
void countGlowStop() {
    ++s_glowStops;
}

class VIPUITest : public HudTest {
protected:
    // The base fixture comes first because the frames, the scene and the hub used below rest on
    // it. The images are registered before a test can build the dialog that shows them.
    void SetUp() override {
        HudTest::SetUp();
        for (const char* f : {"vip_tab_01.png", "vip_tab_02.png", "vip_btn_rules.png", "vip_btn_open.png",
                              "vip_btn_award.png", "btn_gray.png", "Props37.png", "vip_award_hint.png"})
            hudtest::addFrame(f, 60, 60);
        s_glowStops = 0;
        VIPUI::setGlowStopper(&countGlowStop);
        scene->addChild(MainViewCtrl::shareMainViewCtrl());  // the message box's parent
    }
    // Undone roughly in reverse. The glow stopper is cleared first, so the dialog's own teardown
    // cannot count through the test's function. The message box is released while its parent view
    // still exists, and the base fixture goes last because it set up the scene.
    void TearDown() override {
        VIPUI::setGlowStopper(nullptr);
        SCommonMsgBox::releaseSingleton();
        MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
        MainViewCtrl::releaseMainViewCtrl();
        HudTest::TearDown();
    }
    // The player's VIP: a time queue with one entry of the type (none for -1).
    void setVip(int type, int seconds) {
        // Eight bytes hold the header and a zero count. An entry adds 12 bytes from offset 8, with
        // the type at 8 and the seconds at 12, which makes 20.
        Rec r(1225, type < 0 ? 8 : 20);
        if (type >= 0) r.i32(4, 1).i32(8, type).i32(12, seconds);
        hub->do_MSG_RESP_TIMEQUEUE(reinterpret_cast<const unsigned char*>(r.b.data()), static_cast<int>(r.b.size()));
        // The type is also written straight into the player info, so a test can rely on it
        // whatever the queue held. The signed cast keeps -1, no VIP, as -1.
        hub->getPlayerInfo()->vipType = static_cast<int8_t>(type);
    }
    // Page -1 lets the dialog choose the player's own page, as type 10 leading to page 1 shows.
    // The one frame run here also spends the first second of the countdown, so a test that checks
    // seconds must start one higher. The result is null when another dialog, or none, is current.
    VIPUI* open(int page = -1) {
        VIPUI_Show(page, false);
        frame();
        return dynamic_cast<VIPUI*>(hud->getCurrentDialog());
    }
    static std::string text(VIPUI* d, const char* path) {
        engine::LabelTTF* label = dynamic_cast<engine::LabelTTF*>(d->FindControl(path));
        return label ? label->getString() : "<none>";
    }
    // Buttons of another class are skipped, so a count of rows is a count of privilege rows.
    static std::vector<VIPPrivilegeItem*> rows(VIPUI* d) {
        std::vector<VIPPrivilegeItem*> out;
        for (SScale9Button* b : d->getPrivilegeList()->getButtons())
            if (auto* row = dynamic_cast<VIPPrivilegeItem*>(b)) out.push_back(row);
        return out;
    }
};

}  // namespace

// Types 9, 10 and 11 belong to pages 0, 1 and 2. With type 10 the three pages show the three cases
// of the price area: a lower type cannot be bought, the own type is extended, a higher one is an
// upgrade.
TEST_F(VIPUITest, OpensOnThePlayersPageAndShowsEachPagesPriceArea) {
    setVip(10, 5000);
    VIPUI* d = open();
    ASSERT_NE(d, nullptr);
    boxplacement::expectPlaced(d, "VIPUI");
    // The privilege list shows its rows on the window, above the award button.
    layouttouch::expectInWindow(d->getPrivilegeList(), "privilege list");
    // Y grows upwards, so "above" means that the list's lower edge is not below the button's upper
    // edge.
    EXPECT_GE(layouttouch::touchRect(d->getPrivilegeList()).getMinY(),
              layouttouch::touchRect(d->FindControl("5/8")).getMaxY());
    EXPECT_EQ(hud->getCurrentDialogID(), 85u);
    EXPECT_EQ(d->getSelectedPage(), 1);
    EXPECT_EQ(d->getPageType(), 10);
    EXPECT_EQ(text(d, "100"), "VIP2");
    EXPECT_EQ(text(d, "5/7/2"), "x10");
    EXPECT_TRUE(d->FindControl("5/5")->isVisible());
    EXPECT_EQ(text(d, "5/5/1/1"), "extend: 1000");  // the colour code is not shown
    EXPECT_EQ(text(d, "5/1/2/1"), "Now VIP2");
    EXPECT_FALSE(d->FindControl("5/1/1")->isVisible());

    // The type tabs switch the page.
    auto* tabs = dynamic_cast<SScale9RadioButtonList*>(d->FindControl("4"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(tabs->GetButtonByTag(0)));
    EXPECT_EQ(d->getSelectedPage(), 0);
    EXPECT_EQ(d->getPageType(), 9);
    // Type 9 lies below the player's 10, so the button area gives way to a line saying that the
    // current VIP is higher.
    EXPECT_FALSE(d->FindControl("5/5")->isVisible());
    EXPECT_TRUE(d->FindControl("5/6")->isVisible());
    EXPECT_EQ(text(d, "5/6"), "VIP2 above VIP1");

    ASSERT_TRUE(layouttouch::tapReaches(tabs->GetButtonByTag(2)));
    EXPECT_EQ(d->getSelectedPage(), 2);
    EXPECT_EQ(d->getPageType(), 11);
    EXPECT_TRUE(d->FindControl("5/5")->isVisible());
    EXPECT_EQ(text(d, "5/5/1/1"), "upgrade: 0");  // the credit covers the whole price
}

TEST_F(VIPUITest, AnUpgradeIsCreditedWithTheTimeLeft) {
    setVip(9, 301);  // the countdown's first tick leaves 300
    VIPUI* d = open(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getSecondsLeft(), 300);
    // Type 9 costs 300 for 600 seconds. With 300 seconds left, half of that price, 150, comes off
    // the 1000.
    EXPECT_EQ(d->getNeedMallpoint(10), 850);  // 1000 - 300 / 600 x 300
    EXPECT_EQ(d->getNeedMallpoint(11), 0);
    EXPECT_EQ(d->getNeedMallpoint(8), 0);
    hub->getPlayerResourceInfo()->credits = 850;
    // Page 1 is already open. Selecting it again rebuilds its texts from the changed player data,
    // and the same call below turns "upgrade" into "open" once the VIP is gone.
    d->setSelectPage(1, false);
    EXPECT_EQ(text(d, "5/5/1/1"), "upgrade: 850");

    setVip(-1, 0);
    d->setSelectPage(1, false);
    EXPECT_EQ(text(d, "5/5/1/1"), "open: 1000");
    EXPECT_TRUE(d->FindControl("5/1/1")->isVisible());
    EXPECT_FALSE(d->FindControl("5/1/2")->isVisible());
}

TEST_F(VIPUITest, ARateOfZeroGivesNoCreditAndNoConversion) {
    // The Buff table is replaced before the dialog opens. Type 9 now has a price but lasts 0
    // seconds, so its price per second cannot be formed by a division.
    installPack({{"xml/base/Buff.xml",
                  "<Buff><Row ID=\"9\" Price=\"300\" Time=\"0\" DailyBadge=\"5\"/>"
                  "<Row ID=\"10\" Price=\"1000\" Time=\"1200\" SpBuyNum=\"2\"/>"
                  "<Row ID=\"11\" Price=\"0\" Time=\"0\"/></Buff>"}});
    setVip(9, 300);
    VIPUI* d = open(1);
    ASSERT_NE(d, nullptr);
    // With no rate there is no credit: the full 1000 is due although 300 seconds of type 9 were
    // granted.
    EXPECT_EQ(d->getNeedMallpoint(10), 1000);
    // The time offered is the row's own 1200 seconds, with nothing converted from the old VIP.
    EXPECT_EQ(d->getTime(10), VIPUI::timeToString(1200));
    d->setSelectPage(2, false);
    EXPECT_EQ(d->getNeedMallpoint(11), 0);
    EXPECT_EQ(d->getTime(11), VIPUI::timeToString(0));
}

TEST_F(VIPUITest, EachPageListsItsOwnPrivilegeRows) {
    setVip(-1, 0);
    VIPUI* d = open(0);
    ASSERT_NE(d, nullptr);
    std::vector<VIPPrivilegeItem*> page0 = rows(d);
    ASSERT_EQ(page0.size(), 4u);  // seven privileges: 1-2, 3-4, 5-6, 7
    const int tags[] = {0, 2, 4, 6};
    // A row takes two privileges and its tag is the index of the first, counted from 0. The pairs
    // 1-2, 3-4, 5-6 and the single 7 therefore give 0, 2, 4 and 6.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(page0[i]->getTag(), tags[i]);
    // The first index of getLabel picks the left or right privilege of the row, the second its
    // name (0) or its value (1).
    EXPECT_EQ(page0[0]->getLabel(0, 0)->getString(), "1.Build queues:");
    EXPECT_EQ(page0[0]->getLabel(0, 1)->getString(), "+1");
    EXPECT_EQ(page0[0]->getLabel(1, 0)->getString(), "2.Build speed:");
    EXPECT_EQ(page0[0]->getLabel(1, 1)->getString(), "+10%");
    EXPECT_EQ(page0[1]->getLabel(0, 1)->getString(), ZurEvadi::GetTimeFormat(600));
    EXPECT_EQ(page0[2]->getLabel(1, 0)->getString(), "6.Match honour:");
    EXPECT_EQ(page0[2]->getLabel(1, 1)->getString(), "+5%");
    EXPECT_EQ(page0[3]->getLabel(0, 0)->getString(), "7.Metal:");
    EXPECT_EQ(page0[3]->getLabel(0, 1)->getString(), "+20%");
    // Seven is odd, so the last row has no second privilege and hides that half.
    EXPECT_FALSE(page0[3]->FindControl("2")->isVisible());

    d->setSelectPage(1, false);
    std::vector<VIPPrivilegeItem*> page1 = rows(d);
    ASSERT_EQ(page1.size(), 1u);
    EXPECT_EQ(page1[0]->getLabel(0, 0)->getString(), "1.SP buys:");
    EXPECT_EQ(page1[0]->getLabel(1, 1)->getString(), "+15%");

    d->setSelectPage(2, false);  // every value "0"
    EXPECT_TRUE(rows(d).empty());
}

TEST_F(VIPUITest, AnOverflowingRowKeepsOnlyItsFirstPrivilege) {
    // The row is built without the dialog, so the test itself does the tag, the layout and the
    // data, in that order.
    VIPPrivilegeItem* row = VIPPrivilegeItem::create(
        "A very long privilege name that runs well past the value column of the row, surely so", "+1", "B", "+2");
    ASSERT_NE(row, nullptr);
    row->setTag(0);
    ASSERT_TRUE(row->initLayout());
    row->updateData();
    EXPECT_FALSE(row->IsInRect());
    EXPECT_FALSE(row->getLabel(0, 1)->isVisible());
    EXPECT_FALSE(row->getLabel(1, 0)->isVisible());
    // The long name runs over its value's place, so "+1" moves to the second privilege's value
    // label. That is why part "2" stays visible while "B" is hidden and "+2" is not shown.
    EXPECT_EQ(row->getLabel(1, 1)->getString(), "+1");
    EXPECT_TRUE(row->FindControl("2")->isVisible());
}

TEST_F(VIPUITest, TheDailyAwardIsClaimedOnceOnTheOwnPage) {
    setVip(10, 5000);
    VIPUI* d = open();
    ASSERT_NE(d, nullptr);
    CMScale9Button* award = dynamic_cast<CMScale9Button*>(d->FindControl("5/8"));
    ASSERT_NE(award, nullptr);
    EXPECT_TRUE(award->getEnabled());
    tapNode(award);
    EXPECT_EQ(queuedWithId(2061).size(), 1u);

    // The flag is set directly, as if the award had been taken. The next tap must answer with a
    // notice and queue no second request.
    hub->getPlayerRoleInfo()->vipDailyTaken = 1;
    tapNode(award);
    EXPECT_EQ(Alert::getInstance()->getText(), "Taken today");
    d->setSelectPage(0, false);
    EXPECT_FALSE(award->getEnabled());
    tapNode(award);  // greyed, yet it answers
    EXPECT_EQ(Alert::getInstance()->getText(), "Only on VIP1");
    // Still the one request from the first tap: neither refused tap sent anything.
    EXPECT_EQ(queuedWithId(2061).size(), 1u);

    Rec gain(2062, 8);
    gain.i32(4, 10);
    hudtest::post(2062, gain.b);
    EXPECT_FALSE(award->getEnabled());
    // The button was already grey on page 0, so the glow counter is what shows that the answer was
    // handled.
    EXPECT_EQ(s_glowStops, 1);
    // The type fills bytes 4 to 7, so a record of 6 bytes ends in the middle of it and must not be
    // read.
    hudtest::post(2062, std::vector<char>(6, 0));  // short: dropped
    EXPECT_EQ(s_glowStops, 1);
}

TEST_F(VIPUITest, OpeningAsksToConfirmOrForCredits) {
    setVip(-1, 0);
    VIPUI* d = open(0);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "5/5/1"));
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    EXPECT_TRUE(box->isShown());
    EXPECT_EQ(box->getStyle(), 0);  // not enough credits
    // The box needs time to open before a tap can reach its buttons. The same wait follows its
    // closing, when the dialog below takes taps again.
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getLeftButton()));
    // In style 0 the left button leads to the mall, on page 0. In style 2, further down, the left
    // button cancels and the right one confirms.
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
    stepFor(0.7f);  // the box closes
    SWaitBox::hide();  // the mall's request answered

    // Exactly the price of type 9, the smallest amount that brings up the confirmation.
    hub->getPlayerResourceInfo()->credits = 300;
    VIPUI_Show(0, false);
    // The mall took the VIP dialog's place, so the pointer is fetched again after the new show.
    // The box is a singleton and its pointer stays in use.
    d = dynamic_cast<VIPUI*>(hud->getCurrentDialog());
    ASSERT_NE(d, nullptr);
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(layouttouch::find(d->getLayoutRoot(), "5/5/1")));
    EXPECT_EQ(box->getStyle(), 2);
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getLeftButton()));  // cancel
    stepFor(0.7f);
    EXPECT_TRUE(queuedWithId(1030).empty());
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "5/5/1"));
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getRightButton()));  // confirm
    auto sent = queuedWithId(1030);
    ASSERT_EQ(sent.size(), 1u);
    // The purchase names the VIP type at offset 4, not the page: page 0 sends 9.
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 9);
}

TEST_F(VIPUITest, CountdownTicksOnlyBelowTheDayLimitAndTurnsRed) {
    // The first tick leaves 86431, still above the limit near one day (86400), so the label stands
    // still for the two seconds stepped below.
    setVip(10, 86432);
    VIPUI* d = open();
    ASSERT_NE(d, nullptr);
    engine::LabelTTF* time = dynamic_cast<engine::LabelTTF*>(d->FindControl("5/1/2/2"));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getString(), ZurEvadi::GetTimeFormat(86431));
    EXPECT_FALSE(d->isCountingDown());
    stepFor(2.f);
    EXPECT_EQ(time->getString(), ZurEvadi::GetTimeFormat(86431));

    hud->hideDialog();
    setVip(10, 86402);
    d = open();
    ASSERT_NE(d, nullptr);
    // The first dialog was hidden and a new one opened, so the label has to be looked up again
    // along with it.
    time = dynamic_cast<engine::LabelTTF*>(d->FindControl("5/1/2/2"));
    EXPECT_TRUE(d->isCountingDown());
    EXPECT_EQ(time->getString(), ZurEvadi::GetTimeFormat(86401));
    EXPECT_EQ(time->getColor(), engine::Color3B(0, 255, 0));
    // Slightly more than a second gives one tick, from 86401 to 86400. The colour changes on that
    // step: green at 86401, red at 86400.
    stepFor(1.05f);
    EXPECT_EQ(time->getString(), ZurEvadi::GetTimeFormat(86400));
    EXPECT_EQ(time->getColor(), engine::Color3B(255, 0, 0));
}

TEST_F(VIPUITest, AVipChangeWhileOpenIsAnnouncedUnlessItGoesDown) {
    setVip(-1, 0);
    VIPUI* d = open(0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getLastSeenType(), -1);
    // The seconds are 600 in all three changes, so the type alone decides. From -1 to 9 and from 9
    // to 11 the level rises and the last seen type follows.
    setVip(9, 600);  // the hub posts 2654 for the new type
    hudtest::post(2654, {});
    EXPECT_EQ(d->getLastSeenType(), 9);
    EXPECT_TRUE(SLotteryAwardBox::getInstance()->isOpen());

    setVip(11, 600);
    hudtest::post(2654, {});
    EXPECT_EQ(d->getLastSeenType(), 11);
    setVip(10, 600);
    hudtest::post(2654, {});
    EXPECT_EQ(d->getLastSeenType(), 11);  // a lower level: no announcement
}

TEST_F(VIPUITest, ShowChecksTheCurrentDialogIsTheVipDialog) {
    // The cut-off XML keeps the dialog from being built. VIPUI_Show must then notice that no VIP
    // dialog is current, and log it instead of using a null pointer.
    installPack({{"xml/UI/Dialog/VIPUI.xml", "<broken"}});
    VIPUI_Show(-1, true);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    EXPECT_TRUE(engine::Log::contains("VIPUI_Show() the VIP dialog is not the current dialog"));
}
