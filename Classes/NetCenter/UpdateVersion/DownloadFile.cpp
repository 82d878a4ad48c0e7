#include "NetCenter/UpdateVersion/DownloadFile.h"

#include <curl/curl.h>
#include <strings.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NetCenter/UpdateVersion/CurlSetup.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"

namespace {

DownloadFile* s_instance = nullptr;

struct BodySink {
    FILE* file = nullptr;
};

int xferInfo(void* downloader, curl_off_t total, curl_off_t now, curl_off_t upTotal, curl_off_t upNow) {
    return DownloadFile::progressFunc(downloader, static_cast<double>(total), static_cast<double>(now),
                                      static_cast<double>(upTotal), static_cast<double>(upNow));
}

// A HEAD has no body to report; it only has to stop when the downloader goes.
int headInfo(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stop)->load(std::memory_order_acquire) ? 1 : 0;
}

bool isSuccess(long code) {
    return code >= 200 && code < 300;
}

}  // namespace

DownloadFile* DownloadFile::shareDownloadFile() {
    if (!s_instance) s_instance = new DownloadFile();
    return s_instance;
}

void DownloadFile::releaseInstance() {
    DownloadFile* d = s_instance;
    s_instance = nullptr;
    if (d) d->release();
}

DownloadFile::DownloadFile() {
    CurlSetup::ensure();
    engine::Stage::get().scheduler().schedule(this, ENGINE_TIMER(DownloadFile::dispatchResponseCallbacks),
                                              0.f);
    m_worker = std::thread(&DownloadFile::run, this);
}

DownloadFile::~DownloadFile() {
    {
        std::lock_guard<std::mutex> g(m_requestLock);
        m_stop.store(true, std::memory_order_release);
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
    engine::Stage::get().scheduler().unscheduleAllForTarget(this);
    for (DownloadTask* t : m_requests) delete t;
    m_requests.clear();
    for (DownloadTask* t : m_responses) delete t;
    m_responses.clear();
}

int DownloadFile::downloadFileAsync(const std::string& url, const std::string& path, engine::Object* target,
                                    DownloadCallback callback, void* userData, long timeout) {
    auto* task = new DownloadTask();
    task->url = url;
    task->path = path;
    task->timeout = timeout;
    task->callback = callback;
    task->target.reset(target);
    task->userData = userData;
    {
        std::lock_guard<std::mutex> g(m_requestLock);
        m_requests.push_back(task);
    }
    m_wake.notify_one();
    return 0;
}

void DownloadFile::dispatchResponseCallbacks(float /*delta*/) {
    DownloadTask* task = nullptr;
    {
        std::lock_guard<std::mutex> g(m_responseLock);
        if (m_responses.empty()) return;
        task = m_responses.front();
        m_responses.pop_front();
    }
    // The callback may release this downloader; nothing of it is touched after.
    engine::Object* target = task->target.get();
    if (target && task->callback) {
        target->retain();
        (target->*(task->callback))(task);
        target->release();
    }
    delete task;
}

void DownloadFile::run(DownloadFile* downloader) {
    for (;;) {
        DownloadTask* task = nullptr;
        {
            std::unique_lock<std::mutex> lock(downloader->m_requestLock);
            downloader->m_wake.wait(
                lock, [&] { return downloader->stopping() || !downloader->m_requests.empty(); });
            if (downloader->stopping()) return;
            task = downloader->m_requests.front();
        }
        downloader->downloadFileSync(task->url, task->path, task->timeout);
    }
}

DownloadTask* DownloadFile::frontRequest() {
    std::lock_guard<std::mutex> g(m_requestLock);
    return m_requests.empty() ? nullptr : m_requests.front();
}

void DownloadFile::pushResponse(DownloadTask* task) {
    std::lock_guard<std::mutex> g(m_responseLock);
    m_responses.push_back(task);
}

// The front job leaves the request queue with its final report, or is
// destroyed when nobody listens.
void DownloadFile::finishFront(DownloadTask* task, double result) {
    {
        std::lock_guard<std::mutex> g(m_requestLock);
        if (!m_requests.empty() && m_requests.front() == task) m_requests.pop_front();
    }
    if (task->hasTarget() && !stopping()) {
        task->progress = result;
        task->total = result;
        pushResponse(task);
    } else {
        delete task;
    }
}

int DownloadFile::downloadFileSync(const std::string& url, const std::string& path, long timeout) {
    DownloadTask* task = frontRequest();
    ENGINE_ASSERT(task != nullptr, "DownloadFile::downloadFileSync() without a job");
    if (!task) return -1;

    int remote = getRemoteFilesize(url, timeout);
    if (remote == -1 || remote == 0) {
        if (!stopping())
            engine::Log::print("download file fail:meibe no this file in servicer ==== %s\n",
                               CurlSetup::logUrl(url).c_str());
        finishFront(task, -1.0);
        return -1;
    }

    BodySink sink;
    sink.file = std::fopen(path.c_str(), "wb");
    if (!sink.file) {
        finishFront(task, -2.0);
        return -1;
    }

    CURL* curl = curl_easy_init();
    CURLcode res = CURLE_FAILED_INIT;
    long code = 0;
    curl_off_t received = 0;
    curl_off_t announced = -1;
    if (curl) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeout);
        curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(0));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DownloadFile::writefunc);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, sink.file);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &xferInfo);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
        res = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        curl_easy_cleanup(curl);
    }
    bool closed = std::fclose(sink.file) == 0;

    bool ok = res == CURLE_OK && isSuccess(code) && closed;
    if (ok) {
        // Complete only when every announced byte arrived.
        curl_off_t expected = announced >= 0 ? announced : remote;
        if (received != expected) {
            engine::Log::print("DownloadFile::downloadFileSync() received %lld of %lld bytes",
                               static_cast<long long>(received), static_cast<long long>(expected));
            ok = false;
        }
    } else if (res == CURLE_OK) {
        engine::Log::print("DownloadFile::downloadFileSync() HTTP status %ld", code);
    }

    if (ok) {
        finishFront(task, 1.0);
        return 1;
    }
    std::remove(path.c_str());
    if (!stopping())
        engine::Log::print("download file fail:%s\n",
                           res != CURLE_OK ? curl_easy_strerror(res) : "incomplete or refused answer");
    finishFront(task, -2.0);
    return -1;
}

int DownloadFile::getRemoteFilesize(const std::string& url, long timeout) {
    m_remoteSize = -1;
    CURL* curl = curl_easy_init();
    if (!curl) return -1;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &DownloadFile::getcontentlengthfunc);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeout);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &headInfo);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_stop);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    CURLcode res = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);
    // An error page's length is not the file's size.
    if (res != CURLE_OK || !isSuccess(code)) return -1;
    return m_remoteSize;
}

size_t DownloadFile::getcontentlengthfunc(void* data, size_t size, size_t count, void* stream) {
    auto* d = static_cast<DownloadFile*>(stream);
    size_t n = size * count;
    std::string line(static_cast<const char*>(data), n);
    if (line.compare(0, 5, "HTTP/") == 0) {
        d->m_remoteSize = -1;  // a new reply: an earlier one's length does not count
    } else if (line.size() > 15 && strncasecmp(line.c_str(), "Content-Length:", 15) == 0) {
        const char* p = line.c_str() + 15;
        while (*p == ' ' || *p == '\t') ++p;
        char* end = nullptr;
        long long v = std::strtoll(p, &end, 10);
        if (end != p && v >= 0 && v <= INT_MAX) {
            d->m_remoteSize = static_cast<int>(v);
        } else {
            engine::Log::print("DownloadFile::getcontentlengthfunc() unusable length");
            d->m_remoteSize = -1;
        }
    }
    return n;
}

size_t DownloadFile::writefunc(void* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<FILE*>(file));
}

int DownloadFile::progressFunc(void* downloader, double total, double now, double /*uploadTotal*/,
                               double /*uploadNow*/) {
    auto* d = static_cast<DownloadFile*>(downloader);
    if (d->stopping()) return 1;  // aborts the transfer
    DownloadTask* task = d->frontRequest();
    if (!task || total == 0 || !task->hasTarget() || task->finished) return 0;
    if (task->offset + now == task->offset + total) {
        task->finished = true;
        return 0;
    }
    auto* report = new DownloadTask(*task);
    report->progress = task->offset + now;
    report->total = task->offset + total;
    d->pushResponse(report);
    return 0;
}

size_t DownloadFile::pendingRequests() {
    std::lock_guard<std::mutex> g(m_requestLock);
    return m_requests.size();
}

size_t DownloadFile::pendingResponses() {
    std::lock_guard<std::mutex> g(m_responseLock);
    return m_responses.size();
}
