// The friends dialog tapped as a player taps it, on the project's own
// layouts: each tab switches pages (from the search page too), and the rows'
// refuse, add and invite buttons, tapped on their rows, send their requests;
// every control the pages show lies within reach.
#include <string>
#include <vector>

#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Mail/MailTestSupport.h"
#include "Platform/InvokeHelper.h"
#include "UI/Friend/FriendAuthItem.h"
#include "UI/Friend/FriendAuthPage.h"
#include "UI/Friend/FriendFaceBookItem.h"
#include "UI/Friend/FriendFaceBookPage.h"
#include "UI/Friend/FriendSearchItem.h"
#include "UI/Friend/FriendSearchPage.h"
#include "UI/Friend/SFriendDialog.h"
#include "engine/HostDouble.h"
#include "engine/Prefs.h"
#include "support/LayoutTouch.h"
#include "support/ReachCheck.h"
#include "support/ShippedStrings.h"

using namespace mailtest;

namespace {

// A recommended-players answer 1630 holding `guids`, each named "P<guid>".
std::vector<unsigned char> recommended(const std::vector<int64_t>& guids) {
    // Eight bytes of header and count, then 52 bytes a player: three guids make 164 bytes. In each
    // entry the name starts at 0 and the guid takes the last eight bytes, from 44. For the second
    // player that is byte 60 for the name and 104 for the guid.
    std::vector<unsigned char> r(8 + 52 * guids.size(), 0);
    const uint16_t length = static_cast<uint16_t>(r.size()), id = 1630;
    const int32_t count = static_cast<int32_t>(guids.size());
    std::memcpy(&r[0], &length, 2);
    std::memcpy(&r[2], &id, 2);
    std::memcpy(&r[4], &count, 4);
    for (size_t i = 0; i < guids.size(); ++i) {
        const std::string name = "P" + std::to_string(guids[i]);
        // Copied without a terminator; the zeros the buffer was filled with end the name.
        std::memcpy(&r[8 + 52 * i], name.data(), name.size());
        std::memcpy(&r[8 + 52 * i + 44], &guids[i], 8);
    }
    return r;
}

class FriendDialogTap : public MailTest {
protected:
    void TearDown() override {
        // The Facebook test stores a sign-in type and drives the host double. Both outlive the
        // fixture, so they are reset here lest a later test start out signed in.
        engine::Prefs::get().remove("LoginType");
        engine::HostDouble::get().resetForTest();
        MailTest::TearDown();
    }
    // Sets `dialog`, which page(), tapTab() and findings() use without a check. Tests therefore
    // assert on this result before calling them.
    SFriendDialog* open() {
        hud->showDialog(SFriendDialog::kDialogType, true);
        dialog = dynamic_cast<SFriendDialog*>(hud->getCurrentDialog());
        frameUntil([this] { return dialog && dialog->FindControl("2") && page(1) && page(1)->isVisible(); });
        return dialog;
    }
    engine::Node* page(int tab) const { return dialog->FindControl(("3/" + std::to_string(tab)).c_str()); }
    // Taps tab `tab` (1..4) of the bar and lets the page build; the friends
    // page's request for its list is answered.
    bool tapTab(int tab) {
        // Tabs are numbered from 1 but the buttons of the bar from 0, so tab 4 is button 3. The
        // tap goes to the button's place on screen, as a touch would, and a tap that fails ends in
        // false.
        auto* bar = dynamic_cast<SScale9RadioButtonList*>(dialog->FindControl("2"));
        if (bar == nullptr || !layouttouch::tapNode(bar->GetButtonAtIndex(tab - 1))) return false;
        frameUntil([this, tab] { return page(tab)->isVisible(); });
        frame();
        frame();
        // Posted only while the wait box really waits for 1606; the other tabs do not ask for it
        // and must not get an answer they did not request.
        if (SWaitBox::waitingFor() == 1606) postNoFriends();  // the friends page's own request
        return true;
    }
    // Returns the number of the one visible page, 0 when none is visible and -1 when several are.
    // With pages 1 and 3 both visible, `shown` becomes 1 and then -1, so a page left standing
    // behind another fails the test.
    int shownPage() const {
        int shown = 0;
        for (int tab = 1; tab <= 4; ++tab)
            if (page(tab)->isVisible()) shown = shown ? -1 : tab;
        return shown;
    }
    // The text is empty when every control lies within reach, so comparing with "" prints the
    // findings themselves on failure.
    std::string findings(const std::string& what) {
        return reachcheck::describe("SFriendDialog " + what, reachcheck::check(dialog));
    }
    SFriendDialog* dialog = nullptr;
};

}  // namespace

TEST_F(FriendDialogTap, EachTabSwitchesPagesFromTheSearchPage) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(shownPage(), 1);
    for (int tab : {1, 2, 4}) {
        SCOPED_TRACE(tab);
        // Each round goes back to the search page first, so tabs 1, 2 and 4 are all reached from
        // page 3 and not from one another.
        ASSERT_TRUE(tapTab(3));
        ASSERT_EQ(shownPage(), 3);
        EXPECT_EQ(findings("search page"), "");
        ASSERT_TRUE(tapTab(tab));
        EXPECT_EQ(shownPage(), tab);
    }
    // Nothing on the search row took those taps: no keyboard, no search.
    EXPECT_TRUE(queuedWithId(1629).empty());
}

TEST_F(FriendDialogTap, AddOnASearchRowSendsTheRequest) {
    hub->GetFriendInfoCtrl()->SetSearchPlayerInfoType(1);
    const std::vector<unsigned char> answer = recommended({21, 22, 23});
    // The answer arrives before the dialog is opened, so the search page has to build its three
    // rows from the stored players.
    post(1630, answer.data(), answer.size());
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(tapTab(3));
    auto* search = dynamic_cast<FriendSearchPage*>(page(3));
    ASSERT_NE(search, nullptr);
    ASSERT_EQ(search->getList()->count(), 3);
    EXPECT_EQ(findings("search page rows"), "");
    NetCtrl::shareNetCtrl()->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(
        dynamic_cast<FriendSearchItem*>(search->getList()->GetButtonAtIndex(1))->FindControl("20")));
    const auto sent = queuedWithId(1601);
    ASSERT_EQ(sent.size(), 1u);
    // Row 1 holds the second player, 22. A tap landing on a neighbouring row would send 21 or 23
    // instead.
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), 22);
}

TEST_F(FriendDialogTap, RefuseOnARequestRowSendsTheAnswer) {
    for (int64_t guid : {11, 12}) {
        MSG_RESP_ADDFRIENDAUTH auth;
        // Zeroing starts after the first four bytes, which the constructor may have filled; the
        // zeros also end the five-letter name below.
        std::memset(reinterpret_cast<char*>(&auth) + 4, 0, sizeof(auth) - 4);
        auth.guid = guid;
        std::memcpy(auth.name, "Asker", 5);
        post(1619, &auth, sizeof(auth));
    }
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(tapTab(2));
    auto* requests = dynamic_cast<FriendAuthPage*>(page(2));
    ASSERT_NE(requests, nullptr);
    ASSERT_EQ(requests->getList()->count(), 2);
    EXPECT_EQ(findings("requests page rows"), "");
    auto* row = dynamic_cast<FriendAuthItem*>(requests->getList()->GetButtonAtIndex(0));
    ASSERT_NE(row, nullptr);
    // Taken from the row before the tap, since refusing removes the row from the list.
    const int64_t guid = row->getUserInfo().guid;
    NetCtrl::shareNetCtrl()->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(row->FindControl("20")));
    const auto sent = queuedWithId(1620);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), guid);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 12), 1);
    EXPECT_EQ(requests->getList()->count(), 1);
}

TEST_F(FriendDialogTap, InviteOnAFacebookRowHandsTheFriendToTheHost) {
    // The sign-in type has to be stored before the tab is tapped: the page reads it when it is
    // shown and asks the host only for type 1.
    engine::Prefs::get().setInt("LoginType", 1);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(tapTab(4));
    auto* facebook = dynamic_cast<FriendFaceBookPage*>(page(4));
    ASSERT_NE(facebook, nullptr);
    // Names and ids come as two lists matched by position, so row 1 is Cleo with id "c". The
    // invite must hand over that id and not the name.
    InvokeHelper::invokeSetFaceBookFriendsNotInGame({"Abe", "Cleo"}, {"a", "c"});
    frame();
    ASSERT_EQ(facebook->getList()->count(), 2);
    EXPECT_EQ(findings("Facebook page rows"), "");
    // Drops the calls made while the page opened, leaving only those the tap causes.
    engine::HostDouble::get().clearCalls();
    ASSERT_TRUE(layouttouch::tapNode(
        dynamic_cast<FriendFaceBookItem*>(facebook->getList()->GetButtonAtIndex(1))->FindControl("14")));
    ASSERT_TRUE(engine::HostDouble::get().hasCall("inviteFBFriend"));
    EXPECT_EQ(engine::HostDouble::get().lastCall("inviteFBFriend").args, (std::vector<std::string>{"c"}));
}

TEST_F(FriendDialogTap, EachRowsCaptionsStandClearOfTheFiguresTheyName) {
    // Kept alive to the end of the test, because the widths measured below depend on the texts the
    // captions show.
    shippedstrings::Scope strings;
    MSG_RESP_ADDFRIENDAUTH auth;
    std::memset(reinterpret_cast<char*>(&auth) + 4, 0, sizeof(auth) - 4);
    auth.guid = 11;
    auth.level = 20;
    std::memcpy(auth.name, "Asker", 5);
    post(1619, &auth, sizeof(auth));
    hub->GetFriendInfoCtrl()->SetSearchPlayerInfoType(1);
    const std::vector<unsigned char> answer = recommended({21});
    post(1630, answer.data(), answer.size());
    ASSERT_NE(open(), nullptr);
    struct Case {
        int tab;
        const char* caption;
        const char* figure;
    };
    // Each tab comes up twice, once for each pair of controls, so the second tap falls on the tab
    // already shown and must leave its page visible.
    for (const Case& c : {Case{2, "22", "17"}, Case{2, "8/2", "8/1"}, Case{3, "22", "17"}, Case{3, "8/2", "8/1"}}) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + c.caption);
        ASSERT_TRUE(tapTab(c.tab));
        SScale9ButtonList* list = nullptr;
        // At most one of the two casts succeeds for a page: tab 2 gives the requests list and tab
        // 3 the search list. If neither fits, `list` stays null and the assert below stops the
        // test.
        if (auto* requests = dynamic_cast<FriendAuthPage*>(page(c.tab))) list = requests->getList();
        if (auto* search = dynamic_cast<FriendSearchPage*>(page(c.tab))) list = search->getList();
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->count(), 1);
        auto* row = dynamic_cast<FriendPlayerRow*>(list->GetButtonAtIndex(0));
        ASSERT_NE(row, nullptr);
        // The row builds its controls after it is in the list, so the lookups below have to wait
        // for them.
        frameUntil([row] { return row->FindControl("8/1") != nullptr; });
        engine::Node* caption = row->FindControl(c.caption);
        engine::Node* figure = row->FindControl(c.figure);
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(figure, nullptr);
        const engine::Rect2 a = layouttouch::worldRect(caption);
        const engine::Rect2 b = layouttouch::worldRect(figure);
        // An empty caption has no width and would pass the distance check without proving
        // anything. With a real one ending at x 100, its figure may start at 104 but not at 103.
        EXPECT_GT(a.size.width, 0.f);
        // A space's width at least between the caption and its figure.
        EXPECT_GE(b.getMinX() - a.getMaxX(), 4.f) << a.getMaxX() << " against " << b.getMinX();
    }
}
