// The task dialog's free functions: today's activity points and the opener
// of the task dialog (dialog type 79). Main thread only.
#pragma once

#include <string>

#include "DataCtrl/TaskRecords.h"

// The sum of "PointAward" (DailyTask, by task id as second key) over the
// stored task record's daily entries whose progress reached "MaxNum".
// The record's entry count is held to 0..80.
int TaskUI_GetCurPoints();

// Opens the task dialog on a page (1 the daily page, 2 the quests; below 1
// is 1, above 2 is 2): switching to it when a dialog is current (the current
// one waits on the back stack, cleanup as asked), else opening it.
void TaskUI_Show(int page, bool cleanup);
// No effect.
void TaskUI_ShowQuestDetail(bool flag, const MSG_RESP_TASKINFO_TEMP& entry);
// The page the last TaskUI_Show asked for; -1 before any.
int TaskUI_GetRequestedPage();

// The storage warning of a claim: "TaskMainUI_Warning0" filled with the names
// ("DailAwardBox_Item1" to "3") of the resources, in the order metal, He3,
// money, whose amount the storage check cut (asked above fitted), joined by
// "TaskMainUI_Warning1".
std::string TaskUI_StorageWarningText(const int asked[3], const int fitted[3]);

// HUD calls the task screens make that the HUD does not offer yet: each is
// counted and passed to the hook set for it (none by default).
// The HUD's task summary, refreshed from the stored task record (on the
// HUD when it exists).
void TaskUI_UpdateHudTaskInfo();
// The storage building's upgrade, opened from the storage warning (the
// HUD's showLevelUpResourceCenter when the HUD exists).
void TaskUI_ShowLevelUpResourceCenter();
enum TaskUIHudCall { kTaskUIHudTaskInfo = 0, kTaskUIHudLevelUpResourceCenter = 1 };
void TaskUI_SetHudHook(int call, void (*hook)());
int TaskUI_GetHudCallCount(int call);
void TaskUI_ResetHudCalls();
