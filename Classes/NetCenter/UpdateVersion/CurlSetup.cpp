#include "NetCenter/UpdateVersion/CurlSetup.h"

#include <curl/curl.h>

#include <mutex>

void CurlSetup::ensure() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string CurlSetup::logUrl(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}
