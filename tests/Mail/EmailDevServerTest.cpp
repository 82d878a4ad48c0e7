// The mail road against the devserver playing the game server: opening the
// mail dialog asks for the mail list (1608 -> 1609 with the login script's
// three mails), the rows ask for their bodies (1611 -> 1612), collecting a
// system mail's goods (1613 -> 1614) removes it and deletes it (1610); the
// defence report's row fills from its fight result (1611 -> 1415, 1612) and
// its revenge looks the attacker up (1623 -> 1624) and finds it (1946 -> 1947).
#include <chrono>
#include <functional>
#include <thread>

#include "LoginScript.h"
#include "Mail/MailTestSupport.h"
#include "UI/Dialog/BattleHub/SDispatchFleetPVPUI.h"
#include "UI/Dialog/BattleHub/SSpaceportMapView.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/Mail/EmailDefendItem.h"
#include "UI/Mail/EmailDefendPage.h"
#include "support/GameServerSession.h"

using namespace mailtest;

namespace {

// Runs the mail dialog against a scripted server. SetUp puts the shared NetCtrl into the scene,
// connects it and installs a handler that answers by record id; the tests then tap rows and step
// frames until a request has arrived or a row has changed. Requests are read back through
// session.got(), so their bytes are checked as the server received them. Answers take time to come
// back, so row contents are polled and not read once.
class EmailDevServerTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        net = NetCtrl::shareNetCtrl();
        scene->addChild(net);
        ASSERT_TRUE(session.connect(net));
        session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
            int64_t id = 0;
            // The mail or player id lies in bytes 4 to 11, behind four bytes of header. A record
            // shorter than 12 bytes leaves id at 0 rather than being read past its end.
            if (r.bytes.size() >= 12) std::memcpy(&id, r.bytes.data() + 4, 8);
            if (r.id == 1608) {
                s.sendBytes(devserver::LoginScript::mailListRecord());
            } else if (r.id == 1611) {
                // A fight report gets two answers, the fight result ahead of the body; other mails
                // get the body alone.
                if (id == devserver::LoginScript::kAttackReport || id == devserver::LoginScript::kDefendReport)
                    s.sendBytes(devserver::LoginScript::fightResultRecord(id));
                s.sendBytes(devserver::LoginScript::mailBodyRecord(id));
            } else if (r.id == 1623) {
                // The asked player's profile, unprotected.
                std::vector<uint8_t> profile(184, 0);
                // Byte 0 holds the size and bytes 2 and 3 the record id, low byte first: 1624 is
                // 0x0658, so 0x58 and then 0x06. Byte 1 stays 0 because 184 fits in one byte.
                profile[0] = 184;
                profile[2] = 1624 & 0xFF;
                profile[3] = 1624 >> 8;
                std::memcpy(profile.data() + 4, &id, 8);
                s.sendBytes(profile);
            } else if (r.id == 1946) {
                // The opponent's space port first, as the script sends it.
                for (const std::vector<uint8_t>& port : devserver::LoginScript::opponentPortRecords(id == 888))
                    s.sendBytes(port);
                std::vector<uint8_t> found(160, 0);
                found[0] = 160;
                found[2] = 1947 & 0xFF;
                found[3] = 1947 >> 8;
                // The found player's id goes at offset 48 here, not at 4 as in the profile.
                std::memcpy(found.data() + 48, &id, 8);
                s.sendBytes(found);
            } else if (r.id == 1613 && r.bytes.size() >= 16) {
                // The answer is the request with its id changed from 1613 to 1614, so the mail id
                // and selector go back just as they were asked.
                std::vector<uint8_t> answer(r.bytes);
                answer[2] = 1614 & 0xFF;
                answer[3] = 1614 >> 8;
                s.sendBytes(answer);
            }
        });
        frame();
        // Forgets what arrived while connecting, so that a test's waits and counts start from its
        // own requests.
        session.server.clearReceived();
    }
    // The connection is closed while net is still in the scene, and the servers stop last, after
    // the base fixture's own teardown.
    void TearDown() override {
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        MailTest::TearDown();
        session.stopServers();
    }

    testsupport::GameServerSession session;
    NetCtrl* net = nullptr;
};

}  // namespace

TEST_F(EmailDevServerTest, TheMailRoadRunsAgainstTheServer) {
    EmailListDialog* mail = openFromHud();
    ASSERT_NE(mail, nullptr);
    ASSERT_TRUE(session.waitFor(1608));
    EmailCommonPage* page = mail->getCommonPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(session.stepUntil([page] { return page->isListComplete(); }));
    std::vector<int64_t> ids;
    for (EmailItem* row : rows(page)) ids.push_back(row->GetAutoId());
    EXPECT_EQ(ids, (std::vector<int64_t>{502, 501, 503}));  // newest first
    // One body request per row. Their arrival says nothing about the answers, so the texts are
    // polled after this.
    ASSERT_TRUE(session.waitFor(1611, 3));
    EmailItem* system = rowOf(page, 502);
    ASSERT_NE(system, nullptr);
    EmailItem* player = rowOf(page, 501);
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(session.stepUntil([system, player] {
        return text(system, "7") == "Your supplies have arrived." &&
               text(player, "7") == "See you at the gate.";
    }));
    EXPECT_EQ(text(player, "2"), "Orion");
    EXPECT_EQ(text(system, "2"), "EmailItem0");
    ASSERT_TRUE(shown(system, "11"));

    ASSERT_TRUE(layouttouch::tapNode(system->FindControl("11")));
    ASSERT_TRUE(session.waitFor(1613));
    const devserver::Record ask = session.got(1613).front();
    ASSERT_EQ(ask.bytes.size(), 16u);
    int32_t selector = 0;
    std::memcpy(&selector, ask.bytes.data() + 12, 4);
    // The 16 bytes are 4 of header, 8 of mail id and 4 of selector; -1 asks for the whole mail's
    // goods, not for one slot.
    EXPECT_EQ(selector, -1);
    // From here the row is gone from the list, so system must not be used again.
    ASSERT_TRUE(session.stepUntil([page] { return rowOf(page, 502) == nullptr; }));
    ASSERT_TRUE(session.waitFor(1610));
    int64_t deleted = 0;
    std::memcpy(&deleted, session.got(1610).front().bytes.data() + 4, 8);
    EXPECT_EQ(deleted, 502);
    EXPECT_EQ(hub->GetPropsInfoCtrl()->GetBagPropsById(1001) != nullptr, true);  // the crates arrived
}

TEST_F(EmailDevServerTest, TheDefenceReportFillsAndItsRevengeFindsTheAttacker) {
    MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
    role->year = 2026;
    role->month = 12;
    role->day = 28;
    // The show count and the opponent are kept statically, so a dialog shown by an earlier test
    // would spoil the count of 1 expected below.
    SDispatchFleetPVPUI::resetForTest();
    hud->showDialog(EmailListDialog::kDialogType, false);
    auto* mail = dynamic_cast<EmailListDialog*>(hud->getCurrentDialog());
    ASSERT_NE(mail, nullptr);
    ASSERT_TRUE(session.waitFor(1608));
    auto* page = dynamic_cast<EmailDefendPage*>(mail->FindControl("3/1"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(session.stepUntil([page] { return page->isListComplete(); }));
    ASSERT_EQ(page->getList()->count(), 1);
    auto* row = dynamic_cast<EmailDefendItem*>(page->getList()->getButtons().front());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getMailId(), devserver::LoginScript::kDefendReport);
    ASSERT_TRUE(session.stepUntil([row] { return text(row, "1") == "Kestrel"; }));
    EXPECT_EQ(text(row, "14"), "Red Comet");
    EXPECT_EQ(text(row, "4/3/1"), "12.5K");

    // The revenge's waits end after 10 s of stepped time: frames of 1 ms keep
    // them longer than the round trips of a loaded machine.
    auto slowStepUntil = [](const std::function<bool()>& done) {
        // A turn advances 0.001 s and sleeps at least 1 ms, so 8 s of real time give at most about
        // 8000 turns, or 8 s of stepped time, which is below the 10 s at which the waits end.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (std::chrono::steady_clock::now() < end) {
            engine::Stage::get().step(0.001f);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    ASSERT_TRUE(layouttouch::tapNode(row->FindControl("11")));
    ASSERT_TRUE(slowStepUntil([this] { return !session.got(1946).empty(); }));
    ASSERT_EQ(session.got(1623).size(), 1u);
    const devserver::Record search = session.got(1946).front();
    // The 21 bytes are the header at 0 to 3, the player id at 4 to 11, one flag byte at 12 and the
    // mail id at 13 to 20. The mail id starts at an odd offset, so it is copied out with memcpy
    // and not read through a cast pointer.
    ASSERT_EQ(search.bytes.size(), 21u);
    int64_t guid = 0, mailId = 0;
    std::memcpy(&guid, search.bytes.data() + 4, 8);
    std::memcpy(&mailId, search.bytes.data() + 13, 8);
    EXPECT_EQ(guid, 888);
    EXPECT_EQ(search.bytes[12], 1);
    EXPECT_EQ(mailId, devserver::LoginScript::kDefendReport);
    ASSERT_TRUE(slowStepUntil([] { return SDispatchFleetPVPUI::getShowCount() == 1; }));
    EXPECT_EQ(SDispatchFleetPVPUI::getOpponent().opponentId, 888);

    // The dialog opens on Kestrel's planet: his space station and towers and
    // his two fleets at home.
    auto* dispatch = dynamic_cast<SDispatchFleetPVPUI*>(hud->getCurrentDialog());
    ASSERT_NE(dispatch, nullptr);
    SSpaceportMapView* port = dispatch->getMapView();
    ASSERT_NE(port, nullptr);
    frame();
    ASSERT_EQ(port->getBuilds().size(), 4u);
    std::vector<long long> fleets;
    for (ShipTeam* team : port->getOtherShips()) fleets.push_back(team->getTeamID());
    EXPECT_EQ(fleets, (std::vector<long long>{devserver::LoginScript::kKestrelFleets[0],
                                               devserver::LoginScript::kKestrelFleets[1]}));
}
