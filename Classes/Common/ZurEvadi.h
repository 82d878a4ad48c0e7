// ZurEvadi: the client's static helpers (text, numbers, dates, geometry, files).
// No state of its own except where a section says so; main thread unless noted.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

class ZurEvadi {
public:
    ZurEvadi() {}
    ~ZurEvadi() {}

    // ---- text and encoding ----

    // ---- numbers, durations, dates ----

    // ---- money ----

    // ---- geometry and scissor ----

    // ---- HTTP fetch and files ----
    // Downloads one file into the writable folder with libcurl. Only a 2xx
    // answer is written; a failed fetch logs "Get Http File Error : ..." and
    // leaves no partial file. The time-out (ms, whole seconds used, below
    // 1000 none) applies to the connection and to the whole transfer.
    // Any thread.
    struct HttpFetchJob {
        std::string url;
        std::string targetPath;
        bool firstChunk = true;
        unsigned timeoutMs = 0;
        void* handle = nullptr;  // the transfer's easy handle while it runs
    };
    // Named after the URL's part after its last "/".
    static bool GetHttpFile(const char* url, unsigned timeoutMs);
    // Named after the URL's part after its last "=".
    static bool GetHttpFileGet(const char* url, unsigned timeoutMs);
    // On a detached thread of its own; the caller watches the target file.
    static void GetHttpFileAsynchronous(const char* url, unsigned timeoutMs);
    // The fetch thread's entry: runs the job, then frees it. Returns 0.
    static int GetHttpFileRun(HttpFetchJob* job);
    static bool GetHttpFileMuitiThread(HttpFetchJob* job);
    // The transfer's write callback; `job` is the HttpFetchJob.
    static size_t write_data(void* data, size_t size, size_t count, void* job);
    // Accepted and without effect: each fetch has its own time-out.
    static void setCurlTimeOut(unsigned timeoutMs);
    // Asynchronous fetches still running (tests wait on it).
    static int httpFetchesRunning();
    // The job for a URL, or false (logged) when the URL names no usable file.
    static bool makeHttpFetchJob(const char* url, char separator, unsigned timeoutMs, HttpFetchJob& job);

    // Size in bytes, 0 when the file cannot be opened.
    static int getFileSize(const char* path);
    // Both names resolved with getFullPath first.
    static void CopyFile(const char* source, const char* target);
    // The name itself when isAbsPath, else the engine's full path for it; the
    // text lives until the end of the frame. Main thread.
    static const char* getFullPath(const char* name);
    static const char* getValidTexturePath(const char* name);
    // A drive-letter path ("D:...").
    static bool isAbsPath(const char* path);
    // True for every path.
    static bool isFileExist(const char* path);
    // ---- end of HTTP fetch and files ----
};
