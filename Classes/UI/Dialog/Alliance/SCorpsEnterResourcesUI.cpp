/*
 * Shows one alliance-owned star with its level, fleets and bonus, and leads on to its fleet dialog
 * or back home. open switches the current dialog and hands the entry to setInfo, which keeps a
 * copy in m_entry. UpdateData draws from that copy and from the player's alliance record. While
 * the dialog is on stage, onNetMsg applies incoming changes to the copy and redraws, so the
 * numbers follow events without a new entry.
 */
#include "UI/Dialog/Alliance/SCorpsEnterResourcesUI.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Alliance/SCorpsResourceFleetUI.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {

// Used by both onEnter and onExit, so an id added here is registered and removed alike. It also
// needs a case in onNetMsg to have an effect.
const char* const kObserved[] = {"1624", "1227", "1341", "1317"};

}  // namespace

SCorpsEnterResourcesUI::SCorpsEnterResourcesUI() : SDialogBase(kLayout, kPriority) {
    // Until setInfo runs the entry is all zeros, and its state of 0 would show the fleet button
    // disabled.
    std::memset(&m_entry, 0, sizeof(m_entry));
}

SCorpsEnterResourcesUI::~SCorpsEnterResourcesUI() {
    engine::Notifier::get().removeAllObservers(this);
}

void SCorpsEnterResourcesUI::open(const MSG_RESP_CONSORTIAFIELD_TEMP& entry) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->changeDialog(kDialogType, true, false);
    // The entry is dropped when the switch did not make this dialog the current one.
    if (SCorpsEnterResourcesUI* dialog = dynamic_cast<SCorpsEnterResourcesUI*>(hud->getCurrentDialog()))
        dialog->setInfo(entry);
}

// Rounds up, so "0.125" gives 12.5 and shows 13. A null text or one that does not start with a
// number gives 0.
int SCorpsEnterResourcesUI::bonusPercent(const char* affect) {
    return static_cast<int>(std::ceil(std::strtod(affect ? affect : "", nullptr) * 100.0));
}

void SCorpsEnterResourcesUI::setInfo(const MSG_RESP_CONSORTIAFIELD_TEMP& entry) {
    m_entry = entry;
    UpdateData();
}

void SCorpsEnterResourcesUI::UpdateData() {
    const MSG_RESP_CONSORTIAMYSELF& mine =
        *PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    if (m_flag) m_flag->setDisplayFrame(ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("corp_%d.png", mine.badge)));
    // The name may fill its whole field without a terminating zero, so the length is bounded by
    // the field's size.
    if (m_name) m_name->setString(std::string(mine.name, strnlen(mine.name, sizeof(mine.name))));
    if (m_wealth) m_wealth->setString(ZurEvadi::stringWithFormat("%d", mine.wealth));
    // Levels are stored from 0 and shown from 1: a stored 2 appears as 3, while the table lookup
    // below uses the stored 2.
    if (m_level) UpdateLabelFormat(m_level, m_entry.level + 1);
    const char* affect =
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::StarLevel, m_entry.type, m_entry.level, "Affect");
    if (m_fleets) m_fleets->setString(ZurEvadi::stringWithFormat("%d/%d", m_entry.fleetCount, m_entry.fleetLimit));
    if (m_bonus) UpdateLabelFormat(m_bonus, bonusPercent(affect));
    if (m_fleetButton) m_fleetButton->Enabled(m_entry.state != 0);
}

void SCorpsEnterResourcesUI::onNetMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    const char* data = msg->getMsgData();
    // Null data counts as length 0, so the length checks below also keep a null pointer from being
    // read.
    const int length = data ? msg->GetMsgLength() : 0;
    switch (msg->GetMsgIDInt()) {
        case 1317: {
            int64_t galaxyId = 0;
            // The star id takes eight bytes from offset 4, which makes 12.
            if (length < 12) {
                engine::Log::print("SCorpsEnterResourcesUI::onNetMsg() 1317 of %d bytes is too short", length);
                return;
            }
            std::memcpy(&galaxyId, data + 4, sizeof(galaxyId));
            // Fleets created at other stars are reported too and must not be counted here.
            if (galaxyId == m_entry.starId) ++m_entry.fleetCount;
            break;
        }
        case 1341:
            --m_entry.fleetCount;
            break;
        case 1227: {
            int32_t building = 0;
            // The building number takes four bytes from offset 12, which makes 16.
            if (length < 16) {
                engine::Log::print("SCorpsEnterResourcesUI::onNetMsg() 1227 of %d bytes is too short", length);
                return;
            }
            std::memcpy(&building, data + 12, sizeof(building));
            // Upgrades of other buildings leave the star's level alone. The new level also selects
            // another bonus row when UpdateData runs.
            if (building == kLevelBuilding) ++m_entry.level;
            break;
        }
        default:
            return;  // 1624 changes nothing
    }
    UpdateData();
}

void SCorpsEnterResourcesUI::onButtonClick(engine::Node* sender, void*) {
    if (!sender) return;
    if (sender == m_back) {
        onDialogReturn(sender, nullptr);
    } else if (sender == m_fleetButton) {
        // The disabled state is tested here so that a tap explains itself instead of opening the
        // fleet dialog.
        if (!m_fleetButton->getEnabled()) {
            Alert::getInstance()->show(CCLocalizedString("SCorpsEnterResourcesUI_1"), 3.5f);
            return;
        }
        SCorpsResourceFleetUI::show(1, m_entry.starId, m_entry.fleetLimit, m_entry.starIndex);
    }
}

// Neither parameter is used, so onButtonClick can pass null as the data.
void SCorpsEnterResourcesUI::onDialogReturn(engine::Node*, void*) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->changeBackDialog();
    hud->returnHome();
    hud->switchView(0);
    hud->setUIMode(0);
}

void SCorpsEnterResourcesUI::afterInit() {
    FindControl(&m_back, "3");
    FindControl(&m_flag, "2/1/1");
    FindControl(&m_name, "2/1/2");
    FindControl(&m_level, "2/1/3");
    FindControl(&m_wealth, "2/2");
    FindControl(&m_fleets, "2/3");
    FindControl(&m_bonus, "2/4");
    FindControl(&m_fleetButton, "4");
    // Has to happen before the first UpdateData, which overwrites the format texts that came with
    // the layout.
    for (engine::LabelTTF* label : {m_level, m_fleets, m_bonus})
        if (label) CacheLabelFormat(label);
    if (m_back) m_back->setTapFunc(this, ENGINE_CALLND(SCorpsEnterResourcesUI::onButtonClick));
    if (m_fleetButton) m_fleetButton->setTapFunc(this, ENGINE_CALLND(SCorpsEnterResourcesUI::onButtonClick));
}

// Pairs with onExit: each entry adds the observers once and each exit removes them, so repeated
// visits do not pile up registrations that would count one fleet twice.
void SCorpsEnterResourcesUI::onEnter() {
    SDialogBase::onEnter();
    for (const char* id : kObserved)
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SCorpsEnterResourcesUI::onNetMsg), id);
}

void SCorpsEnterResourcesUI::onExit() {
    SDialogBase::onExit();
    for (const char* id : kObserved) engine::Notifier::get().removeObserver(this, id);
}
