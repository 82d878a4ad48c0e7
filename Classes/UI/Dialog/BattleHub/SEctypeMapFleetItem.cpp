/*
 * Draws a fleet row from two structures: the fleet record found by the row's 64-bit id, and the
 * ship entry m_fleet that gives the count and the leading body. Building the layout requests the
 * record; updateData draws nothing while it is absent and succeeds on a later refresh. The
 * experience bar needs the commander's record as well, so fillExpBar either fills it at once or
 * waits for notification 1507. In tutorial task 0 buildGuideFleet makes both structures from
 * tables. m_selected is the single source for the mark and the name colour.
 */
#include "UI/Dialog/BattleHub/SEctypeMapFleetItem.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Display/SIconItem.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/CommanderRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {

const engine::Color3B kPlain{195, 252, 255};
const engine::Color3B kChosen{244, 190, 95};

// Table lookups can give null, which must not reach std::string, strncpy or split; it becomes an
// empty text here.
const char* text(const char* value) {
    return value ? value : "";
}

int intOf(const char* value) {
    return value ? std::atoi(value) : 0;
}

bool guideZeroRuns() {
    return STaskGuideUI::hasInstance() && STaskGuideUI::getInstance()->getTaskID() == 0;
}

}  // namespace

// A fleet id of -1 means that no entry was given yet; updateData tests for it before it takes the
// home fleet's entry.
SEctypeMapFleetItem::SEctypeMapFleetItem() : SScale9ButtonItemBase(kLayout) {
    m_fleet.fleetId = -1;
}

// m_observing mirrors the registration made in fillExpBar, so the observer is removed exactly when
// it was added.
SEctypeMapFleetItem::~SEctypeMapFleetItem() {
    if (m_observing) engine::Notifier::get().removeObserver(this, "1507");
}

SEctypeMapFleetItem* SEctypeMapFleetItem::create() {
    SEctypeMapFleetItem* row = new SEctypeMapFleetItem();
    if (!row->init()) {
        // The reference from new is dropped here, as a row that failed to build has no other
        // holder.
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->autorelease();
    return row;
}

// Copies three fields and ignores null. An entry with an id other than -1 also stops updateData
// from replacing it with the home fleet's entry.
void SEctypeMapFleetItem::setInfo(const MSG_RESP_JUMPGALAXYSHIP_TEMP* fleet) {
    if (!fleet) return;
    m_fleet.fleetId = fleet->fleetId;
    m_fleet.number = fleet->shipCount;
    m_fleet.bodyId = fleet->bodyId;
}

// Read back from the bar, so the result is 0 until the layout is built and a record has been
// drawn.
int SEctypeMapFleetItem::He3() const {
    return m_he3 ? m_he3->getValue() : 0;
}

// The room left in the fleet: a bar of 320 out of 500 gives 180. A tutorial fleet gives 0, because
// its maximum is its own cargo.
int SEctypeMapFleetItem::NeedHe3() const {
    return m_he3 ? m_he3->getMaxValue() - m_he3->getValue() : 0;
}

// Works on a row that was not shown yet: the layout is built first because the mark is null until
// then. The refresh follows at once, so a caller can read getCombatValue right after. Without a
// record updateData returns early, and the kept flag is drawn at a later refresh.
void SEctypeMapFleetItem::setSelected(bool selected) {
    m_selected = selected;
    if (!m_mark) initLayout();
    updateData();
}

void SEctypeMapFleetItem::colourName() {
    if (m_name) m_name->setColor(m_selected ? kChosen : kPlain);
}

bool SEctypeMapFleetItem::initLayout() {
    // A repeated call only reports the earlier outcome; going on would send the record request
    // again and blank the labels.
    if (isLoaded()) return getLayoutRoot() != nullptr;
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_name, "1");
    m_mark = FindControl("2");
    FindControl(&m_card, "3");
    FindControl(&m_body, "4");
    if (FindControl(&m_count, "5")) {
        // The text in the layout is the format, so it is cached before the label is blanked.
        CacheLabelFormat(m_count);
        m_count->setString("");
    }
    FindControl(&m_he3, "6");
    if (FindControl(&m_level, "12")) {
        CacheLabelFormat(m_level);
        m_level->setString("");
    }
    if (FindControl(&m_exp, "13")) m_exp->setBarMinWidth(kExpBarMinWidth);
    if (m_mark) m_mark->setVisible(false);
    if (m_name) m_name->setColor(kPlain);
    PlayerInfoCtrl* player = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // The first tutorial's placeholder fleets are not the server's: nothing is asked.
    if (player->getPlayerInfo() && !guideZeroRuns())
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SHIPTEAMINFO(player->getPlayerRoleInfo()->homeId, getID64());
    // Hidden until fillExpBar has a usable maximum.
    if (m_exp) m_exp->setVisible(false);
    return true;
}

// Uses the team id as the row number in the ShipTeam table and overwrites both outputs. "TeamInfo"
// holds entries split by "#", each with slot, model and count split by ",". For example
// "0,12,50#4,15,30" fills slots 0 and 4 and gives 80 ships; with storages of 10 and 20 the cargo
// is 50*10 + 30*20 = 1100.
void SEctypeMapFleetItem::buildGuideFleet(int64_t teamId, MSG_RESP_SHIPTEAMINFO& record,
                                          MSG_RESP_GALAXYSHIP_TEMP& entry) {
    SourceCtrl* tables = SourceCtrl::shareSourceCtrl();
    const int row = static_cast<int>(teamId);
    entry.fleetId = teamId;
    // updateData passes m_fleet again on each tutorial refresh, so the sum has to restart or the
    // ship count would grow every time.
    entry.number = 0;
    entry.bodyId = -1;
    record = MSG_RESP_SHIPTEAMINFO();
    record.fleetId = teamId;
    std::strncpy(record.fleetName, text(tables->FindAttribute(StaticTableSlot::ShipTeam, row, "TeamName")),
                 sizeof(record.fleetName) - 1);
    // strncpy leaves no terminator when the name fills the field.
    record.fleetName[sizeof(record.fleetName) - 1] = '\0';
    const int npc = intOf(tables->FindAttribute(StaticTableSlot::ShipTeam, row, "CommanderId"));
    record.extra306[2] = static_cast<uint8_t>(intOf(tables->FindAttribute(StaticTableSlot::NPCCommander, npc, "Level")));
    record.value304 = static_cast<int16_t>(intOf(tables->FindAttribute(StaticTableSlot::NPCCommander, npc, "Skill")));
    record.commanderId = -1;
    std::vector<std::string> entries;
    ZurEvadi::split(text(tables->FindAttribute(StaticTableSlot::ShipTeam, row, "TeamInfo")), "#", entries);
    int best = 0;
    for (const std::string& e : entries) {
        std::vector<std::string> parts;
        ZurEvadi::split(e, ",", parts);
        if (parts.size() < 3) continue;
        const int slot = std::atoi(parts[0].c_str());
        const long long model = ZurEvadi::atoi64(parts[1]);
        const int count = std::atoi(parts[2].c_str());
        // The slot comes from table text and indexes record.slots, so it is checked before any
        // write.
        if (slot < 0 || slot >= kTeamSlotCount) {
            engine::Log::print("SEctypeMapFleetItem::buildGuideFleet() team %lld slot %d ignored",
                               static_cast<long long>(teamId), slot);
            continue;
        }
        const int body = intOf(tables->FindAttribute(StaticTableSlot::ShipModel, static_cast<int>(model), "BodyId"));
        const int level = intOf(tables->FindAttributeBySecond(StaticTableSlot::ShipBody, body, "ShowLevel"));
        const int storage = intOf(tables->FindAttributeBySecond(StaticTableSlot::ShipBody, body, "Storage"));
        // The comparison is strict: on equal levels the earlier entry stays, and if no body ranks
        // above 0 the entry keeps body -1.
        if (level > best) {
            best = level;
            entry.bodyId = static_cast<int16_t>(body);
        }
        entry.number += count;
        record.cargo += count * storage;
        record.slots[slot].modelId = model;
        record.slots[slot].bodyId = body;
        record.slots[slot].shipCount = count;
    }
}

// Redraws the row from the current record and recomputes the combat value. It can run before the
// layout is complete, so the controls are tested for null.
void SEctypeMapFleetItem::updateData() {
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    MSG_RESP_SHIPTEAMINFO* info = ships->GetShipTeamInfo(getID64());
    // Lives on the stack, so info may point to it only within this call; comparing info with its
    // address tells a placeholder from a real record below.
    MSG_RESP_SHIPTEAMINFO guide;
    if (!info) {
        if (!guideZeroRuns()) return;
        buildGuideFleet(getID64(), guide, m_fleet);
        info = &guide;
    }
    const int level = static_cast<int>(info->extra306[2]);  // 308
    // The stored level counts from zero: 0 is shown as 1.
    if (m_level) UpdateLabelFormat(m_level, level + 1);
    CCommanderCtrl* commanders = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
    if (m_card) {
        // If the player owns a commander with this skill, the card gets that commander's id;
        // otherwise it gets the skill id itself, with a different second argument to match.
        if (MSG_RESP_COMMANDERBASEINFO_TEMP* owned = commanders->GetBaseInfoBySkillId(info->value304))
            m_card->setInfo(owned->commanderId, 8, false, -1);
        else
            m_card->setInfo(info->value304, 7, false, -1);
    }
    // The name may fill its field without a terminator, so its length is bounded by the field
    // size.
    if (m_name) m_name->setString(std::string(info->fleetName, strnlen(info->fleetName, sizeof(info->fleetName))));
    if (m_fleet.fleetId == -1)
        if (MSG_RESP_GALAXYSHIP_TEMP* home = ships->GetOwnerTeamInfo(info->fleetId)) m_fleet = *home;
    if (m_count) UpdateLabelFormat(m_count, m_fleet.number);
    if (m_he3) {
        m_he3->setMaxValue(info == &guide ? info->cargo : ships->getMaxStorage(*info));
        m_he3->setValue(info->cargo);
        m_he3->UpdateBar(true);
    }
    if (m_body) {
        const char* image =
            SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::ShipBody, m_fleet.bodyId, "ImageFile1");
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(std::string(text(image)) + ".png"))
            m_body->setDisplayFrame(frame);
    }
    setVisible(true);
    if (m_mark) m_mark->setVisible(m_selected);
    colourName();
    m_commanderId = info->commanderId;
    // A placeholder has commander id -1 and no commander record to wait for.
    if (info != &guide) fillExpBar(m_commanderId);
    // Restarts at zero on each refresh, then adds attack plus defence times the ship count for
    // each filled slot: 30 and 20 with 10 ships add 500. A slot whose model is unknown adds
    // nothing.
    m_combatValue = 0;
    for (const MSG_SHIPTEAM_BODY& slot : info->slots) {
        if (slot.shipCount <= 0) continue;
        ShipModelInfoEx* model = ships->GetShipModelInfo(slot.modelId, true);
        if (!model) continue;
        m_combatValue += (model->attackAssessment + model->defenceAssessment) * slot.shipCount;
    }
}

// Fills the bar if the commander's record is there. Otherwise it registers for 1507, once thanks
// to m_observing, and the handler calls back here. The registration stays until the row is
// destroyed, so later 1507 messages refresh the bar too.
void SEctypeMapFleetItem::fillExpBar(int64_t commanderId) {
    CCommanderCtrl* commanders = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
    MSG_RESP_COMMANDERINFO detail;
    if (!commanders->getCommanderDetailInfo(commanderId, detail, true)) {
        if (!m_observing) {
            engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SEctypeMapFleetItem::onRequestCommanderInfo),
                                                "1507");
            m_observing = true;
        }
        return;
    }
    const int max = commanders->getCommanderLevelMaxExp(detail.level, detail.cardType);
    // Without a positive maximum there is no scale to draw against, and the bar keeps its present
    // visibility.
    if (max <= 0 || !m_exp) return;
    m_exp->setMaxValue(max);
    m_exp->setValue(detail.exp);
    m_exp->UpdateBar(true);
    m_exp->setVisible(true);
}

void SEctypeMapFleetItem::onRequestCommanderInfo(engine::Object* message) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    // Twelve bytes are the 4 before the id plus the 8 of the id itself.
    if (!msg || !msg->getMsgData() || msg->GetMsgLength() < 12) return;
    int64_t id = 0;
    // Copied, since offset 4 need not be aligned for a 64-bit load.
    std::memcpy(&id, msg->getMsgData() + 4, sizeof(id));
    // Several rows can listen to 1507 at once; each takes only its own commander's message.
    if (id != m_commanderId) return;
    fillExpBar(id);
}

void SEctypeMapFleetItem::buttonClick() {
    if (!m_mark) return;
    // The state flips before the base class runs, because the list's callback reads IsSelected as
    // the new state and may undo it with setSelected(false).
    m_selected = !m_selected;
    m_mark->setVisible(m_selected);
    colourName();
    SScale9ButtonItemBase::buttonClick();
}
