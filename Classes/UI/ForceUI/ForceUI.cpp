#include "UI/ForceUI/ForceUI.h"

#include "Common/LocalizedString.h"
#include "Common/ZurEvadi.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/ShipTeam.h"

namespace {
ForceUIRequest s_last;

// The localised text of a key formatted with the arguments; the key itself
// when the text's conversions do not fit them.
template <typename... Args>
std::string keyText(const char* key, const Args&... args) {
    const ZurEvadi::FormatArg list[sizeof...(Args) + 1] = {ZurEvadi::makeFormatArg(args)..., ZurEvadi::FormatArg()};
    bool formatted = false;
    std::string text = ZurEvadi::formatChecked(CCLocalizedString(key, key), list, sizeof...(Args), &formatted);
    return formatted ? text : std::string(key);
}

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

void ForceUI_ShowFleetModifyPage(ShipTeam* node, bool) {
    if (!node) return;
    open(25, static_cast<int>(node->getTeamID()));
}

void ForceUI_CardTypeFrame(int type, std::string& name, int size) {
    type = type < 1 ? 1 : (type > 5 ? 5 : type);
    size = size < 0 ? 0 : (size > 2 ? 2 : size);
    name = ZurEvadi::stringWithFormat("card_frame_%d_%d.png", type, size);
}

void ForceUI_mappingAttactRangToString(std::string& text, int range) {
    static const char* const keys[] = {"FleetModify_9", "FleetModify_10"};
    text = range >= 0 && range < 2 ? CCLocalizedString(keys[range], keys[range]) : "";
}

void ForceUI_mappingAttactTargetToString(std::string& text, int target) {
    if (target < 0 || target > 6) {
        text.clear();
        return;
    }
    const std::string key = "FleetModify_" + std::to_string(11 + target);
    text = CCLocalizedString(key.c_str(), key.c_str());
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

void ForceUI_CommanderTypeToString(int cardId, int size, std::string* typeText, std::string* nameLine) {
    int type = 0;
    std::string name;
    if (cardId >= 0) {
        PropertyMap& row = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Commander, 0, cardId);
        type = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "Type", ""));
        name = BaseXMLReader::GetProps(row, "Name", "");
    }
    static const char* const kTypeKeys[] = {"CommanderText111", "CommanderText112", "CommanderText113",
                                            "CommanderText114"};
    if (typeText) *typeText = keyText(type >= 2 && type <= 5 ? kTypeKeys[type - 2] : "CommanderText110", size);
    if (nameLine)
        *nameLine = cardId < 0 ? keyText("CommanderText142", size, "#ffffff", CCLocalizedString("CommanderText100"))
                               : keyText("CommanderText142", size, ForceUI_GetCommanderTypeFontColor(type), name);
}
