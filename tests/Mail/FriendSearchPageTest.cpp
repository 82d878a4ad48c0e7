// The friends dialog's search page: the refusals before a search, the search
// and refresh requests with their cool-downs, answer 1630 bounded by what the
// record holds, the 1631 error texts, and adding a recommended player; the
// suggestions, a search and an addition against the devserver at the end.
#include <string>
#include <vector>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Mail/MailTestSupport.h"
#include "UI/Friend/FriendSearchItem.h"
#include "UI/Friend/FriendSearchPage.h"
#include "UI/Friend/SFriendDialog.h"
#include "UI/MsgBox/SWaitBox.h"
#include "LoginScript.h"
#include "support/GameServerSession.h"

using namespace mailtest;

namespace {

struct Player {
    int64_t guid;
    std::string name;
    int32_t level = 0;  // at 36, shown in the row's "8/1"
};

// An answer 1630 holding `players` and saying `said` entries.
std::vector<unsigned char> found(const std::vector<Player>& players, int32_t said) {
    // The size follows the entries really held, while `said` is written as given, so a test can
    // make the two disagree: two players give 8 + 104 = 112 bytes whatever `said` is. The 16-bit
    // length holds up to 1260 players.
    std::vector<unsigned char> r(8 + 52 * players.size(), 0);
    const uint16_t length = static_cast<uint16_t>(r.size()), id = 1630;
    std::memcpy(&r[0], &length, 2);
    std::memcpy(&r[2], &id, 2);
    std::memcpy(&r[4], &said, 4);
    for (size_t i = 0; i < players.size(); ++i) {
        unsigned char* e = &r[8 + 52 * i];
        // The name is cut at 32 bytes and bytes 32 to 35 of the entry stay zero, so even a full
        // name is terminated.
        std::memcpy(e, players[i].name.data(), std::min<size_t>(players[i].name.size(), 32));
        std::memcpy(e + 36, &players[i].level, 4);
        std::memcpy(e + 44, &players[i].guid, 8);
    }
    return r;
}

// Delivers the record to the client as an incoming answer; nothing goes into the send queue.
void send(const std::vector<unsigned char>& r) {
    post(1630, r.data(), r.size());
}

class FriendSearchPageTest : public MailTest {
protected:
    // Null if the dialog or its third tab does not show. The wait for the list is bounded, so a
    // page can come back whose list is still null.
    FriendSearchPage* openPage() {
        auto* page = dynamic_cast<FriendSearchPage*>(openTab(SFriendDialog::kDialogType, 3));
        if (page) frameUntil([page] { return page->getList() != nullptr; });
        return page;
    }
    // Taps "search" or "refresh" on the search row.
    static bool tapSearch(FriendSearchPage* page) { return layouttouch::tapNode(page->FindControl("1/4/2")); }
    static bool tapRefresh(FriendSearchPage* page) {
        return layouttouch::tapNode(page->FindControl("1/4/3"));
    }
    // Leaves the page for the friends tab and comes back to it.
    bool reopen() {
        engine::Node* dialog = hud->getCurrentDialog();
        if (tapTab(dialog, 1) == nullptr) return false;
        // The friends tab raises a wait box that takes every touch; without this answer the tap
        // back to tab 3 would not reach the bar.
        postNoFriends();  // the friends page's own request
        return tapTab(dialog, 3) != nullptr;
    }
    // The rows in the list, drawn first so that they fill themselves.
    static std::vector<std::string> names(FriendSearchPage* page) {
        frame();
        std::vector<std::string> out;
        for (SScale9Button* b : page->getList()->getButtons())
            if (auto* row = dynamic_cast<FriendSearchItem*>(b)) out.push_back(text(row, "13"));
        return out;
    }
    static std::string label(FriendSearchPage* page, const char* path) {
        auto* button = dynamic_cast<CMScale9Button*>(page->FindControl(path));
        // A missing button gives "?", so the comparison fails with a readable value instead of
        // crashing on null.
        return button ? button->getLabel() : "?";
    }
};

}  // namespace

TEST_F(FriendSearchPageTest, RefusalsBeforeASearchSendNothing) {
    FriendSearchPage* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(engine::Log::assertCount(), 0) << engine::Log::lastAssert();
    // Makes 4242 the player's own id, which the last case below searches for.
    hub->getPlayerInfo()->qelId = 4242;
    struct Case {
        const char* text;
        const char* toast;
    };
    // Empty text and a single character have toasts of their own. The other three share one: "abc"
    // has no leading digits, "00" comes to 0, and "4242" is the player's own id.
    for (const Case& c : {Case{"", "FriendText7"}, Case{"7", "FriendText37"}, Case{"abc", "FriendText10"},
                          Case{"00", "FriendText10"}, Case{"4242", "FriendText10"}}) {
        SCOPED_TRACE(c.text);
        // Three cases in a row expect the same toast, so an old one left standing would let a
        // later case pass without any refusal.
        Alert::releaseInstance();
        NetCtrl::shareNetCtrl()->clearSendPool();
        page->getTextField()->setString(c.text);
        ASSERT_TRUE(tapSearch(page));
        EXPECT_EQ(toast(), CCLocalizedString(c.toast, c.toast));
        EXPECT_TRUE(queuedWithId(1629).empty());
        // A refusal must not start the cool-down, or the next case would be refused for that
        // reason instead of its own.
        EXPECT_EQ(page->getSearchDelayTime(), 0);
    }
}

TEST_F(FriendSearchPageTest, SearchSendsTheLeadingDigitsAndCoolsDown) {
    FriendSearchPage* page = openPage();
    ASSERT_NE(page, nullptr);
    page->getTextField()->setString("42x");
    ASSERT_TRUE(tapSearch(page));
    const auto sent = queuedWithId(1629);
    ASSERT_EQ(sent.size(), 1u);
    // 4 bytes of length and id, 1 byte, 8 for the number and 32 for the text make 45.
    EXPECT_EQ(sent[0].size(), 45u);
    EXPECT_EQ(sent[0][4], 0);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 5), 42);
    // The number is only the leading digits, but the text goes out as typed, "x" included.
    EXPECT_EQ(std::string(sent[0].data() + 13), "42x");
    EXPECT_TRUE(SWaitBox::isShown());
    EXPECT_EQ(page->getListType(), FriendSearchPage::kSearchResults);
    EXPECT_EQ(text(page, "5/1/2"), CCLocalizedString("FriendSearchPage_3", "FriendSearchPage_3"));
    auto* search = dynamic_cast<CMScale9Button*>(page->FindControl("1/4/2"));
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(search->getEnabled());
    const std::string cooling = CCLocalizedString("FriendSearchPage_1", "FriendSearchPage_1");
    EXPECT_EQ(label(page, "1/4/2"), ZurEvadi::stringWithFormat(cooling.c_str(), 100));
    page->updateDelayTime(0.1f);  // the cool-down's timer tick, called as the scheduler calls it
    EXPECT_EQ(page->getSearchDelayTime(), 99);
    // 99 ticks of a tenth of a second are 9.9 seconds and the label says 10, so the rest is not
    // simply cut off to 9.
    EXPECT_EQ(label(page, "1/4/2"), ZurEvadi::stringWithFormat(cooling.c_str(), 10));
    // Nobody found: the answer ends the wait box over the page.
    send(found({}, 0));
    EXPECT_FALSE(SWaitBox::isShown());
    // Drops whatever toast the empty answer raised, so the one read below can only come from the
    // second tap.
    Alert::releaseInstance();
    // During the cool-down: refused, counts untouched; the refresh runs on its own.
    NetCtrl::shareNetCtrl()->clearSendPool();
    // The button reports itself disabled, yet the tap still reaches the page, which answers with a
    // toast instead of staying silent.
    ASSERT_TRUE(tapSearch(page));
    EXPECT_EQ(toast(), CCLocalizedString("FriendText9", "FriendText9"));
    EXPECT_TRUE(queuedWithId(1629).empty());
    EXPECT_EQ(page->getSearchDelayTime(), 99);
    ASSERT_TRUE(tapRefresh(page));
    EXPECT_EQ(queuedWithId(1633).size(), 1u);
    EXPECT_EQ(page->getRefreshDelayTime(), 100);
    // One call counts both cool-downs down: 99 ticks take the search from 99 to 0 and the refresh,
    // started a tick later, from 100 to 1.
    for (int i = 0; i < 99; ++i) page->updateDelayTime(0.1f);
    EXPECT_TRUE(search->getEnabled());
    EXPECT_EQ(label(page, "1/4/2"), CCLocalizedString("FriendSearchPage_0", "FriendSearchPage_0"));
    EXPECT_EQ(page->getRefreshDelayTime(), 1);
}

TEST_F(FriendSearchPageTest, LongSearchTextIsCutAtAWholeCharacter) {
    FriendSearchPage* page = openPage();
    ASSERT_NE(page, nullptr);
    // Grows to 2 + 13 * 3 = 41 bytes, more than the 32-byte field can take.
    std::string text = "12";
    while (text.size() < 40) text += "\xE6\x98\x9F";  // three-byte characters
    page->getTextField()->setString(text.c_str());
    ASSERT_TRUE(tapSearch(page));
    const auto sent = queuedWithId(1629);
    ASSERT_EQ(sent.size(), 1u);
    // The field may be full with no terminator, so the read stops at 32 bytes.
    const std::string field(sent[0].data() + 13, strnlen(sent[0].data() + 13, 32));
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 5), 12);
    EXPECT_LE(field.size(), 32u);
    // After the two digits only whole three-byte characters may follow, so lengths such as 29 and
    // 32 pass, while 30 or 31 would mean a split character.
    EXPECT_EQ((field.size() - 2) % 3, 0u) << field.size();
    EXPECT_EQ(text.compare(0, field.size(), field), 0);
}

TEST_F(FriendSearchPageTest, AnswerRowsAreBoundedByTheRecord) {
    FriendSearchPage* page = openPage();
    ASSERT_NE(page, nullptr);
    page->getTextField()->setString("42");
    ASSERT_TRUE(tapSearch(page));
    // The record claims six entries but its 112 bytes hold two, (112 - 8) / 52, and only those may
    // become rows. The markup in the first name must show as plain text.
    send(found({{7, "<i>Ann</i>", 12}, {8, "Bo"}}, 6));
    EXPECT_EQ(names(page), (std::vector<std::string>{"<i>Ann</i>", "Bo"}));
    // The record's number at 36 is the player's level, and its caption says so.
    auto* first = dynamic_cast<FriendSearchItem*>(page->getList()->getButtons().at(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first, "8/1"), "12");
    EXPECT_EQ(text(first, "8/2"), CCLocalizedString("FriendSearchItem_1", "FriendSearchItem_1"));
    // An answer with players in it also empties the search field.
    EXPECT_EQ(page->getTextField()->getString(), "");
    // Rows already there stay; guid -1 is skipped; a negative count adds nothing.
    send(found({{9, "Cy"}, {-1, "Nobody"}, {10, "Di"}}, 3));
    EXPECT_EQ(names(page).size(), 4u);
    // Clears the way for the toast that the negative count has to raise.
    Alert::releaseInstance();
    send(found({{11, "Ed"}}, -4));
    EXPECT_EQ(names(page).size(), 4u);
    EXPECT_EQ(toast(), CCLocalizedString("FriendText10", "FriendText10"));
    // "7" is the empty list's hint, hidden as long as there are rows.
    EXPECT_FALSE(page->FindControl("7")->isVisible());
    // Hiding drops search results; showing again leaves the list empty, and
    // its hint says how to fill it.
    ASSERT_TRUE(reopen());
    EXPECT_EQ(page->getList()->count(), 0);
    EXPECT_TRUE(page->FindControl("7")->isVisible());
    EXPECT_EQ(text(page, "7"), CCLocalizedString("FriendSearchPage_7", "FriendSearchPage_7"));
    // While a search is awaited the hint stands aside.
    page->getTextField()->setString("42");
    // The first search's cool-down may still be running, and a refused tap would start no search
    // to hide the hint.
    page->setSearchDelayTime(0);
    ASSERT_TRUE(tapSearch(page));
    EXPECT_FALSE(page->FindControl("7")->isVisible());
}

TEST_F(FriendSearchPageTest, ErrorCodesToastAndCloseTheWaitBox) {
    FriendSearchPage* page = openPage();
    ASSERT_NE(page, nullptr);
    struct Case {
        int32_t code;
        const char* toast;
    };
    // Code 7 has no text of its own: no toast appears, but the wait box must still close.
    for (const Case& c : {Case{1, "FriendText10"}, Case{2, "FriendText9"}, Case{3, "FriendText39"}, Case{7, ""}}) {
        SCOPED_TRACE(c.code);
        Alert::releaseInstance();
        // Shown by hand, since no search was sent. It waits for 1630, so the test also proves that
        // the error record 1631 ends a wait for the regular answer.
        SWaitBox::show(1630, 10.f);
        std::vector<unsigned char> r(8, 0);
        r[0] = 8;
        r[2] = 1631 & 0xFF;
        r[3] = 1631 >> 8;
        std::memcpy(&r[4], &c.code, 4);
        post(1631, r.data(), r.size());
        EXPECT_EQ(toast(), *c.toast ? CCLocalizedString(c.toast, c.toast) : std::string());
        EXPECT_FALSE(SWaitBox::isShown());
    }
}

TEST_F(FriendSearchPageTest, AddingARecommendedPlayerDropsTheRowAndTheStoredEntry) {
    FriendInfoCtrl* friends = hub->GetFriendInfoCtrl();
    // Type 1 makes the controller keep the next 1630 as recommendations. It is set by hand because
    // no refresh is tapped here, and it has to come before the answer.
    friends->SetSearchPlayerInfoType(1);
    send(found({{21, "Ann"}, {22, "Bo"}, {23, "Cy"}}, 3));
    ASSERT_EQ(friends->GetFriendIntroduceInfo().size(), 3u);
    // Opened only after the answer arrived, so the rows must come from the controller's stored
    // list, not from the message itself.
    FriendSearchPage* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(names(page), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    EXPECT_EQ(text(page, "5/1/2"), CCLocalizedString("FriendSearchPage_2", "FriendSearchPage_2"));
    NetCtrl::shareNetCtrl()->clearSendPool();
    auto* bo = dynamic_cast<FriendSearchItem*>(page->getList()->GetButtonAtIndex(1));
    ASSERT_NE(bo, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(bo->FindControl("20")));
    const auto sent = queuedWithId(1601);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), 22);
    // No reply to 1601 has been posted, so the row and the stored entry go as soon as the request
    // is queued.
    EXPECT_EQ(names(page), (std::vector<std::string>{"Ann", "Cy"}));
    EXPECT_EQ(friends->GetFriendIntroduceInfo().size(), 2u);
    EXPECT_FLOAT_EQ(page->getList()->getRealPoint(), 0.f);
    // Showing the page again does not bring the player back.
    ASSERT_TRUE(reopen());
    EXPECT_EQ(names(page), (std::vector<std::string>{"Ann", "Cy"}));
}

TEST_F(FriendSearchPageTest, SuggestionsSearchAndAddReachTheServer) {
    testsupport::GameServerSession session;
    NetCtrl* net = NetCtrl::shareNetCtrl();
    scene->addChild(net);
    ASSERT_TRUE(session.connect(net));
    // The login script gets each record first; an addition it leaves unanswered is answered here
    // with result 0.
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (!devserver::LoginScript::answerFriends(s, r) && r.id == 1601)
            s.sendBytes(devserver::LoginScript::addFriendResultRecord(0));
    });
    frame();
    FriendInfoCtrl* friends = hub->GetFriendInfoCtrl();
    FriendSearchPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tapRefresh(page));
    ASSERT_TRUE(session.waitFor(1633));
    // waitFor only tells that the server has the request. The answer comes back later, so the
    // client is stepped until its store is full.
    ASSERT_TRUE(session.stepUntil([friends] {
        return friends->GetFriendIntroduceInfo().size() == static_cast<size_t>(devserver::LoginScript::kSuggestedPlayers);
    }));
    EXPECT_EQ(names(page), (std::vector<std::string>{"Mira", "Castor", "Pollux"}));

    // Found by id; an unknown id is refused by code 1.
    page->getTextField()->setString(std::to_string(devserver::LoginScript::kFirstSuggested + 1).c_str());
    ASSERT_TRUE(tapSearch(page));
    ASSERT_TRUE(session.waitFor(1629));
    // The search raised the wait box and the answer takes it down, which marks the moment when the
    // rows can be read.
    ASSERT_TRUE(session.stepUntil([page] { return !SWaitBox::isShown(); }));
    // Search results replace the suggestions in the list instead of joining them.
    EXPECT_EQ(names(page), (std::vector<std::string>{"Castor"}));
    auto* castor = dynamic_cast<FriendSearchItem*>(page->getList()->GetButtonAtIndex(0));
    ASSERT_NE(castor, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(castor->FindControl("20")));
    ASSERT_TRUE(session.waitFor(1601));
    int64_t guid = 0;
    // The guid starts at byte 4, which need not be aligned for a 64-bit read, so it is copied out.
    std::memcpy(&guid, session.got(1601)[0].bytes.data() + 4, 8);
    EXPECT_EQ(guid, devserver::LoginScript::kFirstSuggested + 1);
    // Runs off the whole cool-down of 100 ticks; otherwise the next tap would be refused on the
    // spot and never reach the server.
    for (int i = 0; i < 100; ++i) page->updateDelayTime(0.1f);
    page->getTextField()->setString("9999");
    ASSERT_TRUE(tapSearch(page));
    // The session keeps the earlier records, so the second search shows as a count of two.
    ASSERT_TRUE(session.stepUntil([&session] { return session.got(1629).size() == 2u; }));
    // The refusal arrives some time after the request, so the toast is awaited rather than read at
    // once.
    ASSERT_TRUE(session.stepUntil([] { return toast() == CCLocalizedString("FriendText10", "FriendText10"); }));
    EXPECT_FALSE(SWaitBox::isShown());

    session.disconnect();
    // The shared NetCtrl leaves the scene with its scheduled work stopped before the servers go;
    // the instance itself is released in the fixture's TearDown.
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}
