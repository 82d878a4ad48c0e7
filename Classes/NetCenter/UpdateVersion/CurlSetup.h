// libcurl's process-wide set-up, done once before any thread uses libcurl.
// Any thread may call ensure(); the first call does the work.
#pragma once

#include <string>

class CurlSetup {
public:
    static void ensure();
    // The URL without its query and fragment, for log lines.
    static std::string logUrl(const std::string& url);
};
