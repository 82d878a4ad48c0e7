// The platform interface: what the game asks of the host application. On
// this build the host is engine::HostDouble. Main thread unless noted.
#pragma once

#include <string>

class PlatformImpl {
public:
    static PlatformImpl* getInstance();

    // The host's language code: 0 English, 1 Chinese, others; 0 when the host
    // cannot be reached. Any thread.
    int getLanguage();
    // The application's writable folder, ending with "/".
    std::string getExternalWritePath();
    // Free space of the device storage as the host reports it.
    int requestRemainSpace();

private:
    PlatformImpl() = default;
};
