// The mall against the devserver playing the game server: the shop list
// (1042 -> 1043) and its paid refresh (1044 -> 1043), a shield (1030 ->
// 1225), the first top-up claim (1066 -> 1067) and a black-market trade
// (1089 -> 1090 and the resources 1214); the resource mall (1933 -> 1214 and
// 1934) and the item bag (1059 -> 1060, 1098 -> 1099) as the script answers.
#include <cstring>

#include "LoginScript.h"
#include "Mall/MallTestSupport.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/CMallInfoCtrl.h"
#include "DataCtrl/TaskRecords.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "UI/Dialog/Events/SFirstPunchUI.h"
#include "UI/Dialog/Mall/SItemUIInfoUI.h"
#include "UI/Dialog/Mall/SItemUIInfoUIItem.h"
#include "UI/Dialog/Mall/SMallResourceUI.h"
#include "UI/Dialog/Mall/SMallUIResourceItem.h"
#include "UI/MsgBox/SEnterNumberBox.h"
#include "UI/Dialog/Mall/SMallUIShielItem.h"
#include "UI/Dialog/Mall/STradingUI.h"
#include "UI/Dialog/Mall/STradingUIBlackMarketPage.h"
#include "support/GameServerSession.h"

namespace {

using malltest::MallTest;

// Builds a zeroed record with its 4-byte header: the size in the first two bytes, the id in the
// next two, low byte first. For id 1225 and size 32 they are 20 00 C9 04 in hex. The size must be
// at least 4, as the header is written without a check, and must fit in 16 bits.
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
    // The net controller joins the scene before the connection is made, and the handler is set
    // once the connection stands. A failed connect ends the set-up there.
    void SetUp() override {
        MallTest::SetUp();
        net = NetCtrl::shareNetCtrl();
        scene->addChild(net);
        ASSERT_TRUE(session.connect(net));
        session.server.setHandler([this](devserver::DevServer& s, const devserver::Record& r) {
            int32_t first = 0;
            // The first field after the header. A record shorter than 8 bytes leaves it 0 rather
            // than reading past the end.
            if (r.bytes.size() >= 8) std::memcpy(&first, r.bytes.data() + 4, 4);
            if (r.id == 1042) {
                s.sendBytes(devserver::LoginScript::shopListRecord());
            } else if (r.id == 1044) {
                // The longer cool-down marks this list as the answer to a refresh, so a test can
                // tell it from the first one.
                s.sendBytes(devserver::LoginScript::shopListRecord(7200));
            } else if (r.id == 1030) {
                // The time queue with the new shield, twice over.
                std::vector<uint8_t> q = blank(1225, 8 + 24);
                // The size above is 8 bytes for header and count plus two entries of 12, which
                // start at offsets 8 and 20. Both repeat the Buff id that the client asked for.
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
                // The starting amounts 1000 and 2000 are fixed here and must match what the
                // black-market test gives the player. For 200 units the answer is 1000 + 400 =
                // 1400 metal and 2000 - 2000 = 0 money.
                const int32_t metal = 1000 + 2 * units, money = 2000 - 10 * units;
                std::memcpy(res.data() + 8, &metal, 4);
                std::memcpy(res.data() + 12, &money, 4);
                s.sendBytes(res);
            } else {
                // Requests not handled above, such as 1933, 1059 and 1098, are answered by the
                // login script from its own state.
                script.answerItems(s, r);
            }
        });
        frame();
        // Forgets what the server received while connecting, so waitFor and the counts of got()
        // speak of the test's own requests.
        session.server.clearReceived();
    }
    // The client disconnects before its controller leaves the scene. The servers stop last, but
    // still before the members are destroyed, because the handler reaches the script through this.
    void TearDown() override {
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        MallTest::TearDown();
        session.stopServers();
    }

    testsupport::GameServerSession session;
    devserver::LoginScript script;  // not started: its answers only
    // The shared controller, not owned by the fixture: TearDown takes it out of the scene and does
    // not delete it.
    NetCtrl* net = nullptr;
};

}  // namespace

// Two waits follow a request: waitFor until the server has it, then stepUntil until the client has
// worked in the answer. Checking right after the first would be too early.
TEST_F(MallDevServerTest, TheShopListArrivesAndARefreshReplacesIt) {
    SIncreaseQuantityUI::show(1);
    SMallUI* m = mall();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(session.waitFor(1042));
    ASSERT_TRUE(session.stepUntil([m] { return m->getShopList().count == devserver::LoginScript::kShopGoods; }));
    EXPECT_TRUE(shown(m, "10/2/2"));
    // A bound rather than an exact value, since the cool-down already runs while the frames are
    // stepped.
    EXPECT_GT(m->getRefreshCoolDown(), 3500.f);

    // Exactly the cost of one refresh, the least that can pay for it.
    hub->getPlayerResourceInfo()->credits = SMallUI::refreshCost();
    ASSERT_TRUE(layouttouch::tap(m->getLayoutRoot(), "10/2/1/1"));
    ASSERT_TRUE(confirmUseBox());
    ASSERT_TRUE(session.waitFor(1044));
    // The first list's cool-down cannot pass this bound by waiting, so it proves that the 7200
    // seconds of the 1044 answer arrived.
    ASSERT_TRUE(session.stepUntil([m] { return m->getRefreshCoolDown() > 7000.f; }));
    // The refresh brings its own list, so the client must not ask for the shop list a second time.
    EXPECT_EQ(session.got(1042).size(), 1u);
}

TEST_F(MallDevServerTest, AShieldIsBoughtAndBookedOnce) {
    hub->getPlayerResourceInfo()->credits = 250;
    SMallUI* m = openMall(2, false);  // the devserver answers the shop list
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(session.stepUntil([] { return !SWaitBox::isShown(); }));  // the rows take taps from then on
    auto shields = rows<SMallUIShielItem>(m->getShieldList());
    ASSERT_EQ(shields.size(), 3u);
    ASSERT_TRUE(layouttouch::tapNode(shields[0]));
    ASSERT_TRUE(confirmUseBox());
    ASSERT_TRUE(session.waitFor(1030));
    int32_t buff = 0;
    std::memcpy(&buff, session.got(1030).front().bytes.data() + 4, 4);
    // The Buff id stands at offset 4 of the purchase, and the handler copies it from there into
    // the queue it sends back.
    EXPECT_EQ(buff, 2);
    SMallUIShielItem* row = shields[0];
    // The row counts as pending from the purchase until the new time queue arrives, so the credits
    // are read after that.
    ASSERT_TRUE(session.stepUntil([row] { return !row->isPurchasePending(); }));
    const int credits = hub->getPlayerResourceInfo()->credits;
    // One shield costs 100: 250 - 100 = 150. The answer lists the shield twice, and booking both
    // entries would leave 50.
    EXPECT_EQ(credits, 150);
    // The controller keeps the new queue: the row locks on 2604.
    hub->SendClientMessage(2604);
    EXPECT_FALSE(row->canBuy());
}

TEST_F(MallDevServerTest, TheFirstTopUpClaimGoesToTheServer) {
    MSG_RESP_TASKINFO tasks;
    // The record is a local and starts with undefined bytes, so it is cleared before the few
    // fields the claim needs are set.
    std::memset(&tasks, 0, sizeof(tasks));
    tasks.taskCount = 1;
    tasks.tasks[0].taskId = 539;
    tasks.tasks[0].kind = 1;
    tasks.tasks[0].finished = 1;
    hub->setPlayerTaskInfo(&tasks);
    hud->showDialog(SFirstPunchUI::kDialogType, true);
    auto* dialog = dynamic_cast<SFirstPunchUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    // The condition is never true, so this runs its full 30 frames and gives the dialog time to
    // open before the tap.
    frameUntil([] { return false; }, 30);
    ASSERT_TRUE(layouttouch::tapNode(dialog->getClaimButton()));
    ASSERT_TRUE(session.waitFor(1066));
    const devserver::Record claim = session.got(1066).front();
    // The size is asserted before the fields are copied: 4 bytes of header, the task id at 4 and
    // the kind at 8 make 12.
    ASSERT_EQ(claim.bytes.size(), 12u);
    int32_t id = 0, kind = 0;
    std::memcpy(&id, claim.bytes.data() + 4, 4);
    std::memcpy(&kind, claim.bytes.data() + 8, 4);
    EXPECT_EQ(id, 539);
    EXPECT_EQ(kind, 1);
    // The claim leaves the dialog open; sending it does not close it.
    EXPECT_EQ(hud->getCurrentDialogID(), 79u);
}

TEST_F(MallDevServerTest, ABlackMarketTradeGoesToTheServerAndItsAnswerIsShown) {
    // The sample tables: the black market at level 0 trades at 1.
    MSG_RESP_BUILDINFO* rec = new MSG_RESP_BUILDINFO();
    std::memset(static_cast<void*>(rec), 0, sizeof(*rec));
    rec->count = 2;
    // Level and index of this entry stay 0 from the memset, which gives the level 0 meant above.
    rec->entries[0].type = 11;
    rec->entries[1].type = 4;
    rec->entries[1].level = 2;
    rec->entries[1].index = 1;
    hub->GetBulidInfoCtrl()->SetBuildInfo(rec);
    // The test made the record and frees it itself as soon as SetBuildInfo returns.
    delete rec;
    MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    // The same 1000 and 2000 from which the handler works out its answer; change them together.
    res->metal = 1000;
    res->gold = 2000;
    hud->showDialog(STradingUI::kDialogType);
    auto* t = dynamic_cast<STradingUI*>(hud->getCurrentDialog());
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->getBlackMarket(), nullptr);
    STradingUIBlackMarketPage* page = t->getBlackMarket();
    // The random shop asks for its list behind the wait box; the tabs take
    // taps once the server's answer is in.
    ASSERT_TRUE(session.stepUntil([] { return !SWaitBox::isShown(); }));
    ASSERT_TRUE(layouttouch::tapNode(t->getTabList()->GetButtonByTag(2)));
    // The trade is tapped once the page observes, so that it is listening when the answer comes
    // back.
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
    // All the money is offered: 2000 at 10 a unit makes 200 units. Kind 1 stands for metal here,
    // the resource the answer raises.
    EXPECT_EQ(units, 200);
    // The pointer was taken before the trade and is read again here, so the 1214 answer has to
    // show up in that same record.
    ASSERT_TRUE(session.stepUntil([res] { return res->metal == 1400; }));
    EXPECT_EQ(static_cast<int>(res->gold), 0);
    EXPECT_EQ(toast(), localized("STradingUIBlackMarketUIText0"));
}

TEST_F(MallDevServerTest, AResourcePackIsBoughtAndTheRowsFollowTheNewAmount) {
    // The sample tables: the storage building at level 2 (rate 100).
    MSG_RESP_BUILDINFO* rec = new MSG_RESP_BUILDINFO();
    std::memset(static_cast<void*>(rec), 0, sizeof(*rec));
    rec->count = 1;
    rec->entries[0].type = 4;
    rec->entries[0].level = 2;
    rec->entries[0].index = 1;
    hub->GetBulidInfoCtrl()->SetBuildInfo(rec);
    delete rec;
    std::vector<uint8_t> caps = blank(1237, 32);
    // Three capacities, 8 bytes apart, all set to 100000. The packs' targets are measured against
    // them.
    for (size_t at : {8u, 16u, 24u}) {
        const int32_t cap = 100000;
        std::memcpy(caps.data() + at, &cap, 4);
    }
    malltest::post(1237, caps.data(), caps.size());
    MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    // The script adds the purchase to its own 8000, so another amount here would make the total
    // after the answer disagree.
    res->metal = 8000;  // as the script holds it
    res->credits = 1000;
    SIncreaseQuantityUI::showResourceMall(1);
    auto* m = dynamic_cast<SMallResourceUI*>(hud->getCurrentDialog());
    ASSERT_NE(m, nullptr);
    auto packs = rows<SMallUIResourceItem>(m->getRowList());
    ASSERT_EQ(packs.size(), 3u);
    SMallUIResourceItem* half = packs[1];
    // The middle pack fills up to half the capacity: 50000 - 8000 = 42000. The request below
    // carries this amount, not the target, at offset 8.
    EXPECT_EQ(half->getAmount(), 42000);
    stepFor(1.f);  // the dialog's opening
    ASSERT_TRUE(layouttouch::tapNode(half));
    ASSERT_TRUE(confirmUseBox());
    ASSERT_TRUE(session.waitFor(1933));
    int32_t metal = 0;
    std::memcpy(&metal, session.got(1933).front().bytes.data() + 8, 4);
    EXPECT_EQ(metal, 42000);
    // The toast marks the end of the exchange, so the new metal and the rebuilt rows are checked
    // after it.
    ASSERT_TRUE(session.stepUntil([this] { return toast() == localized("SMallResourceUI_Text0"); }));
    EXPECT_EQ(static_cast<int>(res->metal), 50000);
    // The rows are collected again because the old pointers may not outlive the change of the
    // list. With 50000 held, the half target is reached and the pack that fills to 100000 remains.
    packs = rows<SMallUIResourceItem>(m->getRowList());
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0]->getTarget(), 100000);
}

TEST_F(MallDevServerTest, TheBagDeletesAndMergesThroughTheServer) {
    const std::vector<uint8_t> bag = devserver::LoginScript::bagRecord();
    // The bag is handed straight to the client, as if the server had sent it. The script answers
    // the later requests from its own side of the same bag.
    malltest::post(1054, bag.data(), bag.size());
    PropsInfoCtrl* props = hub->GetPropsInfoCtrl();
    ASSERT_NE(props->GetBagPropsById(devserver::LoginScript::kSupplyPack), nullptr);
    EXPECT_EQ(static_cast<int>(props->GetBagPropsById(devserver::LoginScript::kSupplyPack)->count2), 2);
    SItemUIInfoUI::show(0);
    auto* d = dynamic_cast<SItemUIInfoUI*>(hud->getCurrentDialog());
    ASSERT_NE(d, nullptr);
    // The cells are waited for, as the list need not be full on the frame in which the dialog
    // opens.
    ASSERT_TRUE(frameUntil([d] { return d->getItemList()->count() == 5; }));
    // Searches the list anew on each call, since merging and deleting change the cells. It returns
    // null for an item without a cell, which the last check uses.
    auto cellOf = [d](int id) -> SItemUIInfoUIItem* {
        for (auto* c : rows<SItemUIInfoUIItem>(d->getItemList()))
            if (c->getPropsId() == id) return c;
        return nullptr;
    };
    ASSERT_NE(cellOf(3122), nullptr);
    ASSERT_TRUE(layouttouch::tapNode(cellOf(3122)));
    EXPECT_FALSE(d->getTipButton(3)->getEnabled());  // its blueprint names no fragments
    ASSERT_TRUE(layouttouch::tapNode(cellOf(3121)));
    ASSERT_TRUE(d->getTipButton(3)->getEnabled());
    ASSERT_TRUE(layouttouch::tapNode(d->getTipButton(3)));  // 12 fragments make one
    ASSERT_TRUE(session.waitFor(1098));
    ASSERT_TRUE(session.stepUntil([props] { return props->GetBagPropsById(3131) != nullptr; }));
    // Two fragments are left over, fewer than the 12 that one merge takes.
    EXPECT_EQ(static_cast<int>(props->GetBagPropsById(3121)->count1), 2);

    ASSERT_TRUE(layouttouch::tapNode(cellOf(2500)));
    ASSERT_TRUE(layouttouch::tapNode(d->getTipButton(2)));
    SEnterNumberBox* box = SEnterNumberBox::getInstance();
    ASSERT_NE(box, nullptr);
    stepFor(1.f);
    // The amount the box offers is read, not assumed. The two items held allow 1 or 2, and the
    // checks below cover both.
    const int deleted = box->getValue();
    ASSERT_TRUE(deleted >= 1 && deleted <= 2);
    ASSERT_TRUE(layouttouch::tapNode(box->getOkButton()));
    ASSERT_TRUE(session.waitFor(1059));
    ASSERT_TRUE(session.stepUntil([props, deleted] {
        // Deleting 2 empties the entry, which must then vanish from the bag. Deleting 1 must keep
        // it with a count of 1.
        const Props* p = props->GetBagPropsById(2500);
        return deleted == 2 ? p == nullptr : p != nullptr && p->count1 == 1;
    }));
    // The cell on screen must agree with the bag: gone after deleting both, still there after
    // deleting one.
    EXPECT_EQ(cellOf(2500) == nullptr, deleted == 2);
    // The box is a singleton that would outlive the test, so it is released here.
    SEnterNumberBox::releaseInstance();
}
