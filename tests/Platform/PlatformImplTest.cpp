/*
 * Checks the platform layer from above, with HostDouble standing in for the host application. A
 * test plants an answer with setQuery() or a similar setter, calls a method on PlatformImpl, and
 * compares the returned value, or it calls a request and compares what the double recorded. The
 * JniBridge tests at the end need no host: they feed the UTF-8 and UTF-16 helpers directly. The
 * app version is cached across calls, so the fixture clears it on both sides of a test.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Platform/JniBridge.h"
#include "Platform/PlatformImpl.h"
#include "Platform/PlatformImplAndroid.h"
#include "engine/Files.h"
#include "engine/HostDouble.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "support/EngineReset.h"

namespace {

using engine::HostDouble;
using Args = std::vector<std::string>;

class PlatformImplTest : public ::testing::Test {
protected:
    // Cleared before and after, because a version remembered in one test would otherwise answer
    // getAppVersion() in the next, whatever that test's host says.
    void SetUp() override { PlatformImplAndroid::resetVersionCacheForTest(); }
    void TearDown() override { PlatformImplAndroid::resetVersionCacheForTest(); }
    // Members are built in declaration order, so the guard exists before p and host are fetched
    // and is destroyed after them.
    engine::testing::EngineGuard guard;
    PlatformImpl* p = PlatformImpl::getInstance();
    HostDouble& host = HostDouble::get();
};

TEST_F(PlatformImplTest, OneAndroidInstance) {
    EXPECT_EQ(p, PlatformImpl::getInstance());
    EXPECT_EQ(static_cast<PlatformImpl*>(PlatformImplAndroid::getInstance()), p);
}

TEST_F(PlatformImplTest, QueriesAnswerFromTheHost) {
    // Nothing is planted yet, so this pins the language reported by default.
    EXPECT_EQ(0, p->getLanguage());
    host.setLanguage(1);
    EXPECT_EQ(1, p->getLanguage());
    host.setQuery("getAppDebugable", "true");
    EXPECT_TRUE(p->getAppDebugable());
    EXPECT_TRUE(engine::Log::has("androidGetAppDebugable: debugable = true"));
    host.setQuery("isMyCardVersion", "1");
    EXPECT_TRUE(p->isMyCardVersion());
    // 8589934593 is 2^33 + 1. An id squeezed through 32 bits would come back as 1, so this value
    // proves the full width is kept.
    host.setQuery("getGameID", "8589934593");
    EXPECT_EQ(8589934593LL, p->getGameID());
    host.setQuery("getDebugType", "2");
    host.setQuery("getHasBind", "true");
    // Flags arrive as text in two spellings: "true" and "1" both read as true above, and "0" has
    // to read as false rather than as a non-empty string.
    host.setQuery("isIgnoreMaintain", "0");
    host.setQuery("getPackageName", "com.qel.vostrel2");
    host.setQuery("getAccountType", "3");
    host.setQuery("getAccountName", "pilot@example.com");
    host.setQuery("getGcmStatus", "1");
    EXPECT_EQ(2, PlatformImpl::getDebugType());
    EXPECT_TRUE(PlatformImpl::getHasBind());
    EXPECT_FALSE(PlatformImpl::isIgnoreMaintain());
    EXPECT_EQ("com.qel.vostrel2", PlatformImpl::getPackageName());
    EXPECT_EQ(3, PlatformImpl::getCurrentAccountType());
    EXPECT_EQ("pilot@example.com", PlatformImpl::getCurrentAccountName());
    EXPECT_EQ(1, PlatformImpl::getGcmStatus());
    PlatformImpl::setGcmStatus(0);
    EXPECT_EQ((Args{"0"}), host.lastCall("setGcmStatus").args);
}

// The writable folder comes from the engine; the host is not asked.
TEST_F(PlatformImplTest, ExternalWritePathIsTheEnginesWritablePath) {
    EXPECT_EQ(engine::Files::get().writablePath(), p->getExternalWritePath());
    host.setExternalWritePath("/sdcard/game");
    EXPECT_EQ(engine::Files::get().writablePath(), p->getExternalWritePath());
    // The trailing slash lets a file name be appended directly.
    EXPECT_EQ('/', p->getExternalWritePath().back());
}

// The host reports bytes as a 64-bit count; the answer never wraps.
TEST_F(PlatformImplTest, RemainingSpaceIsClampedToTheIntRange) {
    // 1073741824 is 2^30 and fits an int. 8 GiB is 2^33, whose low 32 bits are all zero, so a
    // plain narrowing would report no space at all; the clamp gives INT_MAX instead. A negative
    // count passes through unchanged.
    const std::pair<long long, int> cases[] = {
        {119, 119},
        {HostDouble::kDefaultRemainSpace, 1073741824},
        {8LL * 1024 * 1024 * 1024, INT_MAX},
        {-5, -5},
    };
    for (const auto& c : cases) {
        host.setRemainSpace(c.first);
        EXPECT_EQ(c.second, p->requestRemainSpace()) << c.first;
    }
}

// An empty answer is not remembered, so the host is asked again. The first non-empty one is kept:
// after "2.4.1" the later "9.9" has no effect.
TEST_F(PlatformImplTest, VersionIsAskedUntilTheHostGivesOne) {
    host.setVersion("");
    EXPECT_EQ("", p->getAppVersion());
    host.setVersion("2.4.1");
    EXPECT_EQ("2.4.1", p->getAppVersion());
    host.setVersion("9.9");
    EXPECT_EQ("2.4.1", p->getAppVersion());
}

TEST_F(PlatformImplTest, RequestsReachTheHostWithTheirArguments) {
    std::string email = "pilot@example.com";
    p->retrieveGuestAuth();
    p->switchGuestAccount();
    p->retrieveGoogleAndGameCenterAuth();
    p->switchGoogleAccount();
    p->bindGoogleAndGameCenterAccount("18446744073709551615", "tok");
    p->requestFacebookLogin();
    p->requestSwitchFacebookAccount();
    p->bindFacebookAccount("7", "fbtok");
    // The largest unsigned 64-bit value has the same bits as a signed -1, which is the text
    // expected below. The bind call above passes the same digits as a string, so there they stay
    // as written.
    p->requestBuyProduct(18446744073709551615ULL, "credits_100");
    // The four escaped bytes are one character, U+1F680. It lies outside the 16-bit range, so it
    // shows that text needing a surrogate pair reaches the host intact.
    p->requestMyCardBuyProduct(42, "mc_1", "Credits \xF0\x9F\x9A\x80", 150);
    p->postADXInformation(true, 1);
    p->requestShowOffers();
    p->requestShowMetapsOffers("wall");
    p->requestSendEmail("mailto:help@example.com");
    p->bindGoogleAccountError(-2);
    p->setGoogleAccountBindEmail(email);
    p->setGoogleAccountEmail(email);
    p->setChangeFaceBookAccount(1);
    p->getFaceBookFriends(true);
    p->getFaceBookFriends(false);
    p->inviteFBFriend("fb-9");
    const std::vector<HostDouble::Call> expected = {
        {"RequestGuestLogin", {}},
        {"RequestSwitchGuestAccount", {}},
        {"RequestGoogleLogin", {}},
        {"RequestSwitchGoogleAccount", {}},
        {"RequestBindGoogleAccount", {"18446744073709551615", "tok"}},
        {"RequestFacebookLogin", {}},
        {"RequestSwitchFacebookAccount", {}},
        {"RequestBindFacebookAccount", {"7", "fbtok"}},
        // Product id first, then the account id (as the host's signed long).
        {"BuyProduct", {"credits_100", "-1"}},
        {"MyCardBuyProduct", {"42", "mc_1", "Credits \xF0\x9F\x9A\x80", "150"}},
        {"PostAdxInfo", {"1", "1"}},
        {"showOffers", {}},
        {"showMetapsOffers", {"wall"}},
        {"sendEmail", {"mailto:help@example.com"}},
        {"onRequestBindError", {"-2"}},
        {"setBindEmail", {"pilot@example.com"}},
        {"setEmail", {"pilot@example.com"}},
        {"setChangeFaceBookAccount", {"1"}},
        {"getFaceBookFriends", {"1"}},
        {"getFaceBookFriends", {"0"}},
        {"inviteFBFriend", {"fb-9"}},
    };
    // The whole list is compared, so a missing call, an extra call or a changed order fails as
    // well as a wrong argument.
    EXPECT_EQ(expected, host.calls());
}

TEST_F(PlatformImplTest, OnlyWebStoreAndMailAddressesAreOpened) {
    // "HTTPS" in capitals must be accepted, so the scheme is matched without regard to case. Empty
    // and null addresses are refused like a foreign scheme.
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1/news", true},   {"HTTPS://example.com/faq", true},
        {"mailto:help@example.com", true}, {"market://details?id=com.qel.vostrel2", true},
        {"file:///etc/passwd", false},     {"javascript:alert(1)", false},
        {"intent://x", false},             {"", false},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        // Without this, the count would include addresses opened earlier in the loop.
        host.clearCalls();
        p->requestUrl(4, c.first);
        EXPECT_EQ(c.second ? 1u : 0u, host.callCount("LoadURL")) << (c.first ? c.first : "null");
    }
    p->requestUrl(5, "https://example.com/social");
    EXPECT_EQ((Args{"5", "https://example.com/social"}), host.lastCall("LoadURL").args);
    EXPECT_TRUE(engine::Log::contains("JniBridge::androidRequestOpenUrl() refused"));
}

TEST_F(PlatformImplTest, GoogleAccountsAreAppended) {
    host.setQuery("getAllGoogleAccount", "a@example.com\nb@example.com");
    std::vector<std::string> list = {"kept@example.com"};
    p->getGoogleAccount(list);
    EXPECT_EQ((Args{"kept@example.com", "a@example.com", "b@example.com"}), list);
    host.setQuery("getAllGoogleAccount", "");
    list.clear();
    // An empty answer adds nothing, not one empty name.
    p->getGoogleAccount(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(PlatformImplTest, TemporaryServerSetting) {
    std::string address = "x";
    int port = 0;
    // With no setting stored, both outputs are still overwritten: "x" becomes empty and 0 becomes
    // the default port 458.
    p->retrieveTempServer(address, port);
    EXPECT_EQ("", address);
    EXPECT_EQ(458, port);
    engine::Prefs::get().setString("TempServerAddress", "127.0.0.1");
    engine::Prefs::get().setInt("TempServerPort", 9000);
    p->retrieveTempServer(address, port);
    EXPECT_EQ("127.0.0.1", address);
    EXPECT_EQ(9000, port);
    // Both values come from Prefs, so the host must have seen no call.
    EXPECT_TRUE(host.calls().empty());
}

TEST(JniBridgeTextTest, Utf8AndUtf16RoundTrip) {
    const std::string text = "Pilot \xE6\x98\x9F \xF0\x9F\x9A\x80!";
    const std::u16string wide = JniBridge::utf8ToUtf16(text);
    // The star takes three bytes but one unit. The rocket needs two: 0x1F680 - 0x10000 = 0xF680,
    // whose upper ten bits 0x3D give 0xD83D and lower ten bits 0x280 give 0xDE80.
    EXPECT_EQ((std::u16string{u'P', u'i', u'l', u'o', u't', u' ', 0x661F, u' ', 0xD83D, 0xDE80, u'!'}), wide);
    EXPECT_EQ(text, JniBridge::utf16ToUtf8(wide));
    // Malformed input and lone surrogates become U+FFFD.
    EXPECT_EQ(u"a\uFFFDb", JniBridge::utf8ToUtf16("a\xC3" "b"));
    // ED A0 80 spells the surrogate D800, which UTF-8 forbids. Just the first unit is compared, so
    // the number of replacement characters is left open.
    EXPECT_EQ(u"\uFFFD", JniBridge::utf8ToUtf16("\xED\xA0\x80").substr(0, 1));
    EXPECT_EQ("\xEF\xBF\xBD", JniBridge::utf16ToUtf8(std::u16string(1, char16_t(0xD800))));
}

TEST(JniBridgeTextTest, CutsOnCharacterBoundaries) {
    const std::string rocket = "\xF0\x9F\x9A\x80";
    const std::pair<std::string, size_t> cases[] = {
        {"abc", 3}, {"ab" + rocket, 2}, {"abc" + rocket, 7}, {std::string(40, 'n'), 31},
    };
    EXPECT_EQ("abc", JniBridge::cutUtf8("abc", 31));
    for (const auto& c : cases) {
        const std::string cut = JniBridge::cutUtf8(c.first, c.second);
        EXPECT_LE(cut.size(), c.second);
        // Whatever the cut length, the result must be an unchanged beginning of the input.
        EXPECT_EQ(c.first.substr(0, cut.size()), cut);
    }
    // The text is six bytes long. A limit of 5 would end inside the four-byte rocket, so the cut
    // falls back to the two bytes before it.
    EXPECT_EQ("ab", JniBridge::cutUtf8("ab" + rocket, 5));
    EXPECT_EQ(31u, JniBridge::cutUtf8(std::string(40, 'n'), 31).size());
}

}  // namespace
