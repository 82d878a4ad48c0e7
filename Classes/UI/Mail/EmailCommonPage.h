// The ordinary mail page, tab 3 of the mail dialog (layout element
// "EmailCommonPage", "EmailCommonPage.xml"): "1" the mail list
// (SScale9ButtonList, vertical), "10" the row menu (SSPopMenu; item 1 views
// the sender's alliance), "11" the ship-loss detail box (SPopupDialog2,
// hidden) with its fleet list at "2/1" below it.
//
// UpdateUI waits (polling every 0.05 s) until the social controller holds
// the whole mail list, copies the headers, sorts them newest first and, in
// the next step, builds every EmailItem, asking for the body (1611) of
// every mail without one; then the mails are marked read, the dialog's
// badges refresh and 2606 is posted. A body (1612) marks its row
// dirty. The list is not built while the delayed-update flag is set (the
// dialog's opening action). The page and its rows keep their own copies of
// the headers and look bodies and ship-loss records up by mail id at each
// use, so a cleared store (a new mail, 1622) leaves nothing dangling; on
// 1622 the page rebuilds and forgets its menu row. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Layout/SFileNode.h"
#include "DataCtrl/MailRecords.h"
#include "engine/Geometry.h"

class EmailItem;
class SPopupDialog2;
class SSPopMenu;
class SScale9ButtonList;

class EmailCommonPage : public SFileNode {
public:
    static constexpr const char* kLayout = "EmailCommonPage.xml";
    static constexpr float kPollSeconds = 0.05f;
    static constexpr float kRowHeight = 155.f;
    static constexpr float kRowWidthLess = 106.f;
    static constexpr float kMenuX = 555.f;
    static constexpr float kMenuLowestY = 80.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kMenuPriority = -200;
    static constexpr int kDeleteSound = 15;

    static EmailCommonPage* create(int priority);
    explicit EmailCommonPage(int priority);
    ~EmailCommonPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void SetDelayUpdateUI(bool delay) { m_delayUpdate = delay; }
    bool isDelayUpdateUI() const { return m_delayUpdate; }
    // Rebuilds the list from the controller's store.
    void UpdateUI();
    void DeleteEmailById(int64_t mailId);
    void ShowDetailBox(int64_t mailId, int type);

    void buttonCallback(engine::Node* row, void* data);
    void OnClickViewUserCorps(engine::Node* sender, void* data);
    void OnReadEmailContetS(engine::Object* message);
    void OnPropsPackFull(engine::Object* message);
    void OnNewEmailNotice(engine::Object* message);
    void DelayLoadEmailList(float dt);
    void onAsynLoadMails(float dt);

    static bool SortEmailByTime(const MSG_RESP_EMAILINFO_TEMP& a, const MSG_RESP_EMAILINFO_TEMP& b);

    SScale9ButtonList* getList() const { return m_list; }
    SSPopMenu* getMenu() const { return m_menu; }
    SPopupDialog2* getDetailBox() const { return m_detailBox; }
    EmailItem* getMenuRow() const { return m_menuRow; }
    unsigned getCreatedRows() const { return m_created; }
    size_t getSortedCount() const { return m_sorted.size(); }
    bool isLoading() const;
    // Every row of the last rebuild exists and the mails are marked read.
    bool isListComplete() const { return m_complete; }

private:
    void doAsynLoadMailsList();
    void finishLoading();

    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    SSPopMenu* m_menu = nullptr;
    EmailItem* m_menuRow = nullptr;  // a row of m_list, forgotten when the rows go
    SPopupDialog2* m_detailBox = nullptr;
    bool m_delayUpdate = true;
    bool m_complete = false;
    unsigned m_created = 0;
    int64_t m_detailId = 0;
    std::vector<MSG_RESP_EMAILINFO_TEMP> m_sorted;  // own copies, newest first
    engine::Size2 m_rowSize;
};
