/*
 * Runs real HTTP requests against a local server and checks what CCNetwork delivers, and when.
 * loadJSON() starts a transfer on a worker thread; once that is finished, the completion waits in
 * the main queue until a frame is stepped, and then calls the Sink. waitUntil() therefore only
 * waits for workers, while stepUntil() also lets completions run. The time-out and the number of
 * running requests are shared by all requests, so each test restores the one and waits for the
 * other to reach zero.
 */
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "NetCenter/CCNetwork.h"
#include "UpdateVersion/HttpTestSupport.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "support/EngineReset.h"

using vtest::HttpServer;

namespace {

// A completion target: records every completion, on which thread, and what
// document the completed request held.
class Sink : public engine::Object {
public:
    // The request pointer serves for comparison only: onDone() gives up its reference, so the
    // object may be gone by the time a test looks at the record.
    struct Done {
        CCNetwork* request = nullptr;
        bool document = false;
        bool mainThread = false;
        std::string name;  // top-level "name" member when present
    };
    void onDone(CCNetwork* request) {
        Done d;
        d.request = request;
        cJSON* doc = request->getResultJSONSynchronous();
        d.document = doc != nullptr;
        d.mainThread = engine::MainQueue::isMainThread();
        // Works without a document too: cJSON returns null for a null object, and the string check
        // below then fails, so name stays empty.
        const cJSON* name = cJSON_GetObjectItemCaseSensitive(doc, "name");
        if (cJSON_IsString(name)) d.name = name->valuestring;
        // The name was copied before this, because its characters belong to the document that is
        // freed here.
        request->freeResultJSON();
        done.push_back(d);
        // Balances the retain in start() and comes last, as it may destroy the request. A request
        // passed to this callback therefore has to be started through start().
        request->release();  // the caller's reference
    }
    CCNetwork* start(const std::string& url) {
        CCNetwork* r = CCNetwork::loadJSON(url, this, NETWORK_CALLBACK(Sink::onDone));
        // Taking the reference after the start is early enough: the completion that releases it
        // runs on this thread, in a later frame.
        if (r) r->retain();
        return r;
    }
    std::vector<Done> done;
};

class CCNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(served.started());
        CCNetwork::setTimeOut(10);
    }
    void TearDown() override {
        // Workers can outlive the test body, for example while a server stalls, so they have to
        // end before the server and the sink go away.
        EXPECT_TRUE(updtest::waitUntil([] { return CCNetwork::requestsRunning() == 0; }, 20.0));
        // Drops completions that were queued but never run, before the sink they point to is
        // released.
        engine::MainQueue::clear();
        sink->release();
        CCNetwork::setTimeOut(10);
    }
    // Steps frames until at least the expected number of completions has arrived. It stops at that
    // number, so tests that must rule out an extra call step a few more frames and compare the
    // exact count.
    bool settle(size_t expected, double seconds = 15.0) {
        return updtest::stepUntil([&] { return sink->done.size() >= expected; }, seconds);
    }
    // Declared before the server, so it is destroyed after it and the engine is reset last.
    engine::testing::EngineGuard guard;
    updtest::ServedFolder served;
    // Reference counted, so it is released in TearDown and not deleted.
    Sink* sink = new Sink();
};

TEST_F(CCNetworkTest, DocumentWhateverTheStatusAndNoneForNonJson) {
    served.put("b.json", "{\"name\":\"final\"}");
    HttpServer& http = served.server();
    http.setFault("/404", HttpServer::answer("{\"name\":\"missing\",\"err\":404}", 404));
    http.setFault("/html", HttpServer::answer("<html><body>hello</body></html>"));
    http.setFault("/blank", HttpServer::answer("  "));
    http.setFault("/moved", HttpServer::redirect("/b.json"));
    // The status code does not decide: a 404 with a JSON body still gives a document, while a
    // successful answer with HTML or blanks gives none. A redirect counts by the document it leads
    // to.
    const struct {
        const char* path;
        bool document;
        const char* name;
    } cases[] = {
        {"404", true, "missing"}, {"html", false, ""},       {"blank", false, ""},
        {"moved", true, "final"}, {"b.json", true, "final"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        sink->done.clear();
        CCNetwork* r = sink->start(served.url(c.path));
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(settle(1));
        // Two more frames, so a second completion of the same request would show up in the count.
        engine::Stage::get().stepFrames(2);
        ASSERT_EQ(sink->done.size(), 1u);
        EXPECT_EQ(sink->done[0].request, r);
        EXPECT_EQ(sink->done[0].document, c.document);
        EXPECT_EQ(sink->done[0].name, c.name);
        EXPECT_TRUE(sink->done[0].mainThread);
    }
}

TEST_F(CCNetworkTest, EmptyOrCutBodyGivesNoDocument) {
    served.put("zero.json", "");
    HttpServer::Fault cut = HttpServer::answer("{\"name\":\"cut\"}");
    // Only {"nam of the 14 bytes arrives. The request must still complete, just without a
    // document.
    cut.truncateAt = 5;  // full length announced, the connection closes early
    served.server().setFault("/cut", cut);
    for (const char* path : {"zero.json", "cut"}) {
        SCOPED_TRACE(path);
        sink->done.clear();
        ASSERT_NE(sink->start(served.url(path)), nullptr);
        ASSERT_TRUE(settle(1));
        EXPECT_FALSE(sink->done[0].document);
    }
}

TEST_F(CCNetworkTest, TwoRequestsInOneFrameEachCompleteOnceOnTheMainThread) {
    served.put("a.json", "{\"name\":\"a\"}");
    HttpServer::Fault slow = HttpServer::answer("{\"name\":\"b\"}");
    // The slow request is started first, so the order of the completions shows that they follow
    // the end of the transfers and not their start.
    slow.headDelayMs = 200;
    served.server().setFault("/b.json", slow);
    CCNetwork* b = sink->start(served.url("b.json"));
    CCNetwork* a = sink->start(served.url("a.json"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(settle(2));
    engine::Stage::get().stepFrames(5);
    ASSERT_EQ(sink->done.size(), 2u);
    // In completion order: the fast one first, each with its own request.
    EXPECT_EQ(sink->done[0].request, a);
    EXPECT_EQ(sink->done[0].name, "a");
    EXPECT_EQ(sink->done[1].request, b);
    EXPECT_EQ(sink->done[1].name, "b");
    EXPECT_TRUE(sink->done[0].mainThread && sink->done[1].mainThread);
}

TEST_F(CCNetworkTest, CompletionWaitsForTheMainThreadsNextFrame) {
    served.put("a.json", "{\"name\":\"a\"}");
    ASSERT_NE(sink->start(served.url("a.json")), nullptr);
    // This wait steps no frames, so the worker is done while its completion is still queued.
    ASSERT_TRUE(updtest::waitUntil([] { return CCNetwork::requestsRunning() == 0; }));
    EXPECT_TRUE(sink->done.empty());  // nothing on the worker
    engine::Stage::get().step(1.0 / 60.0);
    EXPECT_EQ(sink->done.size(), 1u);
}

TEST_F(CCNetworkTest, StalledServerEndsAfterTheTimeOutWithoutDocument) {
    HttpServer::Fault stall = HttpServer::answer("{\"name\":\"late\"}");
    // Much longer than the time-out of 3 s. The limits of 2.5 s and 6 s below leave some slack but
    // stay under these 8 s, so the end must come from the time-out and not from the answer.
    stall.headDelayMs = 8000;
    served.server().setFault("/stall", stall);
    CCNetwork::setTimeOut(3);
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_NE(sink->start(served.url("stall")), nullptr);
    ASSERT_TRUE(settle(1, 12.0));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_FALSE(sink->done[0].document);
    EXPECT_GT(seconds, 2.5);
    EXPECT_LT(seconds, 6.0);
}

// Handles are kept for the next transfer: one whose request timed out
// serves a synchronous get (no time-outs) that outlasts that time-out.
TEST_F(CCNetworkTest, KeptHandleDoesNotCarryTheLastRequestsTimeOut) {
    HttpServer::Fault stall = HttpServer::answer("{\"name\":\"late\"}");
    // Between the two cases: longer than the 1 s time-out of the first request, yet an answer that
    // a transfer without a time-out receives.
    stall.headDelayMs = 2500;
    served.server().setFault("/stall", stall);
    CCNetwork::setTimeOut(1);
    ASSERT_NE(sink->start(served.url("stall")), nullptr);
    ASSERT_TRUE(settle(1, 12.0));
    EXPECT_FALSE(sink->done[0].document);
    // The first worker must have ended, so that its handle is free to be taken up by the next
    // transfer.
    ASSERT_TRUE(updtest::waitUntil([] { return CCNetwork::requestsRunning() == 0; }, 20.0));
    CCNetwork* sync = CCNetwork::loadJSONSynchronous(served.url("stall"));
    ASSERT_NE(sync, nullptr);
    // A time-out of 1 s left on the handle would end this transfer before the answer at 2.5 s.
    EXPECT_NE(sync->getResultJSONSynchronous(), nullptr);
}

TEST_F(CCNetworkTest, RedirectsAreLimitedToFive) {
    served.put("end.json", "{\"name\":\"end\"}");
    // /r1 -> /r2 -> ... -> /rN -> /end.json
    for (int i = 1; i <= 6; ++i) {
        const std::string next = i == 6 ? "/end.json" : "/r" + std::to_string(i + 1);
        served.server().setFault("/r" + std::to_string(i), HttpServer::redirect(next));
    }
    // From r2 the path is r3, r4, r5, r6 and end.json, exactly five steps. Starting at r1 adds the
    // sixth.
    ASSERT_NE(sink->start(served.url("r2")), nullptr);  // five redirects
    ASSERT_NE(sink->start(served.url("r1")), nullptr);  // six
    ASSERT_TRUE(settle(2));
    ASSERT_EQ(sink->done.size(), 2u);
    // The two requests may finish in either order, so the documents are counted instead of looked
    // up by position.
    int withDocument = 0;
    for (const auto& d : sink->done) withDocument += d.document ? 1 : 0;
    EXPECT_EQ(withDocument, 1);
}

TEST_F(CCNetworkTest, RedirectToAnotherSchemeIsRefused) {
    served.server().setFault("/ftp", HttpServer::redirect("ftp://127.0.0.1/x.json"));
    served.server().setFault("/file", HttpServer::redirect("file:///etc/hostname"));
    ASSERT_NE(sink->start(served.url("ftp")), nullptr);
    ASSERT_NE(sink->start(served.url("file")), nullptr);
    ASSERT_TRUE(settle(2));
    EXPECT_FALSE(sink->done[0].document);
    EXPECT_FALSE(sink->done[1].document);
}

TEST_F(CCNetworkTest, BodyOverOneMebibyteGivesNoDocument) {
    const std::string small = "{\"name\":\"" + std::string(1000, 'x') + "\"}";
    // The filler alone is as long as the limit, and the JSON around it adds 11 bytes, so the body
    // is just over.
    const std::string big = "{\"name\":\"" + std::string(CCNetwork::kMaxBody, 'x') + "\"}";
    served.put("small.json", small);
    served.put("big.json", big);
    ASSERT_NE(sink->start(served.url("big.json")), nullptr);
    // Waits for the large body before starting the small one, which fixes the order of the two
    // records.
    ASSERT_TRUE(settle(1));
    ASSERT_NE(sink->start(served.url("small.json")), nullptr);
    ASSERT_TRUE(settle(2));
    EXPECT_FALSE(sink->done[0].document);
    EXPECT_TRUE(sink->done[1].document);
}

TEST_F(CCNetworkTest, QueryNeverReachesTheLog) {
    served.put("login", "{\"name\":\"x\"}");
    engine::Log::clear();
    ASSERT_NE(sink->start(served.url("login?m_name=bob&m_pass=hunter2secret")), nullptr);
    ASSERT_TRUE(settle(1));
    // The address is logged up to the question mark. This line also proves that the log was
    // written at all, without which the two checks below would mean nothing.
    EXPECT_TRUE(engine::Log::contains("CCNetwork::loadJSON() " + served.url("login")));
    EXPECT_FALSE(engine::Log::contains("hunter2secret"));
    EXPECT_FALSE(engine::Log::contains("m_pass"));
}

TEST_F(CCNetworkTest, DestroyedTargetIsNotCalledAndTheRequestIsFreed) {
    served.put("a.json", "{\"name\":\"a\"}");
    Sink* gone = new Sink();
    // Called directly and not through start(), whose extra reference is given back in onDone(), a
    // call that never comes here.
    CCNetwork* r = CCNetwork::loadJSON(served.url("a.json"), gone, NETWORK_CALLBACK(Sink::onDone));
    ASSERT_NE(r, nullptr);
    gone->release();  // the request does not retain its target
    ASSERT_TRUE(updtest::waitUntil([] { return CCNetwork::requestsRunning() == 0; }));
    engine::Stage::get().stepFrames(2);  // no call into the dead target; AddressSanitizer checks the rest
    SUCCEED();
}

TEST_F(CCNetworkTest, WriterRefusesWithoutBufferAndPastTheLimit) {
    char data[4] = {'a', 'b', 'c', 'd'};
    // Returning 0 for data that is not empty means refusal; an accepted block returns its full
    // size in bytes, as in 2 x 2 = 4 below.
    EXPECT_EQ(CCNetwork::writer(data, 1, 4, nullptr), 0u);
    std::string buffer;
    EXPECT_EQ(CCNetwork::writer(data, 2, 2, &buffer), 4u);
    EXPECT_EQ(buffer, "abcd");
    // Two bytes of room are left and four are offered, so the whole block is refused.
    buffer.assign(CCNetwork::kMaxBody - 2, 'x');
    EXPECT_EQ(CCNetwork::writer(data, 1, 4, &buffer), 0u);
    // The product wraps to SIZE_MAX - 3, and adding the kMaxBody - 2 bytes already held wraps
    // again to kMaxBody - 6. That looks as if it were under the limit, so the multiplication
    // itself has to be checked.
    EXPECT_EQ(CCNetwork::writer(data, SIZE_MAX / 2, 4, &buffer), 0u);  // size x count overflows
}

TEST_F(CCNetworkTest, SynchronousGetAndWaitingGetter) {
    served.put("a.json", "{\"name\":\"a\"}");
    CCNetwork* sync = CCNetwork::loadJSONSynchronous(served.url("a.json"));
    ASSERT_NE(sync, nullptr);
    EXPECT_NE(sync->getResultJSONSynchronous(), nullptr);
    // Without a document the synchronous call returns null instead of an empty request.
    EXPECT_EQ(CCNetwork::loadJSONSynchronous(served.url("missing.json")), nullptr);  // HTML 404
    CCNetwork* r = sink->start(served.url("a.json"));
    ASSERT_NE(r, nullptr);
    // Blocks until the worker is done and needs no frame. The completion still follows in a later
    // frame, where onDone() frees the document, so the pointer returned here must not be kept
    // beyond that.
    EXPECT_NE(r->getResultJSON(), nullptr);  // waits for the worker
    ASSERT_TRUE(settle(1));
}

}  // namespace
