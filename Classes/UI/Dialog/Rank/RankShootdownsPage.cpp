/*
 * Drives the kill ranking by messages. setRankSts() or searchByID() sends a request, and
 * onMsgRankKillTotal() creates the rows on the first usable answer, then passes the records of
 * that and later answers to fillRows(). Rows coming into view ask for more through
 * requestDataByPage(). A tap stores the row in m_selected, which the menu handlers and
 * updateUserInfo() share, and requests the player's profile if the row has none yet.
 */
#include "UI/Dialog/Rank/RankShootdownsPage.h"

#include <algorithm>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SSPopMenu.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "DataCtrl/FriendRecords.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RankRecords.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Rank/RankShootdownsItem.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/UserInfoViewer.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
const char* const kKillTotal = "1703";
const char* const kUserInfo = "1624";
}  // namespace

RankShootdownsPage::RankShootdownsPage(int priority) : RankListPage(kLayout, priority, kPageFlags) {
    engine::Notifier& center = engine::Notifier::get();
    center.addObserver(this, ENGINE_NOTIFY(RankShootdownsPage::onMsgRankKillTotal), kKillTotal);
    center.addObserver(this, ENGINE_NOTIFY(RankShootdownsPage::updateUserInfo), kUserInfo);
}

// Undoes both registrations of the constructor; one left behind would aim a later message at a
// destroyed page.
RankShootdownsPage::~RankShootdownsPage() {
    engine::Notifier& center = engine::Notifier::get();
    center.removeObserver(this, kKillTotal);
    center.removeObserver(this, kUserInfo);
}

void RankShootdownsPage::onEnter() {
    RankListPage::onEnter();
}

void RankShootdownsPage::onExit() {
    RankListPage::onExit();
}

bool RankShootdownsPage::initLayout() {
    // The menu handlers stand in the order of MenuItem: view 1, mail 2, visit 3, friend 4.
    if (!loadList(
            "RankShootdownsPage::initLayout()", ENGINE_CALLND(RankShootdownsPage::buttonCallback),
            {ENGINE_CALLND(RankShootdownsPage::onMenuView), ENGINE_CALLND(RankShootdownsPage::onMenuMail),
             ENGINE_CALLND(RankShootdownsPage::onMenuEnter),
             ENGINE_CALLND(RankShootdownsPage::onMenuFriend)}))
        return false;
    // A missing control is only logged and the layout still counts as loaded, so later methods
    // test m_list themselves.
    if (!m_list || !m_menu)
        engine::Log::print("RankShootdownsPage::initLayout() a control of %s is missing",
                           getXmlFilePath().c_str());
    return true;
}

void RankShootdownsPage::setRankSts(RankSts sts) {
    m_selected = nullptr;  // it goes with the rows
    resetRows(sts);
    // Only the top state sends a request here; for a search, searchByID() sends its own with the
    // player's guid.
    if (sts == kRankStsTop) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RANKKILLTOTAL(0, -1);
}

void RankShootdownsPage::requestDataByPage(int page) {
    if (takePage(page)) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RANKKILLTOTAL(page, -1);
}

// Page -1 together with a guid asks for the page that holds this player. The guid is kept so that
// onMsgRankKillTotal() can recognise the matching answer.
void RankShootdownsPage::searchByID(int64_t playerGuid) {
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RANKKILLTOTAL(-1, playerGuid);
    m_searchedGuid = playerGuid;
}

void RankShootdownsPage::goTo(int index) {
    if (!m_list) return;
    scrollToRow(m_list->GetButtonByTag(rowTagFor(index)));
}

// Stacks the rows downwards from y 0 with a gap of 10, stepping half a height before and after
// each position. Rows 103 high land at -51.5, -164.5 and so on.
void RankShootdownsPage::resetBtnListPosition() {
    if (!m_list) return;
    float y = 0.f;
    for (SScale9Button* row : m_list->getButtons()) {
        const float h = row->getContentSize().height;
        y -= h / 2.f;
        row->setPosition(engine::Vec2(row->getPositionX(), y));
        y -= h / 2.f + 10.f;
    }
}

// Needs m_list, which onMsgRankKillTotal() checks before it calls this. The row starts hidden and
// shows itself once it has a record.
RankShootdownsItem* RankShootdownsPage::makeRow(int tag) {
    RankShootdownsItem* row = RankShootdownsItem::create();
    if (!row) return nullptr;
    row->setTag(tag);
    row->setParent(this);
    m_list->addButton(row, true, nullptr, nullptr, -1);
    row->setVisible(false);
    return row;
}

void RankShootdownsPage::onMsgRankKillTotal(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    MSG_RESP_RANKKILLTOTAL answer;
    if (!answer.read(msg->getMsgData(), msg->GetMsgLength())) {
        engine::Log::print("RankShootdownsPage::onMsgRankKillTotal() short record, %d bytes: ignored",
                           msg->GetMsgLength());
        return;
    }
    const int page = answer.page;
    // Page -1 leaves the rows as they are and only shows a notice.
    if (page == -1) {
        toast("ChatingTXT4");
        return;
    }
    if (!m_list) return;
    // The limit is 100 * 1000 = 100000, which keeps page * 6 far inside the range of int.
    if (page < 0 || page > kPageFlags * 1000) {
        engine::Log::print("RankShootdownsPage::onMsgRankKillTotal() page %d: ignored", page);
        return;
    }
    // A page count of 0 means the rows are not built yet, so only the first answer creates them.
    if (m_state == kRankStsTop && m_pageCount == 0) {
        m_pageCount = kTopPageCount;
        // 100 rows need 17 pages: 16 full ones cover tags 0 to 95 and the last holds tags 96 to
        // 99.
        for (int tag = 0; tag < kTopRows; ++tag) makeRow(tag);
        setAllItemDirty();
        resetBtnListPosition();
    } else if (m_state == kRankStsSearch && m_pageCount == 0) {
        bool found = false;
        // An answer without the searched player, such as a late page of the top list, must not
        // decide which rows the search shows.
        for (int i = 0; i < answer.count && !found; ++i) found = answer.rows[i].guid == m_searchedGuid;
        if (!found) return;
        NetCtrl* net = NetCtrl::shareNetCtrl();
        // The list begins one page before the player's: page 7 gives first = 36, and three pages
        // make tags 36 to 53.
        int first = (page - 1) * kRowsPerPage;
        if (page == 0) {
            m_pageCount = 2;
            // Page 0 has no page before it, so the rows start at tag 0 and run to 11.
            first = 0;
            net->get_MSG_REQUEST_RANKKILLTOTAL(1, -1);
        } else if (page == std::max(answer.pageCount, 0) - 1) {
            // The last page has no successor: page 19 of 20 lists tags 108 to 119, which are pages
            // 18 and 19.
            m_pageCount = 2;
            net->get_MSG_REQUEST_RANKKILLTOTAL(page - 1, -1);
        } else {
            m_pageCount = 3;
            net->get_MSG_REQUEST_RANKKILLTOTAL(page - 1, -1);
            net->get_MSG_REQUEST_RANKKILLTOTAL(page + 1, -1);
        }
        for (int i = 0; i < m_pageCount * kRowsPerPage; ++i) makeRow(first + i);
        setAllItemDirty();
        resetBtnListPosition();
    }
    // Reached by the answer that built the rows as well as by later ones, so the first page's
    // records are not lost.
    fillRows(page, answer.rows, answer.count);
}

bool RankShootdownsPage::fillRow(engine::Node* node, const MSG_RANKUSERINFO& record, bool mine) {
    return fillItem<RankShootdownsItem>(node, record, mine);
}

const MSG_RANKUSERINFO* RankShootdownsPage::selectedData() const {
    return m_selected ? m_selected->getDataInfo() : nullptr;
}

// Relies on tappedItem() returning only rows that hold a record, since the record is used without
// another check.
void RankShootdownsPage::buttonCallback(engine::Node* node, void*) {
    RankShootdownsItem* row = tappedItem(node, m_selected);
    if (!row) return;
    const MSG_RANKUSERINFO* data = row->getDataInfo();
    m_selected = row;
    showMenuBeside(row, *data);
    if (!row->getUserInfo()) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USERINFO(data->guid, -1, -1, -1, "");
}

void RankShootdownsPage::updateUserInfo(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData() || !m_selected || !m_selected->getDataInfo()) return;
    if (msg->GetMsgLength() < static_cast<int>(sizeof(MSG_RESP_USERINFO))) {
        engine::Log::print("RankShootdownsPage::updateUserInfo() short record, %d bytes: ignored",
                           msg->GetMsgLength());
        return;
    }
    // The player may have tapped another row since the request; a profile for a different guid is
    // dropped.
    if (fieldAt<int64_t>(msg->getMsgData(), 4) != m_selected->getDataInfo()->guid) return;
    MSG_RESP_USERINFO profile;
    std::memcpy(static_cast<void*>(&profile), msg->getMsgData(), sizeof(profile));
    m_selected->setUserInfo(profile);
}

// Does nothing until updateUserInfo() has stored the profile. The target is read from it by byte
// offset, so a change to the layout of MSG_RESP_USERINFO must be matched here.
void RankShootdownsPage::onMenuEnter(engine::Node*, void*) {
    if (!m_selected || !m_selected->getUserInfo()) return;
    const char* profile = reinterpret_cast<const char*>(m_selected->getUserInfo());
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->hideDialog();
    hud->setUIMode(5);
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    map->isVisiting = true;
    map->viewGalaxyId = fieldAt<int64_t>(profile, 104);
    map->placeKind = fieldAt<uint8_t>(profile, 178);
    NetCtrl::shareNetCtrl()->sendMsgWithMsgId(1100);
    hud->switchView(0);
}
