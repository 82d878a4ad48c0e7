// The sign-in page against the devserver playing the game server: the tap
// on the open day goes out as 1929 and the server's 1930 opens the award
// pop-up and marks the day signed.
#include <chrono>
#include <thread>

#include "Common/Controls/SScale9ButtonList.h"
#include "DevServer.h"
#include "support/GameServerSession.h"
#include "TaskUI/DoingsTestSupport.h"
#include "UI/Dialog/Events/DaySignBonusUIFactory.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SWaitBox.h"

using doingstest::calendarOf;
using doingstest::Day;
using doingstest::DoingsTest;

namespace {
// Runs a sign-in from the tap to the award box over a connection to local servers. The network
// node joins the scene before the session connects, and stepUntil keeps the game running until an
// answer has taken effect. Teardown goes the other way: disconnect, remove the node, release the
// boxes, and stop the servers last.
class SignInServerTest : public DoingsTest {
protected:
    void SetUp() override {
        DoingsTest::SetUp();
        scene->addChild(net);
        ASSERT_TRUE(session.connect(net));
    }
    void TearDown() override {
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        SWaitBox::hide();
        SCommonMsgBox::releaseSingleton();
        DoingsTest::TearDown();
        session.stopServers();
    }
    static bool stepUntil(const std::function<bool()>& done, int ms = testsupport::kAnswerWaitMs) {
        return testsupport::GameServerSession::stepUntil(done, ms);
    }

    testsupport::GameServerSession session;
    // These references bind to members of session, so session has to be declared before them.
    devserver::DevServer& login = session.login;
    devserver::DevServer& server = session.server;
};

}  // namespace

TEST_F(SignInServerTest, TapSignsInAndTheAnswerShowsTheAward) {
    // The server answers a sign-in on any day with success and one sign-in today.
    server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        // Received bytes include the 4-byte header, so the day is byte 4 and a record under 5
        // bytes has none.
        if (r.id != 1929 || r.bytes.size() < 5) return;
        // The payload goes without a header; its first four bytes stay zero, and the day is sent
        // back after them.
        std::vector<uint8_t> payload(6, 0);
        payload[4] = r.bytes[4];
        payload[5] = 1;
        s.sendRecord(1930, payload);
    });
    std::vector<Day> days(7);
    for (int i = 0; i < 7; ++i) {
        days[i].metal = 500 * (i + 1);
        days[i].sp = 3;
    }
    storeCalendar(calendarOf(2, 1, 0, 2, 7, days));
    DaySignBonusUIFactory factory;
    AttributeMap attributes;
    auto* page = dynamic_cast<DaySignBonusUI*>(factory.createControl(-77, attributes));
    ASSERT_NE(page, nullptr);
    scene->addChild(page);
    frames(20);
    auto* open = dynamic_cast<DaySignBonusItem*>(page->getList()->GetButtonByTag(2));
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->getSignStatus(), DaySignBonusItem::kOpen);

    ASSERT_TRUE(tapNode(open));
    ASSERT_TRUE(stepUntil(
        [&] { return SCommonAwardBox::getInstance() && SCommonAwardBox::getInstance()->isOpen(); }));
    std::vector<devserver::Record> sent;
    for (const auto& r : server.received())
        if (r.id == 1929) sent.push_back(r);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].bytes.size(), 5u);
    EXPECT_EQ(sent[0].bytes[4], 2);
    EXPECT_EQ(open->getSignStatus(), DaySignBonusItem::kSigned);
    // Tags count from 0: tag 2 is days[2], with 500 * 3 = 1500 metal.
    EXPECT_EQ(SCommonAwardBox::getInstance()->getCount(0), 1500);
    EXPECT_EQ(SCommonAwardBox::getInstance()->getCount(1), 3);
    EXPECT_EQ(hub->getPlayerInfo()->signInInfo.lastDay, 2);
    EXPECT_TRUE(hub->isToDaySignned());
}
