/*
 * Hands out the Android instance as the general interface and forwards the static queries straight
 * to the bridge. The statics do not use the instance, so they need no getInstance() first. Nothing
 * is kept here: each query asks the bridge again.
 */
#include "Platform/PlatformImpl.h"

#include "Platform/JniBridge.h"
#include "Platform/PlatformImplAndroid.h"
#include "engine/Log.h"

PlatformImpl* PlatformImpl::getInstance() {
    return PlatformImplAndroid::getInstance();
}

// Runs after the derived part is gone, when the static instance is destroyed at exit.
PlatformImpl::~PlatformImpl() {
    engine::Log::print("PlatformImpl::~PlatformImpl(void)");
}

int PlatformImpl::getDebugType() {
    return JniBridge::androidGetDebugType();
}

bool PlatformImpl::getHasBind() {
    return JniBridge::androidGetHasBind();
}

bool PlatformImpl::isIgnoreMaintain() {
    return JniBridge::androidIsIgnoreMaintain();
}

std::string PlatformImpl::getPackageName() {
    return JniBridge::androidGetPackageName();
}

int PlatformImpl::getCurrentAccountType() {
    return JniBridge::androidGetAccountType();
}

std::string PlatformImpl::getCurrentAccountName() {
    return JniBridge::androidGetAccountName();
}

int PlatformImpl::getGcmStatus() {
    return JniBridge::androidGetGcmStatus();
}

void PlatformImpl::setGcmStatus(int status) {
    JniBridge::androidSetGcmStatus(status);
}

std::string PlatformImpl::getPasswordKey() {
    return JniBridge::androidGetPasswordKey();
}
