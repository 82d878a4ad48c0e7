// The alliance info box against a devserver playing the game server: the
// request 1552, the answer 1553 filling the box (its own layout in assets),
// the join rules, join or apply (1566 / 1567) and the observers' lifetime.
#include <chrono>
#include <functional>
#include <thread>

#include "Common/Controls/CMScale9Button.h"
#include "DataCtrl/BuildRecords.h"
#include "MsgBox/NetBoxTestSupport.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Dialog/Alliance/SCorpsJoinBox.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SCorpsInfoBox.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "support/BoxPlacement.h"
#include "support/LayoutTouch.h"
#include "support/RootFrames.h"

using namespace msgboxtest;

namespace {
constexpr int64_t kAlliance = 0x0000012345678901LL;
constexpr int64_t kHome = 77;

// A 1553 of `size` bytes for the alliance.
std::vector<uint8_t> proclaim(int64_t id, int joinType, size_t size = 377) {
    std::vector<uint8_t> b(size, 0);
    put(b, 0, static_cast<int64_t>(size), 2);
    put(b, 2, 1553, 2);
    put(b, 4, id, 8);
    put(b, 20, 123456789012LL, 8);
    putText(b, 68, "We mine, we fight.", 256);
    put(b, 324, 12, 1);
    put(b, 325, 30, 1);
    put(b, 326, 7, 1);
    put(b, 327, 3, 1);
    put(b, 328, joinType, 1);
    put(b, 329, 4455, 4);
    putText(b, 333, "Orion Pact", 32);
    put(b, 365, 15, 4);
    b.resize(size);
    return b;
}
// A dialog that stands below the box and takes no touch (type 25).
class BelowDialog : public SDialogBase {
public:
    BelowDialog() : SDialogBase("SWaitBox.xml", -75) {}
};
constexpr unsigned kBelow = 25;

std::vector<uint8_t> joinAnswer(int result) {
    std::vector<uint8_t> b;
    put(b, 0, 8, 2);
    put(b, 2, 1567, 2);
    put(b, 4, result, 4);
    return b;
}
}  // namespace

class SCorpsInfoBoxTest : public NetBoxTest {
protected:
    void SetUp() override {
        NetBoxTest::SetUp();
        dialogtest::addFrame("btn_green.png", 180, 56);
        // The popup frames' close button as the atlas has it.
        for (const char* f : {"btn_popup_close.png", "btn_popup_close_down.png"})
            engine::FrameStore::get().removeFrame(f);
        rootframes::addAtlasFrames({"UIImg/UI3.plist"});
        setPlayer(-1, true);
        DialogFactory::shareFactory()->setCreator(kBelow, [] { return new BelowDialog(); });
    }
    void TearDown() override {
        SCorpsInfoBox::releaseInstance();
        NetBoxTest::TearDown();
    }
    // The player's alliance and whether a building of type 6 stands.
    void setPlayer(int64_t alliance, bool building6) {
        MSG_ROLE_INFO role = *PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo();
        role.homeId = kHome;
        role.consortiaId = alliance;
        PlayerInfoCtrl::sharePlayerInfoCtrl()->setPlayerRoleInfo(&role);
        MSG_RESP_BUILDINFO list{};
        list.ownerId = kHome;
        list.count = building6 ? 1 : 0;
        list.entries[0].type = 6;
        list.entries[0].level = 2;
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->SetBuildInfo(&list);
    }
    // Shows the box for an alliance and answers with a 1553 of that join type.
    SCorpsInfoBox* open(int64_t id, int joinType) {
        const size_t before = got(1552).size();
        SCorpsInfoBox::show(id);
        EXPECT_TRUE(waitFor(1552, before + 1));
        EXPECT_TRUE(serverSendsBytes(1553, proclaim(id, joinType)));
        frames(40);
        return SCorpsInfoBox::getInstance();
    }
    static std::string label(SCorpsInfoBox* box, const char* path) {
        engine::LabelTTF* l = nullptr;
        return box->FindControl(&l, path) ? l->getString() : "<none>";
    }
    static std::string title(SCorpsInfoBox* box) {
        engine::LabelTTF* l = nullptr;
        SPopupDialog2* frame = box->getFrame();
        return frame && frame->FindControl(&l, "10", frame->getTitleBar()) ? l->getString() : "<none>";
    }
};

TEST_F(SCorpsInfoBoxTest, AsksForTheAllianceAndFillsFromTheAnswer) {
    SCorpsInfoBox::show(kAlliance);
    ASSERT_TRUE(waitFor(1552));
    const devserver::Record request = got(1552).front();
    EXPECT_EQ(request.bytes.size(), 20u);
    EXPECT_EQ(getLE(request.bytes, 4, 8), kAlliance);
    EXPECT_EQ(SWaitBox::waitingFor(), 1553);
    SCorpsInfoBox* box = SCorpsInfoBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), view);
    EXPECT_EQ(box->getZOrder(), 202);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(hud->hasMsgBox());

    ASSERT_TRUE(serverSendsBytes(1553, proclaim(kAlliance, 2)));
    frames(40);
    EXPECT_FALSE(SWaitBox::isShown());
    EXPECT_EQ(title(box), "Orion Pact");
    EXPECT_EQ(label(box, "2/2/1"), "123456789012");
    EXPECT_EQ(label(box, "2/2/3"), "7");
    EXPECT_EQ(label(box, "2/2/4"), "12/30");
    EXPECT_EQ(label(box, "2/2/5"), "SCorpsText7");
    EXPECT_EQ(label(box, "2/2/6"), "4455");
    EXPECT_EQ(label(box, "3/2/1"), "+15% metal");
    EXPECT_EQ(label(box, "3/6/1"), "+15% research speed");
    EXPECT_EQ(label(box, "3/7"), "We mine, we fight.");
    ASSERT_NE(box->getJoinButton(), nullptr);
    EXPECT_TRUE(box->getJoinButton()->getEnabled());
    boxplacement::expectPlaced(box, "SCorpsInfoBox");

    // A short answer and one for another alliance change nothing.
    std::vector<uint8_t> other = proclaim(kAlliance + 1, 0);
    putText(other, 333, "Other", 32);
    const std::vector<uint8_t> shortOne = proclaim(kAlliance, 0, 300);
    ASSERT_TRUE(serverSendsBytes(1553, shortOne));
    ASSERT_TRUE(serverSendsBytes(1553, other));
    frames(5);
    EXPECT_EQ(title(box), "Orion Pact");
    EXPECT_EQ(label(box, "2/2/5"), "SCorpsText7");
    EXPECT_TRUE(box->getJoinButton()->getEnabled());
    EXPECT_EQ(+box->getProclaim().joinType, 2);

    // A name and a proclamation that fill their fields to the last byte are read no further.
    std::vector<uint8_t> full = proclaim(kAlliance, 1);
    putText(full, 68, std::string(256, 'p'), 256);
    putText(full, 333, std::string(32, 'n'), 32);
    ASSERT_TRUE(serverSendsBytes(1553, full));
    frames(5);
    EXPECT_EQ(title(box), std::string(32, 'n'));
    EXPECT_EQ(label(box, "3/7"), std::string(256, 'p'));
    EXPECT_EQ(label(box, "2/2/5"), "SCorpsText6");
}

// The answer comes while the frame still pops open (its opening lasts about
// 0.25 s; frames of half a millisecond keep it opening while the local
// server answers): once it has opened, the title bar stands with the
// alliance's name on it.
TEST_F(SCorpsInfoBoxTest, TheTitleBarShowsTheNameWhenTheAnswerComesWhileTheBoxOpens) {
    auto slowStepUntil = [](const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (std::chrono::steady_clock::now() < end) {
            frame(0.0005f);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    SCorpsInfoBox::show(kAlliance);
    ASSERT_TRUE(slowStepUntil([this] { return !got(1552).empty(); }));
    SCorpsInfoBox* box = SCorpsInfoBox::getInstance();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(server.sendBytes(proclaim(kAlliance, 2)));
    ASSERT_TRUE(slowStepUntil([box] { return title(box) == "Orion Pact"; }));
    SPopupDialog2* frame = box->getFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->getTitleBar(), nullptr);
    frames(40);
    EXPECT_TRUE(frame->getTitleBar()->isVisible());
    EXPECT_EQ(title(box), "Orion Pact");
}

TEST_F(SCorpsInfoBoxTest, JoinButtonFollowsTheRules) {
    struct Case {
        int64_t alliance;
        bool building6;
        int joinType;
        bool enabled;
        const char* toast;  // after a tap; "" none
    };
    const Case cases[] = {
        {5, true, 2, false, "SCorpsText12"},   // already a member
        {-1, true, 0, false, "SCorpsText13"},  // closed to joining
        {-1, false, 2, true, "SCorpsText11"},  // no building of type 6
        {-1, false, 1, true, "SCorpsText11"},
    };
    for (const Case& c : cases) {
        setPlayer(c.alliance, c.building6);
        SCorpsInfoBox* box = open(kAlliance, c.joinType);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getJoinButton()->getEnabled(), c.enabled) << c.toast;
        if (Alert::hasInstance()) Alert::releaseInstance();
        server.clearReceived();
        ASSERT_TRUE(tapNode(box->getJoinButton()));
        frames(3);
        EXPECT_EQ(toastText(), CCLocalizedString(c.toast, c.toast));
        EXPECT_TRUE(got(1566).empty());
        EXPECT_FALSE(box->getJoinBox()->isVisible());
    }
}

TEST_F(SCorpsInfoBoxTest, InstantJoinClosesTheDialogBelowAndApplicationOnlyToasts) {
    hud->showDialog(kBelow);
    frames(30);
    ASSERT_NE(hud->getCurrentDialog(), nullptr);
    SCorpsInfoBox* box = open(kAlliance, 2);
    ASSERT_TRUE(tapNode(box->getJoinButton()));
    ASSERT_TRUE(waitFor(1566));
    const devserver::Record join = got(1566).front();
    EXPECT_EQ(join.bytes.size(), 276u);
    EXPECT_EQ(getLE(join.bytes, 4, 8), kAlliance);
    EXPECT_EQ(join.bytes[12], 0);
    EXPECT_EQ(SWaitBox::waitingFor(), 1567);

    // Refusals toast and keep everything open; a short answer is ignored.
    for (int result : {1, 2}) {
        ASSERT_TRUE(serverSendsBytes(1567, joinAnswer(result)));
        const std::string key = result == 1 ? "SCorpsJoinPage2" : "SCorpsJoinPage3";
        EXPECT_EQ(toastText(), CCLocalizedString(key.c_str(), key.c_str()));
    }
    Alert::releaseInstance();
    std::vector<uint8_t> shortAnswer = joinAnswer(0);
    shortAnswer.resize(6);
    put(shortAnswer, 0, 6, 2);
    ASSERT_TRUE(serverSendsBytes(1567, shortAnswer));
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(toastText(), "");

    ASSERT_TRUE(serverSendsBytes(1567, joinAnswer(0)));
    frames(60);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    EXPECT_FALSE(box->isVisible());

    // Application (type 1): the embedded join box opens with the alliance; result 0 only toasts.
    hud->showDialog(kBelow);
    frames(30);
    box = open(kAlliance, 1);
    EXPECT_TRUE(box->isVisible());
    server.clearReceived();
    ASSERT_TRUE(tapNode(box->getJoinButton()));
    frames(10);
    EXPECT_TRUE(got(1566).empty());
    SCorpsJoinBox* joinBox = box->getJoinBox();
    ASSERT_NE(joinBox, nullptr);
    EXPECT_TRUE(joinBox->isVisible());
    EXPECT_EQ(joinBox->getConsortiaId(), kAlliance);
    EXPECT_EQ(joinBox->getName(), "Orion Pact");
    EXPECT_EQ(joinBox->getBadge(), 3);
    engine::LabelTTF* name = nullptr;
    ASSERT_NE(joinBox->FindControl(&name, "2"), nullptr);
    EXPECT_EQ(name->getString(), "Orion Pact");
    // The join box stands on the window over the info box; its send button asks to join.
    boxplacement::expectPlaced(joinBox, "SCorpsJoinBox");
    engine::Node* message = joinBox->FindControl("3/1");
    ASSERT_TRUE(layouttouch::tapReaches(message));  // not under the frame's close button
    ASSERT_TRUE(layouttouch::tap(joinBox->GetContent(), "5"));
    ASSERT_TRUE(waitFor(1566));
    EXPECT_EQ(getLE(got(1566).front().bytes, 4, 8), kAlliance);
    EXPECT_FALSE(joinBox->isVisible());
    ASSERT_TRUE(serverSendsBytes(1567, joinAnswer(0)));
    frames(30);
    EXPECT_EQ(toastText(), CCLocalizedString("SCorpsJoinPage1", "SCorpsJoinPage1"));
    EXPECT_NE(hud->getCurrentDialog(), nullptr);
    EXPECT_TRUE(box->isVisible());
}

TEST_F(SCorpsInfoBoxTest, FrameCloseHidesTheBoxAndDropsItsObservers) {
    hud->showDialog(kBelow);
    frames(30);
    SCorpsInfoBox* box = open(kAlliance, 2);
    ASSERT_TRUE(box->isVisible());
    ASSERT_NE(box->getFrame(), nullptr);
    EXPECT_GE(hud->popupCount(), 1u);
    box->getFrame()->RunCloseAcion();
    frames(60);
    EXPECT_FALSE(box->isVisible());

    // Answers meant for another screen change nothing here.
    ASSERT_TRUE(serverSendsBytes(1567, joinAnswer(0)));
    std::vector<uint8_t> other = proclaim(kAlliance, 0);
    putText(other, 333, "Changed", 32);
    ASSERT_TRUE(serverSendsBytes(1553, other));
    frames(60);
    EXPECT_NE(hud->getCurrentDialog(), nullptr);
    EXPECT_EQ(+box->getProclaim().joinType, 2);
    EXPECT_EQ(title(box), "Orion Pact");

    // The next show asks again and shows the frame again; a second alliance overwrites every field.
    const int64_t second = kAlliance + 5;
    box = open(second, 0);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->getFrame()->isVisible());
    EXPECT_EQ(getLE(got(1552).back().bytes, 4, 8), second);
    EXPECT_EQ(+box->getProclaim().consortiaId, second);
    EXPECT_EQ(label(box, "2/2/5"), "SCorpsText5");
    EXPECT_FALSE(box->getJoinButton()->getEnabled());

    engine::Notifier::get().post("2647");
    EXPECT_EQ(SCorpsInfoBox::getInstance(), nullptr);
}
