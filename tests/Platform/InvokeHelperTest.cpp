/*
 * Checks the calls by which the host platform hands sign-in, account binding and friend results to
 * the game. Most of these calls only queue work, which the next engine step runs on the main
 * thread; a test therefore invokes, steps, and then looks at the hub, the preferences, the log or
 * the posted events. The static flag s_bIsChangeAccount decides where a sign-in result goes: into
 * the hub and the loading view, or out as a 2642 record for an account change. The local Google
 * account calls are the exception and act at once.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/HubTestSupport.h"
#include "NetCenter/MsgClient.h"
#include "Platform/InvokeHelper.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

namespace {

using hubtest::HubTest;

// The hub, the root view and the network node in a running scene.
class InvokeHelperTest : public HubTest {
protected:
    // The base goes first because it provides the hub and the event recorder used below. The flag
    // is static and is reset at both ends, so that a test which sets it cannot reroute the next
    // one. Observation starts after the first step, which keeps events posted while the scene
    // comes up out of the counts.
    void SetUp() override {
        HubTest::SetUp();
        MainUICtrl::s_bIsChangeAccount = false;
        engine::Scene* scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        view = MainViewCtrl::shareMainViewCtrl();
        net = NetCtrl::shareNetCtrl();
        scene->addChild(view);
        scene->addChild(net);
        engine::Stage::get().step(0.f);
        for (int id : {2639, 2642, 2644, 2648, 2649}) posts->observe(id);
    }
    // The network thread is closed while its node is still in the scene, then the nodes are
    // removed, and the base cleans up last, in reverse of SetUp.
    void TearDown() override {
        MainUICtrl::s_bIsChangeAccount = false;
        net->closeNetworkThread();
        net->removeFromParentAndCleanup(true);
        view->removeFromParentAndCleanup(true);
        HubTest::TearDown();
    }
    // Advances one frame; this is what runs the queued calls.
    static void step() { engine::Stage::get().step(1.f / 60); }
    // Reads the latest 2642 event back as a record. The copy is made only if the size fits;
    // otherwise the 0xAB filling stays, so a missing record cannot pass for one with zero fields.
    CLIENT_ACCOUNT_CHANGE_RESULT lastChange() {
        CLIENT_ACCOUNT_CHANGE_RESULT r;
        std::memset(static_cast<void*>(&r), 0xAB, sizeof(r));
        const std::vector<char>& b = posts->last[2642];
        EXPECT_EQ(sizeof(r), b.size());
        if (b.size() == sizeof(r)) std::memcpy(static_cast<void*>(&r), b.data(), sizeof(r));
        return r;
    }
    MainViewCtrl* view = nullptr;
    NetCtrl* net = nullptr;
};

TEST_F(InvokeHelperTest, GoogleSignInFromAHostThreadActsOnTheNextStep) {
    const std::string token = "secret-token-0123456789";
    std::thread host([&] { InvokeHelper::invokeGoogleLoginSuccess("12345678901234", "Pilot Zed", token); });
    // The thread is joined before anything is checked, so the two checks that follow prove the
    // call itself changed nothing and only left work for the step.
    host.join();
    EXPECT_EQ(0u, hub->getQelId());
    EXPECT_FALSE(engine::Prefs::get().has("LoginType"));
    step();
    EXPECT_EQ(12345678901234ULL, hub->getQelId());
    // Each way of signing in stores its own number: 2 here, 4 for a guest and 1 for Facebook.
    EXPECT_EQ(2, engine::Prefs::get().getInt("LoginType"));
    EXPECT_EQ(4, view->getLoadingStep());
    // The space is dropped from the name before it is stored.
    EXPECT_STREQ("PilotZed", hub->getRegetstName());
    // Neither the token nor the account id may show up in the log; keep it so when adding log
    // lines on this path.
    EXPECT_FALSE(engine::Log::contains(token));
    EXPECT_FALSE(engine::Log::contains("12345678901234"));
    EXPECT_EQ(0, posts->count(2642));
}

TEST_F(InvokeHelperTest, GuestAndFacebookSignIn) {
    hub->setRegisterName("Rover");
    // "letters" is no number, so the account id becomes 0, yet the sign-in goes on and stores its
    // type. A guest brings no name, and the registered one stays.
    InvokeHelper::invokeGuestLoginSuccess("letters", "t1");
    step();
    EXPECT_EQ(0u, hub->getQelId());
    EXPECT_EQ(4, engine::Prefs::get().getInt("LoginType"));
    EXPECT_STREQ("Rover", hub->getRegetstName());

    InvokeHelper::invokeFacebookLoginSuccess("18446744073709551616", "F", "t2");  // overflows
    step();
    EXPECT_EQ(0u, hub->getQelId());
    EXPECT_EQ(1, engine::Prefs::get().getInt("LoginType"));
    // 18446744073709551615 is the largest 64-bit value and is still accepted; the number one above
    // it was turned into 0.
    InvokeHelper::invokeFacebookLoginSuccess("18446744073709551615", "F", "t2");
    step();
    EXPECT_EQ(18446744073709551615ULL, hub->getQelId());
}

TEST_F(InvokeHelperTest, AccountChangePostsTheResultRecordCut) {
    MainUICtrl::s_bIsChangeAccount = true;
    // 30 ASCII bytes then a four-byte character: the name keeps 30 bytes.
    const std::string name = std::string(30, 'n') + "\xF0\x9F\x9A\x80";
    // The two-byte character after 126 letters no longer fits whole. The cut drops it completely
    // along with the "zz" behind it, instead of leaving half a character or closing the gap.
    const std::string token = std::string(126, 't') + "\xC3\xA9" + "zz";
    InvokeHelper::invokeGoogleLoginSuccess("77", name, token);
    step();
    ASSERT_EQ(1, posts->count(2642));
    CLIENT_ACCOUNT_CHANGE_RESULT r = lastChange();
    EXPECT_EQ(1, r.result);
    EXPECT_EQ(0, r.zero);
    EXPECT_EQ(77u, r.accountId);
    EXPECT_EQ(std::string(30, 'n'), std::string(r.name));
    EXPECT_EQ(std::string(126, 't'), std::string(r.accessKey));
    EXPECT_TRUE(MainUICtrl::s_bIsChangeAccount);  // left to the HUD
    // During a change the new id travels only in the record; the hub keeps its old one, although
    // the login type is already stored.
    EXPECT_EQ(0u, hub->getQelId());
    EXPECT_EQ(2, engine::Prefs::get().getInt("LoginType"));
}

TEST_F(InvokeHelperTest, SignInFailures) {
    // Outside a change: -1 brings the sign-in choice back, others the retry box.
    InvokeHelper::invokeFacebookLoginFailed(-1);
    step();
    EXPECT_TRUE(engine::Log::has("FacebookLoginFailed!: user canceled"));
    // The first step runs the queued call and logs the failure; the sign-in choice it asks for
    // appears a step later. The retry box below needs two steps for the same reason.
    step();
    EXPECT_TRUE(engine::Log::contains("selectLoginType, KEY_LOGIN_TYPE ="));
    EXPECT_EQ(0, SConnectRetryBox::getShowCount());

    InvokeHelper::invokeFacebookLoginFailed(3);
    step();
    step();
    EXPECT_TRUE(engine::Log::has("FacebookLoginFailed! errCode=3"));
    // The count is never reset in this test, so it runs 1, 2 and must still be 2 at the end.
    EXPECT_EQ(1, SConnectRetryBox::getShowCount());

    InvokeHelper::invokeGuestLoginFailed();
    step();
    step();
    EXPECT_TRUE(engine::Log::has("GuestLoginFailed!"));
    EXPECT_EQ(2, SConnectRetryBox::getShowCount());

    MainUICtrl::s_bIsChangeAccount = true;
    // Pairs of error code and expected result: a cancel, -1, stays -1, and any other failure, such
    // as 3, becomes 0. A success would be 1.
    const std::pair<int, int> changes[] = {{-1, -1}, {3, 0}};
    for (const auto& c : changes) {
        for (bool facebook : {true, false}) {
            // Cleared for each combination so that the check for one event covers this call alone.
            posts->counts.clear();
            if (facebook) {
                InvokeHelper::invokeFacebookLoginFailed(c.first);
            } else {
                InvokeHelper::invokeGoogleLoginFailed(c.first);
            }
            step();
            ASSERT_EQ(1, posts->count(2642));
            CLIENT_ACCOUNT_CHANGE_RESULT r = lastChange();
            EXPECT_EQ(c.second, r.result);
            EXPECT_EQ(0u, r.accountId);
            EXPECT_EQ('\0', r.name[0]);
        }
    }
    // Still 2: during an account change a failure is only reported by event and never opens the
    // retry box.
    EXPECT_EQ(2, SConnectRetryBox::getShowCount());
}

TEST_F(InvokeHelperTest, BindResults) {
    // Each code and its text. Codes without a text of their own, here -9 and 5, share the general
    // one; -2 is left out because it posts no event and is tested apart.
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {0, ""},
        {-1, "No Account"},
        {-3, "Get bind info error"},
        {-4, "Bind error"},
        {-5, "Google service not available"},
        {-6, "Get token error"},
        {-7, "Account had been bounds"},
        {-9, "Bind Account Error!"},
        {5, "Bind Account Error!"},
    };
    for (const auto& c : cases) {
        posts->counts.clear();
        InvokeHelper::invokeBindGoogleAccountError(c.code);
        step();
        ASSERT_EQ(1, posts->count(2639)) << c.code;
        const std::vector<char>& b = posts->last[2639];
        // The size is asserted before the copy, which would otherwise read past a shorter event.
        ASSERT_EQ(260u, b.size());
        CLIENT_ACCOUNT_BIND_RESULT r;
        std::memcpy(static_cast<void*>(&r), b.data(), sizeof(r));
        EXPECT_STREQ(c.text, r.failure);
        // Only code 0 counts as success, even though it arrives through the error call.
        EXPECT_EQ(c.code == 0 ? 1 : 0, r.success);
        EXPECT_TRUE(engine::Log::contains("invokeBindGoogleAccountError code=" + std::to_string(c.code)));
    }
    posts->counts.clear();
    // For both providers -2 ends without an event, so the count stays 0 after the step.
    InvokeHelper::invokeBindGoogleAccountError(-2);
    InvokeHelper::invokeBindFacebookError(-2);
    step();
    EXPECT_EQ(0, posts->count(2639));
    // Three calls wait in the queue and one step runs them all, each posting its own event.
    InvokeHelper::invokeBindFacebookSuccess();
    InvokeHelper::invokeBindGoogleAccountSuccess();
    InvokeHelper::invokeBindFacebookError(-4);
    step();
    EXPECT_EQ(3, posts->count(2639));
    EXPECT_TRUE(engine::Log::has("+++ m_errorString=(-4, Bind error)"));
}

TEST_F(InvokeHelperTest, FriendsNotInGamePairUpToTheShorterList) {
    auto& map = hub->GetFriendInfoCtrl()->GetFBFriendsNotInGame();
    // An entry from an earlier list shows that the new lists replace the map instead of being
    // merged into it.
    map["old"].name = "gone";
    InvokeHelper::invokeSetFaceBookFriendsNotInGame({"Ann", "Bob", "Cid"}, {"fb1", "fb2"});
    EXPECT_EQ(1u, map.size());  // not before the main thread runs it
    step();
    // Three names meet two ids: Ann and Bob are paired with fb1 and fb2, Cid has no id and is
    // dropped.
    ASSERT_EQ(2u, map.size());
    EXPECT_EQ("Ann", map.at("fb1").name);
    EXPECT_EQ("fb1", map.at("fb1").socialId);
    EXPECT_EQ("Bob", map.at("fb2").name);
    EXPECT_EQ(1, posts->count(2649));

    // A repeated id keeps the later name; empty lists empty the map.
    InvokeHelper::invokeSetFaceBookFriendsNotInGame({"A", "B"}, {"fb1", "fb1"});
    step();
    ASSERT_EQ(1u, map.size());
    EXPECT_EQ("B", map.at("fb1").name);
    InvokeHelper::invokeSetFaceBookFriendsNotInGame({}, {});
    step();
    EXPECT_TRUE(map.empty());
    // One event for each of the three calls; the empty lists are announced too.
    EXPECT_EQ(3, posts->count(2649));
}

TEST_F(InvokeHelperTest, FriendsInGameAreAddedOrUpdated) {
    auto& map = hub->GetFriendInfoCtrl()->GetFBFriendsInGame();
    InvokeHelper::invokeAddFriend("11", "fb1", "Ann");
    InvokeHelper::invokeAddFriend("12", "fb2", "Bob");
    // The map is keyed by the social id, so this third call overwrites Ann's entry with account 13
    // and the name Annie rather than adding one.
    InvokeHelper::invokeAddFriend("13", "fb1", "Annie");
    step();
    ASSERT_EQ(2u, map.size());
    EXPECT_EQ("13", map.at("fb1").accountId);
    EXPECT_EQ("Annie", map.at("fb1").name);
    EXPECT_EQ("fb1", map.at("fb1").socialId);
    // Single additions are silent. Only the end call posts 2648, once for the whole batch, and it
    // leaves the map as it is.
    EXPECT_EQ(0, posts->count(2648));
    InvokeHelper::invokeAddFriendEnd();
    step();
    EXPECT_EQ(1, posts->count(2648));
    EXPECT_EQ(2u, map.size());
}

TEST_F(InvokeHelperTest, ImmediateNatives) {
    // No step() is needed in this test: each call has taken effect when it returns.
    EXPECT_EQ("", InvokeHelper::invokeGetGoogleAccountFromLocal());
    InvokeHelper::invokeSetGoogleAccountToLocal("pilot@example.com");
    EXPECT_EQ("pilot@example.com", InvokeHelper::invokeGetGoogleAccountFromLocal());
    engine::Prefs::get().reopen();  // flushed
    EXPECT_EQ("pilot@example.com", engine::Prefs::get().getString("GoogleAccount"));
    InvokeHelper::invokeSetAllGoogleAccount({"a", "b"});
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), InvokeHelper::getAllGoogleAccount());
    // Each call replaces the whole list, so an empty one clears it.
    InvokeHelper::invokeSetAllGoogleAccount({});
    EXPECT_TRUE(InvokeHelper::getAllGoogleAccount().empty());
    InvokeHelper::invokeInitLoginServer("127.0.0.1", 9000);
    // Proves that none of the calls above queued work for the main thread.
    EXPECT_EQ(0u, engine::MainQueue::pending());
}

// The whole text must be digits and fit 64 bits, or the id is 0. This is stricter than strtoull,
// which would read "12ab" as 12, " 7" as 7 and wrap "-5" to a huge number. A real "0" cannot be
// told from a failure.
TEST(InvokeHelperParseTest, AccountIds) {
    const std::pair<const char*, unsigned long long> cases[] = {
        {"0", 0}, {"42", 42}, {"18446744073709551615", 18446744073709551615ULL}, {"18446744073709551616", 0},
        {"", 0},  {"abc", 0}, {"12ab", 0}, {"-5", 0}, {" 7", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, InvokeHelper::parseAccountId(c.first)) << c.first;
}

}  // namespace
