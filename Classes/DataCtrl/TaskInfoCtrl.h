// The task controller: the player's task list (main quests, side quests and
// daily tasks with their progress and state, and the daily chests taken),
// and four counters of defeated ships and plundered resources. Every change
// of the list goes through the hub's setPlayerTaskInfo, which stores it here
// and posts 2609. Held by value in the player hub; main thread only.
#pragma once

#include <cstdint>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/TaskRecords.h"

class TaskInfoCtrl : public CModuleBase {
public:
    TaskInfoCtrl();
    ~TaskInfoCtrl() override;

    // Zeroes the counters; registers 1067, 1069, 1096 and 1065.
    void Init() override;
    void clear() override;
    void DealMsg(engine::Object* object) override;

    // Stores a list (called by the hub's setPlayerTaskInfo): the head and the
    // counted tasks. The stored task count is kept within 0 to 80 and the
    // chest count at most 24.
    void setTaskInfo(const MSG_RESP_TASKINFO* record);
    const MSG_RESP_TASKINFO* getTaskInfo() const { return &m_taskInfo; }

    uint32_t getDefeatShipCount() const { return m_defeatShips; }
    uint32_t getPlunderMetalCount() const { return m_plunderMetal; }
    uint32_t getPlunderGasCount() const { return m_plunderGas; }
    uint32_t getPlunderGoldCount() const { return m_plunderGold; }
    void setDefeatShipCount(uint32_t n) { m_defeatShips = n; }
    void setPlunderMetalCount(uint32_t n) { m_plunderMetal = n; }
    void setPlunderGasCount(uint32_t n) { m_plunderGas = n; }
    void setPlunderGoldCount(uint32_t n) { m_plunderGold = n; }

    // Record handlers: the whole record, head included, and its length. A
    // record shorter than what its handler reads is logged and ignored.
    void do_MSG_RESP_TASKINFO(const unsigned char* data, int length);
    void do_MSG_RESP_TASKGAIN(const unsigned char* data, int length);
    void do_MSG_RESP_GAINDAILYAWARD(const unsigned char* data, int length);
    void do_MSG_RESP_ACCEPTTASK(const unsigned char* data, int length);

private:
    MSG_RESP_TASKINFO m_taskInfo;
    uint32_t m_defeatShips = 0;
    uint32_t m_plunderMetal = 0;
    uint32_t m_plunderGas = 0;
    uint32_t m_plunderGold = 0;
};
