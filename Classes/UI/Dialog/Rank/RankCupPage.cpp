/*
 * Turns ranking answers into list rows, switches between the top list and the player's own place,
 * and leads an attack through its two requests. resetRows() sets m_pageCount to 0, and the first
 * suitable answer in onRankCup() then builds empty rows whose tags are ranking positions; that
 * answer and later ones fill rows by tag. In the top state, rows coming into view call
 * requestDataByPage() for more. An attack runs from onMenuAttack() through onUserInfo() to
 * onFindOpponent(), with m_attackGuid and m_attackPending deciding whether an answer still belongs
 * to it.
 */
#include "UI/Dialog/Rank/RankCupPage.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SSPopMenu.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RankRecords.h"
#include "DataCtrl/ShipRecords.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Rank/RankCupItem.h"
#include "UI/Dialog/BattleHub/SDispatchFleetPVPUI.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/Main/UserInfoViewer.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
const char* const kRankCup = "1705";
const char* const kUserInfo = "1624";
const char* const kOpponent = "1947";

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
}  // namespace

RankCupPage::RankCupPage(int priority) : RankListPage(kLayout, priority, kPageFlags) {
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(RankCupPage::onRankCup), kRankCup);
}

// An attack may still be waiting for its answer when the page goes, so all three names are
// removed, not just the one the constructor added.
RankCupPage::~RankCupPage() {
    engine::Notifier& center = engine::Notifier::get();
    for (const char* id : {kRankCup, kUserInfo, kOpponent}) center.removeObserver(this, id);
}

bool RankCupPage::initLayout() {
    // loadList() binds the handlers to menu items 1 to 4 by position, so their order must match
    // MenuItem.
    if (!loadList("RankCupPage::initLayout()", ENGINE_CALLND(RankCupPage::onRowTapped),
                  {ENGINE_CALLND(RankCupPage::onMenuView), ENGINE_CALLND(RankCupPage::onMenuMail),
                   ENGINE_CALLND(RankCupPage::onMenuFriend), ENGINE_CALLND(RankCupPage::onMenuAttack)}))
        return false;
    if (FindControl(&m_switch, "6/2/1/2")) {
        m_switch->setTapFunc(this, ENGINE_CALLND(RankCupPage::onChangeSts));
        // Stays disabled until onRankCup() has learned the player's own rank, which onChangeSts()
        // needs.
        m_switch->Enabled(false);
        m_switch->setLabel(localized("RankDialog0").c_str());
    }
    // A missing control is only logged; the methods that use these pointers check them.
    if (!m_list || !m_menu || !m_switch)
        engine::Log::print("RankCupPage::initLayout() a control of %s is missing", getXmlFilePath().c_str());
    return true;
}

// The top state sends its request for page 0 here because resetRows() already marks that page as
// asked. The search state sends nothing until searchByID() is called.
void RankCupPage::setRankSts(RankSts sts) {
    m_selected = nullptr;  // it goes with the rows
    resetRows(sts);
    if (sts == kRankStsTop) {
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RANKCUP(0);
        SWaitBox::show(1705, kWaitSeconds);
    }
}

// Rows call this while they are being visited; takePage() drops repeated pages and everything
// outside the top state.
void RankCupPage::requestDataByPage(int page) {
    if (takePage(page)) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RANKCUP(page);
}

// The page comes from the player's own rank, for example rank 20 gives 20 / 6 = page 3; the guid
// serves to recognise the row in the answer. Call setRankSts(kRankStsSearch) first, as rows are
// built only while m_pageCount is 0.
void RankCupPage::searchByID(int64_t playerGuid) {
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RANKCUP(m_ownRank / kRowsPerPage);
    SWaitBox::show(1705, kWaitSeconds);
    m_searchedGuid = playerGuid;
}

void RankCupPage::measureRow(float& width, float& height) {
    width = RankCupItem::kWidth;
    height = RankCupItem::kHeight;
    RankCupItem* sample = RankCupItem::create();
    if (!sample) return;
    sample->setTag(RankCupItem::kMeasureTag);
    // The visit makes the sample take its size from the layout; if that yields no size, the
    // constants set above remain.
    sample->visit();
    const engine::Size2& size = sample->getContentSize();
    if (size.width > 0 && size.height > 0) {
        width = size.width;
        height = size.height;
    }
}

RankCupItem* RankCupPage::makeRow(int tag, float width, float height) {
    RankCupItem* row = RankCupItem::create();
    if (!row) return nullptr;
    row->setParent(this);
    row->setContentSize({width, height});
    row->setTag(tag);
    m_list->addButton(row, true, nullptr, nullptr, -1);
    // Hidden until updateData() has a record to show; visit() still handles the row meanwhile.
    row->setVisible(false);
    return row;
}

void RankCupPage::goTo(int rowTag) {
    if (!m_list) return;
    SScale9Button* row = m_list->GetButtonByTag(rowTagFor(rowTag));
    if (!row) return;
    // A scroll still running would compete with the new target.
    m_list->StopAllScrollAction();
    scrollToRow(row);
}

void RankCupPage::onRankCup(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    MSG_RESP_RANKCUP reply;
    if (!reply.read(msg->getMsgData(), msg->GetMsgLength())) {
        engine::Log::print("RankCupPage::onRankCup() short record, %d bytes: ignored", msg->GetMsgLength());
        return;
    }
    const int page = reply.page;
    // Such an answer changes nothing, not even the stored own rank.
    if (page == -1) return;
    m_ownRank = reply.ownRank;
    if (m_switch) m_switch->Enabled(true);
    if (!m_list) return;
    // The upper bound of 200000 keeps page * kRowsPerPage at 1200000 or less, well inside an int.
    if (page < 0 || page > kPageFlags * 1000) {
        engine::Log::print("RankCupPage::onRankCup() page %d: ignored", page);
        return;
    }
    float width = 0.f;
    float height = 0.f;
    measureRow(width, height);
    const int pageCount = std::max(reply.pageCount, 0);
    // A page count of 0 means no rows have been built since the last reset, so later answers skip
    // this and only fill rows.
    if (m_state == kRankStsTop && m_pageCount == 0) {
        m_pageCount = pageCount;
        // 34 pages give 204 places, cut to 200 rows; the 64-bit product cannot overflow for a huge
        // page count.
        const int64_t rows = std::min<int64_t>(static_cast<int64_t>(m_pageCount) * kRowsPerPage, kMaxRows);
        for (int tag = 0; tag < rows; ++tag) makeRow(tag, width, height);
        m_lastPage = pageCount - 1;
        // visit() passes over clean hidden rows, so the new ones must be dirty to ask for their
        // pages.
        setAllItemDirty();
        resetBtnListPosition();
    } else if (m_state == kRankStsSearch && m_pageCount == 0) {
        // Only an answer that contains the searched player may build this view; another one leaves
        // the list empty and the search open.
        bool found = false;
        for (int i = 0; i < reply.count && !found; ++i) found = reply.rows[i].guid == m_searchedGuid;
        if (!found) return;
        const int p = page;
        const int n = pageCount;
        NetCtrl* net = NetCtrl::shareNetCtrl();
        m_pageCount = 3;
        // For a page in the middle, p = 3 gives first = 12 and tags 12 to 29, with pages 2 and 4
        // requested to fill the outer rows.
        int first = (p - 1) * kRowsPerPage;
        // The first page has no page before it: tags 0 to 11 with page 1 requested, or just 0 to 5
        // when it is the sole page.
        if (p == 0) {
            first = 0;
            m_pageCount = 2;
            if (p + 1 <= n - 1)
                net->get_MSG_REQUEST_RANKCUP(p + 1);
            else
                m_pageCount = 1;
            m_lastPage = p + 1;
        } else if (p == n - 1) {
            // The last page has no page after it: with p = 5 of 6 pages, first is 24 and the tags
            // run from 24 to 35.
            m_pageCount = 2;
            net->get_MSG_REQUEST_RANKCUP(p - 1);
            m_lastPage = p;
        } else {
            net->get_MSG_REQUEST_RANKCUP(p - 1);
            net->get_MSG_REQUEST_RANKCUP(p + 1);
            m_lastPage = p + 1;
        }
        // Tags stay true ranking positions instead of starting at 0, because fillRows() looks rows
        // up by page * 6 + i.
        for (int i = 0; i < m_pageCount * kRowsPerPage; ++i) makeRow(first + i, width, height);
        setAllItemDirty();
        resetBtnListPosition();
    }
    if (page == m_lastPage && m_pageCount > 0) {
        // The last page may hold rows beyond the listed ones; one page more at most.
        int64_t target = static_cast<int64_t>(m_pageCount - 1) * kRowsPerPage + reply.count;
        // With 34 pages and 6 records the target is 33 * 6 + 6 = 204, so 4 rows join the 200. With
        // 2 pages and 4 records it is 10, below the 12 rows present, and nothing is added or
        // removed.
        target = std::min<int64_t>(target, m_list->count() + kRowsPerPage);
        while (m_list->count() < target) {
            // Without the break a failed row would leave the count unchanged and the loop endless.
            if (!makeRow(m_list->count(), width, height)) break;
        }
        resetBtnListPosition();
    }
    // Must follow the building above, since records find their rows by tag.
    fillRows(page, reply.rows, reply.count);
}

bool RankCupPage::fillRow(engine::Node* node, const MSG_RANKUSERINFO& record, bool mine) {
    return fillItem<RankCupItem>(node, record, mine);
}

const MSG_RANKUSERINFO* RankCupPage::selectedData() const {
    return m_selected ? m_selected->getDataInfo() : nullptr;
}

void RankCupPage::onRowTapped(engine::Node* node, void*) {
    RankCupItem* row = tappedItem(node, m_selected);
    if (!row) return;
    const MSG_RANKUSERINFO* data = row->getDataInfo();
    // The player's own row opens no menu and leaves the earlier selection as it was.
    if (data->guid == ownGuid()) return;
    m_selected = row;
    if (!showMenuBeside(row, *data)) return;
    // Attack is greyed by the record held now; onMenuAttack() tests again because time passes
    // while the menu is open.
    m_menu->setMenuItemEnabled(kAttack, !row->IsInPeaceState());
}

void RankCupPage::onMenuView(engine::Node* sender, void* data) {
    if (!selectedData()) return;
    // Drops a waiting attack, so a user info answer arriving after this cannot lead on to the
    // opponent request.
    m_attackPending = 0;
    RankListPage::onMenuView(sender, data);
}

void RankCupPage::onMenuAttack(engine::Node*, void*) {
    if (!m_selected || !m_selected->getDataInfo()) return;
    if (!checkAttack()) {
        toast("RankAttackPowerPage_10");
        return;
    }
    if (m_selected->IsInPeaceState() || m_selected->IsInFightState()) {
        toast("RankAttackPowerPage_12");
        return;
    }
    engine::Notifier& center = engine::Notifier::get();
    // Removing before adding keeps a single registration when attack is chosen again before the
    // answer came.
    center.removeObserver(this, kUserInfo);
    center.addObserver(this, ENGINE_NOTIFY(RankCupPage::onUserInfo), kUserInfo);
    m_attackGuid = m_selected->getDataInfo()->guid;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USERINFO(m_attackGuid, -1, -1, -1, "");
    m_attackPending = 1;
    SWaitBox::show(1624, kWaitSeconds);
}

void RankCupPage::onUserInfo(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    engine::Notifier& center = engine::Notifier::get();
    if (!msg || !msg->getMsgData()) {
        center.removeObserver(this, kUserInfo);
        return;
    }
    if (msg->GetMsgLength() < static_cast<int>(sizeof(MSG_RESP_USERINFO))) {
        engine::Log::print("RankCupPage::onUserInfo() short record, %d bytes: ignored", msg->GetMsgLength());
        center.removeObserver(this, kUserInfo);
        return;
    }
    const char* data = msg->getMsgData();
    // fieldAt() copies the bytes, so an 8-byte value at offset 4 needs no alignment.
    const int64_t guid = fieldAt<int64_t>(data, 4);
    // The observer stays registered here, so the awaited answer can still arrive.
    if (guid != m_attackGuid) return;  // another screen's answer
    center.removeObserver(this, kUserInfo);
    if (m_attackPending != 1) return;
    const int64_t peaceEnd = fieldAt<int64_t>(data, 96);
    // The shield is tested against this fresh answer, as the list's record may be older.
    if (peaceEnd >= static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getServerTime_T())) {
        toast("RankAttackPowerPage_11");
        return;
    }
    center.removeObserver(this, kOpponent);
    center.addObserver(this, ENGINE_NOTIFY(RankCupPage::onFindOpponent), kOpponent);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FINDOPPONENT(guid, 0, -1);
    SWaitBox::show(1947, kWaitSeconds);
}

void RankCupPage::onFindOpponent(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    // Removed before the length and result checks, so one request handles one answer whatever it
    // holds.
    engine::Notifier::get().removeObserver(this, kOpponent);
    // The result read below is 4 bytes at offset 4, so it ends at byte 8.
    if (msg->GetMsgLength() < 8) {
        engine::Log::print("RankCupPage::onFindOpponent() short record, %d bytes: ignored",
                           msg->GetMsgLength());
        return;
    }
    if (fieldAt<int32_t>(msg->getMsgData(), 4) == 1) {
        toast("PVPSeachRival_1");
        return;
    }
    MSG_RESP_FINDOPPONENT opponent;
    opponent.copyFrom(msg->getMsgData(), msg->GetMsgLength());
    SDispatchFleetPVPUI::show(&opponent, true, true, false);
}

void RankCupPage::onChangeSts(engine::Node*, void*) {
    if (!m_switch) return;
    const RankSts state = getRankSts();
    if (state == kRankStsTop) {
        // The value before any answer has given a rank; there is no place to show.
        if (m_ownRank == -1) {
            toast("RankCupPage0");
        } else if (m_ownRank > kMaxRows - 1) {
            // Ranks count from 0, so 199 is still searched for in the list while 200 gets the
            // single row.
            showOnlyMyRank();
            m_switch->setLabel(localized("RankDialog1").c_str());
        } else {
            setRankSts(kRankStsSearch);
            searchByID(ownGuid());
            m_switch->setLabel(localized("RankDialog1").c_str());
            // Blocks a second switch until onRankCup() receives the answer and enables the button
            // again.
            m_switch->Enabled(false);
        }
    } else if (state == kRankStsSearch) {
        m_switch->Enabled(false);
        setRankSts(kRankStsTop);
        m_switch->setLabel(localized("RankDialog0").c_str());
    }
}

// Builds the single row from local player data, without a request. Setting the search state makes
// the next tap on the switch return to the top list and makes takePage() refuse requests.
void RankCupPage::showOnlyMyRank() {
    m_state = kRankStsSearch;
    if (m_list) m_list->removeAllButton();
    m_selected = nullptr;
    if (m_switch) m_switch->Enabled(true);
    if (!m_list) return;
    float width = 0.f;
    float height = 0.f;
    measureRow(width, height);
    RankCupItem* row = RankCupItem::create();
    if (!row) return;
    row->setTag(RankCupItem::kOwnRowTag);
    row->setContentSize({width, height});
    row->setParent(this);
    m_list->addButton(row, true, nullptr, nullptr, -1);

    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    MSG_RANKUSERINFO mine;
    std::snprintf(mine.name, sizeof(mine.name), "%s", hub->getRegetstName() ? hub->getRegetstName() : "");
    const MSG_RESP_CONSORTIAMYSELF* alliance = hub->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    if (alliance) {
        std::memcpy(mine.allianceName, alliance->name, sizeof(mine.allianceName));
        // The copy takes the full field width, so the last byte is set to end the text in any
        // case.
        mine.allianceName[sizeof(mine.allianceName) - 1] = '\0';
        mine.allianceFlag = alliance->badge;
    }
    if (PlayerInfo* info = hub->getPlayerInfo()) {
        mine.accountId = static_cast<int64_t>(info->qelId);
        mine.guid = static_cast<int64_t>(info->guid);
        mine.allianceId = info->roleInfo.consortiaId;
        mine.headId = static_cast<uint8_t>(info->roleInfo.headId);
        mine.level = static_cast<uint8_t>(info->resourceInfo.level & 0xFF);
        mine.score = info->resourceInfo.cups;
    }
    mine.rank = m_ownRank;
    // The record holds an end time, not a duration: time 1000 with 300 seconds of shield left
    // gives 1300.
    mine.peaceEnd = static_cast<int64_t>(hub->getServerTimeBySecond()) + hub->getShieldTime();
    mine.inBattle = 0;
    // Copies the local record into the row and marks it dirty.
    row->setDataInfo(mine);
}
