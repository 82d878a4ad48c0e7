#include "Platform/PlatformImpl.h"

#include <climits>

#include "engine/HostDouble.h"

PlatformImpl* PlatformImpl::getInstance() {
    static PlatformImpl instance;
    return &instance;
}

int PlatformImpl::getLanguage() {
    return engine::HostDouble::get().getLanguage();
}

std::string PlatformImpl::getExternalWritePath() {
    std::string path = engine::HostDouble::get().getExternalWritePath();
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

int PlatformImpl::requestRemainSpace() {
    long long space = engine::HostDouble::get().requestRemainSpace();
    if (space > INT_MAX) return INT_MAX;
    if (space < INT_MIN) return INT_MIN;
    return static_cast<int>(space);
}
