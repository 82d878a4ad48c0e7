#include "UI/TaskUI/TaskUI.h"

#include <algorithm>
#include <cstdlib>

#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"

namespace {
constexpr int kTaskDialogType = 79;
constexpr int kKindDaily = 2;
int s_requestedPage = -1;
}  // namespace

int TaskUI_GetCurPoints() {
    const MSG_RESP_TASKINFO* info = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerTaskInfo();
    if (info == nullptr) return 0;
    const int count = std::clamp<int>(info->taskCount, 0, MSG_RESP_TASKINFO::kMaxTasks);
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    int points = 0;
    for (int i = 0; i < count; ++i) {
        const MSG_RESP_TASKINFO_TEMP& task = info->tasks[i];
        if (task.kind != kKindDaily) continue;
        const int maxNum =
            std::atoi(source->FindAttributeBySecond(StaticTableSlot::DailyTask, task.taskId, "MaxNum"));
        if (task.progress < maxNum) continue;
        points +=
            std::atoi(source->FindAttributeBySecond(StaticTableSlot::DailyTask, task.taskId, "PointAward"));
    }
    return points;
}

void TaskUI_Show(int page, bool) {
    s_requestedPage = page;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kTaskDialogType, true, false);
    else
        hud->showDialog(kTaskDialogType);
}

int TaskUI_GetRequestedPage() {
    return s_requestedPage;
}
