#include "Platform/ApplicationInfo.h"

namespace {
ApplicationInfo* s_info = nullptr;
}

ApplicationInfo* ApplicationInfo::getInstance() {
    if (s_info == nullptr) s_info = new ApplicationInfo();
    return s_info;
}

void ApplicationInfo::releaseInstance() {
    delete s_info;
    s_info = nullptr;
}
