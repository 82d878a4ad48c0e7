// The HUD's purchases with credits: a building queue and an SP refill,
// priced from SysParam row 3, confirmed in the spending box, the request
// sent, or the credits-short box that leads to the mall's top-up page.
#include "Main/HudTestSupport.h"
#include "Common/Display/Alert.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "Common/Controls/CMScale9Button.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"

namespace {

const char* kParams =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SysParam>\n"
    "    <Row ID=\"2\"><Param MaxBuildQueueNum=\"4\"/></Row>\n"
    "    <Row ID=\"3\"><Param MaxBuySpCount=\"5\" BuySp_Credit=\"10,20,50\" AddBuildingList_1=\"30\" "
    "AddBuildingList_2=\"60\"/></Row>\n</SysParam>\n";

class MainHudPurchaseTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        installPack({{"xml/base/SysParam.xml", kParams}});
        // The HUD again, on the project's layout with its pictures, so that its buttons are tapped.
        MainUICtrl::releaseMainUICtrl();
        STaskGuideUI::releaseInstance();
        dialogtest::addHudFrames();
        scene->addChild(MainViewCtrl::shareMainViewCtrl());  // below the HUD, the boxes' parent
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        frame();
        hub->getPlayerInfo()->vipType = -1;  // no VIP queues: the limit is 3
        MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
        res->credits = 1000;
        res->spBuyToday = 0;
        res->buildQueues = 2;
        net->clearSendPool();
        SUseMoneyBox::releaseInstance();
    }
    void TearDown() override {
        SUseMoneyBox::releaseInstance();
        SCommonMsgBox::releaseSingleton();
        HudTest::TearDown();
    }
    size_t sent(int id) const {
        size_t n = 0;
        for (const auto& rec : queued()) n += idOf(rec) == id ? 1 : 0;
        return n;
    }
    static int boxCost() {
        SUseMoneyBox* box = SUseMoneyBox::getInstance();
        return box && box->isVisible() ? box->getCost() : -1;
    }
};

}  // namespace

TEST_F(MainHudPurchaseTest, SpPriceFollowsThePurchasesMadeWithinTheList) {
    const std::pair<int, int> kCases[] = {{0, 10}, {1, 20}, {2, 50}, {7, 50}, {-3, 10}};
    for (const auto& c : kCases) EXPECT_EQ(MainUICtrl::getSpBuyPrice(c.first), c.second) << c.first;
    const std::pair<int, int> kQueue[] = {{1, 60}, {2, 30}, {3, 30}, {0, -1}};
    for (const auto& c : kQueue) EXPECT_EQ(MainUICtrl::getBuildQueuePrice(c.first), c.second) << c.first;
}

TEST_F(MainHudPurchaseTest, QueuePurchaseWithEnoughAndWithTooFewCredits) {
    MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    engine::Node* queue = hud->getHudControl("101/15/15");
    ASSERT_NE(queue, nullptr);
    // 1 of 3: nothing happens.
    res->buildQueues = 1;
    ASSERT_TRUE(layouttouch::tapReaches(queue));
    EXPECT_EQ(boxCost(), -1);
    // 3 of 3: the toast, no box.
    res->buildQueues = 3;
    ASSERT_TRUE(layouttouch::tapReaches(queue));
    EXPECT_EQ(Alert::getInstance()->getText(), "No room");
    EXPECT_EQ(boxCost(), -1);

    // 2 of 3: the last queue's price; confirmed, the request goes out.
    res->buildQueues = 2;
    ASSERT_TRUE(layouttouch::tapReaches(queue));
    EXPECT_EQ(boxCost(), 60);
    stepFor(1.f);  // the box's opening
    ASSERT_NE(SUseMoneyBox::getInstance()->getConfirmButton(), nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(SUseMoneyBox::getInstance()->getConfirmButton()));
    EXPECT_EQ(sent(1931), 1u);
    EXPECT_FALSE(SCommonMsgBox::getSingleton()->isShown());

    // Too few credits (compared unsigned): the credits-short box, no request.
    res->credits = 59;
    auto creditsShort = [&] {
        stepFor(1.f);
        if (!layouttouch::tapReaches(queue)) return false;
        stepFor(1.f);
        if (!layouttouch::tapReaches(SUseMoneyBox::getInstance()->getConfirmButton())) return false;
        stepFor(1.f);
        return SCommonMsgBox::getSingleton()->isShown();
    };
    ASSERT_TRUE(creditsShort());
    EXPECT_EQ(sent(1931), 1u);
    // Its close leaves the top-up page closed; its answer opens it.
    ASSERT_TRUE(layouttouch::tapReaches(SCommonMsgBox::getSingleton()->getFrame()->getCloseButton()));
    EXPECT_NE(SIncreaseQuantityUI::getRequestedPage(), 0);
    ASSERT_TRUE(creditsShort());
    ASSERT_TRUE(layouttouch::tapReaches(SCommonMsgBox::getSingleton()->getLeftButton()));
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
    EXPECT_EQ(sent(1931), 1u);
}

TEST_F(MainHudPurchaseTest, SpPurchaseAndAnEmptyPriceList) {
    MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    res->spBuyToday = 1;
    engine::Node* add = hud->getHudControl("101/16/20");
    ASSERT_NE(add, nullptr);
    auto buy = [&] {
        stepFor(1.f);
        if (!layouttouch::tapReaches(add) || boxCost() < 0) return false;
        stepFor(1.f);  // the box's opening
        return layouttouch::tapReaches(SUseMoneyBox::getInstance()->getConfirmButton());
    };
    ASSERT_TRUE(layouttouch::tapReaches(add));
    EXPECT_EQ(boxCost(), 20);
    EXPECT_EQ(SUseMoneyBox::getInstance()->getTextLabel()->getString(), "Buy SP: max 5, price 20, bought 1");
    stepFor(1.f);
    ASSERT_TRUE(layouttouch::tapReaches(SUseMoneyBox::getInstance()->getConfirmButton()));
    EXPECT_EQ(sent(1943), 1u);
    res->credits = 19;
    ASSERT_TRUE(buy());
    EXPECT_EQ(sent(1943), 1u);
    EXPECT_TRUE(SCommonMsgBox::getSingleton()->isShown());
    stepFor(1.f);
    ASSERT_TRUE(layouttouch::tapReaches(SCommonMsgBox::getSingleton()->getFrame()->getCloseButton()));

    // No prices: no purchase offered, none sent.
    installPack({{"xml/base/SysParam.xml",
                  "<SysParam><Row ID=\"3\"><Param MaxBuySpCount=\"5\" BuySp_Credit=\"\"/></Row></SysParam>"}});
    SUseMoneyBox::releaseInstance();
    res->credits = 1000;
    EXPECT_EQ(MainUICtrl::getSpBuyPrice(0), -1);
    stepFor(1.f);
    ASSERT_TRUE(layouttouch::tapReaches(add));
    EXPECT_EQ(boxCost(), -1);
    hud->onBuySpConfirm(nullptr, nullptr);  // no box offered: a stale answer sends nothing either
    EXPECT_EQ(sent(1943), 1u);
}
