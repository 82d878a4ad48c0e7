// Fixed action timelines of the game's screens, built out of engine actions
// and replayed step by step: the step on which each visibility change,
// callback and final value lands, at 1/60 s and at coarser steps.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionHide.h"
#include "engine/ActionInterval.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionPlace.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/LabelTTF.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// Each test builds nodes under a running scene, starts action sequences on them, then advances the
// stage by a fixed time step in a loop that counts from 1. Callbacks and property reads turn what
// happens into step numbers, which are compared with a table holding one row per step size. An
// event due at time T is expected on the first step whose total time reaches T, so 0.31 s lands on
// step 19 at 1/60 s. The sequences must be started before the loop, and the small structs whose
// callbacks capture their address must stay in place while those callbacks can still run.
constexpr double kFrame = 1.0 / 60.0;

class FixedTimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Stage::get().runScene(scene);
    }
    // As a member, the guard is built before SetUp creates the scene and destroyed after the test
    // body has finished, so it brackets all the engine work of a test.
    engine::testing::EngineGuard guard;
    Scene* scene = nullptr;
};

// The returned pointer is not an owning one: the tests hold no reference of their own and rely on
// the parent to keep the sprite alive until it is removed.
Sprite* spriteIn(Node* parent) {
    Sprite* s = Sprite::create();
    parent->addChild(s);
    return s;
}

// Stops the node's actions, then runs the list as one sequence.
void runList(Node* n, std::initializer_list<Action*> list) {
    // Actions on one node run side by side, so an earlier sequence left running would go on
    // changing the same properties as the new one.
    n->stopAllActions();
    n->runAction(ActionSequence::create(list));
}

// The first step (1-based) at which `seen` changed to a non-zero value.
void markOnce(int& seen, int step, bool now) {
    // Zero stands for "not seen yet", so loops that use this must count from 1. A condition true
    // on steps 19 to 60 leaves 19, because later calls find a non-zero value.
    if (now && seen == 0) seen = step;
}

// The menu's close: three background pieces, six buttons in a panel, and two
// calls on the menu itself; eases are ease-out with rate 2.
struct Menu {
    Node* menu;
    Node* panel;
    Sprite* piece[3];
    Sprite* button[6];
    int hideCalls = 0;
    int popCalls = 0;
    int hiddenAt = 0;
    int poppedAt = 0;
    // Points at the test's loop counter, so a callback can record the step it runs in. It must be
    // set before stepping starts, since both callbacks read through it.
    int* step = nullptr;

    // Starts all the timelines at the same moment; nothing here waits for another node. The order
    // of events comes purely from the delays and durations, with the menu's own two sequences
    // giving the hide at 0.25 s and the pop at 0.5 s.
    void close() {
        menu->stopAllActions();
        runList(piece[2], {ActionFadeOut::create(0.01f)});
        // Ends at 0.05 + 0.2 + 0.01 = 0.26 s. The scale goes to 0 in x and 1 in y, so the piece
        // narrows to nothing while keeping its height.
        runList(piece[1],
                {ActionDelay::create(0.05f), ActionEase::easeOut(ActionScaleTo::create(0.2f, 0, 1), 2.f),
                 ActionFadeOut::create(0.01f)});
        // The shrink starts at 0.24 s and ends at 0.3 s, and the fade ends at 0.31 s. The panel's
        // hide at 0.25 s therefore falls 0.01 s into this shrink.
        runList(piece[0],
                {ActionDelay::create(0.24f), ActionEase::easeOut(ActionScaleTo::create(0.06f, 0, 1), 2.f),
                 ActionFadeOut::create(0.01f)});
        // The move ends together with the panel's hide at 0.25 s and the fade needs 0.01 s more.
        // The buttons must still reach opacity 0, so hiding the parent may not stop its children's
        // actions.
        for (Sprite* b : button)
            runList(b, {ActionEase::easeOut(ActionMoveTo::create(0.25f, Vec2(60, 53)), 2.f),
                        ActionFadeOut::create(0.01f)});
        menu->runAction(ActionSequence::create({ActionDelay::create(0.5f), ActionCall::create([this] {
                                                    ++popCalls;
                                                    poppedAt = *step;
                                                })}));
        // This is started with runAction and not runList, because runList would stop the pop
        // sequence started just above. The two sequences then count their delays independently,
        // and the shorter one fires first although it was added second.
        menu->runAction(ActionSequence::create({ActionDelay::create(0.25f), ActionCall::create([this] {
                                                    ++hideCalls;
                                                    hiddenAt = *step;
                                                    panel->setVisible(false);
                                                })}));
    }
};

TEST_F(FixedTimelineTest, MenuCloseHidesThePanelAt0_25sWhilePieceOneShrinksUntil0_31s) {
    struct Grain {
        double dt;
        int hidden, pieceOneDone, popped;
        float pieceOneScaleWhenHidden;  // negative: not checked
    } grains[] = {
        {kFrame, 15, 19, 30, 0.591752f},  // 0.31 s falls inside step 19 (0.3167 s)
        {0.01, 25, 31, 50, 0.591752f},
        {0.1, 3, 4, 5, -1.f},  // step 3 passes 0.25 and the end of the shrink together
    };
    for (const Grain& g : grains) {
        SCOPED_TRACE(g.dt);
        int step = 0;
        Menu m;
        m.step = &step;
        m.menu = Node::create();
        scene->addChild(m.menu);
        for (Sprite*& p : m.piece) p = spriteIn(m.menu);
        // Starts away from 1, so the shrink has to run from the node's current scale and still
        // finish at exactly 0.
        m.piece[1]->setScaleX(2.5f);
        m.panel = Node::create();
        m.menu->addChild(m.panel);
        for (int i = 0; i < 6; ++i) {
            m.button[i] = spriteIn(m.panel);
            m.button[i]->setPosition(Vec2(100.f + 70.f * i, 200));
        }
        m.close();

        int pieceOneDone = 0;
        float pieceOneScaleWhenHidden = -1.f;
        // The loop reuses the outer counter that m.step points to; a new variable declared here
        // would leave the callbacks recording 0. Sixty steps cover at least 0.6 s, even at 0.01 s
        // a step, which is past the pop at 0.5 s.
        for (step = 1; step <= 60; ++step) {
            Stage::get().step(g.dt);
            // An idle node can be read as finished here because close() gave the piece its
            // sequence before the first step.
            markOnce(pieceOneDone, step, m.piece[0]->numberOfRunningActions() == 0);
            // True just on the step whose callback hid the panel, so the scale is sampled at that
            // moment. Full opacity and one running action show that the fade has not begun.
            if (m.hiddenAt == step) {
                pieceOneScaleWhenHidden = m.piece[0]->getScaleX();
                if (g.pieceOneScaleWhenHidden >= 0) {
                    EXPECT_EQ(m.piece[0]->getOpacity(), 255);
                    EXPECT_EQ(m.piece[0]->numberOfRunningActions(), 1);
                }
            }
        }
        EXPECT_EQ(m.hiddenAt, g.hidden);
        EXPECT_EQ(pieceOneDone, g.pieceOneDone);
        EXPECT_EQ(m.poppedAt, g.popped);
        if (g.pieceOneScaleWhenHidden >= 0) {
            EXPECT_NEAR(pieceOneScaleWhenHidden, g.pieceOneScaleWhenHidden, 1e-5);
        }
        EXPECT_EQ(m.hideCalls, 1);
        EXPECT_EQ(m.popCalls, 1);

        EXPECT_FALSE(m.panel->isVisible());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(m.piece[i]->getOpacity(), 0) << "piece " << i + 1;
            EXPECT_EQ(m.piece[i]->numberOfRunningActions(), 0);
        }
        // These two pieces had a shrink in their lists. The third one merely faded, so its x scale
        // is checked to be still 1.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(m.piece[i]->getScaleX(), 0.f);
            EXPECT_EQ(m.piece[i]->getScaleY(), 1.f);
        }
        EXPECT_EQ(m.piece[2]->getScaleX(), 1.f);
        for (Sprite* b : m.button) {
            EXPECT_EQ(b->getPosition(), Vec2(60, 53));
            EXPECT_EQ(b->getOpacity(), 0);
            // isVisible answers for the node's own flag, so a button under a hidden panel still
            // reports true.
            EXPECT_TRUE(b->isVisible()) << "only the panel is hidden";
        }
        EXPECT_EQ(m.menu->numberOfRunningActions(), 0);
        // Takes the whole tree out of the scene before m goes out of scope and the next row builds
        // another menu.
        m.menu->removeFromParent();
    }
}

// The new-blueprint presentation: two halves open from the middle, a flash
// collapses, the title and the list slide in; the list's sequence closes the
// panel 6 s after it arrived. The close hides title, list and flash at once and
// hides the panel 0.2 s later.
struct Presentation {
    Node* panel;
    Sprite* upper;  // "1"
    Sprite* lower;  // "2"
    Sprite* flash;  // "5"
    Sprite* title;  // "3"
    Sprite* list;   // "4"
    int closes = 0;
    Size2 win;

    // A point at the window's centre, shifted by dy in y. Both show() and close() use it, so the
    // halves return to the places they started from.
    Vec2 centre(float dy) const { return Vec2(win.width / 2, win.height / 2 + dy); }

    // Each list begins with a hide and a 0.2 s delay, and places or scales its node before showing
    // it, so no node is seen at its old position or size. Adding up the lists, the halves show at
    // 0.48 s, the flash is gone at 0.5 s, title and list show at 0.68 s and arrive at 0.88 s.
    void show() {
        const float w = win.width;
        const float h = win.height;
        // The y offset from the centre goes from -46 to -46 - 134 = -180. The other half mirrors
        // this and ends at +180.
        runList(upper, {ActionHide::create(), ActionDelay::create(0.2f), ActionPlace::create(centre(-46)),
                        ActionDelay::create(0.28f), ActionShow::create(),
                        ActionMoveBy::create(0.2f, Vec2(0, -134))});
        runList(lower,
                {ActionHide::create(), ActionDelay::create(0.2f), ActionPlace::create(centre(46)),
                 ActionDelay::create(0.28f), ActionShow::create(), ActionMoveBy::create(0.2f, Vec2(0, 134))});
        // A scale action of zero duration works as an instant set, so the flash is already at 4.6
        // when shown. It then collapses to 4 in x and 0 in y over 0.3 s and is hidden.
        runList(flash, {ActionHide::create(), ActionDelay::create(0.2f), ActionScaleTo::create(0, 4.6f),
                        ActionShow::create(), ActionScaleTo::create(0.3f, 4, 0), ActionHide::create()});
        // Starts half a window left of the edge and moves by one full width, ending at -w/2 + w =
        // w/2. The list does the same from the right: 1.5w - w = w/2.
        runList(title, {ActionHide::create(), ActionDelay::create(0.2f),
                        ActionPlace::create(Vec2(-w / 2, h / 2 + 85)), ActionDelay::create(0.48f),
                        ActionShow::create(), ActionMoveBy::create(0.2f, Vec2(w, 0))});
        // The self-close is the last step of the list's own sequence, at 0.88 + 6 = 6.88 s, so
        // stopping the list's actions also cancels it. The callback captures this, so show() has
        // to be called on the object at its final address.
        runList(list, {ActionHide::create(), ActionDelay::create(0.2f),
                       ActionPlace::create(Vec2(1.5f * w, h / 2 + 60)), ActionDelay::create(0.48f),
                       ActionShow::create(), ActionMoveBy::create(0.2f, Vec2(-w, 0)),
                       ActionDelay::create(6.f), ActionCall::create([this] { close(); })});
        panel->setVisible(true);
    }

    // Runs either from the list's callback or directly from the test. In the first case it stops
    // the list's actions while that very sequence is calling it, which the engine has to tolerate.
    void close() {
        ++closes;
        upper->stopAllActions();
        // An absolute move ends in the middle from any starting point, so a close in mid-opening
        // works as well. A relative move would depend on how far the half had come.
        upper->runAction(ActionMoveTo::create(0.2f, centre(-46)));
        lower->stopAllActions();
        lower->runAction(ActionMoveTo::create(0.2f, centre(46)));
        for (Node* n : {static_cast<Node*>(title), static_cast<Node*>(list), static_cast<Node*>(flash)}) {
            n->stopAllActions();
            n->setVisible(false);
        }
        // The same 0.2 s as the halves' moves, so the panel disappears when they are back in the
        // middle.
        runList(panel, {ActionDelay::create(0.2f), ActionHide::create()});
    }
};

TEST_F(FixedTimelineTest, PresentationPanelClosesItselfAt6_88sAndAnEarlyCloseDropsThatClose) {
    // Builds without calling show(), because the struct is returned by value and show() stores its
    // address in a callback.
    auto build = [&] {
        Presentation p;
        p.win = Stage::get().winSize();
        p.panel = Node::create();
        p.panel->setVisible(false);
        scene->addChild(p.panel);
        p.upper = spriteIn(p.panel);
        p.lower = spriteIn(p.panel);
        p.flash = spriteIn(p.panel);
        p.title = spriteIn(p.panel);
        p.list = spriteIn(p.panel);
        return p;
    };
    // At 1/60 s, 6.88 s is 412.8 steps, hence 413; at 0.02 s it is exactly 344. The panel follows
    // 0.2 s after the closing step: 413 + 12 = 425 and 344 + 10 = 354.
    struct Grain {
        double dt;
        int halvesShown, flashGone, listShown, listArrived, closed, panelHidden;
    } grains[] = {
        // 0.48, 0.5, 0.68, 0.88, 6.88 and 7.08 s, each on the first step that reaches it
        {kFrame, 29, 30, 41, 53, 413, 425},
        {0.02, 24, 25, 34, 44, 344, 354},
    };
    for (const Grain& g : grains) {
        SCOPED_TRACE(g.dt);
        Presentation p = build();
        p.show();
        int halvesShown = 0, flashGone = 0, listShown = 0, listArrived = 0, closed = 0, panelHidden = 0;
        // The flash is hidden during the first 0.2 s as well. Without this flag its end would be
        // marked while it was still waiting to appear.
        bool flashSeen = false;
        for (int step = 1; step <= 500; ++step) {
            Stage::get().step(g.dt);
            ASSERT_TRUE(p.upper->isVisible() == p.lower->isVisible() || closed) << "step " << step;
            markOnce(halvesShown, step, p.upper->isVisible());
            flashSeen = flashSeen || p.flash->isVisible();
            markOnce(flashGone, step, flashSeen && !p.flash->isVisible());
            markOnce(listShown, step, p.list->isVisible());
            // a move-by adds its steps' changes in float: the end is a few ulps off
            markOnce(listArrived, step,
                     std::fabs(p.list->getPositionX() - p.win.width / 2) < 1e-3f &&
                         p.list->getPositionY() == p.win.height / 2 + 60);
            markOnce(closed, step, p.closes > 0);
            // Uses the value the line before may just have set, so a hidden panel counts once the
            // close has happened.
            markOnce(panelHidden, step, closed && !p.panel->isVisible());
        }
        EXPECT_EQ(halvesShown, g.halvesShown);
        EXPECT_EQ(flashGone, g.flashGone);
        EXPECT_EQ(listShown, g.listShown);
        EXPECT_EQ(listArrived, g.listArrived);
        EXPECT_EQ(closed, g.closed);
        EXPECT_EQ(panelHidden, g.panelHidden);
        EXPECT_EQ(p.closes, 1);
        EXPECT_EQ(p.flash->getScaleX(), 4.f);
        EXPECT_EQ(p.flash->getScaleY(), 0.f);
        // Exact comparison is possible because a move-to finishes on its target and does not add
        // up changes.
        EXPECT_EQ(p.upper->getPosition(), p.centre(-46)) << "back in the middle";
        EXPECT_EQ(p.lower->getPosition(), p.centre(46));
        EXPECT_FALSE(p.title->isVisible());
        EXPECT_FALSE(p.list->isVisible());
        p.panel->removeFromParent();
    }

    // A touch outside closes it during the presentation: the list's pending
    // close is dropped with its sequence.
    Presentation p = build();
    p.show();
    // 100 frames are about 1.67 s: the list has arrived at 0.88 s, and its own close at 6.88 s is
    // still pending.
    Stage::get().stepFrames(100);
    p.close();
    EXPECT_FALSE(p.list->isVisible());
    // 11 frames are 0.183 s, just short of the panel's delay; the single step that follows
    // completes 0.2 s.
    Stage::get().stepFrames(11);
    EXPECT_TRUE(p.panel->isVisible());
    Stage::get().step(kFrame);
    EXPECT_FALSE(p.panel->isVisible()) << "0.2 s after the touch";
    // Runs on well past 6.88 s from the start, so a close that had survived would raise the count
    // to 2.
    Stage::get().stepFrames(500);
    EXPECT_EQ(p.closes, 1);
    EXPECT_FALSE(p.list->isVisible());
    EXPECT_EQ(p.list->numberOfRunningActions(), 0);
}

// A counting action like the game's: the label shows from + (to - from) t,
// computed in float, truncated, never below 0.
class CountTo : public ActionInterval {
public:
    // The caller gets an autoreleased action and does not own it; whatever runs it has to keep it.
    static CountTo* create(float duration, int from, int to) {
        CountTo* a = new CountTo(duration, from, to);
        a->autorelease();
        return a;
    }
    CountTo(double duration, int from, int to) : ActionInterval(duration), m_from(from), m_to(to) {}
    // t is the progress after any ease around this action. Counting from 1000 to 5000, t = 0.5
    // gives 1000 + 4000 * 0.5 = 3000. A target that is not a label is left alone, and a negative
    // value such as -2 shows as 0.
    void update(float t) override {
        auto* label = dynamic_cast<LabelTTF*>(m_target);
        if (!label) return;
        float v = static_cast<float>(m_from) + static_cast<float>(m_to - m_from) * t;
        label->setString(std::to_string(v > 0 ? static_cast<int>(v) : 0));
    }
    // Unlike create(), this returns an object that is not autoreleased, so the reference passes to
    // the caller. The tag is carried over; the target is not.
    Object* copy() const override {
        CountTo* a = new CountTo(m_duration, m_from, m_to);
        a->setTag(m_tag);
        return a;
    }

private:
    int m_from;
    int m_to;
};

TEST_F(FixedTimelineTest, TenStepBounceEndsAtScaleOneAfter3_9sBesideAnEasedTwoSecondCountUp) {
    const float scales[10] = {1.3f, 0.7f, 1.2f, 0.8f, 1.15f, 0.85f, 1.1f, 0.9f, 1.1f, 1.f};
    const float durations[10] = {0.1f, 0.2f, 0.3f, 0.3f, 0.4f, 0.4f, 0.5f, 0.5f, 0.6f, 0.6f};
    struct Grain {
        double dt;
        std::vector<int> ends;  // the step on which each scale is reached
        int countDone;
        // A quarter of 2 s is 0.5 s, which is step 30 or step 5. The square root of 0.25 is 0.5,
        // so the label must read 3000.
        int quarterStep;  // t = 0.25 of the count: ease-out 2 gives half the way
    } grains[] = {
        {kFrame, {6, 18, 36, 54, 78, 102, 132, 162, 198, 234}, 120, 30},
        {0.1, {1, 3, 6, 9, 13, 17, 22, 27, 33, 39}, 20, 5},
    };
    for (const Grain& g : grains) {
        SCOPED_TRACE(g.dt);
        Sprite* icon = spriteIn(scene);
        LabelTTF* label = LabelTTF::create();
        scene->addChild(label);
        std::vector<Action*> bounce;
        for (int i = 0; i < 10; ++i) bounce.push_back(ActionScaleTo::create(durations[i], scales[i]));
        icon->stopAllActions();
        icon->runAction(ActionSequence::create(bounce));
        label->stopAllActions();
        label->runAction(ActionEase::easeOut(CountTo::create(2.f, 1000, 5000), 2.f));

        std::vector<int> ends;
        int countDone = 0;
        float previous = icon->getScale();
        for (int step = 1; step <= 300; ++step) {
            Stage::get().step(g.dt);
            float now = icon->getScale();
            size_t next = ends.size();
            // Compares with the next expected scale alone, because 1.1 occurs twice and the bounce
            // passes through 1 many times. The match is exact: a scale action must land on its end
            // value, and that value must be visible on the step that ends it.
            if (next < 10 && now == scales[next] && previous != now) ends.push_back(step);
            previous = now;
            markOnce(countDone, step, label->numberOfRunningActions() == 0);
            if (step == g.quarterStep) {
                EXPECT_EQ(label->getString(), "3000");
            }
            // Holds on the one step where the count was first found finished, so the final text
            // must be there as soon as the action is gone.
            if (step == countDone) {
                EXPECT_EQ(label->getString(), "5000");
            }
            // One step before the last end, 233 or 38, the sequence must still be running; this
            // catches a timeline that finishes early.
            if (step == g.ends.back() - 1) {
                EXPECT_EQ(icon->numberOfRunningActions(), 1) << "still bouncing";
            }
        }
        EXPECT_EQ(ends, g.ends);
        EXPECT_EQ(countDone, g.countDone);
        EXPECT_EQ(icon->getScaleX(), 1.f);
        EXPECT_EQ(icon->getScaleY(), 1.f);
        EXPECT_EQ(icon->numberOfRunningActions(), 0);
        EXPECT_EQ(label->getString(), "5000");
        icon->removeFromParent();
        label->removeFromParent();
    }
}

}  // namespace
