/*
 * Lets a player look up others by id or ask for recommended ones, and shows both kinds of answer
 * as rows of one shared list. Each button handler sets the list type, empties the list, puts up
 * the wait box, sends its request and starts its own cool-down. The answer arrives later through
 * the notifier: updateFriendList appends rows, onRecvErrorCode toasts. Filling only appends, so
 * the list must be emptied before a new fill. Observers and the cool-down timer are set up in
 * onEnter and taken down in onExit.
 */
#include "UI/Friend/FriendSearchPage.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/FriendRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Friend/FriendSearchItem.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {
constexpr const char* kFound = "1630";
constexpr const char* kError = "1631";
// The number in kFound as an integer, for SWaitBox::show; the two must change together.
constexpr int kFoundId = 1630;
// Bytes ahead of the first entry; the entry count is the 32-bit value at offset 4.
constexpr int kFoundHead = 8;
// Entries are copied byte for byte into SearchPlayerInfo, so a change to that struct's size or
// field order changes how the record is read.
constexpr int kEntrySize = static_cast<int>(sizeof(SearchPlayerInfo));

FriendInfoCtrl* friends() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl();
}

// The line is a parameter because __LINE__ used in here would name this function and not the
// failed lookup. initLayout does not return after a report, so the other methods test each control
// pointer before use.
void missing(const char* path, int line) {
    engine::Log::assertFailed(std::string("no control \"") + path + "\"", __FILE__, "initLayout", line);
}

void toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key, key), FriendSearchPage::kToastSeconds);
}

// The localized text is itself the format string, so each translation must take exactly one
// integer.
std::string counted(const char* key, int count) {
    return ZurEvadi::stringWithFormat(CCLocalizedString(key, key), count);
}
}  // namespace

engine::Node* FriendSearchPageFactory::createControl(int priority, AttributeMap&) {
    return FriendSearchPage::create(priority);
}

FriendSearchPage* FriendSearchPage::create(int priority) {
    FriendSearchPage* page = new FriendSearchPage(priority);
    page->autorelease();
    return page;
}

FriendSearchPage::FriendSearchPage(int priority) : FriendPageBase(kLayout, priority) {}

FriendSearchPage::~FriendSearchPage() {
    engine::Notifier& n = engine::Notifier::get();
    n.removeObserver(this, kFound);
    n.removeObserver(this, kError);
}

bool FriendSearchPage::initLayout() {
    if (!FriendPageBase::initLayout()) return false;
    if (FindControl(&m_list, "3") == nullptr) missing("3", __LINE__);
    FindControl(&m_hint, "7");
    if (FindControl(&m_field, "1/4/1/1") == nullptr) missing("1/4/1/1", __LINE__);
    if (FindControl(&m_title, "5/1/2") == nullptr) missing("5/1/2", __LINE__);
    if (FindControl(&m_search, "1/4/2") == nullptr)
        missing("1/4/2", __LINE__);
    else
        m_search->setTapFunc(this, ENGINE_CALLND(FriendSearchPage::onSearchFriend), nullptr);
    if (FindControl(&m_refresh, "1/4/3") == nullptr)
        missing("1/4/3", __LINE__);
    else
        m_refresh->setTapFunc(this, ENGINE_CALLND(FriendSearchPage::onRefreshRecommendFriend), nullptr);
    return true;
}

void FriendSearchPage::onEnter() {
    FriendPageBase::onEnter();
    engine::Notifier& n = engine::Notifier::get();
    // Removing first keeps a single registration per message; a second one would add the rows of
    // an answer twice.
    n.removeObserver(this, kFound);
    n.removeObserver(this, kError);
    n.addObserver(this, ENGINE_NOTIFY(FriendSearchPage::updateFriendList), kFound);
    n.addObserver(this, ENGINE_NOTIFY(FriendSearchPage::onRecvErrorCode), kError);
    schedule(ENGINE_TIMER(FriendSearchPage::updateDelayTime), kTick);
}

void FriendSearchPage::onExit() {
    engine::Notifier& n = engine::Notifier::get();
    n.removeObserver(this, kFound);
    n.removeObserver(this, kError);
    unschedule(ENGINE_TIMER(FriendSearchPage::updateDelayTime));
    FriendPageBase::onExit();
}

void FriendSearchPage::onShow() {
    FriendPageBase::onShow();
    // Recommendations load only into an empty list; without the count test each return to the page
    // would append the same players again.
    if (m_list && m_list->count() == 0 && m_listType == kRecommended) {
        if (m_title) m_title->setString(CCLocalizedString("FriendSearchPage_2", "FriendSearchPage_2"));
        updateIntroduceList();
    }
    showHintIfEmpty();
}

void FriendSearchPage::onHide() {
    // Search results are dropped, recommended rows stay for the next visit. The list type is kept,
    // so after a search onShow does not load recommendations by itself.
    if (m_list && m_listType == kSearchResults) m_list->removeAllButton();
    if (m_field) m_field->clear();
    showHintIfEmpty();
    FriendPageBase::onHide();
}

void FriendSearchPage::showHintIfEmpty() {
    if (m_hint) m_hint->setVisible(m_list == nullptr || m_list->count() == 0);
}

// A type other than the two constants is still stored and passed to FriendInfoCtrl, but leaves the
// title as it was.
void FriendSearchPage::setListType(int type) {
    friends()->SetSearchPlayerInfoType(type);
    m_listType = type;
    if (m_title == nullptr) return;
    if (type == kSearchResults)
        m_title->setString(CCLocalizedString("FriendSearchPage_3", "FriendSearchPage_3"));
    else if (type == kRecommended)
        m_title->setString(CCLocalizedString("FriendSearchPage_2", "FriendSearchPage_2"));
}

// Checks run from cheap to specific, each with its own toast, and a refused search neither touches
// the list nor starts the cool-down.
void FriendSearchPage::onSearchFriend(engine::Node*, void*) {
    if (m_searchCount > 0) {
        toast("FriendText9");
        return;
    }
    const std::string text = m_field ? m_field->getString() : std::string();
    if (text.empty()) {
        toast("FriendText7");
        return;
    }
    if (text.size() == 1) {
        toast("FriendText37");
        return;
    }
    const int64_t id = ZurEvadi::atoi64(text.c_str());
    // Id 0 and the player's own id end here with the toast that an empty answer also gets.
    if (id == 0 || static_cast<uint64_t>(id) == PlayerInfoCtrl::sharePlayerInfoCtrl()->getQelId()) {
        toast("FriendText10");
        return;
    }
    setListType(kSearchResults);
    // The old rows must go before the answer comes, since updateFriendList adds to whatever the
    // list holds.
    if (m_list) m_list->removeAllButton();
    SWaitBox::show(kFoundId, kWaitSeconds);
    if (m_hint) m_hint->setVisible(false);  // until the answer
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SEARCHFRIEND(0, text.c_str(), id);
    m_searchCount = kCoolDownTicks;
    if (m_search) {
        m_search->Enabled(false);
        m_search->setLabel(counted("FriendSearchPage_1", m_searchCount).c_str());
    }
}

// Same sequence as onSearchFriend but with a separate counter, so one button's cool-down does not
// block the other.
void FriendSearchPage::onRefreshRecommendFriend(engine::Node*, void*) {
    if (m_refreshCount > 0) {
        toast("FriendText39");
        return;
    }
    setListType(kRecommended);
    if (m_list) m_list->removeAllButton();
    SWaitBox::show(kFoundId, kWaitSeconds);
    if (m_hint) m_hint->setVisible(false);  // until the answer
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FRIEND_INTRODUCE();
    m_refreshCount = kCoolDownTicks;
    if (m_refresh) {
        m_refresh->Enabled(false);
        m_refresh->setLabel(counted("FriendSearchPage_5", m_refreshCount).c_str());
    }
}

// Acts only on a disabled button, so an enabled or absent one leaves its count untouched. The
// handlers disable the button when they set the count, which is what starts the countdown here.
void FriendSearchPage::coolDown(CMScale9Button* button, int& count, float elapsed, const char* ready,
                                const char* cooling) {
    if (button == nullptr || button->getEnabled()) return;
    if (count > 0) {
        // The conversion to int drops the fraction, so a step of 0.1 takes off a whole unit: 100 -
        // 0.1 = 99.9 becomes 99. The count is therefore in ticks, not seconds.
        count = static_cast<int>(static_cast<float>(count) - elapsed);
        if (count <= 0) {
            button->Enabled(true);
            button->setLabel(CCLocalizedString(ready, ready));
        } else {
            // Turns ticks into seconds, ending on 1 and not 0: 99 gives 10, 10 gives 2, 9 gives 1.
            button->setLabel(counted(cooling, count / 10 + 1).c_str());
        }
    } else {
        // Reached when the button is disabled but no count is left, for example after
        // setSearchDelayTime(0).
        button->Enabled(true);
        button->setLabel(CCLocalizedString(ready, ready));
    }
}

void FriendSearchPage::updateDelayTime(float elapsed) {
    coolDown(m_search, m_searchCount, elapsed, "FriendSearchPage_0", "FriendSearchPage_1");
    coolDown(m_refresh, m_refreshCount, elapsed, "FriendSearchPage_4", "FriendSearchPage_5");
}

// Lays out a sample row to measure it; callers do this once per fill and give each row the same
// size. If the sample fails, the default Size2 is returned.
engine::Size2 FriendSearchPage::rowSize() {
    engine::Size2 size;
    if (FriendSearchItem* sample = FriendSearchItem::create()) {
        sample->setTag(FriendSearchItem::kSampleTag);
        if (sample->initLayout() && sample->getLayoutRoot()) size = sample->getLayoutRoot()->getContentSize();
    }
    return size;
}

void FriendSearchPage::addRow(const SearchPlayerInfo& entry, const engine::Size2& size) {
    // An entry with guid -1 gets no row, so the list can end up shorter than the entry count.
    if (entry.guid == -1 || m_list == nullptr) return;
    FriendSearchItem* row = FriendSearchItem::create();
    if (row == nullptr) return;
    row->setContentSize(size);
    row->setUserInfo(this, &entry);
    m_list->addButton(row, true, nullptr, nullptr, -1);
}

void FriendSearchPage::updateFriendList(engine::Object* message) {
    auto* msg = dynamic_cast<SMessage*>(message);
    const int length = msg && msg->getMsgData() ? msg->GetMsgLength() : 0;
    if (length < kFoundHead) {
        engine::Log::print("FriendSearchPage::updateFriendList() record of %d bytes: ignored", length);
        return;
    }
    const char* data = msg->getMsgData();
    int32_t said = 0;
    // memcpy reads the value without requiring the record to be aligned.
    std::memcpy(&said, data + 4, 4);
    // Only whole entries the record holds.
    const int count = std::max(0, std::min(said, (length - kFoundHead) / kEntrySize));
    if (said != count)
        engine::Log::print("FriendSearchPage::updateFriendList() %d entries said, %d held", said, count);
    if (count == 0) {
        toast("FriendText10");
        showHintIfEmpty();
        return;
    }
    if (m_field) m_field->clear();
    if (m_list == nullptr) return;
    const engine::Size2 size = rowSize();
    for (int i = 0; i < count; ++i) {
        SearchPlayerInfo entry;
        std::memcpy(&entry, data + kFoundHead + kEntrySize * i, sizeof(entry));
        addRow(entry, size);
    }
    m_list->updateAllButtonPos();
    showHintIfEmpty();
}

void FriendSearchPage::updateIntroduceList() {
    if (m_list == nullptr) return;
    // Works on its own copy of the vector, and appends, so the list should be empty on the call.
    const std::vector<SearchPlayerInfo> entries = friends()->GetFriendIntroduceInfo();
    const engine::Size2 size = rowSize();
    for (const SearchPlayerInfo& entry : entries) addRow(entry, size);
    m_list->updateAllButtonPos();
    showHintIfEmpty();
}

// A short record leaves the code at 0, which like other unlisted codes gives no toast; the wait
// box is closed in each case.
void FriendSearchPage::onRecvErrorCode(engine::Object* message) {
    auto* msg = dynamic_cast<SMessage*>(message);
    int32_t code = 0;
    if (msg && msg->getMsgData() && msg->GetMsgLength() >= 8)
        std::memcpy(&code, msg->getMsgData() + 4, 4);
    else
        engine::Log::print("FriendSearchPage::onRecvErrorCode() short record");
    if (code == 1)
        toast("FriendText10");
    else if (code == 2)
        toast("FriendText9");
    else if (code == 3)
        toast("FriendText39");
    SWaitBox::hide();
    showHintIfEmpty();
}

void FriendSearchPage::removeSearchItem(FriendSearchItem* row) {
    if (m_list == nullptr || row == nullptr) return;
    const auto& rows = m_list->getButtons();
    // The search compares pointers only, so a row already gone from the list is turned away before
    // it is dereferenced.
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) return;
    // The guid is read before removeButton, after which the row may no longer exist.
    // FriendInfoCtrl is told too, as updateIntroduceList refills from there.
    friends()->DeleteFriendIntroduceByGuid(row->getUserInfo().guid);
    m_list->removeButton(row, true);
    m_list->updateAllButtonPos();
    m_list->scrollToBegin(false, false);
    showHintIfEmpty();
}
