/*
 * Builds the ranking list from page answers in two modes that share m_pageCount and m_lastPage.
 * setRankSts empties the list and sends the first request; the first usable answer in
 * onMsgRankMatch sets the page count and makes the rows, and later answers fill them or complete
 * the last page. In the top list the rows call requestDataByPage as they are updated, while in the
 * search state the handler asks for the neighbouring pages itself. A row's tag is its absolute
 * place from 0, so a page number and an index find the row of an entry.
 */
#include "UI/Dialog/BattleHub/SBattleUILeagueRankPage.h"

#include <cstdlib>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RankRecords.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueRankItem.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
const char* const kRankMatch = "1707";
const char* const kNoPlace = "SBattleUILeagueRankPage1";
}  // namespace

SBattleUILeagueRankPage::SBattleUILeagueRankPage(int priority)
    : RankPageBase(kLayout, priority),
      m_rowSize(SBattleUILeagueRankItem::kWidth, SBattleUILeagueRankItem::kHeight) {}

// Covers a page destroyed while shown, which would otherwise leave its pointer registered with the
// notifier.
SBattleUILeagueRankPage::~SBattleUILeagueRankPage() {
    engine::Notifier::get().removeObserver(this, kRankMatch);
}

bool SBattleUILeagueRankPage::initLayout() {
    if (!SFileNode::initLayout()) {
        engine::Log::print("SBattleUILeagueRankPage::initLayout() %s did not load", getXmlFilePath().c_str());
        return false;
    }
    FindControl(&m_list, "1");
    if (FindControl(&m_searchButton, "4/1/1"))
        m_searchButton->setTapFunc(this, ENGINE_CALLND(SBattleUILeagueRankPage::onSearClickClick));
    if (FindControl(&m_myButton, "3/1/1"))
        m_myButton->setTapFunc(this, ENGINE_CALLND(SBattleUILeagueRankPage::onMyClickClick));
    if (FindControl(&m_topButton, "3/1/2"))
        m_topButton->setTapFunc(this, ENGINE_CALLND(SBattleUILeagueRankPage::onTop100ClickClick));
    FindControl(&m_searchText, "4/1/2/1");
    if (!m_list || !m_searchButton || !m_myButton || !m_topButton || !m_searchText)
        engine::Log::print("SBattleUILeagueRankPage::initLayout() a control of %s is missing",
                           getXmlFilePath().c_str());

    // Measures one row from its layout; the measuring tag keeps updateData from filling it or
    // requesting anything. The constructor's 858 x 105 stays in use when the layout gives no
    // positive size.
    if (SBattleUILeagueRankItem* sample = SBattleUILeagueRankItem::create()) {
        sample->setTag(SBattleUILeagueRankItem::kMeasureTag);
        sample->initLayout();
        const engine::Size2& size = sample->getContentSize();
        if (size.width > 0 && size.height > 0) m_rowSize = size;
    }
    return true;
}

void SBattleUILeagueRankPage::onShow() {
    SFileNode::onShow();
    setRankSts(kRankStsTop);
    engine::Notifier& center = engine::Notifier::get();
    // Removing first leaves a single registration even when onShow runs twice without an onHide
    // between.
    center.removeObserver(this, kRankMatch);
    center.addObserver(this, ENGINE_NOTIFY(SBattleUILeagueRankPage::onMsgRankMatch), kRankMatch);
}

void SBattleUILeagueRankPage::onHide() {
    engine::Notifier::get().removeObserver(this, kRankMatch);
}

void SBattleUILeagueRankPage::showButtons(bool myRank) {
    if (m_myButton) m_myButton->setVisible(myRank);
    if (m_topButton) m_topButton->setVisible(!myRank);
}

// Starts a listing over. An m_pageCount of 0 is what lets the next answer make rows, so it is
// cleared together with the list. The search sends page -1 and keeps the player's guid, by which
// the handler recognises the right answer.
void SBattleUILeagueRankPage::setRankSts(RankSts sts) {
    if (m_list) m_list->removeAllButton();
    m_pageFlags.clear();
    m_pageCount = 0;
    NetCtrl* net = NetCtrl::shareNetCtrl();
    if (sts == kRankStsTop) {
        m_pageFlags.assign(kTopPages, 0);
        // Page 0 is requested right here, so its flag is set to stop row 0 from asking for it
        // again.
        m_pageFlags[0] = 1;
        net->get_MSG_REQUEST_RANKMATCH(0);
    } else if (sts == kRankStsSearch) {
        net->get_MSG_REQUEST_RANKMATCH(-1);
        m_ownGuid = static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid());
    }
    showButtons(true);
    if (engine::Node* root = GetContent()) {
        root->setVisible(false);
        root->setVisible(true);
    }
    m_state = sts;
}

// Rows may call this on every update without data, so the flag is set with the first request and
// blocks the rest until setRankSts resets it. Pages outside the flag list are ignored.
void SBattleUILeagueRankPage::requestDataByPage(int page) {
    if (m_state != kRankStsTop) return;
    if (page < 0 || page >= static_cast<int>(m_pageFlags.size()) || m_pageFlags[page] != 0) return;
    m_pageFlags[page] = 1;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RANKMATCH(page);
}

void SBattleUILeagueRankPage::searchByID(int64_t) {}

void SBattleUILeagueRankPage::onSearClickClick(engine::Node*, void*) {
    const std::string text = m_searchText ? m_searchText->getString() : std::string();
    const long long id = std::strtoll(text.c_str(), nullptr, 10);
    setRankSts(kRankStsSearch);
    searchByID(id);
}

void SBattleUILeagueRankPage::onMyClickClick(engine::Node*, void*) {
    setRankSts(kRankStsSearch);
    // setRankSts turns the my-rank button on, so the switch to the top-list button has to follow
    // it.
    showButtons(false);
}

void SBattleUILeagueRankPage::onTop100ClickClick(engine::Node*, void*) {
    setRankSts(kRankStsTop);
    showButtons(true);
}

void SBattleUILeagueRankPage::onCloseClick(engine::Node*, void*) {
    setVisible(false);
}

void SBattleUILeagueRankPage::resetBtnListPosition() {
    if (m_list) m_list->UpdateAllButtonShowItemPos();
}

void SBattleUILeagueRankPage::setAllItemDirty() {
    if (!m_list) return;
    for (SScale9Button* row : m_list->getButtons())
        if (auto* item = dynamic_cast<SBattleUILeagueRankItem*>(row)) item->setDataDirty(true);
}

void SBattleUILeagueRankPage::centreOn(engine::Node* row) {
    if (!m_list || !row) return;
    // A row 105 high at y -1050 gives 1050 - 52.5 = 997.5.
    m_list->setRealPoint(-row->getPositionY() - row->getContentSize().height / 2.f, true, true);
}

// Scrolls to a row by tag, with two special values: -2 means tag 0, and -1 the first row of the
// last page, which is tag 30 in a top list of 4 pages. A tag without a row changes nothing.
void SBattleUILeagueRankPage::goTo(int rowTag) {
    if (!m_list) return;
    if (rowTag == -2) rowTag = 0;
    if (rowTag == -1) rowTag = m_pageCount * kRowsPerPage - kRowsPerPage;
    SScale9Button* row = m_list->GetButtonByTag(rowTag);
    if (!row) return;
    m_list->stopAction();
    centreOn(row);
}

SBattleUILeagueRankItem* SBattleUILeagueRankPage::makeRow(int tag) {
    SBattleUILeagueRankItem* row = SBattleUILeagueRankItem::create();
    if (!row) return nullptr;
    row->setParent(this);
    row->setTag(tag);
    row->setContentSize(m_rowSize);
    m_list->addButton(row, true, nullptr, nullptr, -1);
    return row;
}

// Works in three steps: the first usable answer makes the rows, one for the last page adds that
// page's remaining rows, and then the entries are copied into the rows found by tag. One answer
// can pass through all three, as when the list has a single page.
void SBattleUILeagueRankPage::onMsgRankMatch(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    MSG_RESP_RANKMATCH reply;
    if (!reply.read(msg->getMsgData(), msg->GetMsgLength())) {
        engine::Log::print("SBattleUILeagueRankPage::onMsgRankMatch() short record, %d bytes: ignored",
                           msg->GetMsgLength());
        return;
    }
    const int page = reply.page;
    if (page == -1 && m_state == kRankStsSearch) {
        // Page -1 means the player has no place. With the guid cleared, the search branch drops
        // further answers until a new search sets it.
        m_ownGuid = -1;
        Alert::getInstance()->show(CCLocalizedString(kNoPlace, kNoPlace), kToastSeconds);
        return;
    }
    if (!m_list) return;
    if (page < 0 || page > kMaxPage) {
        engine::Log::print("SBattleUILeagueRankPage::onMsgRankMatch() page %d: ignored", page);
        return;
    }

    if (m_state == kRankStsTop && m_pageCount == 0) {
        const int pages = reply.pageCount < kTopPages ? reply.pageCount : kTopPages;
        if (pages <= 0) {
            engine::Log::print("SBattleUILeagueRankPage::onMsgRankMatch() %d pages: ignored",
                               reply.pageCount);
            return;
        }
        m_pageCount = pages;
        // The last page gets only its first row, as its length is not known yet; updating that row
        // requests the page. With 3 pages this makes tags 0 to 20.
        for (int tag = 0; tag <= (pages - 1) * kRowsPerPage; ++tag) makeRow(tag);
        m_lastPage = pages - 1;
        setAllItemDirty();
        resetBtnListPosition();
    } else if (m_state == kRankStsSearch && m_pageCount == 0) {
        if (m_ownGuid == -1) return;
        bool found = false;
        for (int i = 0; i < reply.count && !found; ++i) found = reply.entries[i].guid == m_ownGuid;
        // An answer without the player's guid, such as a late one for the top list, is not the
        // page searched for.
        if (!found) return;
        const int p = page;
        const int n = reply.pageCount;
        if (p >= n) {
            engine::Log::print("SBattleUILeagueRankPage::onMsgRankMatch() page %d of %d: ignored", p, n);
            return;
        }
        NetCtrl* net = NetCtrl::shareNetCtrl();
        // First tag of the page before the player's: for page 4 of 9 it is 30, and pages 3 to 5
        // get listed.
        int first = (p - 1) * kRowsPerPage;
        if (n == 1) {
            // The whole list is this page: nothing before or after it.
            m_pageCount = 1;
            m_lastPage = p;
            first = 0;
        } else if (p == 0) {
            m_pageCount = 2;
            net->get_MSG_REQUEST_RANKMATCH(1);
            m_lastPage = 1;
            first = 0;
        } else if (p == n - 1) {
            m_pageCount = 2;
            net->get_MSG_REQUEST_RANKMATCH(p - 1);
            m_lastPage = p;
        } else {
            m_pageCount = 3;
            net->get_MSG_REQUEST_RANKMATCH(p - 1);
            net->get_MSG_REQUEST_RANKMATCH(p + 1);
            m_lastPage = p + 1;
        }
        // Makes the rows of the listed pages except the last, ahead of their data, so a preceding
        // page that arrives later fills existing rows and does not shift the player's. For page 4
        // of 9 these are tags 30 to 49.
        for (int i = 0; i < (m_pageCount - 1) * kRowsPerPage; ++i) makeRow(first + i);
        setAllItemDirty();
        resetBtnListPosition();
    }

    if (m_pageCount > 0 && page == m_lastPage) {
        const int firstOfLast = m_lastPage * kRowsPerPage;
        int have = 0;
        for (int k = 0; k < kRowsPerPage; ++k)
            if (m_list->GetButtonByTag(firstOfLast + k)) ++have;
        // The row count once the last page's length is known. With 3 pages and 4 entries on the
        // last it is 24, so a top list holding tags 0 to 20 gains 21 to 23. A repeated answer
        // finds the target reached and adds none.
        const int target = (m_pageCount - 1) * kRowsPerPage + reply.count;
        while (m_list->count() < target && have < kRowsPerPage) {
            if (!makeRow(firstOfLast + have)) break;
            ++have;
        }
        resetBtnListPosition();
    }

    for (int i = 0; i < reply.count; ++i) {
        auto* row = dynamic_cast<SBattleUILeagueRankItem*>(m_list->GetButtonByTag(page * kRowsPerPage + i));
        if (!row) continue;
        row->setDataInfo(reply.entries[i]);
        if (m_state == kRankStsSearch && m_ownGuid != -1 && reply.entries[i].guid == m_ownGuid) {
            centreOn(row);
            // Clearing the guid makes the centring happen once, so pages that arrive later do not
            // move the list again.
            m_ownGuid = -1;
            row->setIsMeFlag(true);
        }
    }
}

engine::Node* SBattleUILeagueRankPageFactory::createControl(int priority, AttributeMap&) {
    SBattleUILeagueRankPage* page = new SBattleUILeagueRankPage(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CUSTOM_CONTROL_REGISTRAR(SBattleUILeagueRankPage, SBattleUILeagueRankPageFactory)
