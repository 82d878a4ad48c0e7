// The shipyard and the repair page against a devserver playing the game
// server: a cancelled order leaves the queue and the slots follow; a repair
// answered by the server counts the ships off and the finished row leaves.
#include <cstring>
#include <functional>

#include "DevServer.h"
#include "ShipRD/ShipScreensTestSupport.h"
#include "UI/Dialog/Ships/SShipBuildPage.h"
#include "UI/Dialog/Ships/SShipBuildPageItem.h"
#include "UI/Dialog/Ships/SShipBuildUI.h"
#include "UI/Dialog/Ships/SShipRecycleUIItem.h"
#include "UI/Dialog/Ships/SShipRepairUI.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "support/GameServerSession.h"

namespace {

// Splits off the low bytes of v, lowest first: bytesOf(258, 4) gives 2, 1, 0, 0. The unsigned cast
// keeps the shift well defined for negative values; width must not pass 8, since a shift by 64
// bits is undefined.
std::vector<uint8_t> bytesOf(int64_t v, int width) {
    std::vector<uint8_t> out;
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<uint8_t>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF));
    return out;
}

class ShipServerTest : public shipstest::ShipsTest {
protected:
    void SetUp() override {
        ShipsTest::SetUp();
        scene->addChild(net);
        ASSERT_TRUE(session.connect(net));
        server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
            std::vector<uint8_t> p;
            auto add = [&p](int64_t v, int width) {
                const std::vector<uint8_t> b = bytesOf(v, width);
                p.insert(p.end(), b.begin(), b.end());
            };
            // Received bytes start with a 4-byte head, while the reply is built without one, so
            // the position is read at offset 4 and written at 0. The size check keeps the copy
            // inside the record.
            if (r.id == 1311 && r.bytes.size() >= 8) {  // cancelled: position, ships returned, done
                p.insert(p.end(), r.bytes.begin() + 4, r.bytes.begin() + 8);
                add(0, 4);
                add(1, 4);
                s.sendRecord(1312, p);
            }
            // The twelve bytes after the head are echoed behind a zero int, which makes a 16-byte
            // reply.
            if (r.id == 1422 && r.bytes.size() >= 16) {  // repaired as asked
                add(0, 4);
                p.insert(p.end(), r.bytes.begin() + 4, r.bytes.begin() + 16);
                s.sendRecord(1423, p);
            }
        });
    }
    // Undoes SetUp from the connection outwards: net is disconnected before it leaves the scene,
    // and the base fixture goes last.
    void TearDown() override {
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        session.stopServers();
        ShipsTest::TearDown();
    }
    static bool stepUntil(const std::function<bool()>& done, int ms = testsupport::kAnswerWaitMs) {
        return testsupport::GameServerSession::stepUntil(done, ms);
    }

    testsupport::GameServerSession session;
    devserver::DevServer& server = session.server;
};

TEST_F(ShipServerTest, ACancelledOrderLeavesTheQueue) {
    setFactory(7);
    postQueue({{20, 90, 5}, {100, 50, 1}});
    SShipBuildUI::show(0);
    frames(3);
    SShipBuildPage* page = dynamic_cast<SShipBuildUI*>(hud->getCurrentDialog())->getPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(page->getSlot(0)->getCancelButton()));
    frames(30);
    ASSERT_TRUE(layouttouch::tapReaches(SCommonMsgBox::getSingleton()->getLeftButton()));  // OK
    // The queue shrinks only when the 1312 answer has come back, so the test waits on the data,
    // not on a frame count. Order 100 then moves up to slot 0 and slot 1 turns free.
    ASSERT_TRUE(stepUntil([&] { return ships()->GetBulidShipInfo().size() == 1; }));
    frames(2);
    EXPECT_EQ(page->getSlot(0)->getState(), 0);
    EXPECT_EQ(text(page->getSlot(0)->getNameLabel()), "Lancer B");
    EXPECT_EQ(page->getSlot(1)->getState(), 1);
}

TEST_F(ShipServerTest, ARepairAnsweredByTheServerFinishesTheRow) {
    hud->showDialog(SShipRepairUI::kDialogType, true);
    frames(3);
    auto* page = dynamic_cast<SShipRepairUI*>(hud->getCurrentDialog());
    ASSERT_NE(page, nullptr);
    // Eight bytes before the rows, then two rows of 12: ship 20 three times at offset 8, ship 100
    // once at offset 20.
    hudtest::Rec damaged(1419, 8 + 24);
    damaged.i32(4, 2).i64(8, 20).i32(16, 3).i64(20, 100).i32(28, 1);
    hudtest::post(1419, damaged.b);
    frames(2);
    ASSERT_EQ(page->getRowList()->count(), 2);
    net->get_MSG_REQUEST_BRUISESHIPRELIVE(0, 20, 3);
    // All three damaged ships are repaired, so the row falls to 0 and is tagged -1 while still
    // listed; its removal is a later step with its own wait.
    ASSERT_TRUE(stepUntil([&] { return page->rowAt(0) && page->rowAt(0)->getTag() == -1; }));
    EXPECT_EQ(page->rowAt(0)->getShipsNum(), 0);
    ASSERT_TRUE(stepUntil([&] { return page->getRowList()->count() == 1; }));
    EXPECT_EQ(page->getRowList()->getButtons()[0]->getID64(), 100);
}

}  // namespace
