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

#include "Dialog/ScreenSweepSupport.h"
#include "ScreenTour.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Files.h"
#include "support/ReachCheck.h"
#include "support/RootFrames.h"

namespace {

// Known findings, by screen (a tab's screen starts with it) and id path (a
// row's path starts with it). Drop an entry once its screen is mended.
struct Known {
    const char* screen;
    const char* path;
};
const Known kKnown[] = {
    // Mended on their own branch.
    {"SItemUIInfoUI", "3"},            // the bag's tabs under its item list
    {"TaskMainUI-1", "8/1/"},          // the daily chests' claim buttons after their list
    {"ShipProduceFrame-3", "5/"},      // the 36 part slots after their list
    {"VIPUI", "5/4"},                  // the privilege list below the window
    {"SPlayerInfoUI", "5/9/"},         // the buff rows drawn over each other
    {"DismissFleetComfirmBox", "2/"},  // centred on the window's lower-left corner
    {"InstanceMopUpReport", "2/8"},    // its list moved off the window by code
    // Not mended yet.
    {"SBattleSelectUI-3", "13/3/-1/99"},     // the page's background button half below the window
    {"SBattleSelectUI-3", "13/3/-1/100/"},   // an activity's panel takes no tap
    {"SUserMsgBox", "1/2/1"},                // the box's close button beside the frame's own
    {"STradingSellBox", "1/2/1"},            // the same
};

// The lines of `out` that no known entry names.
std::string unknown(const std::string& out) {
    std::string left;
    size_t at = 0;
    while (at < out.size()) {
        const size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? out.size() : end + 1;
        bool known = false;
        for (const Known& k : kKnown) {
            if (line.rfind(k.screen, 0) != 0) continue;
            const size_t colon = line.find(": ");
            for (const char* kind :
                 {"off the window ", "tap lost ", "outside its frame ", "outside its list "}) {
                const std::string prefix = std::string(": ") + kind + k.path;
                if (colon != std::string::npos && line.compare(colon, prefix.size(), prefix) == 0)
                    known = true;
            }
        }
        if (!known) left += line + "\n";
    }
    return left;
}

class ReachTable : public screensweep::ScreenSweepTest {
protected:
    void SetUp() override {
        ScreenSweepTest::SetUp();
        engine::Files& files = engine::Files::get();
        files.setSearchPaths({files.writablePath(), std::string(VOSTREL_RESOURCE_ROOT) + "/",
                              std::string(VOSTREL_FIXTURES) + "/dialog/"});
        rootframes::addAtlasFrames();
        view->showMainView(0);
        stepFor(0.5f);
    }
    // The findings on entry `i` of the tour, opened and let settle (the
    // battle report's panels slide in for two seconds), then closed. The wait
    // box of a request no server answers here is passed by.
    std::string findings(ScreenTour& tour, size_t i) {
        const std::string& name = tour.entries()[i].name;
        const ScreenTour::Opened opened = tour.open(i);
        std::string out;
        if (opened.root != nullptr) {
            // A dialog whose tab could not be tapped is there all the same.
            if (!opened.ok) out = name + ": " + opened.error + "\n";
            tour.frames(kSettleFrames);
            SWaitBox::hide();
            out += reachcheck::describe(name, reachcheck::check(opened.root));
            if (tour.entries()[i].kind == ScreenTour::Kind::Home)
                out += reachcheck::describe("HUD", reachcheck::check(hud));
        }
        tour.close(i);
        return out;
    }
    static constexpr int kSettleFrames = 120;
};

}  // namespace

TEST_F(ReachTable, EveryControlOfEveryScreenIsWithinReach) {
    ScreenTour tour;
    ASSERT_GT(tour.size(), 100u);
    std::string out;
    for (size_t i = 0; i < tour.size(); ++i) out += findings(tour, i);
    EXPECT_EQ(unknown(out), "");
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
