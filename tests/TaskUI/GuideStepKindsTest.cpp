// The step kinds that steer other screens (home map, space port, dispatch
// dialog, HUD queue buttons), pointer placement, the opening redirects and
// the building and chat targets.
#include <cstring>

#include "TaskUI/GuideTestSupport.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "MainViewCtrl.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/Guide/GuideEvent.h"
#include "UI/Dialog/BattleHub/SDispatchFleetUI.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/RegisterUI.h"
#include "engine/Sprite.h"

namespace {

using guidetest::GuideTest;

// Adds two helpers to the shared guide fixture: one stores a building record for the player, the
// other puts the home map on the test's screen layer. The tests start a guide by its number and
// read back the step, the pointer and the screen it steers.
class GuideKindsTest : public GuideTest {
protected:
    // Gives the building controller a record with exactly one level 1 building of the given type.
    // Guides look at this record when they start, so call it before StartTaskGuide.
    void ownBuilding(int type) {
        PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        MSG_RESP_BUILDINFO* builds = new MSG_RESP_BUILDINFO();
        // Clearing comes before the assignments below, so the remaining entries and fields are
        // zero rather than heap garbage.
        std::memset(builds, 0, sizeof(*builds));
        builds->head.usSize = sizeof(MSG_RESP_BUILDINFO);
        // The owner is read from the role record, so the buildings belong to the player's own home
        // id.
        builds->ownerId = static_cast<uint64_t>(hub->getPlayerRoleInfo()->homeId);
        builds->count = 1;
        builds->entries[0].type = static_cast<uint8_t>(type);
        builds->entries[0].level = 1;
        hub->GetBulidInfoCtrl()->SetBuildInfo(builds);
        // The test still owns the record after handing it over, so builds must not be used past
        // this point.
        delete builds;
    }
    // Parents the shared home map under the screen layer and returns it; no new map is made.
    HomeCtrl* homeOnScreen() {
        HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
        screen->addChild(home);
        return home;
    }
};

// Walks both steps of guide 50: step 0 moves the map, step 1 waits for the tap on the building.
TEST_F(GuideKindsTest, Type22CentresTheHomeMapOnTheGuidesBuildingThenAdvances) {
    HomeCtrl* home = homeOnScreen();
    // The tap at local (30, 30) further down lies inside this 120 by 160 frame.
    guidetest::addFrame("guide_building.png", 120, 160);
    Kv2Build* building = Kv2Build::createBuilding(7);
    building->setPosition(100, 100);
    home->addBuilding(building);
    frame();  // the image arrives
    guide()->StartTaskGuide(50);
    EXPECT_EQ(guide()->getBuildID(), 7);
    ASSERT_EQ(guide()->getCurrentStep(), 0);
    // The building is registered as target 1 while step 0 is still current, before the map has
    // finished moving.
    EXPECT_EQ(guide()->getGuideNode(1), building);
    // Thirty frames of 1/60 s give 0.5 s, the sum of both parts.
    frames(30);  // 0.1 s to scale 1, then 0.4 s
    const engine::Size2 win = engine::Stage::get().winSize();
    // The building's middle comes to the window's centre.
    const engine::Vec2 world = building->convertToWorldSpace(engine::Vec2());
    // The local origin is compared as it is on x, while y adds half the content height, so the
    // origin is expected at the middle of the building's bottom edge.
    EXPECT_NEAR(world.x, win.width / 2, 1);
    EXPECT_NEAR(world.y + building->getContentSize().height / 2, win.height / 2, 1);
    ASSERT_EQ(guide()->getCurrentStep(), 1);
    // A tap on the building selects it on the home map and leaves the step.
    ASSERT_TRUE(guide()->canOperate());
    tapAt(building->getBuildingSprite()->convertToWorldSpace(engine::Vec2(30, 30)));
    EXPECT_EQ(home->getCurrentBuild(), building);
    // Leaving the last step ends the guide, which shows as task id -1.
    EXPECT_EQ(guide()->getTaskID(), -1);
}

// With isVisiting set before the start, the return home and the move to step 1 must both happen
// inside StartTaskGuide: no frame is stepped and no building stands on the map.
TEST_F(GuideKindsTest, Type22AwayFromTheOwnSpaceReturnsHomeAndAdvances) {
    homeOnScreen();
    GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting = true;
    guide()->StartTaskGuide(50);
    EXPECT_TRUE(hud->isOnOwnSpace());
    EXPECT_EQ(guide()->getCurrentStep(), 1);
}

// The port is already in view here, so the guide is at step 1 as soon as it starts and step 0
// needs no waiting.
TEST_F(GuideKindsTest, Type21OnTheSpacePortRegistersTheGateAndSelectsOnThePort) {
    SpacePortCtrl* port = SpacePortCtrl::sharedSpacePortCtrl();
    screen->addChild(port);
    Kv2Build* gate = Kv2Build::createBuilding(SpacePortCtrl::kSpaceGateType);
    gate->setPosition(400, 300);
    port->addBuilding(gate);
    frame();  // the image arrives
    // Precondition of the case: having the port on the scene is enough for it to count as the main
    // view, without a call to showMainView.
    ASSERT_EQ(STaskGuideUI::getMainView(), STaskGuideUI::kViewSpacePort);
    guide()->StartTaskGuide(51);
    ASSERT_EQ(guide()->getCurrentStep(), 1);
    EXPECT_EQ(guide()->getGuideNode(1), gate);
    EXPECT_TRUE(guide()->getPointer()->isVisible());
    // The gate's position in the port doubles as a window point, which holds as long as the port's
    // origin is the window's origin.
    tapAt(engine::Vec2(400, 300));
    EXPECT_EQ(port->getCurrentBuild(), gate);
    EXPECT_EQ(guide()->getTaskID(), -1);
}

// One showNext call takes guide 52 from step 0 to step 2 and makes the dialog's panel visible
// again on the way.
TEST_F(GuideKindsTest, TheDispatchDialogOpensAndShowsItsPanelAgain) {
    guide()->StartTaskGuide(52);
    ASSERT_EQ(guide()->getCurrentStep(), 0);
    SDispatchFleetUI* dispatch = dynamic_cast<SDispatchFleetUI*>(hud->getCurrentDialog());
    ASSERT_NE(dispatch, nullptr);
    EXPECT_EQ(SDispatchFleetUI::getTargetPlayer(), -1);
    EXPECT_TRUE(SDispatchFleetUI::getTargetFlag());
    EXPECT_FALSE(guide()->getPointer()->isVisible());
    ASSERT_NE(dispatch->getMainPanel(), nullptr);
    // Hiding the panel first means that its visibility after showNext can come from the guide
    // alone.
    dispatch->showUI(false);
    guide()->showNext(0);
    EXPECT_TRUE(dispatch->getMainPanel()->isVisible());
    EXPECT_EQ(guide()->getCurrentStep(), 2);
}

// The step runs by time: it reveals the button's panel, keeps the pointer hidden and takes no taps
// until it moves on.
TEST_F(GuideKindsTest, AQueueButtonStepShowsItsPanelAndAdvancesAfterASecond) {
    engine::Node* panel = engine::Node::create();
    panel->setVisible(false);
    screen->addChild(panel);
    CMScale9Button* button = addCMButton(300, 200, panel);
    // The last argument is the number of parent levels; one level above the button is the hidden
    // panel that the step has to show.
    guide()->setGuideCMScale9Button(43, button, 1);
    guide()->StartTaskGuide(53);
    ASSERT_EQ(guide()->getCurrentStep(), 0);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(guide()->getPointer()->isVisible());
    EXPECT_FALSE(guide()->canOperate());
    tapAt(layouttouch::worldCentre(button));  // swallowed: the step runs by its timer
    EXPECT_EQ(taps.taps, 0);
    // 62 frames are about 1.03 s, just past the one second the step lasts.
    frames(62);
    EXPECT_EQ(guide()->getCurrentStep(), 1);
}

TEST_F(GuideKindsTest, PointerPlacementFollowsTheEdgesAndType54UsesTheSecondPointer) {
    const engine::Size2 win = engine::Stage::get().winSize();
    struct Case {
        float x, y;
        // A scaleY of -1 means the pointer is turned upside down, expected for the button near the
        // top edge.
        float wantX, wantY, scaleY;
    };
    // Button 120 x 60 centred at (x, y): its rectangle is cut 10 inside the
    // right and top edges before the pointer goes to the centre.
    const Case cases[] = {
        {300, 200, 300, 200, 1},
        {win.width - 30, 200, (win.width - 90 + win.width - 10) / 2, 200, 1},
        {300, win.height - 40, 300, (win.height - 70 + win.height - 10) / 2, -1},
    };
    // Second case: the button spans width - 90 to width + 30, is cut at width - 10, and its centre
    // becomes width - 50. Third case: it spans height - 70 to height - 10, so the cut changes
    // nothing and the centre stays at height - 40.
    for (const Case& c : cases) {
        CMScale9Button* b = addCMButton(c.x, c.y);
        // Each pass registers a new button under the same target 80 and restarts guide 56, so the
        // pointer has to follow the latest registration.
        guide()->setGuideCMScale9Button(80, b, 0);
        guide()->StartTaskGuide(56);
        EXPECT_NEAR(guide()->getPointer()->getPosition().x, c.wantX, 0.5) << c.x << "," << c.y;
        EXPECT_NEAR(guide()->getPointer()->getPosition().y, c.wantY, 0.5) << c.x << "," << c.y;
        EXPECT_EQ(guide()->getPointer()->getScaleY(), c.scaleY) << c.x << "," << c.y;
    }
    CMScale9Button* slider = addCMButton(400, 300);
    guide()->setGuideCMScale9Button(54, slider, 0);
    guide()->StartTaskGuide(54);
    EXPECT_TRUE(guide()->getPointer2()->isVisible());
    EXPECT_FALSE(guide()->getPointer()->isVisible());
    // The button covers x 340 to 460 and y 270 to 330. The second pointer belongs at its lower
    // left corner, shifted left by the pointer's own width.
    EXPECT_NEAR(guide()->getPointer2()->getPosition().x, 340 - guide()->getPointer2()->getContentSize().width,
                0.5);
    EXPECT_NEAR(guide()->getPointer2()->getPosition().y, 270, 0.5);
}

TEST_F(GuideKindsTest, TheParentLevelCountRedrawsTheRowAboveTheMask) {
    engine::Sprite* row = engine::Sprite::createWithSpriteFrameName("btn_below.png");
    row->setPosition(300, 200);
    screen->addChild(row);
    // The button is a child of the row, so the level count of 1 below selects the row and not just
    // the button.
    CMScale9Button* button = addCMButton(10, 10, row);
    guide()->setGuideCMScale9Button(55, button, 1);
    guide()->StartTaskGuide(30);
    frame();
    // One draw comes from the normal pass over the scene, the second has to follow the mask's
    // draw, or the row would stay covered.
    EXPECT_EQ(drawsOf(row), 2);
    EXPECT_GT(lastDrawOf(row), lastDrawOf(guide()->getMask()));
}

// Guide 1 leads to 2 for a named player with saved progress 0; once a type 7 building is on
// record, 2 leads further.
TEST_F(GuideKindsTest, TheOpeningRedirectsFollowTheNameAndTheSavedProgress) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    hub->getPlayerInfo()->nameState = 1;
    hub->getPlayerRoleInfo()->guide = 0;
    guide()->StartTaskGuide(1);
    EXPECT_EQ(guide()->getTaskID(), 2);
    ASSERT_EQ(guide()->getSteps().size(), 1u);
    EXPECT_EQ(guide()->getSteps()[0].Type, 81);
    EXPECT_TRUE(guide()->hasGuide(2));
    ownBuilding(7);
    // The answer for guide 2 changes with the building record alone, while guide 1000 remains
    // available.
    EXPECT_FALSE(guide()->hasGuide(2));
    EXPECT_TRUE(guide()->hasGuide(1000));
    guide()->StartTaskGuide(2);
    EXPECT_EQ(guide()->getTaskID(), 4);  // type 7 built: on to 3, and with no fleet at home to 4
}

// Steps are filtered when a guide starts, so the guide is started again to see its list shrink
// from two steps to one.
TEST_F(GuideKindsTest, AStepWhoseBuildingIsOwnedIsNotLoaded) {
    guide()->StartTaskGuide(33);
    EXPECT_EQ(guide()->getSteps().size(), 2u);
    ownBuilding(7);
    guide()->StartTaskGuide(33);
    EXPECT_EQ(guide()->getSteps().size(), 1u);
}

// Guide 30 runs first so that there is a current step for guide 60 to clear to -1.
TEST_F(GuideKindsTest, ANamingGuideRunsWithNoStep) {
    guide()->setGuideCMScale9Button(55, addCMButton(300, 200), 0);
    guide()->StartTaskGuide(30);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo()->nameState = 1;
    // A mode other than 0 is needed to notice that the guide resets it.
    hud->setUIMode(3);
    guide()->StartTaskGuide(60);
    EXPECT_EQ(guide()->getTaskID(), 60);
    EXPECT_EQ(guide()->getCurrentStep(), -1);
    EXPECT_EQ(hud->getUIMode(), 0);
    guide()->showNext(0);  // no step: nothing is saved
    EXPECT_TRUE(queued().empty());
}

TEST_F(GuideKindsTest, BuildingAndChatTargetsMeasureTheirControls) {
    ChatUI* chat = ChatUI::create(-75);
    ASSERT_NE(chat, nullptr);
    chat->setAnchorPoint(engine::Vec2(0, 0));
    chat->setPosition(50, 60);
    chat->setScale(2.f);
    screen->addChild(chat);
    GuideEvent* event = guide()->setGuideChatUI(10, chat, 0);
    const engine::Rect2 rect = event->getRect();
    EXPECT_NEAR(rect.size.width, 400, 0.01);  // the layout's width, measured at scale 1
    EXPECT_NEAR(rect.origin.x, 50, 0.01);
    // Measuring at scale 1 must not leave a trace: the control's own scale of 2 is back
    // afterwards.
    EXPECT_EQ(chat->getScaleX(), 2.f);
    EXPECT_TRUE(event->isTouchEnabled());
    // A null building still yields an event; it refuses touches and reports an empty rectangle.
    GuideEvent* empty = guide()->setGuideKv2Build(11, nullptr, 0);
    EXPECT_FALSE(empty->ccTouchBegan(nullptr));
    EXPECT_EQ(empty->getRect().size.width, 0);
}

// Counterpart of the naming guide without steps: nameState is not set to 1 here, so the naming
// screen opens on the HUD while the guide keeps its task id but hides itself.
TEST_F(GuideKindsTest, ANamingGuideForAnUnnamedPlayerOpensTheNamingScreen) {
    guide()->StartTaskGuide(60);
    EXPECT_EQ(guide()->getTaskID(), 60);
    EXPECT_FALSE(guide()->isVisible());
    ASSERT_NE(RegisterUI::getInstance(), nullptr);
    EXPECT_EQ(RegisterUI::getInstance()->getParent(), hud);
}

TEST_F(GuideKindsTest, AnArcSliderTargetFiresItsDragCallbackAndCountsEveryEndAsInside) {
    ArcSlider* slider = ArcSlider::create(-80);
    slider->setPosition(200, 150);
    slider->setMaxValue(10);
    // The value is set before the callback is attached, so the tap count starts from 0.
    slider->setValue(4, false);
    slider->setDragSliderCallback(&taps, ENGINE_CALLND(guidetest::TapCounter::onTap));
    screen->addChild(slider);
    frame();
    GuideEvent* event = guide()->setGuideArcSlider(54, slider, 0);
    ASSERT_EQ(guide()->getGuideNode(54), slider);
    EXPECT_TRUE(event->touchInFrameRect(nullptr));
    engine::TouchInjector& touches = engine::TouchInjector::get();
    touches.began(1, engine::Vec2(900, 600));
    // The touch at (900, 600) is far from the slider at (200, 150). Its end is handed straight to
    // the event, which must still fire the callback once and leave the value at 4.
    event->ccTouchEnded(touches.touchFor(1));
    touches.cancelled(1);
    EXPECT_EQ(taps.taps, 1);
    EXPECT_EQ(slider->getValue(), 4);
    EXPECT_EQ(event->isTouchEnabled(), slider->isTouchable());
}

}  // namespace

// Step 163 has to change both the root view's current view and the static main view that the guide
// reads, so the two are compared before and after.
TEST_F(GuideKindsTest, TheTutorialBattleBecomesTheRootViewsMainView) {
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    view->showMainView(STaskGuideUI::kViewHome);
    EXPECT_EQ(STaskGuideUI::getMainView(), STaskGuideUI::kViewHome);
    guide()->StartTaskGuide(36);
    guide()->showNext(0);  // the Type 163 step
    EXPECT_EQ(view->getCurrentView(), STaskGuideUI::kViewBattleMap);
    EXPECT_EQ(STaskGuideUI::getMainView(), STaskGuideUI::kViewBattleMap);
    guide()->hide();
    // The root view is a shared instance, so the test releases it itself, after hiding the guide.
    MainViewCtrl::releaseMainViewCtrl();
}

TEST_F(GuideKindsTest, TheHomeLeadCheckStartsTheGuideItsLeadWaitsFor) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
    // Stores two records for quest 205: a finished side quest as a decoy, and the main one with
    // the given state. The record is static because its address goes to the hub and has to outlive
    // this call.
    auto quest205 = [hub](uint8_t finished, uint8_t rewarded) {
        static MSG_RESP_TASKINFO tasks;
        std::memset(&tasks, 0, sizeof(tasks));
        tasks.taskCount = 2;
        tasks.tasks[0].taskId = 205;
        tasks.tasks[0].kind = 1;  // a side quest of the same id does not count
        tasks.tasks[0].finished = 1;
        tasks.tasks[1].taskId = 205;
        tasks.tasks[1].finished = finished;
        tasks.tasks[1].rewarded = rewarded;
        hub->setPlayerTaskInfo(&tasks);
    };
    guide()->StartTaskGuide(40);
    const int before = guide()->getTaskID();  // where guide 40 leads to
    // Restarts guide 40 as a baseline, then sets the saved progress and runs the check. A result
    // equal to before means that no lead started; setting the progress after the start keeps it
    // from affecting guide 40.
    auto check = [&](int lead) {
        guide()->hide();
        guide()->StartTaskGuide(40);
        hub->getPlayerRoleInfo()->guide = lead;
        home->checkTaskGuide(0);
        return guide()->getTaskID();
    };
    // Not on the home view: nothing.
    quest205(0, 0);
    EXPECT_EQ(check(101), before);
    view->showMainView(STaskGuideUI::kViewHome);
    EXPECT_EQ(check(101), 101);
    // Finished but not rewarded: 101 stops applying and 103 takes over, until the reward is taken
    // as well.
    quest205(1, 0);
    EXPECT_EQ(check(101), before);
    EXPECT_EQ(check(103), 103);
    quest205(1, 1);
    EXPECT_EQ(check(103), before);
    // 105 wants the city centre above level 1 and a fleet at home; 107 a type-11 building.
    ownBuilding(0);
    // The city centre is on record at level 1, which is not above 1, so 105 stays put.
    EXPECT_EQ(check(105), before);
    ownBuilding(11);
    EXPECT_EQ(check(107), 107);
    EXPECT_EQ(check(102), before);
    // An open box holds every lead.
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    // Quest 205 is reset to unfinished below, the state in which 101 started earlier, so the open
    // box is the one thing holding it back.
    hud->setHasMsgBox(true);
    quest205(0, 0);
    EXPECT_EQ(check(101), before);
    hud->setHasMsgBox(false);
    // 104 plays the first-VIP lead and saves 105.
    check(104);
    EXPECT_TRUE(home->isVipLeadPending());
    const int saved = hub->getPlayerRoleInfo()->guide;
    EXPECT_EQ(saved, 105);
    guide()->hide();
    MainViewCtrl::releaseMainViewCtrl();
}
