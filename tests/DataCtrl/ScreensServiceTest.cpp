// The small screen services the hub and the login use: the wait indicator,
// the toast, the HUD's effect queue and dialog stack, the tutorial overlay.
#include <gtest/gtest.h>

#include "DataCtrl/HubTestSupport.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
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

TEST_F(HubTest, ToastStripSlidesUpFromBelowStaysAndSlidesAway) {
    engine::Stage::get().setFrameSize(1136, 640);
    // The strip image: a 20 x 20 frame on its own texture.
    engine::Texture* texture = engine::Texture::create("/alert.png", 20, 20);
    engine::FrameStore::get().addFrame(engine::SpriteFrame::create(texture, engine::Rect2(0, 0, 20, 20)),
                                       "alert_bg.png");
    runRootView();
    Alert* alert = Alert::getInstance();
    EXPECT_EQ(alert->getParent(), MainViewCtrl::shareMainViewCtrl());
    EXPECT_EQ(alert->getZOrder(), 204);
    engine::Scale9Sprite* strip = alert->getStrip();
    ASSERT_NE(strip->getBatchNode(), nullptr);  // made from the frame
    EXPECT_EQ(strip->getCapInsets().origin.y, 5);
    EXPECT_EQ(strip->getContentSize().width, 1136);
    EXPECT_EQ(strip->getContentSize().height, 100);
    EXPECT_EQ(alert->getLabel()->getParent(), strip);
    EXPECT_EQ(alert->getLabel()->getPositionX(), 568);
    EXPECT_EQ(alert->getLabel()->getPositionY(), 50);
    EXPECT_EQ(alert->getLabel()->getFontSize(), 28);
    EXPECT_FALSE(alert->isShowing());

    // Width measured at first use: a later window change does not resize it.
    engine::Stage::get().setFrameSize(960, 640);
    alert->show("first", 3.5f);
    EXPECT_EQ(alert->getText(), "first");
    EXPECT_EQ(strip->getPositionY(), -100);
    engine::Stage::get().step(1.f / 60);
    EXPECT_TRUE(alert->isShowing());
    engine::Stage::get().stepFor(0.25f);
    EXPECT_EQ(strip->getPositionY(), 0);
    EXPECT_EQ(strip->getContentSize().width, 1136);
    // A new call replaces the toast: the strip jumps below the edge again.
    engine::Stage::get().stepFor(2.0f);
    alert->show("gone", 1.0f);
    alert->show("second", 3.5f);  // same frame: only the second counts
    EXPECT_EQ(alert->getText(), "second");
    EXPECT_EQ(strip->getPositionY(), -100);
    engine::Stage::get().stepFor(3.7f);
    EXPECT_TRUE(alert->isShowing());
    EXPECT_EQ(strip->getPositionY(), 0);
    engine::Stage::get().stepFor(0.2f);
    EXPECT_LT(strip->getPositionY(), 0);
    EXPECT_TRUE(alert->isShowing());
    engine::Stage::get().stepFor(0.1f + 1.f / 60);
    EXPECT_FALSE(alert->isShowing());
    EXPECT_EQ(strip->getPositionY(), -100);

    // No time on screen: in and straight out, half a second in all.
    alert->show("quick", 0.f);
    engine::Stage::get().stepFor(0.25f + 1.f / 60);
    EXPECT_TRUE(alert->isShowing());
    engine::Stage::get().stepFor(0.25f);
    EXPECT_FALSE(alert->isShowing());

    // Hidden for good: the next use builds a fresh toast in the root view.
    alert->hide();
    EXPECT_FALSE(Alert::hasInstance());
    Alert* fresh = Alert::getInstance();
    EXPECT_EQ(fresh->getParent(), MainViewCtrl::shareMainViewCtrl());
    EXPECT_EQ(MainViewCtrl::shareMainViewCtrl()->getChildren().size(), 1u);
    EXPECT_EQ(fresh->getStrip()->getContentSize().width, 960);
    fresh->hide();
    MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
}

TEST_F(HubTest, ToastWithoutItsImageStillShowsTheText) {
    runRootView();
    Alert* alert = Alert::getInstance();
    EXPECT_TRUE(engine::Log::contains("Alert::init() no frame alert_bg.png"));
    alert->show("text", 1.f);
    engine::Stage::get().stepFor(0.5f);
    EXPECT_TRUE(alert->isShowing());
    EXPECT_EQ(alert->getText(), "text");
    alert->hide();
    MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
}

TEST_F(HubTest, HudQueuesAtMostTenEffectsAndOneResearchEffect) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    EXPECT_EQ(hud->addExpParticleByIndexAndID(-1, 9), 1);
    EXPECT_EQ(hud->addExpParticleByIndexAndID(-1, 9), 1);  // a research effect already waits: dropped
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
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    EXPECT_EQ(guide->getParent(), hud);
    const size_t children = hud->getChildren().size();
    STaskGuideUI::releaseInstance();
    EXPECT_FALSE(STaskGuideUI::hasInstance());
    EXPECT_EQ(hud->getChildren().size(), children - 1);
    MainUICtrl::releaseMainUICtrl();
}
