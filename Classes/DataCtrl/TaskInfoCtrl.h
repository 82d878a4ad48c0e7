// The task controller: the player's task list.
// Held by value in the player hub; main thread only.
#pragma once

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/TaskRecords.h"

class TaskInfoCtrl : public CModuleBase {
public:
    TaskInfoCtrl();
    ~TaskInfoCtrl() override;

    // Observes the task list (1065).
    void Init() override;
    void clear() override;
    void DealMsg(engine::Object* object) override;

    // Stores a list (called by the hub's setPlayerTaskInfo); counts are clamped.
    void setTaskInfo(const MSG_RESP_TASKINFO* record);
    const MSG_RESP_TASKINFO* getTaskInfo() const { return &m_taskInfo; }

    void do_MSG_RESP_TASKINFO(const unsigned char* data, int length);

private:
    MSG_RESP_TASKINFO m_taskInfo;
};
