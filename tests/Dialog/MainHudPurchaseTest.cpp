// The HUD's purchases with credits: a building queue and an SP refill,
// priced from SysParam row 3, confirmed in the spending box, the request
// sent, or the credits-short box that leads to the mall's top-up page.
#include "Main/HudTestSupport.h"
#include "Common/Alert.h"
#include "UI/Dialog/SIncreaseQuantityUI.h"
#include "Common/CMScale9Button.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"

namespace {

// BuySp_Credit is picked by the purchases already made, so 0, 1 and 2 give 10, 20 and 50. The two
// AddBuildingList prices go by the queues still free: with one left the price is 60, with two it
// is 30.
const char* kParams =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SysParam>\n"
    "    <Row ID=\"2\"><Param MaxBuildQueueNum=\"4\"/></Row>\n"
    "    <Row ID=\"3\"><Param MaxBuySpCount=\"5\" BuySp_Credit=\"10,20,50\" AddBuildingList_1=\"30\" "
    "AddBuildingList_2=\"60\"/></Row>\n</SysParam>\n";

class MainHudPurchaseTest : public hudtest::HudTest {
protected:
    // The base fixture comes first because hub and net are used right after it. The tests change
    // the record in place through the hub's pointer, so each new value counts from the next HUD
    // call on.
    void SetUp() override {
        HudTest::SetUp();
        installPack({{"xml/base/SysParam.xml", kParams}});
        hub->getPlayerInfo()->vipType = -1;  // no VIP queues: the limit is 3
        MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
        res->credits = 1000;
        res->spBuyToday = 0;
        res->buildQueues = 2;
        // The tests compare absolute request counts, so the pool has to start empty.
        net->clearSendPool();
        SUseMoneyBox::releaseInstance();
    }
    void TearDown() override {
        SUseMoneyBox::releaseInstance();
        SCommonMsgBox::releaseSingleton();
        HudTest::TearDown();
    }
    // Counts without draining the queue, so the result adds up over a test: a count still at 1
    // after a second attempt means that attempt sent nothing.
    size_t sent(int id) const {
        size_t n = 0;
        for (const auto& rec : queued()) n += idOf(rec) == id ? 1 : 0;
        return n;
    }
    // Gives -1 both for a missing box and for a hidden one, so a box left over but closed does not
    // pass as an offer.
    static int boxCost() {
        SUseMoneyBox* box = SUseMoneyBox::getInstance();
        return box && box->isVisible() ? box->getCost() : -1;
    }
};

}  // namespace

TEST_F(MainHudPurchaseTest, SpPriceFollowsThePurchasesMadeWithinTheList) {
    // Counts outside the list are clamped to its ends: 7 takes the last price, 50, and -3 the
    // first, 10.
    const std::pair<int, int> kCases[] = {{0, 10}, {1, 20}, {2, 50}, {7, 50}, {-3, 10}};
    for (const auto& c : kCases) EXPECT_EQ(MainUICtrl::getSpBuyPrice(c.first), c.second) << c.first;
    // Three free queues fall back to the price for two, 30; with none free there is no price,
    // shown as -1.
    const std::pair<int, int> kQueue[] = {{1, 60}, {2, 30}, {3, 30}, {0, -1}};
    for (const auto& c : kQueue) EXPECT_EQ(MainUICtrl::getBuildQueuePrice(c.first), c.second) << c.first;
}

TEST_F(MainHudPurchaseTest, QueuePurchaseWithEnoughAndWithTooFewCredits) {
    MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    // 1 of 3: nothing happens.
    res->buildQueues = 1;
    hud->DealAddBuildingQueue(nullptr, nullptr);
    EXPECT_EQ(boxCost(), -1);
    // 3 of 3: the toast, no box.
    res->buildQueues = 3;
    hud->DealAddBuildingQueue(nullptr, nullptr);
    EXPECT_EQ(Alert::getInstance()->getText(), "No room");
    EXPECT_EQ(boxCost(), -1);

    // 2 of 3: the last queue's price; confirmed, the request goes out.
    res->buildQueues = 2;
    hud->DealAddBuildingQueue(nullptr, nullptr);
    EXPECT_EQ(boxCost(), 60);
    stepFor(1.f);  // the box's opening
    ASSERT_NE(SUseMoneyBox::getInstance()->getConfirmButton(), nullptr);
    tapNode(SUseMoneyBox::getInstance()->getConfirmButton());
    EXPECT_EQ(sent(1931), 1u);
    EXPECT_FALSE(SCommonMsgBox::getSingleton()->isShown());

    // Too few credits (compared unsigned): the credits-short box, no request.
    res->credits = 59;
    // Calls the confirm handler directly, without reopening the box; 59 is one credit below the
    // price of 60.
    hud->onComomnMsgBoxAccelerateCallBack(nullptr, nullptr);
    EXPECT_EQ(sent(1931), 1u);
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    EXPECT_TRUE(box->isShown());
    // The handler reads the pressed button through the pointer: 1 leaves the requested page alone,
    // 0 accepts and sets it to 0.
    int other = 1;
    hud->onMallMsgBoxAccept(nullptr, &other);
    EXPECT_NE(SIncreaseQuantityUI::getRequestedPage(), 0);
    int accept = 0;
    hud->onMallMsgBoxAccept(nullptr, &accept);
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
}

TEST_F(MainHudPurchaseTest, SpPurchaseAndAnEmptyPriceList) {
    MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    res->spBuyToday = 1;
    hud->uiButtonSpAddCallback(nullptr, nullptr);
    EXPECT_EQ(boxCost(), 20);
    EXPECT_EQ(SUseMoneyBox::getInstance()->getTextLabel()->getString(), "Buy SP: max 5, price 20, bought 1");
    hud->onBuySpConfirm(nullptr, nullptr);
    EXPECT_EQ(sent(1943), 1u);
    // One credit below the second price, 20, so the count stays at 1.
    res->credits = 19;
    hud->onBuySpConfirm(nullptr, nullptr);
    EXPECT_EQ(sent(1943), 1u);
    EXPECT_TRUE(SCommonMsgBox::getSingleton()->isShown());

    // No prices: no purchase offered, none sent.
    installPack({{"xml/base/SysParam.xml",
                  "<SysParam><Row ID=\"3\"><Param MaxBuySpCount=\"5\" BuySp_Credit=\"\"/></Row></SysParam>"}});
    // Drops the box opened above at price 20, which boxCost could otherwise still report.
    SUseMoneyBox::releaseInstance();
    // With ample credits again, only the missing price can hold the purchase back.
    res->credits = 1000;
    EXPECT_EQ(MainUICtrl::getSpBuyPrice(0), -1);
    hud->uiButtonSpAddCallback(nullptr, nullptr);
    EXPECT_EQ(boxCost(), -1);
    // Skips the box, so the confirm handler has to refuse a missing price by itself.
    hud->onBuySpConfirm(nullptr, nullptr);
    EXPECT_EQ(sent(1943), 1u);
}
