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
