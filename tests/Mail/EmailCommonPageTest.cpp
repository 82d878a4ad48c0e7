// The ordinary mail page on the project's own layouts, opened as the game
// opens it: the list waits for the opening action, then every row in one
// frame, newest first, bodies asked for the mails without one, the mails marked
// read and 2606 posted once; the compose road lists the mails on tab 3; a
// new mail (1622) rebuilds the page; the row menu and deleting.
#include "Common/Controls/SSPopMenu.h"
#include "Mail/MailTestSupport.h"
#include "UI/MsgBox/SCorpsInfoBox.h"

using namespace mailtest;

namespace {

class EmailCommonPageTest : public MailTest {};

// With the opening action played from its file.
class EmailCommonPageOpeningTest : public MailTest {
protected:
    EmailCommonPageOpeningTest() { withActions = true; }
};

const std::vector<Mail> kThree = {
    {501, 1000, 0, "a", "Older", 7},
    {502, 3000, 2, "", "", 0, 1},
    {503, 2000, 0, "c", "Middle", 9},
};

// The list in pages of nine, each naming the whole total, as the server
// sends a long mailbox.
void postMailPages(const std::vector<Mail>& mails) {
    for (size_t at = 0; at < mails.size(); at += 9) {
        const size_t n = std::min<size_t>(9, mails.size() - at);
        std::vector<unsigned char> rec(12 + n * sizeof(MSG_RESP_EMAILINFO_TEMP), 0);
        const uint16_t length = static_cast<uint16_t>(rec.size()), id = 1609;
        const int16_t count = static_cast<int16_t>(n), total = static_cast<int16_t>(mails.size());
        const int32_t filter = -1;
        std::memcpy(&rec[0], &length, 2);
        std::memcpy(&rec[2], &id, 2);
        std::memcpy(&rec[4], &count, 2);
        std::memcpy(&rec[6], &total, 2);
        std::memcpy(&rec[8], &filter, 4);
        for (size_t i = 0; i < n; ++i) {
            const MSG_RESP_EMAILINFO_TEMP h = headerOf(mails[at + i]);
            std::memcpy(&rec[12 + i * sizeof(h)], &h, sizeof(h));
        }
        post(1609, rec.data(), rec.size());
    }
}

}  // namespace

TEST_F(EmailCommonPageOpeningTest, EveryRowComesInOneFrameNewestFirstAfterTheOpeningAction) {
    postMailList(kThree);
    postBody(503, "stored already");
    Counter* counter = new Counter();
    engine::Notifier::get().addObserver(counter, ENGINE_NOTIFY(Counter::onPost), "2606");

    EmailListDialog* mail = openFromHud();
    ASSERT_NE(mail, nullptr);
    EmailCommonPage* page = mail->getCommonPage();
    ASSERT_NE(page, nullptr);
    // While the opening action runs: no row.
    int actionFrames = 0;
    while (page->isDelayUpdateUI() && actionFrames < 60) {
        EXPECT_TRUE(page->getList() == nullptr || page->getList()->count() == 0);
        frame();
        ++actionFrames;
    }
    ASSERT_FALSE(page->isDelayUpdateUI());
    EXPECT_GT(actionFrames, 3);  // the action took its time
    FriendInfoCtrl* friends = hub->GetFriendInfoCtrl();
    EXPECT_EQ(friends->getNoReadEmailNum(0), 3);
    // The frame that builds the first row builds them all, marks them read
    // and announces it.
    ASSERT_TRUE(frameUntil([page] { return page->getList() && page->getList()->count() > 0; }, 5));
    EXPECT_EQ(page->getList()->count(), 3);
    EXPECT_TRUE(page->isListComplete());
    EXPECT_EQ(counter->posts, 1);
    EXPECT_EQ(friends->getNoReadEmailNum(0), 0);
    const std::vector<EmailItem*> built = rows(page);
    ASSERT_EQ(built.size(), 3u);
    EXPECT_EQ(built[0]->GetAutoId(), 502);
    EXPECT_EQ(built[1]->GetAutoId(), 503);
    EXPECT_EQ(built[2]->GetAutoId(), 501);

    // A body request for each mail without one.
    const auto reads = queuedWithId(1611);
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(fieldAt<int64_t>(reads[0], 4), 502);
    EXPECT_EQ(fieldAt<int64_t>(reads[1], 4), 501);
    EXPECT_EQ(fieldAt<int32_t>(reads[0], 12), 0);

    // Announced once.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(counter->posts, 1);
    EXPECT_EQ(queuedWithId(1611).size(), 2u);
    engine::Notifier::get().removeAllObservers(counter);
    counter->release();
    boxplacement::expectPlaced(mail, "the mail dialog");
}

TEST_F(EmailCommonPageTest, BodiesFillTheirRowsAndAnEmptyMailboxIsReadAtOnce) {
    postMailList(kThree);
    EmailListDialog* mail = openLoaded();
    ASSERT_NE(mail, nullptr);
    EmailCommonPage* page = mail->getCommonPage();
    EmailItem* row = rowOf(page, 503);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row, "7"), "");  // no body yet
    postBody(503, "Hello there");
    postBody(999, "no row for it");
    frame();
    EXPECT_EQ(text(row, "7"), "Hello there");
    EXPECT_EQ(text(row, "2"), "Middle");

    // An empty mailbox: nothing listed, read and announced on the next frame.
    hud->hideDialog();
    frame();
    hub->GetFriendInfoCtrl()->ClearEmailData();
    postMailList(std::vector<Mail>{});
    Counter* counter = new Counter();
    engine::Notifier::get().addObserver(counter, ENGINE_NOTIFY(Counter::onPost), "2606");
    mail = openLoaded();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->getCommonPage()->getList()->count(), 0);
    EXPECT_EQ(counter->posts, 1);
    engine::Notifier::get().removeAllObservers(counter);
    counter->release();
}

TEST_F(EmailCommonPageTest, ThePageWaitsForTheWholeList) {
    // Two pages announced, one arrived: the page polls and shows nothing.
    std::vector<MSG_RESP_EMAILINFO_TEMP> first;
    for (int i = 0; i < 9; ++i) first.push_back(headerOf(Mail{100 + i, 10 + i}));
    std::vector<unsigned char> rec(12 + first.size() * sizeof(MSG_RESP_EMAILINFO_TEMP), 0);
    const uint16_t length = static_cast<uint16_t>(rec.size()), id = 1609;
    const int16_t count = 9, total = 12;
    const int32_t filter = -1;
    std::memcpy(&rec[0], &length, 2);
    std::memcpy(&rec[2], &id, 2);
    std::memcpy(&rec[4], &count, 2);
    std::memcpy(&rec[6], &total, 2);
    std::memcpy(&rec[8], &filter, 4);
    std::memcpy(&rec[12], first.data(), first.size() * sizeof(MSG_RESP_EMAILINFO_TEMP));
    post(1609, rec.data(), rec.size());
    EmailListDialog* mail = openFromHud();
    ASSERT_NE(mail, nullptr);
    EmailCommonPage* page = mail->getCommonPage();
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_TRUE(page->isLoading());
    EXPECT_EQ(page->getList()->count(), 0);
}

TEST_F(EmailCommonPageTest, OpenedOnTheComposePageTheMailTabListsTheMails) {
    postMailList(kThree);
    Email_ShowComposeUI("Vega", nullptr, true);
    auto* mail = dynamic_cast<EmailListDialog*>(hud->getCurrentDialog());
    ASSERT_NE(mail, nullptr);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(mail->getTabList()->getSelectedID(), EmailListDialog::kTabCompose);
    EXPECT_EQ(mail->getComposeName(), "Vega");
    EXPECT_EQ(mail->getComposeTitle(), "");
    EmailCommonPage* page = mail->getCommonPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isDelayUpdateUI());

    ASSERT_TRUE(layouttouch::tapNode(mail->getTabList()->GetButtonByTag(3)));
    EXPECT_TRUE(page->isVisible());
    ASSERT_TRUE(frameUntil([page] { return loaded(page) && page->getList()->count() == 3; }));
    EXPECT_EQ(rows(page)[0]->GetAutoId(), 502);

    // A title is kept until one is given; a null one keeps it.
    mail->setComposeNameAndTitle("Lyra", "Hi");
    mail->setComposeNameAndTitle("Orion", nullptr);
    EXPECT_EQ(mail->getComposeName(), "Orion");
    EXPECT_EQ(mail->getComposeTitle(), "Hi");
}

TEST_F(EmailCommonPageTest, ComposeFromAnotherDialogKeepsOrEmptiesTheBackStack) {
    probeType(40);
    struct Case {
        bool keepBack;
        size_t backDialogs;
    };
    for (const Case c : {Case{true, 1u}, Case{false, 0u}}) {
        hud->showDialog(40, true);
        frame();
        Email_ShowComposeUI("Vega", "Re", c.keepBack);
        frame();
        auto* mail = dynamic_cast<EmailListDialog*>(hud->getCurrentDialog());
        ASSERT_NE(mail, nullptr) << c.keepBack;
        EXPECT_EQ(hud->backDialogCount(), c.backDialogs) << c.keepBack;
        EXPECT_EQ(mail->getTabList()->getSelectedID(), EmailListDialog::kTabCompose);
        EXPECT_EQ(mail->getComposeTitle(), "Re");
        hud->hideDialog();
        hud->clearBackDialog();
        frame();
    }
}

TEST_F(EmailCommonPageTest, ANewMailRebuildsThePageAndAFormerRowReadsNothing) {
    postMailList(kThree);
    EmailListDialog* mail = openLoaded();
    ASSERT_NE(mail, nullptr);
    EmailCommonPage* page = mail->getCommonPage();
    EmailItem* first = rowOf(page, 503);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(first));  // opens the row menu
    EXPECT_EQ(page->getMenuRow(), first);
    engine::Node* button = first->FindControl("8");
    ASSERT_NE(button, nullptr);
    const engine::Vec2 former = layouttouch::worldCentre(button);

    const std::vector<char> notice(12, 0);
    post(1622, notice.data(), notice.size());
    EXPECT_EQ(page->getMenuRow(), nullptr);
    EXPECT_EQ(page->getList()->count(), 0);
    EXPECT_TRUE(hub->GetFriendInfoCtrl()->GetAllEmailList().empty());
    frame();
    NetCtrl::shareNetCtrl()->clearSendPool();
    // A tap where the former row's delete button was: nothing to delete.
    layouttouch::tapAt(former, "the former delete button");
    frame();
    EXPECT_TRUE(queuedWithId(1610).empty());

    // The list again, with a new mail: the page rebuilds from the store.
    std::vector<Mail> four = kThree;
    four.push_back(Mail{504, 4000, 0, "d", "Newest", 3});
    postMailList(four);
    ASSERT_TRUE(frameUntil([page] { return loaded(page) && page->getList()->count() == 4; }));
    EXPECT_EQ(rows(page)[0]->GetAutoId(), 504);
}

TEST_F(EmailCommonPageTest, ANewMailInALongMailboxCompletesTheListWithinAFewFrames) {
    std::vector<Mail> mails;
    for (int i = 0; i < 1000; ++i) mails.push_back(Mail{1000 + i, 5000 + i});
    postMailPages(mails);
    EmailListDialog* mail = openLoaded();
    ASSERT_NE(mail, nullptr);
    EmailCommonPage* page = mail->getCommonPage();
    ASSERT_EQ(page->getList()->count(), 1000);

    const std::vector<char> notice(12, 0);
    post(1622, notice.data(), notice.size());
    mails.push_back(Mail{3000, 9000, 0, "n", "Newest", 3});
    postMailPages(mails);
    // The store is polled every 0.05 s; the step after it is whole builds
    // every row.
    int frames = 0;
    while (!page->isListComplete() && frames < 10) {
        frame();
        ++frames;
    }
    EXPECT_TRUE(page->isListComplete());
    EXPECT_LE(frames, 5);
    ASSERT_EQ(page->getList()->count(), 1001);
    EXPECT_EQ(rows(page)[0]->GetAutoId(), 3000);
    EXPECT_EQ(rows(page)[1000]->GetAutoId(), 1000);
}

TEST_F(EmailCommonPageTest, TheRowMenuOpensForPlayersOnlyAndShowsTheirAlliance) {
    Mail withAlliance{601, 300, 0, "a", "Orion", 7};
    withAlliance.allianceId = 42;
    withAlliance.alliance = "Nova";
    const Mail without{602, 200, 0, "b", "Lyra", 8};
    const Mail system{603, 100, 2, "", "", 0};
    const Mail noSender{604, 50, 0, "d", "Nobody", 0};
    postMailList(std::vector<Mail>{withAlliance, without, system, noSender});
    EmailListDialog* mail = openLoaded();
    ASSERT_NE(mail, nullptr);
    EmailCommonPage* page = mail->getCommonPage();
    SSPopMenu* menu = page->getMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getTouchPriority(), -200);

    struct Case {
        int64_t id;
        bool opens;
    };
    for (const Case c : {Case{603, false}, Case{604, false}, Case{602, true}}) {
        menu->setVisible(false);
        EmailItem* row = rowOf(page, c.id);
        ASSERT_NE(row, nullptr) << c.id;
        const engine::Rect2 at = layouttouch::touchRect(row);
        if (!layouttouch::inWindow(engine::Vec2(at.getMidX(), at.getMidY())))
            page->getList()->scrollToEnd(false, false);  // as a drag brings the last rows in
        ASSERT_TRUE(layouttouch::tapNode(row)) << c.id;
        for (int i = 0; i < 30; ++i) frame();  // the menu's unroll
        EXPECT_EQ(page->getMenuRow() != nullptr, c.opens) << c.id;
        EXPECT_EQ(menu->isVisible(), c.opens) << c.id;
    }
    // Placed at x 555, never below y 80; titled with the sender.
    EXPECT_FLOAT_EQ(menu->getPositionX(), 555.f);
    EXPECT_GE(menu->getPositionY(), 80.f);
    ASSERT_NE(menu->getTitleLabel(), nullptr);
    EXPECT_EQ(menu->getTitleLabel()->getString(), "Lyra");
    ASSERT_TRUE(layouttouch::tapNode(menu->getItemByTag(1)));  // the menu takes the touch for its items
    EXPECT_EQ(toast(), "EmailCommomPage0");

    page->getList()->scrollToBegin(false, false);
    ASSERT_TRUE(layouttouch::tapNode(rowOf(page, 601)));
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_TRUE(layouttouch::tapNode(menu->getItemByTag(1)));
    ASSERT_NE(SCorpsInfoBox::getInstance(), nullptr);
    EXPECT_EQ(SCorpsInfoBox::getInstance()->getConsortiaId(), 42);
}

TEST_F(EmailCommonPageTest, DeletingRemovesTheRowAndTellsTheServer) {
    postMailList(kThree);
    EmailListDialog* mail = openLoaded();
    ASSERT_NE(mail, nullptr);
    EmailCommonPage* page = mail->getCommonPage();
    NetCtrl::shareNetCtrl()->clearSendPool();
    ASSERT_NE(rowOf(page, 503), nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(rowOf(page, 503)->FindControl("8")));  // the row's delete
    EXPECT_EQ(rowOf(page, 503), nullptr);
    EXPECT_EQ(page->getList()->count(), 2);
    EXPECT_EQ(hub->GetFriendInfoCtrl()->GetAllEmailList().count(503), 0u);
    const auto deletes = queuedWithId(1610);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(deletes[0], 4), 503);
    page->DeleteEmailById(777);  // the guard for a mail without a row: no control reaches it
    EXPECT_EQ(queuedWithId(1610).size(), 1u);
    EXPECT_EQ(page->getList()->count(), 2);
}

TEST_F(EmailCommonPageTest, DeletingMailMinusOneSendsNothingAndDeletingARowKeepsTheRest) {
    std::vector<Mail> mails = kThree;
    mails.push_back(Mail{-1, 500, 0, "x", "Ghost", 4});
    postMailList(mails);
    EmailListDialog* mail = openLoaded();
    ASSERT_NE(mail, nullptr);
    EmailCommonPage* page = mail->getCommonPage();
    ASSERT_EQ(page->getList()->count(), 4);
    // The newest, a system mail still counting goods: its delete asks first.
    ASSERT_EQ(rows(page)[0]->GetAutoId(), 502);
    ASSERT_TRUE(layouttouch::tapReaches(rows(page)[0]->FindControl("8")));
    ASSERT_TRUE(tapMsgBox(BoxButton::kLeft));
    std::vector<int64_t> ids;
    for (EmailItem* row : rows(page)) ids.push_back(row->GetAutoId());
    EXPECT_EQ(ids, (std::vector<int64_t>{503, 501, -1}));
    NetCtrl::shareNetCtrl()->clearSendPool();
    ASSERT_NE(rowOf(page, -1), nullptr);
    page->getList()->adjustButtonPositionToShow(rowOf(page, -1));
    frame();
    ASSERT_TRUE(layouttouch::tapReaches(rowOf(page, -1)->FindControl("8")));
    EXPECT_EQ(rowOf(page, -1), nullptr);
    EXPECT_TRUE(queuedWithId(1610).empty());
}

TEST_F(EmailCommonPageTest, AFullBagIsToldByTheDialogAndThePage) {
    postMailList(kThree);
    EmailListDialog* mail = openLoaded();
    ASSERT_NE(mail, nullptr);
    engine::Log::clear();
    const std::vector<char> full(4, 0);
    post(1097, full.data(), full.size());
    EXPECT_TRUE(engine::Log::has("EmailListDialog::OnPropsPackFull"));
    EXPECT_TRUE(engine::Log::has("EmailCommonPage::OnPropsPackFull"));
    EXPECT_EQ(toast(), "BagTXT19");
}
