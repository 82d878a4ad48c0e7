/*
 * Sets up libcurl once per process and keeps up to four idle easy handles for reuse. A CurlHandle
 * triggers the setup, then takes an idle handle or creates one; its destructor resets the handle
 * and returns it to the pool, or frees it when the pool is full. A mutex guards the pool.
 */
#include "NetCenter/UpdateVersion/CurlSetup.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/Log.h"

namespace {
std::atomic<bool> g_done{false};

const size_t kIdleHandles = 4;

struct IdleHandles {
    std::mutex lock;
    std::vector<CURL*> handles;  // guarded by lock
};

IdleHandles& idle() {
    static IdleHandles* pool = new IdleHandles;  // never destroyed: transfers may end at exit
    return *pool;
}
}  // namespace

void CurlSetup::ensure() {
    static std::once_flag once;
    std::call_once(once, [] {
        const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (rc != CURLE_OK) {
            engine::Log::print("CurlSetup::ensure() curl_global_init failed: %s", curl_easy_strerror(rc));
            // Returning normally counts as done for call_once, so a failed setup isn't retried and
            // isDone() stays false.
            return;
        }
        g_done.store(true);
    });
}

bool CurlSetup::isDone() { return g_done.load(); }

std::string CurlSetup::logUrl(const std::string& url) {
    // Drops query and fragment from logged text; without either, npos keeps the whole URL.
    return url.substr(0, url.find_first_of("?#"));
}

CurlHandle::CurlHandle() : m_curl(nullptr) {
    CurlSetup::ensure();
    IdleHandles& pool = idle();
    {
        std::lock_guard<std::mutex> guard(pool.lock);
        if (!pool.handles.empty()) {
            m_curl = pool.handles.back();
            pool.handles.pop_back();
            return;
        }
    }
    m_curl = curl_easy_init();
}

CurlHandle::~CurlHandle() {
    if (m_curl == nullptr) return;
    // Clears the old transfer's options but keeps live connections for reuse. Must precede the
    // push, after which another thread may take the handle.
    curl_easy_reset(m_curl);
    IdleHandles& pool = idle();
    {
        std::lock_guard<std::mutex> guard(pool.lock);
        if (pool.handles.size() < kIdleHandles) {
            pool.handles.push_back(m_curl);
            return;
        }
    }
    curl_easy_cleanup(m_curl);
}
