/*
 * Checks what becomes of login, registration and guest binding answers, from the HTTP reply up to
 * the hub, the stored preferences, the alerts and the posted result structs. A test sets the
 * server's reply for a path, calls ApplicationHelper, and then steps frames until the answer has
 * been handled, because the outcome is not there yet when the call returns. Log, Prefs, posts and
 * the shown alerts gather results across calls, so loops clear them, seed them or compare with a
 * count taken before.
 */
#include <cstring>

#include "NetCenter/MsgClient.h"
#include "ServicesTestSupport.h"

using svctest::ServicesTest;
using vtest::HttpServer;

namespace {

const std::string kLogin = "/s14/public/qel_login";
const std::string kRegister = "/s14/public/qel_register";
const std::string kBind = "/s14/public/GuestBindQELAccountByKey";
// The & and = would split the query string if they were sent raw. "S3cret" comes before both, so
// it reads the same raw or percent-encoded, and noPasswordLogged() finds either form.
const char* kPassword = "S3cret&Pass=word";

// The "login" member is "1" in each answer, so a refusal has to come from errCode, the id or the
// key. The texts go in unescaped: a quote or backslash in them would break the JSON.
std::string loginAnswer(int errCode, const std::string& id, const std::string& key,
                        const std::string& err = "") {
    return "{\"errCode\":" + std::to_string(errCode) + ",\"errStr\":\"" + err +
           "\",\"result\":{\"login\":\"1\",\"qelid\":\"" + id + "\",\"access_key\":\"" + key + "\"}}";
}

// Turns the posted bytes back into the struct. EXPECT_EQ does not leave the function, so the size
// is tested again to keep memcpy inside the vector.
CLIENT_ACCOUNT_CHANGE_RESULT changeResult(const std::vector<char>& bytes) {
    CLIENT_ACCOUNT_CHANGE_RESULT r;
    EXPECT_EQ(bytes.size(), sizeof(r));
    if (bytes.size() == sizeof(r)) std::memcpy(&r, bytes.data(), sizeof(r));
    return r;
}

class OwnAccountTest : public ServicesTest {
protected:
    void login() { ApplicationHelper::getInstance()->qelLogin("bob smith", kPassword); }
    // Looking for the parameter name m_pass as well catches a logged request URL, whatever the
    // password in it was.
    bool noPasswordLogged() {
        for (const std::string& line : engine::Log::texts())
            if (line.find("S3cret") != std::string::npos || line.find("m_pass") != std::string::npos)
                return false;
        return true;
    }
};

TEST_F(OwnAccountTest, SuccessHandsTheAccountToTheHubAndStoresLoginTypeNextFrame) {
    // The id is 2^64 - 1, the largest unsigned 64-bit value, so parsing it as a signed or narrower
    // number would show up here.
    served.server().setFault(kLogin, HttpServer::answer(loginAnswer(0, "18446744073709551615", "KEY-123")));
    // Starts from a value other than 3, so that the write one frame later can be told from the old
    // setting.
    engine::Prefs::get().setInt("LoginType", 4);
    login();
    ASSERT_TRUE(updtest::stepUntil([&] { return hub->getQelId() != 0; }));
    EXPECT_EQ(hub->getQelId(), 18446744073709551615ull);
    EXPECT_STREQ(hub->getRegetstName(), "qel18446744073709551615");
    EXPECT_STREQ(NetCtrl::shareNetCtrl()->getSessionKey(), "KEY-123");
    EXPECT_EQ(engine::Log::count("setLoadingStep, 4"), 1u);
    EXPECT_EQ(engine::Prefs::get().getInt("LoginType"), 4);  // not in the completion's frame
    engine::Stage::get().step(1.0 / 60.0);
    EXPECT_EQ(engine::Prefs::get().getInt("LoginType"), 3);
    EXPECT_EQ(posts->count(2642), 0);
    EXPECT_FALSE(engine::Log::contains("KEY-123"));
    EXPECT_TRUE(noPasswordLogged());
    // The service got the name and password percent-encoded.
    const auto requests = served.server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].target.find("m_name=bob%20smith&m_pass=S3cret%26Pass%3Dword&m_game_id=0"),
              std::string::npos);
}

// With s_bIsChangeAccount set, the account travels in the 2642 post: the hub's id stays 0 and the
// loading step does not move on. The login type is still stored as 3 a frame later.
TEST_F(OwnAccountTest, DuringAnAccountSwitchTheResultIsPostedInstead) {
    served.server().setFault(kLogin, HttpServer::answer(loginAnswer(0, "77", std::string(200, 'k'))));
    MainUICtrl::s_bIsChangeAccount = true;
    login();
    ASSERT_TRUE(updtest::stepUntil([&] { return posts->count(2642) == 1; }));
    const CLIENT_ACCOUNT_CHANGE_RESULT r = changeResult(posts->last[2642]);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.accountId, 77u);
    EXPECT_STREQ(r.name, "qel77");
    // The 200-character key is cut to 127 characters and a terminating zero.
    EXPECT_EQ(std::strlen(r.accessKey), 127u);
    EXPECT_EQ(hub->getQelId(), 0u);
    EXPECT_EQ(engine::Log::count("setLoadingStep, 4"), 0u);
    engine::Stage::get().step(1.0 / 60.0);
    EXPECT_EQ(engine::Prefs::get().getInt("LoginType"), 3);
}

TEST_F(OwnAccountTest, FailedLoginsShowTheTextAndReturnToTheLoginMethodScreen) {
    // A non-zero errCode shows the service's own text. With errCode 0, a zero id, an id with
    // letters in it or an empty key is refused with the fixed text, and so is a body that is not
    // JSON. "%s%n%d" has to appear literally; used as a format, it would reach for arguments that
    // do not exist.
    const struct {
        const char* what;
        std::string body;
        int status;
        std::string alert;
    } cases[] = {
        {"service error", loginAnswer(5, "9", "k", "Wrong password"), 200, "Wrong password"},
        {"format in errStr", loginAnswer(5, "9", "k", "%s%n%d"), 200, "%s%n%d"},
        {"id zero", loginAnswer(0, "0", "k"), 200, "Login refused"},
        {"id not a number", loginAnswer(0, "12ab", "k"), 200, "Login refused"},
        {"empty key", loginAnswer(0, "9", ""), 200, "Login refused"},
        {"no document", "<html>bad gateway</html>", 502, "Login refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        served.server().setFault(kLogin, HttpServer::answer(c.body, c.status));
        engine::Prefs::get().setInt("LoginType", 3);
        engine::Log::clear();
        // The view keeps the alerts of earlier cases, so each case must add exactly one to this
        // number.
        const size_t alerts = view->getShownAlerts().size();
        login();
        ASSERT_TRUE(settle());
        engine::Stage::get().stepFrames(2);
        ASSERT_EQ(view->getShownAlerts().size(), alerts + 1);
        EXPECT_EQ(view->getShownAlerts().back(), c.alert);
        EXPECT_EQ(engine::Prefs::get().getInt("LoginType"), 0);
        EXPECT_EQ(engine::Log::count("selectLoginType, KEY_LOGIN_TYPE = 0"), 1u);
        EXPECT_EQ(hub->getQelId(), 0u);
        EXPECT_EQ(posts->count(2642), 0);
        EXPECT_TRUE(noPasswordLogged());
    }
}

TEST_F(OwnAccountTest, FailedLoginDuringAnAccountSwitchPostsResultZeroWithoutAlert) {
    for (const std::string& body : {loginAnswer(3, "9", "k", "nope"), loginAnswer(0, "0", "k")}) {
        SCOPED_TRACE(body);
        served.server().setFault(kLogin, HttpServer::answer(body));
        MainUICtrl::s_bIsChangeAccount = true;
        // Makes the count of 1 below belong to this round, which also proves that posts->last
        // holds this round's bytes and not the previous ones.
        posts->counts.clear();
        login();
        ASSERT_TRUE(settle());
        engine::Stage::get().stepFrames(2);
        ASSERT_EQ(posts->count(2642), 1);
        const CLIENT_ACCOUNT_CHANGE_RESULT r = changeResult(posts->last[2642]);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.accountId, 0u);
        EXPECT_TRUE(view->getShownAlerts().empty());
    }
}

// errCode 0 without a "result" object is neither success nor refusal: no alert, no post, and the
// login type keeps its 3, where a refused login would have written 0.
TEST_F(OwnAccountTest, SuccessWithoutResultChangesNothing) {
    served.server().setFault(kLogin, HttpServer::answer("{\"errCode\":0,\"errStr\":\"\"}"));
    engine::Prefs::get().setInt("LoginType", 3);
    login();
    ASSERT_TRUE(settle());
    engine::Stage::get().stepFrames(2);
    EXPECT_TRUE(view->getShownAlerts().empty());
    EXPECT_EQ(posts->count(2642), 0);
    EXPECT_EQ(hub->getQelId(), 0u);
    EXPECT_EQ(engine::Prefs::get().getInt("LoginType"), 3);
}

TEST_F(OwnAccountTest, TwoLoginsInOneFrameEndInOneHandOver) {
    served.server().setSequence(kLogin, {HttpServer::answer(loginAnswer(0, "111", "first")),
                                         HttpServer::answer(loginAnswer(0, "222", "second"))});
    login();
    login();
    ASSERT_TRUE(settle());
    engine::Stage::get().stepFrames(2);
    EXPECT_EQ(served.server().count("GET", kLogin), 2);
    EXPECT_EQ(engine::Log::count("setLoadingStep, 4"), 1u);
    // The superseded request leaves one of these two lines, and which one may vary with the order
    // of completion, so the counts are added up.
    EXPECT_EQ(engine::Log::count("not the newest request") + engine::Log::count("netQelLogin == NULL"), 1u);
    // The hand-over is the newest request's answer, whichever the server saw first.
    const std::string key = NetCtrl::shareNetCtrl()->getSessionKey();
    EXPECT_TRUE(key == "first" || key == "second") << key;
    EXPECT_TRUE(hub->getQelId() == 111u || hub->getQelId() == 222u);
}

// Settling after each call pairs the i-th registration with the i-th answer. The four answers give
// three alerts: "login" of "1" succeeds, "0" fails with nothing after the colon as there is no
// errStr, and errCode 2 appends its text unformatted.
TEST_F(OwnAccountTest, RegistrationResultAlerts) {
    served.server().setSequence(
        kRegister, {HttpServer::answer("{\"errCode\":0,\"result\":{\"login\":\"1\",\"qelid\":\"5\"}}"),
                    HttpServer::answer("{\"errCode\":0,\"result\":{\"login\":\"0\"}}"),
                    HttpServer::answer("{\"errCode\":2,\"errStr\":\"Name %s%n taken\"}"),
                    HttpServer::answer("<html/>", 500)});
    ApplicationHelper* helper = ApplicationHelper::getInstance();
    for (int i = 0; i < 4; ++i) {
        helper->qelRegister("bob", kPassword, kPassword, "b@x.test");
        ASSERT_TRUE(settle());
        engine::Stage::get().stepFrames(2);
    }
    const std::vector<std::string> expected = {
        "Account created", "Registration failed: ", "Registration failed: Name %s%n taken"};
    EXPECT_EQ(view->getShownAlerts(), expected);  // no document: logged only
    EXPECT_TRUE(engine::Log::has("ApplicationHelper::onQelRegisterRetrieved(), result == NULL"));
    EXPECT_TRUE(noPasswordLogged());
}

TEST_F(OwnAccountTest, RegistrationTextThatIsNotAOneTextFormatIsShownAsItIs) {
    // The framework has already set the fixture up, so it is taken down by hand and given a new
    // Posts before setUpWith() builds it again with other texts. The framework's own TearDown()
    // still follows at the end.
    TearDown();
    posts = new svctest::Posts();
    setUpWith("badformat");
    served.server().setFault(kRegister, HttpServer::answer("{\"errCode\":2,\"errStr\":\"taken\"}"));
    ApplicationHelper::getInstance()->qelRegister("bob", "p", "p", "b@x.test");
    ASSERT_TRUE(settle());
    engine::Stage::get().stepFrames(2);
    ASSERT_EQ(view->getShownAlerts().size(), 1u);
    // The failure text holds %d and %s instead of a single text slot, so it is shown unformatted
    // and the service's "taken" does not appear.
    EXPECT_EQ(view->getShownAlerts()[0], "Registration failed: %d %s");
}

TEST_F(OwnAccountTest, BindResultIsPostedWithItsTextBounded) {
    const std::string longErr(400, 'e');
    served.server().setSequence(
        kBind, {HttpServer::answer("{\"errCode\":1,\"errStr\":\"" + longErr +
                                   "\",\"result\":{\"0\":{\"result\":\"0\"}}}"),
                HttpServer::answer("{\"errCode\":0,\"errStr\":\"\",\"result\":{\"0\":{\"result\":\"1\"}}}")});
    // The space shows that the session key is percent-encoded too: it must arrive as guest%20key.
    NetCtrl::shareNetCtrl()->setSessionKey("guest key");
    ApplicationHelper* helper = ApplicationHelper::getInstance();
    helper->bindQELAccount("bob", kPassword);
    ASSERT_TRUE(settle());
    ASSERT_EQ(posts->count(2639), 1);
    CLIENT_ACCOUNT_BIND_RESULT r;
    ASSERT_EQ(posts->last[2639].size(), sizeof(r));
    std::memcpy(&r, posts->last[2639].data(), sizeof(r));
    // The 400-character error is cut to 255 characters and a terminating zero.
    EXPECT_EQ(std::string(r.failure), std::string(255, 'e'));
    EXPECT_EQ(r.success, 0);
    helper->bindQELAccount("bob", kPassword);
    ASSERT_TRUE(settle());
    ASSERT_EQ(posts->count(2639), 2);
    std::memcpy(&r, posts->last[2639].data(), sizeof(r));
    // Success follows the answer: "1" in the inner result with errCode 0 gives 1. The empty
    // failure text shows that nothing of the first, long error is carried over.
    EXPECT_EQ(r.success, 1);
    EXPECT_STREQ(r.failure, "");
    EXPECT_NE(served.server().requests()[0].target.find("access_key=guest%20key&m_name=bob"),
              std::string::npos);
    EXPECT_TRUE(noPasswordLogged());
    EXPECT_FALSE(engine::Log::contains("guest key"));
}

}  // namespace
