/*
 * Checks the exact text of the web addresses that ApplicationInfo builds from the language, the
 * host's identity and the login session. A fake back end behind JniBridge answers from s_host, so
 * a test changes s_host and the new values travel through the bridge. Setup gives each service its
 * own host name, so an expected address also shows which service a builder picked. Language,
 * session, player data and singletons are shared by the whole process, so they are reset around
 * each test. The last tests cover percent encoding, changed or unreachable hosts and the ownership
 * of product entries.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/JniBridge.h"
#include "support/EngineReset.h"

namespace {

// The host behind the bridge, as a JVM back end would answer.
struct Host {
    // The largest unsigned 64-bit number, which does not fit a signed Java long. It shows whether
    // an ID keeps its value on the way through the bridge.
    std::string gameId = "18446744073709551615";
    std::string version = "3.0.1";
    std::string packageName = "com.qel.vostrel2";
    bool myCard = false;
};
// Global because the back end is a plain function that cannot carry state of its own. Setup puts
// the defaults back before each test.
Host s_host;

// Answers one bridge call by filling the number or the text of the result, depending on the
// method. Returning false tells the bridge that there is no answer, and the method falls back to
// its default.
bool answer(int method, const std::vector<JniBridge::HostValue>&, JniBridge::HostValue& result) {
    switch (method) {
        case JniBridge::kGetGameID:
            // 18446744073709551615 becomes -1 as a signed value. The ID has to be turned back into
            // an unsigned one before it is printed, or the addresses would contain "-1".
            result.number = static_cast<long long>(std::stoull(s_host.gameId));  // a Java long
            return true;
        case JniBridge::kGetAppVersion:
            result.text = s_host.version;
            return true;
        case JniBridge::kGetPackageName:
            result.text = s_host.packageName;
            return true;
        case JniBridge::kIsMyCardVersion:
            result.number = s_host.myCard ? 1 : 0;
            return true;
        default:
            return false;  // unreachable: the method's default
    }
}

class ApplicationInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::resetEngine();
        LocalizedStrings::resetForTest();
        // The host's defaults and the back end come before the new ApplicationInfo, so whatever it
        // asks the bridge is answered with this test's values.
        s_host = Host();
        JniBridge::setJvmBackend(answer);
        CCGetCurrentLanguage();
        // Drops an instance left by another test, along with the addresses set on it.
        ApplicationInfo::releaseInstance();
        info = ApplicationInfo::getInstance();
        // One distinct host per setting: "h<n>.test", the account service with a port.
        for (int s = 0; s < ApplicationInfo::kServiceCount; ++s) {
            // A fresh address in each round, so the port given to the account service does not
            // carry over to the services after it.
            ApplicationInfo::ServiceAddress a;
            a.host = "h" + std::to_string(s) + ".test";
            if (s == ApplicationInfo::kAccountHost) a.port = 9000;
            info->setServiceAddress(static_cast<ApplicationInfo::Service>(s), a);
        }
        // The order follows the Page values, which index this array. A new page needs an entry
        // here, or the loop would read past the end.
        const char* pages[] = {"https://intl.test/p", "https://region.test/p", "https://short.test/p",
                               "https://video.test/p", "https://msg.test/p"};
        for (int p = 0; p < ApplicationInfo::kPageCount; ++p)
            info->setPageAddress(static_cast<ApplicationInfo::Page>(p), pages[p]);
    }
    void TearDown() override {
        // The network and player singletons hold the session key and account set by a test.
        // Releasing them lets the test for addresses before login start without either.
        NetCtrl::releaseNetCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        ApplicationInfo::releaseInstance();
        CCSetCurrentLanguage(0);
        LocalizedStrings::resetForTest();
        // Removes the fake back end, so later tests in the same process do not get their answers
        // from s_host.
        JniBridge::setJvmBackend(nullptr);
        engine::testing::resetEngine();
    }
    ApplicationInfo* info = nullptr;
};

// The same digits as the host's default game ID, in the form expected inside the addresses.
const std::string kId = "18446744073709551615";

// One row of the address table: a label for failure messages, the language to set, the builder to
// call and the full address expected.
struct Golden {
    const char* what;
    int language;
    // A function instead of a finished string, because the builder has to run after the row's
    // language is set and not while the table is being filled.
    std::function<std::string(ApplicationInfo*)> build;
    std::string expected;
};

TEST_F(ApplicationInfoTest, AddressesPerBuilderAndLanguage) {
    // The plus sign and the slash have a meaning inside an address, so the key must arrive
    // encoded: "k+y/1" turns into "k%2By%2F1".
    NetCtrl::shareNetCtrl()->setSessionKey("k+y/1");
    // The account ID appears as uid and, in the live support addresses, as the username too.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo()->qelId = 42;
    const std::string key = "k%2By%2F1";
    // The host number tells which service was chosen: configuration index 0 uses h0 in language 0
    // and h2 in language 1, while index 1 uses h1 in both. Language 2 has no news address, and its
    // builder returns an empty string. Ordinary live support gains "/payment" in language 1,
    // whereas payment support has it in both languages. Typed values are encoded one by one, so
    // "p&w=d" becomes "p%26w%3Dd" and cannot add a parameter of its own.
    const std::vector<Golden> cases = {
        {"config 0/0", 0, [](ApplicationInfo* i) { return i->getServerInfoUrl(0); },
         "http://h0.test/appconf/" + kId + "/server_config"},
        {"config 0/1", 0, [](ApplicationInfo* i) { return i->getServerInfoUrl(1); },
         "http://h1.test/appconf/" + kId + "/server_config"},
        {"config 1/0", 1, [](ApplicationInfo* i) { return i->getServerInfoUrl(0); },
         "http://h2.test/appconf/" + kId + "/server_config"},
        {"config 1/1", 1, [](ApplicationInfo* i) { return i->getServerInfoUrl(1); },
         "http://h1.test/appconf/" + kId + "/server_config"},
        {"config 1/2", 1, [](ApplicationInfo* i) { return i->getServerInfoUrl(2); },
         "http://h3.test/appconf/" + kId + "/server_config"},
        {"announce 0", 0, [](ApplicationInfo* i) { return i->getAnnounceUrl(); },
         "http://h4.test/api/event_notice.php?gid=" + kId},
        {"announce 1", 1, [](ApplicationInfo* i) { return i->getAnnounceUrl(); },
         "http://h5.test/api/event_notice.php?gid=" + kId},
        {"products 0", 0, [](ApplicationInfo* i) { return i->getProductsInfoUrl(); },
         "http://h6.test/api/get_game_card.php?g_id=" + kId + "&p_name=android"},
        {"products 1", 1, [](ApplicationInfo* i) { return i->getProductsInfoUrl(); },
         "http://h7.test/api/get_game_card.php?g_id=" + kId + "&p_name=android"},
        {"news 0", 0, [](ApplicationInfo* i) { return i->getNewsUrl(); },
         "http://h8.test/event/?gid=" + kId + "&signed_key=" + key},
        {"news 1", 1, [](ApplicationInfo* i) { return i->getNewsUrl(); },
         "http://h13.test/event/?gid=" + kId + "&signed_key=" + key},
        {"news 2", 2, [](ApplicationInfo* i) { return i->getNewsUrl(); }, ""},
        {"faq", 0, [](ApplicationInfo* i) { return i->getFAQsUrl(); }, "http://h9.test/topic?fcid=3&ctid=4"},
        {"service 0", 0, [](ApplicationInfo* i) { return i->getOnlieServiceUrl(); },
         "http://h10.test/game/service/" + kId + "?signed_key=" + key +
             "&mobile=1&dev_ver=android&game_ver=3.0.1&l=en&login"},
        {"service 1", 1, [](ApplicationInfo* i) { return i->getOnlieServiceUrl(); },
         "http://h12.test/game/service/" + kId + "?signed_key=" + key +
             "&mobile=1&dev_ver=android&game_ver=3.0.1&l=cht&login"},
        {"live 0", 0, [](ApplicationInfo* i) { return i->getLiveSupportUrl(); },
         "http://h10.test/game/livechat/" + kId + "?signed_key=" + key +
             "&uid=42&username=42&game_info=android"},
        {"live 1", 1, [](ApplicationInfo* i) { return i->getLiveSupportUrl(); },
         "http://h11.test/game/livechat/" + kId + "/payment?signed_key=" + key +
             "&uid=42&username=42&game_info=android"},
        {"pay live 0", 0, [](ApplicationInfo* i) { return i->getPayLiveSupportUrl(); },
         "http://h10.test/game/livechat/" + kId + "/payment?signed_key=" + key +
             "&uid=42&username=42&game_info=android"},
        {"pay live 1", 1, [](ApplicationInfo* i) { return i->getPayLiveSupportUrl(); },
         "http://h11.test/game/livechat/" + kId + "/payment?signed_key=" + key +
             "&uid=42&username=42&game_info=android"},
        {"forum 1", 1, [](ApplicationInfo* i) { return i->getForumUrl(); },
         "http://h10.test/game/forum/" + kId + "?signed_key=" + key},
        {"main page", 0, [](ApplicationInfo* i) { return i->getMainPageUrl(); },
         "http://h13.test/?gid=" + kId + "&uid=42"},
        {"facebook 0", 0, [](ApplicationInfo* i) { return i->getFacebookUrl(); }, "https://intl.test/p"},
        {"facebook 1", 1, [](ApplicationInfo* i) { return i->getFacebookUrl(); }, "https://region.test/p"},
        {"facebook bbs 1", 1, [](ApplicationInfo* i) { return i->getFacebookBBSUrl(); },
         "https://region.test/p"},
        {"twitter", 0, [](ApplicationInfo* i) { return i->getTwitterUrl(); }, "https://short.test/p"},
        {"youtube", 0, [](ApplicationInfo* i) { return i->getYoutubeUrl(); }, "https://video.test/p"},
        {"messenger", 0, [](ApplicationInfo* i) { return i->getLinkMessgerUrl(); }, "https://msg.test/p"},
        {"store", 0, [](ApplicationInfo* i) { return i->getAppStoreAppraiseUrl(); },
         "market://details?id=com.qel.vostrel2"},
        {"login", 0, [](ApplicationInfo* i) { return i->getQelLoginUrl("Bob Smith+1", "p&w=d"); },
         "http://h14.test:9000/public/qel_login?m_name=Bob%20Smith%2B1&m_pass=p%26w%3Dd&m_game_id=" + kId},
        {"register", 0,
         [](ApplicationInfo* i) { return i->getQelRegisterUrl("a b", "p+1", "p+1", "me@x.test"); },
         "http://h14.test:9000/public/"
         "qel_register?m_name=a%20b&m_pass=p%2B1&m_pass2=p%2B1&email=me%40x.test"},
        {"bind", 0, [](ApplicationInfo* i) { return i->getBindQELUrl("n", "p?"); },
         "http://h14.test:9000/public/GuestBindQELAccountByKey?access_key=" + key +
             "&m_name=n&m_pass=p%3F&m_device_type=android"},
        {"3rd login", 0, [](ApplicationInfo* i) { return i->getUrl_3rdLoginQel(-7, "t k", "GooglePlus"); },
         "http://h14.test:9000/public/3rd_guest_login_qel_by_key?platform_id=-7&platform_key=t%20k"
         "&s_type=GooglePlus&keep_time=1296000"},
        {"bind google", 0, [](ApplicationInfo* i) { return i->getBindGuestToGoogleUrl(5, "g#k"); },
         "http://h14.test:9000/public/GuestBind3rdByKey?access_key=" + key +
             "&3rd_access_key=g%23k&s_type=GooglePlus&m_game_id=" + kId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before the build, since the builders read the current language at the moment
        // they are called.
        CCSetCurrentLanguage(c.language);
        EXPECT_EQ(c.build(info), c.expected);
    }
}

TEST_F(ApplicationInfoTest, CardPaymentChannelOnlyForLanguageOneInTheCardEdition) {
    // Both conditions are needed: the card edition with language 0 still reports "android", and
    // the table above shows the same for language 1 without the card edition.
    s_host.myCard = true;
    CCSetCurrentLanguage(1);
    EXPECT_EQ(info->getProductsInfoUrl(),
              "http://h7.test/api/get_game_card.php?g_id=" + kId + "&p_name=mycard");
    CCSetCurrentLanguage(0);
    EXPECT_EQ(info->getProductsInfoUrl(),
              "http://h6.test/api/get_game_card.php?g_id=" + kId + "&p_name=android");
}

TEST_F(ApplicationInfoTest, BeforeLoginSupportAddressesCarryNoKeyAndAccountZero) {
    CCSetCurrentLanguage(0);
    // No session key or player account is set in this test. The parameters stay in the address all
    // the same, with nothing after signed_key and 0 for both account fields.
    EXPECT_EQ(info->getPayLiveSupportUrl(), "http://h10.test/game/livechat/" + kId +
                                                "/payment?signed_key=&uid=0&username=0&game_info=android");
}

TEST_F(ApplicationInfoTest, BaseAddressesTakeSchemePortAndPrefix) {
    ApplicationInfo::ServiceAddress a;
    a.scheme = "https";
    a.host = "api.test";
    a.port = 8443;
    a.prefix = "/v2";
    info->setServiceAddress(ApplicationInfo::kForumHost, a);
    EXPECT_EQ(info->getFAQsUrl(), "https://api.test:8443/v2/topic?fcid=3&ctid=4");
}

TEST_F(ApplicationInfoTest, PercentEncodingKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(ApplicationInfo::urlEncode("AZaz09-._~"), "AZaz09-._~");
    // A space becomes %20 and not a plus sign, and the percent sign is encoded too, so text that
    // is already encoded would be encoded a second time.
    EXPECT_EQ(ApplicationInfo::urlEncode(" +&=?/#%"), "%20%2B%26%3D%3F%2F%23%25");
    // Encoding works byte by byte: one accented letter is two bytes in UTF-8 and gives two groups.
    // Bytes above 7F have to be treated as unsigned to yield two hex digits.
    EXPECT_EQ(ApplicationInfo::urlEncode("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(ApplicationInfo::urlEncode(""), "");
}

TEST_F(ApplicationInfoTest, IdentityFromTheHostThroughTheBridge) {
    // The value crossed the bridge as -1 and has to come back as the full unsigned number.
    EXPECT_EQ(info->getGameId(), 18446744073709551615ull);
    EXPECT_EQ(info->getDeviceType(), "android");
    // What a phone's host answers reaches the version and every address.
    s_host.gameId = "4242";
    s_host.version = "3.1.0";
    engine::testing::resetEngine();  // forgets the version asked before
    // The instance is rebuilt so that it takes the new identity. The info pointer from setup is
    // dead from here on, which is why the test continues with fresh.
    ApplicationInfo::releaseInstance();
    ApplicationInfo* fresh = ApplicationInfo::getInstance();
    EXPECT_EQ(fresh->getGameId(), 4242u);
    EXPECT_EQ(fresh->getVersionStr(), "3.1.0");
    CCSetCurrentLanguage(0);
    // The rebuilt instance has none of the test hosts from setup, so this is the built-in
    // configuration address with the new game ID.
    EXPECT_EQ(fresh->getServerInfoUrl(0), "http://conf.vostrel2.example/appconf/4242/server_config");
    EXPECT_NE(fresh->getOnlieServiceUrl().find("/game/service/4242?"), std::string::npos);
    EXPECT_NE(fresh->getOnlieServiceUrl().find("&game_ver=3.1.0&"), std::string::npos);
    // A host that cannot be reached: game id 0, version "1.0".
    JniBridge::setJvmBackend(
        [](int, const std::vector<JniBridge::HostValue>&, JniBridge::HostValue&) { return false; });
    // Needed again: without it the version "3.1.0" asked for above would still be remembered and
    // would hide the fallback.
    engine::testing::resetEngine();
    ApplicationInfo::releaseInstance();
    EXPECT_EQ(ApplicationInfo::getInstance()->getGameId(), 0u);
    EXPECT_EQ(ApplicationInfo::getInstance()->getVersionStr(), "1.0");
}

TEST_F(ApplicationInfoTest, ProductsAreCopiedWithAllFields) {
    ProductItem p;
    p.pc_id = "1";
    p.pc_name = "n";
    p.pc_point = "2";
    p.pc_type = "1";
    p.pc_flag = "3";
    p.pc_credit_rate = "4";
    p.pcc_price_usd = "5";
    p.pcc_price_cfg = "6";
    p.pcc_memo = "7";
    p.pc_free_point = 8;
    info->addProducts(p);
    // Changed after the product was added, so the stored entry must be a copy to keep its old
    // name.
    p.pc_name = "changed";
    // Copies the stored entry field by field, including the number, which is checked apart from
    // the texts.
    ProductItem copy(info->getVectCoins()[0]);
    EXPECT_EQ(copy.pc_name, "n");
    EXPECT_EQ(copy.pcc_memo, "7");
    EXPECT_EQ(copy.pc_free_point, 8);
    // A copy starts with a reference count of its own instead of taking over the count of the
    // object it was made from.
    EXPECT_EQ(copy.getReferenceCount(), 1);
    std::vector<ProductItem*> list;
    info->getProducts(list);
    ASSERT_EQ(list.size(), 1u);
    // The list receives pointers to the stored entries, not new objects. They are valid only as
    // long as those entries stay where they are, and the caller does not own them.
    EXPECT_EQ(list[0], &info->getVectCoins()[0]);
}

}  // namespace
