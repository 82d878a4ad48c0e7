/*
 * Opens the task dialog, adds up the day's activity points and words the storage warning of a
 * claim. TaskUI_Show keeps the requested page in a static before it turns to the HUD, then passes
 * it on if the task dialog has become the current one. The two HUD calls share one table of
 * counters and hooks, which is served before the HUD itself is called.
 */
#include "UI/TaskUI/TaskUI.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/TaskUI/TaskMainUI.h"

namespace {
constexpr int kTaskDialogType = TaskMainUI::kDialogType;
constexpr int kKindDaily = 2;
int s_requestedPage = -1;
constexpr int kHudCalls = 2;
void (*s_hudHooks[kHudCalls])() = {};
int s_hudCalls[kHudCalls] = {};

// Counts before running the hook, so a hook that reads its own count already sees this call. The
// index is unchecked here; both callers pass enum values.
void hudCall(int call) {
    ++s_hudCalls[call];
    if (s_hudHooks[call]) s_hudHooks[call]();
}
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
        // All or nothing per task: with "MaxNum" 5, progress 4 adds no points and progress 5 adds
        // the full "PointAward".
        if (task.progress < maxNum) continue;
        points +=
            std::atoi(source->FindAttributeBySecond(StaticTableSlot::DailyTask, task.taskId, "PointAward"));
    }
    return points;
}

void TaskUI_Show(int page, bool cleanup) {
    // Kept as given, without bounding it to 1..2, and set first so code that runs while the dialog
    // opens can already read it.
    s_requestedPage = page;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kTaskDialogType, true, cleanup);
    else
        hud->showDialog(kTaskDialogType, true);
    if (auto* dialog = dynamic_cast<TaskMainUI*>(hud->getCurrentDialog())) dialog->setDefaultPage(page);
}

void TaskUI_ShowQuestDetail(bool, const MSG_RESP_TASKINFO_TEMP&) {}

int TaskUI_GetRequestedPage() {
    return s_requestedPage;
}

void TaskUI_UpdateHudTaskInfo() {
    hudCall(kTaskUIHudTaskInfo);
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->updateTaskInfo(nullptr);
}

void TaskUI_ShowLevelUpResourceCenter() {
    hudCall(kTaskUIHudLevelUpResourceCenter);
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->showLevelUpResourceCenter();
}

void TaskUI_SetHudHook(int call, void (*hook)()) {
    if (call >= 0 && call < kHudCalls) s_hudHooks[call] = hook;
}

int TaskUI_GetHudCallCount(int call) {
    return call >= 0 && call < kHudCalls ? s_hudCalls[call] : 0;
}

void TaskUI_ResetHudCalls() {
    for (int i = 0; i < kHudCalls; ++i) {
        s_hudCalls[i] = 0;
        s_hudHooks[i] = nullptr;
    }
}

// For example, asked {100, 50, 30} and fitted {80, 50, 0} names metal and money. The separator is
// put in front of a further name, so a single name carries none.
std::string TaskUI_StorageWarningText(const int asked[3], const int fitted[3]) {
    static const char* const kNames[3] = {"DailAwardBox_Item1", "DailAwardBox_Item2", "DailAwardBox_Item3"};
    std::string names;
    for (int i = 0; i < 3; ++i) {
        if (fitted[i] >= asked[i]) continue;
        if (!names.empty()) names += CCLocalizedString("TaskMainUI_Warning1", "TaskMainUI_Warning1");
        names += CCLocalizedString(kNames[i], kNames[i]);
    }
    return ZurEvadi::stringWithFormat(CCLocalizedString("TaskMainUI_Warning0", "TaskMainUI_Warning0"), names);
}
