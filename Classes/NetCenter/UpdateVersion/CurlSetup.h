// libcurl's process-wide set-up, done once before any thread uses libcurl.
// The root view's start-up (MainViewCtrl::init, main thread) calls ensure()
// before any transfer thread can start; the later calls (before a transfer)
// find it done. Any number of calls from any thread: the first does the work.
#pragma once

#include <string>

class CurlSetup {
public:
    static void ensure();
    static bool isDone();  // the set-up ran and succeeded
    // The URL without its query and fragment, for log lines.
    static std::string logUrl(const std::string& url);
};

// An easy handle for one transfer on the calling thread. Handles come from a
// small pool of idle ones (their connections and caches kept for the next
// transfer) and go back to it with their options reset.
class CurlHandle {
public:
    CurlHandle();  // set-up included; null when libcurl cannot make one
    ~CurlHandle();
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;
    void* get() const { return m_curl; }  // a CURL*

private:
    void* m_curl;
};
