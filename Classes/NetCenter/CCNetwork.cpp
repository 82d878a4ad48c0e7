/*
 * Runs HTTP GETs whose bodies are parsed into cJSON documents, either on a detached thread per
 * request or on the calling thread. loadJSON() starts run(), which calls fetch(), stores the
 * document under m_doneLock and posts an item to the main queue; that item calls complete(), which
 * invokes the target's member function. References carry the lifetime: the caller gets an
 * autoreleased request, while the worker's own reference travels inside the queue item.
 */
#include "NetCenter/CCNetwork.h"

#include <cjson/cJSON.h>
#include <curl/curl.h>

#include <functional>
#include <memory>
#include <system_error>
#include <thread>

#include "NetCenter/UpdateVersion/CurlSetup.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"

std::atomic<long> CCNetwork::m_CurlTimeOut{10};
// Raised in loadJSON() before the thread starts, lowered at the end of run() or when the start
// fails.
std::atomic<int> CCNetwork::s_running{0};

namespace {

// The worker's reference, released where the last holder goes (the main
// thread: the queue item runs or is dropped there).
struct RequestRef {
    // Takes over a reference already counted, so there is no retain here; copying is deleted
    // because a second owner would release it twice.
    explicit RequestRef(CCNetwork* r) : request(r) {}
    ~RequestRef() { request->release(); }
    RequestRef(const RequestRef&) = delete;
    RequestRef& operator=(const RequestRef&) = delete;
    CCNetwork* request;
};

}  // namespace

// The document goes with the request, so a pointer from the getters is valid only while the
// request is referenced.
CCNetwork::~CCNetwork() {
    freeResultJSON();
}

void CCNetwork::setTimeOut(long seconds) {
    m_CurlTimeOut.store(seconds);
}

long CCNetwork::getTimeOut() {
    return m_CurlTimeOut.load();
}

int CCNetwork::requestsRunning() {
    return s_running.load();
}

CCNetwork* CCNetwork::loadJSON(const std::string& url, engine::Object* target, NetworkFn callback) {
    engine::Log::print("CCNetwork::loadJSON() %s", CurlSetup::logUrl(url).c_str());
    CCNetwork* network = new (std::nothrow) CCNetwork();
    if (network == nullptr) {
        engine::Log::print("new CCNetwork() return NULL!");
        return nullptr;
    }
    network->m_target.reset(target);
    network->m_callback = callback;
    network->m_url = url;
    CurlSetup::ensure();  // before the thread uses libcurl
    // Retained before the thread starts, because a fast worker could otherwise finish with a
    // reference that was never counted.
    network->retain();    // the worker's reference
    s_running.fetch_add(1);
    bool started = false;
    try {
        std::thread(&CCNetwork::run, network).detach();
        started = true;
    } catch (const std::system_error&) {
    }
    if (!started) {
        s_running.fetch_sub(1);
        engine::Log::print("pthread_create( &network->threadInfo, NULL, CCNetwork::run, network ) Error!");
        // Two releases: one for the worker that never ran, one for the reference from new.
        network->release();
        network->release();
        return nullptr;
    }
    network->autorelease();
    return network;
}

CCNetwork* CCNetwork::loadJSONSynchronous(const std::string& url) {
    engine::Log::print("CCNetwork::loadJSONSynchronous() %s", CurlSetup::logUrl(url).c_str());
    CCNetwork* network = new (std::nothrow) CCNetwork();
    if (network == nullptr) return nullptr;
    network->m_url = url;
    network->m_result = fetch(url, false);
    // No lock is needed, as no other thread knows this request; setting it lets getResultJSON()
    // return at once.
    network->m_done = true;
    if (network->m_result == nullptr) {
        network->release();
        return nullptr;
    }
    network->autorelease();
    return network;
}

cJSON* CCNetwork::getResultJSON() {
    std::unique_lock<std::mutex> lock(m_doneLock);
    // The predicate covers a worker that finished before the wait began, as well as spurious
    // wake-ups.
    m_doneCond.wait(lock, [this] { return m_done; });
    return m_result;
}

void CCNetwork::freeResultJSON() {
    if (m_result == nullptr) return;
    cJSON_Delete(m_result);
    // Cleared so that a later call, or the destructor, does not delete the document twice.
    m_result = nullptr;
}

size_t CCNetwork::writer(char* data, size_t size, size_t count, std::string* buffer) {
    if (buffer == nullptr || data == nullptr) return 0;
    // Tests by division so that size * count cannot overflow: with count 1000 the limit is 1048576
    // / 1000 = 1048, so a size of 1049 is refused.
    if (count != 0 && size > kMaxBody / count) return 0;
    const size_t bytes = size * count;
    if (buffer->size() + bytes > kMaxBody) {
        engine::Log::print("CCNetwork::writer() body over %zu bytes, transfer stopped", kMaxBody);
        return 0;
    }
    buffer->append(data, bytes);
    return bytes;
}

namespace {
// Gives libcurl the void* signature it expects; the cast is right only because fetch() passes a
// std::string as CURLOPT_WRITEDATA.
size_t curlWriter(char* data, size_t size, size_t count, void* buffer) {
    return CCNetwork::writer(data, size, count, static_cast<std::string*>(buffer));
}
}  // namespace

// Every failure, from set-up to parse, comes back as null. A document returned belongs to the
// caller, which stores it in m_result.
cJSON* CCNetwork::fetch(const std::string& url, bool withTimeOuts) {
    const CurlHandle handle;
    CURL* curl = handle.get();
    if (curl == nullptr) {
        engine::Log::print("CCNetwork::run() curl_easy_init failed");
        return nullptr;
    }
    std::string body;
    // Redirects stay on http and https; from https only to https.
    const bool secure = url.compare(0, 8, "https://") == 0;
    if (withTimeOuts) {
        // Keeps libcurl from using signals for its time-outs, which is unsafe with several
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        const long seconds = m_CurlTimeOut.load();
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, seconds);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, seconds);
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &curlWriter);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode res = curl_easy_perform(curl);
    // Also reached when writer() returns 0 for an oversized body: libcurl takes the short count as
    // a write error, and the partial body is discarded.
    if (res != CURLE_OK) {
        engine::Log::print("CCNetwork::run() error: res=%d", static_cast<int>(res));
        if (res == CURLE_COULDNT_RESOLVE_HOST) engine::Log::print("CURLE_COULDNT_RESOLVE_HOST");
        return nullptr;
    }
    // The status is not examined: any body that parses is the answer.
    if (body.empty()) return nullptr;
    return cJSON_ParseWithLength(body.data(), body.size());
}

int CCNetwork::run(CCNetwork* request) {
    cJSON* result = fetch(request->m_url, true);
    const int status = result != nullptr ? 0 : 1;
    {
        // Result and flag change together under the lock, so a waiter that sees m_done also sees
        // the document.
        std::lock_guard<std::mutex> lock(request->m_doneLock);
        request->m_result = result;
        request->m_done = true;
    }
    request->m_doneCond.notify_all();
    // Moved, never copied: the queue item holds the only reference, so the
    // release happens on the main thread.
    auto ref = std::make_shared<RequestRef>(request);
    // std::function needs a copyable callable and RequestRef is not one, hence the shared_ptr
    // around it.
    std::function<void()> item = [ref = std::move(ref)]() { ref->request->complete(); };
    engine::MainQueue::post(std::move(item));
    // Lowered after the post, so a count of 0 means the completions are queued, though not
    // necessarily run.
    s_running.fetch_sub(1);
    return status;
}

// Runs from the queue item. When the target is gone the callback is skipped, and the item's
// reference is still released as the item is destroyed.
void CCNetwork::complete() {
    engine::Object* target = m_target.get();
    if (target == nullptr || m_callback == nullptr) return;
    // Kept alive through the callback even when the handler releases its slot.
    retain();
    (target->*m_callback)(this);
    release();
}
