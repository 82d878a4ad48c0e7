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
// (1097) shows a toast.
//
// The end of the opening action lets the mail page build its list from its
// next show on (at once when tab 3 is selected), whichever tab the dialog
// opened on. setComposeNameAndTitle keeps the recipient and title for the
// compose page, which copies them at its next draw. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SDialogBase.h"

class EmailCommonPage;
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
    // A null name is refused (logged); a null title keeps the one held.
    void setComposeNameAndTitle(const char* name, const char* title);
    void refreshNoReadNumLabel();
    void setBackground();
    void clearBackground();
    void OnPropsPackFullS(engine::Object* message);

    // Null until the dialog has entered the screen.
    SScale9RadioButtonList* getTabList() const { return m_tabs; }
    EmailCommonPage* getCommonPage() const { return m_commonPage; }
    engine::Node* getComposePage() const { return m_composePage; }
    // What the compose page is to show.
    const std::string& getComposeName() const { return m_composeName; }
    const std::string& getComposeTitle() const { return m_composeTitle; }

private:
    SScale9RadioButtonList* m_tabs = nullptr;  // nodes of the layout
    engine::Node* m_composePage = nullptr;
    EmailCommonPage* m_commonPage = nullptr;
    std::string m_composeName;
    std::string m_composeTitle;
};

// Opens the mail dialog on its compose page for `name` (the title, when not
// null, too): shown when no dialog is open, else changed to, with the
// current dialog kept on the back stack when `keepBack` (otherwise the back
// stack is emptied first).
void Email_ShowComposeUI(const char* name, const char* title, bool keepBack);
