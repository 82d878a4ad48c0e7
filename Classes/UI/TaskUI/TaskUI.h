// The task dialog's free functions: today's activity points and the opener
// of the task dialog (dialog type 79). Main thread only.
#pragma once

// The sum of "PointAward" (DailyTask, by task id as second key) over the
// stored task record's daily entries whose progress reached "MaxNum".
// The record's entry count is held to 0..80.
int TaskUI_GetCurPoints();

// Opens the task dialog on a page (1 the daily page, 2 the quests): switching
// to it when a dialog is current (the current one waits on the back stack),
// else opening it. The flag is kept for the dialog.
void TaskUI_Show(int page, bool flag);
// The page the last TaskUI_Show asked for; -1 before any.
int TaskUI_GetRequestedPage();
