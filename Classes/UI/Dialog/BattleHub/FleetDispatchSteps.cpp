/*
 * Turns the selected rows of a fleet list into totals, questions and network requests. A screen
 * can count the selection and the He3 it lacks, put a question whose answer goes to the caller's
 * own callback, then copy the ids for its request or top the fleets up. Nothing is kept between
 * calls, so a count holds only until the selection changes.
 */
#include "UI/Dialog/BattleHub/FleetDispatchSteps.h"

#include <algorithm>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/BattleHub/SEctypeMapFleetItem.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SelectJumpDriectionBox.h"

int FleetDispatchSteps::countSelected(SScale9ButtonList* list, int* needHe3) {
    int n = 0;
    if (needHe3) *needHe3 = 0;
    if (!list) return 0;
    for (SScale9Button* b : list->getButtons()) {
        auto* row = dynamic_cast<SEctypeMapFleetItem*>(b);
        // Buttons that are not fleet rows fail the cast and are skipped like unselected rows.
        if (!row || !row->IsSelected()) continue;
        ++n;
        if (needHe3) *needHe3 += row->NeedHe3();
    }
    return n;
}

void FleetDispatchSteps::askLowHe3(engine::Object* target, engine::CallNDFn fn) {
    SCommonMsgBox::getSingleton()->showMsgBox(CCLocalizedString("CommonMsgBox_Title"),
                                              CCLocalizedString("EctypeMapUIText1"), target, fn, 1,
                                              engine::Color3B{255, 255, 255}, nullptr, nullptr);
}

void FleetDispatchSteps::showDirectionBox(bool attack, int8_t direction, engine::Object* target,
                                          engine::CallNDFn confirm, engine::CallNDFn close) {
    const char* title = attack ? "SelectJumpDriectionBox_0" : "SelectJumpDriectionBox_1";
    const char* label = attack ? "SelectJumpDriectionBox_2" : "SelectJumpDriectionBox_3";
    SelectJumpDriectionBox_Show(CCLocalizedString(title), CCLocalizedString(label), direction, target,
                                confirm, target, close);
}

int FleetDispatchSteps::requestIds(const std::vector<int64_t>& chosen, long long* ids, int capacity) {
    // Ids past `capacity` are dropped silently: 12 chosen with room for 10 gives 10.
    const int n = std::min(static_cast<int>(chosen.size()), capacity);
    for (int i = 0; i < n; ++i) ids[i] = chosen[static_cast<size_t>(i)];
    return n;
}

void FleetDispatchSteps::topUpSelected(SScale9ButtonList* list, int pool) {
    if (!list) return;
    for (SScale9Button* b : list->getButtons()) {
        auto* row = dynamic_cast<SEctypeMapFleetItem*>(b);
        if (!row || !row->IsSelected() || row->NeedHe3() <= 0) continue;
        // With a pool of 100 and needs of 60, 70 and 10, the requests load 60 and 40; the third
        // row is left with 0 and ends the loop.
        const int amount = std::min(row->NeedHe3(), pool);
        if (amount <= 0) break;
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_LOADSHIPTEAM(row->getID64(), static_cast<unsigned>(amount));
        pool -= amount;
    }
}
