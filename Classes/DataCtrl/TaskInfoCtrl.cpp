/*
 * Turns task messages from the server into changes of the player's task record and item counts.
 * DealMsg picks a handler by message id, and the handler checks the length before it copies the
 * packed bytes into a local record. The list, accept and daily-award handlers hand a full task
 * record to the hub, while the reward handler adds items and asks for a fresh list. setTaskInfo is
 * the storing end of that path and bounds the counts that the other methods index with.
 */
#include "DataCtrl/TaskInfoCtrl.h"

#include <cstddef>
#include <cstring>

#include "Common/Helpers/SMessage.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "engine/Log.h"

namespace {

// An id needs an entry here and a case in DealMsg; the length passed to AddMsg in Init is written
// by hand and has to follow this list.
const int kTaskMsgIds[] = {1067, 1069, 1096, 1065};

// The list starts at byte 32 and a task takes 11 bytes, so a record with 3 tasks ends at 32 + 33 =
// 65.
constexpr int kListHead = static_cast<int>(offsetof(MSG_RESP_TASKINFO, tasks));
constexpr int kTaskSize = static_cast<int>(sizeof(MSG_RESP_TASKINFO_TEMP));

}  // namespace

TaskInfoCtrl::TaskInfoCtrl() {
    std::memset(&m_taskInfo, 0, sizeof(m_taskInfo));
}

TaskInfoCtrl::~TaskInfoCtrl() {}

void TaskInfoCtrl::Init() {
    m_defeatShips = 0;
    m_plunderMetal = 0;
    m_plunderGas = 0;
    m_plunderGold = 0;
    AddMsg(kTaskMsgIds, 4);
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

// Empties the task record but leaves the four counters alone; those are zeroed by Init.
void TaskInfoCtrl::clear() {
    std::memset(&m_taskInfo, 0, sizeof(m_taskInfo));
    CModuleBase::clear();
}

void TaskInfoCtrl::DealMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    // The cast gives null for a null object as well as for one of another type.
    if (msg == nullptr) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1065:
            do_MSG_RESP_TASKINFO(data, length);
            break;
        case 1067:
            do_MSG_RESP_TASKGAIN(data, length);
            break;
        case 1069:
            do_MSG_RESP_GAINDAILYAWARD(data, length);
            break;
        case 1096:
            do_MSG_RESP_ACCEPTTASK(data, length);
            break;
        default:
            break;
    }
}

void TaskInfoCtrl::setTaskInfo(const MSG_RESP_TASKINFO* record) {
    if (record == nullptr) return;
    engine::Log::print("%s", "setTaskInfo");
    engine::Log::print("%s, data len=%d", "setTaskInfo", record->taskCount);
    engine::Log::print("%s, before assignment, taskInfo=%p", "setTaskInfo", static_cast<const void*>(record));
    // The accept and daily-award handlers pass m_taskInfo itself, and memcpy must not be given
    // overlapping ranges, so that case skips the copy.
    if (record != &m_taskInfo) {
        int count = record->taskCount;
        // The count decides how many bytes are copied, so it is bounded first: 100 becomes 80 and
        // the copy stays within 912 bytes. Slots past the count keep their old contents.
        if (count < 0) count = 0;
        if (count > MSG_RESP_TASKINFO::kMaxTasks) count = MSG_RESP_TASKINFO::kMaxTasks;
        std::memcpy(&m_taskInfo, record, static_cast<size_t>(kListHead + kTaskSize * count));
    }
    // The copied head still carries the count as it was sent, so the stored one is bounded
    // separately.
    if (m_taskInfo.taskCount < 0) m_taskInfo.taskCount = 0;
    if (m_taskInfo.taskCount > MSG_RESP_TASKINFO::kMaxTasks)
        m_taskInfo.taskCount = MSG_RESP_TASKINFO::kMaxTasks;
    if (m_taskInfo.chestCount > MSG_RESP_TASKINFO::kMaxChests)
        m_taskInfo.chestCount = MSG_RESP_TASKINFO::kMaxChests;
}

void TaskInfoCtrl::do_MSG_RESP_TASKINFO(const unsigned char* data, int length) {
    if (RecordLength("TaskInfoCtrl::do_MSG_RESP_TASKINFO", data, length, kListHead) < 0) return;
    engine::Log::print("-------->resp task info<-----------");
    MSG_RESP_TASKINFO record;
    // A record may be shorter than the full structure; zeroing first makes the part that did not
    // arrive read as zero.
    std::memset(&record, 0, sizeof(record));
    const int size = length < static_cast<int>(sizeof(record)) ? length : static_cast<int>(sizeof(record));
    std::memcpy(&record, data, static_cast<size_t>(size));
    // Whole tasks that arrived: 65 bytes hold 3, so a count of 5 is cut to 3. As size stops at
    // 912, this is at most 80.
    const int holds = (size - kListHead) / kTaskSize;
    if (record.taskCount < 0 || record.taskCount > holds) {
        engine::Log::print("TaskInfoCtrl::do_MSG_RESP_TASKINFO() task count %d clamped to %d",
                           record.taskCount, holds);
        record.taskCount = static_cast<int16_t>(record.taskCount < 0 ? 0 : holds);
    }
    PlayerInfoCtrl::sharePlayerInfoCtrl()->setPlayerTaskInfo(&record);
}

void TaskInfoCtrl::do_MSG_RESP_TASKGAIN(const unsigned char* data, int length) {
    const int head = static_cast<int>(sizeof(MSG_RESP_TASKGAIN));
    if (RecordLength("TaskInfoCtrl::do_MSG_RESP_TASKGAIN", data, length, head) < 0) return;
    engine::Log::print("-------->resp task gain<------------");
    MSG_RESP_TASKGAIN record;
    std::memcpy(&record, data, sizeof(record));
    // Items start at byte 52 and take 8 bytes: a length of 70 holds 2, and the odd bytes at the
    // end are ignored.
    const int holds = (length - head) / static_cast<int>(sizeof(TASKGAIN_PROPS_TEMP));
    int count = record.propsCount;
    if (count < 0 || count > holds) {
        engine::Log::print("TaskInfoCtrl::do_MSG_RESP_TASKGAIN() item count %d clamped to %d", count, holds);
        count = count < 0 ? 0 : holds;
    }
    PropsInfoCtrl* props = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl();
    for (int i = 0; i < count; ++i) {
        TASKGAIN_PROPS_TEMP item;
        std::memcpy(&item, data + head + i * static_cast<int>(sizeof(item)), sizeof(item));
        if (item.propsId >= 0 && item.num > 0) props->AddPropsCount(item.propsId, item.num, 0);
    }
    // The handler leaves the task list unchanged and relies on this request to renew it.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_TASKINFO();
}

void TaskInfoCtrl::do_MSG_RESP_GAINDAILYAWARD(const unsigned char* data, int length) {
    if (RecordLength("TaskInfoCtrl::do_MSG_RESP_GAINDAILYAWARD", data, length,
                     static_cast<int>(sizeof(MSG_RESP_GAINDAILYAWARD))) < 0)
        return;
    engine::Log::print("-------->resp gain daily award<------------");
    MSG_RESP_GAINDAILYAWARD record;
    std::memcpy(&record, data, sizeof(record));
    // The old count is also the index of the free slot: with 3 taken, the id goes to chests[3] and
    // the count becomes 4. At 24 there is no slot, and the record is passed on unchanged.
    const int taken = m_taskInfo.chestCount;
    if (taken >= 0 && taken < MSG_RESP_TASKINFO::kMaxChests) {
        m_taskInfo.chests[taken] = static_cast<uint8_t>(record.chestId & 0xFF);
        m_taskInfo.chestCount = static_cast<int16_t>(taken + 1);
    } else {
        engine::Log::print("TaskInfoCtrl::do_MSG_RESP_GAINDAILYAWARD() chest %d not recorded, %d taken",
                           record.chestId, taken);
    }
    PlayerInfoCtrl::sharePlayerInfoCtrl()->setPlayerTaskInfo(&m_taskInfo);
}

void TaskInfoCtrl::do_MSG_RESP_ACCEPTTASK(const unsigned char* data, int length) {
    if (RecordLength("TaskInfoCtrl::do_MSG_RESP_ACCEPTTASK", data, length,
                     static_cast<int>(sizeof(MSG_RESP_ACCEPTTASK))) < 0)
        return;
    engine::Log::print("-------->resp accept task<------------");
    MSG_RESP_ACCEPTTASK record;
    std::memcpy(&record, data, sizeof(record));
    // A refusal changes nothing, yet the record still goes to the hub below. The loop has no early
    // exit, so a task id listed twice is marked in both places.
    if (record.result == 0) {
        const int count = m_taskInfo.taskCount;
        for (int i = 0; i < count && i < MSG_RESP_TASKINFO::kMaxTasks; ++i)
            if (m_taskInfo.tasks[i].taskId == record.taskId) m_taskInfo.tasks[i].accepted = 1;
    }
    PlayerInfoCtrl::sharePlayerInfoCtrl()->setPlayerTaskInfo(&m_taskInfo);
}
