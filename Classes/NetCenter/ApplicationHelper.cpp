/*
 * Sends the client's web requests for server configuration, announcements, products and account
 * sign-in, and passes the JSON answers on to the application info, the player data hub and the
 * main view. Each request follows one path: build a URL, call CCNetwork::loadJSON with a callback,
 * and keep the returned request in the slot for its kind. The callback accepts just the request
 * still in its slot, reads the document, passes on the values, frees the JSON and empties the
 * slot. A request that could not be created leads to the retry dialog instead. Missing or mistyped
 * JSON members read as empty text or 0, so the checks on those values decide what counts as a
 * usable answer.
 */
#include "NetCenter/ApplicationHelper.h"

#include <cjson/cJSON.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/CCNetwork.h"
#include "NetCenter/MsgClient.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Prefs.h"

namespace {

// Guards the pointer below, not the object: callers use the returned helper after the lock has
// been let go.
std::mutex s_instanceLock;
ApplicationHelper* s_helper = nullptr;  // s_instanceLock
// Counts product answers without a document. It lives outside the object, so releaseInstance has
// to reset it by hand.
int s_productFailures = 0;              // main thread

// Members that are missing or of another type read as "" or 0.
std::string textOf(const cJSON* obj, const char* key) {
    // cJSON accepts a null object here and returns null, so callers can chain lookups through
    // missing objects without testing each level.
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(obj, key);
    return cJSON_IsString(item) && item->valuestring ? std::string(item->valuestring) : std::string();
}

int numberOf(const cJSON* obj, const char* key) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(obj, key);
    if (!cJSON_IsNumber(item)) return 0;
    const double v = item->valuedouble;
    // The limits are tested before the cast because converting a double outside the int range is
    // undefined behaviour. Inside the range the fraction is cut off: 3.9 gives 3.
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// A decimal text as int: the leading number, 0 when there is none.
int decimalOf(const std::string& text) {
    // strtol sets errno on overflow but never clears it, so an old ERANGE would otherwise be taken
    // for this call's result.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str()) return 0;
    // Both tests are needed because the width of long differs by platform. Where long is 32 bits
    // just ERANGE reveals an overflow; where it is 64 bits a value such as 3000000000 parses
    // without error and has to be cut to INT_MAX here.
    if (errno == ERANGE || v > INT_MAX) return v < 0 ? INT_MIN : INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// An unsigned 64-bit decimal made of digits only; false otherwise.
bool unsignedOf(const std::string& text, unsigned long long& out) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits, so longer texts are refused,
    // even if the extra digits are leading zeros.
    if (text.empty() || text.size() > 20) return false;
    // strtoull alone would accept leading spaces and a sign, and would turn "-1" into a huge
    // positive number. Checking each character first rules that out, along with endings such as
    // "12a".
    for (char c : text)
        if (c < '0' || c > '9') return false;
    errno = 0;
    out = std::strtoull(text.c_str(), nullptr, 10);
    // Catches 20-digit texts above the 64-bit limit, for example twenty nines. In that case out
    // has already been overwritten, so callers must test the return value before using it.
    return errno != ERANGE;
}

// One part of a dotted version: digits up to the first character that does not fit.
int versionPart(const char*& p) {
    long long v = 0;
    bool neg = false;
    if (*p == '-') {
        neg = true;
        ++p;
    }
    while (*p >= '0' && *p <= '9') {
        // Growth stops once the value reaches INT_MAX, which keeps the long long from overflowing.
        // The remaining digits are still consumed, so the pointer ends up behind the whole number.
        if (v < INT_MAX) v = v * 10 + (*p - '0');
        ++p;
    }
    if (v > INT_MAX) v = INT_MAX;
    return static_cast<int>(neg ? -v : v);
}

// Fills exactly three parts, and those not present stay 0: "1.2" becomes 1, 2, 0. Reading ends at
// the first part not followed by a dot, so "1.2b.5" also becomes 1, 2, 0, and a fourth part is
// ignored.
void readVersion(const std::string& text, int parts[3]) {
    parts[0] = parts[1] = parts[2] = 0;
    const char* p = text.c_str();
    for (int i = 0; i < 3; ++i) {
        parts[i] = versionPart(p);
        if (*p != '.') break;
        ++p;
    }
}

// True when the format holds exactly one conversion and it is "%s".
bool isSingleTextFormat(const char* format) {
    int conversions = 0;
    bool onlyText = true;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        // Reading p[1] stays inside the text because *p is not the terminator. An escaped "%%" is
        // skipped as a pair, otherwise its second sign would be counted as a conversion.
        if (p[1] == '%') {
            ++p;
            continue;
        }
        ++conversions;
        if (p[1] != 's') onlyText = false;
    }
    return conversions == 1 && onlyText;
}

// Writes the stored value at once, unlike MainViewCtrl::setLoginType, which stores it on the next
// frame.
void storeLoginType(int type) {
    engine::Prefs::get().setInt("LoginType", type);
}

}  // namespace

// Returns 1, 0 or -1, with the first differing part deciding. Parts are compared as numbers, not
// as text: "1.10.0" against "1.9.5" gives 1 because 10 is greater than 9. "1.2" and "1.2.0" are
// equal.
int versionCompare(const std::string& a, const std::string& b) {
    int va[3];
    int vb[3];
    readVersion(a, va);
    readVersion(b, vb);
    for (int i = 0; i < 3; ++i) {
        if (va[i] > vb[i]) return 1;
        if (va[i] < vb[i]) return -1;
    }
    return 0;
}

// ---- instance and slots ----

ApplicationHelper* ApplicationHelper::getInstance() {
    std::lock_guard<std::mutex> lock(s_instanceLock);
    if (s_helper == nullptr) s_helper = new ApplicationHelper();
    return s_helper;
}

// Detaches the pointer under the lock but releases the object after it. The mutex is not
// recursive, so a destructor that led back to getInstance while the lock was held would deadlock.
// A later getInstance creates a fresh helper.
void ApplicationHelper::releaseInstance() {
    ApplicationHelper* helper = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_instanceLock);
        helper = s_helper;
        s_helper = nullptr;
    }
    s_productFailures = 0;
    if (helper) helper->release();
}

// Gives back the reference held in each slot. A new request slot has to be added here as well, or
// its last request would leak.
ApplicationHelper::~ApplicationHelper() {
    engine::Log::print("ApplicationHelper::~ApplicationHelper(void)");
    drop(m_netBindQel);
    drop(m_netServer);
    drop(m_netAnnounce);
    drop(m_netProducts);
    drop(m_netQelRegister);
    drop(m_netQelLogin);
    drop(m_net3rdLogin);
}

// A function-local static is created on first use, and its initialization is thread-safe. It
// guards the two product flags, m_productsRetrieved and m_productsInFlight.
std::mutex& ApplicationHelper::productLock() {
    static std::mutex lock;
    return lock;
}

// Makes the request the newest of its kind and takes one reference to it. The new request is
// retained before the old one is dropped, so passing the request already in the slot cannot free
// it. A null request just empties the slot. From here on the callback of a replaced request no
// longer matches the slot and is ignored.
void ApplicationHelper::hold(CCNetwork*& slot, CCNetwork* request) {
    if (request) request->retain();
    drop(slot);
    slot = request;
}

void ApplicationHelper::drop(CCNetwork*& slot) {
    if (slot == nullptr) return;
    CCNetwork* old = slot;
    // The slot is cleared before the release, so code run by that release never finds a pointer to
    // a dying request in it.
    slot = nullptr;
    old->release();
}

// Shared by all requests: the dialog is handed to the scheduler with no delay instead of being
// opened inside the current call.
void ApplicationHelper::scheduleRetryDialog() {
    NetCtrl::shareNetCtrl()->scheduleOnce(ENGINE_TIMER(NetCtrl::showRetryDialog), 0.f);
}

// ---- server configuration ----

void ApplicationHelper::retrieveServerInfos(int attempt) {
    m_configAttempt = attempt;
    CCNetwork::setTimeOut(attempt == 0 ? 3 : attempt == 1 ? 5 : 10);
    const std::string url = ApplicationInfo::getInstance()->getServerInfoUrl(attempt);
    CCNetwork* request =
        CCNetwork::loadJSON(url, this, NETWORK_CALLBACK(ApplicationHelper::onServerInfoRetrieved));
    hold(m_netServer, request);
    if (request == nullptr) scheduleRetryDialog();
}

void ApplicationHelper::onServerInfoRetrieved(CCNetwork* request) {
    if (request == nullptr || request != m_netServer) {
        engine::Log::print("ApplicationHelper::onServerInfoRetrieved() not the newest request, ignored");
        return;
    }
    cJSON* doc = request->getResultJSONSynchronous();
    cJSON* stored = nullptr;
    if (doc == nullptr) {
        engine::Log::print("%s, result == NULL", "onServerInfoRetrieved");
        ++m_configAttempt;
        // The limit is the total number of attempts. With 2, a failure of attempt 0 raises the
        // counter to 1 and asks again, and the next failure raises it to 2 and falls through to
        // the stored configuration. Language 1 gets a third attempt.
        const int limit = CCGetCurrentLanguage() == 1 ? 3 : 2;
        if (m_configAttempt < limit) {
            drop(m_netServer);
            retrieveServerInfos(m_configAttempt);
            return;
        }
        // The last configuration text serves as a fallback once the attempts are used up. An empty
        // or unparsable text leaves stored null, and the retry dialog is the only way on.
        if (!m_loginConfig.empty()) stored = cJSON_Parse(m_loginConfig.c_str());
        if (stored == nullptr) {
            engine::Log::print("ApplicationHelper::onServerInfoRetrieved() no stored configuration");
            drop(m_netServer);
            scheduleRetryDialog();
            return;
        }
        engine::Log::print("ApplicationHelper::onServerInfoRetrieved() using the stored configuration");
        doc = stored;
    }
    applyServerInfo(doc);
    // The two documents have different owners. One parsed here from the stored text is deleted
    // directly, while one from the network belongs to the request and is freed through it, before
    // the drop that may end the request.
    if (stored)
        cJSON_Delete(stored);
    else
        request->freeResultJSON();
    // The slot is emptied before the view is told, so a configuration request started from those
    // calls would not be dropped again here. The new values are already in place when
    // checkServerStatus runs.
    drop(m_netServer);
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    view->checkServerStatus();
    view->setLoadingStep(22);
    engine::Log::print("%s, succed", "onServerInfoRetrieved");
}

void ApplicationHelper::applyServerInfo(cJSON* doc) {
    ApplicationInfo* info = ApplicationInfo::getInstance();
    // cJSON_Print allocates the text, which has to go back through cJSON_free. The copy is
    // compared with the kept configuration, so a save is scheduled only when the content has
    // changed.
    if (char* printed = cJSON_Print(doc)) {
        const std::string text(printed);
        cJSON_free(printed);
        if (!text.empty() && text != m_loginConfig) {
            m_loginConfig = text;
            MainViewCtrl::shareMainViewCtrl()->scheduleSaveLoginConfig();
        }
    }
    info->setCommentStar(decimalOf(textOf(doc, "isCommentStar")) == 1);
    // Without an "Update" object the lookups below yield empty texts, which turns maintenance off
    // and clears its message.
    const cJSON* update = cJSON_GetObjectItemCaseSensitive(doc, "Update");
    info->setMaintain(decimalOf(textOf(update, "isMaintain")) == 1);
    info->setMaintainMessage(textOf(update, "Message"));

    const cJSON* client = cJSON_GetObjectItemCaseSensitive(doc, "clientUpdate");
    // When "clientUpdate" is absent, the update values and m_updateType from an earlier answer
    // stay as they are.
    if (client != nullptr) {
        const std::string isUpdate = textOf(client, "isUpdate");
        const std::string version = textOf(client, "version");
        const std::string minVersion = textOf(client, "minVersion");
        info->setUpdateFlag(isUpdate);
        info->setUpdateUrl(textOf(client, "url"));
        info->setNewestVersion(version);
        info->setUpdateContent(textOf(client, "content"));
        const std::string appVersion = info->getVersionStr();
        engine::Log::print("%s, Version:%s,%s", "onServerInfoRetrieved", appVersion.c_str(),
                           minVersion.c_str());
        // Chooses 0 for no update, 1 for a version below the newest and 2 for one below the
        // minimum. The minimum is tested first, since such a client is normally below the newest
        // too and would otherwise get 1. With minimum 1.5.0 and newest 1.6.0, client 1.4.9 gets 2,
        // 1.5.2 gets 1 and 1.6.0 gets 0. An "isUpdate" of "0" overrides both comparisons.
        if (isUpdate == "0")
            m_updateType = 0;
        else if (versionCompare(appVersion, minVersion) == -1)
            m_updateType = 2;
        else if (versionCompare(appVersion, version) == -1)
            m_updateType = 1;
        else
            m_updateType = 0;
    }

    const cJSON* servers = cJSON_GetObjectItemCaseSensitive(doc, "loginServer");
    // The old list is replaced only if the member is present. A present but empty list leaves no
    // login servers.
    if (servers != nullptr) {
        info->clearLoginServers();
        const cJSON* entry = nullptr;
        cJSON_ArrayForEach(entry, servers) {
            const std::string host = textOf(entry, "host");
            // Splits at the last colon: "alpha:7001" gives address "alpha" and port 7001. Without
            // a colon the port text is empty, fails unsignedOf, and the entry is skipped.
            const size_t colon = host.rfind(':');
            ApplicationInfo::LoginServer server;
            server.address = colon == std::string::npos ? host : host.substr(0, colon);
            const std::string port = colon == std::string::npos ? std::string() : host.substr(colon + 1);
            unsigned long long value = 0;
            if (server.address.empty() || !unsignedOf(port, value) || value < 1 || value > 65535) {
                engine::Log::print(
                    "ApplicationHelper::onServerInfoRetrieved() login server \"%s\" skipped: bad port",
                    host.c_str());
                continue;
            }
            server.port = static_cast<int>(value);
            info->addLoginServer(server);
        }
    }
}

// ---- announcements ----

void ApplicationHelper::retrieveAnnouncement() {
    const std::string url = ApplicationInfo::getInstance()->getAnnounceUrl();
    CCNetwork* request =
        CCNetwork::loadJSON(url, this, NETWORK_CALLBACK(ApplicationHelper::onAnnounceRetrieved));
    hold(m_netAnnounce, request);
    if (request == nullptr) scheduleRetryDialog();
}

void ApplicationHelper::onAnnounceRetrieved(CCNetwork* request) {
    if (request == nullptr || request != m_netAnnounce) {
        engine::Log::print("ApplicationHelper::onAnnounceRetrieved() not the newest request, ignored");
        return;
    }
    cJSON* doc = request->getResultJSONSynchronous();
    if (doc == nullptr) {
        engine::Log::print("%s, result == NULL", "onAnnounceRetrieved");
        drop(m_netAnnounce);
        return;
    }
    // The old announcements are cleared only after a document has arrived, so a failed request
    // leaves the previous list in place.
    m_announcements.clear();
    const cJSON* entry = nullptr;
    cJSON_ArrayForEach(entry, doc) {
        AnnounceData data;
        data.type = numberOf(entry, "type");
        data.title = textOf(entry, "title");
        data.content = textOf(entry, "content");
        data.imgurl = textOf(entry, "imgurl");
        data.time = numberOf(entry, "time");
        m_announcements.push_back(data);
    }
    request->freeResultJSON();
    drop(m_netAnnounce);
    engine::Log::print("ApplicationHelper::onAnnounceRetrieved() succed");
}

// ---- products ----

bool ApplicationHelper::isProductsRetrieved() {
    std::lock_guard<std::mutex> lock(productLock());
    return m_productsRetrieved;
}

// Sends at most one product request at a time, and none after a successful answer, so callers may
// ask repeatedly.
void ApplicationHelper::retrieveProductInfos() {
    {
        std::lock_guard<std::mutex> lock(productLock());
        if (m_productsRetrieved || m_productsInFlight) return;
        // Set in the same locked section as the test, so two callers cannot both pass it and start
        // a request.
        m_productsInFlight = true;
    }
    engine::Log::print("%s", "retrieveProductInfos");
    const std::string url = ApplicationInfo::getInstance()->getProductsInfoUrl();
    CCNetwork* request =
        CCNetwork::loadJSON(url, this, NETWORK_CALLBACK(ApplicationHelper::onProductsInfoRetrieved));
    hold(m_netProducts, request);
    if (request == nullptr) {
        {
            std::lock_guard<std::mutex> lock(productLock());
            // No callback will come for a request that was not created. Without this reset, every
            // later call would return early.
            m_productsInFlight = false;
        }
        scheduleRetryDialog();
    }
}

// Clears the in-flight flag on success and failure alike. After a failure, a later
// retrieveProductInfos can therefore ask again; nothing is requested again from here.
void ApplicationHelper::onProductsInfoRetrieved(CCNetwork* request) {
    engine::Log::print("ApplicationHelper::onProductsInfoRetrieved()");
    if (request == nullptr || request != m_netProducts) {
        engine::Log::print("ApplicationHelper::onProductsInfoRetrieved(), netProducts == NULL");
        return;
    }
    // The outcome is noted in these flags and acted on after the lock is released.
    // isProductsRetrieved and retrieveProductInfos take the same non-recursive mutex and would
    // deadlock if reached from inside it.
    bool retry = false;
    bool retrieved = false;
    {
        std::lock_guard<std::mutex> lock(productLock());
        m_productsInFlight = false;
        cJSON* doc = request->getResultJSONSynchronous();
        if (doc == nullptr) {
            engine::Log::print("ApplicationHelper::onProductsInfoRetrieved(), result == NULL");
            // Failures one to three pass without a dialog. The fourth asks for it and starts the
            // count again at 0.
            if (++s_productFailures > 3) {
                retry = true;
                s_productFailures = 0;
            }
        } else {
            ApplicationInfo* info = ApplicationInfo::getInstance();
            const cJSON* entry = nullptr;
            cJSON_ArrayForEach(entry, doc) {
                if (!cJSON_IsObject(entry)) continue;
                ProductItem item;
                item.pc_id = textOf(entry, "pc_id");
                item.pc_name = textOf(entry, "pc_name");
                item.pc_point = textOf(entry, "pc_point");
                item.pc_type = textOf(entry, "pc_type");
                item.pc_flag = textOf(entry, "pc_flag");
                item.pc_credit_rate = textOf(entry, "pc_credit_rate");
                item.pcc_price_usd = textOf(entry, "pcc_price_usd");
                item.pcc_price_cfg = textOf(entry, "pcc_price_cfg");
                item.pcc_memo = textOf(entry, "pcc_memo");
                item.pc_free_point = numberOf(entry, "pc_free_point");
                // Only items of type "1" are handed on; the others are read and discarded. The
                // list still counts as retrieved below, even if no item qualified.
                if (item.pc_type == "1") info->addProducts(item);
            }
            request->freeResultJSON();
            m_productsRetrieved = true;
            retrieved = true;
        }
    }
    drop(m_netProducts);
    // Outside the lock: observers may ask for the products again.
    if (retrieved) PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2645);
    if (retry) scheduleRetryDialog();
}

// ---- own account ----

void ApplicationHelper::qelLogin(const std::string& name, const std::string& password) {
    const std::string url = ApplicationInfo::getInstance()->getQelLoginUrl(name, password);
    CCNetwork* request =
        CCNetwork::loadJSON(url, this, NETWORK_CALLBACK(ApplicationHelper::onQelLoginRetrieved));
    hold(m_netQelLogin, request);
    if (request == nullptr) scheduleRetryDialog();
}

void ApplicationHelper::qelRegister(const std::string& name, const std::string& password,
                                    const std::string& password2, const std::string& email) {
    const std::string url =
        ApplicationInfo::getInstance()->getQelRegisterUrl(name, password, password2, email);
    CCNetwork* request =
        CCNetwork::loadJSON(url, this, NETWORK_CALLBACK(ApplicationHelper::onQelRegisterRetrieved));
    hold(m_netQelRegister, request);
    if (request == nullptr) scheduleRetryDialog();
}

void ApplicationHelper::bindQELAccount(const std::string& name, const std::string& password) {
    const std::string url = ApplicationInfo::getInstance()->getBindQELUrl(name, password);
    CCNetwork* request = CCNetwork::loadJSON(url, this, NETWORK_CALLBACK(ApplicationHelper::onBindQelResult));
    hold(m_netBindQel, request);
    if (request == nullptr) scheduleRetryDialog();
}

// The login type is stored when the request is started, without waiting for its answer. ggLogin
// does the same with type 2.
void ApplicationHelper::fbLogin(long long platformId, const std::string& platformKey) {
    start3rdLogin(platformId, platformKey, "Facebook");
    storeLoginType(1);
}

void ApplicationHelper::ggLogin(long long platformId, const std::string& platformKey) {
    start3rdLogin(platformId, platformKey, "GooglePlus");
    storeLoginType(2);
}

// Both platforms share one slot, so starting a sign-in on one makes a pending answer for the other
// stale.
void ApplicationHelper::start3rdLogin(long long platformId, const std::string& platformKey,
                                      const char* platformName) {
    const std::string url =
        ApplicationInfo::getInstance()->getUrl_3rdLoginQel(platformId, platformKey, platformName);
    CCNetwork* request =
        CCNetwork::loadJSON(url, this, NETWORK_CALLBACK(ApplicationHelper::on3rdQelLoginRetrieved));
    hold(m_net3rdLogin, request);
    if (request == nullptr) scheduleRetryDialog();
}

// Updates the flag only if player info exists. A failed bind ends there; a successful one also
// sends the network request and notifies the observers.
void ApplicationHelper::onBindFacebookResult(bool bound) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo()) hub->getPlayerInfo()->accountBound = bound ? 1 : 0;
    if (!bound) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BINDACCOUNTOK();
    engine::Notifier::get().post("onMsgBinkAccoutMsg");
}

// During an account change the failure goes out only as message 2642 with result 0, and the login
// type and login screens are left alone. Otherwise the text is shown and the stored type is reset
// to 0 before the sign-in is scheduled, because that sign-in reads the stored value on the next
// frame.
void ApplicationHelper::qelLoginFailed(const std::string& alert) {
    if (MainUICtrl::s_bIsChangeAccount) {
        CLIENT_ACCOUNT_CHANGE_RESULT result;
        result.result = 0;
        PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2642, &result, sizeof(result));
        return;
    }
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    view->scheduleAlert(alert.c_str());
    storeLoginType(0);
    view->ScheduleShowLoginUI();
}

void ApplicationHelper::onQelLoginRetrieved(CCNetwork* request) {
    engine::Log::print("ApplicationHelper::onQelLoginRetrieved()");
    if (request == nullptr || request != m_netQelLogin) {
        engine::Log::print("ApplicationHelper::onQelRegisterRetrieved(), netQelLogin == NULL");
        return;
    }
    cJSON* doc = request->getResultJSONSynchronous();
    if (doc == nullptr) {
        engine::Log::print("ApplicationHelper::onQelRegisterRetrieved(), result == NULL");
        MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
        view->scheduleAlert(CCLocalizedString("LoginFailedText8", "LoginFailedText8"));
        storeLoginType(0);
        view->ScheduleShowLoginUI();
        drop(m_netQelLogin);
        return;
    }
    // A missing errCode also reads as 0, so 0 alone does not prove success. The id and access key
    // are checked below before anything is stored.
    const int errCode = numberOf(doc, "errCode");
    const std::string errStr = textOf(doc, "errStr");
    engine::Log::print("ApplicationHelper::onQelRegisterRetrieved(), nErrCode == %d", errCode);
    const cJSON* result = cJSON_GetObjectItemCaseSensitive(doc, "result");
    if (errCode != 0) {
        qelLoginFailed(errStr);
    } else if (result != nullptr) {
        const std::string idText = textOf(result, "qelid");
        const std::string accessKey = textOf(result, "access_key");
        unsigned long long id = 0;
        if (!unsignedOf(idText, id) || id == 0 || accessKey.empty()) {
            engine::Log::print(
                "ApplicationHelper::onQelLoginRetrieved() answer without account id or access key");
            qelLoginFailed(CCLocalizedString("LoginFailedText8", "LoginFailedText8"));
        } else {
            // The name is built from the parsed number, not from the received text, so leading
            // zeros disappear: "007" gives "qel7".
            const std::string name = "qel" + std::to_string(id);
            engine::Log::print("ApplicationHelper::onQelRegisterRetrieved(), strQelid == %s, registerName=%s",
                               idText.c_str(), name.c_str());
            // An account change only reports the new account through message 2642, while a normal
            // sign-in writes it to the player info directly. Login type 3 is set in both cases.
            if (MainUICtrl::s_bIsChangeAccount) {
                CLIENT_ACCOUNT_CHANGE_RESULT change;
                change.result = 1;
                change.accountId = id;
                copyBoundedText(change.name, sizeof(change.name), name.c_str());
                copyBoundedText(change.accessKey, sizeof(change.accessKey), accessKey.c_str());
                PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2642, &change, sizeof(change));
            } else {
                PlayerInfoCtrl::sharePlayerInfoCtrl()->SetPlayerInfo(id, name.c_str(), accessKey.c_str());
            }
            MainViewCtrl::shareMainViewCtrl()->setLoginType(3);
        }
    }
    request->freeResultJSON();
    drop(m_netQelLogin);
}

void ApplicationHelper::onQelRegisterRetrieved(CCNetwork* request) {
    // Hidden before the checks, so the wait box also goes away when the answer is stale or has no
    // document.
    SWaitBox::hide();
    engine::Log::print("ApplicationHelper::onQelRegisterRetrieved()");
    if (request == nullptr || request != m_netQelRegister) {
        engine::Log::print("ApplicationHelper::onQelRegisterRetrieved(), netQelRegister == NULL");
        return;
    }
    cJSON* doc = request->getResultJSONSynchronous();
    if (doc == nullptr) {
        engine::Log::print("ApplicationHelper::onQelRegisterRetrieved(), result == NULL");
        drop(m_netQelRegister);
        return;
    }
    const std::string errStr = textOf(doc, "errStr");
    const cJSON* result = cJSON_GetObjectItemCaseSensitive(doc, "result");
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    if (textOf(result, "login") == "1") {
        view->scheduleAlert(CCLocalizedString("RegisterTips_10", "RegisterTips_10"));
    } else {
        const char* format = CCLocalizedString("RegisterTips_11", "RegisterTips_11");
        // The localized text is used as a format only if it takes exactly one text argument. Any
        // other conversion would read an argument that was not passed, so such a text is shown
        // unformatted and without the server's reason.
        if (isSingleTextFormat(format)) {
            view->scheduleAlert(ZurEvadi::stringWithFormat(format, errStr).c_str());
        } else {
            engine::Log::print(
                "ApplicationHelper::onQelRegisterRetrieved() RegisterTips_11 is not a one-text format");
            view->scheduleAlert(format);
        }
    }
    request->freeResultJSON();
    drop(m_netQelRegister);
}

void ApplicationHelper::onBindQelResult(CCNetwork* request) {
    SWaitBox::hide();
    if (request == nullptr || request != m_netBindQel) {
        engine::Log::print("ApplicationHelper::onBindQelResult(), netBindQel == NULL");
        return;
    }
    cJSON* doc = request->getResultJSONSynchronous();
    if (doc == nullptr) {
        engine::Log::print("ApplicationHelper::onBindQelResult(), result == NULL");
        drop(m_netBindQel);
        return;
    }
    const std::string errStr = textOf(doc, "errStr");
    const cJSON* result = cJSON_GetObjectItemCaseSensitive(doc, "result");
    const cJSON* first = cJSON_GetObjectItemCaseSensitive(result, "0");
    // The outcome sits two levels down and is a text, as in {"result":{"0":{"result":"1"}}}. If
    // any level is missing the value reads as 0, which counts as a failed bind.
    const int bound = decimalOf(textOf(first, "result"));
    if (bound == 1)
        engine::Log::print("ApplicationHelper::onBindQelResult() succed");
    else
        engine::Log::print("ApplicationHelper::onBindQelResult() Err: %s", errStr.c_str());
    // The record is sent for success and failure alike, so the receiver has to look at its success
    // field. The server's error text is copied with the array's size as the bound.
    CLIENT_ACCOUNT_BIND_RESULT record;
    copyBoundedText(record.failure, sizeof(record.failure), errStr.c_str());
    record.success = bound == 1 ? 1 : 0;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2639, &record, sizeof(record));
    request->freeResultJSON();
    drop(m_netBindQel);
}

// Failures are only logged here: unlike onQelLoginRetrieved, no alert is shown and no login screen
// is scheduled.
void ApplicationHelper::on3rdQelLoginRetrieved(CCNetwork* request) {
    if (request == nullptr || request != m_net3rdLogin) {
        engine::Log::print("ApplicationHelper::on3rdQelLoginRetrieved() not the newest request, ignored");
        return;
    }
    cJSON* doc = request->getResultJSONSynchronous();
    if (doc == nullptr) {
        engine::Log::print("ApplicationHelper::on3rdQelLoginRetrieved(), result == NULL");
        drop(m_net3rdLogin);
        return;
    }
    if (numberOf(doc, "errCode") != 0) {
        engine::Log::print("3rd login failed");
        engine::Log::print("The Error Str :%s", textOf(doc, "errStr").c_str());
    } else {
        const cJSON* result = cJSON_GetObjectItemCaseSensitive(doc, "result");
        unsigned long long id = 0;
        const std::string accessKey = textOf(result, "access_key");
        if (!unsignedOf(textOf(result, "qelid"), id) || id == 0 || accessKey.empty()) {
            engine::Log::print(
                "ApplicationHelper::on3rdQelLoginRetrieved() answer without account id or access key");
        } else if (MainUICtrl::s_bIsChangeAccount) {
            CLIENT_ACCOUNT_CHANGE_RESULT change;
            change.result = 1;
            change.accountId = id;
            copyBoundedText(change.name, sizeof(change.name), ("qel" + std::to_string(id)).c_str());
            copyBoundedText(change.accessKey, sizeof(change.accessKey), accessKey.c_str());
            PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2642, &change, sizeof(change));
            // Replaces the type that fbLogin or ggLogin stored when the request was started.
            storeLoginType(0);
        } else {
            PlayerInfoCtrl::sharePlayerInfoCtrl()->SetPlayerInfo(id, "", accessKey.c_str());
        }
    }
    request->freeResultJSON();
    drop(m_net3rdLogin);
}

namespace {

// Holds the replaceable language handler. As a function-local static it exists before its first
// use, whatever the initialization order of other files, and it starts out forwarding to the main
// HUD.
std::function<void(int)>& languageChanger() {
    static std::function<void(int)> changer = [](int language) {
        MainUICtrl::shareMainUICtrl()->changeLanguage(language);
    };
    return changer;
}

}  // namespace

void ApplicationHelper::setLanguageChanger(std::function<void(int)> changer) {
    languageChanger() = std::move(changer);
}

void ApplicationHelper::changeLanguage(int language) {
    // setLanguageChanger may have stored an empty function, and calling one throws
    // std::bad_function_call. In that case the change is only logged.
    if (!languageChanger()) {
        engine::Log::print("ApplicationHelper::changeLanguage() %d: no language change on the HUD", language);
        return;
    }
    languageChanger()(language);
}
