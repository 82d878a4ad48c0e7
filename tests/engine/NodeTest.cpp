// The node tree: lifecycle order with a recording node, child order, removal
// during walks, cleanup and destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionDelay.h"
#include "engine/GLState.h"
#include "engine/Log.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// Shared by all recording nodes, so the order of entries is the order of events across the whole
// tree.
std::vector<std::string> g_trace;

// Writes a line to g_trace at each step of its life. The line is written before the base method
// runs, so a parent's entry precedes those of the children the base goes on to. The hooks let a
// test change the tree in the middle of a walk.
class Rec : public Node {
public:
    // The new node's first reference belongs to the release pool. A node that has to outlive a
    // drain needs a parent or a retain.
    static Rec* make(const std::string& name) {
        Rec* r = new Rec(name);
        r->autorelease();
        return r;
    }
    explicit Rec(std::string name) : m_name(std::move(name)) {}
    // Runs before the base destructor lets the children go, so a parent's line comes ahead of
    // theirs.
    ~Rec() override { g_trace.push_back("~" + m_name); }
    void onEnter() override {
        g_trace.push_back("enter " + m_name);
        Node::onEnter();
        // Runs after the base call, when this node's own children have already entered.
        if (onEnterDo) onEnterDo(this);
    }
    void onExit() override {
        g_trace.push_back("exit " + m_name);
        Node::onExit();
    }
    void cleanup() override {
        g_trace.push_back("cleanup " + m_name);
        Node::cleanup();
    }
    void draw() override {
        g_trace.push_back("draw " + m_name);
        if (onDrawDo) onDrawDo(this);
    }
    using Node::setPosition;
    // Counts the calls that arrive here. Overriding one form hides the others of that name, hence
    // the using declaration above.
    void setPosition(const Vec2& p) override {
        ++positionSets;
        Node::setPosition(p);
    }
    // Does nothing: it only gives the timer tests a method to schedule.
    void tick(float) {}

    std::string m_name;
    int positionSets = 0;
    std::function<void(Rec*)> onEnterDo;
    std::function<void(Rec*)> onDrawDo;
};

// A kind that keeps the base visit and says so (its draw is its own), and
// subclasses of it that override the parts of the visit.
class Direct : public Rec {
public:
    // Also runs when a subclass is built, and still names Direct. The subclasses below thus carry
    // the mark of a kind whose visit may be bypassed, and the walk has to notice their overrides.
    explicit Direct(std::string name) : Rec(std::move(name)) { visitDirectAs<Direct>(); }
};
class OwnVisit : public Direct {
public:
    using Direct::Direct;
    void visit() override {
        g_trace.push_back("visit " + m_name);
        Node::visit();
    }
};
// Hidden through the override alone; its visible flag is never changed.
class OwnVisible : public Direct {
public:
    using Direct::Direct;
    bool isVisible() const override { return false; }
};
class OwnContents : public Direct {
public:
    using Direct::Direct;
    void visitContents() override {
        g_trace.push_back("contents " + m_name);
        Node::visitContents();
    }
};

// Like Rec::make, but for any kind built from a name; Rec::make would give a plain Rec.
template <class T>
T* made(const std::string& name) {
    T* n = new T(name);
    n->autorelease();
    return n;
}

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace.clear(); }
    // Drains before clearing, because nodes destroyed by the drain still write their "~" lines,
    // which would otherwise stay in the trace.
    void TearDown() override {
        ReleasePool::drain();
        g_trace.clear();
    }
    engine::testing::EngineGuard guard;
};

}  // namespace

TEST_F(NodeTest, EnterParentFirstExitChildrenFirst) {
    Rec* root = Rec::make("root");
    Rec* a = Rec::make("a");
    Rec* b = Rec::make("b");
    root->addChild(a);
    a->addChild(b);
    root->onEnter();
    EXPECT_TRUE(b->isRunning());
    root->onExit();
    EXPECT_FALSE(a->isRunning());
    // The exit lines read parent first because Rec records before it calls Node::onExit. They show
    // when each override is called, not when its base call finishes.
    std::vector<std::string> want = {"enter root", "enter a", "enter b", "exit root", "exit a", "exit b"};
    EXPECT_EQ(g_trace, want);
}

TEST_F(NodeTest, AddToARunningParentEntersAndRemovalExitsThenCleansUp) {
    Rec* root = Rec::make("root");
    root->onEnter();
    Rec* c = Rec::make("c");
    // Drops root's own enter line, so that only the effect of the add is compared.
    g_trace.clear();
    root->addChild(c);
    EXPECT_EQ(g_trace, std::vector<std::string>{"enter c"});
    g_trace.clear();
    root->removeChild(c, true);
    // No "~c" here: the pool still holds c, which is also why it can be asked for its parent
    // below.
    std::vector<std::string> want = {"exit c", "cleanup c"};
    EXPECT_EQ(g_trace, want);
    EXPECT_EQ(c->getParent(), nullptr);
    root->onExit();
}

TEST_F(NodeTest, RemovalDuringAWalkSkipsTheRemovedAndDefersTheAdded) {
    Rec* root = Rec::make("root");
    Rec* a = Rec::make("a");
    Rec* b = Rec::make("b");
    Rec* c = Rec::make("c");
    Rec* late = Rec::make("late");
    root->addChild(a);
    root->addChild(b);
    root->addChild(c);
    // Runs inside root's walk over its children, while a is entering. Root already counts as
    // running, so the added node enters at once, ahead of c.
    a->onEnterDo = [&](Rec*) {
        root->removeChild(b, true);  // not reached yet: skipped
        root->addChild(late);        // entered by the add itself, not by the walk
    };
    // Root has no parent and late isn't in the tree yet, so the drain would destroy both without
    // these references.
    root->retain();
    late->retain();
    ReleasePool::drain();  // b now lives only through its parent
    root->onEnter();
    // b was not running yet, so it is only cleaned up; the walk's snapshot
    // keeps it alive until the walk ends.
    std::vector<std::string> want = {"enter root", "enter a", "cleanup b", "enter late", "enter c", "~b"};
    EXPECT_EQ(g_trace, want);

    g_trace.clear();
    // The node removes itself in the middle of its own draw. It exits and is cleaned up at once,
    // but "~c" comes last, after late is drawn, because the walk still holds it.
    c->onDrawDo = [&](Rec* self) { root->removeChild(self, true); };
    root->visit();
    std::vector<std::string> drawn = {"draw root", "draw a",    "draw c", "exit c",
                                      "cleanup c", "draw late", "~c"};
    EXPECT_EQ(g_trace, drawn);
    root->onExit();
    // These releases balance the two retains above.
    late->release();
    root->release();
}

// A parent whose last reference goes while its children enter: the entered
// child exits, the children it lets go of live until the walk ends, and the
// one not reached yet is skipped.
TEST_F(NodeTest, AParentDestroyedWhileItsChildrenEnterKeepsThemAliveToTheEnd) {
    Node* parent = Node::create();
    Rec* x = Rec::make("x");
    Rec* y = Rec::make("y");
    parent->addChild(x);
    parent->addChild(y);
    parent->retain();
    ReleasePool::drain();  // the parent lives through this reference, the children through it
    x->onEnterDo = [&](Rec*) {
        parent->release();
        g_trace.push_back("parent gone");
    };
    Node* walked = parent;
    // Both pointers dangle once this returns, so only the trace is read afterwards.
    walked->onEnter();
    // The parent is a plain Node and leaves no line of its own. "exit x" before "parent gone"
    // shows that the exit happens inside the release, and y never enters.
    std::vector<std::string> want = {"enter x", "exit x", "parent gone", "~x", "~y"};
    EXPECT_EQ(g_trace, want);
}

// The walk's snapshot of the children, short and long lists alike.
TEST_F(NodeTest, AWalkOverManyChildrenSkipsTheLastRemovedAndKeepsItAliveToTheEnd) {
    for (int count : {5, 40}) {
        SCOPED_TRACE(count);
        // Also removes the "~" lines that the previous round's releases left behind.
        g_trace.clear();
        Rec* root = Rec::make("root");
        std::vector<Rec*> kids;
        for (int i = 0; i < count; ++i) {
            kids.push_back(Rec::make("n" + std::to_string(i)));
            root->addChild(kids.back());
        }
        Rec* late = Rec::make("late");
        Rec* last = kids.back();
        // The first child removes the last one while the walk is still at the start of the list.
        // After the drain only root held it, so from here the snapshot alone keeps it alive.
        kids.front()->onEnterDo = [&](Rec*) {
            root->removeChild(last, true);
            root->addChild(late);
        };
        root->retain();
        late->retain();
        ReleasePool::drain();
        root->onEnter();
        std::vector<std::string> want = {"enter root", "enter n0", "cleanup n" + std::to_string(count - 1),
                                         "enter late"};
        // Stops before the removed child. With 5 children the nodes n1 to n3 enter, then n4 is
        // destroyed.
        for (int i = 1; i < count - 1; ++i) want.push_back("enter n" + std::to_string(i));
        want.push_back("~n" + std::to_string(count - 1));
        EXPECT_EQ(g_trace, want);
        root->onExit();
        late->release();
        root->release();
    }
}

TEST_F(NodeTest, ChildrenKeepInsertionOrderAndDrawSortsByZThenArrival) {
    Rec* root = Rec::make("root");
    Rec* a = Rec::make("a");
    Rec* b = Rec::make("b");
    Rec* c = Rec::make("c");
    Rec* d = Rec::make("d");
    root->addChild(a, 1);
    root->addChild(b, -1);
    root->addChild(c, 1);
    d->setZOrder(-1);
    root->addChild(d);         // the z order set before parenting
    root->reorderChild(a, 1);  // goes last among equal z, keeps its place in the list
    // The list keeps the order of the adds whatever the z order.
    EXPECT_EQ(root->getChildren(), (std::vector<Node*>{a, b, c, d}));
    root->visit();
    // Negative z is drawn before the parent and the rest after it. At equal z arrival decides: b
    // before d, and c before a, since the reorder made a the latest.
    std::vector<std::string> want = {"draw b", "draw d", "draw root", "draw c", "draw a"};
    EXPECT_EQ(g_trace, want);
}

TEST_F(NodeTest, HiddenNodeSkipsItsSubtree) {
    Rec* root = Rec::make("root");
    Rec* a = Rec::make("a");
    Rec* b = Rec::make("b");
    root->addChild(a);
    a->addChild(b);
    // b's own flag stays visible; it is skipped because the walk doesn't go below a.
    a->setVisible(false);
    root->visit();
    EXPECT_EQ(g_trace, std::vector<std::string>{"draw root"});
}

TEST_F(NodeTest, TagLookupAndBadAddsAndRemovals) {
    Node* root = Node::create();
    Node* other = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    // Both children get tag 5, so the lookup and the removal by tag below must pick the first one
    // added.
    root->addChild(a, 0, 5);
    root->addChild(b, 0, 5);
    EXPECT_EQ(a->getTag(), 5);
    EXPECT_EQ(Node::create()->getTag(), -1);
    EXPECT_EQ(root->getChildByTag(5), a);
    EXPECT_EQ(root->getChildByTag(6), nullptr);

    other->addChild(a);  // already has a parent
    EXPECT_EQ(a->getParent(), root);
    EXPECT_TRUE(Log::contains("Node::addChild() the child already has a parent"));
    // Accepting an ancestor, or the node itself, would make a cycle. Each refused add counts one
    // assertion, 3 with the one above.
    a->addChild(root);  // an ancestor
    root->addChild(root);
    EXPECT_EQ(Log::assertCount(), 3);
    other->removeChild(b, true);  // not a child: no-op
    EXPECT_EQ(b->getParent(), root);
    // Takes out one match only; b has the same tag and stays.
    root->removeChildByTag(5);
    EXPECT_EQ(root->getChildren(), std::vector<Node*>{b});
}

TEST_F(NodeTest, CleanupStopsTheSubtreeWithoutCleanupKeeps) {
    Rec* root = Rec::make("root");
    Rec* a = Rec::make("a");
    Rec* b = Rec::make("b");
    root->addChild(a);
    a->addChild(b);
    root->onEnter();
    // Neither the timer nor the action can finish by itself, as the test never steps the clock.
    // Whatever disappears was stopped by a cleanup.
    b->schedule(ENGINE_TIMER(Rec::tick), 1.f);
    b->runAction(ActionDelay::create(5.f));
    a->retain();
    // Without cleanup b stops running but keeps its timer and action, so adding the subtree again
    // can resume them.
    root->removeChild(a, false);
    EXPECT_TRUE(b->isScheduled(ENGINE_TIMER(Rec::tick)));
    EXPECT_EQ(b->numberOfRunningActions(), 1);
    EXPECT_FALSE(b->isRunning());
    root->addChild(a);
    // The same removal with cleanup reaches down to b, although b is not the node being removed.
    root->removeChild(a, true);
    EXPECT_FALSE(b->isScheduled(ENGINE_TIMER(Rec::tick)));
    EXPECT_EQ(b->numberOfRunningActions(), 0);
    a->release();
    root->onExit();
}

TEST_F(NodeTest, DestroyingANodeReleasesChildrenAndClearsTheirParent) {
    Node* root = new Node();
    Node* kept = Node::create();
    kept->retain();
    root->addChild(kept);
    root->addChild(Node::create());
    ReleasePool::drain();
    // The pool's reference is gone; the retain above and the parent's remain. Destroying root
    // drops one more and must also clear the child's parent pointer, or it would dangle.
    EXPECT_EQ(kept->getReferenceCount(), 2);
    root->release();
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(kept->getReferenceCount(), 1);
    kept->release();
}

TEST_F(NodeTest, EveryPositionFormReachesTheOverride) {
    Rec* r = Rec::make("r");
    r->setPosition(Vec2(1, 2));
    r->setPosition(3, 4);
    r->setPositionX(5);
    r->setPositionY(6);
    // One call for each of the four forms. The single-axis setters keep the other coordinate, so
    // the position goes from (3, 4) to (5, 4) to (5, 6).
    EXPECT_EQ(r->positionSets, 4);
    EXPECT_EQ(r->getPosition(), Vec2(5, 6));
    r->setScale(2.f);
    r->setScale(3.f, 4.f);
    EXPECT_FLOAT_EQ(r->getScaleX(), 3.f);
    EXPECT_FLOAT_EQ(r->getScaleY(), 4.f);
    r->setRotation(30.f);
    // setRotation sets the Y angle along with the other.
    EXPECT_FLOAT_EQ(r->getRotationY(), 30.f);
    r->setContentSize(Size2(10, 20));
    r->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The anchor is a fraction of the content size: 0.5 * 10 and 0.5 * 20.
    EXPECT_EQ(r->getAnchorPointInPoints(), Vec2(5, 10));
}

TEST_F(NodeTest, ParentlessNodeMadeToRunPlaysItsActions) {
    Node* n = Node::create();
    // The test's own reference keeps n alive without relying on the pool during the step.
    n->retain();
    // Added before the node runs. A step of exactly the delay's length must be enough to finish
    // it.
    n->runAction(ActionDelay::create(1.f));
    n->onEnter();
    Stage::get().step(1.0);
    EXPECT_EQ(n->numberOfRunningActions(), 0);
    n->onExit();
    n->release();
}

TEST_F(NodeTest, ScenesAndLayersIgnoreTheAnchorAndTakeTheWindowSize) {
    // Set before the scene is created, which takes its content size from it.
    Stage::get().setDesignResolution(480, 320);
    Scene* s = Scene::create();
    EXPECT_TRUE(s->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(s->getContentSize(), Size2(480, 320));
    EXPECT_FALSE(Node::create()->isIgnoreAnchorPointForPosition());
}

// Children of a kind that keeps the base visit are walked directly (their
// draw, under their transform); a subclass's own visit, visibility and
// contents still run.
TEST_F(NodeTest, DirectKindsAreWalkedAndSubclassesKeepTheirOverrides) {
    Direct* root = made<Direct>("root");
    Direct* a = made<Direct>("a");
    Direct* b = made<Direct>("b");
    a->setPosition(5, 7);
    b->setPosition(1, 2);
    root->addChild(a);
    a->addChild(b);
    root->addChild(made<OwnVisit>("v"));
    // Its child must not show up in the trace either: the override hides the whole subtree.
    OwnVisible* hidden = made<OwnVisible>("h");
    hidden->addChild(made<Direct>("under h"));
    root->addChild(hidden);
    root->addChild(made<OwnContents>("c"));
    Direct* off = made<Direct>("off");
    off->setVisible(false);
    root->addChild(off);
    GLState::Matrix atB{};
    // Copies the matrix while b is being drawn, since it is popped again by the end of the visit.
    b->onDrawDo = [&](Rec*) { atB = GLState::get().topMatrix(); };
    root->visit();
    std::vector<std::string> want = {"draw root", "draw a", "draw b", "visit v", "draw v", "contents c", "draw c"};
    EXPECT_EQ(g_trace, want);
    // Elements 12 and 13 hold the translation. It adds up along the path: a at (5, 7) and b at (1,
    // 2) give (6, 9).
    EXPECT_EQ(atB[12], 6.f);
    EXPECT_EQ(atB[13], 9.f);
    // Every push has been matched by the time the visit ends.
    EXPECT_EQ(GLState::get().matrixDepth(), 0u);
    // Moved between visits: the walk picks up the new transform.
    g_trace.clear();
    a->setPosition(-5, 0);
    root->visit();
    // -5 + 1 = -4 and 0 + 2 = 2; a matrix kept from the first visit would still give 6 and 9.
    EXPECT_EQ(atB[12], -4.f);
    EXPECT_EQ(atB[13], 2.f);
    // A draw that leaves a push behind: its node's pop goes back over it, so
    // the next sibling is drawn under the parent's transform alone.
    Direct* leaky = made<Direct>("leaky");
    Direct* next = made<Direct>("next");
    leaky->setPosition(100, 100);
    next->setPosition(3, 4);
    // Pushes a translation and never pops it.
    leaky->onDrawDo = [](Rec*) { GLState::get().pushAffine(1, 0, 0, 1, 50, 50); };
    GLState::Matrix atNext{};
    next->onDrawDo = [&](Rec*) { atNext = GLState::get().topMatrix(); };
    a->addChild(leaky);
    a->addChild(next);
    root->visit();
    // a at (-5, 0) and next at (3, 4) give (-2, 4). Had the leaked matrix stayed on top, leaky's
    // 100 and the pushed 50 would be added as well.
    EXPECT_EQ(atNext[12], -2.f);
    EXPECT_EQ(atNext[13], 4.f);
    // The stack ends empty even though one draw left a push behind.
    EXPECT_EQ(GLState::get().matrixDepth(), 0u);
}
