// The technology panel against the devserver playing the game server: the
// research request and its 1210 answer on the tab, the cancellation after the
// box's OK and its 1218 answer, the speed-up request, and the completion 1219
// pushed by the server: markers gone, the completion sound, the cells redrawn.
#include <cstring>
#include <functional>

#include "DevServer.h"
#include "ShipRD/ScienceTestSupport.h"
#include "support/GameServerSession.h"

using sciencetest::ScienceTest;

namespace {

int32_t i32At(const std::vector<uint8_t>& bytes, size_t at) {
    int32_t v = 0;
    if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

std::vector<uint8_t> payloadOf(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> out;
    for (int32_t v : values) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
        out.insert(out.end(), p, p + 4);
    }
    return out;
}

class ScienceServerTest : public ScienceTest {
protected:
    void SetUp() override {
        ScienceTest::SetUp();
        scene->addChild(net);
        hub->initMesageFunc();  // the controllers observe their records, as after start-up
        ASSERT_TRUE(session.connect(net));
        // The game server's research answers.
        server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
            const int32_t tech = i32At(r.bytes, 4);
            if (r.id == 1209) s.sendRecord(1210, payloadOf({tech, 300}));
            if (r.id == 1217) s.sendRecord(1218, payloadOf({tech}));
            if (r.id == 1228) s.sendRecord(1229, payloadOf({tech}));
        });
    }
    void TearDown() override {
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        session.stopServers();
        ScienceTest::TearDown();
    }
    static bool stepUntil(const std::function<bool()>& done, int ms = testsupport::kAnswerWaitMs) {
        return testsupport::GameServerSession::stepUntil(done, ms);
    }
    void answerMsgBox(bool ok) {
        SCommonMsgBox* box = SCommonMsgBox::getSingleton();
        ASSERT_TRUE(box->isShown());
        ASSERT_TRUE(layouttouch::tapNode(ok ? box->getLeftButton() : box->getRightButton()));
        stepFor(1.f);
    }

    testsupport::GameServerSession session;
    devserver::DevServer& server = session.server;
};

}  // namespace

TEST_F(ScienceServerTest, StartCancelSpeedUpAndCompletionFromTheServer) {
    SScienceDialog* d = open(1);
    ASSERT_NE(d, nullptr);
    ScienceInfo* info = tapCell(d, 1, 1);
    ASSERT_NE(info, nullptr);
    SScienceItem* c = cell(d, 1, 1);

    // Start: 1209 for technology 106, answered by 1210 with 300 s.
    ASSERT_TRUE(tapPanel(info, "10"));
    ASSERT_TRUE(session.waitFor(1209));
    EXPECT_EQ(session.got(1209)[0].bytes.size(), 12u);
    EXPECT_EQ(i32At(session.got(1209)[0].bytes, 4), 106);
    ASSERT_TRUE(stepUntil([&] { return marker(d, 1, 2)->isVisible() && c->isUpgrading(); }));
    EXPECT_EQ(d->getResearchTag(), 1);
    EXPECT_TRUE(c->FindControl("5")->isVisible());
    EXPECT_TRUE(info->getCancelButton()->isVisible());
    EXPECT_FALSE(marker(d, 1, 3)->isVisible());  // no update marker while researching

    // Cancel: the box's OK sends 1217; 1218 takes the marker away.
    stepFor(0.5f);
    ASSERT_TRUE(tapPanel(info, "11"));
    stepFor(0.5f);
    answerMsgBox(true);
    ASSERT_TRUE(session.waitFor(1217));
    EXPECT_EQ(i32At(session.got(1217)[0].bytes, 4), 106);
    ASSERT_TRUE(stepUntil([&] { return !marker(d, 1, 2)->isVisible(); }));
    EXPECT_EQ(d->getResearchTag(), -1);
    const int queued = hub->GetTechInfoCtrl()->getTechInfo()->queueCount;
    EXPECT_EQ(queued, 0);
    ASSERT_TRUE(stepUntil([&] { return !c->isUpgrading() && info->getLevelUpButton()->isVisible(); }));

    // Again, then sped up: 1228 with the speed-up kind 4.
    ASSERT_TRUE(tapPanel(info, "10"));
    ASSERT_TRUE(stepUntil([&] { return marker(d, 1, 2)->isVisible() && c->isUpgrading(); }));
    hub->getPlayerResourceInfo()->credits = 1000;
    stepFor(0.5f);
    ASSERT_TRUE(tapPanel(info, "12"));
    stepFor(1.f);
    ASSERT_TRUE(layouttouch::tapNode(SUseMoneyBox::getInstance()->getConfirmButton()));
    ASSERT_TRUE(session.waitFor(1228));
    EXPECT_EQ(i32At(session.got(1228)[0].bytes, 4), 106);
    EXPECT_EQ(i32At(session.got(1228)[0].bytes, 8), 4);

    // The server says it is done: markers go, the sound plays, the cells redraw.
    engine::AudioRecorder::get().clearCalls();
    ASSERT_TRUE(server.sendRecord(1219, payloadOf({106})));
    ASSERT_TRUE(stepUntil([&] { return hub->GetTechInfoCtrl()->getLevelFromID(106) == 1; }));
    EXPECT_FALSE(marker(d, 1, 2)->isVisible());
    EXPECT_EQ(d->getResearchTag(), -1);
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "ETechUpgradeCompled"), played.end());
    frame();
    for (int tag = 1; tag <= 9; ++tag) EXPECT_FALSE(cell(d, 1, tag)->isDataDirty()) << tag;
    EXPECT_EQ(text(dynamic_cast<engine::LabelTTF*>(c->FindControl("4"))), "1/5");
    EXPECT_FALSE(c->isUpgrading());
    EXPECT_FALSE(c->FindControl("5")->isVisible());
    EXPECT_EQ(text(info->getLevelLabel()), "2/5");
    // The next in the chain is unlocked now: its line lights.
    EXPECT_TRUE(cell(d, 1, 2)->isUnlocked());
    EXPECT_TRUE(line(d, 1, 2)->isVisible());
}
