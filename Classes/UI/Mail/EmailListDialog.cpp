/*
 * Runs the mail dialog's tabs, unread badges and compose entry. A tab's tag is also its page
 * number, so onChangeView can show page "3/<tag>" and hide the others. The controls are looked up
 * in onEnter, and the mail page is held back until onShowActionEnd releases it. Other code reaches
 * the compose page through Email_ShowComposeUI, which opens the dialog if needed, selects the tab
 * and then passes on the name and title.
 */
#include "UI/Mail/EmailListDialog.h"

#include <string>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Layout/SFileNode.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Mail/EmailCommonPage.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {
constexpr const char* kBagFull = "1097";
}

EmailListDialog::EmailListDialog() : SDialogBase("EmailListDialog.xml", kPriority, true) {
    // Observed from construction to destruction, so the bag-full toast does not depend on which
    // tab is showing.
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(EmailListDialog::OnPropsPackFullS), kBagFull);
}

EmailListDialog::~EmailListDialog() {
    engine::Notifier::get().removeObserver(this, kBagFull);
}

void EmailListDialog::onEnter() {
    SDialogBase::onEnter();
    FindControl(&m_tabs, "2");
    if (m_tabs == nullptr) engine::Log::print("EmailListDialog::onEnter() no tab list \"2\"");
    // The tab test sits in the loop condition, so a layout without the tab list skips the wiring
    // and the dialog still opens.
    for (int tag = 1; m_tabs != nullptr && tag <= kTabCount; ++tag)
        if (SScale9Button* tab = m_tabs->GetButtonByTag(tag))
            tab->setTapFunc(this, ENGINE_CALLND(EmailListDialog::onChangeView));
    m_composePage = FindControl("3/4");
    if (m_composePage == nullptr) engine::Log::print("EmailListDialog::onEnter() no compose page \"3/4\"");
    FindControl(&m_commonPage, "3/3");
    if (m_commonPage == nullptr) engine::Log::print("EmailListDialog::onEnter() no mail page \"3/3\"");
    refreshNoReadNumLabel();
}

void EmailListDialog::onShowActionEnd() {
    // The mail page builds its list from its next show on, whichever tab
    // the dialog opened on; on tab 3 it builds now.
    if (m_commonPage == nullptr) return;
    // The delay is lifted before UpdateUI, so the build asked for on the next line is no longer
    // held back.
    m_commonPage->SetDelayUpdateUI(false);
    if (m_tabs && m_tabs->getSelectedID() == kTabCommon) m_commonPage->UpdateUI();
}

void EmailListDialog::onChangeView(engine::Node* sender, void*) {
    if (sender == nullptr) return;
    const int tab = sender->getTag();
    // The tag becomes part of a control path, so a sender outside 1 to kTabCount is ignored before
    // anything changes.
    if (tab < 1 || tab > kTabCount) return;
    if (tab == kTabCompose)
        setBackground();
    else
        clearBackground();
    if (m_tabs) m_tabs->setSelectedID(tab, false);
    // Visits every page, so exactly the one matching the tab is made visible; a page the layout
    // lacks is passed over.
    for (int page = 1; page <= kTabCount; ++page)
        if (engine::Node* node = FindControl(("3/" + std::to_string(page)).c_str()))
            node->setVisible(page == tab);
}

void EmailListDialog::showComposeEmailPage() {
    if (m_tabs) m_tabs->setSelectedID(kTabCompose, true);
}

void EmailListDialog::showCommonEmailPage() {
    if (m_tabs) m_tabs->setSelectedID(kTabCommon, true);
}

// A null name changes nothing, not even the title; a null title keeps the one set before. The page
// is marked dirty only after both members are set, so its refresh sees the new values.
void EmailListDialog::setComposeNameAndTitle(const char* name, const char* title) {
    if (name == nullptr) {
        engine::Log::print("EmailListDialog::setComposeNameAndTitle() no name");
        return;
    }
    m_composeName = name;
    if (title != nullptr) m_composeTitle = title;
    if (auto* page = dynamic_cast<SFileNode*>(m_composePage)) page->setDataDirty(true);
}

// Each badge is handled on its own, so a missing one does not stop the rest. With 3 unread reports
// of kind 2, badge "4/1" appears with "3"; at 0 it is hidden and its label left alone.
void EmailListDialog::refreshNoReadNumLabel() {
    // Badge "4/1" counts the defence reports (2), "4/2" the attack reports
    // (1), "4/3" the mails (0).
    static const struct {
        const char* badge;
        const char* label;
        int kind;
    } kBadges[] = {{"4/1", "4/1/1", 2}, {"4/2", "4/2/1", 1}, {"4/3", "4/3/1", 0}};
    FriendInfoCtrl* friends = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl();
    for (const auto& b : kBadges) {
        engine::Node* badge = FindControl(b.badge);
        if (badge == nullptr) {
            engine::Log::print("EmailListDialog::refreshNoReadNumLabel() no badge \"%s\"", b.badge);
            continue;
        }
        const int count = friends->getNoReadEmailNum(b.kind);
        badge->setVisible(count >= 1);
        if (count < 1) continue;
        if (auto* label = dynamic_cast<engine::LabelTTF*>(FindControl(b.label)))
            label->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), count));
    }
}

void EmailListDialog::setBackground() {
    if (auto* back = dynamic_cast<SDialogBack*>(FindControl("1"))) back->setBackground(kComposeBackground);
}

void EmailListDialog::clearBackground() {
    if (auto* back = dynamic_cast<SDialogBack*>(FindControl("1"))) back->setBackground(kPlainBackground);
}

void EmailListDialog::OnPropsPackFullS(engine::Object*) {
    engine::Log::print("EmailListDialog::OnPropsPackFull");
    Alert::getInstance()->show(CCLocalizedString("BagTXT19", "BagTXT19"), kToastSeconds);
}

// Opens the compose page from anywhere. With no dialog up the mail dialog is simply shown;
// otherwise it replaces the current one, and the dialogs to go back to are cleared first unless
// keepBack is set.
void Email_ShowComposeUI(const char* name, const char* title, bool keepBack) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog() == nullptr) {
        hud->showDialog(EmailListDialog::kDialogType, true);
    } else {
        if (!keepBack) hud->clearBackDialog();
        hud->changeDialog(EmailListDialog::kDialogType, keepBack, false);
    }
    // Asked for again because the calls above may have changed the current dialog; the cast also
    // catches a dialog of another type.
    auto* mail = dynamic_cast<EmailListDialog*>(hud->getCurrentDialog());
    if (mail == nullptr) {
        engine::Log::print("Email_ShowComposeUI() the mail dialog did not open");
        return;
    }
    // With a null name the compose tab still opens, and only the name and title stay as they were.
    mail->showComposeEmailPage();
    mail->setComposeNameAndTitle(name, title);
}
