// The friends dialog (11) and its in-game friends page: the request badge,
// rows built from the total and filled page by page as they come into view,
// the profile per row, the row menu and the delete; the road against the
// devserver at the end.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/Controls/SSPopMenu.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "LoginScript.h"
#include "Mail/MailTestSupport.h"
#include "Platform/AudioPlayer.h"
#include "UI/Friend/FriendGameItem.h"
#include "engine/FrameStore.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "support/RootFrames.h"
#include "UI/Friend/FriendGamePage.h"
#include "UI/Friend/SFriendDialog.h"
#include "engine/AudioRecorder.h"
#include "engine/Files.h"
#include "support/GameServerSession.h"

using namespace mailtest;

namespace {

// A friend-list page (1606) for the friends page: `count` friends numbered
// from page * 5, the even ones online.
std::vector<unsigned char> friendPage(int page, int count, int total, int kind = 0) {
    // Twelve bytes of header, then 94 for each friend: two friends make 200 bytes. `count` is what
    // this record carries and `total` is the length of the whole list, so a page can hold 5 of 12.
    std::vector<unsigned char> r(12 + 94 * static_cast<size_t>(count), 0);
    const uint16_t length = static_cast<uint16_t>(r.size()), id = 1606;
    std::memcpy(&r[0], &length, 2);
    std::memcpy(&r[2], &id, 2);
    r[4] = static_cast<unsigned char>(count);
    r[5] = static_cast<unsigned char>(kind);
    const int32_t p = page;
    const int16_t t = static_cast<int16_t>(total);
    std::memcpy(&r[6], &p, 4);
    std::memcpy(&r[10], &t, 2);
    for (int i = 0; i < count; ++i) {
        // Friends are numbered across pages, five to a page. Page 2 starts at n = 10, which gives
        // the name "F10", the second id 510 and the guid 1010.
        const int n = page * 5 + i;
        const std::string name = "F" + std::to_string(n);
        // The two ids are kept apart in value so that the delete test can tell which of them was
        // written to which place in the 1603.
        const int64_t second = 500 + n, guid = 1000 + n;
        unsigned char* e = &r[12 + 94 * i];
        std::memcpy(e, name.data(), name.size());
        std::memcpy(e + 64, &second, 8);
        std::memcpy(e + 72, &guid, 8);
        e[80] = n % 2 == 0 ? 1 : 0;
        e[82] = 1;
    }
    return r;
}

// A profile (1624) for a guid.
std::vector<unsigned char> profile(int64_t guid, int level, int64_t alliance, const char* allianceName,
                                   int32_t offline, int32_t number) {
    // The time offline takes four bytes from 170 and the number four from 179, just ahead of the
    // last byte at 183.
    std::vector<unsigned char> r(184, 0);
    r[0] = 184;
    r[2] = 1624 & 0xFF;
    r[3] = 1624 >> 8;
    std::memcpy(&r[4], &guid, 8);
    std::memcpy(&r[52], allianceName, std::strlen(allianceName));
    r[114] = static_cast<unsigned char>(level);
    std::memcpy(&r[120], &alliance, 8);
    std::memcpy(&r[170], &offline, 4);
    std::memcpy(&r[179], &number, 4);
    r[183] = 2;
    return r;
}

class FriendGamePageTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        dialogtest::addFrame("corp_2.png", 60, 60);
        // The game's own sound list, so that sound ids play their files.
        engine::Files& files = engine::Files::get();
        m_audio = files.writablePath() + "Audio/audio_info.plist";
        std::filesystem::create_directories(std::filesystem::path(m_audio).parent_path());
        std::filesystem::copy_file(std::string(VOSTREL_RESOURCE_ROOT) + "/Audio/audio_info.plist", m_audio,
                                   std::filesystem::copy_options::overwrite_existing);
        // Dropped after the list has been copied, so that the player made next starts with the
        // list in place. TearDown removes the list first and then drops the player for the same
        // reason: later tests must not inherit it.
        AudioPlayer::destory();
    }
    void TearDown() override {
        std::remove(m_audio.c_str());
        AudioPlayer::destory();
        MailTest::TearDown();
    }
    std::string m_audio;
    // Steps a single frame, enough for the badge tests. Tests that need the friends page go
    // through openPage(), which waits for its list as well.
    SFriendDialog* openDialog() {
        hud->showDialog(SFriendDialog::kDialogType, true);
        auto* dialog = dynamic_cast<SFriendDialog*>(hud->getCurrentDialog());
        frame();
        return dialog;
    }
    FriendGamePage* openPage() {
        SFriendDialog* dialog = openDialog();
        if (dialog == nullptr) return nullptr;
        auto* page = dynamic_cast<FriendGamePage*>(dialog->FindControl("3/1"));
        // The cast may have given null, so the condition checks `page` before asking it for its
        // list.
        frameUntil([page] { return page && page->getList() != nullptr; });
        frame();
        return page;
    }
    void send(const std::vector<unsigned char>& rec) {
        // The id is read out of the record itself, so one helper serves the 1606 and 1624 records
        // alike.
        post(idOf(std::vector<char>(rec.begin(), rec.end())), rec.data(), rec.size());
    }
    // Pages asked for with 1605, in sending order. The page number is at byte 4; only requests
    // with 0 in the field at byte 8 are counted.
    static std::vector<int32_t> pagesAsked() {
        std::vector<int32_t> out;
        for (const auto& r : queuedWithId(1605))
            if (fieldAt<int32_t>(r, 8) == 0) out.push_back(fieldAt<int32_t>(r, 4));
        return out;
    }
    static FriendGameItem* row(FriendGamePage* page, int i) {
        return dynamic_cast<FriendGameItem*>(page->getList()->GetButtonAtIndex(i));
    }
    // Taps row i as a player does and lets its menu unroll.
    static bool tapRow(FriendGamePage* page, int i) {
        // The result tells whether the touch reached the row, not whether a menu opened. The 30
        // frames are stepped in both cases, so tests can tap a menu item right away.
        const bool tapped = layouttouch::tapReaches(row(page, i));
        for (int f = 0; f < 30; ++f) frame();
        return tapped;
    }
    // Taps item `tag` of the row menu (the menu takes the touch for its
    // items): 1 whisper, 2 mail, 3 delete.
    static bool tapMenu(FriendGamePage* page, int tag) {
        return layouttouch::tapNode(page->getMenu()->getItemByTag(tag));
    }
    // Counts the rows that have been filled with a friend. Rows exist as soon as the total is
    // known, so this can be lower than the list's count: 5 of 12 after the first page.
    static int validRows(FriendGamePage* page) {
        int n = 0;
        for (int i = 0; i < page->getList()->count(); ++i)
            n += row(page, i) && row(page, i)->GetUserInfoValid();
        return n;
    }
    static std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& c : engine::AudioRecorder::get().calls())
            if (c.name == "playEffect" && !c.args.empty())
                out.push_back(std::filesystem::path(c.args[0]).stem().string());
        return out;
    }
    // One pending friend request (1619) as the server sends it.
    static void request(int64_t guid) {
        MSG_RESP_ADDFRIENDAUTH auth;
        std::memset(reinterpret_cast<char*>(&auth) + 4, 0, sizeof(auth) - 4);
        auth.guid = guid;
        std::memcpy(auth.name, "Asker", 6);
        post(1619, &auth, sizeof(auth));
    }
};

}  // namespace

TEST_F(FriendGamePageTest, BadgeFollowsThePendingRequestsOnceASecond) {
    engine::Log::clear();
    SFriendDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    engine::Node* badge = dialog->FindControl("4");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible());
    request(77);
    ASSERT_EQ(hub->GetFriendInfoCtrl()->GetAllAuthCount(), 1);
    int frames = 0;
    // The badge is looked at once a second, so it may lag behind the request. At sixty frames a
    // second, 61 frames hold one full interval and one frame more; the loop ends at the first
    // frame that shows it.
    while (!badge->isVisible() && frames < 61) {
        frame();
        ++frames;
    }
    EXPECT_TRUE(badge->isVisible());
    EXPECT_LE(frames, 61);
    // The red point sits on the requests tab's top-right corner (clear of
    // its caption in the middle), inside the window: its frame as the atlas
    // has it.
    {
        auto* tabs = dynamic_cast<SScale9ButtonList*>(dialog->FindControl("2"));
        ASSERT_NE(tabs, nullptr);
        SScale9Button* tab = tabs->GetButtonByTag(2);
        ASSERT_NE(tab, nullptr);
        auto* dot = dynamic_cast<engine::Sprite*>(dialog->FindControl("4/1"));
        ASSERT_NE(dot, nullptr);
        // The name is freed before the atlas is loaded, so that the frame found under it is the
        // atlas's own. The sprite then has to be given that frame again, or it would be measured
        // with the size it had before.
        engine::FrameStore::get().removeFrame("red_point.png");
        rootframes::addAtlasFrames({"UIImg/UI4.plist"});
        dot->setDisplayFrame(engine::FrameStore::get().frameByName("red_point.png"));
        const engine::Rect2 box = layouttouch::worldRect(dot);
        const engine::Rect2 on = layouttouch::touchRect(tab);
        ASSERT_GT(box.size.width, 0.f);
        // The dot's centre may lie at most 8 units inside the tab's right and top edges. With the
        // right edge at 300, a centre at 292 passes and one at 291 fails.
        EXPECT_GE(box.getMidX(), on.getMaxX() - 8.f);
        EXPECT_GE(box.getMidY(), on.getMaxY() - 8.f);
        EXPECT_LE(box.getMaxY(), engine::Stage::get().winSize().height);
    }
    hub->GetFriendInfoCtrl()->deleteAuthInfoByGuid(77);
    frames = 0;
    while (badge->isVisible() && frames < 61) {
        frame();
        ++frames;
    }
    EXPECT_FALSE(badge->isVisible());
    // Leaving the stage stops the check; coming back checks at once.
    dialog->retain();
    // The extra reference taken above keeps the hidden dialog alive, and `badge` with it, since
    // its visibility is read after the dialog has left the stage. The release at the end gives it
    // back.
    hud->hideDialog();
    frame();
    request(78);
    EXPECT_FALSE(badge->isVisible());
    hud->showDialog(SFriendDialog::kDialogType, true);
    // One frame only: a badge that waited for the next one-second check would not be visible yet.
    frame();
    auto* again = dynamic_cast<SFriendDialog*>(hud->getCurrentDialog());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->FindControl("4")->isVisible());
    dialog->release();
}

TEST_F(FriendGamePageTest, RowsComeFromTheTotalAndFillPageByPageAsTheyComeIntoView) {
    FriendGamePage* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(engine::Log::assertCount(), 0) << engine::Log::lastAssert();
    // Showing the page reloaded page 0 under the wait box.
    EXPECT_EQ(pagesAsked(), (std::vector<int32_t>{0}));
    EXPECT_TRUE(page->isPageRequested(0));
    // Page 0 has been asked already. Clearing the pool leaves only requests made after the answer.
    NetCtrl::shareNetCtrl()->clearSendPool();
    send(friendPage(0, 5, 12));
    EXPECT_EQ(page->getRowCount(), 12);
    ASSERT_EQ(page->getList()->count(), 12);
    // Twelve rows exist because the total says so, but the record carried five friends, so rows 5
    // to 11 are still empty.
    EXPECT_EQ(validRows(page), 5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(row(page, i)->GetUserInfoValid()) << i;
    EXPECT_EQ(text(page, "5/1/3"), "12/100");
    for (int i = 0; i < 12; ++i) EXPECT_EQ(row(page, i)->getIndex(), i);
    // Rows ask for their profiles when they are drawn, hence the frame. The first request is for
    // guid 1000, the friend in the top row.
    frame();
    // Filled rows in view asked their profiles.
    EXPECT_GE(queuedWithId(1623).size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(queuedWithId(1623)[0], 4), 1000);

    // Rows 10 and 11 come into view: page 2 is asked once however often they draw.
    page->getList()->scrollToEnd(false, false);
    // Ten frames draw the empty rows 10 and 11 again and again. Both belong to page 2, as 10 / 5
    // and 11 / 5 are 2, and its flag has to hold back every request after the first.
    for (int i = 0; i < 10; ++i) frame();
    int page2 = 0;
    for (int32_t p : pagesAsked()) page2 += p == 2;
    EXPECT_EQ(page2, 1);
    send(friendPage(2, 2, 12));
    EXPECT_TRUE(row(page, 10)->GetUserInfoValid());
    EXPECT_TRUE(row(page, 11)->GetUserInfoValid());

    // The total falls to 7: the last rows go; then rises again.
    send(friendPage(0, 5, 7));
    EXPECT_EQ(page->getList()->count(), 7);
    send(friendPage(0, 5, 9));
    EXPECT_EQ(page->getList()->count(), 9);
    // Row 8 was dropped when the total fell to 7, and the record that raised it to 9 carries only
    // friends 0 to 4. The row is therefore new and must not show its old friend as valid.
    EXPECT_FALSE(row(page, 8)->GetUserInfoValid());
}

TEST_F(FriendGamePageTest, TotalIsClampedAndNoPageBeyondTheLimitIsAsked) {
    FriendGamePage* page = openPage();
    ASSERT_NE(page, nullptr);
    send(friendPage(0, 5, 250));
    EXPECT_EQ(page->getList()->count(), 100);
    NetCtrl::shareNetCtrl()->clearSendPool();
    // Indexes 0 to 119 would mean 24 pages of five. The list ends at 100 friends, so pages 20 to
    // 23 must not be asked, and page 0 is still flagged from opening: 19 requests remain.
    for (int i = 0; i < 120; ++i) page->requestCurPageByIndex(i);
    page->getList()->scrollToEnd(false, false);
    for (int i = 0; i < 5; ++i) frame();
    for (int32_t p : pagesAsked()) EXPECT_LT(p, 20);
    EXPECT_EQ(pagesAsked().size(), 19u);  // pages 1 to 19, page 0 was asked on show
    // An answer for a page beyond the flags, a record shorter than it says and a negative total.
    auto far = friendPage(40, 5, 100);
    // Page 40 would begin at row 200, past both the 100 rows and the flags kept for 20 pages, so
    // the answer must be taken without touching either.
    send(far);
    auto cut = friendPage(1, 5, 100);
    cut.resize(12 + 94 * 2);
    cut[0] = static_cast<unsigned char>(cut.size());
    send(cut);
    // Page 1 starts at row 5. The cut record still holds two entries, so rows 5 and 6 are filled,
    // and row 7 stays empty although the count byte says five.
    EXPECT_TRUE(row(page, 6)->GetUserInfoValid());
    EXPECT_FALSE(row(page, 7)->GetUserInfoValid());
    send(friendPage(0, 0, -3));
    EXPECT_EQ(page->getList()->count(), 0);
}

TEST_F(FriendGamePageTest, ListChangeNoticeAddsARowOrInvalidatesAll) {
    FriendGamePage* page = openPage();
    ASSERT_NE(page, nullptr);
    send(friendPage(0, 0, 0));  // nothing for an empty list
    EXPECT_EQ(page->getList()->count(), 0);
    EXPECT_EQ(text(page, "5/1/3"), "0/100");
    // Kind 10 is a notice of a change and not a page of friends: the zero total in it is not taken
    // as the new length. On an empty list it adds one empty row.
    send(friendPage(0, 0, 0, 10));
    EXPECT_EQ(page->getList()->count(), 1);
    // The flag of page 0 is cleared by the notice. If it stayed set, the new row could not have
    // its page asked for.
    EXPECT_FALSE(page->isPageRequested(0));
    send(friendPage(0, 3, 3));
    EXPECT_EQ(validRows(page), 3);
    send(friendPage(0, 0, 0, 10));
    // On a list with rows, the notice keeps their number and marks them all as not filled: three
    // rows remain and none is valid.
    EXPECT_EQ(validRows(page), 0);
    EXPECT_EQ(page->getList()->count(), 3);
}

TEST_F(FriendGamePageTest, ProfileAnswerFillsOnlyItsOwnRow) {
    FriendGamePage* page = openPage();
    ASSERT_NE(page, nullptr);
    send(friendPage(0, 2, 2));
    frame();
    FriendGameItem* online = row(page, 0);
    FriendGameItem* offline = row(page, 1);
    // Guid 999 belongs to neither friend. Both rows may be waiting for a profile, so each has to
    // compare the guid before taking the answer.
    send(profile(999, 9, 5, "Other", 0, 1));
    EXPECT_EQ(text(online, "17"), "--");
    send(profile(1000, 9, 5, "Orion Pact", 0, 42));
    EXPECT_EQ(text(online, "17"), "10");
    EXPECT_EQ(text(online, "14/2"), "Orion Pact");
    // Here the number comes from the profile: the friend-list page has set none, and 42 is what
    // the 1624 carries.
    EXPECT_EQ(text(online, "8/1"), "42");
    EXPECT_TRUE(shown(online, "14/1"));
    EXPECT_TRUE(shown(online, "19"));
    EXPECT_FALSE(shown(online, "15"));
    // Alliance id 0 hides "14/1", and 3600 seconds offline brings up "15" and "16" in place of
    // "19".
    send(profile(1001, 0, 0, "", 3600, 7));
    EXPECT_FALSE(shown(offline, "14/1"));
    EXPECT_FALSE(shown(offline, "19"));
    EXPECT_TRUE(shown(offline, "15"));
    EXPECT_TRUE(shown(offline, "16"));
    EXPECT_NE(text(offline, "16"), "");
    // The name came with the friend-list page and has to survive the profile.
    EXPECT_EQ(text(offline, "13"), "F1");
}

TEST_F(FriendGamePageTest, RowMenuWhispersMailsAndDeletesAfterConfirming) {
    FriendGamePage* page = openPage();
    ASSERT_NE(page, nullptr);
    send(friendPage(0, 2, 2));
    frame();
    // An empty row opens no menu.
    page->getList()->scrollToBegin(false, false);
    ASSERT_TRUE(tapRow(page, 1));
    // Row 1 is friend F1, with guid 1001 and second id 501. Its number is odd, so it is offline,
    // which the whisper check below relies on.
    ASSERT_EQ(page->getChosenRow(), row(page, 1));
    EXPECT_TRUE(page->getMenu()->isVisible());
    EXPECT_FLOAT_EQ(page->getMenu()->getPosition().x, 555.f);
    EXPECT_GE(page->getMenu()->getPosition().y, 80.f);
    // Offline: whisper is greyed and its tap opens nothing.
    EXPECT_TRUE(layouttouch::tapNode(page->getMenu()->getItemByTag(1)));
    // A greyed item still takes the touch but has no effect: the friends dialog stays the current
    // one and the menu stays open.
    EXPECT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(SFriendDialog::kDialogType));
    EXPECT_TRUE(page->getMenu()->isVisible());

    // Delete: Cancel and the box's close button keep the friend, OK plays 15
    // and sends 1603.
    NetCtrl::shareNetCtrl()->clearSendPool();
    engine::AudioRecorder::get().clearCalls();
    for (BoxButton keep : {BoxButton::kRight, BoxButton::kClose}) {
        // The first round uses the menu opened above. Choosing Delete closed it, so the second
        // round has to tap the row again.
        if (keep == BoxButton::kClose) {
            ASSERT_TRUE(tapRow(page, 1));  // the menu closed with its item
        }
        ASSERT_TRUE(tapMenu(page, 3));
        SCommonMsgBox* box = SCommonMsgBox::getSingleton();
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->getStyle(), 1);
        // The chosen guid is held only while the question is open and falls back to -1 once the
        // box is answered, as checked below. A later answer then has no friend left to delete.
        EXPECT_EQ(page->getChosenGuid(), 1001);
        ASSERT_TRUE(tapMsgBox(keep));
        EXPECT_FALSE(box->isShown());
        EXPECT_TRUE(queuedWithId(1603).empty());
        EXPECT_EQ(page->getChosenGuid(), -1);
        EXPECT_EQ(validRows(page), 2);
    }
    ASSERT_TRUE(tapRow(page, 1));
    ASSERT_TRUE(tapMenu(page, 3));
    ASSERT_TRUE(tapMsgBox(BoxButton::kLeft));
    const auto del = queuedWithId(1603);
    ASSERT_EQ(del.size(), 1u);
    // The 1603 names the friend twice: the guid 1001 at byte 4 and the second id 501 at byte 12.
    EXPECT_EQ(fieldAt<int64_t>(del[0], 4), 1001);
    EXPECT_EQ(fieldAt<int64_t>(del[0], 12), 501);
    EXPECT_EQ(sounds().back(), "EDelItem");
    EXPECT_EQ(validRows(page), 0);  // one of several: all invalidated

    // The only friend: the list empties at once.
    send(friendPage(0, 1, 1));
    ASSERT_TRUE(tapRow(page, 0));
    ASSERT_TRUE(tapMenu(page, 3));
    ASSERT_TRUE(tapMsgBox(BoxButton::kLeft));
    EXPECT_EQ(page->getList()->count(), 0);
    // The chosen row has left the list, so the page must not keep pointing to it.
    EXPECT_EQ(page->getChosenRow(), nullptr);
    EXPECT_EQ(text(page, "5/1/3"), "0/100");
    // With the list empty the menu is gone: taps where its items were do nothing.
    NetCtrl::shareNetCtrl()->clearSendPool();
    EXPECT_FALSE(page->getMenu()->isVisible());
    // The results of these taps are ignored, because a touch on a hidden item may go nowhere. What
    // matters is that no delete question with a chosen friend comes up and no 1603 is queued.
    layouttouch::tapNode(page->getMenu()->getItemByTag(3));
    layouttouch::tapNode(page->getMenu()->getItemByTag(2));
    EXPECT_FALSE(SCommonMsgBox::getSingleton()->isVisible() && page->getChosenGuid() != -1);
    EXPECT_TRUE(queuedWithId(1603).empty());
}

TEST_F(FriendGamePageTest, MailItemOpensTheComposePageForTheFriend) {
    FriendGamePage* page = openPage();
    ASSERT_NE(page, nullptr);
    send(friendPage(0, 1, 1));
    ASSERT_TRUE(tapRow(page, 0));
    ASSERT_TRUE(tapMenu(page, 2));
    auto* mail = dynamic_cast<EmailListDialog*>(hud->getCurrentDialog());
    ASSERT_NE(mail, nullptr);
    // The name is taken over from the tapped row, F0, so the player need not type it.
    EXPECT_EQ(mail->getComposeName(), "F0");
    // The friends dialog waits behind the mail dialog to be returned to.
    EXPECT_EQ(hud->backDialogCount(), 1u);
}

TEST_F(FriendGamePageTest, FriendsDialogListsTheServersFriends) {
    testsupport::GameServerSession session;
    NetCtrl* net = NetCtrl::shareNetCtrl();
    scene->addChild(net);
    ASSERT_TRUE(session.connect(net));
    // Plays the server for three requests: a list page for 1605, a profile for 1623 and a 1604 for
    // 1603. The sizes are checked before the copy, as a page number ends at byte 8 and a guid at
    // byte 12.
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id == 1605 && r.bytes.size() >= 8) {
            int32_t p = 0;
            std::memcpy(&p, r.bytes.data() + 4, 4);
            s.sendBytes(devserver::LoginScript::friendListRecord(p));
        } else if (r.id == 1623 && r.bytes.size() >= 12) {
            int64_t guid = 0;
            std::memcpy(&guid, r.bytes.data() + 4, 8);
            s.sendBytes(devserver::LoginScript::userInfoRecord(guid));
        } else if (r.id == 1603 && r.bytes.size() >= 12) {
            // The 1604 is twelve bytes long: length and id, then the guid of the deleted friend
            // copied back from the request.
            std::vector<uint8_t> answer(12, 0);
            answer[0] = 12;
            answer[2] = 1604 & 0xFF;
            answer[3] = 1604 >> 8;
            std::memcpy(answer.data() + 4, r.bytes.data() + 4, 8);
            s.sendBytes(answer);
        }
    });
    frame();
    FriendGamePage* page = openPage();
    ASSERT_NE(page, nullptr);
    // The page asks for further pages only as it runs, so frames and server are stepped together
    // until each friend has filled a row.
    ASSERT_TRUE(session.stepUntil([&] { return validRows(page) == devserver::LoginScript::kFriends; }));
    EXPECT_EQ(page->getList()->count(), devserver::LoginScript::kFriends);
    EXPECT_EQ(text(row(page, 0), "13"), "Orion");
    ASSERT_TRUE(session.waitFor(1623));
    // Each row's profile brings its level, number and alliance.
    ASSERT_TRUE(session.stepUntil([&] { return text(row(page, 1), "17") == "18"; }));
    EXPECT_EQ(text(row(page, 1), "8/1"), "22800");
    EXPECT_EQ(text(row(page, 1), "14/2"), "Lyra Guard");
    ASSERT_TRUE(session.stepUntil([&] { return text(row(page, 0), "17") == "12"; }));
    EXPECT_EQ(text(row(page, 0), "8/1"), "15400");
    // Deleting the second friend: 1603 out, the answer 1604 reloads page 0.
    ASSERT_TRUE(tapRow(page, 1));
    ASSERT_TRUE(tapMenu(page, 3));
    // Counted before the delete is confirmed. Opening the page has already sent some 1605s, and
    // only one beyond this count proves that the 1604 made the page load again.
    const size_t asked = session.got(1605).size();
    ASSERT_TRUE(tapMsgBox(BoxButton::kLeft));
    ASSERT_TRUE(session.waitFor(1603));
    const std::vector<uint8_t> del = session.got(1603)[0].bytes;
    EXPECT_EQ(fieldAt<int64_t>(std::vector<char>(del.begin(), del.end()), 4),
              devserver::LoginScript::kFirstFriend + 1);
    ASSERT_TRUE(session.waitFor(1605, asked + 1));
    session.disconnect();
    // The shared NetCtrl leaves the scene once the connection is closed, and the servers stop
    // last.
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}
