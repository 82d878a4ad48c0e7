// The pop-up layer on the stage: full-mode swallowing, the rectangle test
// with and without a touch-out callback, hidden ancestors, tap callbacks in
// order with the end point, refused duplicates, and callbacks that change
// the list or take the layer off its parent while a tap runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Controls/PopupLayer.h"
#include "Common/WidgetTestSupport.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchInjector.h"

namespace {

using engine::Size2;
using engine::Vec2;

// Puts the pop-up layer on a stage, sends it touches and checks who receives them. The Probe logs
// its callbacks in call order with sender and point, and on request changes the layer from inside
// callback B. The Below delegate sits at priority 0 and counts the touches that the layer lets
// pass. A typical test builds a layer, adds it to the scene, registers probe callbacks and taps;
// the probe's flags have to be set before the tap that should use them.
class Probe : public engine::Object {
public:
    void onA(engine::Node* sender, void* data) { record("A", sender, data); }
    // Records before it changes anything, so B is in the log even when it takes the layer off its
    // parent.
    void onB(engine::Node* sender, void* data) {
        record("B", sender, data);
        if (removeLayerInB) layer->removeFromParent();
        if (removeCInB) layer->removeTabFunc(ENGINE_CALLND(Probe::onC));
        if (addDInB) layer->addTapFunc(this, ENGINE_CALLND(Probe::onD));
    }
    void onC(engine::Node* sender, void* data) { record("C", sender, data); }
    void onD(engine::Node* sender, void* data) { record("D", sender, data); }
    void onOut(engine::Node* sender, void* data) { record("out", sender, data); }

    void record(const char* name, engine::Node* sender, void* data) {
        calls.push_back(name);
        senders.push_back(sender);
        // The point is copied during the call, so the log does not depend on the pointer
        // afterwards. Null is stored as (-1, -1), and nullData tells it from a real point.
        points.push_back(data != nullptr ? *static_cast<Vec2*>(data) : Vec2(-1, -1));
        nullData.push_back(data == nullptr);
    }

    // A plain pointer without a reference, set by smallLayer. Tests that switch on one of the
    // flags below must build their layer through that helper.
    PopupLayer* layer = nullptr;
    bool removeLayerInB = false;
    bool removeCInB = false;
    bool addDInB = false;
    std::vector<std::string> calls;
    std::vector<engine::Node*> senders;
    std::vector<Vec2> points;
    std::vector<bool> nullData;
};

// A swallowing delegate below the layer that takes every touch.
struct Below : engine::TouchDelegate {
    // The dispatcher entry lasts as long as the object, so a Below made inside a loop starts each
    // case with a count of 0 and leaves no entry behind.
    Below() { engine::TouchDispatcher::get().addTargetedDelegate(this, 0, true); }
    ~Below() override { engine::TouchDispatcher::get().removeDelegate(this); }
    bool onTouchBegan(engine::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class PopupLayerTest : public ::testing::Test {
protected:
    // Gives back the reference from new. This body runs before the members are destroyed, so the
    // stage still exists at this point.
    ~PopupLayerTest() override { probe->release(); }

    // A layer of 200 x 100 at (100, 100): it spans x 100..300, y 100..200.
    PopupLayer* smallLayer(bool fullMode) {
        PopupLayer* l = PopupLayer::create();
        l->setContentSize(Size2(200, 100));
        l->setPosition(100, 100);
        l->setTouchFullMode(fullMode);
        probe->layer = l;
        return l;
    }

    // Declared first, so it is built before the injector reference and the probe are set and
    // destroyed last.
    widgettest::WidgetStage stage;
    engine::TouchInjector& touches = engine::TouchInjector::get();
    Probe* probe = new Probe();
};

TEST_F(PopupLayerTest, ConstructedBareCreatedAtMinus200FullModeSwallowing) {
    PopupLayer* bare = new PopupLayer();
    EXPECT_EQ(0, bare->getPriority());
    EXPECT_FALSE(bare->isTouchFullMode());
    EXPECT_FALSE(bare->isSwallowsTouches());
    EXPECT_EQ(0u, bare->getTapFuncCount());
    EXPECT_FALSE(bare->getTouchOutFunc().isValid());
    bare->release();

    // The priority of -200, full mode and swallowing come from create; the bare constructor above
    // leaves 0 and false.
    PopupLayer* l = PopupLayer::create();
    ASSERT_NE(nullptr, l);
    EXPECT_EQ(-200, l->getPriority());
    EXPECT_TRUE(l->isTouchFullMode());
    EXPECT_TRUE(l->isSwallowsTouches());
    EXPECT_TRUE(l->isTouchEnabled());
    EXPECT_EQ(Size2(960, 640), l->getContentSize());
    stage.scene()->addChild(l);
    // The layer's priority is in the dispatcher once the layer has entered the scene.
    EXPECT_EQ(-200, engine::TouchDispatcher::get().priorityOf(l));
}

TEST_F(PopupLayerTest, FullModeSwallowsEverywhereAndRunsTapsInOrder) {
    Below below;
    PopupLayer* l = smallLayer(true);
    stage.scene()->addChild(l);
    EXPECT_TRUE(l->addTapFunc(probe, ENGINE_CALLND(Probe::onA)));
    EXPECT_TRUE(l->addTapFunc(probe, ENGINE_CALLND(Probe::onB)));
    // Far outside the 200 x 100 rectangle.
    touches.began(1, Vec2(900, 600));
    // The callbacks get the lift point, not the press: (910, 20) less the layer's position (100,
    // 100) is (810, -80).
    touches.ended(1, Vec2(910, 20));
    EXPECT_EQ(0, below.began);
    ASSERT_EQ((std::vector<std::string>{"A", "B"}), probe->calls);
    EXPECT_EQ(l, probe->senders[0]);
    EXPECT_EQ(Vec2(810, -80), probe->points[0]);  // end point in layer space
    EXPECT_EQ(Vec2(810, -80), probe->points[1]);

    // A touch-out callback blocks the taps and never runs in full mode.
    probe->calls.clear();
    // Both taps below, one outside and one inside the rectangle, are still swallowed although no
    // callback runs.
    l->setTouchOutFunc(probe, ENGINE_CALLND(Probe::onOut));
    touches.tap(Vec2(900, 600));
    touches.tap(Vec2(150, 150));
    EXPECT_EQ(0, below.began);
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(PopupLayerTest, HiddenLayerOrAncestorClaimsNothing) {
    Below below;
    engine::Node* outer = engine::Node::create();
    engine::Node* inner = engine::Node::create();
    stage.scene()->addChild(outer);
    outer->addChild(inner);
    PopupLayer* l = PopupLayer::create();
    inner->addChild(l);
    EXPECT_TRUE(l->isParentVisible());
    // Hiding the grandparent is enough, because the test goes up the whole chain and not just to
    // the direct parent.
    outer->setVisible(false);
    EXPECT_FALSE(l->isParentVisible());
    touches.tap(Vec2(10, 10));
    EXPECT_EQ(1, below.began);
    outer->setVisible(true);
    l->setVisible(false);
    touches.tap(Vec2(10, 10));
    EXPECT_EQ(2, below.began);
    l->setVisible(true);
    // The count stays at 2: visible again, the layer takes the touch.
    touches.tap(Vec2(10, 10));
    EXPECT_EQ(2, below.began);
    // Without a parent the ancestors count as visible.
    PopupLayer* loose = PopupLayer::create();
    EXPECT_TRUE(loose->isParentVisible());
}

TEST_F(PopupLayerTest, RectangleModeOutsideAndInside) {
    struct Case {
        const char* name;
        bool touchOut;
        Vec2 began;
        Vec2 ended;
        bool claimed;
        std::vector<std::string> calls;
    };
    // The layer spans 100..300 by 100..200, so (50, 50) is outside and (300, 200) is its far
    // corner. The place where the touch began decides the outcome; the lift point is only passed
    // on to the taps.
    const std::vector<Case> cases = {
        {"outside, no touch-out: passes below", false, Vec2(50, 50), Vec2(50, 50), false, {}},
        {"outside, touch-out at began, no tap", true, Vec2(50, 50), Vec2(150, 150), true, {"out"}},
        {"inside, taps at end", false, Vec2(150, 150), Vec2(150, 160), true, {"A", "B"}},
        {"inside, lifted outside: taps still", false, Vec2(150, 150), Vec2(20, 30), true, {"A", "B"}},
        {"edge counts as inside", false, Vec2(300, 200), Vec2(300, 200), true, {"A", "B"}},
        {"inside with touch-out: nothing", true, Vec2(150, 150), Vec2(150, 150), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Below below;
        PopupLayer* l = smallLayer(false);
        stage.scene()->addChild(l);
        l->addTapFunc(probe, ENGINE_CALLND(Probe::onA));
        l->addTapFunc(probe, ENGINE_CALLND(Probe::onB));
        if (c.touchOut) l->setTouchOutFunc(probe, ENGINE_CALLND(Probe::onOut));
        // The probe is shared by all cases, so the logs compared below have to start empty each
        // time.
        probe->calls.clear();
        probe->points.clear();
        probe->nullData.clear();
        touches.began(1, c.began);
        // Picks the outside case with a touch-out callback. The inside one expects no calls at all
        // and is checked after the touch has ended.
        if (c.touchOut && !c.calls.empty()) {
            // The touch-out callback ran at began, with null data.
            ASSERT_EQ(1u, probe->calls.size());
            EXPECT_TRUE(probe->nullData[0]);
        }
        touches.ended(1, c.ended);
        // A claimed touch is swallowed, so Below counts it only when the layer refused it.
        EXPECT_EQ(c.claimed ? 0 : 1, below.began);
        EXPECT_EQ(c.calls, probe->calls);
        if (!c.touchOut && !c.calls.empty()) {
            // For the case lifted outside, (20, 30) becomes (-80, -70): points beyond the layer
            // are passed on unclamped.
            EXPECT_EQ(c.ended - Vec2(100, 100), probe->points[0]);
        }
        // Takes this layer away so that it cannot claim the touches of the next case.
        l->removeFromParent();
    }
}

TEST_F(PopupLayerTest, DuplicatesAndNullsRefusedRemoveUnknownIsNoop) {
    PopupLayer* l = PopupLayer::create();
    Probe* other = new Probe();
    EXPECT_FALSE(l->addTapFunc(nullptr, ENGINE_CALLND(Probe::onA)));
    EXPECT_FALSE(l->addTapFunc(probe, nullptr));
    EXPECT_TRUE(l->addTapFunc(probe, ENGINE_CALLND(Probe::onA)));
    EXPECT_FALSE(l->addTapFunc(probe, ENGINE_CALLND(Probe::onA)));
    // A different target does not help: the function alone decides what counts as a duplicate.
    EXPECT_FALSE(l->addTapFunc(other, ENGINE_CALLND(Probe::onA)));
    EXPECT_EQ(1u, l->getTapFuncCount());
    // Removal also goes by the function alone, and one that was not added leaves the list as it
    // is.
    l->removeTabFunc(ENGINE_CALLND(Probe::onB));
    EXPECT_EQ(1u, l->getTapFuncCount());
    l->removeTabFunc(ENGINE_CALLND(Probe::onA));
    EXPECT_EQ(0u, l->getTapFuncCount());
    l->setTouchOutFunc(probe, ENGINE_CALLND(Probe::onOut));
    EXPECT_TRUE(l->getTouchOutFunc().isValid());
    // A null pair clears the touch-out callback.
    l->setTouchOutFunc(nullptr, nullptr);
    EXPECT_FALSE(l->getTouchOutFunc().isValid());
    other->release();
}

TEST_F(PopupLayerTest, CallbackTakingTheLayerOffItsParentIsSafe) {
    // Only the parent holds the layer; B removes it, C must still run.
    PopupLayer* l = smallLayer(true);
    stage.scene()->addChild(l);
    l->addTapFunc(probe, ENGINE_CALLND(Probe::onA));
    l->addTapFunc(probe, ENGINE_CALLND(Probe::onB));
    l->addTapFunc(probe, ENGINE_CALLND(Probe::onC));
    probe->removeLayerInB = true;
    stage.frame();                         // the creation's pool reference is gone
    ASSERT_EQ(2, l->getReferenceCount());  // the scene and the touch dispatcher
    engine::Touch* touch = new engine::Touch(7, Vec2(150, 150));
    // B gives up the scene's reference in the middle of this call, and C can follow only if the
    // layer stays alive until the run ends. The layer may be gone afterwards, so the checks read
    // only the probe and the scene.
    l->execCallbackFuncs(touch);  // directly: no dispatcher reference
    touch->release();
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), probe->calls);
    EXPECT_EQ(0u, stage.scene()->getChildrenCount());
}

TEST_F(PopupLayerTest, CallbackRemovingOrAddingCallbacksDuringATap) {
    PopupLayer* l = smallLayer(true);
    stage.scene()->addChild(l);
    l->addTapFunc(probe, ENGINE_CALLND(Probe::onA));
    l->addTapFunc(probe, ENGINE_CALLND(Probe::onB));
    l->addTapFunc(probe, ENGINE_CALLND(Probe::onC));
    // Both changes happen in the same call of B, while the layer is still going through its
    // callbacks.
    probe->removeCInB = true;
    probe->addDInB = true;
    touches.tap(Vec2(10, 10));
    // C was removed before its turn; D waits for the next tap.
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), probe->calls);
    probe->calls.clear();
    // B should not add D a second time. The removal flag stays on, but C is already gone, so it
    // changes nothing.
    probe->addDInB = false;
    touches.tap(Vec2(10, 10));
    EXPECT_EQ((std::vector<std::string>{"A", "B", "D"}), probe->calls);
}

TEST_F(PopupLayerTest, DestroyedTargetIsSkipped) {
    PopupLayer* l = smallLayer(true);
    stage.scene()->addChild(l);
    Probe* gone = new Probe();
    l->addTapFunc(gone, ENGINE_CALLND(Probe::onA));
    l->addTapFunc(probe, ENGINE_CALLND(Probe::onB));
    // Drops the only reference from new while the callback is still registered. The tap must pass
    // over that entry and go on to B.
    gone->release();
    touches.tap(Vec2(10, 10));
    EXPECT_EQ((std::vector<std::string>{"B"}), probe->calls);
}

TEST_F(PopupLayerTest, PriorityAndSwallowingApplyAtTheNextEntry) {
    Below below;
    PopupLayer* l = smallLayer(true);
    stage.scene()->addChild(l);
    // Both values are set after the layer entered the scene, so the dispatcher still works with
    // those from entry: -200 and swallowing.
    l->setPriority(-300);
    l->setSwallowsTouches(false);
    EXPECT_EQ(-200, engine::TouchDispatcher::get().priorityOf(l));
    touches.tap(Vec2(10, 10));
    EXPECT_EQ(0, below.began);
    // The scene's reference goes with the removal, so this one carries the layer over to the
    // second addChild.
    l->retain();
    l->removeFromParent();
    stage.scene()->addChild(l);
    l->release();
    EXPECT_EQ(-300, engine::TouchDispatcher::get().priorityOf(l));
    touches.tap(Vec2(10, 10));
    EXPECT_EQ(1, below.began);  // no longer swallowed
    // The full mode is read on every touch.
    l->addTapFunc(probe, ENGINE_CALLND(Probe::onA));
    touches.tap(Vec2(10, 10));
    // Without swallowing the layer still claims the touch and runs its taps; Below merely gets it
    // too.
    EXPECT_EQ(1u, probe->calls.size());
    // (10, 10) lies outside the rectangle, so with full mode off the tap no longer counts and the
    // log stays at one call. No new entry into the scene is needed for this.
    l->setTouchFullMode(false);
    touches.tap(Vec2(10, 10));
    EXPECT_EQ(1u, probe->calls.size());
}

}  // namespace
