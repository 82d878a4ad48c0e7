// The recycle report and warning pop-ups: one instance each on the HUD, the
// report's 2.5 s wait restarted by each show, its tap and back-key hiding,
// the texts in both languages' orders, the warning's answers.
#include "ShipRD/ShipScreensTestSupport.h"
#include "UI/Dialog/Ships/SShipRecycleReport.h"
#include "UI/Dialog/Ships/SShipRecycleWarningBox.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/KeyDispatcher.h"
#include "support/BoxPlacement.h"

namespace {

class RecyclePopupsTest : public shipstest::ShipsTest {};

// Stands in for the dialog that asks the question, and keeps each answer in order so that a test
// can see both the value and how often it was called.
class Answer : public engine::Object {
public:
    // The answer arrives as a pointer to an int. A null pointer is recorded as -9, so a call
    // without an answer cannot pass for button 0 or 1.
    void onAnswer(engine::Node*, void* data) { answers.push_back(data ? *static_cast<int*>(data) : -9); }
    std::vector<int> answers;
};

TEST_F(RecyclePopupsTest, ReportHidesTwoAndAHalfSecondsAfterTheLastShow) {
    SShipRecycleReport::showRecycleReport("Corvette A", 3, 12500, 999);
    SShipRecycleReport* report = SShipRecycleReport::getInstance();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getParent(), hud);
    EXPECT_EQ(report->getZOrder(), SShipRecycleReport::kZOrder);
    EXPECT_EQ(text(report->getLabel(1)), "3 x Corvette A");
    // Amounts from the thousands are shortened, 12500 to 12.5K, while 999 is printed in full.
    EXPECT_EQ(text(report->getLabel(2)), "Metal returned: 12.5K");
    EXPECT_EQ(text(report->getLabel(3)), "He3 returned: 999");
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    EXPECT_TRUE(hud->HasPopupDialog());
    boxplacement::expectPlaced(report, "SShipRecycleReport");

    // The second show comes at 2.0 s and moves the hiding from 2.5 s to 4.5 s. The checks at 4.0 s
    // and 4.6 s stand on either side of that moment.
    stepFor(2.f);
    SShipRecycleReport::showRecycleReport("Lancer B", 1, 5, 6);
    EXPECT_EQ(SShipRecycleReport::getInstance(), report);  // the one instance
    // Showing the report while it is already open must not register it a second time, or one hide
    // would leave the HUD believing that a pop-up is still open.
    EXPECT_EQ(hud->popupCount(), 1u);
    stepFor(2.f);
    EXPECT_TRUE(report->isVisible());  // 4 s after the first show
    stepFor(0.6f);
    EXPECT_FALSE(report->isVisible());
    EXPECT_FALSE(hud->HasPopupDialog());
}

TEST_F(RecyclePopupsTest, ATapOrTheBackKeyHidesTheReportAtOnce) {
    SShipRecycleReport::showRecycleReport("Corvette A", 3, 1, 2);
    SShipRecycleReport* report = SShipRecycleReport::getInstance();
    ASSERT_TRUE(layouttouch::tapNode(report->FindControl("2")));
    EXPECT_FALSE(report->isVisible());
    EXPECT_FALSE(hud->HasPopupDialog());

    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    view->initBeforeLoadingStep1();  // the key handlers on
    view->setLoadingStep(2);         // the back key armed
    // A dialog is opened underneath so that the back key has something else it could close. The
    // key must stop at the pop-up.
    hud->showDialog(70, true);
    frames(3);
    SShipRecycleReport::showRecycleReport("Corvette A", 3, 1, 2);
    engine::KeyDispatcher::get().injectBack();
    EXPECT_FALSE(report->isVisible());
    EXPECT_EQ(hud->getCurrentDialogID(), 70u);  // only the pop-up closed
}

TEST_F(RecyclePopupsTest, AnInstanceDestroyedIsMadeAnewOnTheNextShow) {
    SShipRecycleReport::showRecycleReport("Corvette A", 3, 1, 2);
    SShipRecycleWarningBox::showWarningBox("Corvette A", 3, 1, 2, nullptr, nullptr);
    SShipRecycleReport* report = SShipRecycleReport::getInstance();
    report->hide();
    report->removeFromParentAndCleanup(true);
    SShipRecycleWarningBox::getInstance()->removeFromParentAndCleanup(true);
    // The instance pointers must be reset when the nodes are destroyed, since the next show would
    // otherwise reuse a dead node.
    EXPECT_EQ(SShipRecycleReport::getInstance(), nullptr);
    EXPECT_EQ(SShipRecycleWarningBox::getInstance(), nullptr);
    SShipRecycleReport::showRecycleReport("Lancer B", 1, 1, 2);
    ASSERT_NE(SShipRecycleReport::getInstance(), nullptr);
    EXPECT_EQ(SShipRecycleReport::getInstance()->getParent(), hud);
}

TEST_F(RecyclePopupsTest, WarningAnswersItsCallerAndHides) {
    // The test holds its own reference until the release at the end, so the answers can still be
    // read after the box has hidden.
    Answer* answer = new Answer();
    SShipRecycleWarningBox::showWarningBox("Corvette A", 3, 12500, 40, answer,
                                           ENGINE_CALLND(Answer::onAnswer));
    SShipRecycleWarningBox* box = SShipRecycleWarningBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(text(box->getTextLabel()), "Recycle 3 x Corvette A for 12.5K metal and 40 He3?");
    EXPECT_FALSE(hud->HasPopupDialog());  // not an open pop-up
    boxplacement::expectPlaced(box, "SShipRecycleWarningBox");
    // The value passed to the caller is the index of the button: 1 here, 0 for the other one
    // below.
    ASSERT_TRUE(layouttouch::tapReaches(box->getButton(1)));
    EXPECT_EQ(answer->answers, std::vector<int>{1});
    EXPECT_FALSE(box->isVisible());

    SShipRecycleWarningBox::showWarningBox("Corvette A", 3, 1, 2, answer, ENGINE_CALLND(Answer::onAnswer));
    ASSERT_TRUE(layouttouch::tapReaches(box->getButton(0)));
    EXPECT_EQ(answer->answers, (std::vector<int>{1, 0}));

    // Without a target: it only hides.
    SShipRecycleWarningBox::showWarningBox("Corvette A", 3, 1, 2, nullptr, nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(box->getButton(1)));
    EXPECT_FALSE(box->isVisible());
    // The count stays at 2, which shows that the target of the previous show is not kept when the
    // next one passes none.
    EXPECT_EQ(answer->answers.size(), 2u);
    answer->release();
}

}  // namespace
