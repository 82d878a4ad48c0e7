// Touch dispatch through the injector: order, claims, swallowing, the
// all-at-once handlers, cancel, changes during dispatch; layers and keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/KeyDispatcher.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchInjector.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

std::vector<std::string> g_trace;

class Probe : public Layer {
public:
    static Probe* make(const std::string& name, bool claims = true) {
        auto* p = new Probe(name, claims);
        p->init();
        p->autorelease();
        return p;
    }
    Probe(std::string name, bool claims) : name(std::move(name)), claims(claims) {}
    ~Probe() override { g_trace.push_back("~" + name); }

    bool onTouchBegan(Touch*) override {
        g_trace.push_back(name + " began");
        if (onBegan) onBegan(this);
        return claims;
    }
    void onTouchMoved(Touch*) override { g_trace.push_back(name + " moved"); }
    void onTouchEnded(Touch*) override {
        g_trace.push_back(name + " ended");
        if (onEnded) onEnded(this);
    }
    void onTouchCancelled(Touch*) override { g_trace.push_back(name + " cancelled"); }
    void onTouchesBegan(const std::vector<Touch*>& t) override { all("began", t); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { all("moved", t); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { all("ended", t); }
    void onTouchesCancelled(const std::vector<Touch*>& t) override { all("cancelled", t); }
    void keyBackClicked() override { g_trace.push_back(name + " back"); }
    void keyMenuClicked() override { g_trace.push_back(name + " menu"); }

    void all(const char* phase, const std::vector<Touch*>& t) {
        std::string ids;
        for (Touch* x : t) ids += " " + std::to_string(x->getId());
        g_trace.push_back(name + " all " + phase + ids);
    }

    std::string name;
    bool claims;
    std::function<void(Probe*)> onBegan;
    std::function<void(Probe*)> onEnded;
};

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace.clear(); }
    void TearDown() override { g_trace.clear(); }
    engine::testing::EngineGuard guard;
    TouchDispatcher& disp = TouchDispatcher::get();
    TouchInjector& inj = TouchInjector::get();
};

using Trace = std::vector<std::string>;

TEST_F(TouchTest, DispatchOrderTrace) {
    Probe* box = Probe::make("box", false);      // -2100, passes
    Probe* map = Probe::make("map", false);      // -75, passes
    Probe* panel = Probe::make("panel", false);  // -200
    Probe* ctrl = Probe::make("ctrl", true);     // -200, registered after the panel, swallows? no
    Probe* drag = Probe::make("drag");           // all at once, priority -500
    disp.addTargetedDelegate(map, -75, true);
    disp.addTargetedDelegate(panel, -200, true);
    disp.addTargetedDelegate(ctrl, -200, false);
    disp.addTargetedDelegate(box, -2100, true);
    disp.addStandardDelegate(drag, -500);
    auto claimed = inj.began(1, Vec2(5, 5));
    EXPECT_EQ(g_trace, (Trace{"box began", "ctrl began", "panel began", "map began", "drag all began 1"}));
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0], static_cast<TouchDelegate*>(ctrl));

    g_trace.clear();
    inj.moved(1, Vec2(500, 500));  // wherever it goes
    inj.ended(1, Vec2(500, 500));
    EXPECT_EQ(g_trace, (Trace{"ctrl moved", "drag all moved 1", "ctrl ended", "drag all ended 1"}));
}

TEST_F(TouchTest, SwallowingClaimStopsTheTouchForEveryoneLater) {
    Probe* top = Probe::make("top");
    Probe* under = Probe::make("under");
    Probe* drag = Probe::make("drag");
    disp.addTargetedDelegate(under, 0, true);
    disp.addTargetedDelegate(top, -10, true);
    disp.addStandardDelegate(drag, -1000);
    inj.began(1, Vec2());
    inj.ended(1, Vec2());
    EXPECT_EQ(g_trace, (Trace{"top began", "top ended"}));

    // Two touches in one event: only the unswallowed one reaches the set.
    g_trace.clear();
    top->claims = false;
    under->claims = false;
    inj.began({{2, Vec2()}, {3, Vec2()}});
    EXPECT_EQ(g_trace.back(), "drag all began 2 3");
    g_trace.clear();
    inj.cancelAll();
    EXPECT_EQ(g_trace, (Trace{"drag all cancelled 2 3"}));
    EXPECT_EQ(inj.downCount(), 0u);
}

TEST_F(TouchTest, CancelReachesClaimantsAndAllAtOnceHandlers) {
    Probe* button = Probe::make("button");
    Probe* drag = Probe::make("drag");
    Probe* watcher = Probe::make("watcher", true);
    disp.addTargetedDelegate(button, 1, false);
    disp.addTargetedDelegate(watcher, 5, false);
    disp.addStandardDelegate(drag, 0);
    inj.began(7, Vec2());
    g_trace.clear();
    inj.cancelled(7);
    EXPECT_EQ(g_trace, (Trace{"button cancelled", "watcher cancelled", "drag all cancelled 7"}));
    g_trace.clear();
    inj.ended(7, Vec2());  // the claim ended with the cancel
    EXPECT_TRUE(g_trace.empty());
    EXPECT_TRUE(Log::contains("TouchInjector::ended() touch 7 is not down"));
}

TEST_F(TouchTest, InjectorRejectsDuplicateAndUnknownIds) {
    Probe* p = Probe::make("p");
    disp.addTargetedDelegate(p, 0, true);
    inj.began(1, Vec2());
    inj.began(1, Vec2());
    inj.moved(9, Vec2());
    EXPECT_EQ(g_trace, (Trace{"p began"}));
    EXPECT_TRUE(Log::contains("TouchInjector::began() touch 1 is already down"));
    EXPECT_TRUE(Log::contains("TouchInjector::moved() touch 9 is not down"));
    g_trace.clear();
    EXPECT_EQ(inj.tap(Vec2(1, 1)).size(), 1u);
    EXPECT_EQ(g_trace, (Trace{"p began", "p ended"}));
}

TEST_F(TouchTest, HandlerRemovingItselfAndItsLayerInsideEnded) {
    Scene* scene = Scene::create();
    Probe* box = Probe::make("box");
    Probe* later = Probe::make("later");
    box->setTouchMode(Layer::TouchMode::OneByOne);
    box->setTouchEnabled(true);
    scene->addChild(box);
    Stage::get().runScene(scene);
    disp.addStandardDelegate(later, 0);
    // Non-swallowing so the set handler also sees it.
    box->setSwallowsTouches(false);
    box->onEnded = [](Probe* self) {
        self->removeFromParent();  // exit unregisters; the node may die now
        TouchDispatcher::get().removeDelegate(self);
    };
    inj.began(1, Vec2());
    g_trace.clear();
    inj.ended(1, Vec2());
    EXPECT_EQ(g_trace, (Trace{"box ended", "later all ended 1"}));
    EXPECT_FALSE(disp.isRegistered(box));
    Stage::get().step(1.0 / 60);  // the last reference was the pool's
    EXPECT_EQ(g_trace.back(), "~box");
}

TEST_F(TouchTest, ChangesDuringDispatchApplyAfterIt) {
    Probe* a = Probe::make("a", false);
    Probe* b = Probe::make("b", false);
    Probe* added = Probe::make("added");
    disp.addTargetedDelegate(a, 0, true);
    disp.addTargetedDelegate(b, 10, true);
    a->onBegan = [&](Probe*) {
        disp.addTargetedDelegate(added, -100, true);
        disp.setPriority(-50, b);
        EXPECT_TRUE(disp.isRegistered(added));
        EXPECT_EQ(disp.priorityOf(b), 10) << "not yet applied";
    };
    inj.began(1, Vec2());
    EXPECT_EQ(g_trace, (Trace{"a began", "b began"})) << "the added handler is not served in this event";
    a->onBegan = nullptr;
    g_trace.clear();
    inj.began(2, Vec2());
    EXPECT_EQ(g_trace, (Trace{"added began"}));
    added->claims = false;
    g_trace.clear();
    inj.began(3, Vec2());
    EXPECT_EQ(g_trace, (Trace{"added began", "b began", "a began"}));
}

TEST_F(TouchTest, HandlerRemovedDuringBeganGetsNothingMore) {
    Probe* first = Probe::make("first");
    Probe* second = Probe::make("second", false);
    disp.addTargetedDelegate(second, -10, false);
    disp.addTargetedDelegate(first, 0, false);
    second->onBegan = [&](Probe*) { disp.removeDelegate(first); };
    inj.began(1, Vec2());
    EXPECT_EQ(g_trace, (Trace{"second began"}));
    disp.removeDelegate(first);  // removing an unregistered handler is a no-op
    EXPECT_EQ(disp.handlerCount(), 1u);
}

// A node that enters and leaves during one event (a list rebuilt when its
// dialog comes back) may be gone before the event returns.
TEST_F(TouchTest, HandlerAddedAndRemovedDuringADispatchIsNeverTouchedAfterIt) {
    Probe* tapped = Probe::make("tapped");
    disp.addTargetedDelegate(tapped, 0, true);
    Probe* again = Probe::make("again", false);
    again->retain();
    tapped->onEnded = [&](Probe*) {
        Probe* brief = new Probe("brief", true);
        brief->init();
        disp.addTargetedDelegate(brief, -10, true);
        disp.removeDelegate(brief);
        brief->release();  // destroyed inside the event
        disp.addTargetedDelegate(again, -5, true);
        disp.removeDelegate(again);
        disp.addTargetedDelegate(again, -5, true);  // the last change holds
    };
    inj.began(1, Vec2());
    inj.ended(1, Vec2());
    EXPECT_EQ(g_trace, (Trace{"tapped began", "tapped ended", "~brief"}));
    EXPECT_TRUE(disp.isRegistered(again));
    EXPECT_EQ(disp.handlerCount(), 2u);
    tapped->onEnded = nullptr;
    disp.removeDelegate(again);
    again->release();
}

TEST_F(TouchTest, PriorityChangeKeepsRankReRegisteringMakesNewest) {
    Probe* a = Probe::make("a", false);
    Probe* b = Probe::make("b", false);
    disp.addTargetedDelegate(a, 0, true);
    disp.addTargetedDelegate(b, 5, true);
    disp.setPriority(0, b);  // b is newer: served first
    inj.tap(Vec2());
    EXPECT_EQ(g_trace, (Trace{"b began", "a began"}));
    g_trace.clear();
    disp.removeDelegate(a);
    disp.addTargetedDelegate(a, 0, true);
    inj.tap(Vec2());
    EXPECT_EQ(g_trace, (Trace{"a began", "b began"}));
}

TEST_F(TouchTest, LayerRegistersWhileRunningAndFollowsToggles) {
    Scene* scene = Scene::create();
    Probe* layer = Probe::make("layer");
    layer->setTouchEnabled(true);
    layer->setTouchMode(Layer::TouchMode::OneByOne);
    layer->setTouchPriority(-64);
    EXPECT_FALSE(layer->isTouchRegistered());
    scene->addChild(layer);
    Stage::get().runScene(scene);
    EXPECT_TRUE(layer->isTouchRegistered());
    EXPECT_EQ(disp.priorityOf(layer), -64);
    layer->setTouchPriority(-61);
    EXPECT_EQ(disp.priorityOf(layer), -61);
    layer->setTouchEnabled(false);
    EXPECT_FALSE(layer->isTouchRegistered());
    layer->setTouchEnabled(true);
    EXPECT_TRUE(layer->isTouchRegistered());
    layer->removeFromParentAndCleanup(false);
    EXPECT_FALSE(layer->isTouchRegistered());
}

TEST_F(TouchTest, KeysGoToEveryKeyLayerNewestFirst) {
    Scene* scene = Scene::create();
    Probe* hud = Probe::make("hud");
    Probe* popup = Probe::make("popup");
    hud->setKeypadEnabled(true);
    scene->addChild(hud);
    scene->addChild(popup);
    Stage::get().runScene(scene);
    popup->setKeypadEnabled(true);
    KeyDispatcher::get().injectBack();
    KeyDispatcher::get().injectMenu();
    EXPECT_EQ(g_trace, (Trace{"popup back", "hud back", "popup menu", "hud menu"}));
    g_trace.clear();
    popup->removeFromParent();
    KeyDispatcher::get().injectBack();
    EXPECT_EQ(g_trace, (Trace{"hud back"}));
}

}  // namespace
