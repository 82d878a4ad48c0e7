// Every control a finger must reach, over the project's own layouts in the
// 960 x 640 window: the main views, the HUD and every dialog the factory
// builds with each of its tabs, opened as the game opens them. Each visible
// control that takes touches lies inside the window and its frame, and a tap
// at its centre reaches it and no other. A fixture layout with a tab moved off
// the window shows the check names the screen and the id path.
#include <functional>
#include <string>
#include <vector>

#include "Common/SRadioButtonList.h"
#include "Common/SScale9RadioButtonList.h"
#include "Common/SScale9ToggleButton.h"
#include "Common/SToggleButton.h"
#include "Dialog/ScreenSweepSupport.h"
#include "UI/Friend/SFriendDialog.h"
#include "UI/MsgBox/SWaitBox.h"
#include "support/LayoutTouch.h"
#include "support/ReachCheck.h"
#include "support/RootFrames.h"

namespace {

// Findings of screens whose mend is under way elsewhere, by screen (a tab's
// screen starts with it) and id path (a row's path starts with it). Drop an
// entry once its screen is mended.
struct Known {
    const char* screen;
    const char* path;
};
const Known kKnown[] = {
    {"SItemUIInfoUI", "3"},            // the bag's tabs under its item list
    {"TaskMainUI tab 1", "8/1/"},      // the daily chests' claim buttons after their list
    {"ShipProduceFrame tab 3", "5/"},  // the 36 part slots after their list
    {"VIPUI", "5/4"},                  // the privilege list below the window
    {"SPlayerInfoUI", "5/9/"},         // the buff rows drawn over each other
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
        rootframes::addAtlasFrames();
    }
    // The findings on the screen as it stands, one line each.
    // The wait box of a request no server answers here is passed by.
    static std::string findings(const std::string& screen, engine::Node* root) {
        if (root == nullptr) return "";
        SWaitBox::hide();
        return reachcheck::describe(screen, reachcheck::check(root));
    }
    // The dialog of the type, then each entry of each tab bar it shows,
    // tapped as a player taps it.
    std::string dialogFindings(int type) {
        const std::string name = DialogFactory::className(type);
        hud->showDialog(static_cast<unsigned>(type));
        stepFor(2.5f);
        engine::Node* dialog = hud->getCurrentDialog();
        std::string out = findings(name, dialog);
        if (dialog != nullptr) {
            for (engine::Node* bar : tabBars(dialog)) {
                const std::string barPath = layouttouch::idPath(bar);
                for (engine::Node* tab : bar->getChildren()) {
                    if (!tab->isVisible() || !isTab(tab)) continue;
                    if (hud->getCurrentDialog() != dialog) break;
                    if (!layouttouch::inWindow(centreOf(tab))) continue;  // the check names it
                    layouttouch::tapNode(tab);
                    stepFor(0.3f);
                    if (hud->getCurrentDialog() != dialog) break;
                    out += findings(name + " tab " + std::to_string(tab->getTag()), dialog);
                }
            }
        }
        hud->hideDialog();
        hud->ClosePopupDialog();
        stepFor(0.2f);
        return out;
    }
    static bool isTab(engine::Node* n) {
        return dynamic_cast<SScale9ToggleButton*>(n) != nullptr || dynamic_cast<SToggleButton*>(n) != nullptr;
    }
    static engine::Vec2 centreOf(engine::Node* n) {
        const engine::Rect2 r = layouttouch::touchRect(n);
        return engine::Vec2(r.getMidX(), r.getMidY());
    }
    // The tab bars shown below `root`: radio lists of a few toggles.
    static std::vector<engine::Node*> tabBars(engine::Node* root) {
        std::vector<engine::Node*> out;
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (!n->isVisible()) return;
            if (auto* list = dynamic_cast<SScale9RadioButtonList*>(n)) {
                if (engine::Node* content = list->getContentNode()) out.push_back(content);
            } else if (auto* list = dynamic_cast<SRadioButtonList*>(n)) {
                if (engine::Node* content = list->getContentNode()) out.push_back(content);
            }
            for (engine::Node* child : n->getChildren()) walk(child);
        };
        walk(root);
        return out;
    }
};

}  // namespace

TEST_F(ReachTable, EveryControlOfEveryScreenIsWithinReach) {
    std::string out;
    for (int mainView : {1, 0}) {
        view->showMainView(mainView);
        stepFor(1.f);
        out += findings(mainView == 1 ? "home view" : "space port", view->getCurrentViewNode());
        out += findings("HUD", hud);
    }
    DialogFactory* factory = DialogFactory::shareFactory();
    for (int type = 0; type < DialogFactory::kTypeCount; ++type) {
        if (!factory->hasCreator(type)) continue;
        out += dialogFindings(type);
    }
    EXPECT_EQ(unknown(out), "");
}

TEST_F(ReachTable, ATabMovedOffTheWindowIsNamed) {
    installPack({{"xml/UI/Dialog/SFriendDialog.xml",
                  packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/reach/SFriendDialog.xml")}});
    const std::string out = dialogFindings(SFriendDialog::kDialogType);
    const std::string screen = DialogFactory::className(SFriendDialog::kDialogType);
    EXPECT_NE(out.find(screen + ": off the window 2 "), std::string::npos) << out;
    EXPECT_NE(out.find(screen + ": off the window 2/-1/1 "), std::string::npos) << out;
}
