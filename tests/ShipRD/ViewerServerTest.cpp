// The model viewer against the devserver playing the game server: the
// script's buildings hold the research centre, and a research (3050) comes
// back as 3051 through the ship controller to the viewer.
#include <gtest/gtest.h>

#include <cstring>

#include "LoginScript.h"
#include "ShipRD/ViewerTestSupport.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "UI/ShipRD/ShipBlueprintViewerOpener.h"
#include "support/GameServerSession.h"
#include "support/LayoutTouch.h"

namespace {

class ViewerServerTest : public viewertest::ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        scene->addChild(net);
        ASSERT_TRUE(session.connect(net));
        // The script's answer to a research.
        session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
            if (r.id != 3050 || r.bytes.size() < 8) return;
            std::vector<uint8_t> reply(14, 0);  // after the head: the blueprint at 0, the status at 12
            std::memcpy(reply.data(), r.bytes.data() + 4, 4);
            s.sendRecord(3051, reply);
        });
        frame();
        session.server.clearReceived();
    }
    void TearDown() override {
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        session.stopServers();
        ViewerTest::TearDown();
    }
    testsupport::GameServerSession session;
};

TEST_F(ViewerServerTest, AResearchOverTheConnectionMovesTheViewerOnToTheNextBlueprint) {
    devserver::LoginScript script;
    hub->getPlayerRoleInfo()->homeId = devserver::LoginScript::kHomeId;
    const std::vector<uint8_t> buildings = script.loginTimeRecord(1203);
    hudtest::post(1203, std::vector<char>(buildings.begin(), buildings.end()));
    EXPECT_EQ(hub->GetBulidInfoCtrl()->getBuildingLevelByID(10), 1);
    ownCorvetteFragments();
    setResources(0, 5000, 5000);
    ShipRDCenter_ShowShipBlueprintModelViewer(1001, true);
    frames(3);
    auto* viewer = dynamic_cast<ShipBlueprintModelViewer*>(hud->getCurrentDialog());
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(layouttouch::tap(viewer->getLayoutRoot(), "6/1/2/2"));
    ASSERT_TRUE(session.waitFor(3050));
    int32_t asked = 0;
    std::memcpy(&asked, session.got(3050)[0].bytes.data() + 4, 4);
    EXPECT_EQ(asked, 1001);
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return viewer->getBlueprintId() == 1002; }));
    EXPECT_TRUE(viewer->getSuccessPanel()->isVisible());
    // The ship controller took the blueprint's fragments.
    EXPECT_EQ(hub->GetPropsInfoCtrl()->getRelateFragmentCount(3101), 0);
}

}  // namespace
