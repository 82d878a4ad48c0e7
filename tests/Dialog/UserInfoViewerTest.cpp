// Another player's info popup on its own layout (assets UserInfoViewer.xml)
// on the HUD: one popup at a time, the request by guid or position, the
// fill from the matching answer only, short answers dropped, the status
// colours, the peace countdown and the alliance button.
#include <cstring>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Dialog/DialogTestSupport.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/UserInfoViewer.h"
#include "UI/MsgBox/SCorpsInfoBox.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/BoxPlacement.h"
#include "support/LayoutTouch.h"

using dialogtest::addFrame;

namespace {

// A profile answer (1624) as the server sends it, head included.
std::vector<char> profile(long long guid, long long galaxyId, const char* name) {
    std::vector<char> rec(UserInfoViewer::kRecordSize, 0);
    const uint16_t size = static_cast<uint16_t>(rec.size()), id = 1624;
    std::memcpy(rec.data(), &size, 2);
    std::memcpy(rec.data() + 2, &id, 2);
    std::memcpy(rec.data() + 4, &guid, 8);
    std::strncpy(rec.data() + 20, name, 32);
    std::memcpy(rec.data() + 104, &galaxyId, 8);
    const long long noAlliance = -1;
    std::memcpy(rec.data() + 120, &noAlliance, 8);
    return rec;
}

template <class T>
void put(std::vector<char>& rec, size_t offset, T value) {
    std::memcpy(rec.data() + offset, &value, sizeof(T));
}

class UserInfoViewerTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        addFrame("SmallCommand53.png", 100, 100);
        addFrame("btn_common_blue.png", 120, 60);
        net = NetCtrl::shareNetCtrl();
    }
    void TearDown() override {
        // The frame's destroy callback: drops a viewer a case left open.
        if (UserInfoViewer* open = UserInfoViewer::getOpen()) open->onDialogClose(nullptr, nullptr);
        SCorpsInfoBox::releaseInstance();
        NetCtrl::releaseNetCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        DialogTest::TearDown();
    }
    // Taps the frame's close button and waits out the closing.
    static bool tapClose(UserInfoViewer* viewer) {
        auto* popup = dynamic_cast<SPopupDialog2*>(viewer->getLayoutRoot());
        if (!popup) return false;
        for (int i = 0; i < 60; ++i) frame();  // the opening
        if (!layouttouch::tapReaches(popup->getCloseButton())) return false;
        for (int i = 0; i < 120 && UserInfoViewer::getOpen() != nullptr; ++i) frame();
        return true;
    }
    static void post(const std::vector<char>& rec) {
        PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(1624, rec.data(), static_cast<int>(rec.size()));
        frame();
    }
    // The user-info requests queued, as (guid, galaxy id).
    std::vector<std::pair<long long, long long>> requests() const {
        std::vector<std::pair<long long, long long>> out;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) {
            const std::vector<char> rec = net->peekSendData(i);
            uint16_t id = 0;
            if (rec.size() >= 20) std::memcpy(&id, rec.data() + 2, 2);
            if (id != 1623) continue;
            long long guid = 0, galaxy = 0;
            std::memcpy(&guid, rec.data() + 4, 8);
            std::memcpy(&galaxy, rec.data() + 12, 8);
            out.emplace_back(guid, galaxy);
        }
        return out;
    }
    static std::string text(UserInfoViewer* v, const char* path) {
        engine::LabelTTF* label = v->getLabel(path);
        return label ? label->getString() : "<none>";
    }
    NetCtrl* net = nullptr;
};

}  // namespace

TEST_F(UserInfoViewerTest, OnePopupFilledOnlyByItsOwnAnswer) {
    UserInfoViewer_Show(5001, -1);
    UserInfoViewer* viewer = UserInfoViewer::getOpen();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->getParent(), hud);
    EXPECT_EQ(viewer->getZOrder(), UserInfoViewer::kZOrder);
    UserInfoViewer_Show(5002, -1);  // ignored while one is open
    EXPECT_EQ(UserInfoViewer::getOpen(), viewer);
    EXPECT_EQ(requests(), (std::vector<std::pair<long long, long long>>{{5001, -1}}));
    frame();
    const std::string before = text(viewer, "2/3/9");

    post(profile(5002, 77, "Other"));  // another player's answer
    EXPECT_EQ(text(viewer, "2/3/9"), before);
    std::vector<char> shortRec = profile(5001, 77, "Short");
    shortRec.resize(170);
    post(shortRec);
    EXPECT_EQ(text(viewer, "2/3/9"), before);

    std::vector<char> rec = profile(5001, 88, "Pilot with a name that fills all thirty-two");
    put<int32_t>(rec, 84, -1);
    put<uint8_t>(rec, 112, 4);
    put<uint8_t>(rec, 113, 0);
    put<uint8_t>(rec, 114, 9);
    put<int32_t>(rec, 116, 41);
    put<int64_t>(rec, 170, 0);
    post(rec);
    EXPECT_EQ(text(viewer, "2/3/9"), std::string("Pilot with a name that fills all thirty-two").substr(0, 32));
    EXPECT_EQ(text(viewer, "2/6/1"), "UserInfoViewer_TEXT0");
    EXPECT_EQ(text(viewer, "2/7/1"), "--");
    EXPECT_EQ(text(viewer, "2/10/1"), "5");
    EXPECT_EQ(text(viewer, "2/11/2"), "1");
    EXPECT_EQ(text(viewer, "2/4"), "Lv.10");
    EXPECT_EQ(text(viewer, "2/10/2"), "42");
    EXPECT_EQ(text(viewer, "2/9/1"), "NewText34");
    EXPECT_EQ(viewer->getLabel("2/9/1")->getColor(), (engine::Color3B{0, 255, 0}));
    EXPECT_EQ(viewer->getGalaxyID(), 88);
    ASSERT_NE(viewer->getAllianceButton(), nullptr);
    boxplacement::expectPlaced(viewer, "UserInfoViewer");
    EXPECT_FALSE(viewer->getAllianceButton()->getEnabled());

    // Another status: the grey time; value 1 of 0 shows 1.
    put<int32_t>(rec, 84, 0);
    put<int64_t>(rec, 170, 3600);
    post(rec);
    EXPECT_EQ(text(viewer, "2/7/1"), "1");
    EXPECT_EQ(text(viewer, "2/9/1"), ZurEvadi::GetTimeFormat(3600));
    EXPECT_EQ(viewer->getLabel("2/9/1")->getColor(), (engine::Color3B{128, 128, 128}));

    // Closing clears the instance; a new one may open.
    ASSERT_TRUE(tapClose(viewer));
    EXPECT_EQ(UserInfoViewer::getOpen(), nullptr);
    UserInfoViewer_Show(-1, 123);
    ASSERT_NE(UserInfoViewer::getOpen(), nullptr);
    EXPECT_EQ(requests().back(), (std::pair<long long, long long>{-1, 123}));
    frame();
    post(profile(5001, 124, "Elsewhere"));  // by position: another position
    EXPECT_NE(text(UserInfoViewer::getOpen(), "2/3/9"), "Elsewhere");
    post(profile(5009, 123, "Here"));
    EXPECT_EQ(text(UserInfoViewer::getOpen(), "2/3/9"), "Here");
    ASSERT_TRUE(tapClose(UserInfoViewer::getOpen()));

    // Both negative asks for nothing.
    const size_t sent = requests().size();
    UserInfoViewer_Show(-1, -1);
    EXPECT_EQ(requests().size(), sent);
}

TEST_F(UserInfoViewerTest, ANameCutInsideACharacterShowsAMarkForTheCut) {
    UserInfoViewer_Show(8, -1);
    UserInfoViewer* viewer = UserInfoViewer::getOpen();
    ASSERT_NE(viewer, nullptr);
    frame();
    // Ten three-byte characters and the first two bytes of another fill the
    // name's 32 bytes; the alliance holds a stray byte.
    std::string han;
    for (int i = 0; i < 11; ++i) han += "\xE4\xB8\xAD";
    std::vector<char> rec = profile(8, 1, "");
    std::memcpy(rec.data() + 20, han.data(), 32);
    const char alliance[] = "Orion\xFFPact";
    std::memcpy(rec.data() + 52, alliance, sizeof(alliance));
    post(rec);
    EXPECT_EQ(text(viewer, "2/3/9"), han.substr(0, 30) + "\xEF\xBF\xBD");
    EXPECT_EQ(text(viewer, "2/6/1"), "Orion\xEF\xBF\xBDPact");
}

TEST_F(UserInfoViewerTest, PeaceCountdownAndAllianceButton) {
    UserInfoViewer_Show(7, -1);
    UserInfoViewer* viewer = UserInfoViewer::getOpen();
    ASSERT_NE(viewer, nullptr);
    frame();
    MSG_ROLE_INFO* role = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo();
    role->year = 2026;
    role->month = 12;
    role->day = 28;
    role->serverDayTime = 3600;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->saveServerTime();
    const int now = PlayerInfoCtrl::sharePlayerInfoCtrl()->getServerTime_T();
    ASSERT_GT(now, 100);

    // A peace end in the past: the no-peace text at once and no timer.
    std::vector<char> rec = profile(7, 1, "Pilot");
    put<int32_t>(rec, 96, now - 100);
    post(rec);
    EXPECT_EQ(text(viewer, "2/8/1"), "UserInfoViewer_TEXT0");
    EXPECT_FALSE(viewer->isCountingDown());
    EXPECT_EQ(viewer->getPeaceEnd(), 0);

    // Ahead: counts while it lasts.
    put<int32_t>(rec, 96, now + 3600);
    put<int64_t>(rec, 120, 42);
    post(rec);
    EXPECT_TRUE(viewer->isCountingDown());
    EXPECT_NE(text(viewer, "2/8/1"), "UserInfoViewer_TEXT0");
    ASSERT_TRUE(viewer->getAllianceButton()->getEnabled());

    // The alliance button closes at once and opens the alliance box.
    viewer->retain();
    ASSERT_TRUE(layouttouch::tapReaches(viewer->getAllianceButton()));
    ASSERT_NE(SCorpsInfoBox::getInstance(), nullptr);
    EXPECT_EQ(SCorpsInfoBox::getInstance()->getConsortiaId(), 42);
    EXPECT_EQ(UserInfoViewer::getOpen(), nullptr);
    EXPECT_EQ(viewer->getParent(), nullptr);
    EXPECT_FALSE(viewer->isCountingDown());  // stopped on leaving
    viewer->release();
}
