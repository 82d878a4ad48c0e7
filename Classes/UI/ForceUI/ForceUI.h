// The commander and fleet facade: openers of the commander and fleet
// dialogs, the card frame, badge, colour and name tables, the attack texts,
// the fleet rules (ships per apron, the most ships of a commander's fleet,
// fleet full), dismissing every idle common commander and the card flip.
//
// Openers show the dialog when none is current and no change is asked, else
// change to it (pushing the current one back when asked), then set up the
// new dialog when it is of the expected class; each records its request.
// The image tables are built on first use. Main thread only.
#pragma once

#include <string>

#include "UI/ForceUI/ApronPanel.h"
#include "engine/Object.h"

class ShipTeam;
namespace engine {
class Node;
}

struct ForceUIRequest {
    int dialogType = -1;  // the dialog opened; -1 none
    int value = -1;       // the operator type, page, tab or fleet id asked for
    int calls = 0;
};

struct MergeLevelUpRequest {
    long long commanderId = -1;
    bool flag = false;
    int calls = 0;
};

// --- openers -------------------------------------------------------------------
// The fleet dialog (type 15) on a page: 0 choose commander, 1 fleet list, 2 ships.
void Force_ShowFleetMainUI(int page, bool pushBack, bool change);
// The fleet list page; during a space fight only the toast "FleetText30".
void ForceUI_ShowFleetListPage(bool change);
// The fleet dialog's choose-commander page for a fleet id (-1 none).
void ForceUI_ShowChooseCommanderPage(bool modifyMode, long long fleetId, bool pushBack, bool change);
// The commander detail dialog (type 16).
void ForceUI_ShowCommanderDetail(long long commanderId, bool readOnly);
// The fleet edit dialog (type 25) for a commander and a fleet (-1 a new one).
void ForceUI_ShowFleetModifyPage(long long commanderId, long long fleetId,
                                 ApronPanel::EShipTeamEditType editType, bool pushBack, int loadedHe3);
// The fleet edit dialog for a fleet node: its battle view, else the player's
// fleet of the node's id read-only. The value recorded is the low 32 bits of
// the node's fleet id. A null node opens nothing.
void ForceUI_ShowFleetModifyPage(ShipTeam* node, bool pushBack);
// Types 31 and 20, which build no dialog: nothing changes.
void ForceUI_EnhancementCommander(bool change);
void ForceUI_ShowCommanderChip(bool change);
// The read-only card viewer with its own title (the title is not passed on).
void ForceUI_ShowCommandAttribViewer(int cardId, int cardLevel, const char* title);
void ForceUI_ShowCommandAttribViewer(int propsId);
// Called by other screens; they do nothing.
void ForceUI_ShowGemPage(long long commanderId);
void ForceUI_ShowFleetSupplies(long long fleetId, bool flag);
// Commander list (type 19) with the operator type (0 browse, 1 gems, 2 the
// main card of a level-up) in its first order; the middle values are unused.
void ForceUI_ShowCommanderListPage(int op, int, int, bool pushBack);
// Recruit dialog (type 23) on a tab: 0 card draw, 1 gene exchange, 2 the third page.
void ForceUI_ShowRecruitePage(bool change, int tab, bool pushBack);
// Merge centre (type 27) on a page (0 level-up, 1 decomposition), the
// current dialog not kept on the back stack.
void Merge_ShowDoMergeUI(int tab);
// Synthesis scrolls: props ids 945 to 952 and 954 to 965.
bool Merge_IsSyntheticScroll(int propsId);
// The scroll merge of a scroll with its two skills: there is no such screen.
void Merge_ShowScrollMergeUI(int propsId, bool variant, int skillId, int firstSkill, int secondSkill);
// The merge centre's level-up view with a main card, the current dialog
// kept on the back stack when `flag` is set.
void Merge_ShowCommanderLevelUp(long long commanderId, bool flag);
// The feature text of a type ("CommanderText50" to "52", "Boss33" for 0 and
// below) filled with the value.
std::string Merge_FeatureTypeToString(int type, int value);
const MergeLevelUpRequest& Merge_GetLastLevelUpRequest();

// The last request of these openers.
const ForceUIRequest& ForceUI_GetLastRequest();
void ForceUI_ResetRequests();

// --- texts and images ----------------------------------------------------------
// The frame of a card type (clamped to 1-5) and size (0 big, 1 middle, 2 mall;
// clamped to 0-2).
void ForceUI_CardTypeFrame(int type, std::string& name, int size);
// The title background of a card type (clamped to 1-5); the rest is unused.
void ForceUI_CardTypeIcon(int type, int, std::string& name, bool);
// The title background of a card's "Type"; "NullFrame.png" for a negative id
// or a card without a row.
std::string ForceUI_CardTypeIcon(int cardId, bool flag);
// "icon_info.png".
void ForceUI_CardInfoIcon(int, int, std::string& name);
// "#7AD201" 2, "#237FFF" 3, "#F800F8" 4, "#FFEF19" 5, else "#FFFFFF".
const char* ForceUI_GetCommanderTypeFontColor(int type);
// The type name and the name line (font size n, type colour, card name) of a
// card; either output may be null.
void ForceUI_CommanderTypeToString(int cardId, int n, std::string* typeName, std::string* nameLine);
// Always the empty text.
std::string ForceUI_CommanderFeatureToString(int, int);
// 'A' to 'D' and 'S': "lv_a.png" .. "lv_s.png"; any other grade the empty text.
std::string ForceUI_GiftLevelToString(char grade);
// Localised attack range: 0 "FleetModify_9", 1 "FleetModify_10", else empty.
void ForceUI_mappingAttactRangToString(std::string& text, int range);
// Localised attack target: 0-6 "FleetModify_11" to "FleetModify_17", else empty.
void ForceUI_mappingAttactTargetToString(std::string& text, int target);
// Whether any of the 12 gem entries is not -1.
bool ForceUI_HasStone(const short stones[12]);

// --- fleet rules -----------------------------------------------------------------
// Ships per apron: the body's "ValidNum" (0 for a body id without a row; none
// for -1) plus the card's bonus for the body type.
int ForceUI_GetCommanderShipCapacity(int type, int cardLevel, int bodyId);
// With the commander's card type and card level; 0 without a summary.
int ForceUI_GetCommanderShipCapacity(long long commanderId, int bodyId);
// Ships per apron times the aprons the commander's level opens; 0 without a summary.
int ForceUI_GetCommanderShipTeamMaxShipNum(long long commanderId);
// False for a fleet the player does not hold.
bool ForceUI_IsShipTeamFull(long long fleetId);
int ForceUI_GetCurrentLimitShipTeamLevel();
// 0 for a body id without a row, else the count capped at 500.
int ForceUI_CalculateValidShipNum(int bodyId, int count, int type, int cardLevel);

// --- actions -------------------------------------------------------------------------
// Dismisses every commander of card type 1 that leads no fleet (one 1504 each).
void ForceUI_DismissAllCommonCommander();
// The back node turns away (0.4 s) and hides; the front node shows after
// 0.4 s, turns in (0.8 s), then calls target->callback when both are given.
void ForeceUI_FlipNode(engine::Node* front, engine::Node* back, engine::Object* target,
                       engine::CallFn callback);
