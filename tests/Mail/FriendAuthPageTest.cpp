// The friends dialog's requests page: rows newest first, accepting and
// refusing (1620) with renumbering and one 2660, following new requests only
// while shown, the requester's profile per row; the road against the
// devserver at the end.
#include <string>
#include <vector>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Mail/MailTestSupport.h"
#include "UI/Friend/FriendAuthItem.h"
#include "UI/Friend/FriendAuthPage.h"
#include "UI/Friend/SFriendDialog.h"
#include "LoginScript.h"
#include "support/GameServerSession.h"

using namespace mailtest;

namespace {

// Only the bytes from 4 on are zeroed, so the first four stay as the constructor of
// MSG_RESP_ADDFRIENDAUTH left them. A name shorter than the field is ended by those zeros; a
// longer one is cut at sizeof(auth.name).
MSG_RESP_ADDFRIENDAUTH requestRecord(int64_t guid, const std::string& name, int32_t number = 0) {
    MSG_RESP_ADDFRIENDAUTH auth;
    std::memset(reinterpret_cast<char*>(&auth) + 4, 0, sizeof(auth) - 4);
    auth.guid = guid;
    auth.headId = 3;
    // The number travels in level; the row test sends 42 here and expects it in control "8/1".
    auth.level = number;
    std::memcpy(auth.name, name.data(), std::min(name.size(), sizeof(auth.name)));
    return auth;
}

// A profile (1624) for a guid with the time offline at 170.
std::vector<unsigned char> profile(int64_t guid, int level, int64_t alliance, const char* allianceName,
                                   int64_t offline) {
    std::vector<unsigned char> r(184, 0);
    // The length 184 fits in one byte, so byte 1 keeps its zero. The id follows low byte first:
    // 1624 is 6 * 256 + 88, which gives 88 and 6.
    r[0] = 184;
    r[2] = 1624 & 0xFF;
    r[3] = 1624 >> 8;
    std::memcpy(&r[4], &guid, 8);
    std::memcpy(&r[52], allianceName, std::strlen(allianceName));
    r[114] = static_cast<unsigned char>(level);
    std::memcpy(&r[120], &alliance, 8);
    std::memcpy(&r[170], &offline, 8);
    r[183] = 2;
    return r;
}

class FriendAuthPageTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        engine::Notifier::get().addObserver(&changed, ENGINE_NOTIFY(Counter::onPost), "2660");
    }
    void TearDown() override {
        // The notifier was given the address of a fixture member, so the observer has to go before
        // the fixture does.
        engine::Notifier::get().removeObserver(&changed, "2660");
        MailTest::TearDown();
    }
    static void pending(int64_t guid, const std::string& name = "Asker", int32_t number = 0) {
        MSG_RESP_ADDFRIENDAUTH auth = requestRecord(guid, name, number);
        post(1619, &auth, sizeof(auth));
    }
    // Gives null when tab 2 holds no FriendAuthPage, so callers assert on the result first. The
    // list is built some frames after the tab opens, and waiting for it lets tests call getList()
    // at once.
    FriendAuthPage* openPage() {
        auto* page = dynamic_cast<FriendAuthPage*>(openTab(SFriendDialog::kDialogType, 2));
        if (page) frameUntil([page] { return page->getList() != nullptr; });
        return page;
    }
    static FriendAuthItem* row(FriendAuthPage* page, int i) {
        return dynamic_cast<FriendAuthItem*>(page->getList()->GetButtonAtIndex(i));
    }
    static std::vector<int64_t> guids(FriendAuthPage* page) {
        std::vector<int64_t> out;
        for (int i = 0; i < page->getList()->count(); ++i) out.push_back(row(page, i)->getUserInfo().guid);
        return out;
    }
    // Reads the index each row stores, not its place in the list, so a row that was moved up
    // without being renumbered shows here.
    static std::vector<int> indexes(FriendAuthPage* page) {
        std::vector<int> out;
        for (int i = 0; i < page->getList()->count(); ++i) out.push_back(row(page, i)->getIndex());
        return out;
    }
    Counter changed;
};

}  // namespace

TEST_F(FriendAuthPageTest, EmptyListShowsTheFriendCountAgainstTheLimit) {
    FriendAuthPage* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(engine::Log::assertCount(), 0) << engine::Log::lastAssert();
    EXPECT_EQ(page->getList()->count(), 0);
    EXPECT_EQ(text(page, "5/1/3"), "0/100");
    // The empty list says so rather than lying blank.
    ASSERT_NE(page->FindControl("6"), nullptr);
    EXPECT_TRUE(page->FindControl("6")->isVisible());
    EXPECT_EQ(text(page, "6"), CCLocalizedString("FriendAuthPage_1", "FriendAuthPage_1"));
}

TEST_F(FriendAuthPageTest, TheHintLeavesWithTheFirstRequestAndComesBackWithTheLast) {
    // The request arrives before the dialog opens, so the row has to come from what the controller
    // kept and not from the page listening.
    pending(11);
    FriendAuthPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getList()->count(), 1);
    EXPECT_FALSE(page->FindControl("6")->isVisible());
    ASSERT_TRUE(layouttouch::tapNode(row(page, 0)->FindControl("21")));
    EXPECT_EQ(page->getList()->count(), 0);
    EXPECT_TRUE(page->FindControl("6")->isVisible());
}

TEST_F(FriendAuthPageTest, AnsweringDropsTheRowRenumbersAndSendsTheAnswer) {
    // Requests are posted as 11, 22, 33 and shown as 33, 22, 11. Tapping row 1 of three therefore
    // answers 22 and leaves {33, 11}, which is how `left` is written: in list order, newest first.
    struct Case {
        const char* name;
        int rows;
        int tapped;
        bool accept;
        std::vector<int64_t> left;
    };
    const std::vector<Case> cases = {
        {"accept the first of two", 2, 0, true, {11}},
        {"refuse the first of two", 2, 0, false, {11}},
        {"accept the middle of three", 3, 1, true, {33, 11}},
        {"refuse the last of three", 3, 2, false, {33, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run in one fixture. Without the clear, the 11 left over from the first case
        // would still be pending when the second starts.
        hub->GetFriendInfoCtrl()->GetAllAuthInfo().clear();
        for (int i = 1; i <= c.rows; ++i) pending(11 * i);
        FriendAuthPage* page = openPage();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->getList()->count(), c.rows);
        EXPECT_EQ(guids(page).front(), 11 * c.rows);  // newest first
        // Cleared after the page is open, so that the single 1620 counted below can come only from
        // this case's tap.
        NetCtrl::shareNetCtrl()->clearSendPool();
        changed.posts = 0;
        FriendAuthItem* tapped = row(page, c.tapped);
        // Read before the tap, because answering takes the row out of the list and `tapped` may
        // not be used afterwards.
        const int64_t guid = tapped->getUserInfo().guid;
        ASSERT_TRUE(layouttouch::tapNode(tapped->FindControl(c.accept ? "21" : "20")));
        const auto sent = queuedWithId(1620);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), guid);
        // In a 1620 the guid fills bytes 4 to 11 and the answer follows at 12: 0 accepts, 1
        // refuses.
        EXPECT_EQ(fieldAt<int32_t>(sent[0], 12), c.accept ? 0 : 1);
        EXPECT_EQ(changed.posts, 1);
        EXPECT_EQ(guids(page), c.left);
        // The stored indexes must run from 0 without a gap. When the middle of three rows goes, 0
        // and 1 are expected, not 0 and 2.
        std::vector<int> expected;
        for (size_t i = 0; i < c.left.size(); ++i) expected.push_back(static_cast<int>(i));
        EXPECT_EQ(indexes(page), expected);
        EXPECT_EQ(hub->GetFriendInfoCtrl()->GetAllAuthInfo().size(), c.left.size());
        hud->hideDialog();
        frame();
    }
}

TEST_F(FriendAuthPageTest, FollowsNewRequestsOnlyWhileShown) {
    pending(11);
    FriendAuthPage* page = openPage();
    ASSERT_NE(page, nullptr);
    pending(22);
    // No frame is stepped between the post and this check: the visible page takes the new request
    // in while the record is handled.
    EXPECT_EQ(guids(page), (std::vector<int64_t>{22, 11}));
    pending(11, "Again");  // the same player again: the older request goes
    // Guid 11 was the older row. Asking again moves it to the front and leaves two rows, not
    // three, since a guid has one pending request at a time.
    EXPECT_EQ(guids(page), (std::vector<int64_t>{11, 22}));
    engine::Node* dialog = hud->getCurrentDialog();
    ASSERT_NE(tapTab(dialog, 1), nullptr);
    postNoFriends();  // the friends page's own request
    pending(33);
    // With another tab shown, the page keeps its two old rows although 33 is already pending.
    // Returning to the tab brings the list up to date.
    EXPECT_EQ(page->getList()->count(), 2);
    ASSERT_NE(tapTab(dialog, 2), nullptr);
    EXPECT_EQ(guids(page), (std::vector<int64_t>{33, 11, 22}));
}

TEST_F(FriendAuthPageTest, RowShowsTheRequestAndItsRequestersProfile) {
    // A name with mark-up shows literally; a cut sequence shows a replacement.
    pending(7, "<i>Ann</i>", 42);
    // The two bytes begin a three-byte UTF-8 sequence whose last byte is absent. The row is
    // expected to show one U+FFFD for both, the bytes EF BF BD.
    pending(8, std::string("Bo\xE4\xB8"), 5);
    pending(-1, "Nobody");
    FriendAuthPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getList()->count(), 3);
    // Newest first: the last request posted, with guid -1, is row 0 and the first, Ann's, is row
    // 2.
    FriendAuthItem* nobody = row(page, 0);
    FriendAuthItem* bo = row(page, 1);
    FriendAuthItem* ann = row(page, 2);
    EXPECT_EQ(text(ann, "13"), "<i>Ann</i>");
    EXPECT_EQ(text(ann, "8/1"), "42");
    EXPECT_EQ(text(bo, "13"), "Bo\xEF\xBF\xBD");
    EXPECT_EQ(text(nobody, "13"), "Nobody");
    // Profiles are asked for the real players only.
    std::vector<int64_t> asked;
    for (const auto& r : queuedWithId(1623)) asked.push_back(fieldAt<int64_t>(r, 4));
    EXPECT_EQ(std::count(asked.begin(), asked.end(), -1), 0);
    EXPECT_GE(std::count(asked.begin(), asked.end(), 7), 1);

    auto send = [](const std::vector<unsigned char>& r) { post(1624, r.data(), r.size()); };
    // No row has guid 99, so this answer must pass Ann's row by and leave its level at the "--"
    // shown before a profile arrives.
    send(profile(99, 9, 5, "Other", 0));
    EXPECT_EQ(text(ann, "17"), "--");
    struct Case {
        int64_t offline;
        bool online;
    };
    // A time of zero or below counts as online, so -5 behaves like 0. The alliance id changes
    // along with it: 5 in the offline case and 0 in the online ones, where "14/1" has to be hidden
    // although a name was sent.
    for (const Case& c : {Case{3600, false}, Case{0, true}, Case{-5, true}}) {
        SCOPED_TRACE(c.offline);
        ann->updateData();  // asks again and listens again
        send(profile(7, 9, c.online ? 0 : 5, "Orion Pact", c.offline));
        // The profile carries level 9 and the row shows one more, 10.
        EXPECT_EQ(text(ann, "17"), "10");
        EXPECT_EQ(text(ann, "14/2"), "Orion Pact");
        EXPECT_EQ(shown(ann, "14/1"), !c.online);
        EXPECT_EQ(shown(ann, "19"), c.online);
        EXPECT_EQ(shown(ann, "15"), !c.online);
        EXPECT_EQ(shown(ann, "16"), !c.online);
        // This profile leaves its number bytes at zero, so 42 can only be the number from the
        // request, which the answer must not overwrite.
        EXPECT_EQ(text(ann, "8/1"), "42");
    }
    // The two online cases came last and only hid "16"; its text is still the one written for 3600
    // seconds.
    EXPECT_EQ(text(ann, "16"), ZurEvadi::GetTimeFormat(3600));
}

TEST_F(FriendAuthPageTest, AnswerReachesTheServer) {
    testsupport::GameServerSession session;
    NetCtrl* net = NetCtrl::shareNetCtrl();
    // NetCtrl is a shared instance that outlives the test. It is put into the scene here to run
    // with the frames and has to be taken out again before the test ends.
    scene->addChild(net);
    ASSERT_TRUE(session.connect(net));
    frame();
    pending(4100, "Vega");
    FriendAuthPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getList()->count(), 1);
    ASSERT_TRUE(layouttouch::tapNode(row(page, 0)->FindControl("21")));
    ASSERT_TRUE(session.waitFor(1620));
    const std::vector<uint8_t> sent = session.got(1620)[0].bytes;
    // The session hands out uint8_t bytes while fieldAt reads the char records of the send queue,
    // hence the copy.
    const std::vector<char> bytes(sent.begin(), sent.end());
    EXPECT_EQ(fieldAt<int64_t>(bytes, 4), 4100);
    EXPECT_EQ(fieldAt<int32_t>(bytes, 12), 0);
    EXPECT_EQ(page->getList()->count(), 0);
    session.disconnect();
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}

TEST_F(FriendAuthPageTest, TheLoginTimeRequestBringsTheServersPendingRequests) {
    testsupport::GameServerSession session;
    NetCtrl* net = NetCtrl::shareNetCtrl();
    scene->addChild(net);
    ASSERT_TRUE(session.connect(net));
    session.server.setHandler(
        [](devserver::DevServer& s, const devserver::Record& r) { devserver::LoginScript::answerFriends(s, r); });
    frame();
    FriendInfoCtrl* friends = hub->GetFriendInfoCtrl();
    friends->RequestAuthInfo();
    ASSERT_TRUE(session.waitFor(1632));
    // The dialog is opened only after every pending request has arrived, so the page builds its
    // rows from the full list.
    ASSERT_TRUE(session.stepUntil([friends] {
        return friends->GetAllAuthInfo().size() == static_cast<size_t>(devserver::LoginScript::kPendingRequests);
    }));
    FriendAuthPage* page = openPage();
    ASSERT_NE(page, nullptr);
    frame();
    EXPECT_EQ(guids(page), (std::vector<int64_t>{devserver::LoginScript::kFirstRequester + 1,
                                                 devserver::LoginScript::kFirstRequester}));
    EXPECT_EQ(text(row(page, 0), "13"), "Deneb");
    // Row 1 is the requester with the lower guid, kFirstRequester; refusing it must leave one row.
    ASSERT_TRUE(layouttouch::tapNode(row(page, 1)->FindControl("20")));
    ASSERT_TRUE(session.waitFor(1620));
    EXPECT_EQ(page->getList()->count(), 1);
    session.disconnect();
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}
