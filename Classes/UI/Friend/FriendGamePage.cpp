/*
 * Keeps a list of rows in step with paged friend records that arrive through the notifier.
 * updateFriendList sizes the list from a record's total and fills the rows of the one page it
 * carries; setAllItemDirty marks the rows for refilling and clears the page flags, after which
 * requestCurPageByIndex can send for a page again. A tap on a filled row stores it as the chosen
 * row, and the menu handlers act on that. Deleting works on ids copied from the row, since the
 * confirmation is answered later. Observers are added in onEnter and dropped in onExit.
 */
#include "UI/Friend/FriendGamePage.h"

#include <algorithm>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SSPopMenu.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Friend/FriendGameItem.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {
constexpr const char* kFriendPage = "1606";
constexpr const char* kRemoved = "1604";
constexpr const char* kProfile = "1624";
constexpr const char* kFriendState = "1616";
constexpr const char* kReload = "2648";
// The number behind kReload, as an integer for SendClientMessage; the two must change together.
constexpr int kReloadMsg = 2648;
constexpr int kFriendPageId = 1606;
constexpr int kListHead = 12;
// Stride of the entries after the head. They are copied byte for byte, so the struct's size and
// packing are part of the message format.
constexpr int kEntrySize = static_cast<int>(sizeof(FriendChatUserInfo));
constexpr int kStateLength = 40;
constexpr int kMenuWhisper = 1;
constexpr int kMenuMail = 2;
constexpr int kMenuDelete = 3;
constexpr int kCancel = 1;

FriendInfoCtrl* friends() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl();
}

// The caller passes its own __LINE__, because one taken here would point at this helper instead of
// the failed lookup.
void missing(const char* path, int line) {
    engine::Log::assertFailed(std::string("no control \"") + path + "\"", __FILE__, "initLayout", line);
}

std::string nameOf(const FriendChatUserInfo& entry) {
    return utf8FieldText(entry.name, sizeof(entry.name));
}
}  // namespace

engine::Node* FriendGamePageFactory::createControl(int priority, AttributeMap&) {
    return FriendGamePage::create(priority);
}

FriendGamePage* FriendGamePage::create(int priority) {
    FriendGamePage* page = new FriendGamePage(priority);
    page->autorelease();
    return page;
}

FriendGamePage::FriendGamePage(int priority) : FriendPageBase(kLayout, priority) {}

// Repeats the removal done in onExit, which covers a page destroyed while still entered.
FriendGamePage::~FriendGamePage() {
    engine::Notifier& n = engine::Notifier::get();
    for (const char* id : {kFriendPage, kRemoved, kProfile, kFriendState, kReload})
        n.removeObserver(this, id);
}

// A control that is not found is reported without changing the result, so m_list, m_count and
// m_menu can stay null and the other methods test them before use.
bool FriendGamePage::initLayout() {
    if (!FriendPageBase::initLayout()) return false;
    if (FindControl(&m_list, "3") == nullptr)
        missing("3", __LINE__);
    else
        m_list->setCallback(this, ENGINE_CALLND(FriendGamePage::buttonCallback));
    if (FindControl(&m_count, "5/1/3") == nullptr) missing("5/1/3", __LINE__);
    if (FindControl(&m_menu, "10") == nullptr) {
        missing("10", __LINE__);
    } else {
        m_menu->setTouchPriority(kMenuPriority);
        m_menu->setMenuItemCallback(kMenuWhisper, this, ENGINE_CALLND(FriendGamePage::onMenuWhisper));
        m_menu->setMenuItemCallback(kMenuMail, this, ENGINE_CALLND(FriendGamePage::onMenuMail));
        m_menu->setMenuItemCallback(kMenuDelete, this, ENGINE_CALLND(FriendGamePage::onMenuDelete));
    }
    return true;
}

void FriendGamePage::onShow() {
    FriendPageBase::onShow();
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(kReloadMsg);
}

void FriendGamePage::onEnter() {
    FriendPageBase::onEnter();
    engine::Notifier& n = engine::Notifier::get();
    n.addObserver(this, ENGINE_NOTIFY(FriendGamePage::updateFriendList), kFriendPage);
    n.addObserver(this, ENGINE_NOTIFY(FriendGamePage::onRevFBFriendsInGame), kRemoved);
    n.addObserver(this, ENGINE_NOTIFY(FriendGamePage::updateFriendInfo), kFriendState);
    n.addObserver(this, ENGINE_NOTIFY(FriendGamePage::onRevFBFriendsInGame), kReload);
}

void FriendGamePage::onExit() {
    engine::Notifier& n = engine::Notifier::get();
    for (const char* id : {kFriendPage, kRemoved, kProfile, kFriendState, kReload})
        n.removeObserver(this, id);
    FriendPageBase::onExit();
}

// The flag is set only after a successful layout: a failed sample is tried again on the next call,
// and until then the size keeps its default.
engine::Size2 FriendGamePage::rowSize() {
    // One sample row, laid out once, gives every row its size.
    if (!m_haveRowSize) {
        if (FriendGameItem* sample = FriendGameItem::create()) {
            sample->setTag(FriendGameItem::kSampleTag);
            if (sample->initLayout() && sample->getLayoutRoot()) {
                m_rowSize = sample->getLayoutRoot()->getContentSize();
                m_haveRowSize = true;
            }
        }
    }
    return m_rowSize;
}

void FriendGamePage::addEmptyRow() {
    FriendGameItem* row = FriendGameItem::create();
    if (row == nullptr || m_list == nullptr) return;
    row->setContentSize(m_rowSize);
    row->setUserInfo(this, nullptr);
    // Read before the row is added, so it equals the row's list position, the first row getting 0.
    // Page numbers are worked out from such positions.
    row->setIndex(m_list->count());
    m_list->addButton(row, true, nullptr, nullptr, -1);
}

void FriendGamePage::setCountLabel(int count) {
    if (m_count)
        m_count->setString(
            ZurEvadi::stringWithFormat(CCLocalizedString("%d/%d", "%d/%d"), count, kMaxFriends));
}

// The head is 12 bytes: byte 4 the entry count, byte 5 the kind, bytes 6 to 9 the page, bytes 10
// and 11 the total; entries follow. Kind 0 carries a page, kind 10 invalidates the rows, and other
// kinds leave them alone.
void FriendGamePage::updateFriendList(engine::Object* message) {
    auto* msg = dynamic_cast<SMessage*>(message);
    // A message of another type or without data counts as length 0 and so falls to the
    // short-record check.
    const int length = msg && msg->getMsgData() ? msg->GetMsgLength() : 0;
    if (length < kListHead) {
        engine::Log::print("FriendGamePage::updateFriendList() record of %d bytes: ignored", length);
        return;
    }
    if (m_list == nullptr) return;
    // Called for its side effect: addEmptyRow reads m_rowSize directly.
    rowSize();
    const char* data = msg->getMsgData();
    const int kind = static_cast<int8_t>(data[5]);
    if (kind != 0) {
        if (kind != 10) return;
        // Pages are requested by rows being drawn, so an empty list would never ask. One empty row
        // stands in until a kind 0 record gives the real total.
        if (m_rowCount == 0) {
            addEmptyRow();
            m_rowCount = 1;
            setCountLabel(friends()->GetAllFriendCount());
        }
        setAllItemDirty();
        return;
    }
    int16_t rawTotal = 0;
    int32_t page = 0;
    // Copied with memcpy because the 32-bit page at offset 6 is not aligned for a direct read.
    std::memcpy(&rawTotal, data + 10, 2);
    std::memcpy(&page, data + 6, 4);
    // The total is signed on the wire: -3 becomes 0 and 250 becomes 100.
    const int total = std::max(0, std::min<int>(rawTotal, kMaxFriends));
    if (total != m_rowCount) {
        if (m_rowCount == 0) {
            m_rowCount = total;
            for (int i = 0; i < total; ++i) addEmptyRow();
        } else {
            if (total > m_rowCount) {
                for (int i = m_rowCount; i < total; ++i) addEmptyRow();
            } else {
                // Goes from the end so that a removal does not shift the indexes still to visit:
                // from 8 rows to 5 it removes 7, 6 and 5.
                for (int i = m_rowCount - 1; i >= total; --i) {
                    SScale9Button* row = m_list->GetButtonAtIndex(i);
                    if (row == nullptr) continue;
                    // Cleared before the removal, or the menu handlers could use a row that is
                    // gone.
                    if (row == m_chosen) m_chosen = nullptr;
                    m_list->removeButton(row, true);
                }
            }
            m_rowCount = total;
        }
        // The label takes the controller's count, not the record's total, and is rewritten here
        // only when the number of rows changes.
        setCountLabel(friends()->GetAllFriendCount());
    }
    if (page >= 0 && page < kMaxPages) {
        int count = std::min<int>(static_cast<uint8_t>(data[4]), kRowsPerPage);
        // Limits the count to whole entries really received: if byte 4 says 5 but only two and a
        // half entries follow the head, 2 are read.
        count = std::min(count, (length - kListHead) / kEntrySize);
        for (int j = 0; j < count; ++j) {
            // Page 3, entry 2 goes to row 3 * 5 + 2 = 17. A position without a friend row is
            // skipped.
            auto* row = dynamic_cast<FriendGameItem*>(m_list->GetButtonAtIndex(page * kRowsPerPage + j));
            if (row == nullptr) continue;
            // Lives for one pass of the loop, so setUserInfo must not keep the pointer it is
            // given.
            FriendChatUserInfo entry;
            std::memcpy(&entry, data + kListHead + j * kEntrySize, sizeof(entry));
            row->setUserInfo(this, &entry);
            row->setDataDirty(true);
        }
    }
    m_list->updateAllButtonPos();
}

// Row 12 asks for page 2, and row 100 gives page 20, which is refused. The negative check has to
// come first, since -1 / 5 is 0 in C++ and would ask for page 0.
void FriendGamePage::requestCurPageByIndex(int rowIndex) {
    if (rowIndex < 0) return;
    const int page = getPageByIndex(rowIndex);
    if (page >= kMaxPages || m_requested[page]) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FRIENDLIST(page, 0, 0);
    m_requested[page] = 1;
}

void FriendGamePage::setAllItemDirty() {
    if (m_list)
        for (int i = 0; i < m_rowCount; ++i)
            if (auto* row = dynamic_cast<FriendGameItem*>(m_list->GetButtonAtIndex(i))) {
                row->setDataDirty(true);
                row->setUserInfo(this, nullptr);
            }
    // Without this reset requestCurPageByIndex would treat the old pages as already asked, and the
    // invalidated rows would not be refilled.
    std::memset(m_requested, 0, sizeof(m_requested));
}

// Leaves m_rowCount alone; a caller that empties the list has to set it to 0 itself.
void FriendGamePage::clearAllItem() {
    m_chosen = nullptr;
    if (m_list) m_list->removeAllButton();
}

void FriendGamePage::onRevFBFriendsInGame(engine::Object*) {
    friends()->ClearFriendUserInfo();
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FRIENDLIST(0, 0, 0);
    SWaitBox::show(kFriendPageId, kWaitSeconds);
    // Page 0 was just requested directly, so its rows must not send for it a second time.
    m_requested[0] = 1;
}

void FriendGamePage::updateFriendInfo(engine::Object* message) {
    auto* msg = dynamic_cast<SMessage*>(message);
    if (msg == nullptr || msg->getMsgData() == nullptr || msg->GetMsgLength() < kStateLength) return;
    if (m_list == nullptr || !m_list->isVisible()) return;
    auto* row = dynamic_cast<FriendGameItem*>(m_list->GetButtonByID64(m_chosenGuid));
    if (row == nullptr) return;
    int32_t flag = 0;
    std::memcpy(&flag, msg->getMsgData() + 36, 4);
    row->setFightStatus(flag == 1);
}

void FriendGamePage::buttonCallback(engine::Node* node, void*) {
    auto* row = dynamic_cast<FriendGameItem*>(node);
    // A row without valid data also drops the earlier choice, because the menu handlers test only
    // m_chosen.
    if (row == nullptr || !row->GetUserInfoValid()) {
        m_chosen = nullptr;
        return;
    }
    m_chosen = row;
    if (m_menu == nullptr || m_list == nullptr) return;
    // Places the menu relative to the row. With list y 40, row y 200, real point 0, menu height
    // 180 and row height 90, y is 40 + 200 - 180 + 45 + 20 = 125. A row at y 100 would give 25 and
    // is raised to 80.
    float y = m_list->getPositionY() + row->getPositionY() + m_list->getRealPoint() -
              m_menu->getDimemsion().height + row->getContentSize().height / 2 + 20.f;
    if (y < kMenuLowestY) y = kMenuLowestY;
    m_menu->setPosition(engine::Vec2(kMenuX, y));
    m_menu->setTitle(nameOf(row->getUserInfo()).c_str());
    m_menu->setMenuItemEnabled(kMenuWhisper, row->getUserInfo().online != 0);
    m_menu->show();
}

void FriendGamePage::onMenuWhisper(engine::Node*, void*) {
    if (m_chosen == nullptr) return;
    const FriendChatUserInfo& entry = m_chosen->getUserInfo();
    // Stricter than the test that enables the menu item: an online value other than 0 or 1 enables
    // whisper but ends in the toast.
    if (entry.online == 1)
        ChatUI_OpenWhisper(entry.guid, entry.secondId, nameOf(entry).c_str());
    else
        Alert::getInstance()->show(CCLocalizedString("ChatingTXT35", "ChatingTXT35"), kToastSeconds);
}

void FriendGamePage::onMenuMail(engine::Node*, void*) {
    if (m_chosen == nullptr) return;
    Email_ShowComposeUI(nameOf(m_chosen->getUserInfo()).c_str(), nullptr, true);
}

void FriendGamePage::onMenuDelete(engine::Node*, void*) {
    if (m_chosen == nullptr) return;
    // Both ids are copied now because the list may change while the box is open, and
    // updateFriendList can then reset m_chosen.
    m_chosenGuid = m_chosen->getUserInfo().guid;
    m_chosenSecondId = m_chosen->getUserInfo().secondId;
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    box->showMsgBox(1, CCLocalizedString("CommonMsgBox_Title", "CommonMsgBox_Title"),
                    CCLocalizedString("FriendText12", "FriendText12"), this,
                    ENGINE_CALLND(FriendGamePage::onConfirmDelete), 1, engine::Color3B(255, 255, 255), "", "",
                    false);
    box->setRightBtnAsRecommend();
}

void FriendGamePage::onConfirmDelete(engine::Node*, void* data) {
    // A null answer counts as Cancel, so nothing is deleted without an explicit reply.
    const int answer = data ? *static_cast<int*>(data) : kCancel;
    if (answer != kCancel) {
        // Both calls read m_chosenGuid, so the ids are reset only after them.
        removeCurChooseItem();
        friends()->DelFriendByGuid(m_chosenGuid);
    }
    m_chosenGuid = -1;
    m_chosenSecondId = -1;
}

void FriendGamePage::removeCurChooseItem() {
    AudioPlayer::getInstance()->play(kDeleteSound);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_DELFRIEND(m_chosenGuid, m_chosenSecondId);
    // Removing the last friend empties the list at once. Otherwise the rows are only invalidated,
    // and their number stays until a later record brings the new total.
    if (m_rowCount == 1) {
        m_rowCount = 0;
        clearAllItem();
        setCountLabel(0);
    } else {
        setAllItemDirty();
    }
}
