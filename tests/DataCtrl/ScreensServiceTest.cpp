// The small screen services the hub and the login use: the wait indicator,
// the toast, the HUD's effect queue and dialog stack, the tutorial overlay.
#include <gtest/gtest.h>

#include "DataCtrl/HubTestSupport.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

using hubtest::HubTest;

namespace {

// The root view in a running scene, so its children's timers and actions run.
void runRootView() {
    engine::Scene* scene = engine::Scene::create();
    engine::Stage::get().runScene(scene);
    scene->addChild(MainViewCtrl::shareMainViewCtrl());
    engine::Stage::get().step(0.f);
}

}  // namespace

TEST_F(HubTest, WaitBoxEndsOnItsMessageOrItsTimeout) {
    runRootView();
    SWaitBox::show(4321, 2.0f);
    EXPECT_TRUE(SWaitBox::isShown());
    hub->SendClientMessage(4320);  // another id
    EXPECT_TRUE(SWaitBox::isShown());
    engine::Stage::get().stepFor(1.9f);
    EXPECT_TRUE(SWaitBox::isShown());
    engine::Stage::get().stepFor(0.2f);
    EXPECT_FALSE(SWaitBox::isShown());
    EXPECT_EQ(SWaitBox::waitingFor(), -1);
    // No time-out: only the message ends it, and a hidden box stops observing.
    SWaitBox::show(4321, -1);
    engine::Stage::get().stepFor(60.f);
    EXPECT_TRUE(SWaitBox::isShown());
    hub->SendClientMessage(4321);
    EXPECT_FALSE(SWaitBox::isShown());
    EXPECT_EQ(engine::Notifier::get().observerCount("4321"), 0);
    SWaitBox::hide();  // none: nothing happens
    MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
}

TEST_F(HubTest, ToastSlidesInStaysAndHides) {
    runRootView();
    Alert* alert = Alert::getInstance();
    alert->show("first", 3.5f);
    EXPECT_EQ(alert->getText(), "first");
    const float top = alert->getPositionY();
    engine::Stage::get().stepFor(0.3f);
    EXPECT_TRUE(alert->isVisible());
    EXPECT_NEAR(alert->getPositionY(), top - Alert::kSlideDistance, 0.01);
    // A new call restarts the sequence with the new text.
    engine::Stage::get().stepFor(3.0f);
    alert->show("second", 3.5f);
    EXPECT_EQ(alert->getText(), "second");
    engine::Stage::get().stepFor(3.9f);
    EXPECT_TRUE(alert->isVisible());
    engine::Stage::get().stepFor(0.2f);
    EXPECT_FALSE(alert->isVisible());
    MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
}

TEST_F(HubTest, HudQueuesAtMostTenEffectsAndOneResearchEffect) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    EXPECT_EQ(hud->addExpParticleByIndexAndID(-1, 9), 1);
    EXPECT_EQ(hud->addExpParticleByIndexAndID(-1, 9), 0);  // a research effect already waits
    for (int i = 0; i < 9; ++i) EXPECT_EQ(hud->addExpParticleByIndexAndID(i, 3), 1);
    EXPECT_EQ(hud->waitingParticles(), 10);
    EXPECT_EQ(hud->addExpParticleByIndexAndID(20, 4), 1);  // full: dropped
    EXPECT_EQ(hud->waitingParticles(), 10);

    // Closing the dialogs removes them from their parents, newest first.
    engine::Node* parent = engine::Node::create();
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    parent->addChild(a);
    parent->addChild(b);
    hud->pushDialog(a);
    hud->pushDialog(b);
    EXPECT_EQ(hud->dialogCount(), 2u);
    hud->resetUIData();
    EXPECT_EQ(hud->dialogCount(), 0u);
    EXPECT_TRUE(parent->getChildren().empty());
    MainUICtrl::releaseMainUICtrl();
    EXPECT_FALSE(MainUICtrl::hasInstance());
}

TEST_F(HubTest, TutorialOverlayIsRemovedAndForgotten) {
    STaskGuideUI::releaseInstance();  // none: nothing happens
    engine::Node* parent = engine::Node::create();
    parent->retain();
    parent->addChild(STaskGuideUI::getInstance());
    STaskGuideUI::releaseInstance();
    EXPECT_FALSE(STaskGuideUI::hasInstance());
    EXPECT_TRUE(parent->getChildren().empty());
    parent->release();
}
