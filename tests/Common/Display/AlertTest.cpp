// The toast: a message queued from another thread shows on the next frame,
// slides in, stays its time, slides out and hides; a newer message replaces
// the one on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "Common/Display/Alert.h"
#include "Common/WidgetTestSupport.h"
#include "MainViewCtrl.h"
#include "engine/LabelTTF.h"
#include "engine/MainQueue.h"
#include "engine/Scale9Sprite.h"
#include "engine/Stage.h"

namespace {

class AlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        widgettest::addFrame("alert_bg.png", 20, 20);
        stage.scene()->addChild(MainViewCtrl::shareMainViewCtrl());
    }
    void TearDown() override {
        Alert::releaseInstance();
        MainViewCtrl::releaseMainViewCtrl();
    }
    static void stepFor(float seconds) { engine::Stage::get().stepFor(seconds); }
    static float stripY() { return Alert::getInstance()->getStrip()->getPositionY(); }

    widgettest::WidgetStage stage;
};

TEST_F(AlertTest, QueuedMessageShowsMovesAndGoesAtItsTimes) {
    std::thread worker([] { MainViewCtrl::shareMainViewCtrl()->scheduleAlert("Not enough metal"); });
    worker.join();
    EXPECT_FALSE(MainViewCtrl::shareMainViewCtrl()->isAlertVisible()) << "shown only by the main queue";
    EXPECT_EQ(1u, engine::MainQueue::pending());

    stage.frame();
    Alert* alert = Alert::getInstance();
    EXPECT_EQ(MainViewCtrl::shareMainViewCtrl(), alert->getParent());
    EXPECT_EQ(Alert::kZOrder, alert->getZOrder());
    EXPECT_EQ("Not enough metal", alert->getText());
    EXPECT_TRUE(alert->isShowing());
    EXPECT_FLOAT_EQ(engine::Stage::get().winSize().width, alert->getStrip()->getContentSize().width);
    EXPECT_LE(stripY(), -90.f) << "starts below the bottom edge";

    // Frame by frame from the show: when it is fully in, when it starts out,
    // when it hides; halfway in and out it is at -50.
    const float frame = 1.f / 60.f;
    float in = -1.f, out = -1.f, hidden = -1.f;
    float prev = stripY();
    for (int i = 1; i <= 300 && hidden < 0.f; ++i) {
        stage.frame();
        const float t = i * frame;
        const float y = stripY();
        if (in < 0.f && y == 0.f) in = t;
        if (in >= 0.f && out < 0.f && y < prev) out = t;
        if (!alert->isShowing()) hidden = t;
        if (std::fabs(t - 0.125f) < frame / 2) {
            EXPECT_NEAR(-50.f, y, 7.f) << "halfway in";
        }
        if (out >= 0.f && std::fabs(t - out - 0.125f) < frame / 2) {
            EXPECT_NEAR(-50.f, y, 7.f) << "halfway out";
        }
        prev = y;
    }
    EXPECT_NEAR(Alert::kSlideSeconds, in, 2 * frame);
    EXPECT_NEAR(Alert::kSlideSeconds + MainViewCtrl::kAlertSeconds, out, 3 * frame);
    EXPECT_NEAR(2 * Alert::kSlideSeconds + MainViewCtrl::kAlertSeconds, hidden, 4 * frame);
    EXPECT_FLOAT_EQ(-100.f, stripY());
    EXPECT_FALSE(MainViewCtrl::shareMainViewCtrl()->isAlertVisible());
}

TEST_F(AlertTest, NewerMessageReplacesTheOneOnScreen) {
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    // Two queued before a frame: one queue item, the newer text.
    view->scheduleAlert("first");
    view->scheduleAlert("second");
    EXPECT_EQ(1u, engine::MainQueue::pending());
    stage.frame();
    EXPECT_EQ("second", Alert::getInstance()->getText());

    stepFor(2.f);
    EXPECT_FLOAT_EQ(0.f, stripY());
    // A new one while shown: below the edge at once, in again, its own time.
    view->scheduleAlert("third");
    stage.frame();
    EXPECT_EQ("third", Alert::getInstance()->getText());
    EXPECT_LE(stripY(), -90.f);
    stepFor(0.25f + MainViewCtrl::kAlertSeconds);
    EXPECT_TRUE(Alert::getInstance()->isShowing());
    stepFor(0.3f);
    EXPECT_FALSE(Alert::getInstance()->isShowing());

    // Zero seconds: in and straight out, 0.5 s in all.
    Alert::getInstance()->show("quick", 0.f);
    stepFor(0.25f);
    EXPECT_TRUE(Alert::getInstance()->isShowing());
    stepFor(0.3f);
    EXPECT_FALSE(Alert::getInstance()->isShowing());
}

}  // namespace
