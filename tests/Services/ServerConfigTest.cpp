/*
 * Checks how the server configuration, the announcements and the product list are fetched, parsed,
 * stored and retried. Configuration tests start either with setLoadingStep(2), which runs the
 * whole loading path with its fallback addresses, or with retrieveServerInfos(0), which asks
 * directly. The parsed values end up in ApplicationInfo, the update type, announcements and
 * product state in ApplicationHelper, and the accepted document in the "LoginConfig" preference.
 * Failures are seen through the loading step, the log and the retry box.
 */
#include <cjson/cJSON.h>

#include "ServicesTestSupport.h"

using svctest::ServicesTest;
using vtest::HttpServer;

namespace {

const std::string kConfig0 = "/s0/appconf/0/server_config";
const std::string kConfig1 = "/s1/appconf/0/server_config";
const std::string kConfig2 = "/s2/appconf/0/server_config";
const std::string kConfig3 = "/s3/appconf/0/server_config";
const std::string kAnnounce = "/s4/api/event_notice.php";
const std::string kProducts = "/s6/api/get_game_card.php";

// Both arguments are pasted in as raw JSON. A non-empty extra must end with a comma, because
// "loginServer" follows it directly; servers may be empty, which gives an empty array.
std::string configWith(const std::string& servers, const std::string& extra = "") {
    return "{\"isCommentStar\":\"1\",\"Update\":{\"isMaintain\":\"0\",\"title\":\"t\",\"Message\":\"back "
           "soon\"}," +
           extra + "\"loginServer\":[" + servers + "]}";
}

// Gives the text as cJSON_Print lays it out, which is the form the preference holds, so comparing
// with the raw body would fail on white space alone. The input must be valid JSON. The printed
// buffer belongs to the caller and is freed once copied.
std::string printed(const std::string& json) {
    cJSON* doc = cJSON_Parse(json.c_str());
    char* text = cJSON_Print(doc);
    std::string out(text);
    cJSON_free(text);
    cJSON_Delete(doc);
    return out;
}

// Parts compare as numbers, so 1.10.0 is above 1.9.9 although "1" sorts before "9" as text.
// Missing parts count as 0, which makes "2.0" equal "2.0.0" and "" equal "0", and letters after
// the digits are ignored.
TEST(VersionCompare, DottedVersions) {
    const struct {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"1.10.0", "1.9.9", 1}, {"2.0", "2.0.0", 0},   {"", "0.0.1", -1},         {"3.0.1", "3.0.2", -1},
        {"3.1", "3.0.9", 1},    {"1.2.3", "1.2.3", 0}, {"1.2.3beta", "1.2.3", 0}, {"0", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(versionCompare(c.a, c.b), c.expected);
    }
}

class ServerConfigTest : public ServicesTest {};

TEST_F(ServerConfigTest, NewConfigurationIsAppliedSavedAndLoadingGoesOn) {
    served.server().setFault(
        kConfig0,
        HttpServer::answer(configWith("{\"host\":\"10.0.0.1:5999\"},{\"host\":\"::1:80\"},"
                                      "{\"host\":\"bad:0\"},{\"host\":\"bad:65536\"},{\"host\":\"bad:x1\"},"
                                      "{\"host\":\"nocolon\"},{\"host\":\"ok:65535\"}")));
    // Entering step 2 sends the configuration request; step 3 is reached once the answer has been
    // applied. The settle() after it lets the remaining requests finish, among them the one for
    // the announcements.
    view->setLoadingStep(2);
    ASSERT_TRUE(updtest::stepUntil([&] { return view->getLoadingStep() == 3; }));
    ASSERT_TRUE(settle());
    ApplicationInfo* info = ApplicationInfo::getInstance();
    const auto& servers = info->getLoginServers();
    // Of seven entries three remain. The host is split at its last colon, so "::1:80" gives
    // address "::1" and port 80. Ports 0, 65536 and "x1" and the entry without a colon are
    // skipped, one log line each; 65535 is the highest port accepted.
    ASSERT_EQ(servers.size(), 3u);
    EXPECT_EQ(servers[0].address, "10.0.0.1");
    EXPECT_EQ(servers[0].port, 5999);
    EXPECT_EQ(servers[1].address, "::1");
    EXPECT_EQ(servers[1].port, 80);
    EXPECT_EQ(servers[2].address, "ok");
    EXPECT_EQ(servers[2].port, 65535);
    EXPECT_EQ(engine::Log::count("skipped: bad port"), 4u);
    EXPECT_TRUE(info->isCommentStar());
    EXPECT_FALSE(info->isMaintain());
    EXPECT_EQ(info->getMaintainMessage(), "back soon");
    EXPECT_FALSE(view->isServerCheckPending());
    EXPECT_TRUE(engine::Log::has("setLoadingStep, 22"));
    EXPECT_TRUE(engine::Log::has("onServerInfoRetrieved, succed"));
    EXPECT_EQ(served.server().count("GET", kAnnounce), 1);
    // The printed document went to "LoginConfig" and the file.
    const std::string expected = printed(configWith(
        "{\"host\":\"10.0.0.1:5999\"},{\"host\":\"::1:80\"},{\"host\":\"bad:0\"},{\"host\":\"bad:65536\"},"
        "{\"host\":\"bad:x1\"},{\"host\":\"nocolon\"},{\"host\":\"ok:65535\"}"));
    EXPECT_EQ(engine::Prefs::get().getString("LoginConfig"), expected);
    // Reads the preferences anew, so the second comparison proves that the value was written out
    // and not just held in memory.
    engine::Prefs::get().reopen();
    EXPECT_EQ(engine::Prefs::get().getString("LoginConfig"), expected);
    // The time-out grows with the attempts: 3 after the first address, 5 after the second and 10
    // after the third, as the tests below show.
    EXPECT_EQ(CCNetwork::getTimeOut(), 3);
}

TEST_F(ServerConfigTest, BothAddressesFailingUseTheStoredConfigurationWithoutSavingIt) {
    const std::string stored = printed(configWith("{\"host\":\"127.0.0.1:7001\"}"));
    // The stored document names port 7001, so finding that port later shows that the fallback was
    // used.
    engine::Prefs::get().setString("LoginConfig", stored);
    served.server().setFault(kConfig0, HttpServer::answer("<html>down</html>", 500));
    served.server().setFault(kConfig1, HttpServer::answer("<html>down</html>", 502));
    // Drops earlier lines, so that the missing "saveLoginConfig" below speaks for this load alone.
    engine::Log::clear();
    view->setLoadingStep(2);
    ASSERT_TRUE(updtest::stepUntil([&] { return view->getLoadingStep() == 3; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(served.server().count("GET", kConfig0), 1);
    EXPECT_EQ(served.server().count("GET", kConfig1), 1);
    EXPECT_EQ(CCNetwork::getTimeOut(), 5);  // the second attempt's time-out stays
    EXPECT_TRUE(engine::Log::has("setLoadingStep, 22"));
    ASSERT_EQ(ApplicationInfo::getInstance()->getLoginServers().size(), 1u);
    EXPECT_EQ(ApplicationInfo::getInstance()->getLoginServers()[0].port, 7001);
    EXPECT_FALSE(engine::Log::has("saveLoginConfig"));
    EXPECT_FALSE(NetCtrl::shareNetCtrl()->isScheduled(ENGINE_TIMER(NetCtrl::showRetryDialog)));
}

TEST_F(ServerConfigTest, NothingStoredAndEveryAddressFailingSchedulesTheRetryBox) {
    served.server().setFault(kConfig0, HttpServer::answer("<html>down</html>", 500));
    // Status 200 does not make an answer good: a body that fails to parse counts as a failed
    // address, just like the 500 above.
    served.server().setFault(kConfig1, HttpServer::answer("{not json", 200));
    engine::Prefs::get().setString("LoginConfig", "{broken");  // does not parse: counts as empty
    view->setLoadingStep(2);
    ASSERT_TRUE(updtest::stepUntil([] { return SConnectRetryBox::getShowCount() > 0; }));
    EXPECT_FALSE(engine::Log::has("setLoadingStep, 22"));
    // With no usable configuration, loading stays at step 2 until a retry.
    EXPECT_EQ(view->getLoadingStep(), 2);
}

TEST_F(ServerConfigTest, LanguageOneTriesThreeAddresses) {
    CCSetCurrentLanguage(1);
    served.server().setFault(kConfig2, HttpServer::answer("<html/>", 500));
    served.server().setFault(kConfig1, HttpServer::answer("<html/>", 500));
    // The third address is the one with a good answer, so a single request to it and a time-out of
    // 10 show that both others were tried and given up first.
    served.server().setFault(kConfig3, HttpServer::answer(configWith("{\"host\":\"h:1\"}")));
    view->setLoadingStep(2);
    ASSERT_TRUE(updtest::stepUntil([&] { return view->getLoadingStep() == 3; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(served.server().count("GET", kConfig3), 1);
    EXPECT_EQ(CCNetwork::getTimeOut(), 10);
    EXPECT_EQ(ApplicationInfo::getInstance()->getLoginServers().size(), 1u);
}

TEST_F(ServerConfigTest, UpdateTypeFromTheVersions) {
    engine::HostDouble::get().setVersion("3.0.1");
    // The running version is 3.0.1. A minVersion of 3.0.2 is above it and gives 2; a minVersion of
    // 3.0.0 with a newer 3.1.0 on offer gives 1; an offered 3.0.1 is no update and gives 0. With
    // isUpdate "0" the versions do not matter, though the same pair gave 2 in the first row.
    const struct {
        const char* isUpdate;
        const char* minVersion;
        const char* version;
        int expected;
    } cases[] = {
        {"1", "3.0.2", "3.1.0", 2},
        {"1", "3.0.0", "3.1.0", 1},
        {"1", "3.0.0", "3.0.1", 0},
        {"0", "3.0.2", "3.1.0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.isUpdate) + " " + c.minVersion + " " + c.version);
        // Ends with the comma that configWith() needs after its extra member.
        const std::string update = std::string("\"clientUpdate\":{\"isUpdate\":\"") + c.isUpdate +
                                   "\",\"url\":\"http://u.test/\",\"version\":\"" + c.version +
                                   "\",\"content\":\"new\",\"minVersion\":\"" + c.minVersion + "\"},";
        served.server().setFault(kConfig0, HttpServer::answer(configWith("", update)));
        ApplicationHelper::getInstance()->retrieveServerInfos(0);
        ASSERT_TRUE(settle());
        EXPECT_EQ(ApplicationHelper::getInstance()->getUpdateType(), c.expected);
        EXPECT_EQ(ApplicationInfo::getInstance()->getUpdateContent(), "new");
        // Both kinds of update hold the loading at the server check; type 0 lets it pass.
        EXPECT_EQ(view->isServerCheckPending(), c.expected != 0);
    }
    // Without "clientUpdate" the last update type stays.
    served.server().setFault(kConfig0, HttpServer::answer(configWith("")));
    ApplicationHelper::getInstance()->retrieveServerInfos(0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(ApplicationHelper::getInstance()->getUpdateType(), 0);
}

TEST_F(ServerConfigTest, MaintenanceStopsTheLoadingUnlessIgnored) {
    served.server().setFault(
        kConfig0,
        HttpServer::answer("{\"Update\":{\"isMaintain\":\"1\",\"Message\":\"closed\"},\"loginServer\":[]}"));
    ApplicationHelper::getInstance()->retrieveServerInfos(0);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(ApplicationInfo::getInstance()->isMaintain());
    EXPECT_EQ(ApplicationInfo::getInstance()->getMaintainMessage(), "closed");
    EXPECT_TRUE(view->isServerCheckPending());
    // The flag is set between two requests for the same answer, so the different outcome comes
    // from the flag alone.
    ApplicationInfo::getInstance()->setIgnoreMaintain(1);
    ApplicationHelper::getInstance()->retrieveServerInfos(0);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(view->isServerCheckPending());
}

TEST_F(ServerConfigTest, SameConfigurationIsNotWrittenAgain) {
    const std::string body = configWith("{\"host\":\"h:1\"}");
    served.server().setFault(kConfig0, HttpServer::answer(body));
    ApplicationHelper::getInstance()->retrieveServerInfos(0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine::Log::count("saveLoginConfig"), 1u);
    ApplicationHelper::getInstance()->retrieveServerInfos(0);
    ASSERT_TRUE(settle());
    // The log was not cleared, so a count still at 1 means that the second, identical answer
    // caused no write.
    EXPECT_EQ(engine::Log::count("saveLoginConfig"), 1u);
}

TEST_F(ServerConfigTest, AnnouncementsReplacedOnSuccessKeptOnFailure) {
    served.server().setSequence(
        kAnnounce, {HttpServer::answer(
                        "[{\"type\":2,\"title\":\"T\",\"content\":\"C\",\"imgurl\":\"http://i.test/a.png\","
                        "\"time\":99},{\"type\":\"x\",\"title\":5}]"),
                    HttpServer::answer("<html>down</html>", 500)});
    ApplicationHelper* helper = ApplicationHelper::getInstance();
    helper->retrieveAnnouncement();
    ASSERT_TRUE(settle());
    // The second entry has a text for its type and a number for its title, yet it is kept with
    // default values and not dropped.
    ASSERT_EQ(helper->getAnnouncements().size(), 2u);
    EXPECT_EQ(helper->getAnnouncements()[0].type, 2);
    EXPECT_EQ(helper->getAnnouncements()[0].imgurl, "http://i.test/a.png");
    EXPECT_EQ(helper->getAnnouncements()[0].time, 99);
    EXPECT_EQ(helper->getAnnouncements()[1].type, 0);  // mistyped members read as 0 and ""
    EXPECT_EQ(helper->getAnnouncements()[1].title, "");
    helper->retrieveAnnouncement();
    ASSERT_TRUE(settle());
    // The failed request must not empty the list that the first one filled.
    EXPECT_EQ(helper->getAnnouncements().size(), 2u);
    EXPECT_TRUE(engine::Log::has("onAnnounceRetrieved, result == NULL"));
}

// An observer of 2645 that asks for the products again.
class AsksAgain : public engine::Object {
public:
    // Runs inside the post of 2645. Asking again from here would hang if the helper posted while
    // holding its lock, and would send a second request if the products did not yet count as asked
    // for.
    void onProducts(engine::Object*) {
        ++calls;
        ApplicationHelper::getInstance()->retrieveProductInfos();
    }
    int calls = 0;
};

TEST_F(ServerConfigTest, ProductsKeepTypeOneAndPost2645OnceWithoutDeadlock) {
    // Only the first entry is kept. The second has type 2, the third has a number as its type and
    // no pc_flag, and the last is not an object.
    served.server().setFault(
        kProducts,
        HttpServer::answer("[{\"pc_id\":\"11\",\"pc_name\":\"Gold\",\"pc_type\":\"1\",\"pc_flag\":\"2\","
                           "\"pcc_price_cfg\":\"USD 0.99\",\"pc_free_point\":5},"
                           "{\"pc_id\":\"12\",\"pc_type\":\"2\",\"pc_flag\":\"1\"},"
                           "{\"pc_id\":\"13\",\"pc_type\":1},"
                           "\"not an object\"]"));
    AsksAgain* observer = new AsksAgain();
    engine::Notifier::get().addObserver(observer, ENGINE_NOTIFY(AsksAgain::onProducts), "2645");
    ApplicationHelper* helper = ApplicationHelper::getInstance();
    helper->retrieveProductInfos();
    helper->retrieveProductInfos();  // in flight: nothing more
    ASSERT_TRUE(settle());
    helper->retrieveProductInfos();  // known: nothing more
    ASSERT_TRUE(settle());
    EXPECT_EQ(posts->count(2645), 1);
    EXPECT_EQ(observer->calls, 1);
    // Four calls were made, three from the test and one from the observer, but a single request
    // went out.
    EXPECT_EQ(served.server().count("GET", kProducts), 1);
    EXPECT_TRUE(helper->isProductsRetrieved());
    const auto& products = ApplicationInfo::getInstance()->getVectCoins();
    ASSERT_EQ(products.size(), 1u);
    EXPECT_EQ(products[0].pc_id, "11");
    EXPECT_EQ(products[0].pc_name, "Gold");
    EXPECT_EQ(products[0].pcc_price_cfg, "USD 0.99");
    EXPECT_EQ(products[0].pc_free_point, 5);
    // Taken off the notifier before it is released, so that no later post can reach an object that
    // is gone.
    engine::Notifier::get().removeObserver(observer, "2645");
    observer->release();
}

// A list with nothing to keep is still a valid answer: the post goes out and the products count as
// retrieved, unlike after a failed request.
TEST_F(ServerConfigTest, ProductListWithoutTypeOneStillCountsAsRetrieved) {
    served.server().setFault(kProducts,
                             HttpServer::answer("[{\"pc_id\":\"1\",\"pc_type\":\"2\",\"pc_flag\":\"1\"}]"));
    ApplicationHelper::getInstance()->retrieveProductInfos();
    ASSERT_TRUE(settle());
    EXPECT_EQ(posts->count(2645), 1);
    EXPECT_TRUE(ApplicationHelper::getInstance()->isProductsRetrieved());
    EXPECT_TRUE(ApplicationInfo::getInstance()->getVectCoins().empty());
}

TEST_F(ServerConfigTest, FourthProductFailureSchedulesTheRetryBox) {
    served.server().setFault(kProducts, HttpServer::answer("<html/>", 500));
    ApplicationHelper* helper = ApplicationHelper::getInstance();
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        helper->retrieveProductInfos();
        ASSERT_TRUE(settle());
        // Three failures pass without the box and the fourth brings it up. A failed request leaves
        // the products neither known nor in flight, so each call sends a new one, four in all.
        EXPECT_EQ(SConnectRetryBox::getShowCount(), i == 4 ? 1 : 0);
    }
    EXPECT_EQ(served.server().count("GET", kProducts), 4);
    EXPECT_FALSE(helper->isProductsRetrieved());
    EXPECT_EQ(posts->count(2645), 0);
}

}  // namespace
