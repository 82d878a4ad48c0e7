// The resource downloader: jobs queued on the main thread are fetched one
// after another by a worker thread (a HEAD for the size, then a GET into the
// job's path); reports reach the job's target on the main thread, one a frame.
//
// Threads: shareDownloadFile, releaseInstance, downloadFileAsync and
// dispatchResponseCallbacks are main-thread calls. run, downloadFileSync,
// getRemoteFilesize and the libcurl callbacks run on the worker thread.
// m_requestLock guards m_requests; m_responseLock guards m_responses.
// Releasing the downloader stops the worker: the current transfer is aborted
// and the thread joined.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Object.h"

struct DownloadTask;

// Called on the main thread with each report of a job.
using DownloadCallback = void (engine::Object::*)(DownloadTask* task);
#define DOWNLOAD_CALLBACK(fn) static_cast<DownloadCallback>(&fn)

// One download job, and the report handed to its callback.
// Result codes in progress and total: 1.0/1.0 downloaded, -1.0/-1.0 no such
// file on the server, -2.0/-2.0 the download failed. Any report whose
// progress differs from its total is a progress report.
struct DownloadTask {
    std::string url;
    std::string path;
    long timeout = 10;  // connection time-out, seconds
    double progress = 0;
    double total = 0;
    DownloadCallback callback = nullptr;
    engine::WeakRef<engine::Object> target;  // a job without a target reports nothing
    int offset = 0;                          // added to both progress values
    bool finished = false;                   // the whole body arrived; later progress is dropped
    void* userData = nullptr;                // handed back unchanged

    bool hasTarget() const { return target.raw() != nullptr; }
};

class DownloadFile : public engine::Object {
public:
    static DownloadFile* shareDownloadFile();
    static void releaseInstance();

    // Queues a job (progress and total 0) and wakes the worker. Returns 0.
    int downloadFileAsync(const std::string& url, const std::string& path, engine::Object* target,
                          DownloadCallback callback, void* userData, long timeout = 10);

    // Main thread, every frame: delivers the oldest waiting report.
    void dispatchResponseCallbacks(float delta);

    // Worker thread.
    static void run(DownloadFile* downloader);
    int downloadFileSync(const std::string& url, const std::string& path, long timeout);
    // Content-Length of a successful HEAD, or -1.
    int getRemoteFilesize(const std::string& url, long timeout = 10);

    // libcurl callbacks.
    static size_t getcontentlengthfunc(void* data, size_t size, size_t count, void* stream);
    static size_t writefunc(void* data, size_t size, size_t count, void* file);
    static int progressFunc(void* downloader, double total, double now, double uploadTotal, double uploadNow);

    // Jobs not yet finished, reports not yet delivered (tests).
    size_t pendingRequests();
    size_t pendingResponses();

private:
    DownloadFile();
    ~DownloadFile() override;

    DownloadTask* frontRequest();
    void finishFront(DownloadTask* task, double result);
    void pushResponse(DownloadTask* task);
    bool stopping() const { return m_stop.load(std::memory_order_acquire); }

    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    int m_remoteSize = -1;  // worker only

    std::mutex m_requestLock;
    std::condition_variable m_wake;        // with m_requestLock
    std::deque<DownloadTask*> m_requests;  // m_requestLock; the front is in progress
    std::mutex m_responseLock;
    std::deque<DownloadTask*> m_responses;  // m_responseLock
};
