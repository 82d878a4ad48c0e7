// The commander screens' openers: the least the task go-there helper needs.
// Each opens its dialog type (switching to it when a dialog is current, the
// current one waiting on the back stack) and records what it was asked.
// Main thread only.
#pragma once

struct ForceUIRequest {
    int dialogType = -1;  // the dialog opened; -1 none
    int value = -1;       // the operator type, tab or fleet id asked for
    int calls = 0;
};

// Commander list (type 19) with the operator type (0 browse, 1 gems).
void ForceUI_ShowCommanderListPage(int op, int, int, bool);
// The fleet dialog (type 25) on its commander choice, for a fleet id (-1 none).
void ForceUI_ShowChooseCommanderPage(bool modify, long long fleetId, bool, bool);
// The fleet dialog (type 25) on its list tab.
void ForceUI_ShowFleetListPage(bool);
// Recruit dialog (type 23) on a tab.
void ForceUI_ShowRecruitePage(bool, int tab, bool);
// Commander chips dialog (type 20).
void ForceUI_ShowCommanderChip(bool);
// Does nothing.
void ForceUI_ShowFleetSupplies(long long, bool);
// Merge centre (type 27) on a tab.
void Merge_ShowDoMergeUI(int tab);

// The last request of these openers.
const ForceUIRequest& ForceUI_GetLastRequest();
void ForceUI_ResetRequests();

// The colour text of a commander card type: "#7AD201" 2, "#237FFF" 3,
// "#F800F8" 4, "#FFEF19" 5, else "#FFFFFF".
const char* ForceUI_GetCommanderTypeFontColor(int type);
