/*
 * Keeps the paging, menu and row-filling logic that does not depend on the row type. onShow()
 * enters the top state through the derived setRankSts(), which can use resetRows() to clear rows
 * and page marks; takePage() then lets each page through once. fillRows() and the menu handlers
 * reach the concrete rows through the virtual fillRow() and selectedData().
 */
#include "UI/Dialog/Rank/RankListPage.h"

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SSPopMenu.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RankRecords.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/Main/UserInfoViewer.h"
#include "engine/Log.h"

RankListPage::RankListPage(const char* fileName, int priority, int pageFlags)
    : RankPageBase(fileName, priority), m_pageFlags(pageFlags, 0), m_pageFlagCount(pageFlags) {}

// Gives -1 while there is no player info, the same value m_searchedGuid has when no search is
// open.
int64_t RankListPage::ownGuid() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    return hub->getPlayerInfo() ? static_cast<int64_t>(hub->getPlayerInfo()->guid) : -1;
}

void RankListPage::toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key, key), kToastSeconds);
}

bool RankListPage::loadList(const char* who, engine::CallNDFn onRow, const engine::CallNDFn (&items)[4]) {
    if (!SFileNode::initLayout()) {
        engine::Log::print("%s %s did not load", who, getXmlFilePath().c_str());
        return false;
    }
    if (FindControl(&m_list, "3")) m_list->setCallback(this, onRow);
    if (FindControl(&m_menu, "10")) {
        m_menu->setTouchPriority(kMenuPriority);
        for (int i = 0; i < 4; ++i) m_menu->setMenuItemCallback(i + 1, this, items[i]);
    }
    return true;
}

void RankListPage::onShow() {
    SFileNode::onShow();
    setRankSts(kRankStsTop);
}

void RankListPage::resetRows(RankSts sts) {
    if (m_list) m_list->removeAllButton();
    m_pageFlags.clear();
    m_pageCount = 0;
    if (sts == kRankStsTop) {
        m_pageFlags.assign(m_pageFlagCount, 0);
        // Page 0 counts as asked because the page requests it itself on entering the top state;
        // its first row must not ask again.
        m_pageFlags[0] = 1;
    }
    m_state = sts;
}

bool RankListPage::takePage(int page) {
    if (m_state != kRankStsTop) return false;
    // The size check also covers the search state's empty vector and pages past the flag count.
    if (page < 0 || page >= static_cast<int>(m_pageFlags.size()) || m_pageFlags[page] == 1) return false;
    m_pageFlags[page] = 1;
    return true;
}

int RankListPage::rowTagFor(int index) const {
    if (index == -2) return 0;
    // With 34 pages this is 33 * 6 = 198.
    if (index == -1) return (m_pageCount - 1) * kRowsPerPage;
    return index;
}

void RankListPage::scrollToRow(engine::Node* row) {
    if (!m_list || !row) return;
    m_list->setRealPoint(-row->getPositionY() - row->getContentSize().height / 2.f, true, true);
}

void RankListPage::setAllItemDirty() {
    if (!m_list) return;
    for (SScale9Button* row : m_list->getButtons())
        if (auto* item = dynamic_cast<SScale9ButtonItemBase*>(row)) item->setDataDirty(true);
}

bool RankListPage::showMenuBeside(engine::Node* row, const MSG_RANKUSERINFO& record) {
    if (!m_menu || !m_list) return false;
    float y = m_list->getPositionY() + row->getPositionY() + m_list->getRealPoint();
    // For a row at 250 after scrolling, a menu 150 high and a row 103 high, y is 250 - 150 + 51.5
    // + 20 = 171.5; results under 80 are raised to 80.
    y = y - m_menu->getDimemsion().height + row->getContentSize().height / 2.f + 20.f;
    if (y < kMenuMinY) y = kMenuMinY;
    m_menu->setPosition(engine::Vec2(kMenuX, y));
    m_menu->setTitle(utf8FieldText(record.name, sizeof(record.name)).c_str());
    m_menu->show();
    return true;
}

// Records whose tag has no row are skipped, since fillRow() returns false for them.
void RankListPage::fillRows(int page, const MSG_RANKUSERINFO* rows, int count) {
    for (int i = 0; i < count; ++i) {
        engine::Node* row = m_list->GetButtonByTag(page * kRowsPerPage + i);
        const bool mine = m_state == kRankStsSearch && rows[i].guid == m_searchedGuid;
        if (!fillRow(row, rows[i], mine)) continue;
        if (mine) {
            scrollToRow(row);
            // Ends the search, so a later answer with the same player does not scroll the list
            // again.
            m_searchedGuid = -1;
        }
    }
}

void RankListPage::onMenuView(engine::Node*, void*) {
    const MSG_RANKUSERINFO* data = selectedData();
    if (!data) return;
    UserInfoViewer_Show(data->guid, -1);
}

void RankListPage::onMenuMail(engine::Node*, void*) {
    const MSG_RANKUSERINFO* data = selectedData();
    if (!data) return;
    Email_ShowComposeUI(utf8FieldText(data->name, sizeof(data->name)).c_str(), nullptr, true);
}

void RankListPage::onMenuFriend(engine::Node*, void*) {
    const MSG_RANKUSERINFO* data = selectedData();
    if (!data) return;
    const int64_t guid = data->guid;
    engine::Log::print("Add Friend id: %lld", static_cast<long long>(guid));
    // Choosing oneself gives a message instead of a request.
    if (guid != ownGuid())
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ADDFRIEND(guid);
    else
        toast("FriendText20");
}
