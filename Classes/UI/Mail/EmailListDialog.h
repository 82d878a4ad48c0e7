// The mail dialog (dialog type 7, "EmailListDialog.xml", priority -77): the
// title bar "1", the tab list "2" (an SScale9RadioButtonList with tabs 1 to
// 4 linked to the pages of "3": 1 and 2 the battle reports, 3 the ordinary
// mail "3/3", 4 the compose page "3/4") and the unread badges "4/1"
// (defence reports), "4/2" (attack reports) and "4/3" (mails), each with its
// count label at ".../1".
//
// Entering the screen wires the tabs to onChangeView, finds the pages and
// refreshes the badges. A tab tap switches the pages itself and the title
// bar's background ("commander_bg.png" for the compose page, else
// "NullFrame.png"); showCommonEmailPage and showComposeEmailPage select
// through the tab list, which switches only the pages. A full item bag
// (1097) shows a toast. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SDialogBase.h"

class SScale9RadioButtonList;

class EmailListDialog : public SDialogBase {
public:
    static constexpr int kDialogType = 7;
    static constexpr int kPriority = -77;
    static constexpr int kTabCommon = 3;
    static constexpr int kTabCompose = 4;
    static constexpr int kTabCount = 4;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr const char* kComposeBackground = "commander_bg.png";
    static constexpr const char* kPlainBackground = "NullFrame.png";

    EmailListDialog();
    ~EmailListDialog() override;

    void onEnter() override;
    // Replaces the base's step: opening the mail dialog does not advance
    // the tutorial.
    void onShowActionEnd() override;

    // Tap on a tab; the tab is the sender's tag (1 to 4, others nothing).
    void onChangeView(engine::Node* sender, void* data);
    void showComposeEmailPage();
    void showCommonEmailPage();
    void refreshNoReadNumLabel();
    void setBackground();
    void clearBackground();
    void OnPropsPackFullS(engine::Object* message);

    // Null until the dialog has entered the screen.
    SScale9RadioButtonList* getTabList() const { return m_tabs; }
    engine::Node* getCommonPage() const { return m_commonPage; }
    engine::Node* getComposePage() const { return m_composePage; }

private:
    SScale9RadioButtonList* m_tabs = nullptr;  // nodes of the layout
    engine::Node* m_composePage = nullptr;
    engine::Node* m_commonPage = nullptr;
};

// Opens the mail dialog on its compose page for `recipient` (title may be
// null); with keepBackStack the open dialog waits on the back stack. The
// compose page is the mail subsystem's: the last request is kept.
void Email_ShowComposeUI(const char* recipient, const char* title, bool keepBackStack);

struct EmailComposeRequest {
    int count = 0;
    std::string recipient;
    std::string title;
};
const EmailComposeRequest& Email_LastComposeRequest();
