/*
 * Keeps a displayed point value apart from the real one and draws chests and bars from the
 * displayed value. On entry requestDailyTaskList picks the starting value, saves the real one
 * class-wide, fills the rows from the record held by PlayerInfoCtrl and, if there is a gap,
 * schedules pointSpeedUpAnimation, which redraws the track at each step. A chest click stores the
 * award id, then either sends the claim or opens the storage warning, whose callback relies on
 * that stored id. Chests and bars are found by tag in the list's content node, so layout tags and
 * award ids have to agree.
 */
#include "UI/TaskUI/DailyTaskPage.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Events/DailyAwardBox.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/TaskUI/DailyChestItem.h"
#include "UI/TaskUI/DailyTaskInfoItem.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "UI/TaskUI/TaskUI.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"

namespace {

constexpr int kKindDaily = 2;
constexpr int kTypeDonate = 22;

// 0 incomplete, 1 incomplete alliance donations (type 22), 2 completed.
int sortGroup(const DailyTaskInfoItem* row) {
    // Tested first, so a finished donation goes to the end with the other completed tasks instead
    // of into group 1.
    if (row->isCompleted()) return 2;
    return row->getTaskType() == kTypeDonate ? 1 : 0;
}

}  // namespace

// -1 means that no points have been saved yet. Being static, the value outlives the page, so a
// page built later continues from the last entry.
int DailyTaskPage::sPrePointValue = -1;

DailyTaskPage::DailyTaskPage(const char* name, SDialogBase* dialog) : PageWidget(0, dialog, name) {
    iniLayout();
}

// exit does not stop the point animation, so the destructor has to unschedule it itself.
DailyTaskPage::~DailyTaskPage() {
    engine::Stage::get().scheduler().unschedule(this, ENGINE_TIMER(DailyTaskPage::pointSpeedUpAnimation));
    exit();
}

void DailyTaskPage::iniLayout() {
    engine::Node* list = findPageChild("1");
    m_list = dynamic_cast<SScale9ButtonList*>(list);
    if (list && !m_list) engine::Log::print("DailyTaskPage::iniLayout() control 1 is not a list");
    initChestItemMap();
}

// Null when the list, its content node or the tagged child is missing. Callers pass the result
// through dynamic_cast, so a node of another type at that tag ends as null too.
engine::Node* DailyTaskPage::listChild(int tag) const {
    if (m_list == nullptr || m_list->getContentNode() == nullptr) return nullptr;
    return m_list->getContentNode()->getChildByTag(tag);
}

void DailyTaskPage::initChestItemMap() {
    m_chests.clear();
    for (int tag = kChestTagBase; tag < kChestTagBase + kChestCount; ++tag) {
        DailyChestItem* chest = dynamic_cast<DailyChestItem*>(listChild(tag));
        if (chest == nullptr) continue;
        // The key is the chest's own award id, not its tag. onChestBtnClicked finds the chest by
        // tag instead, so both must match: award 1 belongs at tag 4. Of two chests with the same
        // id the later one stays in the map.
        m_chests[chest->getAwardID()] = chest;
        chest->setClickCallback(this, ENGINE_CALLND(DailyTaskPage::onChestBtnClicked));
    }
}

DailyChestItem* DailyTaskPage::getChest(int awardId) const {
    auto it = m_chests.find(awardId);
    return it == m_chests.end() ? nullptr : it->second;
}

SProgressBar* DailyTaskPage::getBar(int awardId) const {
    return dynamic_cast<SProgressBar*>(listChild(awardId + kBarTagBase));
}

int DailyTaskPage::chestThreshold(int awardId) const {
    return BaseXMLReader::readInt(
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::DailyAward, awardId, "PointDepend"));
}

bool DailyTaskPage::isSpeedingUp() const {
    return engine::Stage::get().scheduler().isScheduled(const_cast<DailyTaskPage*>(this),
                                                        ENGINE_TIMER(DailyTaskPage::pointSpeedUpAnimation));
}

void DailyTaskPage::enter() {
    registerNetMessage(1069, ENGINE_NOTIFY(DailyTaskPage::onRespGaindAilyAward));
    registerNetMessage(2609, ENGINE_NOTIFY(DailyTaskPage::onRespTaskInfo));
    requestDailyTaskList();
}

void DailyTaskPage::exit() {
    unregisterNetMessage(1069);
    unregisterNetMessage(2609);
}

void DailyTaskPage::requestDailyTaskList() {
    // Read before the static is overwritten below. A saved 40 with 65 now starts the track at 40
    // and lets it grow; a saved 80 with 10 now starts at 10 with nothing to replay.
    const int saved = sPrePointValue;
    const int current = TaskUI_GetCurPoints();
    if (saved != -1) {
        // A new day: today's points are below the ones saved at the last entry.
        m_shownPoints = static_cast<float>(std::min(saved, current));
    } else if (current == 0) {
        m_shownPoints = 0.f;
    } else {
        // First entry of the run: from the highest chest already taken.
        int from = 0;
        SourceCtrl* source = SourceCtrl::shareSourceCtrl();
        if (const MSG_RESP_TASKINFO* info = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerTaskInfo()) {
            // The count comes from the record, so it is held within the array before it is used as
            // a loop bound; a negative count reads nothing.
            const int taken = std::clamp<int>(info->chestCount, 0, MSG_RESP_TASKINFO::kMaxChests);
            for (int i = 0; i < taken; ++i) {
                // The cast takes the low byte as signed, so 0xFF becomes -1, not 255. An id
                // without a DailyAward row is skipped.
                const int awardId = static_cast<int8_t>(info->chests[i]);
                if (!source->hasPropertyMap(StaticTableSlot::DailyAward, awardId)) continue;
                from = std::max(from, chestThreshold(awardId));
            }
        }
        // With the highest taken chest at 60 points and 75 now, the track starts at 60 and replays
        // 15. The minimum keeps it from starting above today's points.
        m_shownPoints = static_cast<float>(std::min(from, current));
    }
    // Saved now, not when the replay ends: entering again during a replay starts from this value,
    // so the track jumps ahead instead of repeating.
    sPrePointValue = current;
    onRespTaskInfo(nullptr);
    if (m_shownPoints < static_cast<float>(current))
        engine::Stage::get().scheduler().schedule(this, ENGINE_TIMER(DailyTaskPage::pointSpeedUpAnimation),
                                                  0.f, engine::kRepeatForever, 0.f);
}

void DailyTaskPage::pointSpeedUpAnimation(float) {
    // Read anew on each tick, so points gained during the replay lengthen it.
    const float current = static_cast<float>(TaskUI_GetCurPoints());
    if (m_shownPoints < current) {
        // Half steps from a whole number are exact in a float and meet the target exactly: 10,
        // 10.5, 11. The tick after that finds no gap left and removes the timer.
        m_shownPoints += kPointStep;
        updateChestStatus();
        return;
    }
    m_shownPoints = current;
    engine::Stage::get().scheduler().unschedule(this, ENGINE_TIMER(DailyTaskPage::pointSpeedUpAnimation));
}

// Serves both message 2609 and the direct call on entry with a null message; the argument is
// unused because the record is read from PlayerInfoCtrl.
void DailyTaskPage::onRespTaskInfo(engine::Object*) {
    engine::Log::print("%s", "onRespTaskInfo");
    loadTaskList(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerTaskInfo());
    updateChestStatus();
}

void DailyTaskPage::loadTaskList(const MSG_RESP_TASKINFO* record) {
    engine::Log::print("%s", "loadTaskList");
    if (m_list == nullptr || record == nullptr) return;
    const int count = std::clamp<int>(record->taskCount, 0, MSG_RESP_TASKINFO::kMaxTasks);
    // The rows are autoreleased, so this vector owns nothing and must not outlive the call.
    std::vector<DailyTaskInfoItem*> rows;
    for (int i = 0; i < count; ++i) {
        if (record->tasks[i].kind != kKindDaily) continue;
        if (DailyTaskInfoItem* row = DailyTaskInfoItem::create(record->tasks[i])) rows.push_back(row);
    }
    // Stability keeps the record's order within a group: tasks of groups 2, 0, 1, 0 come out as 0,
    // 0, 1, 2 with the two zeros in their old order.
    std::stable_sort(rows.begin(), rows.end(), [](const DailyTaskInfoItem* a, const DailyTaskInfoItem* b) {
        return sortGroup(a) < sortGroup(b);
    });
    if (m_list->count() == 0) {
        m_list->setFirstItem(false);
        m_list->setLastItemY(kFirstRowY);
        for (size_t k = 0; k < rows.size(); ++k) {
            rows[k]->setID64(static_cast<int64_t>(k) + kRowIdBase);
            m_list->addButton(rows[k], true, nullptr, nullptr, 0);
        }
        return;
    }
    // Refreshes in place by sorted position: the third task goes to the row with id 12, whatever
    // that row showed before. The new rows serve here as carriers of data, and one joins the list
    // only where its id is not found.
    for (size_t k = 0; k < rows.size(); ++k) {
        const int64_t id = static_cast<int64_t>(k) + kRowIdBase;
        if (auto* existing = dynamic_cast<DailyTaskInfoItem*>(m_list->GetButtonByID64(id))) {
            existing->initWithData(*rows[k]->getTaskInfo());
            // initWithData does not rewrite the labels, so the row is marked as changed.
            existing->setDataDirty(true);
            continue;
        }
        rows[k]->setID64(id);
        m_list->addButton(rows[k], true, nullptr, nullptr, -1);
    }
}

void DailyTaskPage::updateChestStatus() {
    engine::Log::print("%s", "updateChestStatus");
    const float p = m_shownPoints;
    // The cast drops the half point: at 59.5 a chest of 60 points gets 59, and it gets 60 on the
    // same step that fills its bar.
    for (int i = 0; i < kChestCount; ++i)
        if (DailyChestItem* chest = getChest(i)) chest->setData(static_cast<int>(p));
    for (int i = 0; i < kChestCount; ++i) {
        if (getChest(i) == nullptr) continue;
        SProgressBar* bar = getBar(i);
        if (bar == nullptr || bar->FrontSprite() == nullptr) continue;
        engine::Scale9Sprite* front = bar->FrontSprite();
        // Thresholds are totals, while a bar shows just its own stretch. With thresholds of 30, 60
        // and 100, for example, and 45 points shown, bar 0 is full and opaque, bar 1 is half
        // transparent with the value 15, and bar 2 is hidden.
        const int max = chestThreshold(i);
        // Comes before the threshold test, so that a threshold of 0 does not show a full bar on an
        // empty track.
        if (p == 0.f) {
            front->setVisible(false);
        } else if (p >= static_cast<float>(max)) {
            front->setVisible(true);
            front->setOpacity(255);
            bar->setValue(bar->getMaxValue());
        } else if (i == 0) {
            // The first stretch starts at zero; there is no award -1 whose threshold could be
            // subtracted.
            front->setVisible(true);
            front->setOpacity(125);
            bar->setValue(static_cast<int>(p));
        } else {
            const int prev = chestThreshold(i - 1);
            if (p <= static_cast<float>(prev)) {
                front->setVisible(false);
            } else {
                front->setVisible(true);
                front->setOpacity(125);
                bar->setValue(static_cast<int>(p - static_cast<float>(prev)));
            }
        }
        bar->UpdateBar(true);
    }
}

void DailyTaskPage::onRespGaindAilyAward(engine::Object* message) {
    // The length is checked before the copy, so a short record is never read past its end. A
    // longer one is accepted and its extra bytes are ignored. A message of another type is logged
    // with length -1.
    SMessage* msg = dynamic_cast<SMessage*>(message);
    if (msg == nullptr || msg->getMsgData() == nullptr ||
        msg->GetMsgLength() < static_cast<int>(sizeof(MSG_RESP_GAINDAILYAWARD))) {
        engine::Log::print("DailyTaskPage::onRespGaindAilyAward() short record (%d bytes), ignored",
                           msg ? msg->GetMsgLength() : -1);
        return;
    }
    MSG_RESP_GAINDAILYAWARD reply;
    // Copied into a local because the message buffer need not be aligned for the struct.
    std::memcpy(&reply, msg->getMsgData(), sizeof(reply));
    showGotAward(&reply);
    STaskGuideUI::getInstance()->hide();
}

void DailyTaskPage::showGotAward(const MSG_RESP_GAINDAILYAWARD* reply) {
    if (reply == nullptr) return;
    DailyAwardBox_PopUp(MainUICtrl::shareMainUICtrl(), reply->chestId);
}

void DailyTaskPage::onChestBtnClicked(engine::Node*, void* data) {
    if (data == nullptr) return;
    // Kept in a member because the storage warning is answered after this method has returned, and
    // its callback needs the id.
    m_chosenAwardId = *static_cast<int*>(data);
    DailyChestItem* chest = dynamic_cast<DailyChestItem*>(listChild(m_chosenAwardId + kChestTagBase));
    if (chest == nullptr) return;
    int amounts[3] = {chest->getMetal(), chest->getHe3(), chest->getMoney()};
    // The asked amounts are kept apart from the array given to the check, because the warning text
    // takes both.
    const int asked[3] = {amounts[0], amounts[1], amounts[2]};
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->checkResourceAddValid(amounts[0], amounts[1], amounts[2])) {
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_GAINDAILYAWARD(m_chosenAwardId);
        // Keeps a second tap from sending the same claim while the answer is on its way.
        chest->setReceiveBtnEnabled(false);
        return;
    }
    SCommonMsgBox::getSingleton()->showMsgBox(
        2, CCLocalizedString("UI_SCommonMsgBox_0", "UI_SCommonMsgBox_0"),
        TaskUI_StorageWarningText(asked, amounts).c_str(), this,
        ENGINE_CALLND(DailyTaskPage::onResourceCenterLimitWarningCallback), 1, engine::Color3B(255, 255, 255),
        CCLocalizedString("TaskMainUI_WarningButton1", "TaskMainUI_WarningButton1"),
        CCLocalizedString("TaskMainUI_WarningButton2", "TaskMainUI_WarningButton2"), true);
}

void DailyTaskPage::onResourceCenterLimitWarningCallback(engine::Node*, void* data) {
    if (data == nullptr) return;
    const int answer = *static_cast<int*>(data);
    // 0 leaves for the resource centre and 1 claims in spite of the warning; other answers change
    // nothing, so the chest can still be claimed. No member is used after closeDialog.
    if (answer == 0) {
        MainUICtrl::shareMainUICtrl()->closeDialog();
        TaskUI_ShowLevelUpResourceCenter();
    } else if (answer == 1) {
        if (DailyChestItem* chest = dynamic_cast<DailyChestItem*>(listChild(m_chosenAwardId + kChestTagBase)))
            chest->setReceiveBtnEnabled(false);
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_GAINDAILYAWARD(m_chosenAwardId);
    }
}
