// The friends dialog's Facebook page: only for a Facebook sign-in, the host
// asked under the wait box, rows in Facebook id order on each 2649, invites
// handed back to the host.
#include <string>
#include <vector>

#include "Common/Controls/SScale9ButtonList.h"
#include "Mail/MailTestSupport.h"
#include "Platform/InvokeHelper.h"
#include "UI/Friend/FriendFaceBookItem.h"
#include "UI/Friend/FriendFaceBookPage.h"
#include "UI/Friend/SFriendDialog.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/HostDouble.h"
#include "engine/LabelTTF.h"
#include "engine/Prefs.h"

using namespace mailtest;

namespace {

class FriendFaceBookPageTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        engine::Prefs::get().remove("LoginType");
        engine::HostDouble::get().clearCalls();
    }
    void TearDown() override {
        engine::Prefs::get().remove("LoginType");
        engine::HostDouble::get().resetForTest();
        MailTest::TearDown();
    }
    FriendFaceBookPage* openPage() {
        auto* page = dynamic_cast<FriendFaceBookPage*>(openTab(SFriendDialog::kDialogType, 4));
        if (page) frameUntil([page] { return page->getList() != nullptr; });
        engine::HostDouble::get().clearCalls();
        return page;
    }
    // The hint "4" as a player sees it: empty while hidden.
    static std::string hint(FriendFaceBookPage* page) {
        frame();
        engine::LabelTTF* label = nullptr;
        if (page->FindControl(&label, "4") == nullptr || !label->isVisible()) return "";
        return label->getString();
    }
    // The rows, drawn first so that they fill themselves.
    static std::vector<std::string> names(FriendFaceBookPage* page) {
        frame();
        std::vector<std::string> out;
        for (SScale9Button* b : page->getList()->getButtons())
            if (auto* row = dynamic_cast<FriendFaceBookItem*>(b)) out.push_back(text(row, "13"));
        return out;
    }
};

}  // namespace

TEST_F(FriendFaceBookPageTest, OnlyAFacebookSignInAsksTheHost) {
    FriendFaceBookPage* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(engine::Log::assertCount(), 0) << engine::Log::lastAssert();
    struct Case {
        int loginType;  // -1: nothing stored
        bool asks;
    };
    for (const Case& c : {Case{-1, false}, Case{4, false}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.loginType);
        if (c.loginType >= 0) engine::Prefs::get().setInt("LoginType", c.loginType);
        SWaitBox::hide();
        ASSERT_NE(tapTab(hud->getCurrentDialog(), 1), nullptr);
        postNoFriends();  // the friends page's own request
        engine::HostDouble::get().clearCalls();
        Alert::releaseInstance();
        ASSERT_EQ(tapTab(hud->getCurrentDialog(), 4), page);
        EXPECT_EQ(engine::HostDouble::get().hasCall("getFaceBookFriends"), c.asks);
        EXPECT_EQ(SWaitBox::isShown(), c.asks);
        EXPECT_EQ(toast(), c.asks ? "" : CCLocalizedString("FriendFaceBookPage0", "FriendFaceBookPage0"));
    }
}

TEST_F(FriendFaceBookPageTest, RowsFollowTheHostsListInIdOrderAndInvite) {
    FriendFaceBookPage* page = openPage();
    ASSERT_NE(page, nullptr);
    engine::Log::clear();
    InvokeHelper::invokeSetFaceBookFriendsNotInGame({"Cleo", "Abe", std::string("B\xC3")}, {"c", "a", "b"});
    EXPECT_EQ(names(page), (std::vector<std::string>{"Abe", "B\xEF\xBF\xBD", "Cleo"}));
    for (int i = 0; i < page->getList()->count(); ++i)
        EXPECT_EQ(page->getList()->GetButtonAtIndex(i)->getIndex(), i);
    // The log holds the count, never the friends.
    for (const std::string& line : engine::Log::texts()) {
        EXPECT_EQ(line.find("Cleo"), std::string::npos) << line;
        EXPECT_EQ(line.find("Abe"), std::string::npos) << line;
    }
    // A second answer replaces the rows.
    InvokeHelper::invokeSetFaceBookFriendsNotInGame({"Dan", "Eve"}, {"e", "d"});
    EXPECT_EQ(names(page), (std::vector<std::string>{"Eve", "Dan"}));
    auto* row = dynamic_cast<FriendFaceBookItem*>(page->getList()->GetButtonAtIndex(1));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(row->FindControl("14")));
    ASSERT_TRUE(engine::HostDouble::get().hasCall("inviteFBFriend"));
    EXPECT_EQ(engine::HostDouble::get().lastCall("inviteFBFriend").args,
              (std::vector<std::string>{"e"}));
    EXPECT_EQ(page->getList()->count(), 2);
    // No friend at all empties the list.
    InvokeHelper::invokeSetFaceBookFriendsNotInGame({}, {});
    frame();
    EXPECT_EQ(page->getList()->count(), 0);
}

TEST_F(FriendFaceBookPageTest, AnEmptyListSaysWhyInsteadOfStayingBlank) {
    // A guest, as the played account signs in: the toast, and the hint on the
    // page itself, which stays after the toast has gone.
    FriendFaceBookPage* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getList()->count(), 0);
    EXPECT_EQ(hint(page), CCLocalizedString("FriendFaceBookPage1", "FriendFaceBookPage1"));

    // Signed in through Facebook: no hint while the host is asked...
    engine::Prefs::get().setInt("LoginType", 1);
    ASSERT_NE(tapTab(hud->getCurrentDialog(), 1), nullptr);
    postNoFriends();
    ASSERT_EQ(tapTab(hud->getCurrentDialog(), 4), page);
    EXPECT_TRUE(SWaitBox::isShown());
    EXPECT_EQ(hint(page), "");
    // ...none when friends arrive, and one saying so when none is left to invite.
    InvokeHelper::invokeSetFaceBookFriendsNotInGame({"Abe"}, {"a"});
    frame();
    EXPECT_EQ(page->getList()->count(), 1);
    EXPECT_EQ(hint(page), "");
    InvokeHelper::invokeSetFaceBookFriendsNotInGame({}, {});
    frame();
    EXPECT_EQ(page->getList()->count(), 0);
    EXPECT_EQ(hint(page), CCLocalizedString("FriendFaceBookPage2", "FriendFaceBookPage2"));
}
