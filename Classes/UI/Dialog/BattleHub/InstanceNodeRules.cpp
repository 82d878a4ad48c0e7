/*
 * Static rules for instance nodes, none of which keeps state. They work on the controls passed in,
 * on the player's battle state and on the static tables, and accept missing controls by doing
 * nothing. refusedByBattleState only reports, so a caller has to ask it before openMap, which does
 * not check the state itself.
 */
#include "UI/Dialog/BattleHub/InstanceNodeRules.h"

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RepeatProgressBar.h"
#include "DataCtrl/EctypeRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/BattleHub/InstanceNodeLook.h"
#include "UI/Dialog/BattleHub/SEctypeMapUI.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"

// An empty name is accepted and means that no picture is set.
bool InstanceNodeRules::acceptFrameName(const std::string& name, const char* who) {
    if (!name.empty() && !InstanceNodeLook::isSafeName(name)) {
        engine::Log::print("%s::setFrameName() refused %s", who, name.c_str());
        return false;
    }
    return true;
}

void InstanceNodeRules::placeArrow(engine::Node* arrow, engine::Node* info, int tag) {
    if (!arrow) return;
    const float ax = info ? info->getPositionX() : 0.f;
    // Tag 7 gives slot 2, so the arrow sits at y 80 turned by 180; tag 5 gives slot 0 and y 160.
    const int slot = tag % 5;
    const bool below = slot == 2 || slot == 3;
    arrow->setPosition(engine::Vec2(ax, below ? 80.f : 160.f));
    arrow->setRotation(below ? 180.f : 0.f);
}

void InstanceNodeRules::showStars(RepeatProgressBar* stars, bool challenged, int level) {
    if (!stars) return;
    if (challenged) {
        stars->setValue(level);
        stars->UpdateBar();
    } else {
        stars->setVisible(false);
    }
}

bool InstanceNodeRules::refusedByBattleState(float toastSeconds) {
    const MSG_RESP_ECTYPESTATE state = PlayerInfoCtrl::sharePlayerInfoCtrl()->getEctypeInfo();
    const char* key = nullptr;
    if (state.state == 1 || state.state == 2)
        key = state.ectypeId == 1000 ? "BattleTXT22" : "BattleTXT27";
    else if (state.state == 4)
        key = "BattleTXT22";
    if (!key) return false;
    Alert::getInstance()->show(CCLocalizedString(key, key), toastSeconds);
    return true;
}

void InstanceNodeRules::openMap(engine::Node* node, int kind, int id, int fleets) {
    if (!MainUICtrl::hasInstance()) return;
    MainUICtrl* ui = MainUICtrl::shareMainUICtrl();
    // Changing the dialog may drop the tree that holds the node, so it is kept alive until the map
    // has its data.
    node->retain();
    ui->changeDialog(SEctypeMapUI::kDialogType, true, false);
    if (auto* map = dynamic_cast<SEctypeMapUI*>(ui->getCurrentDialog())) map->setInfo(kind, id, fleets, 0);
    node->release();
}

int InstanceNodeRules::pageOf(unsigned slot, int id) {
    if (id < 0) return 0;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (!source->hasPropertyMap(slot, id)) return 0;
    const PropertyMap& row = source->FindPropertyMap(slot, id);
    auto it = row.find("ID");
    const int number = it == row.end() || it->second.empty() ? 0 : std::atoi(it->second.c_str());
    // IDs count from 1: 5 gives page 0 and 6 gives page 1. A missing or empty ID reads as 0 and
    // falls back to page 0.
    return number >= 1 ? (number - 1) / 5 : 0;
}
