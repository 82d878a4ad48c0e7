// One HTTP GET whose answer is a JSON document, on a worker thread of its
// own. The completion runs exactly once, on the main thread (through the
// engine's main-thread queue), with the completed request as its argument.
//
// Threads: loadJSON, the completion and every getter run on the main thread.
// The worker holds a reference until its completion has run; it writes only
// the result document (m_doneLock), then hands the request to the main
// thread. m_CurlTimeOut is atomic and read by every worker at set-up.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include "engine/Object.h"

struct cJSON;
class CCNetwork;

// Completion: a member function of the target taking the completed request.
using NetworkFn = void (engine::Object::*)(CCNetwork* request);
#define NETWORK_CALLBACK(fn) static_cast<NetworkFn>(&fn)

class CCNetwork : public engine::Object {
public:
    // Largest body kept; a longer answer gives no document.
    static constexpr size_t kMaxBody = 1024 * 1024;
    static constexpr long kMaxRedirects = 5;

    // Starts an asynchronous GET. The result is autoreleased: the caller keeps
    // its own reference until the completion has run. Null when the request or
    // its thread cannot be made (no completion then). The target is not
    // retained; a target destroyed before the completion is not called.
    static CCNetwork* loadJSON(const std::string& url, engine::Object* target, NetworkFn callback);
    // The same GET on the calling thread, without time-outs; the autoreleased
    // request holding the document, or null.
    static CCNetwork* loadJSONSynchronous(const std::string& url);

    // Whole-transfer and connect time-out of every transfer set up later.
    static void setTimeOut(long seconds);
    static long getTimeOut();
    // Worker threads still running (tests and shutdown wait for 0).
    static int requestsRunning();

    // The document, or null when the transfer or the parse failed. Does not
    // block: meant for the completion.
    cJSON* getResultJSONSynchronous() const { return m_result; }
    // Waits until the worker has finished, then returns the document.
    cJSON* getResultJSON();
    void freeResultJSON();
    const std::string& getUrl() const { return m_url; }

    // libcurl's write callback: appends to the buffer; 0 (abort) without a
    // buffer or past kMaxBody.
    static size_t writer(char* data, size_t size, size_t count, std::string* buffer);
    // The worker: 0 success (a document), 1 failure.
    static int run(CCNetwork* request);

    ~CCNetwork() override;

private:
    CCNetwork() = default;
    // The transfer and the parse; the document or null.
    static cJSON* fetch(const std::string& url, bool withTimeOuts);
    void complete();

    NetworkFn m_callback = nullptr;
    engine::WeakRef<engine::Object> m_target;
    std::string m_url;
    cJSON* m_result = nullptr;  // written by the worker before m_done, then main thread only

    std::mutex m_doneLock;
    std::condition_variable m_doneCond;
    bool m_done = false;  // m_doneLock

    static std::atomic<long> m_CurlTimeOut;
    static std::atomic<int> s_running;
};
