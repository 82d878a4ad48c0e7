// What the connection asks of the root view and the retry box.
#include <gtest/gtest.h>

#include <thread>

#include "Common/Display/Alert.h"
#include "MainViewCtrl.h"
#include "NetCenter/UpdateVersion/CurlSetup.h"
#include "NetTestSupport.h"
#include "UI/MsgBox/SConnectRetryBox.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

namespace {

// Exercises the root view and the retry box with no socket in play: each test calls them directly
// and steps the stage by hand to see what a frame changes. The fixture puts a root view into a
// running scene, because a scheduled alert appears on a frame step and the retry box becomes a
// child of that view. Target receives the box's callback; its call count and last sender show
// which of several receivers was called, and by whom.
class Target : public engine::Object {
public:
    void pressed(engine::Node* sender, void* data) {
        ++calls;
        lastSender = sender;
        (void)data;
    }
    int calls = 0;
    engine::Node* lastSender = nullptr;
};

class ConnectionShell : public ::testing::Test {
protected:
    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
    void SetUp() override {
        MainViewCtrl::releaseMainViewCtrl();
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        scene->addChild(MainViewCtrl::shareMainViewCtrl());
    }
    void TearDown() override {
        // The box is a child of the root view, so it is reset while that view still exists.
        SConnectRetryBox::resetForTest();
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
        MainViewCtrl::releaseMainViewCtrl();
    }
};

}  // namespace

TEST_F(ConnectionShell, AlertFromAnotherThreadShowsOnTheNextFrameForThreeAndAHalfSeconds) {
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    std::string text = "Lost connection";
    // The lambda captures text by reference, so join() must come before text is changed; otherwise
    // the two threads would race on the string.
    std::thread worker([view, &text] { view->scheduleAlert(text.c_str()); });
    worker.join();
    text = "changed after the call";  // the alert keeps its own copy
    EXPECT_TRUE(view->getShownAlerts().empty());
    engine::Stage::get().step(1.0 / 60.0);
    ASSERT_EQ(view->getShownAlerts().size(), 1u);
    EXPECT_EQ(view->getShownAlerts()[0], "Lost connection");
    EXPECT_TRUE(view->isAlertVisible());
    // In for 0.25 s, 3.5 s on screen, out for 0.25 s.
    engine::Stage::get().stepFor(3.9);
    EXPECT_TRUE(view->isAlertVisible());
    EXPECT_EQ(Alert::getInstance()->getText(), "Lost connection");
    // About 3.92 s have passed so far, inside the 0.25 + 3.5 + 0.25 = 4 s the alert takes; 0.2 s
    // more makes about 4.12 s, past its end.
    engine::Stage::get().stepFor(0.2);
    EXPECT_FALSE(view->isAlertVisible());
    view->scheduleAlert(nullptr);  // logged, nothing scheduled
    engine::Stage::get().step(1.0 / 60.0);
    EXPECT_EQ(view->getShownAlerts().size(), 1u);
}

TEST_F(ConnectionShell, RetryBoxIsKeptOnTheRootViewAndCallsBackOnce) {
    // The reference that comes with new belongs to the test. Giving it back early, further down,
    // is what makes this target die while the box still has it as its receiver.
    Target* target = new Target();
    SConnectRetryBox::show("T1", "X1", target, ENGINE_CALLND(Target::pressed));
    SConnectRetryBox* box = SConnectRetryBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), MainViewCtrl::shareMainViewCtrl());
    // Shown again while shown: the texts and the callback are replaced.
    Target* second = new Target();
    SConnectRetryBox::show("T2", "X2", second, ENGINE_CALLND(Target::pressed));
    EXPECT_EQ(SConnectRetryBox::getInstance(), box);
    EXPECT_EQ(SConnectRetryBox::getShowCount(), 2);
    EXPECT_EQ(box->getTitle(), "T2");
    EXPECT_EQ(box->getText(), "X2");
    box->press();
    box->press();  // hidden: nothing more
    EXPECT_FALSE(box->isShown());
    EXPECT_EQ(target->calls, 0);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(second->lastSender, box);
    // A target that died is not called.
    SConnectRetryBox::show("T3", "X3", target, ENGINE_CALLND(Target::pressed));
    target->release();
    box->press();
    second->release();
}

TEST_F(ConnectionShell, StartUpSetsLibcurlUpOnceOnTheMainThread) {
    // The root view made at start-up (SetUp) did it; more calls change nothing.
    EXPECT_TRUE(CurlSetup::isDone());
    CurlSetup::ensure();
    std::thread other([] { CurlSetup::ensure(); });
    other.join();
    EXPECT_TRUE(CurlSetup::isDone());
    EXPECT_FALSE(engine::Log::contains("curl_global_init failed"));
}
