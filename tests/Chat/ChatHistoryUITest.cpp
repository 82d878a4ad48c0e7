// The chat history window and the private chat window against a real game
// server: tabs over channels, capped lists, the unread icon, the menu and
// its actions, a refused post, the map-area step and the private window's
// conversation filter and its way back.
#include <string>
#include <vector>

#include "ChatScreenTestSupport.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Controls/SSPopMenu.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "DataCtrl/GalaxyMapRecords.h"
#include "UI/Chat/ChatHistoryUI.h"
#include "UI/Chat/ChatInfoItemBase.h"
#include "UI/Chat/ChatInputBar.h"
#include "UI/Chat/ChatMsgContPanel.h"
#include "UI/Chat/ChatWhisperUI.h"
#include "UI/Dialog/SDialogBack.h"
#include "engine/DrawRecorder.h"

namespace {

using chatscreen::at;
using chatscreen::ChatScreenTest;
using chatscreen::kBob;
using chatscreen::kEve;
using chatscreen::kMe;
using chatscreen::Line;

// Drives the history window and the private window through taps while a test server relays the
// chat lines. A test sends lines from the server, waits until the client has announced each one,
// and then reads the lists, the menu or the open dialog. Requests go the other way: a tap sends a
// record, which is read back from what the server received. The counter on notification 2635 ties
// both sides together, so it has to be registered before any line is sent.
class ChatHistoryUITest : public ChatScreenTest {
protected:
    void SetUp() override {
        ChatScreenTest::SetUp();
        ASSERT_TRUE(connect());
        posts = new Counter();
        engine::Notifier::get().addObserver(posts, ENGINE_NOTIFY(Counter::onPost), "2635");
    }
    // The counter stops observing before it is released, so no notification can reach it
    // afterwards. It belongs to the fixture, which created it.
    void TearDown() override {
        engine::Notifier::get().removeAllObservers(posts);
        posts->release();
        ChatScreenTest::TearDown();
    }
    // Forty frames let the dialog finish opening. The result is null if the current dialog is of
    // another type.
    ChatHistoryUI* open() {
        hud->showDialog(ChatHistoryUI::kDialogType, true);
        frames(40);
        return dynamic_cast<ChatHistoryUI*>(hud->getCurrentDialog());
    }
    // The server sends the lines; frames run until each was stored and announced.
    bool lines(const std::vector<Line>& all) {
        // The target is taken from the current count before anything is sent, so a quick answer
        // cannot be missed and earlier lines do not count.
        const int want = posts->posts + static_cast<int>(all.size());
        for (const Line& l : all)
            if (!session.server.sendBytes(l.bytes())) return false;
        return stepUntil([&] { return posts->posts >= want; });
    }
    // The third value of the sender is a second id, set to guid + 1 so that a test can tell the
    // two ids apart.
    static Line from(int64_t guid, const char* name, int channel, const std::string& text) {
        return Line().channel(channel).from(guid, name, guid + 1).text(text);
    }
    // Channel 3 is the private channel, so unlike a public line this one names a receiver as well.
    static Line whisper(int64_t sender, const char* sname, int64_t receiver, const char* rname,
                        const char* text) {
        return Line().channel(3).from(sender, sname, sender + 1).to(receiver, rname, receiver + 1).text(text);
    }
    static std::vector<engine::Node*> rows(SScale9ButtonList* list) {
        std::vector<engine::Node*> out(list->getButtons().begin(), list->getButtons().end());
        return out;
    }
    bool tapMenuItem(ChatHistoryUI* window, int tag) {
        frames(5);  // the menu's unroll
        return layouttouch::tapNode(window->getPopMenu()->getItemByTag(tag));
    }
    // Taps the first link (the sender's name) of row `index` of the list where it is drawn.
    static bool tapNameLink(SScale9ButtonList* list, int index) {
        auto* row = dynamic_cast<ChatInfoItemBase*>(list->GetButtonAtIndex(index));
        if (row == nullptr || row->getTextPanel() == nullptr) return false;
        // A label with a nonzero tag is a link. The first one in the row is the sender's name.
        for (engine::LabelTTF* label : row->getTextPanel()->getLabels())
            if (label->getTag() != 0) return layouttouch::tapNode(label);
        // Reports the row's markup, so a failure shows what was drawn in place of the link.
        ADD_FAILURE() << "no link among " << row->getTextPanel()->getLabels().size() << " labels of "
                      << row->getTextMarkup();
        return false;
    }
    // The last record of that id the server got.
    std::vector<char> sentBytes(int id) const {
        // Returns a copy of the newest record, or nothing if none came. Callers first wait for the
        // id, because reading fields needs the full record.
        const std::vector<devserver::Record> all = session.got(id);
        if (all.empty()) return {};
        return std::vector<char>(all.back().bytes.begin(), all.back().bytes.end());
    }
    Counter* posts = nullptr;
};

}  // namespace

TEST_F(ChatHistoryUITest, ListsAreCappedAndAPrivateLineMakesTheFourthTabBlink) {
    ChatHistoryUI* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getCurrentChannel(), 0);
    // Tab keys count from 1 and channels from 0, so channel 0 belongs to tab 1.
    EXPECT_EQ(window->getSelectedTabKey(), 1);
    ASSERT_NE(window->getPublicList(), nullptr);
    EXPECT_EQ(window->getPublicList()->count(), 0);  // an empty store
    EXPECT_FALSE(window->isCorrectingScroll());
    EXPECT_FALSE(window->getTabButton(3)->isEnabled());  // no alliance

    std::vector<Line> many;
    for (int i = 0; i < 45; ++i) many.push_back(from(kBob, "Bob", 0, "line " + std::to_string(i)));
    ASSERT_TRUE(lines(many));
    SScale9ButtonList* list = window->getPublicList();
    EXPECT_EQ(list->count(), 40);
    auto* first = dynamic_cast<ChatInfoItemBase*>(list->GetButtonAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->getTextMarkup().find("line 5"), std::string::npos);
    // A line of channel 5 is listed on tab 1, one of channel 1 is not.
    ASSERT_TRUE(lines({from(kBob, "Bob", 5, "five"), from(kBob, "Bob", 1, "one")}));
    auto* last = dynamic_cast<ChatInfoItemBase*>(list->getButtons().back());
    // The line of channel 1 was sent later and has been stored too, yet "five" is still last: the
    // other channel is filtered out of this list.
    EXPECT_NE(last->getTextMarkup().find("five"), std::string::npos);
    EXPECT_EQ(list->count(), 40);

    ASSERT_NE(window->getNewWhisperIcon(), nullptr);
    EXPECT_FALSE(window->getNewWhisperIcon()->isVisible());
    // The private line arrives while tab 1 is open. It must not switch the tab, only show the
    // icon, whose one running action is the blinking.
    ASSERT_TRUE(lines({whisper(kEve, "Eve", kMe, "Me", "psst")}));
    EXPECT_TRUE(window->getNewWhisperIcon()->isVisible());
    EXPECT_EQ(window->getNewWhisperIcon()->numberOfRunningActions(), 1);
    // Tab 4 lists the conversation and hides the icon.
    ASSERT_TRUE(layouttouch::tapNode(window->getTabButton(4)));
    // Tab 4 shows channel 3, whose rows live in a list of their own, apart from the public one.
    EXPECT_EQ(window->getCurrentChannel(), 3);
    EXPECT_FALSE(window->getNewWhisperIcon()->isVisible());
    EXPECT_EQ(window->getPrivateList()->count(), 1);
    EXPECT_EQ(window->getCurrentList(), window->getPrivateList());
}

TEST_F(ChatHistoryUITest, SenderNameAndTextEachDrawInTheirOwnBar) {
    ChatHistoryUI* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(lines({from(kBob, "Bob", 0, "hello there")}));
    auto* row = dynamic_cast<ChatInfoItemBase*>(window->getPublicList()->GetButtonAtIndex(0));
    ASSERT_NE(row, nullptr);
    engine::Node* nameBar = row->FindControl("3");
    engine::Node* textBar = row->FindControl("4");
    ASSERT_NE(nameBar, nullptr);
    ASSERT_NE(textBar, nullptr);
    engine::DrawRecorder& recorder = engine::DrawRecorder::get();
    recorder.setEnabled(true);
    // Clearing before a single frame leaves only that frame's records, so each text is counted as
    // drawn once.
    recorder.clear();
    frames(1);
    // The texts drawn inside each bar, by the bar they belong to.
    int names = 0, texts = 0;
    for (const engine::DrawRecord& r : recorder.records()) {
        engine::Node* n = r.node.get();
        if (r.kind != "label" || n == nullptr || r.name.empty()) continue;
        // Climbs from the label through its parents until one of the two bars is found. Labels
        // outside both bars are passed over.
        for (engine::Node* p = n; p != nullptr; p = p->getParent()) {
            if (p != nameBar && p != textBar) continue;
            const engine::Rect2 own = layouttouch::worldRect(p);
            const engine::Rect2 other = layouttouch::worldRect(p == nameBar ? textBar : nameBar);
            (p == nameBar ? names : texts) += 1;
            // Half a unit of tolerance absorbs rounding at the bar's edges.
            EXPECT_TRUE(r.worldBox.getMinY() >= own.getMinY() - 0.5f && r.worldBox.getMaxY() <= own.getMaxY() + 0.5f)
                << r.name << " at y " << r.worldBox.getMinY() << ".." << r.worldBox.getMaxY() << " outside its bar "
                << own.getMinY() << ".." << own.getMaxY();
            EXPECT_FALSE(r.worldBox.intersectsRect(other)) << r.name << " over the other bar";
            break;
        }
    }
    // Without these two checks the test would pass even if neither bar had drawn a text.
    EXPECT_GT(names, 0);
    EXPECT_GT(texts, 0);
}

TEST_F(ChatHistoryUITest, ASentLineComesBackAndResultOneRestoresTheText) {
    ChatHistoryUI* window = open();
    ASSERT_NE(window, nullptr);
    ChatInputBar* bar = window->getInputBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getDefaultType(), 0);
    Counter* results = new Counter();
    // Counts the post results, so the test can tell the first answer from the second.
    engine::Notifier::get().addObserver(results, ENGINE_NOTIFY(Counter::onPost), "1627");
    type(bar->getTextField(), "hello world");
    ASSERT_TRUE(layouttouch::tapNode(bar->getSendButton()));
    ASSERT_TRUE(session.waitFor(1600));
    // Byte 36 of the post carries the channel, 0 for public.
    EXPECT_EQ(at<int16_t>(sentBytes(1600), 36), 0);
    // The relayed line is listed once it is stored.
    ASSERT_TRUE(stepUntil([&] { return window->getPublicList()->count() == 1; }));
    // The field was emptied by sending. The bar has to keep the text aside, since a refusal brings
    // it back below.
    EXPECT_EQ(bar->getTextField()->getString(), "");
    // Result 0 (the post's own answer) leaves the bar; result 1 restores the text.
    ASSERT_TRUE(stepUntil([&] { return results->posts == 1; }));
    EXPECT_EQ(bar->getTextField()->getString(), "");
    ASSERT_TRUE(session.server.sendBytes(devserver::LoginScript::chatResultRecord(1)));
    ASSERT_TRUE(stepUntil([&] { return results->posts == 2; }));
    engine::Notifier::get().removeAllObservers(results);
    results->release();
    EXPECT_EQ(bar->getTextField()->getString(), "hello world");
    // A short answer is ignored.
    bar->getTextField()->setString("");
    // The field was emptied first, so a restore caused by this short record would be seen.
    post(1627, std::vector<uint8_t>(6, 0));
    EXPECT_EQ(bar->getTextField()->getString(), "");
    EXPECT_TRUE(
        engine::Log::contains("ChatHistoryUI::onRespChatPostResult() record of 6 bytes, 8 needed: ignored"));
}

TEST_F(ChatHistoryUITest, MenuOnAnotherPlayersLineAddsFriendAndFindsThePlayer) {
    ChatHistoryUI* window = open();
    ASSERT_NE(window, nullptr);
    // One line from another player and one from the player's own id, as only the first may open
    // the menu.
    ASSERT_TRUE(lines({from(kBob, "Bob", 0, "hello"), from(kMe, "Me", 0, "mine")}));
    SScale9ButtonList* list = window->getPublicList();
    ASSERT_EQ(list->count(), 2);
    frames(3);
    SSPopMenu* menu = window->getPopMenu();
    ASSERT_NE(menu, nullptr);
    // The own line takes no tap.
    EXPECT_FALSE(list->GetButtonAtIndex(1)->isTouchEnabled());
    ASSERT_TRUE(layouttouch::tapNode(list->GetButtonAtIndex(0)));
    EXPECT_TRUE(menu->isVisible());
    ASSERT_NE(menu->getTitleLabel(), nullptr);
    EXPECT_EQ(menu->getTitleLabel()->getString(), "Bob");
    // The window remembers the chosen line by the row's tag. The menu's actions use it to find the
    // player.
    EXPECT_EQ(window->getSelectedMessage(), list->GetButtonAtIndex(0)->getTag());

    // Add as friend: 1601 for Bob, the reply's tip.
    ASSERT_TRUE(tapMenuItem(window, 5));
    ASSERT_TRUE(session.waitFor(1601));
    // The request carries the other player's guid at byte 4.
    EXPECT_EQ(at<int64_t>(sentBytes(1601), 4), kBob);
    ASSERT_TRUE(stepUntil([&] { return toastText() == "FriendText18"; }));
    // The choice is cleared once an action has run, so every further action needs a new tap on the
    // line.
    EXPECT_EQ(window->getSelectedMessage(), -1);

    // Go to: the player's record is asked for and its position kept.
    ASSERT_TRUE(layouttouch::tapNode(list->GetButtonAtIndex(0)));
    ASSERT_TRUE(tapMenuItem(window, 3));
    ASSERT_TRUE(session.waitFor(1623));
    // The position arrives in the server's answer, so it is waited for; the test server places
    // this player at guid + 1000.
    ASSERT_TRUE(stepUntil([&] { return window->getTargetPosition() == kBob + 1000; }));
    EXPECT_EQ(window->getTargetGuid(), kBob);
    // The window listens for this answer only while one is pending, so a later record cannot
    // change the kept target.
    EXPECT_FALSE(engine::Notifier::get().isObserving(window, "1624"));

    // Invite on another player's line sends and shows nothing.
    Alert::releaseInstance();
    // Forgets the earlier friend request. Otherwise the check for an unsent 1601 would find it.
    session.server.clearReceived();
    ASSERT_TRUE(layouttouch::tapNode(list->GetButtonAtIndex(0)));
    ASSERT_TRUE(tapMenuItem(window, 6));
    EXPECT_EQ(toastText(), "");
    frames(10);
    EXPECT_TRUE(session.got(1601).empty());

    // Another player's name link opens the menu titled with the name.
    menu->setVisible(false);
    ASSERT_TRUE(lines({Line().channel(5).kind(1011, 30).from(kEve, "Bob, Jr")}));  // a card line
    frames(3);
    // The name contains a comma, so the link has to carry it whole and the title must not stop
    // after "Bob". The card line is the third row, after the two sent at the start.
    ASSERT_TRUE(tapNameLink(list, 2));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->getTitleLabel()->getString(), "Bob, Jr");
}

TEST_F(ChatHistoryUITest, TheMenuTitlesABrokenNameAsItsRowShowsIt) {
    ChatHistoryUI* window = open();
    ASSERT_NE(window, nullptr);
    // The byte FF never occurs in valid UTF-8. The literal is split because b is a hex digit and
    // would otherwise be read as part of the escape.
    ASSERT_TRUE(lines({from(kBob, "Bo\xFF" "b", 0, "hello")}));
    SScale9ButtonList* list = window->getPublicList();
    ASSERT_EQ(list->count(), 1);
    frames(3);
    ASSERT_TRUE(layouttouch::tapNode(list->GetButtonAtIndex(0)));
    SSPopMenu* menu = window->getPopMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    ASSERT_NE(menu->getTitleLabel(), nullptr);
    // The bad byte turns into the replacement character U+FFFD, whose UTF-8 form is EF BF BD, and
    // the letters around it stay.
    EXPECT_EQ(menu->getTitleLabel()->getString(), "Bo\xEF\xBF\xBD" "b");
    // Its private chat names the partner so in its title.
    ASSERT_TRUE(tapMenuItem(window, 4));
    auto* whisperUI = dynamic_cast<ChatWhisperUI*>(hud->getCurrentDialog());
    ASSERT_NE(whisperUI, nullptr);
    SDialogBack* title = nullptr;
    ASSERT_NE(whisperUI->FindControl(&title, "1"), nullptr);
    ASSERT_NE(title->getTitleLabel(), nullptr);
    // Searched for within the title, which may hold more than the name.
    EXPECT_NE(title->getTitleLabel()->getString().find("Bo\xEF\xBF\xBD" "b"), std::string::npos)
        << title->getTitleLabel()->getString();
}

TEST_F(ChatHistoryUITest, WhisperFromTheMenuListsOneConversationAndReturnsToTheTab) {
    ChatHistoryUI* window = open();
    ASSERT_NE(window, nullptr);
    // Two lines belong to the talk with Bob, one in each direction. Eve's private line and the
    // line on channel 1 must not appear in it.
    ASSERT_TRUE(lines({whisper(kBob, "Bob", kMe, "Me", "first"), whisper(kMe, "Me", kBob, "Bob", "second"),
                       whisper(kEve, "Eve", kMe, "Me", "other"), from(kBob, "Bob", 1, "on tab two")}));
    ASSERT_TRUE(layouttouch::tapNode(window->getTabButton(2)));
    EXPECT_EQ(window->getCurrentChannel(), 1);
    ASSERT_EQ(window->getPublicList()->count(), 1);
    frames(3);
    ASSERT_TRUE(layouttouch::tapNode(window->getPublicList()->GetButtonAtIndex(0)));
    ASSERT_TRUE(tapMenuItem(window, 4));
    EXPECT_EQ(hud->getCurrentDialogID(), 13u);
    ASSERT_EQ(ChatUI_OpenerCalls().size(), 1u);
    // The opener receives both of Bob's ids, the guid and the second one that is guid + 1.
    EXPECT_EQ(ChatUI_OpenerCalls()[0].first, kBob);
    EXPECT_EQ(ChatUI_OpenerCalls()[0].second, kBob + 1);
    auto* whisperUI = dynamic_cast<ChatWhisperUI*>(hud->getCurrentDialog());
    ASSERT_NE(whisperUI, nullptr);
    EXPECT_EQ(whisperUI->getTargetGuid(), kBob);
    ASSERT_NE(whisperUI->getList(), nullptr);
    EXPECT_EQ(whisperUI->getList()->count(), 2);  // not Eve's
    EXPECT_EQ(whisperUI->getInputBar()->getWhisperGuid(), kBob);
    // While it is open: Bob's next line is listed, a third player's is not.
    ASSERT_TRUE(lines({whisper(kEve, "Eve", kMe, "Me", "again"), whisper(kBob, "Bob", kMe, "Me", "third")}));
    EXPECT_EQ(whisperUI->getList()->count(), 3);
    // A send goes out private to Bob and shows only once it comes back.
    type(whisperUI->getInputBar()->getTextField(), "reply");
    ASSERT_TRUE(layouttouch::tapNode(whisperUI->getInputBar()->getSendButton()));
    // The list is unchanged right after the tap: the row appears only when the server relays the
    // line, so a lost post is never shown as sent.
    EXPECT_EQ(whisperUI->getList()->count(), 3);
    ASSERT_TRUE(session.waitFor(1600));
    const std::vector<char> bytes = sentBytes(1600);
    EXPECT_EQ(at<int16_t>(bytes, 36), 3);
    // A private post names its receiver at byte 28, and the channel at byte 36 is 3.
    EXPECT_EQ(at<int64_t>(bytes, 28), kBob);
    ASSERT_TRUE(stepUntil([&] { return whisperUI->getList()->count() == 4; }));

    // Closing returns to the history window on tab 2.
    SDialogBack* title = nullptr;
    ASSERT_NE(whisperUI->FindControl(&title, "1"), nullptr);
    ASSERT_TRUE(layouttouch::tapNode(title->FindControl("1")));
    frames(5);
    EXPECT_EQ(hud->getCurrentDialogID(), 12u);
    // It is the same window object as before, not a new one, which is why its tab and rows are
    // still there.
    EXPECT_EQ(hud->getCurrentDialog(), window);
    EXPECT_EQ(window->getCurrentChannel(), 1);
    EXPECT_EQ(window->getSelectedTabKey(), 2);
    EXPECT_EQ(window->getPublicList()->count(), 1);
    // Opening the window anew starts on tab 1.
    hud->closeDialog();
    frames(40);
    ChatHistoryUI* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getCurrentChannel(), 0);
}

TEST_F(ChatHistoryUITest, WhisperWindowCapsItsRowsAndForgetsThePartnerOnLeaving) {
    hud->showDialog(ChatWhisperUI::kDialogType, true);
    frames(40);
    auto* window = dynamic_cast<ChatWhisperUI*>(hud->getCurrentDialog());
    ASSERT_NE(window, nullptr);
    // The partner has to be set before the list is filled, because it decides which lines belong
    // to the conversation.
    window->SetTargetGuid(kBob, kBob + 1, "Bob");
    window->updateChatList();
    EXPECT_EQ(window->getList()->count(), 0);
    EXPECT_FALSE(window->isCorrectingScroll());
    for (int i = 0; i < 45; ++i)
        window->appendChatMessage(100 + i, whisper(kBob, "Bob", kMe, "Me", "w").record(), true);
    window->appendChatMessage(200, whisper(kEve, "Eve", kMe, "Me", "w").record(), true);
    // Forty-five of Bob's lines are held to 40, and Eve's is refused. Had it been added, the first
    // tag below would be 106 and not 105.
    EXPECT_EQ(window->getList()->count(), 40);
    EXPECT_EQ(window->getList()->GetButtonAtIndex(0)->getTag(), 105);
    // Keeps the closed window alive, so its fields can still be read after the dialog is gone. The
    // matching release is at the end.
    window->retain();
    hud->closeDialog();
    frame();
    EXPECT_EQ(window->getTargetGuid(), -1);
    // The list pointer is cleared on leaving, so code that runs after the close must expect null.
    EXPECT_EQ(window->getList(), nullptr);
    window->release();
}

TEST_F(ChatHistoryUITest, MapAreaStepVisitsTheKeptPosition) {
    ChatHistoryUI* window = open();
    ASSERT_NE(window, nullptr);
    net->clearSendPool();
    // The id stands for x 42 and y 17, at 420 positions per x.
    const int64_t place = 42 * 420 + 17;
    window->setTargetPosition(place);
    window->requestMapArea(place);
    EXPECT_GE(window->getRequestedRegion(), 0);
    session.server.clearReceived();
    // A record that announces more stars than it holds is read as far as it goes.
    MSG_RESP_MAPAREA area;
    area.count = 5;
    // The first entry is a different star, so the window has to search for its kept position and
    // not just take entry 0.
    area.entries[0].galaxyId = 11;
    area.entries[1].galaxyId = place;
    area.entries[1].ownerGuid = kBob;
    area.entries[1].placeKind = 9;
    area.entries[1].viewState = 0;
    area.entries[1].viewRelation = 2;
    const auto* raw = reinterpret_cast<const uint8_t*>(&area);
    // Sends a 7-byte head and two entries of 100 bytes, although the count says five. Reading has
    // to stop at the two that are present.
    post(1251, std::vector<uint8_t>(raw, raw + 7 + 2 * 100));
    EXPECT_TRUE(engine::Log::contains("ChatHistoryUI::onRecvMapAreaMsg() 5 stars announced, 2 read"));
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    EXPECT_TRUE(map->isVisiting);
    EXPECT_EQ(map->viewGalaxyId, place);
    EXPECT_EQ(map->viewOwnerId, kBob);
    // The record says kind 9 and the map holds 4, so the kind is translated on the way and not
    // copied.
    EXPECT_EQ(map->placeKind, 4);
    EXPECT_EQ(map->viewRelation, 2);
    ASSERT_TRUE(session.waitFor(1100));
    frames(40);
    // Once the visit is requested the chat window closes, and no dialog is left open.
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
    // The map controller is shared, so the visiting flag is put back before the test ends.
    map->isVisiting = false;
}
