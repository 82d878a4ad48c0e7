// The tutorial overlay through its own layout and the guide fixture: target
// steps, drawing through the mask, touch routing, saved progress, advisor
// lines, redirects and the bad-data paths.
#include <cstring>

#include "Common/Display/RichTextLabel.h"
#include "TaskUI/GuideTestSupport.h"
#include "UI/Dialog/Guide/GuideEvent.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {

using guidetest::GuideTest;

// Drives the tutorial overlay on the fixture's HUD: tests register buttons under numeric target
// ids, start a guide by its id, and leave its steps by tapping or by showNext(0). A registration
// made before StartTaskGuide gives the step a control to point at when it is presented. Results
// are read from the overlay's step and task id (-1 when no guide runs), from the queue of outgoing
// records, from the draw records of the last frame, and from taps.taps, which counts the touches
// that got through to a button's own action.
engine::Vec2 centreOf(engine::Node* node) {
    return layouttouch::worldCentre(node);
}

TEST_F(GuideTest, OverlayLoadsItsLayoutOnTheHudHiddenAndCentred) {
    STaskGuideUI* g = guide();
    EXPECT_EQ(g->getParent(), hud);
    EXPECT_EQ(g->getZOrder(), STaskGuideUI::kZOrder);
    EXPECT_FALSE(g->isVisible());
    ASSERT_FALSE(g->hasError());
    for (engine::Node* n : {g->getMask(), g->getPointer(), g->getPointer2(), g->getSkipButton(),
                            g->getSayNode(), g->getHolder(1), g->getHolder(2)})
        EXPECT_NE(n, nullptr);
    EXPECT_FALSE(g->getSayNode()->isVisible());
    EXPECT_FALSE(g->getPointer2()->isVisible());
    const engine::Size2 win = engine::Stage::get().winSize();
    EXPECT_EQ(g->getPosition().x, win.width / 2);
    EXPECT_EQ(g->getTaskID(), -1);
    EXPECT_EQ(g->getGuideType(), -1);
    // With no guide running there is no step list to walk, so the step must stay at -1 and not
    // become 0.
    g->showNext(0);  // no guide: nothing
    EXPECT_EQ(g->getCurrentStep(), -1);
}

TEST_F(GuideTest, TargetStepPointsDrawsAboveTheMaskAndATapAdvances) {
    CMScale9Button* button = addCMButton(300, 200);
    // Slot 55 is the one the first step of guide 30 aims at.
    guide()->setGuideCMScale9Button(55, button, 0);
    guide()->StartTaskGuide(30);
    EXPECT_EQ(guide()->getTaskID(), 30);
    EXPECT_EQ(hud->getUIMode(), 3);
    ASSERT_EQ(guide()->getCurrentStep(), 0);
    EXPECT_TRUE(guide()->isVisible());
    EXPECT_TRUE(guide()->canOperate());
    EXPECT_TRUE(guide()->getPointer()->isVisible());
    EXPECT_TRUE(guide()->getMask()->isVisible());
    // The pointer sits on the centre of the target's rectangle.
    EXPECT_NEAR(guide()->getPointer()->getPosition().x, 300, 0.5);
    EXPECT_NEAR(guide()->getPointer()->getPosition().y, 200, 0.5);
    // The step animation was loaded into its holder.
    EXPECT_EQ(guide()->getHolder(1)->getChildren().size(), 1u);

    // The draw records are only meaningful after a drawn frame. The index of the mask's last draw
    // then splits them into what lies below it and what lies above.
    frame();
    const int mask = lastDrawOf(guide()->getMask());
    // A negative index would make every later draw count as above the mask, so it is ruled out
    // before the split.
    ASSERT_GE(mask, 0);
    // The button's own draws come once below the mask and again above it.
    int buttonAfterMask = -1, buttonBeforeMask = -1;
    const auto& recs = engine::DrawRecorder::get().records();
    for (size_t i = 0; i < recs.size(); ++i) {
        // A record may belong to a child of the button, such as its face, so the walk goes up the
        // parents until it meets the button or runs out.
        for (engine::Node* n = recs[i].node.get(); n; n = n->getParent())
            if (n == button) {
                if (static_cast<int>(i) > mask)
                    buttonAfterMask = static_cast<int>(i);
                else
                    buttonBeforeMask = static_cast<int>(i);
                break;
            }
    }
    EXPECT_GE(buttonBeforeMask, 0);
    EXPECT_GT(buttonAfterMask, mask);
    const int pointer = lastDrawOf(guide()->getPointer());
    EXPECT_GT(pointer, buttonAfterMask);
    // The pointer is the very last record of the frame, so nothing can cover it.
    EXPECT_EQ(pointer, static_cast<int>(recs.size()) - 1);

    // A touch elsewhere is swallowed by the overlay and changes nothing.
    auto claimed = tapAt(engine::Vec2(700, 500));
    // tapAt gives back the delegates that claimed the touch. One entry, the overlay, means that no
    // control underneath saw it.
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0], static_cast<engine::TouchDelegate*>(guide()));
    EXPECT_EQ(taps.taps, 0);
    EXPECT_EQ(guide()->getCurrentStep(), 0);

    // A touch on the target fires it and advances.
    tapAt(centreOf(button));
    EXPECT_EQ(taps.taps, 1);
    EXPECT_EQ(guide()->getCurrentStep(), 1);
}

// Progress belongs to leaving a step, not to entering it: the queue is still empty after the
// start, and the record appears with the first showNext.
TEST_F(GuideTest, LeavingAStepWithSaveGuideSendsAndStoresTheProgress) {
    guide()->setGuideCMScale9Button(55, addCMButton(300, 200), 0);
    guide()->StartTaskGuide(30);
    ASSERT_TRUE(queued().empty());
    guide()->showNext(0);
    const auto recs = queued();
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(idOf(recs[0]), 1913);
    // The record starts with two 16-bit fields, size and id, so its first value lies at byte 4.
    // 104 is the SaveGuide of step 0.
    EXPECT_EQ(int32At(recs[0], 4), 104);
    // The local role info holds the new value although no server answer is fed in here.
    const int32_t saved = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->guide;
    EXPECT_EQ(saved, 104);
    EXPECT_EQ(guide()->getCurrentStep(), 1);
    guide()->showNext(0);  // step 1 saves nothing
    // The queue is not cleared in between, so 1 is the total: the record from step 0 and nothing
    // added by step 1.
    EXPECT_EQ(queued().size(), 1u);
}

// The tap on slot 56 reaches the button, but the guide then waits: the pointer goes, touches are
// locked and the step stays 1 until showNext is called from outside.
TEST_F(GuideTest, AStepThatDoesNotAdvanceByItselfWaitsForShowNext) {
    guide()->setGuideCMScale9Button(55, addCMButton(300, 200), 0);
    CMScale9Button* waiting = addCMButton(500, 300);
    guide()->setGuideCMScale9Button(56, waiting, 0);
    guide()->StartTaskGuide(30);
    guide()->showNext(0);
    ASSERT_EQ(guide()->getCurrentStep(), 1);
    ASSERT_TRUE(guide()->getPointer()->isVisible());
    tapAt(centreOf(waiting));
    EXPECT_EQ(taps.taps, 1);
    EXPECT_FALSE(guide()->getPointer()->isVisible());
    EXPECT_EQ(guide()->getCurrentStep(), 1);
    EXPECT_FALSE(guide()->canOperate());
    tapAt(centreOf(waiting));  // touches do nothing meanwhile
    // The count stays at 1 because the waiting overlay keeps the second tap from the button, so
    // the action cannot run twice.
    EXPECT_EQ(taps.taps, 1);
    guide()->showNext(0);  // e.g. the dialog it opened finished its opening
    EXPECT_EQ(guide()->getCurrentStep(), 2);
}

// Step 0 advances after a tap on its target, and here the button's action advances the guide too.
// Counted twice, the step would go 0 to 1 in the action and then 1 to 2 in the overlay; it has to
// end on 1.
TEST_F(GuideTest, ATapWhoseActionAdvancesTheGuideAdvancesItOnce) {
    CMScale9Button* button = addCMButton(300, 200);
    guide()->setGuideCMScale9Button(55, button, 0);
    guide()->StartTaskGuide(30);
    taps.onTapped = [this] { guide()->showNext(0); };
    tapAt(centreOf(button));
    EXPECT_EQ(guide()->getCurrentStep(), 1);
}

TEST_F(GuideTest, AMasklessGuideEndsOnATouchOutsideAndTheTouchReachesTheButtonBelow) {
    CMScale9Button* target = addCMButton(300, 200);
    CMScale9Button* below = addCMButton(700, 400);
    guide()->setGuideCMScale9Button(57, target, 0);
    guide()->StartTaskGuide(31);
    ASSERT_EQ(guide()->getTaskID(), 31);
    EXPECT_FALSE(guide()->hasMask());
    frame();
    // Without the mask the target is not drawn a second time.
    int targetDraws = 0;
    for (const auto& r : engine::DrawRecorder::get().records())
        for (engine::Node* n = r.node.get(); n; n = n->getParent())
            if (n == target) {
                ++targetDraws;
                break;
            }
    // One button may leave several draw records in a frame, so the figure is kept as a baseline
    // and not compared with 1.
    const int faceParts = targetDraws;
    // Visiting the overlay alone adds just its own draws to the records. The second count runs
    // over the whole list again, so a target redrawn by the overlay would make it larger than the
    // baseline.
    guide()->visit();
    int again = 0;
    for (const auto& r : engine::DrawRecorder::get().records())
        for (engine::Node* n = r.node.get(); n; n = n->getParent())
            if (n == target) {
                ++again;
                break;
            }
    EXPECT_EQ(again, faceParts);

    tapAt(centreOf(below));
    // Ending a guide sets the task id back to -1, while the last task id keeps 31 for callers that
    // ask afterwards.
    EXPECT_EQ(guide()->getTaskID(), -1);
    EXPECT_EQ(guide()->getLastTaskID(), 31);
    EXPECT_FALSE(guide()->isVisible());
    EXPECT_EQ(taps.taps, 1);  // the button below got the touch
}

// Here the touch lands on the target, so the button fires as well, and the guide ends because no
// step follows the one just left.
TEST_F(GuideTest, AMasklessGuideForwardsATouchOnItsTarget) {
    CMScale9Button* target = addCMButton(300, 200);
    guide()->setGuideCMScale9Button(57, target, 0);
    guide()->StartTaskGuide(31);
    tapAt(centreOf(target));
    EXPECT_EQ(taps.taps, 1);
    EXPECT_EQ(guide()->getTaskID(), -1);  // its only step was left
}

TEST_F(GuideTest, ReleasingTheScreenOfTheCurrentTargetLeavesNothingDangling) {
    // The button gets a parent of its own so that removing that one layer takes the control away
    // in the middle of a step.
    engine::Layer* owner = engine::Layer::create();
    screen->addChild(owner);
    CMScale9Button* button = addCMButton(300, 200, owner);
    guide()->setGuideCMScale9Button(55, button, 0);
    guide()->StartTaskGuide(30);
    ASSERT_NE(guide()->getCurrentTarget(), nullptr);
    screen->removeChild(owner, true);
    frames(2);  // drawing through the mask with the control gone
    // The registration outlives its control: the event object is still the current target, but its
    // node reads null and its rectangle is empty. Code that uses a target must therefore check the
    // node, not just the event.
    GuideEvent* target = guide()->getCurrentTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getNode(), nullptr);
    EXPECT_EQ(target->getRect().size.width, 0);
    EXPECT_EQ(guide()->getGuideNode(55), nullptr);
    // The spot where the button was no longer counts as a hit, so the step stays 0.
    tapAt(engine::Vec2(300, 200));
    EXPECT_EQ(guide()->getCurrentStep(), 0);
    EXPECT_EQ(taps.taps, 0);
    guide()->updateGuideSprite();  // presenting again: no pointer without a control
    EXPECT_FALSE(guide()->getPointer()->isVisible());
}

TEST_F(GuideTest, AControlOffTheRunningSceneCountsAsAbsent) {
    CMScale9Button* detached = CMScale9Button::createWithFrameName("btn_target.png", engine::Rect2());
    // The button has no parent to keep it alive, so the test holds its own reference until the
    // last check is done.
    detached->retain();
    detached->setContentSize(engine::Size2(100, 50));
    GuideEvent* event = guide()->setGuideCMScale9Button(55, detached, 0);
    // The rectangle is empty although the button is 100 by 50, because being on the running scene
    // is what counts. getGuideNode still returns the registered control, so it does not tell
    // whether a control is usable; liveNode does.
    EXPECT_EQ(event->getRect().size.width, 0);
    EXPECT_EQ(event->liveNode(), nullptr);
    EXPECT_EQ(guide()->getGuideNode(55), detached);
    detached->release();
}

TEST_F(GuideTest, ReRegisteringTheCurrentTargetMovesTheStepToTheNewControl) {
    CMScale9Button* first = addCMButton(300, 200);
    guide()->setGuideCMScale9Button(55, first, 0);
    guide()->StartTaskGuide(30);
    const engine::Vec2 pointer = guide()->getPointer()->getPosition();
    CMScale9Button* second = addCMButton(600, 400);
    // Registering slot 55 again while its step is shown replaces the current target at once. The
    // pointer stays at the old x of 300, yet the touch area follows the new button at 600, 400, as
    // the tap below shows.
    GuideEvent* fresh = guide()->setGuideCMScale9Button(55, second, 0);
    EXPECT_EQ(guide()->getCurrentTarget(), fresh);
    EXPECT_EQ(guide()->getPointer()->getPosition().x, pointer.x);  // keeps its place
    tapAt(centreOf(second));
    EXPECT_EQ(taps.taps, 1);
    EXPECT_EQ(guide()->getCurrentStep(), 1);
    // A registration of another slot leaves the current target alone.
    GuideEvent* current = guide()->getCurrentTarget();
    guide()->setGuideCMScale9Button(99, first, 0);
    EXPECT_EQ(guide()->getCurrentTarget(), current);
}

// Ids are checked at both ends: when a control is registered (234 and -1) and when a step from the
// guide data names one (300 in guide 36). The bad step is still shown as step 0, only without
// target and pointer.
TEST_F(GuideTest, TargetIdsAndTypesOutsideTheSlotsAreRefusedAndLogged) {
    CMScale9Button* b = addCMButton(300, 200);
    EXPECT_EQ(guide()->setGuideCMScale9Button(234, b, 0), nullptr);
    EXPECT_EQ(guide()->setGuideCMScale9Button(-1, b, 0), nullptr);
    EXPECT_EQ(guide()->getGuideNode(500), nullptr);
    EXPECT_TRUE(engine::Log::contains("refused target id 234"));
    guide()->StartTaskGuide(36);
    ASSERT_EQ(guide()->getCurrentStep(), 0);
    EXPECT_EQ(guide()->getCurrentTarget(), nullptr);
    EXPECT_FALSE(guide()->getPointer()->isVisible());
    EXPECT_TRUE(engine::Log::contains("target id 300 outside"));
    // "../" in a step animation is ignored, the holder stays empty.
    EXPECT_TRUE(guide()->getHolder(1)->getChildren().empty());
    EXPECT_TRUE(engine::Log::contains("is not a plain file name"));
    // The tutorial battle with a recording path falls back to the built-in battle.
    guide()->showNext(0);
    EXPECT_EQ(guide()->getCurrentStep(), 1);
    // The packaged tutorial battle of the language is replayed.
    BattleMap* map = BattleMap::sharedBattleMap();
    EXPECT_TRUE(map->isReplay());
    const std::string& file = map->getReplayFile();
    // BattleMap_en.data has 17 characters. For a shorter path the unsigned size() - 17 would wrap
    // round and substr would throw, so the length is asserted first.
    ASSERT_GE(file.size(), 17u);
    EXPECT_EQ(file.substr(file.size() - 17), "BattleMap_en.data");
    EXPECT_EQ(BattleMap::sharedBattleMap()->getBattleType(), 0);
    EXPECT_FALSE(guide()->getMask()->isVisible());
}

TEST_F(GuideTest, ShowRefusesIndicesAtOrBeforeTheCurrentStepAndKeepsItUsable) {
    guide()->setGuideCMScale9Button(55, addCMButton(300, 200), 0);
    guide()->StartTaskGuide(30);
    ASSERT_TRUE(guide()->canOperate());
    // 0 is the current step and -1 lies before it; 3 and 99 lie after it and are refused as well.
    // A refused call must not leave touches locked, or the player would be stuck on the step.
    for (int i : {0, -1, 3, 99}) {
        STaskGuideUI::show(i);
        EXPECT_EQ(guide()->getCurrentStep(), 0) << i;
        EXPECT_TRUE(guide()->canOperate()) << i;
    }
}

TEST_F(GuideTest, AHeaderWithNextGuideLoadsNoStepsButAppliesItsMode) {
    guide()->StartTaskGuide(32);
    EXPECT_EQ(guide()->getTaskID(), 33);
    // 33 has no UIMode: the default 2, after 32's 7.
    EXPECT_EQ(hud->getUIMode(), 2);
    ASSERT_EQ(guide()->getSteps().size(), 2u);
    EXPECT_EQ(guide()->getSteps()[0].Type, 58);
    // Headers that lead to each other end.
    guide()->StartTaskGuide(40);
    EXPECT_EQ(guide()->getTaskID(), 41);
    ASSERT_EQ(guide()->getSteps().size(), 1u);
    EXPECT_EQ(guide()->getSteps()[0].Type, 65);
}

TEST_F(GuideTest, TheLoopingOpeningChainEndsAtItsFirstRepeat) {
    // No fleet at home, an empty ship stock, one commander, a building of type 5.
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    MSG_RESP_BUILDINFO* builds = new MSG_RESP_BUILDINFO();
    // Zeroing the whole record first leaves just the one entry filled in below, so exactly one
    // building of type 5 is counted.
    std::memset(builds, 0, sizeof(*builds));
    builds->head.usSize = sizeof(MSG_RESP_BUILDINFO);
    builds->ownerId = static_cast<uint64_t>(hub->getPlayerRoleInfo()->homeId);
    builds->count = 1;
    builds->entries[0].type = 5;
    builds->entries[0].level = 1;
    hub->GetBulidInfoCtrl()->SetBuildInfo(builds);
    delete builds;
    hub->GetCommanderInfoCtrl()->GetCommanderAllBaseInfo()["1"] = MSG_RESP_COMMANDERBASEINFO_TEMP();
    // Checks the prepared state before the start, since the chain of guides depends on it and a
    // wrong setup would take another path.
    ASSERT_EQ(hub->GetBulidInfoCtrl()->getAlreadyBuildNumberByID(5), 1);
    guide()->StartTaskGuide(3);
    EXPECT_EQ(guide()->getTaskID(), 3);
    ASSERT_EQ(guide()->getSteps().size(), 1u);
    EXPECT_EQ(guide()->getSteps()[0].Type, 61);
    // The chain comes back to guide 3, where it began. It is cut there, and guide 3 is played with
    // its own step of type 61 instead of looping on.
    EXPECT_TRUE(engine::Log::contains("guide 3 met again in one start"));
}

// Such a guide is over within its own start: the id is back at -1 when StartTaskGuide returns, and
// 34 is found only as the last task.
TEST_F(GuideTest, Type52WithAnEmptyQueueAndNoStepTwoOnEndsTheGuide) {
    guide()->StartTaskGuide(34);
    EXPECT_EQ(guide()->getTaskID(), -1);
    EXPECT_EQ(guide()->getLastTaskID(), 34);
    EXPECT_FALSE(guide()->isVisible());
}

TEST_F(GuideTest, Type31AsTheLastStepWithTheMenuOpenIsShownItself) {
    hud->setMenuUIOpen(true);
    // No step follows that the guide could pass on to, so step 0 must remain visible rather than
    // end the guide.
    guide()->StartTaskGuide(35);
    EXPECT_EQ(guide()->getCurrentStep(), 0);
    EXPECT_TRUE(guide()->isVisible());
}

TEST_F(GuideTest, NullControlStepsPassAndTimersAdvance) {
    // A null control may be registered. The start then passes over step 0 and stands on step 1 at
    // once.
    guide()->setGuideCMScale9Button(70, nullptr, 0);
    guide()->StartTaskGuide(42);
    EXPECT_EQ(guide()->getCurrentStep(), 1);  // passed over
    // Step 1 is left by time alone. It is still there after 20 frames and gone after 40, so the
    // two checks hold the delay from both sides.
    frames(20);
    EXPECT_EQ(guide()->getCurrentStep(), 1);
    frames(20);  // 0.5 s on
    EXPECT_EQ(guide()->getCurrentStep(), 2);
}

TEST_F(GuideTest, AdvisorLinesTypeAndAnEarlyTapDoesNothing) {
    guide()->StartTaskGuide(37);
    ASSERT_EQ(guide()->getCurrentStep(), 0);
    engine::Node* say = guide()->getSayNode();
    EXPECT_TRUE(say->isVisible());
    engine::Node* panel1 = layouttouch::find(say, "1");
    engine::Node* panel2 = layouttouch::find(say, "2");
    EXPECT_TRUE(panel1->isVisible());
    EXPECT_FALSE(panel2->isVisible());
    // Touches are locked while the line is being typed, which is why the tap below cannot skip it.
    EXPECT_FALSE(guide()->canOperate());
    engine::Node* bubble = layouttouch::find(panel1, "2");
    EXPECT_GE(bubble->getContentSize().height, STaskGuideUI::kMinBubbleHeight);
    tapAt(engine::Vec2(100, 100));  // while typing: nothing
    EXPECT_EQ(guide()->getCurrentStep(), 0);
    frames(200);  // the opening and the typing
    EXPECT_TRUE(guide()->canOperate());
    EXPECT_TRUE(layouttouch::find(say, "11")->isVisible());
    tapAt(engine::Vec2(100, 100));
    ASSERT_EQ(guide()->getCurrentStep(), 1);
    // The other advisor opens its own panel; the first closes.
    frames(200);
    EXPECT_TRUE(panel2->isVisible());
    EXPECT_FALSE(panel1->isVisible());
    engine::Node* hint = layouttouch::find(say, "10");
    EXPECT_TRUE(hint->isVisible());  // the touch hint, on the bubble's right edge inside the window
    engine::Node* bubble2 = layouttouch::find(panel2, "2");
    // The hint and the bubble are found under different nodes, so both are converted to world
    // space before they are compared. The hint's centre sits on the bubble's right edge, and half
    // its width must still fit into the window.
    const engine::Vec2 hintAt = hint->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 edge = bubble2->convertToWorldSpace(engine::Vec2(bubble2->getContentSize().width, 0));
    EXPECT_NEAR(hintAt.x + hint->getContentSize().width / 2, edge.x, 1.0f);
    EXPECT_LT(hintAt.x + hint->getContentSize().width, engine::Stage::get().winSize().width);
    tapAt(engine::Vec2(100, 100));
    EXPECT_EQ(guide()->getCurrentStep(), 2);
}

TEST_F(GuideTest, ALateTalkEndActsOnlyOnItsOwnStep) {
    guide()->StartTaskGuide(37);
    ASSERT_EQ(guide()->getCurrentStep(), 0);
    CMScale9Button* b = addCMButton(300, 200);
    guide()->setGuideCMScale9Button(58, b, 0);
    // Both calls leave a speaking step without letting a frame run, so neither line has finished
    // when step 2 with its target in slot 58 is shown.
    guide()->showNext(0);
    guide()->showNext(0);
    ASSERT_EQ(guide()->getCurrentStep(), 2);
    ASSERT_NE(guide()->getCurrentTarget(), nullptr);
    // Calling the end handler by hand stands for a line that finishes after its step was left. It
    // must neither drop the target nor move on to step 3.
    guide()->showSayActionEnd(nullptr, nullptr);  // the line of step 1 ends late
    EXPECT_NE(guide()->getCurrentTarget(), nullptr);
    EXPECT_FALSE(engine::Log::contains("TaskGuideUI Show:3"));
    tapAt(centreOf(b));
    EXPECT_EQ(taps.taps, 1);
}

TEST_F(GuideTest, ALanguageChangeReloadsTheLayoutAndFindsItsControlsAgain) {
    guide()->setGuideCMScale9Button(55, addCMButton(300, 200), 0);
    guide()->StartTaskGuide(30);
    engine::Node* oldPointer = guide()->getPointer();
    // The weak reference turns null when the node is destroyed, which proves that the old layout
    // is really gone. Comparing addresses would not do, as a new node may get the old address.
    engine::WeakRef<engine::Node> weakOld(oldPointer);
    engine::Notifier::get().post("2647", nullptr);
    frame();
    EXPECT_EQ(weakOld.get(), nullptr);
    ASSERT_NE(guide()->getPointer(), nullptr);
    EXPECT_EQ(guide()->getPointer()->getParent()->getParent(), guide());
    // Presents the running step again on the reloaded layout. The steps themselves are kept, so
    // SaveGuide still reads 104.
    guide()->updateGuideSprite();
    EXPECT_TRUE(guide()->getPointer()->isVisible());
    EXPECT_EQ(guide()->getSteps()[0].SaveGuide, 104);
}

TEST_F(GuideTest, SkipJumpsToTheLastStepOfTheOpeningGuide) {
    guide()->StartTaskGuide(37);  // not guide 0: no skip button
    EXPECT_FALSE(guide()->getSkipButton()->isVisible());
    guide()->StartTaskGuide(0);
    frame();
    ASSERT_TRUE(guide()->getSkipButton()->isVisible());
    ASSERT_TRUE(layouttouch::tapReaches(guide()->getSkipButton()));
    // Skipping goes from step 0 straight to 2 without leaving step 1 in the normal way, so no
    // progress record is queued.
    EXPECT_EQ(guide()->getCurrentStep(), 2);
    EXPECT_TRUE(queued().empty());  // the skipped SaveGuide is not sent
}

TEST(GuideEventMatrix, AffineTransformBecomesAColumnMajorMatrix) {
    float m[16];
    CGAffineToGL(engine::AffineTransform(1, 2, 3, 4, 5, 6), m);
    // Each group of four is one column, with the translation 5, 6 in the last. The point (1, 1)
    // maps to x = 1 + 3 + 5 = 9 and y = 2 + 4 + 6 = 12; a row-major layout would give other
    // values.
    const float want[16] = {1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], want[i]) << i;
}

}  // namespace
