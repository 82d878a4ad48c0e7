// The no-alliance dialog's pages against a devserver playing the game
// server: founding an alliance (1554 / 1555) and joining one of the
// recommended alliances (1660 / 1661, 1552 / 1553, 1566 / 1567), with the
// application box.
#include "Dialog/AlliancePageTestSupport.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "LoginScript.h"
#include "UI/Dialog/Alliance/SCorpsCreatePage.h"
#include "UI/Dialog/Alliance/SCorpsCreatePageItem.h"
#include "UI/Dialog/Alliance/SCorpsJoinBox.h"
#include "UI/Dialog/Alliance/SCorpsJoinPage.h"
#include "UI/Dialog/Alliance/SCorpsJoinPageItem.h"
#include "UI/Dialog/Alliance/SCorpsNoneUI.h"
#include "UI/Dialog/Alliance/SCorpsUI.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "support/ShippedStrings.h"
#include "support/BoxPlacement.h"

using namespace alliancetest;

namespace {

// Each test starts with a player who has money and no alliance, opens the dialog through the hud
// and reads the sent records back from the server. Byte offsets in the tests count from the
// record's start; the first four bytes are its header, so the body begins at 4.
class AllianceCreateJoinTest : public AlliancePageTest {
protected:
    void SetUp() override {
        AlliancePageTest::SetUp();
        // Enough to found an alliance: the tests that leave this amount alone get their 1554 sent.
        // The credits test sets its own amounts around the limit.
        hub->getPlayerResourceInfo()->credits = 500;
        hub->getPlayerRoleInfo()->consortiaId = -1;
    }
    // The no-alliance dialog, open on its first tab.
    SCorpsNoneUI* openDialog() {
        // The dialog is read back only after the frames have run, and the cast gives null when
        // another dialog or none is current. The callers assert on that before they use it.
        hud->showDialog(SCorpsNoneUI::kDialogType, true);
        frames(40);
        return dynamic_cast<SCorpsNoneUI*>(hud->getCurrentDialog());
    }
    // Control paths are child tags from the outside in: "3/1" is child 1 of child 3. The create
    // page is 3/1 and the join page 3/2. An absent dialog or control comes back as null.
    SCorpsCreatePage* openCreatePage() {
        SCorpsNoneUI* dialog = openDialog();
        if (!dialog) return nullptr;
        SCorpsCreatePage* page = dynamic_cast<SCorpsCreatePage*>(dialog->FindControl("3/1"));
        frames(2);
        return page;
    }
    // The join tab, chosen as the player does; the devserver answers 1660
    // with the script's three alliances and 1552 with their information.
    SCorpsJoinPage* openJoinPage() {
        // The handler is set before the dialog opens because the join page asks for its list by
        // itself once it is shown. The two conditions stand alone, so records with other ids get
        // no answer.
        server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
            if (r.id == 1660) s.sendBytes(devserver::LoginScript::recommendationRecord());
            // The alliance id is eight bytes at offset 4, so a request needs at least 4 + 8 = 12
            // bytes before it may be read. The id goes back in the answer, which is how each
            // alliance gets its own proclamation.
            if (r.id == 1552 && r.bytes.size() >= 12)
                s.sendBytes(devserver::LoginScript::proclaimRecord(getLE(r.bytes, 4, 8)));
        });
        SCorpsNoneUI* dialog = openDialog();
        if (!dialog || !dialog->getTabList()) return nullptr;
        // The tab buttons carry the tags 1 (create) and 2 (join). A tap that finds no button ends
        // here with null instead of returning a page that was never opened.
        if (!layouttouch::tapNode(dialog->getTabList()->GetButtonByTag(2))) return nullptr;
        frames(3);
        return dynamic_cast<SCorpsJoinPage*>(dialog->FindControl("3/2"));
    }
    static std::string label(SFileNode* node, const char* path) {
        engine::LabelTTF* l = nullptr;
        return node->FindControl(&l, path) ? l->getString() : "<none>";
    }
};

// Ten characters of `piece`.
std::string tenOf(const std::string& piece) {
    // The count is of characters, not bytes: a 3-byte UTF-8 piece gives 30 bytes, a 4-byte piece
    // 40.
    std::string s;
    for (int i = 0; i < 10; ++i) s += piece;
    return s;
}

}  // namespace

// Walks one founding from the page's defaults through the sent record to the server's answers. The
// same open page hears all five answers, so the one that closes the dialog has to be the last.
TEST_F(AllianceCreateJoinTest, CreateSendsTheTypedNameFlagJoinTypeAndThresholdAndToastsTheResult) {
    SCorpsCreatePage* page = openCreatePage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isInited());
    EXPECT_TRUE(boxplacement::expectPlaced(hud->getCurrentDialog(), "no-alliance dialog"));
    EXPECT_EQ(page->getJoinType(), 2);
    EXPECT_EQ(page->getJoinLimit(), 0);
    // The expected text comes from the same source the page uses, so the check holds whether or
    // not the shipped string file is loaded.
    EXPECT_EQ(label(page, "1/2/5"), SourceCtrl::shareSourceCtrl()->getJoinType(2));
    EXPECT_EQ(label(page, "1/2/6"), "0");

    // Fifteen flags; choosing one shows it in the preview.
    SScale9RadioButtonList* flags = page->getFlagList();
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(flags->count(), SCorpsCreatePage::kFlagCount);
    // The tag of a flag's button is also its id: tapping tag 2 makes the selected id 2, shows
    // corp_2.png in the preview and puts 2 into the record.
    ASSERT_TRUE(layouttouch::tapNode(flags->GetButtonByTag(2)));
    frame();
    ASSERT_EQ(flags->getSelectedID(), 2);
    ASSERT_NE(page->getFlagPreview(), nullptr);
    EXPECT_EQ(page->getFlagPreview()->displayFrame(), engine::FrameStore::get().frameByName("corp_2.png"));

    type(page->getNameField(), "Andromedae");
    type(page->getProclaimField(), "We hold the line.");
    ASSERT_TRUE(layouttouch::tapNode(page->getCreateButton()));
    // The record travels to the server, so the test waits for it. The assertion also guards
    // front() below, which needs at least one received record.
    ASSERT_TRUE(waitFor(1554));
    const std::vector<uint8_t> sent = got(1554).front().bytes;
    // Header 4, name 32 (offsets 4 to 35), proclamation 256 (36 to 291), flag at 292, join type at
    // 293 and the threshold in four bytes from 294. That makes 298; the last eight bytes are not
    // looked at here.
    ASSERT_EQ(sent.size(), 306u);
    EXPECT_EQ(textAt(sent, 4, 32), "Andromedae");
    EXPECT_EQ(textAt(sent, 36, 256), "We hold the line.");
    EXPECT_EQ(sent[292], 2);
    EXPECT_EQ(sent[293], 2);
    EXPECT_EQ(getLE(sent, 294, 4), 0);
    // Founding raises no wait box: -1 is the state in which no answer is awaited. Joining differs,
    // see 1567 below.
    EXPECT_EQ(SWaitBox::waitingFor(), -1);

    struct Case {
        int result;
        std::string text;
        bool stays;
    };
    // Results 1 to 3 share their first sentence and differ in the second. 7 is a result the page
    // has no text for: no toast, and the dialog stays. 0 is success and closes the dialog, so no
    // row may follow it.
    const Case cases[] = {
        {1, localized("SCorpsCreatePage2") + localized("SCorpsCreatePage3"), true},
        {2, localized("SCorpsCreatePage2") + localized("SCorpsCreatePage4"), true},
        {3, localized("SCorpsCreatePage2") + localized("SCorpsCreatePage5"), true},
        {7, "", true},
        {0, localized("SCorpsCreatePage1"), false},
    };
    // Kept only for comparing addresses. After the success answer the dialog may be gone, so
    // nothing is called through this pointer.
    SDialog* dialog = hud->getCurrentDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Without this the toast of the row before would still be there, and the row for 7, which
        // expects none, would fail.
        clearToast();
        std::vector<uint8_t> answer = devserver::LoginScript::createAnswerRecord();
        // The result is the single byte at offset 16 of the answer; the rest stays as the script
        // builds it.
        answer[16] = static_cast<uint8_t>(c.result);
        ASSERT_TRUE(serverSends(answer));
        EXPECT_EQ(toast(), c.text);
        // The toast is read at once, the dialog only after these frames, which give a closing
        // dialog time to leave.
        frames(40);
        EXPECT_EQ(hud->getCurrentDialog() == dialog, c.stays);
    }
}

TEST_F(AllianceCreateJoinTest, NameLengthsInCharactersAndBytesDecideWhatIsSent) {
    SCorpsCreatePage* page = openCreatePage();
    ASSERT_NE(page, nullptr);
    struct Case {
        std::string name;
        const char* refusal;  // null: sent whole
    };
    // A name needs 3 to 10 characters: 2 and 11 are refused, 3 is sent. It must also fit the
    // record's 32-byte field: ten characters of 4 bytes are 40 bytes and are refused with the same
    // text as too many characters, ten of 3 bytes are 30 and go out whole.
    const Case cases[] = {
        {"ab", "SCorpsCreatePage6"},
        {"abcdefghijk", "SCorpsCreatePage7"},
        {tenOf("\xF0\x9F\x9A\x80"), "SCorpsCreatePage7"},  // ten 4-byte characters, 40 bytes
        {"abc", nullptr},
        {tenOf("\xE6\x98\x9F"), nullptr},  // ten 3-byte characters, 30 bytes
    };
    // Received records pile up over the loop, so the wait asks for the number sent so far and
    // back() is the one just sent.
    size_t sends = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearToast();
        type(page->getNameField(), c.name);
        ASSERT_TRUE(layouttouch::tapNode(page->getCreateButton()));
        frame();
        if (c.refusal) {
            EXPECT_EQ(toast(), localized(c.refusal));
            // Read one frame after the tap: a refused name has not even been queued for sending.
            EXPECT_EQ(net->getSendPoolSize(), 0u);
        } else {
            ++sends;
            ASSERT_TRUE(waitFor(1554, sends));
            EXPECT_EQ(textAt(got(1554).back().bytes, 4, 32), c.name);
            EXPECT_EQ(got(1554).back().bytes[292], 255);  // no flag chosen
        }
    }
    // Ten more frames let a late record arrive before the total is compared. Two of the five names
    // are sent, so the total is 2.
    frames(10);
    EXPECT_EQ(got(1554).size(), sends);
}

// Three attempts with a valid name: one credit short, enough credits with a filtered proclamation,
// then enough credits with none. Only the last may reach the server.
TEST_F(AllianceCreateJoinTest, TooFewCreditsAsksToOpenTheMallAndAFilteredProclamationIsRefused) {
    SCorpsCreatePage* page = openCreatePage();
    ASSERT_NE(page, nullptr);
    type(page->getNameField(), "Cassiopeia");
    // One below the price is the largest amount that must be turned down; the exact price is tried
    // further down and must pass.
    hub->getPlayerResourceInfo()->credits = SCorpsCreatePage::kCreditsNeeded - 1;
    ASSERT_TRUE(layouttouch::tapNode(page->getCreateButton()));
    frames(30);
    ASSERT_TRUE(SCommonMsgBox::hasSingleton());
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    EXPECT_TRUE(box->isVisible());
    // The left button agrees to the question and the mall opens on page 0.
    ASSERT_TRUE(layouttouch::tapNode(box->getLeftButton()));
    frames(40);
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
    // The mall's shop-list request reaches the server (and leaves the send pool).
    ASSERT_TRUE(waitFor(1042));
    // Agreeing to visit the mall does not found the alliance on the side.
    EXPECT_TRUE(got(1554).empty());

    // The mall waits for its shop list behind the wait box: both go.
    hud->closeDialog();
    SWaitBox::hide();
    frames(40);
    // Closing the dialog ends the use of the earlier page pointer, so the page is looked up afresh
    // and its name typed again.
    page = openCreatePage();
    ASSERT_NE(page, nullptr);
    hub->getPlayerResourceInfo()->credits = SCorpsCreatePage::kCreditsNeeded;
    type(page->getNameField(), "Cassiopeia");
    // "traitor" is a word the text filter catches, here in the middle of a sentence. The toast is
    // the filter's text, and nothing is queued.
    type(page->getProclaimField(), "no traitor here");
    clearToast();
    ASSERT_TRUE(layouttouch::tapNode(page->getCreateButton()));
    frame();
    EXPECT_EQ(toast(), localized("WaringText3"));
    EXPECT_EQ(net->getSendPoolSize(), 0u);
    // Exactly the credits needed, and an empty proclamation, which no filter looks at.
    type(page->getProclaimField(), "");
    ASSERT_TRUE(layouttouch::tapNode(page->getCreateButton()));
    // The first 1554 of the whole test: neither attempt before it sent one, so front() is this
    // founding.
    ASSERT_TRUE(waitFor(1554));
    EXPECT_EQ(textAt(got(1554).front().bytes, 36, 256), "");
}

TEST_F(AllianceCreateJoinTest, JoinTypeAndThresholdWrapAroundAndResetOnTheNextShowing) {
    SCorpsCreatePage* page = openCreatePage();
    ASSERT_NE(page, nullptr);
    // The values hold after the tap, and each step starts from the state the one before left
    // behind. The order of the table matters.
    struct Step {
        const char* button;
        int joinType;
        int limit;
    };
    // From type 2 and threshold 0: type up wraps 2 to 0, type down wraps 0 back to 2, then gives
    // 1. Threshold down wraps 0 to 2000, up wraps 2000 to 0, then gives 100. The type is untouched
    // by threshold steps and the other way round.
    const Step steps[] = {{"1/2/2", 0, 0},    {"1/2/1", 2, 0}, {"1/2/1", 1, 0},
                          {"1/2/3", 1, 2000}, {"1/2/4", 1, 0}, {"1/2/4", 1, 100}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        ASSERT_TRUE(layouttouch::tap(page->GetContent(), s.button));
        frame();
        EXPECT_EQ(page->getJoinType(), s.joinType);
        EXPECT_EQ(page->getJoinLimit(), s.limit);
        EXPECT_EQ(label(page, "1/2/5"), SourceCtrl::shareSourceCtrl()->getJoinType(s.joinType));
        EXPECT_EQ(label(page, "1/2/6"), std::to_string(s.limit));
    }
    type(page->getNameField(), "Draconis");
    // No frame runs between hiding and showing, so the reset is done by the visibility change
    // itself. Type 1 and threshold 100 go back to 2 and 0, while the typed name is kept.
    page->setVisible(false);
    page->setVisible(true);
    EXPECT_EQ(page->getJoinType(), 2);
    EXPECT_EQ(page->getJoinLimit(), 0);
    EXPECT_EQ(page->getNameField()->getString(), "Draconis");
    // Hidden, the page hears no answer.
    page->setVisible(false);
    clearToast();
    std::vector<uint8_t> answer = devserver::LoginScript::createAnswerRecord();
    // Result 2 toasts while the page is shown, so silence here can only come from the page being
    // hidden.
    answer[16] = 2;
    ASSERT_TRUE(serverSends(answer));
    EXPECT_EQ(toast(), "");
}

TEST_F(AllianceCreateJoinTest, JoinListFromTheServerSelectsTheFirstAllianceAndAsksForItsProclamation) {
    // The bonus rows are formats of the string file.
    const shippedstrings::Scope strings;
    SCorpsJoinPage* page = openJoinPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor(1660));
    // Frames run until the answer has been read and the rows exist. The list is checked for null
    // first because the condition is also evaluated before that.
    ASSERT_TRUE(stepUntil([&] { return page->getList() && page->getList()->count() == 3; }));
    SScale9RadioButtonList* list = page->getList();
    // Nobody tapped a row: the page picks the first one itself and at once asks for its
    // proclamation with 1552.
    EXPECT_EQ(list->getSelectedID(), 0);
    ASSERT_TRUE(waitFor(1552));
    EXPECT_EQ(getLE(got(1552).front().bytes, 4, 8), devserver::LoginScript::kFirstAlliance);
    // The proclamation comes in a record of its own after the list, so its text is the last part
    // of the details to wait for.
    ASSERT_TRUE(stepUntil([&] { return label(page, "2/1/7") == "Welcome to Orion Pact."; }));
    EXPECT_TRUE(shown(page->FindControl("2")));
    EXPECT_TRUE(shown(page->FindControl("3")));
    EXPECT_EQ(label(page, "2/1/1"), "Orion Pact");
    EXPECT_EQ(label(page, "2/2/1"), "9000");
    EXPECT_EQ(label(page, "2/2/3"), "2");
    EXPECT_EQ(label(page, "2/2/4"), "18/25");
    EXPECT_EQ(label(page, "2/2/5"), SourceCtrl::shareSourceCtrl()->getJoinType(2));
    EXPECT_EQ(label(page, "2/2/6"), "0");
    EXPECT_EQ(label(page, "2/2/7"), "0/3");  // the level-2 row's "Quantity"
    EXPECT_EQ(label(page, "2/1/2/1"), "+4% metal");
    EXPECT_EQ(label(page, "2/1/6/1"), "+4% research speed");

    // Every row has the template's size; the template shows nothing and the rows their alliance.
    SCorpsJoinPageItem* second = dynamic_cast<SCorpsJoinPageItem*>(list->GetButtonByTag(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getContentSize().width, page->getRowSize().width);
    EXPECT_EQ(second->getContentSize().height, page->getRowSize().height);
    // Two sizes of zero would pass the comparisons above; this rules that out.
    EXPECT_GT(page->getRowSize().height, 0.f);
    // A row writes its labels when it is drawn, so a frame has to pass before they are read.
    frame();
    engine::LabelTTF* name = nullptr;
    ASSERT_NE(second->FindControl(&name, "2"), nullptr);
    EXPECT_EQ(name->getString(), "Lyra Guard");
    // Built outside the list and given the second row's own alliance, so the tag is all that sets
    // it apart. It is in no scene, hence the direct visit() to draw it. Its name must stay empty
    // although its info is filled.
    SCorpsJoinPageItem* sample = SCorpsJoinPageItem::create();
    sample->setTag(SCorpsJoinPageItem::kTemplateTag);
    sample->setInfo(second->getInfo());
    sample->visit();
    ASSERT_NE(sample->FindControl(&name, "2"), nullptr);
    EXPECT_EQ(name->getString(), "");

    // A tap on another row shows that alliance.
    ASSERT_TRUE(layouttouch::tapNode(second));
    // The second request: the first was the page's own for the row it selected.
    ASSERT_TRUE(waitFor(1552, 2));
    EXPECT_EQ(getLE(got(1552).back().bytes, 4, 8), devserver::LoginScript::kFirstAlliance + 1);
    EXPECT_EQ(static_cast<int64_t>(page->getSelected().consortiaId),
              devserver::LoginScript::kFirstAlliance + 1);
    EXPECT_EQ(label(page, "2/1/1"), "Lyra Guard");
}

TEST_F(AllianceCreateJoinTest, EachAlliancesAdmissionReadsAsItsJoinButtonActs) {
    // The shipped texts: type 2 admits at once, 1 on an application, 0 nobody.
    const shippedstrings::Scope strings;
    SCorpsJoinPage* page = openJoinPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(stepUntil([&] { return page->getList() && page->getList()->count() == 3; }));
    // The tags follow the order of the server's list, and the admission is what the row's type
    // means to an applicant.
    struct {
        int tag;
        const char* name;
        const char* admission;
    } rows[] = {{0, "Orion Pact", "Open"}, {1, "Lyra Guard", "By request"}, {2, "Vega Wing", "Closed"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto* row = dynamic_cast<SCorpsJoinPageItem*>(page->getList()->GetButtonByTag(r.tag));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(layouttouch::tapNode(row));
        frame();
        engine::LabelTTF* text = nullptr;
        ASSERT_NE(row->FindControl(&text, "2"), nullptr);
        EXPECT_EQ(text->getString(), r.name);
        ASSERT_NE(row->FindControl(&text, "3"), nullptr);
        EXPECT_EQ(text->getString(), r.admission);
        // The details panel must say the same as the row, so the panel has followed the tap.
        EXPECT_EQ(label(page, "2/2/5"), r.admission);
    }
    // A new alliance starts open to all, as the create page says.
    SCorpsNoneUI* dialog = dynamic_cast<SCorpsNoneUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    // Back to the create tab of the same dialog: its default type 2 must read like the open
    // alliance's type 2 in the list.
    ASSERT_TRUE(layouttouch::tapNode(dialog->getTabList()->GetButtonByTag(1)));
    frames(3);
    auto* create = dynamic_cast<SCorpsCreatePage*>(dialog->FindControl("3/1"));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->getJoinType(), 2);
    EXPECT_EQ(label(create, "1/2/5"), "Open");
}

// Takes the three admission types through one open page in the order 1, 0, 2. Type 2 comes last
// because its success replaces the dialog, after which the page, the list and the box may not be
// used.
TEST_F(AllianceCreateJoinTest, JoinByTypeOpensTheBoxOrJoinsAtOnceAndTheResultActs) {
    hub->getPlayerRoleInfo()->consortiaId = -1;
    SCorpsJoinPage* page = openJoinPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(stepUntil([&] { return page->getList() && page->getList()->count() == 3; }));
    SScale9RadioButtonList* list = page->getList();

    // Type 1: the box opens with the alliance; its send carries the typed message.
    ASSERT_TRUE(layouttouch::tapNode(list->GetButtonByTag(1)));
    frame();
    ASSERT_TRUE(layouttouch::tapNode(page->getJoinButton()));
    frames(30);
    SCorpsJoinBox* box = page->getJoinBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    EXPECT_TRUE(boxplacement::expectPlaced(box->GetContent(), "join box"));
    // The script's alliance ids run on from the first, so the row with tag 1 is the first id plus
    // 1.
    EXPECT_EQ(box->getConsortiaId(), devserver::LoginScript::kFirstAlliance + 1);
    EXPECT_EQ(label(box, "2"), "Lyra Guard");
    engine::Sprite* flag = nullptr;
    ASSERT_NE(box->FindControl(&flag, "6"), nullptr);
    EXPECT_EQ(flag->displayFrame(), engine::FrameStore::get().frameByName("corp_7.png"));
    type(box->getMessageField(), "Veteran pilot, active daily");
    ASSERT_TRUE(layouttouch::tapNode(box->getSendButton()));
    ASSERT_TRUE(waitFor(1566));
    const std::vector<uint8_t> join = got(1566).front().bytes;
    // Header 4, alliance id 8 and message 264 bytes: 4 + 8 + 264 = 276, so the message field runs
    // to the record's end.
    EXPECT_EQ(join.size(), 276u);
    EXPECT_EQ(getLE(join, 4, 8), devserver::LoginScript::kFirstAlliance + 1);
    EXPECT_EQ(textAt(join, 12, 264), "Veteran pilot, active daily");
    // The box hides as soon as the request is sent; the wait box stays up until 1567 arrives.
    EXPECT_EQ(SWaitBox::waitingFor(), 1567);
    EXPECT_FALSE(box->isVisible());
    // The result is four bytes at offset 4. For an application success only says that it was
    // handed in, so the no-alliance dialog stays open; for a direct join the same result opens the
    // member dialog.
    std::vector<uint8_t> result = record(1567, 8);
    ASSERT_TRUE(serverSends(result));
    EXPECT_EQ(toast(), localized("SCorpsJoinPage1"));
    EXPECT_NE(dynamic_cast<SCorpsNoneUI*>(hud->getCurrentDialog()), nullptr);

    // Cancel sends nothing and keeps the message for the next opening.
    ASSERT_TRUE(layouttouch::tapNode(page->getJoinButton()));
    frames(30);
    ASSERT_TRUE(box->isVisible());
    ASSERT_TRUE(layouttouch::tapNode(box->getCancelButton()));
    frames(5);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->getMessageField()->getString(), "Veteran pilot, active daily");
    // The one record is the application sent before; cancelling added none.
    EXPECT_EQ(got(1566).size(), 1u);

    // Refusals toast and keep the page.
    for (int refusal : {1, 2}) {
        // The same record is sent again with another result: 1 gives the second text, 2 the third.
        put(result, 4, refusal, 4);
        ASSERT_TRUE(serverSends(result));
        EXPECT_EQ(toast(), localized(refusal == 1 ? "SCorpsJoinPage2" : "SCorpsJoinPage3"));
    }

    // Type 0: the button does nothing.
    ASSERT_TRUE(layouttouch::tapNode(list->GetButtonByTag(2)));
    frame();
    ASSERT_TRUE(layouttouch::tapNode(page->getJoinButton()));
    frames(30);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(got(1566).size(), 1u);

    // Type 2 joins at once; success replaces the dialog with the member dialog on tab 1.
    ASSERT_TRUE(layouttouch::tapNode(list->GetButtonByTag(0)));
    frame();
    ASSERT_TRUE(layouttouch::tapNode(page->getJoinButton()));
    ASSERT_TRUE(waitFor(1566, 2));
    EXPECT_EQ(getLE(got(1566).back().bytes, 4, 8), devserver::LoginScript::kFirstAlliance);
    // A direct join carries no message, even though the box still holds the one typed earlier.
    EXPECT_EQ(textAt(got(1566).back().bytes, 12, 264), "");
    EXPECT_EQ(SWaitBox::waitingFor(), 1567);
    // The loop over the refusals left 2 in the record, so success has to be written back.
    put(result, 4, 0, 4);
    ASSERT_TRUE(serverSends(result));
    frames(40);
    EXPECT_NE(dynamic_cast<SCorpsUI*>(hud->getCurrentDialog()), nullptr);
    // The member dialog replaced this one instead of being laid over it, so there is nothing to go
    // back to.
    EXPECT_EQ(hud->backDialogCount(), 0u);
}

TEST_F(AllianceCreateJoinTest, ShortOrOverstatedRecordsAreReadOnlyAsFarAsTheyGo) {
    SCorpsJoinPage* page = openJoinPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(stepUntil([&] { return page->getList() && page->getList()->count() == 3; }));
    // From here the client reads only what the test sends. With the handler in place, the new
    // list's selection would fetch a proclamation and overwrite the label checked below.
    server.setHandler(nullptr);
    // A count of 50 with two entries present: two rows.
    std::vector<uint8_t> list = devserver::LoginScript::recommendationRecord();
    // Eight bytes of header and count, then 141 per alliance: 8 + 2 * 141 = 290. The length field
    // is corrected to match, so the count is the only part that overstates.
    list.resize(8 + 2 * 141);
    put(list, 0, static_cast<int64_t>(list.size()), 2);
    put(list, 4, 50, 4);
    ASSERT_TRUE(serverSends(list));
    EXPECT_EQ(page->getList()->count(), 2);
    // A negative count: no rows, the details of the alliance selected before stay.
    put(list, 4, -3, 4);
    // The bytes of two alliances are still in the record, so it is the count that yields no rows.
    ASSERT_TRUE(serverSends(list));
    EXPECT_EQ(page->getList()->count(), 0);
    EXPECT_TRUE(shown(page->FindControl("2")));
    // A proclamation cut short by the record's end, and one filling its whole field.
    std::vector<uint8_t> proclaim = record(1553, 80);
    // The text starts at 68 and the record ends at 80, leaving exactly these 12 characters and no
    // terminating zero.
    std::memcpy(proclaim.data() + 68, "Short notice", 12);
    ASSERT_TRUE(serverSends(proclaim));
    EXPECT_EQ(label(page, "2/1/7"), "Short notice");
    proclaim = devserver::LoginScript::proclaimRecord(devserver::LoginScript::kFirstAlliance);
    // All 256 bytes are text, again without a terminating zero, so the reader has to stop at the
    // field's width.
    std::memset(proclaim.data() + 68, 'x', 256);
    ASSERT_TRUE(serverSends(proclaim));
    EXPECT_EQ(label(page, "2/1/7"), std::string(256, 'x'));
    // Too short for the result: nothing happens.
    clearToast();
    // The result takes offsets 4 to 7, so six bytes hold only half of it. A value read from that
    // half could pass for a success.
    ASSERT_TRUE(serverSends(record(1567, 6)));
    EXPECT_EQ(toast(), "");
    EXPECT_NE(dynamic_cast<SCorpsNoneUI*>(hud->getCurrentDialog()), nullptr);
}
