// The mall against the devserver playing the game server: the shop list
// (1042 -> 1043) and its paid refresh (1044 -> 1043), a shield (1030 ->
// 1225), the first top-up claim (1066 -> 1067) and a black-market trade
// (1089 -> 1090 and the resources 1214).
#include <cstring>

#include "LoginScript.h"
#include "Mall/MallTestSupport.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/CMallInfoCtrl.h"
#include "DataCtrl/TaskRecords.h"
#include "UI/Dialog/SFirstPunchUI.h"
#include "UI/Dialog/SMallUIShielItem.h"
#include "UI/Dialog/STradingUI.h"
#include "UI/Dialog/STradingUIBlackMarketPage.h"
#include "support/GameServerSession.h"

namespace {

using malltest::MallTest;

std::vector<uint8_t> blank(int id, size_t size) {
    std::vector<uint8_t> r(size, 0);
    r[0] = static_cast<uint8_t>(size & 0xFF);
    r[1] = static_cast<uint8_t>(size >> 8);
    r[2] = static_cast<uint8_t>(id & 0xFF);
    r[3] = static_cast<uint8_t>(id >> 8);
    return r;
}

class MallDevServerTest : public MallTest {
protected:
    void SetUp() override {
        MallTest::SetUp();
        net = NetCtrl::shareNetCtrl();
        scene->addChild(net);
        ASSERT_TRUE(session.connect(net));
        session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
            int32_t first = 0;
            if (r.bytes.size() >= 8) std::memcpy(&first, r.bytes.data() + 4, 4);
            if (r.id == 1042) {
                s.sendBytes(devserver::LoginScript::shopListRecord());
            } else if (r.id == 1044) {
                s.sendBytes(devserver::LoginScript::shopListRecord(7200));
            } else if (r.id == 1030) {
                // The time queue with the new shield, twice over.
                std::vector<uint8_t> q = blank(1225, 8 + 24);
                const int32_t count = 2, seconds = 86400;
                std::memcpy(q.data() + 4, &count, 4);
                for (size_t at : {8u, 20u}) {
                    std::memcpy(q.data() + at, &first, 4);
                    std::memcpy(q.data() + at + 4, &seconds, 4);
                    std::memcpy(q.data() + at + 8, &seconds, 4);
                }
                s.sendBytes(q);
            } else if (r.id == 1066) {
                s.sendBytes(blank(1067, 28));
            } else if (r.id == 1089 && r.bytes.size() >= 12) {
                // The trade, then the new resources: units of 10 money for metal.
                int32_t units = 0;
                std::memcpy(&units, r.bytes.data() + 8, 4);
                s.sendBytes(blank(1090, 4));
                std::vector<uint8_t> res = blank(1214, 132);
                const int32_t metal = 1000 + 2 * units, money = 2000 - 10 * units;
                std::memcpy(res.data() + 8, &metal, 4);
                std::memcpy(res.data() + 12, &money, 4);
                s.sendBytes(res);
            }
        });
        frame();
        session.server.clearReceived();
    }
    void TearDown() override {
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        MallTest::TearDown();
        session.stopServers();
    }

    testsupport::GameServerSession session;
    NetCtrl* net = nullptr;
};

}  // namespace

TEST_F(MallDevServerTest, TheShopListArrivesAndARefreshReplacesIt) {
    SIncreaseQuantityUI::show(1);
    SMallUI* m = mall();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(session.waitFor(1042));
    ASSERT_TRUE(session.stepUntil([m] { return m->getShopList().count == devserver::LoginScript::kShopGoods; }));
    EXPECT_TRUE(shown(m, "10/2/2"));
    EXPECT_GT(m->getRefreshCoolDown(), 3500.f);

    hub->getPlayerResourceInfo()->credits = SMallUI::refreshCost();
    m->onrefeshComfie(nullptr, nullptr);
    ASSERT_TRUE(session.waitFor(1044));
    ASSERT_TRUE(session.stepUntil([m] { return m->getRefreshCoolDown() > 7000.f; }));
    EXPECT_EQ(session.got(1042).size(), 1u);
}

TEST_F(MallDevServerTest, AShieldIsBoughtAndBookedOnce) {
    hub->getPlayerResourceInfo()->credits = 250;
    SMallUI* m = openMall(2);
    ASSERT_NE(m, nullptr);
    auto shields = rows<SMallUIShielItem>(m->getShieldList());
    ASSERT_EQ(shields.size(), 3u);
    shields[0]->onComomnMsgBoxAccelerateCallBack(nullptr, nullptr);
    ASSERT_TRUE(session.waitFor(1030));
    int32_t buff = 0;
    std::memcpy(&buff, session.got(1030).front().bytes.data() + 4, 4);
    EXPECT_EQ(buff, 2);
    SMallUIShielItem* row = shields[0];
    ASSERT_TRUE(session.stepUntil([row] { return !row->isPurchasePending(); }));
    const int credits = hub->getPlayerResourceInfo()->credits;
    EXPECT_EQ(credits, 150);
    // The controller keeps the new queue: the row locks on 2604.
    hub->SendClientMessage(2604);
    EXPECT_FALSE(row->canBuy());
}

TEST_F(MallDevServerTest, TheFirstTopUpClaimGoesToTheServer) {
    MSG_RESP_TASKINFO tasks;
    std::memset(&tasks, 0, sizeof(tasks));
    tasks.taskCount = 1;
    tasks.tasks[0].taskId = 539;
    tasks.tasks[0].kind = 1;
    tasks.tasks[0].finished = 1;
    hub->setPlayerTaskInfo(&tasks);
    hud->showDialog(SFirstPunchUI::kDialogType, true);
    auto* dialog = dynamic_cast<SFirstPunchUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    dialog->onButtonClick(dialog->getClaimButton(), nullptr);
    ASSERT_TRUE(session.waitFor(1066));
    const devserver::Record claim = session.got(1066).front();
    ASSERT_EQ(claim.bytes.size(), 12u);
    int32_t id = 0, kind = 0;
    std::memcpy(&id, claim.bytes.data() + 4, 4);
    std::memcpy(&kind, claim.bytes.data() + 8, 4);
    EXPECT_EQ(id, 539);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(hud->getCurrentDialogID(), 79u);
}

TEST_F(MallDevServerTest, ABlackMarketTradeGoesToTheServerAndItsAnswerIsShown) {
    // The sample tables: the black market at level 0 trades at 1.
    MSG_RESP_BUILDINFO* rec = new MSG_RESP_BUILDINFO();
    std::memset(static_cast<void*>(rec), 0, sizeof(*rec));
    rec->count = 2;
    rec->entries[0].type = 11;
    rec->entries[1].type = 4;
    rec->entries[1].level = 2;
    rec->entries[1].index = 1;
    hub->GetBulidInfoCtrl()->SetBuildInfo(rec);
    delete rec;
    MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    res->metal = 1000;
    res->gold = 2000;
    hud->showDialog(STradingUI::kDialogType);
    auto* t = dynamic_cast<STradingUI*>(hud->getCurrentDialog());
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->getBlackMarket(), nullptr);
    STradingUIBlackMarketPage* page = t->getBlackMarket();
    ASSERT_TRUE(layouttouch::tapNode(t->getTabList()->GetButtonByTag(2)));
    ASSERT_TRUE(session.stepUntil([page] { return page->isObserving(); }));
    EXPECT_FLOAT_EQ(page->getRate(), 1.f);
    ASSERT_TRUE(layouttouch::tapNode(page->FindControl("5/1")));
    ASSERT_TRUE(session.waitFor(1089));
    const devserver::Record sent = session.got(1089).front();
    ASSERT_GE(sent.bytes.size(), 12u);
    int32_t kind = -1, units = 0;
    std::memcpy(&kind, sent.bytes.data() + 4, 4);
    std::memcpy(&units, sent.bytes.data() + 8, 4);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(units, 200);
    ASSERT_TRUE(session.stepUntil([res] { return res->metal == 1400; }));
    EXPECT_EQ(static_cast<int>(res->gold), 0);
    EXPECT_EQ(toast(), localized("STradingUIBlackMarketUIText0"));
}
