// Blueprint rows against the devserver: a learn and an upgrade go over the
// wire and the scripted replies come back through the controllers.
#include "ShipRD/BlueprintTestSupport.h"

#include <cstring>

#include "support/GameServerSession.h"

using blueprinttest::BlueprintTest;

namespace {

class BlueprintServerTest : public BlueprintTest {
protected:
    void SetUp() override {
        BlueprintTest::SetUp();
        scene->addChild(net);
        hub->initMesageFunc();  // the controllers observe their records, as after start-up
        ASSERT_TRUE(session.connect(net));
    }
    void TearDown() override {
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        session.stopServers();
        BlueprintTest::TearDown();
    }
    static bool stepUntil(const std::function<bool()>& done) {
        return testsupport::GameServerSession::stepUntil(done);
    }
    static int32_t i32At(const std::vector<uint8_t>& bytes, size_t offset) {
        int32_t v = 0;
        if (offset + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 4);
        return v;
    }

    testsupport::GameServerSession session;
};

TEST_F(BlueprintServerTest, LearnThenUpgradeOverTheConnection) {
    hub->GetPropsInfoCtrl()->AddPropsCount(3502, 1, 0);
    // 1055 -> 1056 learning the design named by the item; 1355 -> 1356 accepted.
    session.server.setHandler([](devserver::DevServer& server, const devserver::Record& r) {
        if (r.id == 1055) {
            std::vector<uint8_t> reply(28, 0);  // after the head: result at 5, kind at 6, id at 24
            reply[6] = 2;
            const int32_t id = 1011;
            std::memcpy(reply.data() + 24, &id, 4);
            server.sendRecord(1056, reply);
        } else if (r.id == 1355) {
            std::vector<uint8_t> reply(10, 0);  // id at 0, kind at 8, result at 9
            std::memcpy(reply.data(), r.bytes.data() + 4, 4);
            reply[8] = r.bytes.size() > 8 ? r.bytes[8] : 0;
            server.sendRecord(1356, reply);
        }
    });
    BlueprintUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(rowsOf(dialog).size(), 3u);
    SBlueUIItemBase* b = rowsOf(dialog)[1];
    ASSERT_EQ(b->getID(), 1011);

    ASSERT_TRUE(tapIn(b, "1/1/1"));
    ASSERT_TRUE(session.waitFor(1055));
    const devserver::Record learn = session.got(1055)[0];
    EXPECT_EQ(i32At(learn.bytes, 4), 3502);
    EXPECT_EQ(i32At(learn.bytes, 8), 0);
    EXPECT_EQ(i32At(learn.bytes, 12), 1);
    ASSERT_TRUE(stepUntil([&] { return b->isLearnt(); }));
    EXPECT_FALSE(b->isObserving("1056"));
    frames(2);
    EXPECT_TRUE(shows(b, "1/2"));

    ASSERT_TRUE(tapIn(b, "1/2/3"));
    ASSERT_TRUE(session.waitFor(1355));
    const devserver::Record upgrade = session.got(1355)[0];
    EXPECT_EQ(i32At(upgrade.bytes, 4), 1011);
    ASSERT_TRUE(stepUntil([&] { return !b->isObserving("1356"); }));
    EXPECT_TRUE(b->isObserving("1370"));
    EXPECT_TRUE(b->isUpgrading());
    EXPECT_TRUE(shows(b, "1/3"));
}

}  // namespace
