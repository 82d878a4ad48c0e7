// When a screen's opening has ended: how long each shape of action shows
// something of its opening (loops, ambience, a toast's stay and an
// auto-close excluded, a delayed call included), a node busy under its root
// until then and a paused one never; and, on the tour, the award box drawn
// with its award.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Common/Layout/SFileNode.h"
#include "ScreenTour.h"
#include "Tour/TourTestSupport.h"
#include "TourSettle.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionRepeat.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionRotateBy.h"
#include "engine/ActionRunner.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/Stage.h"

namespace {

using engine::Action;
using engine::ActionDelay;
using engine::ActionSequence;
using engine::Vec2;

class TourSettleTest : public tourtest::TourSceneTest {};

TEST_F(TourSettleTest, EachShapeOfActionShowsItsOpeningForAsLongAsAPlayerWaitsForIt) {
    struct Case {
        const char* what;
        std::function<Action*()> make;
        double until;  // negative: never waited for
    };
    const std::vector<Case> cases = {
        {"a move", [] { return engine::ActionMoveBy::create(0.3f, Vec2(10, 0)); }, 0.3},
        {"a delayed show",
         [] { return ActionSequence::create({ActionDelay::create(0.5f), engine::ActionShow::create()}); }, 0.5},
        {"a delayed call: the call is the opening",
         [] { return ActionSequence::create({ActionDelay::create(0.7f), engine::ActionCall::create([] {})}); }, 0.7},
        {"a bare delay", [] { return ActionDelay::create(2.f); }, 0.0},
        {"a loop", [] { return engine::ActionRepeatForever::create(engine::ActionRotateBy::create(1.f, 90.f)); }, -1},
        {"a repeat: its first round",
         [] { return engine::ActionRepeat::create(engine::ActionMoveBy::create(1.f, Vec2(0, 5)), 20); }, 1.0},
        {"a toast: in, stay, out and hide",
         [] {
             return ActionSequence::create({engine::ActionMoveBy::create(0.15f, Vec2(0, 60)), ActionDelay::create(3.f),
                                            engine::ActionMoveBy::create(0.1f, Vec2(0, -60)),
                                            engine::ActionCall::create([] {})});
         },
         0.15},
        {"an award's shine, then its auto-close",
         [] {
             return ActionSequence::create({ActionDelay::create(0.77f), engine::ActionShow::create(),
                                            ActionDelay::create(0.64f), engine::ActionHide::create(),
                                            ActionDelay::create(1.2f), engine::ActionCall::create([] {})});
         },
         1.41},
        {"a decoration turning for 90 s: ambience", [] { return engine::ActionRotateBy::create(90.f, -100.f); }, -1},
    };
    for (const Case& c : cases) {
        Action* a = c.make();
        const double until = TourSettle::showsUntil(a);
        if (c.until < 0) {
            engine::Node* n = engine::Node::create();
            scene->addChild(n);
            n->runAction(a);
            stepFor(0.05f);
            EXPECT_FALSE(TourSettle::stillShows(a)) << c.what;
            n->removeFromParentAndCleanup(true);
        } else {
            EXPECT_NEAR(until, c.until, 1e-3) << c.what;
        }
    }
}

TEST_F(TourSettleTest, ANodeIsBusyUnderItsRootUntilItsOpeningEndsAndAPausedOneNever) {
    engine::Node* root = engine::Node::create();
    engine::Node* child = engine::Node::create();
    child->setTag(3);
    root->addChild(child);
    scene->addChild(root);
    child->runAction(ActionSequence::create({ActionDelay::create(0.4f), engine::ActionShow::create()}));
    stepFor(0.1f);
    EXPECT_EQ(TourSettle::busyNode(root), child);
    EXPECT_EQ(TourSettle::idPath(child, root), "3");
    stepFor(0.4f);
    EXPECT_EQ(TourSettle::busyNode(root), nullptr);

    child->runAction(engine::ActionMoveBy::create(1.f, Vec2(5, 0)));
    engine::Stage::get().actions().pauseTarget(child);
    stepFor(0.1f);
    EXPECT_EQ(TourSettle::busyNode(root), nullptr);
    root->removeFromParentAndCleanup(true);
}

// A list filled a moment after its screen opens (the task dialog's quests,
// 0.2 s after their tab): the screen is busy until the timer fires; a box
// that closes itself in 3 s is at rest meanwhile.
class Filler : public engine::Node {
public:
    void fill(float) { ++filled; }
    int filled = 0;
};

TEST_F(TourSettleTest, AScreenWaitsForATimerThatFillsItSoonButNotForOneThatClosesItLater) {
    engine::Node* root = engine::Node::create();
    auto* list = new Filler();
    list->autorelease();
    list->setTag(9);
    root->addChild(list);
    scene->addChild(root);
    list->scheduleOnce(ENGINE_TIMER(Filler::fill), 0.2f);
    stepFor(0.05f);
    EXPECT_EQ(TourSettle::busyNode(root), list);
    stepFor(0.2f);
    EXPECT_EQ(list->filled, 1);
    EXPECT_EQ(TourSettle::busyNode(root), nullptr);
    list->scheduleOnce(ENGINE_TIMER(Filler::fill), 3.f);
    stepFor(0.05f);
    EXPECT_EQ(TourSettle::busyNode(root), nullptr);
    // Seen at the start of a wait it stays the box's next act, also once a
    // long wait (a loaded machine) brings it within a moment.
    const std::set<const engine::Node*> later = TourSettle::laterTimers(root);
    EXPECT_EQ(later.count(list), 1u);
    stepFor(2.5f);
    EXPECT_EQ(TourSettle::busyNode(root), list);
    EXPECT_EQ(list->filled, 1);
    root->removeFromParentAndCleanup(true);
}

TEST_F(TourSettleTest, TheAwardBoxIsDrawnWithItsAward) {
    ScreenTour tour;
    size_t award = tour.size();
    for (size_t i = 0; i < tour.size(); ++i)
        if (tour.entries()[i].name == "SCommonAwardBox") award = i;
    ASSERT_LT(award, tour.size());
    const ScreenTour::Opened box = tour.open(award);
    ASSERT_TRUE(box.ok) << box.error;
    // The award (its group "4") shows 0.97 s in; the box closes itself later.
    auto* layout = dynamic_cast<SFileNode*>(box.root);
    engine::Node* group = layout != nullptr ? layout->FindControl("4") : nullptr;
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isVisible());
    EXPECT_TRUE(box.root->isVisible());
    tour.close(award);
}

}  // namespace
