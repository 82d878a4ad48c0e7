#include "UI/ForceUI/ForceUI.h"

#include "UI/Main/MainUICtrl.h"

namespace {
ForceUIRequest s_last;

void open(int type, int value) {
    s_last.dialogType = type;
    s_last.value = value;
    ++s_last.calls;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(static_cast<unsigned>(type), true, false);
    else
        hud->showDialog(static_cast<unsigned>(type));
}
}  // namespace

void ForceUI_ShowCommanderListPage(int op, int, int, bool) {
    open(19, op);
}

void ForceUI_ShowChooseCommanderPage(bool, long long fleetId, bool, bool) {
    open(25, static_cast<int>(fleetId));
}

void ForceUI_ShowFleetListPage(bool) {
    open(25, -1);
}

void ForceUI_ShowRecruitePage(bool, int tab, bool) {
    open(23, tab);
}

void ForceUI_ShowCommanderChip(bool) {
    open(20, -1);
}

void ForceUI_ShowFleetSupplies(long long, bool) {}

void Merge_ShowDoMergeUI(int tab) {
    open(27, tab);
}

const ForceUIRequest& ForceUI_GetLastRequest() {
    return s_last;
}

void ForceUI_ResetRequests() {
    s_last = ForceUIRequest();
}

const char* ForceUI_GetCommanderTypeFontColor(int type) {
    switch (type) {
        case 2: return "#7AD201";
        case 3: return "#237FFF";
        case 4: return "#F800F8";
        case 5: return "#FFEF19";
        default: return "#FFFFFF";
    }
}
