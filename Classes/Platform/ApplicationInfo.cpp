#include "Platform/ApplicationInfo.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/PlatformImpl.h"

namespace {

std::mutex s_instanceLock;
ApplicationInfo* s_info = nullptr;  // s_instanceLock

// The host's answers, all through the platform interface.
uint64_t hostGameId() {
    // The host's signed 64-bit value is the unsigned id's bit pattern.
    return static_cast<uint64_t>(PlatformImpl::getInstance()->getGameID());
}
bool hostIsMyCardVersion() {
    return PlatformImpl::getInstance()->isMyCardVersion();
}
std::string hostPackageName() {
    return PlatformImpl::getPackageName();
}

ApplicationInfo::ServiceAddress address(const char* host, int port = 0) {
    ApplicationInfo::ServiceAddress a;
    a.host = host;
    a.port = port;
    return a;
}

int language() {
    return CCGetCurrentLanguage();
}

}  // namespace

// ---- ProductItem ----

ProductItem::ProductItem(const ProductItem& other) : engine::Object() {
    *this = other;
}

ProductItem& ProductItem::operator=(const ProductItem& other) {
    if (this == &other) return *this;
    pc_id = other.pc_id;
    pc_name = other.pc_name;
    pc_point = other.pc_point;
    pc_type = other.pc_type;
    pc_flag = other.pc_flag;
    pc_credit_rate = other.pc_credit_rate;
    pcc_price_usd = other.pcc_price_usd;
    pcc_price_cfg = other.pcc_price_cfg;
    pcc_memo = other.pcc_memo;
    pc_free_point = other.pc_free_point;
    return *this;
}

// ---- instance and settings ----

ApplicationInfo* ApplicationInfo::getInstance() {
    std::lock_guard<std::mutex> lock(s_instanceLock);
    if (s_info == nullptr) s_info = new ApplicationInfo();
    return s_info;
}

void ApplicationInfo::releaseInstance() {
    std::lock_guard<std::mutex> lock(s_instanceLock);
    delete s_info;
    s_info = nullptr;
}

ApplicationInfo::ApplicationInfo() : m_gameId(hostGameId()), m_deviceType("android") {
    // Deployment defaults; the host replaces them with setServiceAddress.
    m_services[kConfigHost] = address("conf.vostrel2.example");
    m_services[kConfigMirrorHost] = address("conf2.vostrel2.example");
    m_services[kRegionalConfigHost] = address("conf.tw.vostrel2.example");
    m_services[kSecondRegionalConfigHost] = address("conf2.tw.vostrel2.example");
    m_services[kAnnounceHost] = address("notice.vostrel2.example");
    m_services[kRegionalAnnounceHost] = address("notice.tw.vostrel2.example");
    m_services[kPaymentHost] = address("pay.vostrel2.example");
    m_services[kRegionalPaymentHost] = address("pay.tw.vostrel2.example");
    m_services[kEventPageHost] = address("event.vostrel2.example");
    m_services[kForumHost] = address("forum.vostrel2.example");
    m_services[kServiceGatewayHost] = address("gw.vostrel2.example");
    m_services[kRegionalServiceGatewayHost] = address("gw.tw.vostrel2.example");
    m_services[kRegionalPublisherHost] = address("service.tw.vostrel2.example");
    m_services[kRegionalWebSiteHost] = address("www.tw.vostrel2.example");
    m_services[kAccountHost] = address("account.vostrel2.example", 9000);
    m_pages[kInternationalSocialPage] = "https://social.vostrel2.example/vostrel2";
    m_pages[kRegionalSocialPage] = "https://social.vostrel2.example/vostrel2.tw";
    m_pages[kShortMessagePage] = "https://short.vostrel2.example/vostrel2";
    m_pages[kVideoChannelPage] = "https://video.vostrel2.example/vostrel2";
    m_pages[kMessengerPage] = "https://messenger.vostrel2.example/vostrel2";
}

std::string ApplicationInfo::ServiceAddress::base() const {
    std::string out = scheme + "://" + host;
    if (port > 0) out += ":" + std::to_string(port);
    return out + prefix;
}

void ApplicationInfo::setServiceAddress(Service service, const ServiceAddress& address) {
    if (service < 0 || service >= kServiceCount) return;
    m_services[service] = address;
}

void ApplicationInfo::setPageAddress(Page page, const std::string& url) {
    if (page < 0 || page >= kPageCount) return;
    m_pages[page] = url;
}

std::string ApplicationInfo::getVersionStr() const {
    return PlatformImpl::getInstance()->getAppVersion();
}

void ApplicationInfo::getProducts(std::vector<ProductItem*>& out) {
    for (ProductItem& p : m_products) out.push_back(&p);
}

// ---- addresses ----

std::string ApplicationInfo::urlEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

std::string ApplicationInfo::gameId() const {
    return std::to_string(static_cast<unsigned long long>(m_gameId));
}

std::string ApplicationInfo::sessionKey() {
    const char* key = NetCtrl::shareNetCtrl()->getSessionKey();  // a 128-byte field, maybe unterminated
    return urlEncode(std::string(key, strnlen(key, 128)));
}

std::string ApplicationInfo::accountId() {
    if (!PlayerInfoCtrl::hasInstance()) return "0";
    return std::to_string(static_cast<unsigned long long>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getQelId()));
}

std::string ApplicationInfo::getServerInfoUrl(int attempt) const {
    Service host;
    if (language() == 1)
        host = attempt == 0   ? kRegionalConfigHost
               : attempt == 1 ? kConfigMirrorHost
                              : kSecondRegionalConfigHost;
    else
        host = attempt == 0 ? kConfigHost : kConfigMirrorHost;
    return base(host) + "/appconf/" + gameId() + "/server_config";
}

std::string ApplicationInfo::getAnnounceUrl() const {
    return base(language() == 1 ? kRegionalAnnounceHost : kAnnounceHost) +
           "/api/event_notice.php?gid=" + gameId();
}

std::string ApplicationInfo::getProductsInfoUrl() const {
    const bool regional = language() == 1;
    const std::string channel = regional && hostIsMyCardVersion() ? std::string("mycard") : m_deviceType;
    return base(regional ? kRegionalPaymentHost : kPaymentHost) + "/api/get_game_card.php?g_id=" + gameId() +
           "&p_name=" + urlEncode(channel);
}

std::string ApplicationInfo::getNewsUrl() const {
    const int lang = language();
    if (lang != 0 && lang != 1) return std::string();
    return base(lang == 1 ? kRegionalWebSiteHost : kEventPageHost) + "/event/?gid=" + gameId() +
           "&signed_key=" + sessionKey();
}

std::string ApplicationInfo::getFAQsUrl() const {
    return base(kForumHost) + "/topic?fcid=3&ctid=4";
}

std::string ApplicationInfo::getOnlieServiceUrl() const {
    const bool regional = language() == 1;
    return base(regional ? kRegionalPublisherHost : kServiceGatewayHost) + "/game/service/" + gameId() +
           "?signed_key=" + sessionKey() + "&mobile=1&dev_ver=" + urlEncode(m_deviceType) +
           "&game_ver=" + urlEncode(getVersionStr()) + "&l=" + (regional ? "cht" : "en") + "&login";
}

std::string ApplicationInfo::getLiveSupportUrl() const {
    std::string out = language() == 1
                          ? base(kRegionalServiceGatewayHost) + "/game/livechat/" + gameId() + "/payment"
                          : base(kServiceGatewayHost) + "/game/livechat/" + gameId();
    const std::string id = accountId();
    return out + "?signed_key=" + sessionKey() + "&uid=" + id + "&username=" + id +
           "&game_info=" + urlEncode(m_deviceType);
}

std::string ApplicationInfo::getPayLiveSupportUrl() const {
    const std::string id = accountId();
    return base(language() == 1 ? kRegionalServiceGatewayHost : kServiceGatewayHost) + "/game/livechat/" +
           gameId() + "/payment?signed_key=" + sessionKey() + "&uid=" + id + "&username=" + id +
           "&game_info=" + urlEncode(m_deviceType);
}

std::string ApplicationInfo::getForumUrl() const {
    return base(kServiceGatewayHost) + "/game/forum/" + gameId() + "?signed_key=" + sessionKey();
}

std::string ApplicationInfo::getMainPageUrl() const {
    return base(kRegionalWebSiteHost) + "/?gid=" + gameId() + "&uid=" + accountId();
}

std::string ApplicationInfo::getFacebookUrl() const {
    return language() == 0 ? m_pages[kInternationalSocialPage] : m_pages[kRegionalSocialPage];
}

std::string ApplicationInfo::getFacebookBBSUrl() const {
    return getFacebookUrl();
}

std::string ApplicationInfo::getTwitterUrl() const {
    return m_pages[kShortMessagePage];
}

std::string ApplicationInfo::getYoutubeUrl() const {
    return m_pages[kVideoChannelPage];
}

std::string ApplicationInfo::getLinkMessgerUrl() const {
    return m_pages[kMessengerPage];
}

std::string ApplicationInfo::getAppStoreAppraiseUrl() const {
    return "market://details?id=" + hostPackageName();
}

std::string ApplicationInfo::getQelLoginUrl(const std::string& name, const std::string& password) const {
    return base(kAccountHost) + "/public/qel_login?m_name=" + urlEncode(name) +
           "&m_pass=" + urlEncode(password) + "&m_game_id=" + gameId();
}

std::string ApplicationInfo::getQelRegisterUrl(const std::string& name, const std::string& password,
                                               const std::string& password2, const std::string& email) const {
    return base(kAccountHost) + "/public/qel_register?m_name=" + urlEncode(name) +
           "&m_pass=" + urlEncode(password) + "&m_pass2=" + urlEncode(password2) +
           "&email=" + urlEncode(email);
}

std::string ApplicationInfo::getBindQELUrl(const std::string& name, const std::string& password) const {
    return base(kAccountHost) + "/public/GuestBindQELAccountByKey?access_key=" + sessionKey() +
           "&m_name=" + urlEncode(name) + "&m_pass=" + urlEncode(password) +
           "&m_device_type=" + urlEncode(m_deviceType);
}

std::string ApplicationInfo::getUrl_3rdLoginQel(long long platformId, const std::string& platformKey,
                                                const std::string& platformName) const {
    return base(kAccountHost) +
           "/public/3rd_guest_login_qel_by_key?platform_id=" + std::to_string(platformId) +
           "&platform_key=" + urlEncode(platformKey) + "&s_type=" + urlEncode(platformName) +
           "&keep_time=1296000";
}

std::string ApplicationInfo::getBindGuestToGoogleUrl(long long platformId,
                                                     const std::string& platformKey) const {
    (void)platformId;  // the service takes the key only
    return base(kAccountHost) + "/public/GuestBind3rdByKey?access_key=" + sessionKey() +
           "&3rd_access_key=" + urlEncode(platformKey) + "&s_type=GooglePlus&m_game_id=" + gameId();
}
