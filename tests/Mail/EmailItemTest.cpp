// The mail row on "EmailCommonItem.xml" inside the ordinary mail page: how
// system and player mails fill, the attachment icons (bounded to the ten
// slots), collecting (1613 / 1614 / 2655), deleting after a question,
// replying, the alliance name kept out of the mark-up, bodies read only up
// to their field, and the ship-loss rows and detail box of a fleet-loss mail.
#include "Common/Display/RichTextLabel.h"
#include "Common/Display/SIconItem.h"
#include "Mail/MailTestSupport.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Mail/EmailDetailBoxItem.h"
#include "UI/Mail/EmailPropsItem.h"
#include "UI/Mail/EmailReportLossItem.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

using namespace mailtest;

namespace {

// Feeds the mail page with records built in memory and reads the rows back by control path. A test
// fills headers, posts them with their bodies as if the server had answered, opens the dialog and
// then taps or posts further answers. What the rows send is looked up in the send queue, which
// tests clear first when they count requests. The store outlives a closed dialog, so a test that
// opens a second page empties it in between.
class EmailItemTest : public MailTest {
protected:
    // Opens the page on these headers and fills every row with a body.
    EmailCommonPage* openWith(const std::vector<MSG_RESP_EMAILINFO_TEMP>& headers) {
        // The headers and bodies are posted before the dialog opens, so the rows find both in the
        // store when they are built. A dialog that fails to open gives nullptr, which the callers
        // assert on.
        postMailList(headers);
        for (const auto& h : headers) postBody(h.mailId, "body");
        EmailListDialog* mail = openLoaded();
        if (mail == nullptr) return nullptr;
        frame();
        return mail->getCommonPage();
    }
    static std::vector<EmailPropsItem*> icons(EmailItem* row) {
        std::vector<EmailPropsItem*> out;
        // A missing row or list gives an empty vector, so a size check fails in the test instead
        // of a null pointer being followed.
        if (row == nullptr || row->getPropsList() == nullptr) return out;
        // The same list carries EmailReportLossItem rows in a fleet-loss mail; the cast leaves
        // those out.
        for (SScale9Button* b : row->getPropsList()->getButtons())
            if (auto* icon = dynamic_cast<EmailPropsItem*>(b)) out.push_back(icon);
        return out;
    }
    // The empty account makes this a system mail. It counts one good, two of item 1001 in slot 0;
    // tests change attachLeft or the slots to reach other cases.
    static MSG_RESP_EMAILINFO_TEMP systemGoods(int64_t id, int kind = 2) {
        MSG_RESP_EMAILINFO_TEMP h = headerOf(Mail{id, 100, kind, "", "", 0, 1});
        h.slots[0].itemId = 1001;
        h.slots[0].count = 2;
        return h;
    }
    // The record is the same under both ids the tests post, 1614 and 2655. Slot -1 stands for the
    // whole mail, matching the selector sent with 1613.
    static void postGoodsTaken(int id, int64_t mailId) {
        MSG_RESP_EMAILGOODS r;
        r.mailId = mailId;
        r.slotId = -1;
        post(id, &r, sizeof(r));
    }
};

}  // namespace

TEST_F(EmailItemTest, SystemAndPlayerMailsFillTheirRows) {
    // A sender name is given although the account is empty: the row must go by the account and
    // show "EmailItem0", not "Ignored".
    const MSG_RESP_EMAILINFO_TEMP system = headerOf(Mail{1, 300, 0, "", "Ignored", 5});
    MSG_RESP_EMAILINFO_TEMP player = headerOf(Mail{2, 200, 0, "acct", "Orion", 5});
    // With a head id of -1 the row is expected to fall back to the picture SmallCommand53.png,
    // checked at the end.
    player.senderHeadId = -1;
    const MSG_RESP_EMAILINFO_TEMP anonymous = headerOf(Mail{3, 100, 0, "acct", "Nobody", 0});
    EmailCommonPage* page = openWith({system, player, anonymous});
    ASSERT_NE(page, nullptr);

    struct Case {
        int64_t id;
        bool system;
        const char* sender;
        bool marker;
    };
    // The marker follows the sixth value of Mail: 5 in the first two shows it and 0 in the third
    // hides it. The last two both have an account, so the sender's kind does not decide it.
    const Case cases[] = {
        {1, true, "EmailItem0", true}, {2, false, "Orion", true}, {3, false, "Nobody", false}};
    for (const Case& c : cases) {
        EmailItem* row = rowOf(page, c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->getSystemFlag(), c.system) << c.id;
        EXPECT_EQ(text(row, "2"), c.sender) << c.id;
        EXPECT_EQ(text(row, "7"), "body") << c.id;
        EXPECT_NE(text(row, "5/1"), "") << c.id;  // the age
        EXPECT_EQ(shown(row, "12"), c.marker) << c.id;
        EXPECT_EQ(shown(row, "13"), !c.system) << c.id;  // reply
        EXPECT_EQ(shown(row, "9"), c.system) << c.id;    // attachments
        EXPECT_TRUE(shown(row, "8")) << c.id;            // nothing to collect: delete
        EXPECT_FALSE(shown(row, "11")) << c.id;
        EXPECT_FALSE(shown(row, "14")) << c.id;
        EXPECT_FALSE(shown(row, "3")) << c.id;  // no alliance
    }
    auto* portrait = dynamic_cast<engine::Sprite*>(rowOf(page, 2)->FindControl("10"));
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(portrait->isFrameDisplayed(engine::FrameStore::get().frameByName("SmallCommand53.png")));
    auto* systemPicture = dynamic_cast<engine::Sprite*>(rowOf(page, 1)->FindControl("10"));
    EXPECT_TRUE(
        systemPicture->isFrameDisplayed(engine::FrameStore::get().frameByName("mail_item_system.png")));
    EXPECT_FLOAT_EQ(systemPicture->getScale(), 1.f);
}

TEST_F(EmailItemTest, AttachmentIconsReadAtMostTheTenSlots) {
    // Three goods: a slot with a count, an empty one, one counted in its short field.
    MSG_RESP_EMAILINFO_TEMP three = systemGoods(11);
    // The count covers slots 0 to 2. Slot 0 holds 2 pieces, slot 1 is empty and is skipped, slot 2
    // holds 5 in shortCount, so two icons appear, numbered 2 and 5.
    three.attachLeft = 3;
    three.slots[2].itemId = 1001;
    three.slots[2].shortCount = 5;
    // A count far above the ten slots, all full.
    MSG_RESP_EMAILINFO_TEMP many = systemGoods(12);
    // Trusting 50 would read past the end of the slot array. With every slot full the row must
    // stop at ten icons.
    many.attachLeft = 50;
    for (auto& slot : many.slots) slot = MSG_RESP_READEMAIL_TEMP{1001, 1, 0, 0};
    // A negative count: nothing to show or collect.
    MSG_RESP_EMAILINFO_TEMP negative = systemGoods(13);
    // With -3 slot 0 still holds goods, so this shows that the count decides and not the slot: no
    // icon, and delete offered in place of collect.
    negative.attachLeft = -3;
    // Ships show the body of the slot's value; resources the resource's picture.
    MSG_RESP_EMAILINFO_TEMP ships = systemGoods(14, 3);
    // The icon's id must be 9, the slot's fourth value, and not the item id 77.
    ships.slots[0] = MSG_RESP_READEMAIL_TEMP{77, 4, 0, 9};
    MSG_RESP_EMAILINFO_TEMP metal = systemGoods(15, 4);
    // For kind 4 the item id picks the resource, here 2 for metal, and the count of 500 becomes
    // the icon's number.
    metal.slots[0] = MSG_RESP_READEMAIL_TEMP{2, 500, 0, 0};
    EmailCommonPage* page = openWith({three, many, negative});
    ASSERT_NE(page, nullptr);

    struct Case {
        int64_t id;
        size_t icons;
        bool collect;
    };
    for (const Case c : {Case{11, 2u, true}, Case{12, 10u, true}, Case{13, 0u, false}}) {
        EmailItem* row = rowOf(page, c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(icons(row).size(), c.icons) << c.id;
        EXPECT_EQ(shown(row, "11"), c.collect) << c.id;
        // Collect and delete exclude each other in these rows: one of the two is shown and the
        // other hidden.
        EXPECT_EQ(shown(row, "8"), !c.collect) << c.id;
    }
    const std::vector<EmailPropsItem*> firstIcons = icons(rowOf(page, 11));
    ASSERT_EQ(firstIcons.size(), 2u);
    EXPECT_EQ(firstIcons[0]->getPropsNum(), 2);
    EXPECT_EQ(firstIcons[1]->getPropsNum(), 5);
    EXPECT_FLOAT_EQ(firstIcons[0]->getScale(), 0.75f);
    // The numbers above can be read at once; the icon's inner picture is looked up only after a
    // frame has passed.
    frame();
    ASSERT_NE(firstIcons[1]->getIcon(), nullptr);
    EXPECT_EQ(firstIcons[1]->getIcon()->getType(), SIconItem::kTypeProps);
    EXPECT_EQ(firstIcons[1]->getIcon()->getID(), 1001);

    // Three rows fill the list's shown part: the others on a page of their own.
    hud->hideDialog();
    frame();
    // Without this the first three mails would still be in the store and would be listed again
    // beside the two new ones.
    hub->GetFriendInfoCtrl()->ClearEmailData();
    page = openWith({ships, metal});
    ASSERT_NE(page, nullptr);
    frame();
    const std::vector<EmailPropsItem*> ship = icons(rowOf(page, 14));
    ASSERT_EQ(ship.size(), 1u);
    ASSERT_NE(ship[0]->getIcon(), nullptr);
    EXPECT_EQ(ship[0]->getIcon()->getType(), SIconItem::kTypeShipBody);
    EXPECT_EQ(ship[0]->getIcon()->getID(), 9);
    const std::vector<EmailPropsItem*> res = icons(rowOf(page, 15));
    ASSERT_EQ(res.size(), 1u);
    ASSERT_NE(res[0]->getIcon(), nullptr);
    EXPECT_EQ(res[0]->getIcon()->getIcon(), "resource_metal_big.png");
    EXPECT_EQ(res[0]->getIcon()->getNumber(), 500);
}

TEST_F(EmailItemTest, CollectingSendsForAllGoodsAndASystemMailGoesWhenCollected) {
    // The account is set, so this mail has goods like the first one but is not a system mail. That
    // difference decides whether it survives being collected.
    MSG_RESP_EMAILINFO_TEMP player = headerOf(Mail{22, 100, 2, "acct", "Orion", 5, 1});
    player.slots[0] = MSG_RESP_READEMAIL_TEMP{1001, 1, 0, 0};
    EmailCommonPage* page = openWith({systemGoods(21), player});
    ASSERT_NE(page, nullptr);
    EmailItem* row = rowOf(page, 21);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(shown(row, "11"));
    // Drops whatever opening the page has queued, so the counts below see only what the taps and
    // answers cause.
    NetCtrl::shareNetCtrl()->clearSendPool();

    // A full bag: a toast and nothing sent.
    hub->getPlayerRoleInfo()->propsPack = 0;
    ASSERT_TRUE(layouttouch::tapNode(row->FindControl("11")));
    EXPECT_EQ(toast(), "EmailItem18");
    EXPECT_TRUE(queuedWithId(1613).empty());
    // No request went out, so no 1614 will come to close a wait box; showing one here would block
    // the player.
    EXPECT_FALSE(SWaitBox::isShown());

    // The same row is tapped again once there is room: the refusal must not have used up its
    // button.
    hub->getPlayerRoleInfo()->propsPack = 60;
    ASSERT_TRUE(layouttouch::tapNode(row->FindControl("11")));
    const auto asks = queuedWithId(1613);
    ASSERT_EQ(asks.size(), 1u);
    // The mail id follows the 4-byte header and the selector follows the mail id, at offset 12.
    // The selector is -1, all goods in one request.
    EXPECT_EQ(fieldAt<int64_t>(asks[0], 4), 21);
    EXPECT_EQ(fieldAt<int32_t>(asks[0], 12), -1);
    EXPECT_EQ(SWaitBox::waitingFor(), 1614);

    // Another mail's goods change nothing here.
    postGoodsTaken(2655, 99);
    frame();
    EXPECT_EQ(rowOf(page, 21), row);
    EXPECT_TRUE(shown(row, "11"));

    // The answer works at once, without a frame: the wait box closes, the icons go and the button
    // changes from collect to delete.
    postGoodsTaken(1614, 21);
    EXPECT_FALSE(SWaitBox::isShown());
    EXPECT_FALSE(shown(row, "11"));
    EXPECT_TRUE(shown(row, "8"));
    EXPECT_EQ(row->getPropsList()->count(), 0);
    // Only the removal is put off. The pointer is still good here, but after the next frame row
    // must not be used.
    EXPECT_EQ(rowOf(page, 21), row);  // gone 0.002 s later
    frame();
    EXPECT_EQ(rowOf(page, 21), nullptr);
    // Nobody tapped delete, so this single 1610 was sent by the row itself when it left.
    const auto deletes = queuedWithId(1610);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(deletes[0], 4), 21);

    // A player's mail stays, offering delete.
    postGoodsTaken(1614, 22);
    // One frame was enough to remove mail 21, so three show that no removal is pending for this
    // one.
    for (int i = 0; i < 3; ++i) frame();
    EmailItem* kept = rowOf(page, 22);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(shown(kept, "8"));
    EXPECT_FALSE(shown(kept, "11"));
}

TEST_F(EmailItemTest, DeletingWithGoodsLeftAsksFirst) {
    // A fleet-loss mail still counting goods (never collectable) offers
    // delete beside its report; a mail with goods listed offers collect.
    MSG_RESP_EMAILINFO_TEMP loss = headerOf(Mail{31, 200, 8, "", "", 0, 1});
    // The slot is filled and the count is 1, yet the mail's kind, 8, keeps collect away. This is
    // how a row can offer delete while goods are still counted.
    loss.slots[0] = MSG_RESP_READEMAIL_TEMP{1001, 3, 0, 0};
    EmailCommonPage* page = openWith({loss, systemGoods(33)});
    ASSERT_NE(page, nullptr);
    EmailItem* listed = rowOf(page, 33);
    ASSERT_NE(listed, nullptr);
    EXPECT_FALSE(shown(listed, "8"));
    EXPECT_TRUE(shown(listed, "11"));
    EmailItem* row = rowOf(page, 31);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(shown(row, "8"));
    NetCtrl::shareNetCtrl()->clearSendPool();
    // Cancel and the box's close button keep the mail; OK deletes it.
    for (BoxButton keep : {BoxButton::kRight, BoxButton::kClose}) {
        ASSERT_TRUE(layouttouch::tapReaches(row->FindControl("8")));
        SCommonMsgBox* box = SCommonMsgBox::getSingleton();
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->getStyle(), 1);
        EXPECT_EQ(box->getText(), CCLocalizedString("EmailItem2", "EmailItem2"));
        ASSERT_TRUE(tapMsgBox(keep));
        EXPECT_FALSE(box->isShown());
        EXPECT_EQ(rowOf(page, 31), row);
        // Answering no must not only keep the row but also send nothing, or the server would drop
        // a mail that is still on screen.
        EXPECT_TRUE(queuedWithId(1610).empty());
    }
    ASSERT_TRUE(layouttouch::tapReaches(row->FindControl("8")));
    ASSERT_TRUE(tapMsgBox(BoxButton::kLeft));
    // No frame is stepped here: a confirmed delete takes the row out at once, unlike the short
    // delay after collecting.
    EXPECT_EQ(rowOf(page, 31), nullptr);
    const auto deletes = queuedWithId(1610);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(deletes[0], 4), 31);
    // The neighbour is the same object as before, so the list removed one row and did not rebuild
    // the rest.
    EXPECT_EQ(rowOf(page, 33), listed);

    // Once the goods are gone the delete acts at once.
    hub->GetFriendInfoCtrl()->ClearEmailData();
    // The message box is a singleton that exists since the questions above. It is released so that
    // hasSingleton() at the end can prove that no new one was made.
    SCommonMsgBox::releaseSingleton();
    hud->hideDialog();
    frame();
    page = openWith({headerOf(Mail{32, 1, 0, "acct", "Orion", 5})});
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(rowOf(page, 32)->FindControl("8")));
    EXPECT_EQ(rowOf(page, 32), nullptr);
    EXPECT_FALSE(SCommonMsgBox::hasSingleton());
}

TEST_F(EmailItemTest, ReplyOpensTheComposePageForTheSender) {
    EmailCommonPage* page = openWith({headerOf(Mail{41, 100, 0, "acct", "Orion", 5})});
    ASSERT_NE(page, nullptr);
    auto* mail = dynamic_cast<EmailListDialog*>(hud->getCurrentDialog());
    ASSERT_NE(mail, nullptr);
    // Leftovers from an earlier draft: the reply has to replace the name and also empty the title.
    mail->setComposeNameAndTitle("Someone", "Old title");
    EmailItem* row = rowOf(page, 41);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(row->FindControl("13")));
    EXPECT_EQ(mail->getTabList()->getSelectedID(), EmailListDialog::kTabCompose);
    EXPECT_EQ(mail->getComposeName(), "Orion");
    EXPECT_EQ(mail->getComposeTitle(), "");

    // With another dialog current the reply goes nowhere.
    probeType(40);
    // Makes a dialog of another type the current one, so the reply handler cannot find an
    // EmailListDialog to fill.
    hud->showDialog(40, true);
    frame();
    EmailItem* loose = EmailItem::create();
    ASSERT_NE(loose, nullptr);
    const MSG_RESP_EMAILINFO_TEMP h = headerOf(Mail{42, 1, 0, "acct", "Lyra", 5});
    loose->SetEmailInfo(&h);
    // Clears earlier output, so the message searched for below can only come from this call.
    engine::Log::clear();
    loose->OnClickReplyEmail(nullptr, nullptr);  // a row on no screen: nothing to tap
    EXPECT_TRUE(
        engine::Log::contains("EmailItem::OnClickReplyEmail() the mail dialog is not the current dialog"));
}

TEST_F(EmailItemTest, OutsideTextStaysOutOfTheMarkupAndInsideItsField) {
    MSG_RESP_EMAILINFO_TEMP markup = headerOf(Mail{51, 300, 0, "acct", "Orion", 5});
    const std::string alliance = "<font color='#FF0000'>X</font>";
    std::memcpy(markup.allianceName, alliance.data(), alliance.size());
    // The flag picks the emblem: 2 leads to corp_2.png, checked below.
    markup.allianceFlag = 2;
    // A sender name that fills its whole field.
    std::memset(markup.senderName, 'N', sizeof(markup.senderName));
    const MSG_RESP_EMAILINFO_TEMP full = headerOf(Mail{52, 200, 0, "acct", "Full", 5});
    const MSG_RESP_EMAILINFO_TEMP cut = headerOf(Mail{53, 100, 0, "acct", "Cut", 5});
    postMailList({markup, full, cut});
    postBody(51, "%s%n%d");  // a body is never a format
    postBody(52, std::string(256, 'A'));
    // 254 letters and the first two bytes of a three-byte character make 256. The store's closing
    // 0 overwrites the last byte, leaving a lone lead byte that must show as one replacement
    // character.
    postBody(53, std::string(254, 'B') + "\xE4\xB8");
    EmailListDialog* mail = openLoaded();
    ASSERT_NE(mail, nullptr);
    EmailCommonPage* page = mail->getCommonPage();
    frame();

    EmailItem* row = rowOf(page, 51);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row, "2"), std::string(32, 'N'));
    EXPECT_EQ(text(row, "7"), "%s%n%d");
    auto* label = dynamic_cast<RichTextLabel*>(row->FindControl("4"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(label->isHorizontalAlign());
    std::string shownText;
    // If the alliance name were parsed as mark-up, its run would be red and the tags would be
    // missing from the text. Both signs are checked: the colour of the runs and the joined string.
    const engine::Color3B red(255, 0, 0);
    for (engine::Node* element : label->getElements()) {
        auto* run = dynamic_cast<engine::LabelTTF*>(element);
        if (run == nullptr) continue;
        shownText += run->getString();
        EXPECT_NE(run->getColor(), red) << run->getString();
    }
    EXPECT_EQ(shownText, alliance);
    auto* emblem = dynamic_cast<engine::Sprite*>(row->FindControl("3"));
    ASSERT_NE(emblem, nullptr);
    EXPECT_TRUE(emblem->isVisible());
    EXPECT_TRUE(emblem->isFrameDisplayed(engine::FrameStore::get().frameByName("corp_2.png")));

    // The store keeps the field's last byte 0; the row, given a body whose
    // text fills the field, stops at the field's end.
    EmailItem* filled = rowOf(page, 52);
    EXPECT_EQ(text(filled, "7"), std::string(255, 'A'));
    MSG_RESP_READEMAIL body;
    std::memset(body.text, 'A', sizeof(body.text));
    // Marks what lies outside the text: a read that ran on into the slots would bring Z into the
    // shown body.
    std::memset(body.slots, 'Z', sizeof(body.slots));
    // Goes straight to the row and so round the store, which would have cut the text to 255 bytes.
    filled->updateEmailContent(&body);
    EXPECT_EQ(text(filled, "7"), std::string(256, 'A'));
    EXPECT_EQ(text(rowOf(page, 53), "7"), std::string(254, 'B') + "\xEF\xBF\xBD");
}

TEST_F(EmailItemTest, AFleetLossMailListsItsLostShipsByHull) {
    MSG_RESP_EMAILINFO_TEMP loss = headerOf(Mail{61, 100, 8, "", "", 0, 2});
    loss.slots[0] = MSG_RESP_READEMAIL_TEMP{1001, 3, 0, 0};  // never collectable
    MSG_RESP_SHIPTEAMDIE report;
    // Zeroes the report but keeps its first four bytes, where the record header sits.
    std::memset(reinterpret_cast<char*>(&report) + 4, 0, sizeof(report) - 4);
    report.reportId = 61;
    report.count = 40;  // more than the record holds
    report.entries[0].commanderId = 7;
    // Levels are stored from 0, so the box shows this one as "Lv.1".
    report.entries[0].commanderLevel = 0;
    report.entries[0].value5 = 2;
    std::memcpy(report.entries[0].name, "First", 5);
    // Losses are pairs of body and number. This fleet loses 2 of body 9, 4 of body 3 and 0 of body
    // 5; the next adds 1 of body 9. The row must list body 3 with 4 and body 9 with 2 + 1 = 3, and
    // leave body 5 out.
    report.entries[0].losses[0] = {9, 2};
    report.entries[0].losses[1] = {3, 4};
    report.entries[0].losses[2] = {5, 0};
    // Slot 4 comes after four empty ones, so an empty slot must not end the reading of a fleet.
    report.entries[1].losses[4] = {9, 1};
    // Only the 16 bytes ahead of the entries and two entries are sent. The number of fleets has to
    // come from this size, since the count of 40 would lead past the data.
    post(1966, &report, 16 + 2 * sizeof(SHIPTEAMDIE_TEMP));
    EmailCommonPage* page = openWith({loss});
    ASSERT_NE(page, nullptr);
    EmailItem* row = rowOf(page, 61);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(shown(row, "14"));
    EXPECT_TRUE(shown(row, "8"));
    EXPECT_FALSE(shown(row, "11"));
    frame();
    std::vector<EmailReportLossItem*> hulls;
    for (SScale9Button* b : row->getPropsList()->getButtons())
        if (auto* hull = dynamic_cast<EmailReportLossItem*>(b)) hulls.push_back(hull);
    ASSERT_EQ(hulls.size(), 2u);
    EXPECT_EQ(hulls[0]->getInfo().bodyId, 3);
    EXPECT_EQ(text(hulls[0], "2"), "4");
    EXPECT_EQ(hulls[1]->getInfo().bodyId, 9);
    EXPECT_EQ(text(hulls[1], "2"), "3");
    EXPECT_EQ(hulls[0]->getPicture(), "ShipBody3.png");
    EXPECT_FLOAT_EQ(hulls[0]->getScale(), 0.75f);
    // 73.8 is 0.9 of the 82 that a loss row measures on its own, so in a mail row the cells sit
    // closer together than at full width.
    EXPECT_NEAR(hulls[0]->getContentSize().width, 73.8f, 0.01f);

    // The detail box: one row per fleet the record holds, filled once.
    ASSERT_TRUE(layouttouch::tapNode(row->FindControl("14")));
    SPopupDialog2* box = page->getDetailBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    auto* fleets = dynamic_cast<SScale9ButtonList*>(box->FindControl("2/1", box));
    ASSERT_NE(fleets, nullptr);
    ASSERT_EQ(fleets->count(), 2);
    // The number of rows is right at once; their texts and loss lists are read only after these
    // frames.
    for (int i = 0; i < 30; ++i) frame();
    auto* fleet = dynamic_cast<EmailDetailBoxItem*>(fleets->GetButtonAtIndex(0));
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(text(fleet, "2"), "First");
    EXPECT_EQ(text(fleet, "4"), "Lv.1");
    EXPECT_EQ(text(fleet, "5/1"), "3");
    // Three losses were entered for this fleet, but the one with number 0 gets no cell here
    // either.
    EXPECT_EQ(fleet->getLossList()->count(), 2);
    boxplacement::expectPlaced(box, "the ship-loss box");
    page->ShowDetailBox(61, 12);
    EXPECT_EQ(fleets->GetButtonAtIndex(0), fleet);  // the same report: not rebuilt
    // An unknown report must leave the rows of the last one in place and not empty the box.
    page->ShowDetailBox(999, 8);                    // no report: nothing
    EXPECT_EQ(fleets->GetButtonAtIndex(0), fleet);
}

TEST_F(EmailItemTest, PicturesAndAttachmentsLieInsideTheirRow) {
    MSG_RESP_EMAILINFO_TEMP player = headerOf(Mail{2, 200, 0, "acct", "Orion", 5});
    player.senderHeadId = -1;
    MSG_RESP_EMAILINFO_TEMP goods = systemGoods(1);
    goods.attachLeft = 3;
    // Copies slot 0 into the next two, so the count of 3 gives three icons, the widest set this
    // test lays out.
    for (int i = 1; i < 3; ++i) goods.slots[i] = goods.slots[0];
    EmailCommonPage* page = openWith({goods, player});
    ASSERT_NE(page, nullptr);
    auto describe = [](const engine::Rect2& r) {
        return "(" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ")-(" +
               std::to_string(r.getMaxX()) + ", " + std::to_string(r.getMaxY()) + ")";
    };
    for (int64_t id : {1, 2}) {
        SCOPED_TRACE(id);
        EmailItem* row = rowOf(page, id);
        ASSERT_NE(row, nullptr);
        // Control "1" is the frame the rest must stay within. World rectangles are compared
        // because the icons are scaled and nested, so their local coordinates do not share an
        // origin.
        const engine::Rect2 box = layouttouch::worldRect(row->FindControl("1"));
        std::vector<std::pair<std::string, engine::Node*>> drawn;
        for (const char* path : {"10", "12"})
            if (shown(row, path)) drawn.push_back({path, row->FindControl(path)});
        for (EmailPropsItem* icon : icons(row)) {
            drawn.push_back({"9 icon", icon});
            // An icon without children stands in for its own picture, which avoids indexing an
            // empty list and keeps two entries per icon.
            drawn.push_back({"9 icon picture", icon->getChildren().empty() ? icon : icon->getChildren()[0]});
        }
        // Makes sure the loop below has something to check. Mail 1 gives its picture and three
        // icons with two entries each, 1 + 3 * 2 = 7, its marker being hidden; mail 2 gives
        // picture and marker, 2.
        EXPECT_EQ(drawn.size(), id == 1 ? 7u : 2u);
        for (const auto& d : drawn) {
            const engine::Rect2 at = layouttouch::worldRect(d.second);
            EXPECT_TRUE(at.getMinX() >= box.getMinX() && at.getMaxX() <= box.getMaxX() &&
                        at.getMinY() >= box.getMinY() && at.getMaxY() <= box.getMaxY())
                << d.first << " " << describe(at) << " row " << describe(box);
        }
    }
}

TEST_F(EmailItemTest, ALongBodyStaysBetweenItsTitleAndWhatLiesBelowIt) {
    // Grows to 19 phrases of 13 bytes, 247 in all, which stays within the 255 bytes the store
    // keeps, so nothing is cut before the layout.
    std::string words;
    while (words.size() + 12 <= 255) words += "Pirates near ";
    std::string han;
    // 85 characters of three bytes are exactly 255, the longest body that is kept without
    // splitting a character. There is no space in it, so lines have to break between characters.
    for (int i = 0; i < 85; ++i) han += "\xE4\xB8\xAD";
    const MSG_RESP_EMAILINFO_TEMP player = headerOf(Mail{1, 300, 0, "acct", "Orion", 5});
    const MSG_RESP_EMAILINFO_TEMP wide = headerOf(Mail{2, 200, 0, "acct", "Lyra", 6});
    // The icons take room from the body, so this row gets the long text with the least height to
    // show it in.
    const MSG_RESP_EMAILINFO_TEMP goods = systemGoods(3);
    postMailList({player, wide, goods});
    postBody(1, words);
    postBody(2, han);
    postBody(3, words);
    EmailListDialog* mail = openLoaded();
    ASSERT_NE(mail, nullptr);
    EmailCommonPage* page = mail->getCommonPage();
    frame();
    for (int64_t id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        EmailItem* row = rowOf(page, id);
        ASSERT_NE(row, nullptr);
        auto* body = dynamic_cast<engine::LabelTTF*>(row->FindControl("7"));
        ASSERT_NE(body, nullptr);
        const auto& layout = body->getLayout();
        // Also guards front() and back() below, which need at least one line.
        ASSERT_FALSE(layout.lines.empty());
        const std::vector<engine::Vec2> origins = body->lineOrigins();
        // An origin is the lower left of its line and y grows upwards: the first origin plus one
        // line height is the top of the text, the last origin is its foot.
        const float top = body->convertToWorldSpace(origins.front()).y + layout.lineHeight;
        const float bottom = body->convertToWorldSpace(origins.back()).y;
        // Below the sender's name, above the goods (or the row's foot).
        const engine::Rect2 title = layouttouch::worldRect(row->FindControl("2"));
        EXPECT_LE(top, title.getMinY() + 0.5f) << "the name's foot " << title.getMinY();
        // Starts at the row's foot and is raised to the top edge of the highest icon, so rows
        // without icons are measured against the foot.
        float floor = layouttouch::worldRect(row->FindControl("1")).getMinY();
        for (EmailPropsItem* icon : icons(row)) floor = std::max(floor, layouttouch::worldRect(icon).getMaxY());
        EXPECT_GE(bottom, floor - 0.5f) << layout.lines.size() << " lines";
        // Widths are compared in the label's own units, so neither side needs turning into world
        // coordinates.
        for (size_t i = 0; i < layout.lines.size(); ++i)
            EXPECT_LE(origins[i].x + layout.lines[i].width, body->getContentSize().width + 0.5f) << "line " << i;
        // What does not fit ends where the text is cut.
        std::string shown;
        for (const auto& line : layout.lines) shown += line.text;
        // The bytes are the UTF-8 form of the ellipsis. It is searched in the laid-out lines
        // because the cut happens there.
        if (id == 3) EXPECT_NE(shown.find("\xE2\x80\xA6"), std::string::npos) << shown;
    }
    // The whole of a player's longest text is shown, in a smaller type if it must.
    EXPECT_EQ(text(rowOf(page, 1), "7"), words);
}
