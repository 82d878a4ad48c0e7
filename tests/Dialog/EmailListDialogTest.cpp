// The mail dialog on the project's own "EmailListDialog.xml", opened through
// the dialog manager: the tabs and their pages, the title bar's background,
// selecting a page through the tab list, the unread badges from the mail
// list record (1609) and the full-bag toast (1097).
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/MailRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Dialog/DialogTestSupport.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Mail/EmailCommonPage.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/Main/CustomControlTable.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"

using dialogtest::addFrame;

namespace {

class EmailListDialogTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        RegisterCustomControl();
        // Plain nodes stand in for the pages whose screens are not built yet.
        LayoutManager* lm = LayoutManager::shareLayoutManager();
        for (const char* page : {"EmailAttackPage", "EmailDefendPage", "ComposeEmailDialog"}) {
            lm->UnRegisterControlFactory(page);
            lm->RegisterControlFactory(page, new dialogtest::StandInFactory("CCNode"));
        }
        for (const char* f :
             {"mail_tab_01.png", "mail_tab_02.png", "red_point.png", "commander_bg.png", "NullFrame.png",
              "dialog_full_bg.png"})
            addFrame(f, 60, 60);
        PlayerInfoCtrl::sharePlayerInfoCtrl()->initMesageFunc();
    }
    void TearDown() override {
        // The table's own factories back for the stand-ins.
        for (const char* page : {"EmailAttackPage", "EmailDefendPage", "ComposeEmailDialog"})
            LayoutManager::shareLayoutManager()->UnRegisterControlFactory(page);
        RegisterCustomControl();
        engine::TouchInjector::get().resetForTest();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        Alert::releaseInstance();
        DialogTest::TearDown();
    }
    EmailListDialog* open() {
        hud->showDialog(EmailListDialog::kDialogType, false);
        frame();
        return dynamic_cast<EmailListDialog*>(hud->getCurrentDialog());
    }
    static void tap(engine::Node* node) {
        const engine::Vec2 p = layouttouch::worldCentre(node);
        engine::TouchInjector::get().began(1, p);
        engine::TouchInjector::get().ended(1, p);
    }
    // The visible pages of "3", as a string of their tags.
    static std::string shownPages(EmailListDialog* mail) {
        std::string shown;
        for (const char* page : {"3/1", "3/2", "3/3", "3/4"})
            if (mail->FindControl(page)->isVisible()) shown += page[2];
        return shown;
    }
    static bool background(EmailListDialog* mail, const char* frame) {
        auto* back = dynamic_cast<SDialogBack*>(mail->FindControl("1"));
        return back && back->getBackground() &&
               back->getBackground()->isFrameDisplayed(engine::FrameStore::get().frameByName(frame));
    }
    // The whole mail list in one page: unread mails, unread reports by side, one read mail.
    static void postMailList(int unreadMails, int unreadDefences, int unreadAttacks) {
        std::vector<MSG_RESP_EMAILINFO_TEMP> entries;
        auto add = [&entries](int kind, int read, int side) {
            MSG_RESP_EMAILINFO_TEMP e;
            std::memset(&e, 0, sizeof(e));
            e.kind = static_cast<uint8_t>(kind);
            e.readFlag = static_cast<uint8_t>(read);
            e.reportSide = static_cast<uint8_t>(side);
            e.mailId = static_cast<int64_t>(entries.size()) + 100;
            entries.push_back(e);
        };
        for (int i = 0; i < unreadMails; ++i) add(2, 0, 0);
        for (int i = 0; i < unreadDefences; ++i) add(1, 0, 2);
        for (int i = 0; i < unreadAttacks; ++i) add(1, 0, 1);
        add(2, 1, 0);
        std::vector<unsigned char> rec(12 + entries.size() * sizeof(MSG_RESP_EMAILINFO_TEMP), 0);
        const uint16_t length = static_cast<uint16_t>(rec.size()), id = 1609;
        const int16_t count = static_cast<int16_t>(entries.size());
        const int32_t filter = -1;
        std::memcpy(&rec[0], &length, 2);
        std::memcpy(&rec[2], &id, 2);
        std::memcpy(&rec[4], &count, 2);
        std::memcpy(&rec[6], &count, 2);  // the total: all in this page
        std::memcpy(&rec[8], &filter, 4);
        std::memcpy(&rec[12], entries.data(), entries.size() * sizeof(MSG_RESP_EMAILINFO_TEMP));
        engine::Notifier::get().post(
            "1609", SMessage::createWithData(1609, rec.data(), static_cast<int>(rec.size())));
    }
};

}  // namespace

TEST_F(EmailListDialogTest, TabsSwitchPagesAndTheBackgroundTheListSwitchesOnlyPages) {
    EmailListDialog* mail = open();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(hud->getCurrentDialogID(), 7u);
    EXPECT_EQ(mail->getPriority(), -77);
    SScale9RadioButtonList* tabs = mail->getTabList();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(static_cast<engine::Node*>(mail->getCommonPage()), mail->FindControl("3/3"));
    EXPECT_EQ(mail->getComposePage(), mail->FindControl("3/4"));
    EXPECT_EQ(shownPages(mail), "1");

    // A tab tap reaches onChangeView: its page alone, the background by tab.
    struct Step {
        int tab;
        const char* pages;
        const char* background;
    };
    const Step kTaps[] = {{4, "4", "commander_bg.png"},
                          {2, "2", "NullFrame.png"},
                          {3, "3", "NullFrame.png"},
                          {1, "1", "NullFrame.png"}};
    for (const Step& s : kTaps) {
        SScale9Button* tab = tabs->GetButtonByTag(s.tab);
        ASSERT_NE(tab, nullptr) << s.tab;
        tap(tab);
        EXPECT_EQ(tabs->getSelectedID(), s.tab);
        EXPECT_EQ(shownPages(mail), s.pages) << s.tab;
        EXPECT_TRUE(background(mail, s.background)) << s.tab;
        // The list pages lie on the dialog's own backdrop, not on the home view.
        engine::Node* backdrop = mail->FindControl("5");
        ASSERT_NE(backdrop, nullptr);
        EXPECT_TRUE(backdrop->isVisible()) << s.tab;
        EXPECT_LT(backdrop->getZOrder(), mail->FindControl("3")->getZOrder());
        const engine::Rect2 box = backdrop->boundingBox();
        const engine::Size2 win = engine::Stage::get().winSize();
        EXPECT_TRUE(box.getMinX() <= 0 && box.getMinY() <= 0 && box.getMaxX() >= win.width &&
                    box.getMaxY() >= win.height)
            << s.tab;
    }
    // An unknown tag or no sender changes nothing (guards, called straight: no tab sends them).
    engine::Node* other = engine::Node::create();
    other->setTag(9);
    mail->onChangeView(other, nullptr);
    mail->onChangeView(nullptr, nullptr);
    EXPECT_EQ(shownPages(mail), "1");
    EXPECT_EQ(tabs->getSelectedID(), 1);

    // Through the tab list: the pages switch, the background stays.
    mail->showComposeEmailPage();
    EXPECT_EQ(tabs->getSelectedID(), 4);
    EXPECT_EQ(shownPages(mail), "4");
    EXPECT_TRUE(background(mail, "NullFrame.png"));
    mail->showCommonEmailPage();
    EXPECT_EQ(tabs->getSelectedID(), 3);
    EXPECT_EQ(shownPages(mail), "3");
    mail->showCommonEmailPage();  // already selected: nothing
    EXPECT_EQ(shownPages(mail), "3");
}

TEST_F(EmailListDialogTest, BadgesFollowTheUnreadCounts) {
    // Before the mail list has arrived every count is 0: all badges hidden.
    EmailListDialog* mail = open();
    ASSERT_NE(mail, nullptr);
    for (const char* badge : {"4/1", "4/2", "4/3"})
        EXPECT_FALSE(mail->FindControl(badge)->isVisible()) << badge;

    postMailList(2, 1, 0);
    mail->refreshNoReadNumLabel();
    auto text = [&mail](const char* path) {
        auto* label = dynamic_cast<engine::LabelTTF*>(mail->FindControl(path));
        return label ? label->getString() : std::string("?");
    };
    EXPECT_TRUE(mail->FindControl("4/1")->isVisible());  // defence reports
    EXPECT_EQ(text("4/1/1"), "1");
    EXPECT_FALSE(mail->FindControl("4/2")->isVisible());  // attack reports
    EXPECT_EQ(text("4/2/1"), "0");
    EXPECT_TRUE(mail->FindControl("4/3")->isVisible());  // mails, the read one not counted
    EXPECT_EQ(text("4/3/1"), "2");

    // The badges are refreshed each time the dialog enters the screen.
    hud->hideDialog();
    postMailList(0, 0, 3);
    mail = open();
    ASSERT_NE(mail, nullptr);
    EXPECT_FALSE(mail->FindControl("4/1")->isVisible());
    EXPECT_TRUE(mail->FindControl("4/2")->isVisible());
    EXPECT_EQ(text("4/2/1"), "3");
}

TEST_F(EmailListDialogTest, FullBagShowsTheToast) {
    EmailListDialog* mail = open();
    ASSERT_NE(mail, nullptr);
    engine::Notifier::get().post("1097", SMessage::createWithData(1097, nullptr, 0));
    EXPECT_TRUE(engine::Log::contains("EmailListDialog::OnPropsPackFull"));
    EXPECT_EQ(Alert::getInstance()->getText(), "BagTXT19");
    // Gone with the dialog: no observer is left.
    hud->hideDialog();
    frame();
    engine::Log::clear();
    engine::Notifier::get().post("1097", SMessage::createWithData(1097, nullptr, 0));
    EXPECT_FALSE(engine::Log::contains("EmailListDialog::OnPropsPackFull"));
}

TEST_F(EmailListDialogTest, ComposeOpenerKeepsTheBackStackWhenAskedAndShowsTheComposePage) {
    probeType(3);
    hud->showDialog(3, false);
    frame();
    Email_ShowComposeUI("Bob", nullptr, true);
    EmailListDialog* mail = dynamic_cast<EmailListDialog*>(hud->getCurrentDialog());
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(hud->backDialogCount(), 1u);
    ASSERT_NE(mail->getTabList(), nullptr);
    EXPECT_EQ(mail->getTabList()->getSelectedID(), EmailListDialog::kTabCompose);
    EXPECT_EQ(mail->getComposeName(), "Bob");
    EXPECT_EQ(mail->getComposeTitle(), "");
    hud->changeBackDialog();
    EXPECT_EQ(hud->getCurrentDialog(), built[0]);
    // Without keeping: the mail dialog replaces the open one.
    Email_ShowComposeUI("Ann", "Hello", false);
    mail = dynamic_cast<EmailListDialog*>(hud->getCurrentDialog());
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(hud->backDialogCount(), 0u);
    EXPECT_EQ(mail->getComposeTitle(), "Hello");
}
