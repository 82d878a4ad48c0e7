/*
 * Downloads a replay file on a detached thread, tests that it inflates and starts the battle map's
 * replay on the main thread. BattleReportReplay_Show copies the result and calls fetch; the thread
 * runs download and check, then posts the outcome to MainQueue, where the continuation given by
 * BattleReportReplay_Show picks between the replay and a failure toast. The three static variables
 * have no lock, so they belong to the main thread: the worker touches its Download and leaves them
 * alone.
 */
#include "UI/SpacePort/BattleReportReplay.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SDialog.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/ReportRecords.h"
#include "MainViewCtrl.h"
#include "NetCenter/UpdateVersion/CurlSetup.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/BattleMap.h"
#include "engine/Files.h"
#include "engine/Gzip.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"

namespace {
int s_shows = 0;
std::unique_ptr<MSG_RESP_FIGHTRESULT> s_last;
bool s_showFetching = false;

// One download, owned by its thread.
struct Download {
    std::string url;
    std::string path;  // the file's final name
    std::string part;  // written here first
    FILE* file = nullptr;
    long written = 0;
    bool refused = false;  // a status other than 2xx or too many bytes
    CURL* curl = nullptr;
};

// libcurl calls this for each piece of the body; returning a number other than size * count makes
// curl_easy_perform fail. The file is opened at the first accepted piece, so a refused status
// leaves no temporary file of its own.
size_t writeBody(void* data, size_t size, size_t count, void* p) {
    auto* d = static_cast<Download*>(p);
    if (d->file == nullptr) {
        long code = 0;
        curl_easy_getinfo(d->curl, CURLINFO_RESPONSE_CODE, &code);
        if (code < 200 || code >= 300) {
            engine::Log::print("BattleReportReplay::fetch() HTTP status %ld, body not saved", code);
            d->refused = true;
            return 0;
        }
        d->file = std::fopen(d->part.c_str(), "wb");
        if (d->file == nullptr) {
            engine::Log::print("BattleReportReplay::fetch() cannot write %s", d->part.c_str());
            return 0;
        }
    }
    const size_t bytes = size * count;
    // Tested before writing, so the file stays within the limit: with 8380000 bytes written, a
    // piece of 16384 would make 8396384, above 8388608, and ends the transfer.
    if (d->written + static_cast<long>(bytes) > BattleReportReplay::kMaxDownload) {
        engine::Log::print("BattleReportReplay::fetch() more than %ld bytes",
                           BattleReportReplay::kMaxDownload);
        d->refused = true;
        return 0;
    }
    const size_t put = std::fwrite(data, 1, bytes, d->file);
    d->written += static_cast<long>(put);
    // A short write, as on a full disk, returns less than was offered and so stops the transfer as
    // well.
    return put;
}

// On the download's thread: the file under its temporary name, renamed
// when the whole body arrived.
bool download(Download& d) {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return false;
    d.curl = curl;
    // libcurl takes whole seconds here: 1000 ms gives 1. A limit below 1000 ms would become 0,
    // which libcurl reads as no limit for the whole transfer.
    const long seconds = BattleReportReplay::kTimeoutMs / 1000;
    curl_easy_setopt(curl, CURLOPT_URL, d.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, seconds);
    // Turns away a body whose announced length is already too large; the count in writeBody covers
    // answers that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(BattleReportReplay::kMaxDownload));
    // Keeps libcurl from using signals for its timeouts, which a program with several threads
    // cannot have.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &d);
    const CURLcode res = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);
    d.curl = nullptr;
    // The status is tested again because writeBody may not have been called for an empty body.
    // Following redirects is not switched on for this handle, so a 3xx answer fails here.
    bool ok = res == CURLE_OK && code >= 200 && code < 300 && !d.refused;
    if (d.file == nullptr) {
        // An empty body: an empty file.
        if (ok) d.file = std::fopen(d.part.c_str(), "wb");
        if (d.file == nullptr) ok = false;
    }
    // Closing flushes the buffered bytes, so a write error may show up only now; it must come
    // before the rename.
    if (d.file != nullptr && std::fclose(d.file) != 0) ok = false;
    d.file = nullptr;
    // The final name is given to a complete, closed file, so an interrupted body never appears
    // under it.
    if (ok && std::rename(d.part.c_str(), d.path.c_str()) != 0) {
        engine::Log::print("BattleReportReplay::fetch() cannot rename %s", d.part.c_str());
        ok = false;
    }
    if (!ok) {
        engine::Log::print("Get Http File Error : %s", CurlSetup::logUrl(d.url).c_str());
        std::remove(d.part.c_str());
    }
    return ok;
}

// The key doubles as the fallback text.
const char* toastText(const char* key) {
    return CCLocalizedString(key, key);
}
}  // namespace

namespace BattleReportReplay {

bool isHttpAddress(const std::string& url) {
    auto starts = [&url](const char* scheme) {
        const size_t n = std::char_traits<char>::length(scheme);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

std::string localPath(const std::string& url) {
    const std::string name = BattleMap::replayFileName(url);
    if (name.empty()) return std::string();
    return engine::Files::get().writablePath() + name;
}

Fetched check(const std::string& path) {
    // A file that cannot be opened counts as missing; one that opens but is empty, broken or
    // inflates past the limit counts as damaged.
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fetched::Missing;
    const std::string gz((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string inflated;
    if (!engine::Gzip::inflate(gz, inflated, kMaxInflated) || inflated.empty()) return Fetched::Damaged;
    return Fetched::Good;
}

bool fetch(const std::string& url, const Token& token, std::function<void(Fetched)> done) {
    const std::string path = localPath(url);
    if (path.empty() || !isHttpAddress(url)) {
        engine::Log::print("BattleReportReplay::fetch() %s is not fetched", CurlSetup::logUrl(url).c_str());
        return false;
    }
    CurlSetup::ensure();  // before the thread uses libcurl
    auto d = std::make_shared<Download>();
    d->url = url;
    d->path = path;
    d->part = path + ".part";
    auto count = std::make_shared<ZurEvadi::HttpFetchCount>();
    // The shared pointers are captured by value, so the Download outlives this call; the lambda is
    // mutable because it resets count.
    std::thread([d, count, token, done]() mutable {
        download(*d);
        // The file under the final name decides, not download's return value: a good file from an
        // earlier fetch still serves when this transfer fails.
        const Fetched result = check(d->path);
        engine::MainQueue::post([token, done, result]() {
            // The token is read on the main thread, so clearing it there cannot overlap this test.
            // A null token suppresses the call as well.
            if (token && *token && done) done(result);
        });
        count.reset();  // ended once its continuation is queued
    }).detach();
    return true;
}

bool isShowFetching() {
    return s_showFetching;
}

int getShowCount() {
    return s_shows;
}
const MSG_RESP_FIGHTRESULT* getLastResult() {
    return s_last.get();
}
void resetForTest() {
    s_shows = 0;
    s_last.reset();
    s_showFetching = false;
}
}  // namespace BattleReportReplay

void BattleReportReplay_Show(const MSG_RESP_FIGHTRESULT* result) {
    using namespace BattleReportReplay;
    ++s_shows;
    if (result == nullptr) {
        s_last.reset();
        engine::Log::print("BattleReportReplay_Show() no fight result");
        return;
    }
    // The caller's result may be gone when the download ends, so the continuation shares ownership
    // of a copy.
    auto copy = std::make_shared<MSG_RESP_FIGHTRESULT>();
    copy->copyFrom(result, result->head.usSize);
    s_last = std::make_unique<MSG_RESP_FIGHTRESULT>(*copy);
    const std::string url = copy->replayAddress();
    if (url.empty()) return;
    // By now s_last already holds the new result, while the running download goes on to replay its
    // own copy.
    if (s_showFetching) {
        engine::Log::print("BattleReportReplay_Show() a replay is already being fetched");
        return;
    }
    auto replay = [copy](Fetched fetched) {
        // Cleared before the outcome is looked at, so another replay can be requested after a
        // failure too.
        s_showFetching = false;
        if (fetched != Fetched::Good) {
            Alert::getInstance()->show(toastText(kFailedKey), kToastSeconds);
            return;
        }
        BattleMap* map = BattleMap::sharedBattleMap();
        // A fight type outside 0 to 3 leaves the battle type the map already has.
        switch (copy->fightType) {
            case 0:
                map->setBattleType(3);
                break;
            case 1:
                map->setBattleType(1);
                break;
            case 2:
                map->setBattleType(4);
                break;
            case 3:
                map->setBattleType(5);
                break;
            default:
                break;
        }
        if (MainUICtrl::hasInstance())
            if (SDialog* below = MainUICtrl::shareMainUICtrl()->getCurrentDialog()) below->setVisible(false);
        MainViewCtrl::shareMainViewCtrl()->showMainView(3);
        map->showGuideBattle(copy.get(), "");
    };
    // Set before fetch, because a refused address runs replay at once and that clears the flag;
    // set afterwards, it would stay true and block later replays. The token is not kept, so this
    // fetch cannot be cancelled.
    s_showFetching = true;
    if (!fetch(url, std::make_shared<bool>(true), replay)) replay(Fetched::Missing);
}
