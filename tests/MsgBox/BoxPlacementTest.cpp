// Where the boxes stand once opened as the game opens them, on the project's
// own layouts: every button inside the window, every frame behind its
// content. The purchase boxes of tests/fixtures/spendbox, one table.
#include <functional>

#include "MsgBox/SpendBoxTestSupport.h"
#include "UI/MsgBox/SBuildingQueueWarningBox.h"
#include "UI/MsgBox/SBuildingQueueWarningBoxMin.h"
#include "UI/MsgBox/SBuyBuildQueueBox.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SQuickPayDialog.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "support/BoxPlacement.h"

using namespace spendboxtest;

namespace {

// Opens the purchase boxes from a table and checks that they are visible and stand where they
// should. Each entry sets the player state its box needs, shows it with the shared answers object
// as callback target and returns the box; the loop gives it time to open, measures it and hides
// it. The boxes are singletons, so they stay alive between entries and are released in TearDown.
class SpendBoxPlacementTest : public SpendBoxTest {
protected:
    // Releases come before the base's own teardown, while the stage the boxes were opened on still
    // exists. Releasing here also covers a test that stops early on a failed assertion.
    void TearDown() override {
        SQuickPayDialog::releaseInstance();
        SBuyBuildQueueBox::releaseInstance();
        SBuildingQueueWarningBox::releaseInstance();
        SBuildingQueueWarningBoxMin::releaseInstance();
        SBuyResourceBox::releaseInstance();
        SUseMoneyBox::releaseInstance();
        SpendBoxTest::TearDown();
    }
};

TEST_F(SpendBoxPlacementTest, EveryBoxStandsInsideTheWindowOnItsFrame) {
    hub->getPlayerRoleInfo()->propsPack = 50;
    resources()->credits = 1000;
    resources()->buildQueues = 4;  // one queue left to buy, so the small box opens incomplete
    struct Case {
        const char* box;
        std::function<engine::Node*()> open;
    };
    // The functions capture `this` to reach answers and hub, and run within this test body, so the
    // fixture outlives them.
    const Case cases[] = {
        {"SQuickPayDialog",
         [this]() -> engine::Node* {
             SQuickPayDialog::show(932, 1, "Pay %d?", false, answers, ENGINE_CALLND(Answers::onAnswer),
                                   ENGINE_CALLND(Answers::onCancel));
             return SQuickPayDialog::getInstance();
         }},
        {"SQuickPayDialog price only",
         [this]() -> engine::Node* {
             // The overload without the flag, on the same singleton as the entry above: it also
             // shows that the dialog opens again after being hidden.
             SQuickPayDialog::show(80, 1, "Pay %d?", answers, ENGINE_CALLND(Answers::onAnswer),
                                   ENGINE_CALLND(Answers::onCancel));
             return SQuickPayDialog::getInstance();
         }},
        {"SBuyBuildQueueBox",
         [this]() -> engine::Node* {
             SBuyBuildQueueBox::show(50, "For %d?", answers, ENGINE_CALLND(Answers::onAnswer));
             return SBuyBuildQueueBox::getInstance();
         }},
        {"SBuildingQueueWarningBox",
         [this]() -> engine::Node* {
             // The two queue warning entries need different VIP states, so each sets its own just
             // before opening and does not depend on the order of the table.
             hub->getPlayerInfo()->vipType = -1;
             SBuildingQueueWarningBox* box = SBuildingQueueWarningBox::getSingleton();
             box->showWarningBox("", "The dock ends first.", answers, ENGINE_CALLND(Answers::onAnswer), 30,
                                 0);
             return box;
         }},
        {"SBuildingQueueWarningBoxMin",
         [this]() -> engine::Node* {
             hub->getPlayerInfo()->vipType = 10;
             // The small box is handled through a pointer to the large one's type and takes the
             // same showWarningBox arguments.
             SBuildingQueueWarningBox* box = SBuildingQueueWarningBoxMin::getSingleton();
             box->showWarningBox("", "The dock ends first.", answers, ENGINE_CALLND(Answers::onAnswer), 30,
                                 0);
             return box;
         }},
        {"SBuyResourceBox",
         [this]() -> engine::Node* {
             SBuyResourceBox::show(100, 200, 300, "Buy for %d?", answers, ENGINE_CALLND(Answers::onAnswer),
                                   ENGINE_CALLND(Answers::onCancel));
             return SBuyResourceBox::getInstance();
         }},
        {"SUseMoneyBox",
         [this]() -> engine::Node* {
             // This box is shown by a call on its instance, not by a static show, so the pointer
             // is fetched first and returned.
             SUseMoneyBox* box = SUseMoneyBox::getSingleton();
             box->showUseBox("Speed up", "Finish the dock?", answers, ENGINE_CALLND(Answers::onAnswer), 30, 0,
                             ENGINE_CALLND(Answers::onCancel));
             return box;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        engine::Node* box = c.open();
        // Forty frames let the opening finish, so the check sees the resting place.
        frames(40);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(boxplacement::shown(box));
        // No third argument, unlike for the buttonless award boxes: here the buttons are part of
        // the check.
        boxplacement::expectPlaced(box, c.box);
        // Taken out of view so that it does not stand over the next box, and so that a second
        // entry for the same singleton has to show it anew.
        box->setVisible(false);
    }
}

}  // namespace
