/*
 * Keeps a list of kill-ranking rows and a popup menu for the tapped one. onShow() goes through
 * setRankSts(), which empties the list, forgets which pages were asked for and requests page 0;
 * the first answer in onMsgRankKillTotal() then creates hidden rows, and those coming into view
 * call requestDataByPage() for the rest. A search needs the state kRankStsSearch as well as
 * searchByID(), and its answer decides which two or three pages are listed. m_selected points into
 * the list, so it is cleared whenever the rows are removed.
 */
#include "UI/Dialog/RankShootdownsPage.h"

#include <algorithm>
#include <cstring>

#include "Common/Alert.h"
#include "Common/LocalizedString.h"
#include "Common/SMessage.h"
#include "Common/SSPopMenu.h"
#include "Common/SScale9ButtonList.h"
#include "Common/Utf8Sequence.h"
#include "DataCtrl/FriendRecords.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RankRecords.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/RankShootdownsItem.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/UserInfoViewer.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
const char* const kKillTotal = "1703";
const char* const kUserInfo = "1624";

void toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key, key), RankShootdownsPage::kToastSeconds);
}
template <typename T>
T fieldAt(const char* data, size_t at) {
    // Copying avoids a misaligned read, for example of the 8-byte guid at offset 4. The caller
    // must have checked that the data reaches at + sizeof(T).
    T v{};
    std::memcpy(&v, data + at, sizeof(T));
    return v;
}
}  // namespace

// The parentheses give m_pageFlags 100 zeros; braces would make it a vector of the two values 100
// and 0. The observers stay registered for the page's whole life, not just while it is shown.
RankShootdownsPage::RankShootdownsPage(int priority)
    : RankPageBase(kLayout, priority), m_pageFlags(kPageFlags, 0) {
    engine::Notifier& center = engine::Notifier::get();
    center.addObserver(this, ENGINE_NOTIFY(RankShootdownsPage::onMsgRankKillTotal), kKillTotal);
    center.addObserver(this, ENGINE_NOTIFY(RankShootdownsPage::updateUserInfo), kUserInfo);
}

// Both names registered in the constructor must be removed, or a later message would be sent to a
// destroyed page.
RankShootdownsPage::~RankShootdownsPage() {
    engine::Notifier& center = engine::Notifier::get();
    center.removeObserver(this, kKillTotal);
    center.removeObserver(this, kUserInfo);
}

void RankShootdownsPage::onEnter() {
    RankPageBase::onEnter();
}

void RankShootdownsPage::onExit() {
    RankPageBase::onExit();
}

// Fails only when the layout itself does not load. A missing list or menu is logged and the result
// is still true, which is why later methods test both pointers.
bool RankShootdownsPage::initLayout() {
    if (!SFileNode::initLayout()) {
        engine::Log::print("RankShootdownsPage::initLayout() %s did not load", getXmlFilePath().c_str());
        return false;
    }
    if (FindControl(&m_list, "3"))
        m_list->setCallback(this, ENGINE_CALLND(RankShootdownsPage::buttonCallback));
    if (FindControl(&m_menu, "10")) {
        m_menu->setTouchPriority(kMenuPriority);
        m_menu->setMenuItemCallback(kView, this, ENGINE_CALLND(RankShootdownsPage::onMenuView));
        m_menu->setMenuItemCallback(kMail, this, ENGINE_CALLND(RankShootdownsPage::onMenuMail));
        m_menu->setMenuItemCallback(kVisit, this, ENGINE_CALLND(RankShootdownsPage::onMenuEnter));
        m_menu->setMenuItemCallback(kFriend, this, ENGINE_CALLND(RankShootdownsPage::onMenuAddAsFriend));
    }
    if (!m_list || !m_menu)
        engine::Log::print("RankShootdownsPage::initLayout() a control of %s is missing",
                           getXmlFilePath().c_str());
    return true;
}

// Each show starts again from an empty top list, so an earlier search does not survive it.
void RankShootdownsPage::onShow() {
    SFileNode::onShow();
    setRankSts(kRankStsTop);
    m_selected = nullptr;
}

void RankShootdownsPage::setRankSts(RankSts sts) {
    if (m_list) m_list->removeAllButton();
    m_selected = nullptr;  // it went with the rows
    // For a search the flags stay empty, so no page number passes the range check in
    // requestDataByPage().
    m_pageFlags.clear();
    // Zero tells onMsgRankKillTotal() to build new rows on the next fitting answer.
    m_pageCount = 0;
    if (sts == kRankStsTop) {
        m_pageFlags.assign(kPageFlags, 0);
        // Page 0 is requested right below, so it is marked as asked; otherwise rows 0 to 5 would
        // request it again.
        m_pageFlags[0] = 1;
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RANKKILLTOTAL(0, -1);
    }
    m_state = sts;
}

// Serves the top list only, because a search requests its neighbouring pages itself. All six rows
// of a page call this, and the flag set before sending lets just the first call through. Pages
// from 100 up are ignored.
void RankShootdownsPage::requestDataByPage(int page) {
    if (m_state != kRankStsTop) return;
    if (page < 0 || page >= static_cast<int>(m_pageFlags.size()) || m_pageFlags[page] == 1) return;
    m_pageFlags[page] = 1;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RANKKILLTOTAL(page, -1);
}

// Page -1 with a guid asks for the page around that player. Neither the state nor the rows change
// here, so setRankSts(kRankStsSearch) has to be called too, before the answer arrives, for the
// search rows to be built.
void RankShootdownsPage::searchByID(int64_t playerGuid) {
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RANKKILLTOTAL(-1, playerGuid);
    m_searchedGuid = playerGuid;
}

void RankShootdownsPage::centre(engine::Node* row) {
    if (!m_list || !row) return;
    m_list->setRealPoint(-row->getPositionY() - row->getContentSize().height / 2.f, true, true);
}

// Takes a row tag or one of two special values: -2 is the first row and -1 the first row of the
// last page, in the top list 17 * 6 - 6 = 96. A tag without a row does nothing, as centre()
// ignores null.
void RankShootdownsPage::goTo(int index) {
    if (!m_list) return;
    if (index == -2) index = 0;
    if (index == -1) index = m_pageCount * kRowsPerPage - kRowsPerPage;
    centre(m_list->GetButtonByTag(index));
}

// Places the rows below each other from y 0, with y at the middle of each and 10 between them.
// Rows 103 high therefore repeat every 113: -51.5, -164.5, -277.5.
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

// A hidden row skips its refresh unless it is dirty, and that refresh is what requests its page.
void RankShootdownsPage::setAllItemDirty() {
    if (!m_list) return;
    for (SScale9Button* row : m_list->getButtons())
        if (auto* item = dynamic_cast<RankShootdownsItem*>(row)) item->setDataDirty(true);
}

// The caller must have checked m_list. The tag is the rank position from 0, by which answers find
// the row again, and the row needs its page pointer to request data.
RankShootdownsItem* RankShootdownsPage::makeRow(int tag) {
    RankShootdownsItem* row = RankShootdownsItem::create();
    if (!row) return nullptr;
    row->setTag(tag);
    row->setParent(this);
    m_list->addButton(row, true, nullptr, nullptr, -1);
    // An empty row stays hidden until its own refresh finds a record.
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
    if (page == -1) {
        toast("ChatingTXT4");
        return;
    }
    if (!m_list) return;
    // Bounds the page at 100000, so that the tags computed from it cannot overflow an int.
    if (page < 0 || page > kPageFlags * 1000) {
        engine::Log::print("RankShootdownsPage::onMsgRankKillTotal() page %d: ignored", page);
        return;
    }
    if (m_state == kRankStsTop && m_pageCount == 0) {
        m_pageCount = kTopPageCount;
        // The 17 pages of six would hold 102 rows, but only tags 0 to 99 are created.
        for (int tag = 0; tag < kTopRows; ++tag) makeRow(tag);
        setAllItemDirty();
        resetBtnListPosition();
    } else if (m_state == kRankStsSearch && m_pageCount == 0) {
        bool found = false;
        // A late answer to a top list request can arrive after the switch to search; without the
        // player in it, it is dropped and the search keeps waiting.
        for (int i = 0; i < answer.count && !found; ++i) found = answer.rows[i].guid == m_searchedGuid;
        if (!found) return;
        NetCtrl* net = NetCtrl::shareNetCtrl();
        // Tags are absolute positions, not counted from the start of the search list. For page 7
        // the rows begin at 36, the start of page 6.
        int first = (page - 1) * kRowsPerPage;
        if (page == 0) {
            m_pageCount = 2;
            first = 0;
            net->get_MSG_REQUEST_RANKKILLTOTAL(1, -1);
        } else if (page == std::max(answer.pageCount, 0) - 1) {
            // With 20 pages, page 19 is the last: pages 18 and 19 are listed, tags 108 to 119.
            m_pageCount = 2;
            net->get_MSG_REQUEST_RANKKILLTOTAL(page - 1, -1);
        } else {
            // A page in the middle gets both neighbours; they are requested directly, as
            // requestDataByPage() refuses in the search state.
            m_pageCount = 3;
            net->get_MSG_REQUEST_RANKKILLTOTAL(page - 1, -1);
            net->get_MSG_REQUEST_RANKKILLTOTAL(page + 1, -1);
        }
        for (int i = 0; i < m_pageCount * kRowsPerPage; ++i) makeRow(first + i);
        setAllItemDirty();
        resetBtnListPosition();
    }
    for (int i = 0; i < answer.count; ++i) {
        // Record 2 of page 7 belongs to tag 44. Records without a row are skipped, such as a fifth
        // and sixth one on page 16 of the top list, whose tags 100 and 101 do not exist.
        auto* row = dynamic_cast<RankShootdownsItem*>(m_list->GetButtonByTag(page * kRowsPerPage + i));
        if (!row) continue;
        row->setDataInfo(answer.rows[i]);
        if (m_state == kRankStsSearch && answer.rows[i].guid == m_searchedGuid) {
            centre(row);
            // Forgetting the guid makes the scroll happen once, so the neighbouring pages arriving
            // later do not move the list again.
            m_searchedGuid = -1;
            row->setIsMeFlag(true);
        }
    }
}

// A tap on a row without a record clears the selection, so the menu handlers cannot act on the row
// tapped before.
void RankShootdownsPage::buttonCallback(engine::Node* node, void*) {
    auto* row = dynamic_cast<RankShootdownsItem*>(node);
    if (!row) return;
    const MSG_RANKUSERINFO* data = row->getDataInfo();
    if (!data) {
        m_selected = nullptr;
        return;
    }
    m_selected = row;
    if (m_menu && m_list) {
        // Adds the list position and scroll offset to the row's y, then sets the menu relative to
        // the row's upper edge. With the list at 500, no scroll, the row at -164.5 and a menu 200
        // high: 335.5 - 200 + 51.5 + 20 = 207. Results under 80 are raised to 80.
        float y = m_list->getPositionY() + row->getPositionY() + m_list->getRealPoint();
        y = y - m_menu->getDimemsion().height + row->getContentSize().height / 2.f + 20.f;
        if (y < kMenuMinY) y = kMenuMinY;
        m_menu->setPosition(engine::Vec2(kMenuX, y));
        m_menu->setTitle(utf8FieldText(data->name, sizeof(data->name)).c_str());
        m_menu->show();
    }
    // The profile is kept in the row, so tapping it again later sends no second request once it
    // has arrived.
    if (!row->getUserInfo()) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USERINFO(data->guid, -1, -1, -1, "");
}

void RankShootdownsPage::updateUserInfo(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData() || !m_selected || !m_selected->getDataInfo()) return;
    // The length check comes before any field is read, as both the guid and the full copy below
    // rely on it.
    if (msg->GetMsgLength() < static_cast<int>(sizeof(MSG_RESP_USERINFO))) {
        engine::Log::print("RankShootdownsPage::updateUserInfo() short record, %d bytes: ignored",
                           msg->GetMsgLength());
        return;
    }
    // Answers can arrive after another row was tapped; storing one then would send a visit to the
    // wrong player's planet.
    if (fieldAt<int64_t>(msg->getMsgData(), 4) != m_selected->getDataInfo()->guid) return;
    MSG_RESP_USERINFO profile;
    std::memcpy(static_cast<void*>(&profile), msg->getMsgData(), sizeof(profile));
    m_selected->setUserInfo(profile);
}

// Viewing, like mail and adding a friend, needs only the ranking record and works before the
// profile arrives.
void RankShootdownsPage::onMenuView(engine::Node*, void*) {
    if (!m_selected || !m_selected->getDataInfo()) return;
    UserInfoViewer_Show(m_selected->getDataInfo()->guid, -1);
}

void RankShootdownsPage::onMenuMail(engine::Node*, void*) {
    if (!m_selected || !m_selected->getDataInfo()) return;
    const MSG_RANKUSERINFO* data = m_selected->getDataInfo();
    Email_ShowComposeUI(utf8FieldText(data->name, sizeof(data->name)).c_str(), nullptr, true);
}

// Without a stored profile the tap has no effect, since the ranking record alone does not supply
// the target. The offsets 104 and 178 must follow any change to the layout of MSG_RESP_USERINFO.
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

void RankShootdownsPage::onMenuAddAsFriend(engine::Node*, void*) {
    if (!m_selected || !m_selected->getDataInfo()) return;
    const int64_t guid = m_selected->getDataInfo()->guid;
    engine::Log::print("Add Friend id: %lld", static_cast<long long>(guid));
    // One's own guid gets a notice instead of a friend request.
    if (guid == static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid()))
        toast("FriendText20");
    else
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ADDFRIEND(guid);
}
