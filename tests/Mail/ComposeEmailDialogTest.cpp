// The mail compose page (tab 4 of the mail dialog): the ordered send checks
// and the request they let out, the answer's toasts and the paged friend
// chooser; the road against the devserver at the end.
#include <string>
#include <vector>

#include "Common/Helpers/CKeyWords.h"
#include "Common/Display/CursorTextField.h"
#include "LoginScript.h"
#include "Mail/MailTestSupport.h"
#include "UI/Mail/ComposeEmailDialog.h"
#include "UI/Mail/EmialChooseFriendItem.h"
#include "engine/EditDialog.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "support/GameServerSession.h"
#include "support/ReachCheck.h"

using namespace mailtest;

namespace {

const std::string kHan = "\xE4\xB8\xAD";  // one three-byte character

// Lengths count bytes, not characters: repeat(kHan, 10) is 30 bytes and repeat(kHan, 11) is 33,
// which puts the 32-byte name field's edge inside the eleventh character.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// A friend-list page (1606): `count` friends named "F<n>" from number `first`.
std::vector<unsigned char> friendPage(int page, int count, int total, int first = -1, int kind = 0) {
    // By default the numbering runs on from page to page, nine friends each: page 2 starts at F18.
    // Passing `first` gives a page names that no other page uses.
    if (first < 0) first = page * 9;
    // The record is a 12-byte header and 94 bytes per friend, so a full page of nine is 858 bytes.
    // The zero fill also ends each name, since only its letters are copied in below.
    std::vector<unsigned char> r(12 + 94 * static_cast<size_t>(count), 0);
    const uint16_t length = static_cast<uint16_t>(r.size()), id = 1606;
    std::memcpy(&r[0], &length, 2);
    std::memcpy(&r[2], &id, 2);
    // The header goes on with the entry count at byte 4, the kind at 5, the page at 6 and the
    // total at 10. The page is not on a four-byte boundary, hence memcpy instead of a cast.
    r[4] = static_cast<unsigned char>(count);
    r[5] = static_cast<unsigned char>(kind);
    const int32_t p = page;
    const int16_t t = static_cast<int16_t>(total);
    std::memcpy(&r[6], &p, 4);
    std::memcpy(&r[10], &t, 2);
    for (int i = 0; i < count; ++i) {
        const std::string name = "F" + std::to_string(first + i);
        const int64_t guid = 1000 + first + i;
        std::memcpy(&r[12 + 94 * i], name.data(), name.size());
        std::memcpy(&r[12 + 94 * i + 72], &guid, 8);
        // Byte 80 of an entry is the online flag. Friends are online unless a test clears it.
        r[12 + 94 * i + 80] = 1;
    }
    return r;
}

// Fixture that drives the compose page through its own controls and reads the results from the
// send queue, the toast and the input fields. Server answers are faked with post(), except in the
// last test, which has a running server. The queue keeps growing within a test, so tests that
// compare requests over several rounds clear the send pool in between.
class ComposeEmailDialogTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        // The player's own name, three bytes with its terminator. The check against mailing
        // oneself compares with it, so it has to be set before a mail is sent.
        std::memcpy(hub->getPlayerRoleInfo()->name, "Me", 3);
        CKeyWords::releaseInstance();
    }
    void TearDown() override {
        // A test may have answered an edit dialog, so that state is reset here, before the base
        // fixture takes the rest down.
        engine::EditDialog::resetForTest();
        CKeyWords::releaseInstance();
        MailTest::TearDown();
    }
    // The mail dialog on its compose page, laid out.
    ComposeEmailDialog* open(const char* name = "") {
        Email_ShowComposeUI(name, nullptr, true);
        auto* mail = dynamic_cast<EmailListDialog*>(hud->getCurrentDialog());
        if (mail == nullptr) return nullptr;
        auto* page = dynamic_cast<ComposeEmailDialog*>(mail->getComposePage());
        // The controls exist only after the layout has run, so this steps frames until the text
        // input is there and no data is pending. The lambda also copes with a null page, which is
        // then handed back for the caller's ASSERT_NE to catch.
        frameUntil([page] { return page && page->getTextInput() != nullptr && !page->isDataDirty(); });
        return page;
    }
    // Sets the fields directly, without the edit dialog. Tests that care about typing tap the
    // field and answer the dialog instead.
    static void fill(ComposeEmailDialog* page, const std::string& to, const std::string& text) {
        page->getNameInput()->setString(to.c_str());
        page->getTextInput()->setString(text.c_str());
    }
    static std::vector<std::string> rowNames(ComposeEmailDialog* page) {
        std::vector<std::string> out;
        for (SScale9Button* b : page->getFriendList()->getButtons())
            if (auto* row = dynamic_cast<EmialChooseFriendItem*>(b)) out.push_back(row->GetFriendName());
        return out;
    }
    // Taps the send button "11/1/2".
    static bool tapSend(ComposeEmailDialog* page) {
        return layouttouch::tapReaches(page->FindControl("11/1/2"));
    }
    // Opens the friend chooser by its button "1/12"; an open chooser stands
    // over it, so it is first closed by its own button "14/2/3".
    static bool tapChooser(ComposeEmailDialog* page) {
        if (page->getChooser()->isVisible() && !layouttouch::tapReaches(page->FindControl("14/2/3")))
            return false;
        return layouttouch::tapReaches(page->FindControl("1/12"));
    }
    static int32_t pageOf(const std::vector<char>& rec) { return fieldAt<int32_t>(rec, 4); }
    // The pages asked for so far, in sending order. Friend-list requests carry the page at byte 4
    // and a further number at byte 8; only those with 1 there are counted, so requests of another
    // sort don't disturb the expected sequence.
    static std::vector<int32_t> chooserPagesAsked() {
        std::vector<int32_t> pages;
        for (const auto& r : queuedWithId(1605))
            if (fieldAt<int32_t>(r, 8) == 1) pages.push_back(pageOf(r));
        return pages;
    }
};

}  // namespace

TEST_F(ComposeEmailDialogTest, LayoutHoldsEveryControlAndTheDialogHandsTheRecipient) {
    // Cleared first, so the assert count below covers only the building of this page.
    engine::Log::clear();
    ComposeEmailDialog* page = open("Bob");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(engine::Log::assertCount(), 0) << engine::Log::lastAssert();
    EXPECT_EQ(page->getNameInput()->getString(), "Bob");
    ASSERT_NE(page->getChooser(), nullptr);
    EXPECT_FALSE(page->getChooser()->isVisible());
    // A handed name longer than the field arrives cut on a whole character.
    Email_ShowComposeUI(repeat(kHan, 11).c_str(), nullptr, true);
    frameUntil([page] { return !page->isDataDirty(); });
    // Eleven characters are 33 bytes. Ten take 30, and the eleventh would pass the 31 bytes left
    // beside a terminator, so it is dropped whole and not split.
    EXPECT_EQ(page->getNameInput()->getString(), repeat(kHan, 10));
}

TEST_F(ComposeEmailDialogTest, ThePageAndItsChooserLieInsideTheWindow) {
    ComposeEmailDialog* page = open();
    ASSERT_NE(page, nullptr);
    engine::Node* mail = hud->getCurrentDialog();
    const engine::Rect2 window(0, 0, 960, 640);
    // Compares world rectangles, so the position of every parent node counts and not just the
    // control's own offset.
    auto within = [&window](engine::Node* n) {
        const engine::Rect2 r = layouttouch::worldRect(n);
        return r.getMinX() >= window.getMinX() && r.getMaxX() <= window.getMaxX() &&
               r.getMinY() >= window.getMinY() && r.getMaxY() <= window.getMaxY();
    };
    for (const char* path : {"1/1", "1/5/1", "1/6/1", "1/7/1"}) {
        ASSERT_NE(page->FindControl(path), nullptr) << path;
        EXPECT_TRUE(within(page->FindControl(path))) << path;
    }
    EXPECT_EQ(reachcheck::describe("compose page", reachcheck::check(mail)), "");
    // The friend chooser, opened by its button, with rows, and closed by its own.
    ASSERT_TRUE(layouttouch::tapNode(page->FindControl("1/12")));
    ASSERT_TRUE(page->getChooser()->isVisible());
    // Three friends of a total of three: the list is complete with this one page.
    const auto rec = friendPage(0, 3, 3);
    post(1606, rec.data(), rec.size());
    frame();
    frame();
    ASSERT_EQ(page->getFriendList()->count(), 3);
    EXPECT_TRUE(within(page->FindControl("14/2/10")));
    // Open, it stands over the page: its own controls take the taps.
    EXPECT_EQ(reachcheck::describe("compose page chooser", reachcheck::check(page->FindControl("14"))), "");
    ASSERT_TRUE(layouttouch::tapNode(page->FindControl("14/2/3")));
    EXPECT_FALSE(page->getChooser()->isVisible());
}

TEST_F(ComposeEmailDialogTest, SendChecksRunInOrderAndOnlyASoundMailGoesOut) {
    ComposeEmailDialog* page = open();
    ASSERT_NE(page, nullptr);
    // The cases pin the order of the checks as well as their limits. With both fields empty the
    // recipient is reported, and "Me" with no text gets the own-name toast, so that check precedes
    // the one for empty text. The text limit is 255 bytes: 85 three-byte characters just fit, 86
    // make 258. A broken UTF-8 sequence gets the same toast as a text too long, and the word
    // filter covers both recipient and text.
    const struct {
        std::string to, text;
        const char* toast;  // null: sent
    } cases[] = {
        {"", "", "ComposeEmailDialog0"},
        {"", "hello", "ComposeEmailDialog0"},
        {"Me", "", "ComposeEmailDialog3"},
        {"me", "hello", nullptr},  // another letter case is another player
        {"Bob", "", "ComposeEmailDialog9"},
        {"Bob", repeat(kHan, 85), nullptr},
        {"Bob", repeat(kHan, 86), "ComposeEmailDialog4"},
        {"Bob", std::string(256, 'a'), "ComposeEmailDialog4"},
        {"Bob", "\xC3", "ComposeEmailDialog4"},
        {"Bob",
         "ab\xC3"
         "cd",
         "ComposeEmailDialog4"},
        {"Bob", "you traitor", "ComposeEmailDialog5"},
        {"B#b", "hello", "ComposeEmailDialog5"},
        {"Bob", "<b>x</b>", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to + " / " + c.text.substr(0, 12));
        // Queue and toast are emptied for each case; otherwise a mail or message left from the
        // case before would be taken for this one's.
        NetCtrl::shareNetCtrl()->clearSendPool();
        Alert::releaseInstance();
        // Set anew each time, because an earlier case with a recipient has turned the title into
        // "title".
        page->getTitleInput()->setString("My title");
        fill(page, c.to, c.text);
        ASSERT_TRUE(tapSend(page));
        const auto sent = queuedWithId(1911);
        if (c.toast) {
            EXPECT_EQ(toast(), CCLocalizedString(c.toast, c.toast));
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            // The mail record holds the recipient at byte 4, the title at 36 and the text at 68.
            // Recipient and title are read up to their terminators.
            EXPECT_EQ(std::string(sent[0].data() + 4), c.to);
            EXPECT_EQ(std::string(sent[0].data() + 36), "title");
            // The text is read by its known length and its terminator checked apart. At the full
            // 255 bytes that terminator is byte 323.
            EXPECT_EQ(std::string(sent[0].data() + 68, c.text.size()), c.text);
            EXPECT_EQ(sent[0][68 + c.text.size()], '\0');
        }
        // Inputs stay as typed (the title always reads "title" once the recipient is there).
        EXPECT_EQ(page->getTextInput()->getString(), c.text);
        // The title changes even when the mail is refused later on: with "Me" and no text it
        // already reads "title". Only a missing recipient leaves it alone.
        EXPECT_EQ(page->getTitleInput()->getString(), c.to.empty() ? "My title" : "title");
    }
}

TEST_F(ComposeEmailDialogTest, TypedRecipientIsCutOnACharacterAndTheLogNamesNoPart) {
    ComposeEmailDialog* page = open();
    ASSERT_NE(page, nullptr);
    const std::string name = repeat(kHan, 11);
    const std::string text = "secret words 42";
    // Both fields are filled the way a player does it: the tap opens the edit dialog and answer()
    // supplies the typed text.
    for (const auto& [input, value] :
         {std::make_pair(page->getNameInput(), name), std::make_pair(page->getTextInput(), text)}) {
        ASSERT_TRUE(layouttouch::tapNode(input));
        engine::EditDialog::answer(value);
        frame();
    }
    // The field still shows all eleven characters. The cut to ten happens on sending, as the
    // queued record shows below.
    ASSERT_EQ(page->getNameInput()->getString(), name);
    engine::Log::clear();
    ASSERT_TRUE(tapSend(page));
    const auto sent = queuedWithId(1911);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0].data() + 4), repeat(kHan, 10));
    // Shows that the send did write to the log, so the search below does not pass merely because
    // the log is empty.
    EXPECT_TRUE(engine::Log::contains("ComposeEmailDialog::SendEmail:OK"));
    for (const std::string& line : engine::Log::texts()) {
        // Looks for a single character of the name, so even a shortened recipient in a log line
        // would be found.
        EXPECT_EQ(line.find(kHan), std::string::npos) << line;
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

TEST_F(ComposeEmailDialogTest, ALongMailTextWrapsInsideItsBoxFromTheTop) {
    ComposeEmailDialog* page = open();
    ASSERT_NE(page, nullptr);
    std::string text;
    // Each sentence is 30 bytes with its trailing space, so eight make 240: long enough to wrap,
    // yet under the 255-byte limit.
    for (int i = 0; i < 8; ++i) text += "Fleet assembling at the gate. ";
    ASSERT_LE(text.size(), 255u);
    ASSERT_TRUE(layouttouch::tapNode(page->getTextInput()));
    engine::EditDialog::answer(text);
    frame();
    ASSERT_EQ(page->getTextInput()->getString(), text);
    // The label that shows the typed text: every line inside the box, the
    // first one at its top.
    engine::LabelTTF* shown = nullptr;
    // Walks the whole subtree below the input and picks the label by its text, so the test does
    // not depend on where the input keeps it. It is a std::function because the lambda calls
    // itself.
    std::function<void(engine::Node*)> find = [&](engine::Node* n) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(n); label && label->getString() == text) shown = label;
        for (engine::Node* child : n->getChildren()) find(child);
    };
    find(page->getTextInput());
    ASSERT_NE(shown, nullptr);
    const engine::Rect2 box = layouttouch::worldRect(page->getTextInput());
    const auto& layout = shown->getLayout();
    // With a single line the checks below would say nothing about wrapping.
    ASSERT_GT(layout.lines.size(), 1u) << "one line of " << layout.size.width << " points";
    const std::vector<engine::Vec2> origins = shown->lineOrigins();
    // Each line is measured from its origin, the left end, to the origin plus the line's width,
    // with half a point allowed for rounding. Only the lower edge is checked here; the upper one
    // matters for the first line alone and follows after the loop.
    for (size_t i = 0; i < origins.size(); ++i) {
        const engine::Vec2 left = shown->convertToWorldSpace(origins[i]);
        const engine::Vec2 right =
            shown->convertToWorldSpace(engine::Vec2(origins[i].x + layout.lines[i].width, origins[i].y));
        EXPECT_GE(left.x, box.getMinX() - 0.5f) << "line " << i;
        EXPECT_LE(right.x, box.getMaxX() + 0.5f) << "line " << i;
        EXPECT_GE(left.y, box.getMinY() - 0.5f) << "line " << i;
    }
    // The top of the first line is its origin plus one line height. It may not rise above the box,
    // nor start a whole line or more below its top: with a line height of 20 and a box top at 500,
    // it must lie between 480 and 500.5.
    const float firstTop = shown->convertToWorldSpace(origins[0]).y + layout.lineHeight;
    EXPECT_LE(firstTop, box.getMaxY() + 0.5f);
    EXPECT_GE(firstTop, box.getMaxY() - layout.lineHeight);
}

TEST_F(ComposeEmailDialogTest, AnswerShowsItsToastAndOnlySuccessClears) {
    ComposeEmailDialog* page = open();
    ASSERT_NE(page, nullptr);
    const struct {
        int32_t result;
        const char* toast;  // null: none
        bool cleared;
    } cases[] = {{0, "ComposeEmailDialog6", true},
                 {1, "ComposeEmailDialog7", false},
                 {2, "ComposeEmailDialog8", false},
                 {3, "ComposeEmailDialog8", false},
                 {4, "ComposeEmailDialog10", false},
                 {9, nullptr, false},
                 {-1, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Drops the last toast. Without this the results that show none would still find the
        // message of the case before.
        Alert::releaseInstance();
        // Refilled for each case, since the success case empties both fields.
        fill(page, "Bob", "hello");
        // The header is the length 8 and the id 1926 split low byte first, 0x86 then 0x07. The
        // four-byte result follows at byte 4.
        unsigned char rec[8] = {8, 0, 1926 & 0xFF, 1926 >> 8};
        std::memcpy(rec + 4, &c.result, 4);
        post(1926, rec, sizeof(rec));
        EXPECT_EQ(toast(), c.toast ? CCLocalizedString(c.toast, c.toast) : "");
        EXPECT_EQ(page->getNameInput()->getString(), c.cleared ? "" : "Bob");
        EXPECT_EQ(page->getTextInput()->getString(), c.cleared ? "" : "hello");
    }
    // A short record is ignored.
    fill(page, "Bob", "hello");
    // Only two of the four result bytes are present. Both are zero, like the start of a success
    // code, yet the fields must stay filled.
    unsigned char shortRec[6] = {6, 0, 1926 & 0xFF, 1926 >> 8};
    post(1926, shortRec, sizeof(shortRec));
    EXPECT_EQ(page->getNameInput()->getString(), "Bob");
}

TEST_F(ComposeEmailDialogTest, ChooserChainsPagesAndStopsAtTheTotalOrAnEmptyPage) {
    ComposeEmailDialog* page = open();
    ASSERT_NE(page, nullptr);
    // 20 friends: pages 0, 1 and 2, then nothing more.
    ASSERT_TRUE(tapChooser(page));
    EXPECT_TRUE(page->getChooser()->isVisible());
    // Opening asks for page 0 only. Each page that arrives asks for the next until the total is
    // reached: 9 + 9 + 2 makes 20, so page 2 is the last.
    EXPECT_EQ(chooserPagesAsked(), (std::vector<int32_t>{0}));
    auto p0 = friendPage(0, 9, 20), p1 = friendPage(1, 9, 20), p2 = friendPage(2, 2, 20);
    post(1606, p0.data(), p0.size());
    post(1606, p1.data(), p1.size());
    post(1606, p2.data(), p2.size());
    EXPECT_EQ(chooserPagesAsked(), (std::vector<int32_t>{0, 1, 2}));
    ASSERT_EQ(rowNames(page).size(), 20u);
    EXPECT_EQ(rowNames(page)[19], "F19");
    EXPECT_EQ(page->getFriendTotal(), 20);

    // Total 30 with an empty page 2: the chain ends there.
    NetCtrl::shareNetCtrl()->clearSendPool();
    // The chooser is still open from the round before, so tapChooser closes it and opens it again.
    // That empties the rows and starts over from page 0.
    ASSERT_TRUE(tapChooser(page));
    EXPECT_TRUE(rowNames(page).empty());
    // A total of 30 would take four pages. The empty page 2 ends the chain at 18 rows, and page 3
    // is never asked for.
    auto q0 = friendPage(0, 9, 30), q1 = friendPage(1, 9, 30), q2 = friendPage(2, 0, 30);
    post(1606, q0.data(), q0.size());
    post(1606, q1.data(), q1.size());
    post(1606, q2.data(), q2.size());
    EXPECT_EQ(chooserPagesAsked(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(rowNames(page).size(), 18u);

    // A second press mid-chain: the old chain's late page is not taken.
    NetCtrl::shareNetCtrl()->clearSendPool();
    ASSERT_TRUE(tapChooser(page));
    auto r0 = friendPage(0, 9, 12), r1 = friendPage(1, 3, 12);
    post(1606, r0.data(), r0.size());
    // Restarts the list while page 1 of the first chain is still awaited. The new chain waits for
    // page 0, so the late page 1 adds no rows.
    ASSERT_TRUE(tapChooser(page));
    post(1606, r1.data(), r1.size());  // the first chain's page 1
    EXPECT_TRUE(rowNames(page).empty());
    post(1606, r0.data(), r0.size());
    post(1606, r1.data(), r1.size());
    EXPECT_EQ(rowNames(page).size(), 12u);
    // Later pages, another screen's pages and a list-changed notice add nothing.
    auto again = friendPage(0, 9, 12), changed = friendPage(0, 2, 12, 50, 10);
    post(1606, again.data(), again.size());
    post(1606, changed.data(), changed.size());
    EXPECT_EQ(rowNames(page).size(), 12u);
}

TEST_F(ComposeEmailDialogTest, ChooserReadsNoMoreThanTheRecordHolds) {
    ComposeEmailDialog* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tapChooser(page));
    // Announces 9 entries, holds 2; a negative total.
    auto rec = friendPage(0, 9, 9);
    // Leaves 200 bytes, the header and two whole entries, while the count byte still says 9. The
    // row count must follow the bytes that are there.
    rec.resize(12 + 94 * 2);
    rec[0] = static_cast<unsigned char>(rec.size());
    post(1606, rec.data(), rec.size());
    EXPECT_EQ(rowNames(page).size(), 2u);
    ASSERT_TRUE(tapChooser(page));
    // The three friends are still listed, and the total below zero is taken as 0.
    auto negative = friendPage(0, 3, -5);
    post(1606, negative.data(), negative.size());
    EXPECT_EQ(rowNames(page).size(), 3u);
    EXPECT_EQ(page->getFriendTotal(), 0);
    // Two openings, one request each: neither answer led to a request for a further page.
    EXPECT_EQ(chooserPagesAsked().size(), 2u);
}

TEST_F(ComposeEmailDialogTest, FriendRowsShowTheirStateAndATapNamesTheRecipient) {
    ComposeEmailDialog* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tapChooser(page));
    auto rec = friendPage(0, 2, 2);
    const std::string longName = repeat(kHan, 10) + "xy";  // 32 bytes, no terminator
    // Overwrites the second friend's name with 30 bytes of three-byte characters and two letters,
    // filling the 32 bytes to the end.
    std::memcpy(&rec[12 + 94], longName.data(), 32);
    rec[12 + 94 + 80] = 0;  // offline
    post(1606, rec.data(), rec.size());
    frame();
    frame();
    engine::Log::clear();
    auto* online = dynamic_cast<EmialChooseFriendItem*>(page->getFriendList()->GetButtonAtIndex(0));
    auto* offline = dynamic_cast<EmialChooseFriendItem*>(page->getFriendList()->GetButtonAtIndex(1));
    ASSERT_TRUE(online && offline);
    auto* label = dynamic_cast<engine::LabelTTF*>(offline->FindControl("3"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getColor(), engine::Color3B(166, 166, 166));
    auto* onLabel = dynamic_cast<engine::LabelTTF*>(online->FindControl("3"));
    ASSERT_NE(onLabel, nullptr);
    EXPECT_EQ(onLabel->getString(), "F0");
    EXPECT_EQ(onLabel->getColor(), engine::Color3B(0x9E, 0xCB, 0xED));
    // An offline friend can be chosen too; the state changes only the colour of the row.
    ASSERT_TRUE(layouttouch::tapReaches(offline));
    // 31 bytes remain, so that the name and its terminator fit in 32; the closing "y" is lost.
    EXPECT_EQ(page->getNameInput()->getString(), repeat(kHan, 10) + "x");
    EXPECT_FALSE(page->getChooser()->isVisible());
}

TEST_F(ComposeEmailDialogTest, ComposeRoadRunsAgainstTheServer) {
    testsupport::GameServerSession session;
    NetCtrl* net = NetCtrl::shareNetCtrl();
    // The connection is run as a node of the scene here, and so has to be taken out again at the
    // end of the test.
    scene->addChild(net);
    ASSERT_TRUE(session.connect(net));
    // Plays the server's part for the two requests of this road. The size check makes sure the
    // page number at byte 4 is really in the record before it is copied.
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id == 1605 && r.bytes.size() >= 8) {
            int32_t p = 0;
            std::memcpy(&p, r.bytes.data() + 4, 4);
            s.sendBytes(devserver::LoginScript::friendListRecord(p));
        } else if (r.id == 1911) {
            // All bytes but length and id stay zero, and result 0 is success, the one answer that
            // clears the page.
            std::vector<uint8_t> answer(8, 0);
            answer[0] = 8;
            answer[2] = 1926 & 0xFF;
            answer[3] = 1926 >> 8;
            s.sendBytes(answer);
        }
    });
    frame();
    ComposeEmailDialog* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tapChooser(page));
    ASSERT_TRUE(session.stepUntil([&] { return rowNames(page).size() == 3u; }));
    // The three friends fit on one page, so a single request did it.
    EXPECT_EQ(session.got(1605).size(), 1u);
    frame();
    frame();
    ASSERT_TRUE(layouttouch::tapReaches(page->getFriendList()->GetButtonAtIndex(1)));
    EXPECT_FALSE(page->getChooser()->isVisible());
    EXPECT_EQ(page->getNameInput()->getString(), "Lyra");
    page->getTextInput()->setString("see you");
    ASSERT_TRUE(tapSend(page));
    ASSERT_TRUE(session.waitFor(1911));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(session.got(1911)[0].bytes.data()) + 4), "Lyra");
    // The recipient going empty is the sign that the answer has come back and been handled; only
    // then is the toast read.
    ASSERT_TRUE(session.stepUntil([&] { return page->getNameInput()->getString().empty(); }));
    EXPECT_EQ(toast(), CCLocalizedString("ComposeEmailDialog6", "ComposeEmailDialog6"));
    // The client lets go of the connection first, then its node leaves the scene, and the servers
    // stop last.
    session.disconnect();
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}
