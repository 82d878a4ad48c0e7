// Every control a finger must reach, over the project's own layouts in the
// 960 x 640 window: every screen of the screen catalogue (the main views and
// the HUD, every dialog the factory builds with each of its tabs, the boxes
// and pop-ups), opened as the game opens them. Each visible control that takes
// touches lies inside the window and its frame, and a tap at its centre
// reaches it and no other. A fixture layout with a tab bar moved off the
// window shows the check names the screen and the id path.
#include <functional>
#include <string>
#include <vector>

#include "Common/Layout/LayoutManager.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "LoginScript.h"
#include "ScreenTour.h"
#include "Tour/TourTestSupport.h"
#include "UI/Dialog/SDialogBase.h"
#include "UI/Friend/FriendAuthPage.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Files.h"
#include "support/LayoutTouch.h"
#include "support/ReachCheck.h"
#include "support/RootFrames.h"

namespace {

class ReachTable : public tourtest::TourSceneTest {
protected:
    void SetUp() override {
        TourSceneTest::SetUp();
        seedRows();
    }
    // A few records for the lists to show rows: the scripted server's friend
    // requests and suggested players,
    void seedRows() {
        hub->GetFriendInfoCtrl()->SetSearchPlayerInfoType(1);
        std::vector<std::vector<uint8_t>> records = devserver::LoginScript::pendingRequestRecords();
        records.push_back(devserver::LoginScript::suggestedPlayersRecord());
        // and the login bag with its gems, for the gems page's gem panel.
        std::vector<uint8_t> bag = devserver::LoginScript::bagRecord();
        devserver::LoginScript::addGemsToBag(bag);
        records.push_back(bag);
        for (const std::vector<uint8_t>& r : records) {
            if (r.size() < 4) continue;
            hudtest::post(r[2] | r[3] << 8, std::vector<char>(r.begin(), r.end()));
        }
    }
    // The findings on entry `i` of the tour, opened and let settle (the
    // battle report's panels slide in for two seconds), then closed. The wait
    // box of a request no server answers here is passed by: a tab is tapped
    // once the dialog is open and the wait box gone.
    std::string findings(ScreenTour& tour, size_t i) {
        const ScreenTour::Entry& entry = tour.entries()[i];
        ScreenTour::Entry bare = entry;
        bare.tabTag = -1;
        ScreenTour one({bare});
        const ScreenTour::Opened opened = one.open(0);
        std::string out;
        if (opened.root != nullptr) {
            if (!opened.ok) out = entry.name + ": " + opened.error + "\n";
            one.frames(kSettleFrames);
            SWaitBox::hide();
            engine::Node* root = opened.root;
            if (entry.tabTag >= 0) root = tapTab(entry, root, out);
            if (root != nullptr) {
                SWaitBox::hide();
                out += reachcheck::describe(entry.name, reachcheck::check(root));
            }
            if (entry.kind == ScreenTour::Kind::Home)
                out += reachcheck::describe("HUD", reachcheck::check(hud));
        }
        one.close(0);
        return out;
    }
    // Taps the entry's tab as a player does; the dialog afterwards (as it
    // stands when the tab is missing or off the window, with a line for a
    // missing one), or null with a line when the tap closed the dialog.
    engine::Node* tapTab(const ScreenTour::Entry& entry, engine::Node* dialog, std::string& out) {
        auto* base = dynamic_cast<SDialogBase*>(dialog);
        engine::Node* holder =
            LayoutManager::GetChildByID(entry.tabPath, base ? base->getLayoutRoot() : dialog);
        engine::Node* tab = nullptr;
        if (auto* list = dynamic_cast<SScale9ButtonList*>(holder))
            tab = list->GetButtonByTag(entry.tabTag);
        else if (holder != nullptr)
            tab = holder->getChildByTag(entry.tabTag);
        const std::string where = " tab " + entry.tabPath + "/" + std::to_string(entry.tabTag);
        if (tab == nullptr) {
            out += entry.name + ":" + where + " is missing\n";
            return dialog;
        }
        const engine::Rect2 r = layouttouch::touchRect(tab);
        if (!layouttouch::inWindow(engine::Vec2(r.getMidX(), r.getMidY())))
            return dialog;  // the check names it
        layouttouch::tapNode(tab);
        stepFor(kTabSeconds);
        if (hud->getCurrentDialog() != dialog) {
            out += entry.name + ":" + where + " closed the dialog\n";
            return nullptr;
        }
        return dialog;
    }
    // Long enough for a page's reveal (the activity panels fade in as a scan
    // line passes them).
    static constexpr float kTabSeconds = 1.5f;
    static constexpr int kSettleFrames = 120;
};

}  // namespace

TEST_F(ReachTable, EveryControlOfEveryScreenIsWithinReach) {
    ScreenTour tour;
    ASSERT_GT(tour.size(), 100u);
    std::string out;
    for (size_t i = 0; i < tour.size(); ++i) {
        // Under the tutorial's guide only the guide's target takes a tap (the
        // battle map is the tutorial's battle).
        const ScreenTour::Entry& e = tour.entries()[i];
        if (!e.guided && e.kind != ScreenTour::Kind::Battle) out += findings(tour, i);
    }
    EXPECT_EQ(out, "");
}

TEST_F(ReachTable, ATabBarMovedOffTheWindowIsNamed) {
    installPack({{"xml/UI/Dialog/SFriendDialog.xml",
                  packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/reach/SFriendDialog.xml")}});
    std::vector<ScreenTour::Entry> friends;
    for (const ScreenTour::Entry& e : ScreenTour::catalogue())
        if (e.name == "SFriendDialog-1") friends.push_back(e);
    ASSERT_EQ(friends.size(), 1u);
    ScreenTour tour(friends);
    const std::string out = findings(tour, 0);
    EXPECT_NE(out.find("SFriendDialog-1: off the window 2 "), std::string::npos) << out;
    EXPECT_NE(out.find("SFriendDialog-1: off the window 2/-1/1 "), std::string::npos) << out;
}

TEST_F(ReachTable, TheSampleRowsAreAmongTheControlsChecked) {
    std::vector<ScreenTour::Entry> requests;
    for (const ScreenTour::Entry& e : ScreenTour::catalogue())
        if (e.name == "SFriendDialog-2") requests.push_back(e);
    ASSERT_EQ(requests.size(), 1u);
    ScreenTour::Entry first = requests[0];
    first.tabTag = -1;
    ScreenTour tour({first});
    const ScreenTour::Opened opened = tour.open(0);
    ASSERT_TRUE(opened.ok) << opened.error;
    SWaitBox::hide();
    std::string out;
    ASSERT_EQ(tapTab(requests[0], opened.root, out), opened.root) << out;
    auto* page = dynamic_cast<SDialogBase*>(opened.root);
    ASSERT_NE(page, nullptr);
    auto* requestsPage = dynamic_cast<FriendAuthPage*>(page->FindControl("3/2"));
    ASSERT_NE(requestsPage, nullptr);
    ASSERT_TRUE(requestsPage->isVisible());
    SScale9ButtonList* list = requestsPage->getList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), devserver::LoginScript::kPendingRequests);
    int rowButtons = 0;
    for (engine::Node* c : reachcheck::controls(opened.root))
        for (engine::Node* p = c; p != nullptr; p = p->getParent())
            if (p == list && c != list) ++rowButtons;
    // Each row, its portrait and its accept and refuse buttons.
    EXPECT_EQ(rowButtons, 4 * devserver::LoginScript::kPendingRequests);
    tour.close(0);
}
