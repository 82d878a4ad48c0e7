// A dialog that binds a row of scale-9 toggle buttons (the tabs) to pages:
// a tap on a tab shows its page (toggle index 1 marks the selected tab, 0
// the others), the page shown before is hidden and left. Close and return
// buttons go through the dialog manager. Abstract: the subclass maps button
// tags onto tab indices 0 .. tab count - 1.
//
// The current page is left (exit) exactly once for every enter: when another
// tab is chosen, when the dialog leaves the scene, when the manager drops its
// cached data, and when the page is replaced or removed while entered.
// Pages are children of the dialog; they and the dialog's own observers go
// with it. Controls found by path are checked for their class: a missing one
// or one of another class leaves its feature off, logged. Main thread only.
#pragma once

#include <map>

#include "UI/Dialog/SDialogBase.h"

class PageWidget;
class SScale9ToggleButton;

class TabWidget : public SDialogBase {
public:
    TabWidget(const char* fileName, int priority, bool flag = false);
    ~TabWidget() override;

    virtual void setTab(int tab);
    virtual int getTabByButtonTag(int tag) = 0;
    virtual void beforHidePage(PageWidget* /*page*/) {}
    virtual void afterShowPage(PageWidget* page);
    virtual void onReturnBtnClickImpl(engine::Node* sender, void* data);

    // Buttons "first" .. "first + count - 1" (under "parent/" unless -1).
    void initTabButtons(int first, int count, int parentTag);
    // Key -1: the page's own index. A page already under the key is removed.
    void addPage(PageWidget* page, int key = -1);
    int getTab() const { return m_currentTab; }
    int getPreviousTab() const { return m_previousTab; }
    PageWidget* currentPage() const;
    PageWidget* getPage(int key) const;
    SScale9ToggleButton* getTabButton(int tab) const;
    size_t tabButtonCount() const { return m_tabButtons.size(); }
    void clearPages();

    void connectCloseBtnCallback(const char* path);
    void connectReturnBtnCallback(const char* path);
    void onTabBtnClick(engine::Node* sender, void* data);
    void onDialogClose(engine::Node* sender, void* data) override;
    void onReturnBtnClick(engine::Node* sender, void* data);

    // Observes the notification named by the id in decimal, from any sender.
    void registerNetMessage(int messageId, engine::NotifyFn handler);
    void unregisterNetMessage(int messageId);

    void clearCacheData() override;
    void onExit() override;
    void visit() override;

private:
    // Leaves the current page when it is entered.
    void leaveCurrentPage(bool hideRoot);

    std::map<int, PageWidget*> m_pages;                // children of the dialog
    std::map<int, SScale9ToggleButton*> m_tabButtons;  // in the layout
    int m_currentTab = -1;
    int m_previousTab = -1;
    PageWidget* m_enteredPage = nullptr;  // the page entered and not yet left
};
