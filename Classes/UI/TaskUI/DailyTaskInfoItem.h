// One row of the daily task page, on the row layout "DailyTaskInfoItem.xml":
// "1" name, "2" comment, "3" points, "4" and "11" completed marks, "5"
// progress "%d/%d", "8" go-to button, "15" type icon. The row owns a copy of
// its task entry and reads "MaxNum", "Type", "TaskName", "Comment2" and
// "PointAward" of its "DailyTask" row (by task id as second key).
// Main thread only.
#pragma once

#include "DataCtrl/TaskRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMScale9Button;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class DailyTaskInfoItem : public SScale9ButtonItemBase {
public:
    static constexpr float kRowHeight = 156.f;

    // Autoreleased; null when the base init fails.
    static DailyTaskInfoItem* create(const MSG_RESP_TASKINFO_TEMP& entry);

    void initWithData(const MSG_RESP_TASKINFO_TEMP& entry);
    bool initLayout() override;
    void updateData() override;
    void onGoToBtnClicked(engine::Node* sender, void* data);

    bool isCompleted() const;
    int getTaskType() const { return m_taskType; }
    int getMaxCount() const { return m_maxCount; }
    const MSG_RESP_TASKINFO_TEMP* getTaskInfo() const { return m_entry; }

private:
    DailyTaskInfoItem();
    ~DailyTaskInfoItem() override;

    MSG_RESP_TASKINFO_TEMP* m_entry = nullptr;  // owned
    int m_maxCount = 0;
    int m_taskType = 0;
    // Layout nodes, owned by the layout.
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_comment = nullptr;
    engine::LabelTTF* m_points = nullptr;
    engine::Node* m_done = nullptr;
    engine::LabelTTF* m_progress = nullptr;
    CMScale9Button* m_goTo = nullptr;
    engine::Sprite* m_icon = nullptr;
};
