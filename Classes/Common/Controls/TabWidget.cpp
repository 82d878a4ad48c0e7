/*
 * Keeps at most one page entered while tabs change. A tap runs onTabBtnClick, getTabByButtonTag
 * and setTab, which flips the toggles, leaves the old tab's page, shows the new one and hands it
 * the tab index through afterShowPage. m_enteredPage pairs each leave with the show before it, so
 * every path that drops a page goes through leaveCurrentPage. setTab clamps against the number of
 * connected buttons, so initTabButtons has to run before it.
 */
#include "Common/Controls/TabWidget.h"

#include <algorithm>
#include <string>

#include "Common/Controls/PageWidget.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

TabWidget::TabWidget(const char* fileName, int priority, bool flag) : SDialogBase(fileName, priority, flag) {}

// By now the subclass part is gone, so the beforHidePage reached through clearPages is the empty
// one of this class, not an override.
TabWidget::~TabWidget() {
    clearPages();
    engine::Notifier::get().removeAllObservers(this);
}

// --- pages ---------------------------------------------------------------------------

void TabWidget::leaveCurrentPage(bool hideRoot) {
    PageWidget* page = m_enteredPage;
    if (!page) return;
    // Cleared before the calls below, so a nested call from beforHidePage finds nothing entered
    // and the page is not left twice.
    m_enteredPage = nullptr;
    beforHidePage(page);
    if (hideRoot)
        page->setVisible(false);
    else
        page->exit();
}

void TabWidget::addPage(PageWidget* page, int key) {
    if (!page) return;
    if (key == -1) key = page->getIndex();
    auto it = m_pages.find(key);
    // Adding the same page again under its key removes nothing; only a different page there is
    // replaced.
    if (it != m_pages.end() && it->second && it->second != page) {
        PageWidget* old = it->second;
        // The old page has to be left while it is still a child; after removeChild the pointer may
        // be dead.
        if (old == m_enteredPage) leaveCurrentPage(true);
        removeChild(old, true);
    }
    // A page that already has a parent stays where it is and is only entered in the map.
    if (!page->getParent()) addChild(page, 0);
    m_pages[key] = page;
}

PageWidget* TabWidget::getPage(int key) const {
    auto it = m_pages.find(key);
    return it == m_pages.end() ? nullptr : it->second;
}

PageWidget* TabWidget::currentPage() const {
    return getPage(m_currentTab);
}

void TabWidget::clearPages() {
    if (m_enteredPage) leaveCurrentPage(true);
    // The map is emptied before the removal starts, so code run while a page goes finds no pages
    // instead of a half-removed set.
    const std::map<int, PageWidget*> pages = m_pages;
    m_pages.clear();
    for (const auto& p : pages)
        if (p.second) removeChild(p.second, true);
}

// --- tabs ----------------------------------------------------------------------------

SScale9ToggleButton* TabWidget::getTabButton(int tab) const {
    auto it = m_tabButtons.find(tab);
    return it == m_tabButtons.end() ? nullptr : it->second;
}

void TabWidget::initTabButtons(int first, int count, int parentTag) {
    m_tabButtons.clear();
    for (int i = first; i < first + count; ++i) {
        // With first 1, count 2 and parentTag 10 the paths are "10/1" and "10/2"; with parentTag
        // -1 they are "1" and "2".
        const std::string path =
            parentTag == -1 ? std::to_string(i) : std::to_string(parentTag) + "/" + std::to_string(i);
        engine::Node* node = FindControl(path.c_str());
        if (!node) continue;
        SScale9ToggleButton* button = dynamic_cast<SScale9ToggleButton*>(node);
        if (!button) {
            engine::Log::print("TabWidget::initTabButtons() %s in %s is not a toggle button, no tab",
                               path.c_str(), getLayoutPath().c_str());
            continue;
        }
        // Keyed by tab index, not by button tag. If two tags map to one tab, the later button
        // takes the entry.
        m_tabButtons[getTabByButtonTag(i)] = button;
        button->setTapFunc(this, ENGINE_CALLND(TabWidget::onTabBtnClick));
    }
}

void TabWidget::setTab(int tab) {
    m_previousTab = m_currentTab;
    const int last = static_cast<int>(m_tabButtons.size()) - 1;
    // With three buttons last is 2, so tab 7 becomes 2 and tab -4 becomes 0. Without buttons last
    // is -1 and the result is still 0. Taking the map's size as the limit relies on the tab
    // indices running from 0 without gaps.
    m_currentTab = std::max(0, std::min(tab, last));

    // The old button goes off before the new one goes on, so choosing the current tab again ends
    // with its button on.
    if (m_previousTab >= 0)
        if (SScale9ToggleButton* b = getTabButton(m_previousTab)) b->setToggleIndex(0);
    if (SScale9ToggleButton* b = getTabButton(m_currentTab)) b->setToggleIndex(1);

    // Choosing the current tab again does not leave its page, but the page is still shown and
    // updated below.
    if (m_previousTab != m_currentTab) {
        PageWidget* previous = getPage(m_previousTab);
        if (previous && previous == m_enteredPage) leaveCurrentPage(true);
    }
    if (PageWidget* page = currentPage()) {
        page->setVisible(true);
        // Only a page with a root counts as entered; one without is shown and updated, but no
        // leave follows for it.
        if (page->getPageRoot()) m_enteredPage = page;
        afterShowPage(page);
    }
}

void TabWidget::afterShowPage(PageWidget* page) {
    // The page gets the address of the member itself, so it has to read it as an int, and only
    // while the dialog lives.
    if (page) page->updatePageData(&m_currentTab);
}

void TabWidget::onTabBtnClick(engine::Node* sender, void*) {
    if (sender) setTab(getTabByButtonTag(sender->getTag()));
}

// --- close and return ----------------------------------------------------------------

void TabWidget::connectCloseBtnCallback(const char* path) {
    if (!path) return;
    engine::Node* node = FindControl(path);
    if (!node) return;
    SButton* button = dynamic_cast<SButton*>(node);
    if (!button) {
        engine::Log::print("TabWidget::connectCloseBtnCallback() %s in %s is not a button, not connected",
                           path, getLayoutPath().c_str());
        return;
    }
    button->setTapFunc(this, ENGINE_CALLND(TabWidget::onDialogClose));
}

void TabWidget::connectReturnBtnCallback(const char* path) {
    if (!path) return;
    engine::Node* node = FindControl(path);
    if (!node) return;
    SButton* button = dynamic_cast<SButton*>(node);
    if (!button) {
        engine::Log::print("TabWidget::connectReturnBtnCallback() %s in %s is not a button, not connected",
                           path, getLayoutPath().c_str());
        return;
    }
    // Whether there is a dialog to go back to is asked once, at connection time; a later change
    // does not update the button here.
    button->setVisible(MainUICtrl::shareMainUICtrl()->hasBackDialog());
    button->setTapFunc(this, ENGINE_CALLND(TabWidget::onReturnBtnClick));
}

void TabWidget::onDialogClose(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->closeDialog();
}

void TabWidget::onReturnBtnClick(engine::Node* sender, void* data) {
    onReturnBtnClickImpl(sender, data);
}

void TabWidget::onReturnBtnClickImpl(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->changeBackDialog();
}

// --- messages ------------------------------------------------------------------------

void TabWidget::registerNetMessage(int messageId, engine::NotifyFn handler) {
    // Message 1201 is observed under the name "1201"; unregisterNetMessage has to build the same
    // text to find it.
    engine::Notifier::get().addObserver(this, handler, std::to_string(messageId));
}

void TabWidget::unregisterNetMessage(int messageId) {
    engine::Notifier::get().removeObserver(this, std::to_string(messageId));
}

// --- engine --------------------------------------------------------------------------

void TabWidget::clearCacheData() {
    // Passing false calls exit() on the page directly and leaves its visibility alone.
    if (m_currentTab != -1 && currentPage() == m_enteredPage) leaveCurrentPage(false);
    // With -1 the next setTab finds no previous tab to switch off or leave.
    m_currentTab = -1;
    m_previousTab = -1;
}

void TabWidget::onExit() {
    // The page is left before the base class takes the dialog out of the scene. m_currentTab keeps
    // its value, so getTab still answers afterwards.
    if (m_currentTab != -1 && currentPage() && currentPage() == m_enteredPage) leaveCurrentPage(true);
    SDialogBase::onExit();
}

void TabWidget::visit() {
    SDialogBase::visit();
    // Pages are updated on every visit, hidden ones included. The loop runs over a copy, so an
    // update that adds or removes map entries does not invalidate the iterator.
    const std::map<int, PageWidget*> pages = m_pages;
    for (const auto& p : pages)
        if (p.second) p.second->update();
}
