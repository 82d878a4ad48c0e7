// The HTTP services: server configuration (with the stored fallback),
// announcements, products, and the own-account login, registration and bind.
// Each request kind has a slot holding its newest request; a completion that
// is not its slot's newest request is ignored.
//
// Threads: everything runs on the main thread (completions arrive there
// through CCNetwork). s_productLock guards m_productsRetrieved,
// m_productsInFlight and the product list of ApplicationInfo; it is never
// held across a request, a post or a schedule.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Object.h"

class CCNetwork;
struct cJSON;

struct AnnounceData {
    int type = 0;
    std::string title;
    std::string content;
    std::string imgurl;
    int time = 0;
};

// Dotted versions compared by major, minor, patch: 1, -1 or 0.
int versionCompare(const std::string& a, const std::string& b);

class ApplicationHelper : public engine::Object {
public:
    static ApplicationHelper* getInstance();
    // Tests: forget the instance and the product failure count.
    static void releaseInstance();
    ~ApplicationHelper() override;

    // ---- server configuration ----
    void retrieveServerInfos(int attempt);
    void onServerInfoRetrieved(CCNetwork* request);
    int getUpdateType() const { return m_updateType; }
    int getConfigAttempt() const { return m_configAttempt; }
    const std::string& getLoginConfig() const { return m_loginConfig; }
    void setLoginConfig(const std::string& text) { m_loginConfig = text; }

    // ---- announcements ----
    void retrieveAnnouncement();
    void onAnnounceRetrieved(CCNetwork* request);
    const std::vector<AnnounceData>& getAnnouncements() const { return m_announcements; }
    // Replaces the list as an answer of the service does (the desktop host, tests).
    void setAnnouncements(const std::vector<AnnounceData>& list) { m_announcements = list; }

    // ---- products ----
    void retrieveProductInfos();
    void onProductsInfoRetrieved(CCNetwork* request);
    bool isProductsRetrieved();
    static std::mutex& productLock();

    // ---- own account ----
    void qelLogin(const std::string& name, const std::string& password);
    void qelRegister(const std::string& name, const std::string& password, const std::string& password2,
                     const std::string& email);
    void bindQELAccount(const std::string& name, const std::string& password);
    void fbLogin(long long platformId, const std::string& platformKey);
    void ggLogin(long long platformId, const std::string& platformKey);
    void onBindFacebookResult(bool bound);
    void onQelLoginRetrieved(CCNetwork* request);
    void onQelRegisterRetrieved(CCNetwork* request);
    void onBindQelResult(CCNetwork* request);
    void on3rdQelLoginRetrieved(CCNetwork* request);

    // ---- language ----
    // Hands the language to MainUICtrl::changeLanguage, or to the changer set
    // with setLanguageChanger; logged and dropped once a null one is set.
    void changeLanguage(int language);
    static void setLanguageChanger(std::function<void(int)> changer);

private:
    ApplicationHelper() = default;

    // Replaces the slot's request (a null request empties it).
    static void hold(CCNetwork*& slot, CCNetwork* request);
    static void drop(CCNetwork*& slot);
    // Schedules the connection-retry box once for the next frame.
    static void scheduleRetryDialog();
    void applyServerInfo(cJSON* doc);
    // A failed own-account login: 2642 with result 0 while switching, else
    // the alert, "LoginType" 0 and the login-method screen.
    void qelLoginFailed(const std::string& alert);
    void start3rdLogin(long long platformId, const std::string& platformKey, const char* platformName);

    bool m_productsRetrieved = false;  // s_productLock
    std::vector<AnnounceData> m_announcements;
    std::string m_loginConfig;
    int m_configAttempt = 0;
    int m_updateType = 0;
    CCNetwork* m_netBindQel = nullptr;
    CCNetwork* m_netServer = nullptr;
    CCNetwork* m_netAnnounce = nullptr;
    CCNetwork* m_netProducts = nullptr;
    CCNetwork* m_netQelRegister = nullptr;
    CCNetwork* m_netQelLogin = nullptr;
    CCNetwork* m_net3rdLogin = nullptr;
    bool m_productsInFlight = false;  // s_productLock
};
