#include "NetCenter/UpdateVersion/CurlSetup.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>

#include "engine/Log.h"

namespace {
std::atomic<bool> g_done{false};
}

void CurlSetup::ensure() {
    static std::once_flag once;
    std::call_once(once, [] {
        const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (rc != CURLE_OK) {
            engine::Log::print("CurlSetup::ensure() curl_global_init failed: %s", curl_easy_strerror(rc));
            return;
        }
        g_done.store(true);
    });
}

bool CurlSetup::isDone() { return g_done.load(); }

std::string CurlSetup::logUrl(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}
