#include "DataCtrl/TaskInfoCtrl.h"

#include <cstring>

#include "DataCtrl/PlayerInfoCtrl.h"
#include "Common/SMessage.h"
#include "engine/Log.h"

TaskInfoCtrl::TaskInfoCtrl() { std::memset(&m_taskInfo, 0, sizeof(m_taskInfo)); }

TaskInfoCtrl::~TaskInfoCtrl() {}

void TaskInfoCtrl::Init() {
    AddMsg(1065);
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

void TaskInfoCtrl::clear() {
    std::memset(&m_taskInfo, 0, sizeof(m_taskInfo));
    CModuleBase::clear();
}

void TaskInfoCtrl::DealMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    if (msg->GetMsgIDInt() == 1065) do_MSG_RESP_TASKINFO(reinterpret_cast<const unsigned char*>(msg->getMsgData()), msg->GetMsgLength());
}

void TaskInfoCtrl::setTaskInfo(const MSG_RESP_TASKINFO* record) {
    if (record == nullptr) return;
    if (record != &m_taskInfo) std::memcpy(&m_taskInfo, record, sizeof(m_taskInfo));
    if (m_taskInfo.taskCount < 0 || m_taskInfo.taskCount > MSG_RESP_TASKINFO::kMaxTasks)
        m_taskInfo.taskCount = m_taskInfo.taskCount < 0 ? 0 : MSG_RESP_TASKINFO::kMaxTasks;
    if (m_taskInfo.chestCount < 0 || m_taskInfo.chestCount > MSG_RESP_TASKINFO::kMaxChests)
        m_taskInfo.chestCount = m_taskInfo.chestCount < 0 ? 0 : MSG_RESP_TASKINFO::kMaxChests;
}

void TaskInfoCtrl::do_MSG_RESP_TASKINFO(const unsigned char* data, int length) {
    if (data == nullptr || length < static_cast<int>(sizeof(MSG_RESP_TASKINFO))) {
        engine::Log::print("TaskInfoCtrl::do_MSG_RESP_TASKINFO() short record, length %d", length);
        return;
    }
    engine::Log::print("-------->resp task info<-----------");
    MSG_RESP_TASKINFO record;
    std::memcpy(&record, data, sizeof(record));
    PlayerInfoCtrl::sharePlayerInfoCtrl()->setPlayerTaskInfo(&record);
}
