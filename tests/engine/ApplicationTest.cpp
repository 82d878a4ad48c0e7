// The application object, its lifecycle hooks, the sorted object array and
// gzip inflation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Gzip.h"
#include "engine/HostDouble.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/SortedObject.h"
#include "engine/SortedObjectArray.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// Records the order of calls across this file's helpers: App's hooks and Watcher's callback append
// a word, and the launch test compares the whole vector, so a repeated or misplaced call fails it.
// It outlives each test, which is why SetUp() clears it.
std::vector<std::string> g_trace;

class App : public Application {
public:
    bool applicationDidFinishLaunching() override {
        g_trace.push_back("launch");
        return true;
    }
    void applicationDidEnterBackground() override { g_trace.push_back("background"); }
    void applicationWillEnterForeground() override { g_trace.push_back("foreground"); }
};

class Watcher : public Object {
public:
    void seen(Object*) { g_trace.push_back("notified"); }
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace.clear();
        // The gzip test passes bare names such as "replay.gz", which resolve against this fixtures
        // directory.
        Files::get().setSearchPaths({std::string(VOSTREL_FIXTURES) + "/engine/"});
    }
    engine::testing::EngineGuard guard;
};

TEST_F(ApplicationTest, OneApplicationLaunchesOnceAndGetsHostEvents) {
    {
        // The inner scope destroys second and then app, so the check for a null shared application
        // can follow within the same test.
        App app;
        EXPECT_EQ(Application::sharedApplication(), &app);
        App second;
        EXPECT_TRUE(Log::contains("an application is already registered"));
        EXPECT_EQ(Application::sharedApplication(), &app);
        EXPECT_TRUE(app.run());
        // Running again still returns true, but the trace below holds a single "launch", so the
        // launch hook is not repeated.
        EXPECT_TRUE(app.run());
        Watcher* w = new Watcher();
        Notifier::get().addObserver(w, ENGINE_NOTIFY(Watcher::seen), "event_come_to_foreground");
        HostDouble::get().triggerEnterBackground();
        HostDouble::get().triggerEnterForeground();
        // "foreground" comes before "notified": the application's own hook runs ahead of the
        // observers of the event.
        EXPECT_EQ(g_trace, (std::vector<std::string>{"launch", "background", "foreground", "notified"}));
        // Unregistered while the test still holds its reference to w, which the next line gives
        // up.
        Notifier::get().removeAllObservers(w);
        w->release();
        Application::setDisplayStats(true);
        EXPECT_TRUE(Application::isDisplayStats());
        // The flag is set through a static function rather than on app, so it is switched back off
        // here.
        Application::setDisplayStats(false);
    }
    EXPECT_EQ(Application::sharedApplication(), nullptr);
    HostDouble::get().triggerEnterForeground();  // no application: logged
    EXPECT_TRUE(Log::contains("Application::enterForeground() no application"));
}

class Item : public Object, public SortedObject {
public:
    Item(unsigned id, std::string name) : m_id(id), name(std::move(name)) {}
    unsigned getObjectID() const override { return m_id; }
    void setObjectID(unsigned id) override { m_id = id; }
    unsigned m_id;
    std::string name;
};

// An item goes in front of those with the same id. The order grows as a, ba, bca, bcad and finally
// becad, with e ahead of c and a because it came last.
TEST_F(ApplicationTest, SortedArrayKeepsIdOrderLaterEqualFirst) {
    SortedObjectArray* a = SortedObjectArray::create();
    std::vector<Item*> made;
    for (auto p :
         std::vector<std::pair<unsigned, const char*>>{{5, "a"}, {2, "b"}, {5, "c"}, {9, "d"}, {5, "e"}}) {
        Item* it = new Item(p.first, p.second);
        a->insert(it);
        made.push_back(it);
        it->release();  // the array holds it
    }
    std::string order;
    for (size_t i = 0; i < a->count(); ++i) order += static_cast<Item*>(a->at(i))->name;
    EXPECT_EQ(order, "becad");
    EXPECT_EQ(static_cast<Item*>(a->objectWithID(5))->name, "e");
    EXPECT_EQ(a->objectWithID(7), nullptr);
    // Removes one match, the front one (e), so the next lookup of id 5 finds c. Removing b as well
    // leaves c, a and d, and index 3 is then one past the end.
    a->removeWithID(5);
    EXPECT_EQ(static_cast<Item*>(a->objectWithID(5))->name, "c");
    a->remove(a->objectWithID(2));
    EXPECT_EQ(a->count(), 3u);
    EXPECT_EQ(a->at(3), nullptr);
    EXPECT_TRUE(Log::contains("SortedObjectArray::at() index out of range"));
}

TEST_F(ApplicationTest, GzipInflatesWholeFilesAndRefusesBadOnes) {
    std::string out;
    ASSERT_TRUE(Gzip::inflateFile("replay.gz", out));
    EXPECT_EQ(out.size(), 1300u);
    EXPECT_EQ(out.substr(0, 13), "replay bytes ");
    // out still holds the 1300 bytes of the call before, so finding it empty shows that old
    // contents are replaced, not appended to.
    EXPECT_TRUE(Gzip::inflateFile("empty.gz", out));
    EXPECT_TRUE(out.empty());
    // A stream that breaks off must fail and also leave no partly inflated bytes in out.
    EXPECT_FALSE(Gzip::inflateFile("truncated.gz", out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(Gzip::inflateFile("missing.gz", out));
    EXPECT_FALSE(Gzip::inflateFile("quad2x2.png", out));
}

}  // namespace
