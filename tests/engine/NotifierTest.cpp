#include <gtest/gtest.h>

#include <functional>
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

}  // namespace
