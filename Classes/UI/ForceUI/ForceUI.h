// The commander screens' openers: the least the task go-there helper and the
// fleet summary panel need. Each opens its dialog type (switching to it when
// a dialog is current, the current one waiting on the back stack) and
// records what it was asked. Also the card frames by commander type and the
// attack range and target texts. Main thread only.
#pragma once

#include <string>

class ShipTeam;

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
// The fleet edit dialog (type 25) for a fleet node; the value recorded is the
// low 32 bits of the node's fleet id. A null node opens nothing.
void ForceUI_ShowFleetModifyPage(ShipTeam* node, bool flag);

// The frame image of a commander card: "card_frame_<type>_<size>.png", the
// type clamped to 1-5 and the size to 0-2.
void ForceUI_CardTypeFrame(int type, std::string& name, int size);
// Localised attack range: 0 "FleetModify_9", 1 "FleetModify_10", else empty.
void ForceUI_mappingAttactRangToString(std::string& text, int range);
// Localised attack target: 0-6 "FleetModify_11" to "FleetModify_17", else empty.
void ForceUI_mappingAttactTargetToString(std::string& text, int target);

// The last request of these openers.
const ForceUIRequest& ForceUI_GetLastRequest();
void ForceUI_ResetRequests();

// The colour text of a commander card type: "#7AD201" 2, "#237FFF" 3,
// "#F800F8" 4, "#FFEF19" 5, else "#FFFFFF".
const char* ForceUI_GetCommanderTypeFontColor(int type);

// The type text of a card ("CommanderText111" to "CommanderText114" for the
// Commander row's Type 2 to 5, else "CommanderText110", also for a negative
// id) and the coloured name line ("CommanderText142" with the size, the type
// colour and the card name), each localised and formatted with `size`.
// Either output may be null.
void ForceUI_CommanderTypeToString(int cardId, int size, std::string* typeText, std::string* nameLine);
