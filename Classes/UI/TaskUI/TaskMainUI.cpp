/*
 * Runs a task dialog with two pages, one for daily tasks and one listing main and side quests,
 * switched by a menu. Entering it requests the task record, and each 2609 notice then redraws from
 * the record PlayerInfoCtrl holds. Quest rows go through two stages that must run in this order:
 * onLoadSidTaskList filters and sorts the record into m_quests, then loadSidTaskList turns
 * m_quests into rows, at once or by timer, with m_loadIndex marking the next row to place. A claim
 * leaves from a row's button, and the 1067 reply opens the award box.
 */
#include "UI/TaskUI/TaskMainUI.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Events/DailyAwardBox.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/TaskUI/DailyChestItem.h"
#include "UI/TaskUI/DailyTaskPage.h"
#include "UI/TaskUI/QuestListItem.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "UI/TaskUI/TaskUI.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {

constexpr int kKindMain = 0;
constexpr int kKindSide = 1;
constexpr int kKindDaily = 2;
constexpr int kGainHeader = 52;  // fixed part of 1067; the items follow

// Copies the bytes rather than casting the pointer, since a field in a message buffer need not be
// aligned for int32_t. It does no bounds check, so the caller must have checked the length.
int32_t int32At(const char* bytes, size_t offset) {
    int32_t v = 0;
    std::memcpy(&v, bytes + offset, sizeof(v));
    return v;
}

// Limits the record's own count to 0..kMaxTasks, so a negative or oversized value cannot lead a
// loop outside tasks.
int taskCount(const MSG_RESP_TASKINFO* record) {
    return std::clamp<int>(record->taskCount, 0, MSG_RESP_TASKINFO::kMaxTasks);
}

}  // namespace

TaskMainUI::TaskMainUI() : SDialogBase("TaskMainUI.xml", kPriority) {}

// The release pairs with the new in afterInit.
TaskMainUI::~TaskMainUI() {
    engine::Notifier::get().removeAllObservers(this);
    if (m_dailyPage) m_dailyPage->release();
}

bool TaskMainUI::canClaim(const MSG_RESP_TASKINFO_TEMP& entry) {
    return entry.finished == 1 && entry.rewarded == 0;
}

void TaskMainUI::afterInit() {
    SDialogBase::afterInit();
    FindControl(&m_questList, "9");
    // The list has to start empty because AddQuestInfoToList treats row k as the row of
    // m_quests[k].
    if (m_questList) m_questList->removeAllButton();
    // Built only once: a later afterInit keeps the existing page and its chests.
    if (m_dailyPage == nullptr) {
        m_dailyPage = new DailyTaskPage("8", this);
        m_dailyPage->setVisible(false);
        for (int i = 0; i < DailyTaskPage::kChestCount; ++i)
            if (DailyChestItem* chest = m_dailyPage->getChest(i))
                if (!chest->isInited()) chest->initLayout();
    }
    FindControl(&m_menu, "5");
    if (m_menu == nullptr) return;
    m_menu->setCallback(this, ENGINE_CALLND(TaskMainUI::onMenuClicked));
    // setDefaultPage may run before the menu is bound and then only stores the page, so the choice
    // is applied here. A negative page leaves the menu's selection alone.
    if (m_currentPage >= 0) m_menu->setSelectedID(m_currentPage, false);
    if (SScale9Button* first = m_menu->GetButtonAtIndex(0))
        STaskGuideUI::getInstance()->setGuideScale9Button(kGuideMenu, first, 0);
}

// Moves a tutorial step on once the opening action is over; without a running step, showNext does
// nothing.
void TaskMainUI::onShowActionEnd() {
    STaskGuideUI::getInstance()->showNext(0);
}

void TaskMainUI::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.addObserver(this, ENGINE_NOTIFY(TaskMainUI::onRespTaskGain), "1067");
    notifier.addObserver(this, ENGINE_NOTIFY(TaskMainUI::onRespTaskInfo), "2609");
    // Sent after both observers are in place, so the answer cannot arrive unheard. Until then the
    // bubbles below show what the stored record says.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_TASKINFO();
    showDailyPage(m_currentPage == kPageDaily);
    updatePageBubble(nullptr);
}

void TaskMainUI::onExit() {
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.removeObserver(this, "2609");
    notifier.removeObserver(this, "1067");
    showDailyPage(false);
    // Ends a wait for the award box that onRespTaskInfo may have begun.
    unschedule(ENGINE_TIMER(TaskMainUI::loadTaskInfo));
    SDialogBase::onExit();
}

void TaskMainUI::showDailyPage(bool show) {
    if (m_dailyPage) m_dailyPage->setVisible(show);
}

void TaskMainUI::showQuestList(bool show) {
    if (m_questList) m_questList->setVisible(show);
}

// Pages outside kPageDaily..kPageQuests are pulled to the nearer end. Choosing the quest page
// empties the list at once and refills it after a delay, whereas onMenuClicked keeps the old rows
// until they are overwritten.
void TaskMainUI::setDefaultPage(int page) {
    if (page > kPageQuests) page = kPageQuests;
    if (page < kPageDaily) page = kPageDaily;
    m_currentPage = page;
    if (m_menu) m_menu->setSelectedID(page, false);
    if (page == kPageDaily) {
        showDailyPage(true);
        showQuestList(false);
        if (m_menu) m_menu->setSelectedID(kPageDaily, false);
        return;
    }
    showQuestList(true);
    showDailyPage(false);
    if (m_menu) m_menu->setSelectedID(kPageQuests, false);
    onLoadSidTaskList(nullptr);
    loadSidTaskList(true, true);
}

void TaskMainUI::onMenuClicked(engine::Node*, void*) {
    if (m_questList == nullptr || m_dailyPage == nullptr || m_menu == nullptr) return;
    m_currentPage = m_menu->getSelectedID();
    if (m_currentPage == kPageDaily) {
        showDailyPage(true);
        showQuestList(false);
        return;
    }
    showQuestList(true);
    showDailyPage(false);
    onLoadSidTaskList(nullptr);
    loadSidTaskList(false, true);
}

// Steps count from 0, so a side quest with 3 child rows is complete at step 2 with its reward
// taken. At step 1 with the reward taken it still has a level to go and stays listed.
bool TaskMainUI::isSideQuestCompleted(const MSG_RESP_TASKINFO_TEMP& entry) const {
    const int levels =
        SourceCtrl::shareSourceCtrl()->GetChildCount(StaticTableSlot::ExtendTask, entry.taskId);
    return entry.step + 1 == levels && entry.rewarded != 0;
}

// Only prepares m_quests; the rows stay as they are until loadSidTaskList runs. Without a record
// the earlier list is kept. The argument is ignored.
void TaskMainUI::onLoadSidTaskList(engine::Object*) {
    engine::Log::print("%s", "onLoadSidTaskList");
    const MSG_RESP_TASKINFO* record = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerTaskInfo();
    if (record == nullptr) return;
    m_quests.clear();
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const int count = taskCount(record);
    for (int i = 0; i < count; ++i) {
        const MSG_RESP_TASKINFO_TEMP& e = record->tasks[i];
        if (e.kind == kKindDaily || e.taskId == 0) continue;
        if (e.kind == kKindSide) {
            if (isSideQuestCompleted(e) || !source->hasPropertyMap(StaticTableSlot::ExtendTask, e.taskId))
                continue;
        } else if (e.kind == kKindMain) {
            // A main quest that is finished but not yet rewarded stays, so that its reward can be
            // claimed.
            if (e.finished != 0 && e.rewarded != 0) continue;
        }
        m_quests.push_back(e);
    }
    // Main quests first, then claimable ones.
    auto rank = [](const MSG_RESP_TASKINFO_TEMP& e) {
        return e.kind == kKindMain ? 0 : (canClaim(e) ? 1 : 2);
    };
    // The stable sort keeps the record's order within a rank: side A (open), side B (claimable),
    // main C, side D (open) becomes C, B, A, D.
    std::stable_sort(
        m_quests.begin(), m_quests.end(),
        [&](const MSG_RESP_TASKINFO_TEMP& a, const MSG_RESP_TASKINFO_TEMP& b) { return rank(a) < rank(b); });
    // A row timer still running from an earlier load starts over at row 0 with the new list.
    m_loadIndex = 0;
}

// With later set, the work moves to startLoadSidTaskListAsyn. Otherwise all rows are placed in
// this call, from m_loadIndex on; with clear false that relies on onLoadSidTaskList having just
// reset the index, as a finished load leaves it at the end.
void TaskMainUI::loadSidTaskList(bool clear, bool later) {
    if (clear && m_questList) m_questList->removeAllButton();
    if (later) {
        scheduleOnce(ENGINE_TIMER(TaskMainUI::startLoadSidTaskListAsyn), 0.2f);
        return;
    }
    if (clear) m_loadIndex = 0;
    // With no quests the loop never calls AddQuestInfoToList, which is what trims surplus rows, so
    // old rows must go here.
    if (m_quests.empty() && m_questList) m_questList->removeAllButton();
    for (; m_loadIndex < static_cast<int>(m_quests.size()); ++m_loadIndex) AddQuestInfoToList(m_loadIndex);
    restoreSideListPos();
}

void TaskMainUI::startLoadSidTaskListAsyn(float) {
    m_loadIndex = 0;
    unschedule(ENGINE_TIMER(TaskMainUI::loadSidTaskListOneByOne));
    if (m_quests.empty()) {
        // Nothing to place: no row of an earlier list stays.
        if (m_questList) m_questList->removeAllButton();
        return;
    }
    // Places one row per timer call, so a long list is not built in a single step.
    schedule(ENGINE_TIMER(TaskMainUI::loadSidTaskListOneByOne), 0.f, engine::kRepeatForever, 0.1f);
}

void TaskMainUI::loadSidTaskListOneByOne(float) {
    if (m_loadIndex < static_cast<int>(m_quests.size())) {
        AddQuestInfoToList(m_loadIndex);
        ++m_loadIndex;
    }
    // Tested after the increment, so the call that places the last row also stops the timer. With
    // 3 quests, the third call places row 2, raises the index to 3 and ends the run.
    if (m_loadIndex >= static_cast<int>(m_quests.size())) {
        unschedule(ENGINE_TIMER(TaskMainUI::loadSidTaskListOneByOne));
        restoreSideListPos();
    }
}

// Reuses the row at this index when there is one and appends a new row otherwise. Callers must go
// upwards from 0, or an appended row would not land at its quest's index.
void TaskMainUI::AddQuestInfoToList(int index) {
    if (m_questList == nullptr || index < 0 || index >= static_cast<int>(m_quests.size())) return;
    const int rows = m_questList->count();
    const MSG_RESP_TASKINFO_TEMP& entry = m_quests[index];
    if (index < rows) {
        if (auto* row = dynamic_cast<QuestListItem*>(m_questList->GetButtonAtIndex(index)))
            row->initQuestItem(entry);
    } else if (QuestListItem* row = QuestListItem::create(entry)) {
        row->setClaimCallback(this, ENGINE_CALLND(TaskMainUI::onClaimQuestBtnClicked));
        m_questList->addButton(row, true, nullptr, nullptr, -1);
    }
    const int wanted = static_cast<int>(m_quests.size());
    // Drops rows beyond the quest count, from the back so the remaining indexes stay valid. With 5
    // rows and 3 quests, the first call already removes rows 4 and 3.
    for (int k = m_questList->count() - 1; k >= wanted; --k) m_questList->removeButtonByIndex(k, true);
}

// Applies a stored scroll position once and then resets it to kNoListPos. While the list is empty
// the position is kept for a later load.
void TaskMainUI::restoreSideListPos() {
    if (std::fabs(m_listPos - kNoListPos) <= 0.001f || m_questList == nullptr || m_questList->count() == 0)
        return;
    m_questList->scrollTo(m_listPos, false, true);
    m_listPos = kNoListPos;
}

// Rebuilds the quest rows only while their page is current; onMenuClicked rebuilds them when the
// player switches to it. Rows are overwritten in place, not cleared first.
void TaskMainUI::refresh(bool later) {
    const MSG_RESP_TASKINFO* record = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerTaskInfo();
    updateTaskGainTips(record);
    if (m_currentPage == kPageDaily) {
        updateDailyTip(record);
    } else {
        onLoadSidTaskList(nullptr);
        loadSidTaskList(false, later);
    }
    updatePageBubble(nullptr);
}

void TaskMainUI::onRespTaskInfo(engine::Object*) {
    engine::Log::print("%s", "onRespTaskInfo");
    if (!DailyAwardBox_IsClosed()) {
        // While the award box is open the redraw waits: loadTaskInfo checks every half second and,
        // once the box is closed, draws from the record as it stands then.
        schedule(ENGINE_TIMER(TaskMainUI::loadTaskInfo), 0.5f);
        return;
    }
    refresh(true);
}

void TaskMainUI::loadTaskInfo(float) {
    if (!DailyAwardBox_IsClosed()) return;
    unschedule(ENGINE_TIMER(TaskMainUI::loadTaskInfo));
    refresh(false);
}

void TaskMainUI::onClaimQuestBtnClicked(engine::Node* sender, void*) {
    QuestListItem* row = dynamic_cast<QuestListItem*>(sender);
    if (row == nullptr || row->getTaskInfo() == nullptr) return;
    storeListState();
    // A copy, because the row may be refilled with another quest or removed while the warning box
    // waits for an answer.
    m_claimed = *row->getTaskInfo();
    m_hasClaim = true;
    int amounts[3] = {row->getMetalAward(), row->getHe3Award(), row->getMoneyAward()};
    // Taken before the check, so the warning text gets the row's own figures next to whatever the
    // check leaves in amounts.
    const int asked[3] = {amounts[0], amounts[1], amounts[2]};
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->checkResourceAddValid(amounts[0], amounts[1], amounts[2])) {
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_TASKGAIN(m_claimed.taskId, m_claimed.kind);
        return;
    }
    SCommonMsgBox::getSingleton()->showMsgBox(
        2, CCLocalizedString("UI_SCommonMsgBox_0", "UI_SCommonMsgBox_0"),
        TaskUI_StorageWarningText(asked, amounts).c_str(), this,
        ENGINE_CALLND(TaskMainUI::onResourceCenterLimitWarningCallback), 1, engine::Color3B(255, 255, 255),
        CCLocalizedString("TaskMainUI_WarningButton1", "TaskMainUI_WarningButton1"),
        CCLocalizedString("TaskMainUI_WarningButton2", "TaskMainUI_WarningButton2"), true);
}

// Answer 0 closes the dialog and leads to the resource center upgrade; answer 1 sends the claim
// kept in m_claimed despite the storage warning. Other answers do nothing.
void TaskMainUI::onResourceCenterLimitWarningCallback(engine::Node*, void* data) {
    if (data == nullptr) return;
    const int answer = *static_cast<int*>(data);
    if (answer == 0) {
        MainUICtrl::shareMainUICtrl()->closeDialog();
        TaskUI_ShowLevelUpResourceCenter();
    } else if (answer == 1 && m_hasClaim) {
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_TASKGAIN(m_claimed.taskId, m_claimed.kind);
    }
}

void TaskMainUI::onRespTaskGain(engine::Object* message) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    // -1 stands for an object that is not an SMessage, so one test and one log line cover that
    // case and short records.
    const int length = msg ? msg->GetMsgLength() : -1;
    if (msg == nullptr || msg->getMsgData() == nullptr || length < kGainHeader) {
        engine::Log::print("TaskMainUI::onRespTaskGain() short record (%d bytes), ignored", length);
        return;
    }
    const char* bytes = msg->getMsgData();
    // The order is the award box's, not the record's: the field at 24 comes before the one at 20.
    // The eighth amount has no field here and stays 0.
    const int amounts[DailyAwardBox::kMaxAmounts] = {
        int32At(bytes, 24), int32At(bytes, 20), int32At(bytes, 28), int32At(bytes, 32),
        int32At(bytes, 36), int32At(bytes, 40), int32At(bytes, 44), 0};
    int items = std::clamp<int>(int32At(bytes, 48), 0, DailyAwardBox::kMaxItems);
    // The stated count is also held to the whole items that really arrived: if the record says 5
    // but its bytes hold 2, only 2 are copied. The header check above keeps this from going
    // negative.
    items = std::min(items, (length - kGainHeader) / static_cast<int>(sizeof(PropsAward)));
    PropsAward awards[DailyAwardBox::kMaxItems];
    std::memcpy(awards, bytes + kGainHeader, sizeof(PropsAward) * items);
    DailyAwardBox_PopUp(MainUICtrl::shareMainUICtrl(), amounts, DailyAwardBox::kMaxAmounts, awards, items);
}

// Counts claimable main and side quests, and daily chests within reach but not yet taken. Without
// a record both counts are 0 and both bubbles are hidden.
void TaskMainUI::updatePageBubble(engine::Object*) {
    const MSG_RESP_TASKINFO* record = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerTaskInfo();
    int quests = 0;
    int chests = 0;
    if (record) {
        const int count = taskCount(record);
        for (int i = 0; i < count; ++i)
            if (canClaim(record->tasks[i]) && record->tasks[i].kind != kKindDaily) ++quests;
        const int taken = std::clamp<int>(record->chestCount, 0, MSG_RESP_TASKINFO::kMaxChests);
        const int points = TaskUI_GetCurPoints();
        SourceCtrl* source = SourceCtrl::shareSourceCtrl();
        for (int k = 0; k < DailyTaskPage::kChestCount; ++k) {
            bool isTaken = false;
            // The cast makes a stored 255 read as -1, which matches no chest.
            for (int i = 0; i < taken; ++i) isTaken = isTaken || static_cast<int8_t>(record->chests[i]) == k;
            if (isTaken) continue;
            const int depend =
                BaseXMLReader::readInt(source->FindAttribute(StaticTableSlot::DailyAward, k, "PointDepend"));
            // Reached when the points equal or exceed PointDepend: for a chest at 40, 40 points
            // give 0 and count, 39 give 1 and do not.
            if (depend - points < 1) ++chests;
        }
    }
    const struct {
        const char* bubble;
        const char* label;
        int count;
    } bubbles[] = {{"16/1", "16/1/1", quests}, {"16/2", "16/2/1", chests}};
    for (const auto& b : bubbles) {
        engine::Node* bubble = FindControl(b.bubble);
        if (bubble == nullptr) continue;
        bubble->setVisible(b.count != 0);
        if (b.count == 0) continue;
        engine::LabelTTF* label = nullptr;
        FindControl(&label, b.label);
        if (label) label->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), b.count));
    }
}

void TaskMainUI::updateTaskGainTips(const MSG_RESP_TASKINFO*) {
    engine::Log::print("%s", "updateTaskGainTips");
}

void TaskMainUI::updateDailyTip(const MSG_RESP_TASKINFO*) {
    engine::Log::print("%s", "updateDailyTip");
}

// Unschedules itself, so even a repeating timer sends just one request.
void TaskMainUI::requestTaskList(float) {
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_TASKINFO();
    unschedule(ENGINE_TIMER(TaskMainUI::requestTaskList));
}

void TaskMainUI::startHideMissionItem() {
    schedule(ENGINE_TIMER(TaskMainUI::updateHideMissionItem), 0.02f);
}

void TaskMainUI::stopHideMissionItem() {
    unschedule(ENGINE_TIMER(TaskMainUI::updateHideMissionItem));
}

// Scrolls the menu 8 units per tick until it has moved past the height of the button tagged 1.
// From a minimum of 0 and a height of 100, 13 ticks bring it to 104 and the next one stops the
// timer. A missing menu or button stops it too.
void TaskMainUI::updateHideMissionItem(float) {
    SScale9Button* first = m_menu ? m_menu->GetButtonByTag(1) : nullptr;
    if (first == nullptr) {
        stopHideMissionItem();
        return;
    }
    const float limit = m_menu->getMinPoint() + first->getContentSize().height;
    const float at = m_menu->getRealPoint();
    if (at < limit) {
        m_menu->scrollTo(at + 8.f, false, false);
        if (m_menu->getRealPoint() != at) return;  // else held at the end of its range
    }
    stopHideMissionItem();
}
