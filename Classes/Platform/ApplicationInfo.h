// The client's identity towards the HTTP services (game id, device type), what
// the server configuration said (maintenance, update, login servers, rating
// prompt), the purchasable products, and the address of every HTTP service
// and web page. Base addresses are settings the host (and tests) set.
//
// Threads: getInstance may be called from any thread (one-time construction
// under a lock); everything else runs on the main thread. The product list
// is guarded by the product lock of ApplicationHelper.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"

// One purchasable product, all as the product service sends it.
class ProductItem : public engine::Object {
public:
    ProductItem() = default;
    ProductItem(const ProductItem& other);
    ProductItem& operator=(const ProductItem& other);

    std::string pc_id;
    std::string pc_name;
    std::string pc_point;
    std::string pc_type;
    std::string pc_flag;
    std::string pc_credit_rate;
    std::string pcc_price_usd;
    std::string pcc_price_cfg;
    std::string pcc_memo;
    int pc_free_point = 0;
};

class ApplicationInfo {
public:
    // A service's base address: scheme "://" host [":" port] [path prefix].
    struct ServiceAddress {
        std::string scheme = "http";
        std::string host;
        int port = 0;        // 0: the scheme's own
        std::string prefix;  // "" or "/path", no trailing '/'
        std::string base() const;
    };
    enum Service {
        kConfigHost,                  // configuration, language 0, attempt 0
        kConfigMirrorHost,            // configuration, attempt 1
        kRegionalConfigHost,          // configuration, language 1, attempt 0
        kSecondRegionalConfigHost,    // configuration, language 1, attempt 2
        kAnnounceHost,                // announcements, language 0
        kRegionalAnnounceHost,        // announcements, language 1
        kPaymentHost,                 // product list, language 0
        kRegionalPaymentHost,         // product list, language 1
        kEventPageHost,               // events page, language 0
        kForumHost,                   // FAQ page
        kServiceGatewayHost,          // customer service, live support, forum
        kRegionalServiceGatewayHost,  // live support, language 1
        kRegionalPublisherHost,       // customer service, language 1
        kRegionalWebSiteHost,         // events page language 1, home page
        kAccountHost,                 // own-account service
        kServiceCount
    };
    enum Page {
        kInternationalSocialPage,
        kRegionalSocialPage,
        kShortMessagePage,
        kVideoChannelPage,
        kMessengerPage,
        kPageCount
    };

    struct LoginServer {
        std::string address;
        int port = 0;
    };

    static ApplicationInfo* getInstance();
    // Tests: forget the instance (the next use asks the host again).
    static void releaseInstance();

    // ---- settings ----
    void setServiceAddress(Service service, const ServiceAddress& address);
    const ServiceAddress& getServiceAddress(Service service) const { return m_services[service]; }
    void setPageAddress(Page page, const std::string& url);

    // ---- identity ----
    uint64_t getGameId() const { return m_gameId; }
    const std::string& getDeviceType() const { return m_deviceType; }
    std::string getVersionStr() const;

    // ---- configuration results ----
    // Rating prompts are enabled when the configuration's "isCommentStar" was 1.
    bool isCommentStar() const { return m_commentStar; }
    void setCommentStar(bool on) { m_commentStar = on; }
    bool isMaintain() const { return m_maintain; }
    void setMaintain(bool on) { m_maintain = on; }
    int getIgnoreMaintain() const { return m_ignoreMaintain; }
    void setIgnoreMaintain(int ignore) { m_ignoreMaintain = ignore; }
    const std::string& getUpdateFlag() const { return m_updateFlag; }
    void setUpdateFlag(const std::string& v) { m_updateFlag = v; }
    const std::string& getMaintainMessage() const { return m_maintainMessage; }
    void setMaintainMessage(const std::string& v) { m_maintainMessage = v; }
    const std::string& getNewestVersion() const { return m_newestVersion; }
    void setNewestVersion(const std::string& v) { m_newestVersion = v; }
    const std::string& getUpdateUrl() const { return m_updateUrl; }
    void setUpdateUrl(const std::string& v) { m_updateUrl = v; }
    const std::string& getUpdateContent() const { return m_updateContent; }
    void setUpdateContent(const std::string& v) { m_updateContent = v; }

    std::vector<LoginServer>& getLoginServers() { return m_loginServers; }
    void clearLoginServers() { m_loginServers.clear(); }
    void addLoginServer(const LoginServer& server) { m_loginServers.push_back(server); }

    // ---- products (under ApplicationHelper's product lock) ----
    std::vector<ProductItem>& getVectCoins() { return m_products; }
    void addProducts(const ProductItem& product) { m_products.push_back(product); }
    void getProducts(std::vector<ProductItem*>& out);

    // ---- addresses ----
    // RFC 3986: everything but unreserved characters as %XX.
    static std::string urlEncode(const std::string& text);
    std::string getServerInfoUrl(int attempt) const;
    std::string getAnnounceUrl() const;
    std::string getProductsInfoUrl() const;
    std::string getNewsUrl() const;
    std::string getFAQsUrl() const;
    std::string getOnlieServiceUrl() const;
    std::string getLiveSupportUrl() const;
    std::string getPayLiveSupportUrl() const;
    std::string getForumUrl() const;
    std::string getMainPageUrl() const;
    std::string getFacebookUrl() const;
    std::string getFacebookBBSUrl() const;
    std::string getTwitterUrl() const;
    std::string getYoutubeUrl() const;
    std::string getLinkMessgerUrl() const;
    std::string getAppStoreAppraiseUrl() const;
    std::string getQelLoginUrl(const std::string& name, const std::string& password) const;
    std::string getQelRegisterUrl(const std::string& name, const std::string& password,
                                  const std::string& password2, const std::string& email) const;
    std::string getBindQELUrl(const std::string& name, const std::string& password) const;
    std::string getUrl_3rdLoginQel(long long platformId, const std::string& platformKey,
                                   const std::string& platformName) const;
    std::string getBindGuestToGoogleUrl(long long platformId, const std::string& platformKey) const;

private:
    ApplicationInfo();

    std::string base(Service service) const { return m_services[service].base(); }
    std::string gameId() const;
    static std::string sessionKey();
    static std::string accountId();

    uint64_t m_gameId = 0;
    std::string m_deviceType;
    bool m_commentStar = false;
    bool m_maintain = false;
    int m_ignoreMaintain = 0;
    std::string m_updateFlag;
    std::string m_maintainMessage;
    std::string m_newestVersion;
    std::string m_updateUrl;
    std::string m_updateContent;
    std::vector<LoginServer> m_loginServers;
    std::vector<ProductItem> m_products;

    ServiceAddress m_services[kServiceCount];
    std::string m_pages[kPageCount];
};
