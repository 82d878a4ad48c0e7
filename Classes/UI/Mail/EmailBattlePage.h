// A battle-report tab of the mail dialog: what the attack page
// ("EmailAttackPage", report side 1) and the defence page ("EmailDefendPage",
// side 2) share. Paths: "1" the report list (SScale9ButtonList), "10" the row
// menu (SSPopMenu; item 1 the opponent's alliance, item 2 delete).
//
// Each time it is shown (once the whole mail list is held, polled while it
// is not), the page collects its side's reports newest first and builds one
// row a frame, asking for the content (1611) of
// each report whose fight result is not stored; one frame after the last
// row its reports are marked read, the dialog's badges refresh and 2606 is
// posted. A content answer (1612) marks its row dirty. A tap opens the menu
// for a row whose fight result names an opponent. Deleting sends 1610
// (without a question), drops the report and rebuilds. A new mail (1622)
// drops the rows and the selection at once and rebuilds once the mail list
// is whole again. The page keeps copies of the headers; the rows and the
// menu look fight results up by mail id. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Layout/CustomControlFactory.h"
#include "Common/Layout/SFileNode.h"
#include "DataCtrl/MailRecords.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

class EmailBattleItem;
class SSPopMenu;
class SScale9ButtonList;

class EmailBattlePage : public SFileNode {
public:
    static constexpr float kMenuX = 555.f;
    static constexpr float kMenuLowestY = 80.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr float kPollSeconds = 0.05f;
    static constexpr int kMenuPriority = -200;
    static constexpr int kMenuAlliance = 1;
    static constexpr int kMenuDelete = 2;
    static constexpr int kDeleteSound = 15;

    ~EmailBattlePage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    // Rebuilds the rows from the mail controller's reports.
    void UpdateUI();
    // Rebuilds when the whole mail list is held; otherwise once it is.
    void RequestEmailContent();
    // The page's side's reports, newest first, into `list`.
    void collectReports(std::vector<MSG_RESP_EMAILINFO_TEMP>& list);
    static bool SortEmailByTime(MSG_RESP_EMAILINFO_TEMP a, MSG_RESP_EMAILINFO_TEMP b);

    void OnReadEmailContetS(engine::Object* message);
    void OnNewEmailNotice(engine::Object* message);
    void buttonCallback(engine::Node* row, void* data);
    void OnClickViewUserCorps(engine::Node* sender, void* data);
    void OnClickDeleteEmail(engine::Node* sender, void* data);
    void onAsynLoadMails(float dt);
    void DelayLoadEmailList(float dt);

    int getSide() const { return m_side; }
    SScale9ButtonList* getList() const { return m_list; }
    SSPopMenu* getMenu() const { return m_menu; }
    EmailBattleItem* getSelectedRow() const { return m_selected.get(); }
    int getNextRowIndex() const { return m_next; }
    size_t getReportCount() const { return m_reports.size(); }
    const engine::Size2& getRowSize() const { return m_rowSize; }
    bool isLoading() const;
    // Every row of the last rebuild exists and the reports are marked read.
    bool isListComplete() const { return m_complete; }

protected:
    EmailBattlePage(const char* layout, const char* className, int side, int priority);
    virtual EmailBattleItem* createRow() = 0;

private:
    void doAsynLoadMailsList();
    void finishLoading();
    void dropRows();

    const char* m_className;
    int m_side;
    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    SSPopMenu* m_menu = nullptr;
    engine::WeakRef<EmailBattleItem> m_selected;  // a row of m_list
    int m_next = -1;
    bool m_built = false;  // a rebuild ran since the page was made
    bool m_complete = false;
    std::vector<MSG_RESP_EMAILINFO_TEMP> m_reports;  // own copies, newest first
    engine::Size2 m_rowSize;
};

// Builds a battle-report page for its layout element at the element's touch
// priority; reads no attribute.
template <class Page>
class EmailBattlePageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap&) override { return Page::create(priority); }
};
