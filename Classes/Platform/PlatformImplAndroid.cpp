/*
 * Carries out the platform interface by passing nearly every operation straight to the bridge. The
 * temporary server and the writable folder are the exceptions: they come from the engine's
 * preferences and files. The sign-in, switch and bind requests return nothing; their outcome comes
 * back separately through the natives that call InvokeHelper. The version text is the only answer
 * kept between calls, under its own mutex.
 */
#include "Platform/PlatformImplAndroid.h"

#include <mutex>

#include "Platform/JniBridge.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace {
std::mutex s_versionMutex;
// Allocated once and never freed, so the text can still be read while other static objects are
// being destroyed at exit. Callers must hold s_versionMutex for as long as they use the reference.
std::string& versionCache() {
    static std::string* cache = new std::string();
    return *cache;
}
}  // namespace

// Logging here also makes the log outlive the instance, whose destructor logs.
PlatformImplAndroid::PlatformImplAndroid() {
    engine::Log::print("PlatformImplAndroid::PlatformImplAndroid()");
}

// The language makes the first call build the instance exactly once, even when several threads
// arrive together.
PlatformImplAndroid* PlatformImplAndroid::getInstance() {
    static PlatformImplAndroid instance;
    return &instance;
}

void PlatformImplAndroid::retrieveGuestAuth() {
    JniBridge::androidRequestGuestLogin();
}

void PlatformImplAndroid::switchGuestAccount() {
    JniBridge::androidRequestSwitchGuestAccount();
}

void PlatformImplAndroid::retrieveGoogleAndGameCenterAuth() {
    JniBridge::androidRequestGoogleLogin();
}

void PlatformImplAndroid::switchGoogleAccount() {
    JniBridge::androidRequestSwitchGoogleAccount();
}

void PlatformImplAndroid::bindGoogleAndGameCenterAccount(const char* accountId, const char* token) {
    JniBridge::androidRequestBindGoogleAccount(accountId, token);
}

void PlatformImplAndroid::requestFacebookLogin() {
    JniBridge::androidRequestFacebookLogin();
}

void PlatformImplAndroid::requestSwitchFacebookAccount() {
    JniBridge::androidRequestSwitchFacebookAccount();
}

void PlatformImplAndroid::bindFacebookAccount(const char* accountId, const char* token) {
    JniBridge::androidRequestBindFacebookAccount(accountId, token);
}

// Overwrites both outputs, whatever they held. The fallbacks passed for missing settings are ""
// and kDefaultTempServerPort.
void PlatformImplAndroid::retrieveTempServer(std::string& address, int& port) {
    engine::Prefs& prefs = engine::Prefs::get();
    address = prefs.getString("TempServerAddress", "");
    port = prefs.getInt("TempServerPort", kDefaultTempServerPort);
}

void PlatformImplAndroid::requestBuyProduct(unsigned long long accountId, const char* productId) {
    // The bridge takes the product first and the account second, the reverse of this method. The
    // MyCard call below keeps the account first.
    JniBridge::androidRequestBuyProduct(productId, accountId);
}

void PlatformImplAndroid::requestMyCardBuyProduct(unsigned long long accountId, const char* productId,
                                                  const char* productName, int amount) {
    JniBridge::androidRequestMyCardBuyProduct(accountId, productId, productName, amount);
}

void PlatformImplAndroid::requestUrl(int kind, const char* url) {
    JniBridge::androidRequestOpenUrl(kind, url);
}

int PlatformImplAndroid::requestRemainSpace() {
    return JniBridge::androidRequestSpaceRemain();
}

void PlatformImplAndroid::postADXInformation(bool newlyRegistered, int value) {
    JniBridge::androidPostADX(newlyRegistered, value);
}

std::string PlatformImplAndroid::getExternalWritePath() {
    return engine::Files::get().writablePath();
}

void PlatformImplAndroid::requestShowOffers() {
    JniBridge::androidShowOffers();
}

void PlatformImplAndroid::requestShowMetapsOffers(const char* text) {
    JniBridge::androidShowMetapsOffers(text);
}

void PlatformImplAndroid::requestSendEmail(const char* address) {
    JniBridge::androidSendEmail(address);
}

std::string PlatformImplAndroid::getAppVersion() {
    // Held during the bridge call too, so threads asking together wait for one answer instead of
    // each asking the host.
    std::lock_guard<std::mutex> lock(s_versionMutex);
    std::string& cache = versionCache();
    // Empty stands for "not asked yet", so an empty answer is not remembered and the next call
    // asks again.
    if (cache.empty()) cache = JniBridge::androidGetAppVersion();
    // Returns a copy made under the lock, so a later reset cannot change the caller's text.
    return cache;
}

void PlatformImplAndroid::resetVersionCacheForTest() {
    std::lock_guard<std::mutex> lock(s_versionMutex);
    versionCache().clear();
}

bool PlatformImplAndroid::getAppDebugable() {
    return JniBridge::androidGetAppDebugable();
}

int PlatformImplAndroid::getLanguage() {
    return JniBridge::androidGetLanguage();
}

bool PlatformImplAndroid::isMyCardVersion() {
    return JniBridge::androidIsMyCardVersion();
}

void PlatformImplAndroid::getGoogleAccount(std::vector<std::string>& accounts) {
    JniBridge::androidGetGoogleAccount(accounts);
}

void PlatformImplAndroid::bindGoogleAccountError(int code) {
    JniBridge::androidbindGoogleAccountError(code);
}

void PlatformImplAndroid::setGoogleAccountBindEmail(std::string& email) {
    // The pointer is borrowed from the caller's string, which this method does not change despite
    // the non-const reference.
    JniBridge::androidSetGoogleAccountBindEmail(email.c_str());
}

void PlatformImplAndroid::setGoogleAccountEmail(std::string& email) {
    JniBridge::androidSetGoogleAccountEmail(email.c_str());
}

long long PlatformImplAndroid::getGameID() {
    return JniBridge::androidGetGameID();
}

void PlatformImplAndroid::setChangeFaceBookAccount(int flag) {
    JniBridge::androidSetChangeFaceBookAccount(flag);
}

void PlatformImplAndroid::getFaceBookFriends(bool flag) {
    JniBridge::androidGetFaceBookFriends(flag ? 1 : 0);
}

void PlatformImplAndroid::inviteFBFriend(std::string facebookId) {
    // The parameter is this method's own copy, which keeps the pointer valid until the bridge call
    // returns.
    JniBridge::androidinviteFBFriend(facebookId.c_str());
}
