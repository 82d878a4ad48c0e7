#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Notifier.h"

using engine::Notifier;
using engine::Object;

namespace {

std::vector<std::string> g_trace;

class Probe : public Object {
public:
    explicit Probe(std::string name) : m_name(std::move(name)) {}
    ~Probe() override { g_trace.push_back(m_name + ":gone"); }

    void onA(Object* obj) {
        g_trace.push_back(m_name + ":A");
        lastObject = obj;
        if (action) action(this);
    }
    void onOther(Object*) { g_trace.push_back(m_name + ":other"); }
    void onRun(Object* obj) {
        g_trace.push_back(m_name + "<" + static_cast<Probe*>(obj)->name());
        lastObject = obj;
        if (action) action(this);
    }
    const std::string& name() const { return m_name; }

    std::function<void(Probe*)> action;
    Object* lastObject = nullptr;

private:
    std::string m_name;
};

class NotifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainQueue::markMainThread();
        engine::MainQueue::clear();
        Notifier::get().resetForTest();
        engine::Log::clear();
        g_trace.clear();
    }
    void TearDown() override { Notifier::get().resetForTest(); }
};

TEST_F(NotifierTest, SecondAddForSameTargetAndNameIsIgnored) {
    Probe* p = new Probe("p");
    Notifier::get().addObserver(p, ENGINE_NOTIFY(Probe::onA), "1557");
    Notifier::get().addObserver(p, ENGINE_NOTIFY(Probe::onOther), "1557");  // other callback: still ignored
    EXPECT_EQ(Notifier::get().observerCount("1557"), 1);
    Notifier::get().post("1557");
    EXPECT_EQ(g_trace, (std::vector<std::string>{"p:A"}));
    p->release();
}

TEST_F(NotifierTest, ObserversRunInRegistrationOrderAndGetTheObjectUnchanged) {
    Probe* c = new Probe("controller");
    Probe* s = new Probe("screen");
    Probe* payload = new Probe("payload");
    Notifier::get().addObserver(c, ENGINE_NOTIFY(Probe::onA), "1000");
    Notifier::get().addObserver(s, ENGINE_NOTIFY(Probe::onA), "1000");
    Notifier::get().addObserver(s, ENGINE_NOTIFY(Probe::onOther), "1001");
    Notifier::get().post("1000", payload);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"controller:A", "screen:A"}));
    EXPECT_EQ(c->lastObject, payload);
    EXPECT_EQ(s->lastObject, payload);
    EXPECT_EQ(payload->getReferenceCount(), 1);
    // Names are exact: "100" and "10000" reach nobody.
    g_trace.clear();
    Notifier::get().post("100");
    Notifier::get().post("10000");
    EXPECT_TRUE(g_trace.empty());
    c->release();
    s->release();
    payload->release();
}

TEST_F(NotifierTest, RemovalAndAdditionDuringAPostUseTheSnapshot) {
    Probe* first = new Probe("first");
    Probe* second = new Probe("second");
    Probe* late = new Probe("late");
    first->action = [&](Probe*) {
        Notifier::get().removeObserver(second, "2612");
        Notifier::get().addObserver(late, ENGINE_NOTIFY(Probe::onA), "2612");
    };
    Notifier::get().addObserver(first, ENGINE_NOTIFY(Probe::onA), "2612");
    Notifier::get().addObserver(second, ENGINE_NOTIFY(Probe::onA), "2612");
    Notifier::get().post("2612");
    EXPECT_EQ(g_trace, (std::vector<std::string>{"first:A"}));
    // The late observer is registered for the next post.
    g_trace.clear();
    first->action = nullptr;
    Notifier::get().post("2612");
    EXPECT_EQ(g_trace, (std::vector<std::string>{"first:A", "late:A"}));
    first->release();
    second->release();
    late->release();
}

TEST_F(NotifierTest, NestedPostIsDeliveredInFullInsideTheOuterOne) {
    Probe* a = new Probe("a");
    Probe* b = new Probe("b");
    a->action = [](Probe*) { Notifier::get().post("1670"); };
    Notifier::get().addObserver(a, ENGINE_NOTIFY(Probe::onA), "1557");
    Notifier::get().addObserver(b, ENGINE_NOTIFY(Probe::onA), "1557");
    Notifier::get().addObserver(a, ENGINE_NOTIFY(Probe::onOther), "1670");
    Notifier::get().addObserver(b, ENGINE_NOTIFY(Probe::onOther), "1670");
    Notifier::get().post("1557");
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a:A", "a:other", "b:other", "b:A"}));
    a->release();
    b->release();
}

TEST_F(NotifierTest, DestroyedTargetReceivesNothing) {
    Probe* gone = new Probe("gone");
    Probe* stays = new Probe("stays");
    Notifier::get().addObserver(gone, ENGINE_NOTIFY(Probe::onA), "1");
    Notifier::get().addObserver(stays, ENGINE_NOTIFY(Probe::onA), "1");
    gone->release();
    EXPECT_EQ(Notifier::get().observerCount("1"), 1);
    g_trace.clear();
    Notifier::get().post("1");
    EXPECT_EQ(g_trace, (std::vector<std::string>{"stays:A"}));
    stays->release();
}

TEST_F(NotifierTest, HandlerMayDestroyItsOwnTargetAndOthers) {
    // The first observer releases its own last reference and the second
    // observer's; the second must be skipped, the first destroyed only after
    // its callback returns.
    Probe* self = new Probe("self");
    Probe* victim = new Probe("victim");
    Probe* third = new Probe("third");
    self->action = [&](Probe* me) {
        victim->release();
        me->release();
        g_trace.push_back("after-release");
    };
    Notifier::get().addObserver(self, ENGINE_NOTIFY(Probe::onA), "20");
    Notifier::get().addObserver(victim, ENGINE_NOTIFY(Probe::onA), "20");
    Notifier::get().addObserver(third, ENGINE_NOTIFY(Probe::onA), "20");
    Notifier::get().post("20");
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"self:A", "victim:gone", "after-release", "self:gone", "third:A"}));
    EXPECT_EQ(Notifier::get().observerCount("20"), 1);
    third->release();
}

TEST_F(NotifierTest, SenderFilterAndRemovalQueries) {
    Probe* o = new Probe("o");
    Probe* sender = new Probe("sender");
    Probe* other = new Probe("other");
    Notifier::get().addObserver(o, ENGINE_NOTIFY(Probe::onA), "5", sender);
    Notifier::get().post("5", other);
    Notifier::get().post("5");
    EXPECT_TRUE(g_trace.empty());
    Notifier::get().post("5", sender);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"o:A"}));

    Notifier::get().addObserver(o, ENGINE_NOTIFY(Probe::onA), "6");
    EXPECT_TRUE(Notifier::get().isObserving(o, "6"));
    Notifier::get().removeObserver(other, "6");    // unknown pair: harmless
    Notifier::get().removeObserver(o, "nothing");  // unknown name: harmless
    EXPECT_TRUE(Notifier::get().isObserving(o, "6"));
    EXPECT_EQ(Notifier::get().removeAllObservers(o), 2);
    EXPECT_EQ(Notifier::get().removeAllObservers(o), 0);
    EXPECT_FALSE(Notifier::get().isObserving(o, "5"));
    EXPECT_EQ(engine::Log::assertCount(), 0);
    o->release();
    sender->release();
    other->release();
}

TEST_F(NotifierTest, PostFromAnotherThreadIsHandedToTheMainQueue) {
    Probe* o = new Probe("o");
    Notifier::get().addObserver(o, ENGINE_NOTIFY(Probe::onA), "7");
    std::thread([] { Notifier::get().post("7"); }).join();
    EXPECT_TRUE(g_trace.empty());
    EXPECT_EQ(engine::Log::assertCount(), 1);
    engine::MainQueue::run();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"o:A"}));
    o->release();
}

}  // namespace

namespace {

// Many targets leave, in any order and also during a post of their name: the
// rest keep registration order, counts stay right, and a re-added observer
// joins at the end. A reset inside a post ends the delivery safely.
TEST_F(NotifierTest, ManyTargetsLeavingKeepTheOthersInRegistrationOrder) {
    std::vector<Probe*> probes;
    for (int i = 0; i < 60; ++i) {
        probes.push_back(new Probe(std::to_string(i)));
        Notifier::get().addObserver(probes.back(), ENGINE_NOTIFY(Probe::onA), "1557");
        Notifier::get().addObserver(probes.back(), ENGINE_NOTIFY(Probe::onOther), std::to_string(i));
    }
    // The first observer destroys every third target after it, mid-post.
    probes[0]->action = [&](Probe*) {
        for (size_t i = 3; i < probes.size(); i += 3) {
            probes[i]->release();
            probes[i] = nullptr;
        }
    };
    for (size_t i = 1; i < probes.size(); i += 3) Notifier::get().removeObserver(probes[i], "1557");
    g_trace.clear();
    Notifier::get().post("1557");
    std::vector<std::string> want;
    for (size_t i = 0; i < probes.size(); ++i)
        if (i % 3 == 0 && i > 0) want.push_back(std::to_string(i) + ":gone");
    want.insert(want.begin(), "0:A");
    for (size_t i = 2; i < probes.size(); i += 3) want.push_back(std::to_string(i) + ":A");
    EXPECT_EQ(g_trace, want);
    EXPECT_EQ(Notifier::get().observerCount("1557"), 21);
    EXPECT_EQ(Notifier::get().observerCount("3"), 0) << "a destroyed target's other names go too";
    EXPECT_TRUE(Notifier::get().isObserving(probes[1], "1"));

    probes[0]->action = nullptr;
    Notifier::get().addObserver(probes[1], ENGINE_NOTIFY(Probe::onA), "1557");
    g_trace.clear();
    Notifier::get().post("1557");
    ASSERT_EQ(g_trace.size(), 22u);
    EXPECT_EQ(g_trace.front(), "0:A");
    EXPECT_EQ(g_trace.back(), "1:A") << "re-added: the end of the list";

    probes[0]->action = [](Probe*) { Notifier::get().reset(); };
    g_trace.clear();
    Notifier::get().post("1557");
    EXPECT_EQ(g_trace, (std::vector<std::string>{"0:A"}));
    EXPECT_EQ(Notifier::get().observerCount("1557"), 0);
    for (Probe* p : probes)
        if (p) p->release();
}

TEST_F(NotifierTest, PostByIdReachesTheNameThatIsItsDecimalText) {
    struct Case {
        const char* name;
        int id;  // reaches the observer of `name`
        int other;  // does not
    };
    const Case cases[] = {{"1206", 1206, 12060}, {"0", 0, 1},   {"-5", -5, 5},
                          {"2147483647", 2147483647, -1}, {"-2147483648", -2147483647 - 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Notifier::get().resetForTest();
        Probe* p = new Probe("p");
        Notifier::get().addObserver(p, ENGINE_NOTIFY(Probe::onA), c.name);
        g_trace.clear();
        Notifier::get().postId(c.id, p);
        Notifier::get().postId(c.other);
        EXPECT_EQ(g_trace, (std::vector<std::string>{"p:A"}));
        EXPECT_EQ(p->lastObject, p);
        Notifier::get().removeObserver(p, c.name);
        g_trace.clear();
        Notifier::get().postId(c.id);
        EXPECT_TRUE(g_trace.empty()) << "removed";
        p->release();
    }
    // Names that "%d" never writes are reached by name only.
    Probe* q = new Probe("q");
    for (const char* name : {"01206", "+1206", " 1206", "1206 ", "-0", "12a6", "", "99999999999"})
        Notifier::get().addObserver(q, ENGINE_NOTIFY(Probe::onA), name);
    g_trace.clear();
    for (int id : {1206, 0, -1206}) Notifier::get().postId(id);
    EXPECT_TRUE(g_trace.empty());
    Notifier::get().post("01206");
    EXPECT_EQ(g_trace, (std::vector<std::string>{"q:A"}));
    q->release();
}

TEST_F(NotifierTest, PostByIdFollowsChangesDuringItsWalk) {
    // The same walk as a post by name: removal skipped, addition waits,
    // nested posts in full, a reset ends it; and a list dropped and made
    // again between posts is found afresh.
    Probe* a = new Probe("a");
    Probe* b = new Probe("b");
    Probe* c = new Probe("c");
    Notifier::get().addObserver(a, ENGINE_NOTIFY(Probe::onA), "7");
    Notifier::get().addObserver(b, ENGINE_NOTIFY(Probe::onA), "7");
    a->action = [b, c](Probe*) {
        Notifier::get().removeObserver(b, "7");
        Notifier::get().addObserver(c, ENGINE_NOTIFY(Probe::onA), "7");
        Notifier::get().postId(8);
    };
    Notifier::get().addObserver(b, ENGINE_NOTIFY(Probe::onOther), "8");
    Notifier::get().postId(7);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a:A", "b:other"}));
    a->action = nullptr;
    g_trace.clear();
    Notifier::get().postId(7);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a:A", "c:A"}));

    Notifier::get().removeAllObservers(a);
    Notifier::get().removeAllObservers(c);
    g_trace.clear();
    Notifier::get().postId(7);
    EXPECT_TRUE(g_trace.empty());
    Notifier::get().addObserver(c, ENGINE_NOTIFY(Probe::onA), "7");
    Notifier::get().postId(7);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c:A"}));

    c->action = [](Probe*) { Notifier::get().reset(); };
    Notifier::get().addObserver(a, ENGINE_NOTIFY(Probe::onA), "7");
    g_trace.clear();
    Notifier::get().postId(7);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c:A"}));
    Notifier::get().postId(7);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c:A"}));
    for (Probe* p : {a, b, c}) p->release();
}

TEST_F(NotifierTest, RunOfPostsKeepsTheRulesOfSinglePosts) {
    // postIdEach posts o1, o2, o3 under "5" with a step after each. A change
    // made in a callback or a step counts from the next observer or post on,
    // as with single posts: b, removed by a during o1, gets nothing; c,
    // added then, starts with o2; d, added by the step after o1, too; a
    // gives up its last reference during o2 and is gone before o3.
    Probe* o[3] = {new Probe("o1"), new Probe("o2"), new Probe("o3")};
    Probe* a = new Probe("a");
    Probe* b = new Probe("b");
    Probe* c = new Probe("c");
    Probe* d = new Probe("d");
    for (Probe* p : {a, b}) Notifier::get().addObserver(p, ENGINE_NOTIFY(Probe::onRun), "5");
    a->action = [&](Probe* self) {
        if (self->lastObject == o[0]) {
            Notifier::get().removeObserver(b, "5");
            Notifier::get().addObserver(c, ENGINE_NOTIFY(Probe::onRun), "5");
        } else if (self->lastObject == o[1]) {
            self->action = nullptr;
            self->release();  // the run's own reference keeps it to the end of its callback
        }
    };
    // Each object is made just before its post, the k-th of `objects`.
    Object* objects[3] = {o[0], o[1], o[2]};
    struct Step {
        Probe* d;
        std::vector<std::string> seen;
        Object** objects;
        size_t next;
        std::vector<size_t> madeAt;  // how many "after" steps ran when each was made
    } step{d, {}, objects, 0, {}};
    auto make = [](void* ctx) -> Object* {
        Step* st = static_cast<Step*>(ctx);
        st->madeAt.push_back(st->seen.size());
        return st->objects[st->next++];
    };
    auto after = [](Object* obj, void* ctx) {
        Step* st = static_cast<Step*>(ctx);
        st->seen.push_back("after " + static_cast<Probe*>(obj)->name());
        if (st->seen.size() == 1) Notifier::get().addObserver(st->d, ENGINE_NOTIFY(Probe::onRun), "5");
    };
    Notifier::get().postIdEach(5, 3, make, after, &step);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a<o1", "a<o2", "a:gone", "c<o2", "d<o2", "c<o3", "d<o3"}));
    EXPECT_EQ(step.seen, (std::vector<std::string>{"after o1", "after o2", "after o3"}));
    EXPECT_EQ(step.madeAt, (std::vector<size_t>{0, 1, 2}));  // each made after the last one's step
    EXPECT_EQ(Notifier::get().observerCount("5"), 2);

    // Nothing observed: the steps still run; a reset in a callback ends
    // that post, and an observer added afterwards gets the next one.
    g_trace.clear();
    step.seen.clear();
    step.next = 0;
    Notifier::get().postIdEach(6, 3, make, after, &step);
    EXPECT_TRUE(g_trace.empty());
    EXPECT_EQ(step.seen.size(), 3u);
    c->action = [d](Probe* self) {
        if (self->lastObject->getReferenceCount() > 0 && static_cast<Probe*>(self->lastObject)->name() == "o1") {
            Notifier::get().reset();
            Notifier::get().addObserver(d, ENGINE_NOTIFY(Probe::onRun), "5");
        }
    };
    g_trace.clear();
    step.next = 0;
    Notifier::get().postIdEach(5, 2, make, nullptr, &step);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c<o1", "d<o2"}));
    for (Probe* p : {b, c, d, o[0], o[1], o[2]}) p->release();
}

TEST_F(NotifierTest, RunOfMixedIdsKeepsTheRulesOfSinglePosts) {
    // postEachById posts o1..o4 under 5, 6, 5, 6. a (on 5) removes b from 6
    // and adds c there during o1: o2 reaches c, not b. c resets the centre
    // during o2 and adds d to 5: o3 reaches d, o4 nobody.
    Probe* o[4] = {new Probe("o1"), new Probe("o2"), new Probe("o3"), new Probe("o4")};
    Probe* a = new Probe("a");
    Probe* b = new Probe("b");
    Probe* c = new Probe("c");
    Probe* d = new Probe("d");
    Notifier::get().addObserver(a, ENGINE_NOTIFY(Probe::onRun), "5");
    Notifier::get().addObserver(b, ENGINE_NOTIFY(Probe::onRun), "6");
    a->action = [&](Probe* self) {
        if (self->lastObject != o[0]) return;
        Notifier::get().removeObserver(b, "6");
        Notifier::get().addObserver(c, ENGINE_NOTIFY(Probe::onRun), "6");
    };
    c->action = [&](Probe*) {
        Notifier::get().reset();
        Notifier::get().addObserver(d, ENGINE_NOTIFY(Probe::onRun), "5");
    };
    struct Run {
        Probe** objects;
        std::vector<int> ids;
        size_t next;
        std::vector<std::string> after;
    } run{o, {5, 6, 5, 6}, 0, {}};
    auto make = [](void* ctx, int* id) -> Object* {
        Run* r = static_cast<Run*>(ctx);
        *id = r->ids[r->next];
        return r->objects[r->next++];
    };
    auto after = [](Object* obj, void* ctx) {
        static_cast<Run*>(ctx)->after.push_back(static_cast<Probe*>(obj)->name());
    };
    Notifier::get().postEachById(4, make, after, &run);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a<o1", "c<o2", "d<o3"}));
    EXPECT_EQ(run.after, (std::vector<std::string>{"o1", "o2", "o3", "o4"}));
    EXPECT_EQ(Notifier::get().observerCount("5"), 1);
    EXPECT_EQ(Notifier::get().observerCount("6"), 0);

    // More ids than a run holds at once: every post still reaches its own.
    Notifier::get().reset();
    for (int id = 0; id < 12; ++id)
        Notifier::get().addObserver(o[id % 4], ENGINE_NOTIFY(Probe::onRun), std::to_string(id));
    std::vector<Probe*> objects;
    std::vector<std::string> want;
    run.ids.clear();
    for (int k = 0; k < 36; ++k) {
        const int id = (k * 7) % 12;
        run.ids.push_back(id);
        objects.push_back(o[k % 4]);
        want.push_back(o[id % 4]->name() + "<" + o[k % 4]->name());
    }
    run.objects = objects.data();
    run.next = 0;
    g_trace.clear();
    Notifier::get().postEachById(objects.size(), make, nullptr, &run);
    EXPECT_EQ(g_trace, want);
    Notifier::get().reset();
    for (Probe* p : {a, b, c, d, o[0], o[1], o[2], o[3]}) p->release();
}

TEST_F(NotifierTest, RunKeepsATargetBetweenItsPostsOnlyWhileOthersHoldIt) {
    // A run of posts to one target holds it once, not per post: during each
    // callback it has one extra reference, as in a single post, and none
    // after the run.
    Probe* o[4] = {new Probe("o1"), new Probe("o2"), new Probe("o3"), new Probe("o4")};
    Probe* a = new Probe("a");
    Notifier::get().addObserver(a, ENGINE_NOTIFY(Probe::onRun), "5");
    std::vector<int> counts;
    a->action = [&](Probe* self) { counts.push_back(self->getReferenceCount()); };
    struct Run {
        Probe** objects;
        std::vector<int> ids;
        size_t next;
        std::function<void(Object*)> step;
    } run{o, {5, 5, 5, 5}, 0, nullptr};
    auto make = [](void* ctx, int* id) -> Object* {
        Run* r = static_cast<Run*>(ctx);
        *id = r->ids[r->next];
        return r->objects[r->next++];
    };
    auto after = [](Object* obj, void* ctx) {
        Run* r = static_cast<Run*>(ctx);
        g_trace.push_back("after " + static_cast<Probe*>(obj)->name());
        if (r->step) r->step(obj);
    };
    Notifier::get().postEachById(4, make, after, &run);
    EXPECT_EQ(counts, (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(a->getReferenceCount(), 1);  // nothing kept after the run

    // The step gives up the last other reference to a after o2 and asks for
    // the release: a is gone inside that step and gets nothing more.
    run.next = 0;
    g_trace.clear();
    run.step = [&](Object* obj) {
        if (obj != o[1]) return;
        a->release();
        g_trace.push_back("released");
        Notifier::get().releaseKeptTarget();
        g_trace.push_back("asked");
    };
    Notifier::get().postEachById(4, make, after, &run);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a<o1", "after o1", "a<o2", "after o2", "released", "a:gone",
                                                 "asked", "after o3", "after o4"}));

    // Without the request the kept target goes before the next post, and
    // its destruction may take the next observer with it: c (on 5) holds the
    // only reference to d (on 6); the step after o1 drops the test's
    // reference to c; o2, under 6, must not reach d.
    Probe* c = new Probe("c");
    Probe* d = new Probe("d");
    Notifier::get().addObserver(c, ENGINE_NOTIFY(Probe::onRun), "5");
    Notifier::get().addObserver(d, ENGINE_NOTIFY(Probe::onRun), "6");
    struct OwnsD {
        Probe* d;
        ~OwnsD() { d->release(); }
    };
    auto owns = std::make_shared<OwnsD>();
    owns->d = d;
    c->action = [owns](Probe*) {};  // d's only reference, released with c
    owns.reset();
    run.ids = {5, 6, 5, 6};
    run.next = 0;
    g_trace.clear();
    run.step = [&](Object* obj) {
        if (obj == o[0]) c->release();  // only the run keeps c now
    };
    Notifier::get().postEachById(4, make, after, &run);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c<o1", "after o1", "c:gone", "d:gone", "after o2", "after o3",
                                                 "after o4"}));
    EXPECT_EQ(Notifier::get().observerCount("5"), 0);
    EXPECT_EQ(Notifier::get().observerCount("6"), 0);
    for (Probe* p : o) p->release();
}

}  // namespace
