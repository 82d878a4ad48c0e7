/*
 * Turns the static tables of an instance into the fleets and buildings standing on the tile map.
 * setViewType builds the NPC side and reads the player places, and setOwnerShip then lines up the
 * chosen player fleets on those places, so it does nothing until places have been read. Both fleet
 * lists hold their own reference to each ShipTeam besides the one the map takes as parent. The map
 * can be absent when loading failed, which is why the code tests it before adding children. A tap
 * searches both lists for the fleet under the finger.
 */
#include "UI/Dialog/BattleHub/SEctypeMapView.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Home/Kv2Build.h"
#include "UI/SpacePort/ShipTeam.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TileLayer.h"

namespace {

SourceCtrl* source() {
    return SourceCtrl::shareSourceCtrl();
}

// Text that is not a number reads as 0, because atoi reports no error.
int attrInt(unsigned slot, int id, const char* key) {
    return std::atoi(source()->FindAttribute(slot, id, key));
}

// Bounded, terminated copy of a text into a fixed field.
void copyName(char* field, size_t size, const std::string& text) {
    std::memset(field, 0, size);
    // The zero fill above supplies the terminator: a field of 32 bytes takes at most 31 bytes of
    // text, and the last byte stays 0.
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// Team entries name a model, while level and storage belong to the body, so each entry needs this
// step before bodyValue can be asked.
int bodyOfModel(int model) {
    return attrInt(StaticTableSlot::ShipModel, model, "BodyId");
}

int bodyValue(int body, const char* key) {
    return std::atoi(source()->FindAttributeBySecond(StaticTableSlot::ShipBody, body, key));
}

}  // namespace

// ---- the view ----

SEctypeMapView* SEctypeMapView::create(int priority, const AttributeMap& attributes) {
    return made(new SEctypeMapView(priority), attributes);
}

SEctypeMapView::SEctypeMapView(int priority) : SpaceMapView(priority) {}

SEctypeMapView::~SEctypeMapView() = default;

bool SEctypeMapView::init() {
    if (!DragView::init()) return false;
    // A map that fails to load does not fail the view: it is still created, only without a map,
    // and the star-gate and placing steps are skipped.
    if (!loadMap("SEctypeMapView::init()")) return true;
    if (m_starGateLayer) m_starGateLayer->setVisible(false);
    placeMap();
    return true;
}

void SEctypeMapView::onEnter() {
    DragView::onEnter();
    engine::Node* map = getMap();
    if (m_starGateLayer && readStarGate() && map) {
        // The holder is created once and emptied on later entries, so entering the stage again
        // does not stack a second set of star gates on the first.
        if (!m_starGateHolder) {
            m_starGateHolder = engine::Node::create();
            map->addChild(m_starGateHolder);
        } else {
            m_starGateHolder->removeAllChildren(true);
        }
        fillStarGates(m_starGateHolder, m_starGateLayer);
    }
    addBackground();
    // The returned state is kept so that the HUD can be put back when the view leaves.
    m_savedHudVisible = enterFullScreen();
}

// ---- content ----

void SEctypeMapView::setViewType(int /*kind*/, int ectypeId) {
    EctypeMapItems items;
    const EctypeRead read = readEctypeItems(ectypeId, items);
    ENGINE_ASSERT(read != kEctypeMissing, "Ectype not find");
    if (read != kEctypeRead) return;
    engine::Node* map = getMap();
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    // Summed in 64 bits over all teams and clamped only when stored, so large assessments times
    // large counts do not wrap on the way.
    long long combat = m_npcCombatValue;
    for (const AttributeMap& item : items.shipTeams) {
        const int teamId = itemInt(item, "ShipTeamID");
        const int commander = attrInt(StaticTableSlot::ShipTeam, teamId, "CommanderId");
        const int skill = attrInt(StaticTableSlot::NPCCommander, commander, "Skill");
        MSG_RESP_GALAXYSHIP_TEMP fleet;
        MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP fight;
        fleet.fleetId = teamId;
        fleet.bodyId = -1;
        // A body id of -1 marks a slot without ships; the entry loop overwrites just the slots the
        // team uses.
        for (int16_t& b : fleet.bodyIds) b = -1;
        fleet.cardId = static_cast<int16_t>(skill);
        fleet.direction = static_cast<uint8_t>(attrInt(StaticTableSlot::ShipTeam, teamId, "Direction"));
        fleet.x = static_cast<int8_t>(itemInt(item, "PosX"));
        fleet.y = static_cast<int8_t>(itemInt(item, "PosY"));
        fleet.owner = 0;
        fight.extra444[0] = static_cast<uint8_t>(attrInt(StaticTableSlot::ShipTeam, teamId, "AttackObjInterval"));
        fight.extra444[1] = static_cast<uint8_t>(attrInt(StaticTableSlot::ShipTeam, teamId, "AttackObj"));
        fight.extra444[3] = static_cast<uint8_t>(attrInt(StaticTableSlot::NPCCommander, commander, "CardLevel"));
        copyName(fight.commanderName, sizeof(fight.commanderName),
                 source()->FindAttribute(StaticTableSlot::NPCCommander, commander, "Name"));

        int best = 0;
        long long he3 = 0, total = 0;
        for (const TeamEntry& e :
             teamEntries(source()->FindAttribute(StaticTableSlot::ShipTeam, teamId, "TeamInfo"))) {
            const int slot = e.slot, model = e.model, count = e.count;
            const int body = bodyOfModel(model);
            const int level = bodyValue(body, "ShowLevel");
            const int storage = bodyValue(body, "Storage");
            // The fleet is shown with the body of the highest ShowLevel. The comparison is strict,
            // so levels 3, 5, 5 choose the second entry, and a fleet whose levels are all 0 keeps
            // bodyId -1.
            if (level > best) {
                best = level;
                fleet.bodyId = static_cast<int16_t>(body);
            }
            total += count;
            // Cargo is storage per ship times ship count: 50 ships with storage 200 add 10000. The
            // sum also becomes the capacity below, so an NPC fleet starts full.
            he3 += static_cast<long long>(storage) * count;
            fight.slots[slot].modelId = model;
            fight.slots[slot].bodyId = body;
            fight.slots[slot].shipCount = count;
            fight.shields[slot] = 100;
            fleet.bodyIds[slot] = static_cast<int16_t>(body);
            // A model without info adds nothing to the combat value but still fills its slot.
            // Otherwise attack and defence are added and multiplied by the count: (30 + 20) * 100
            // gives 5000.
            if (ShipModelInfoEx* info = ships->GetShipModelInfo(model, true))
                combat += (static_cast<long long>(info->defenceAssessment) + info->attackAssessment) * count;
        }
        fleet.number = static_cast<int32_t>(std::clamp<long long>(total, INT_MIN, INT_MAX));
        fight.cargo = static_cast<int32_t>(std::clamp<long long>(he3, INT_MIN, INT_MAX));
        fight.cargoCapacity = fight.cargo;
        fight.extra444[2] = static_cast<uint8_t>(attrInt(StaticTableSlot::NPCCommander, commander, "Level"));
        fight.value440 = static_cast<int16_t>(skill);
        fight.fleetId = teamId;
        copyName(fight.fleetName, sizeof(fight.fleetName),
                 source()->FindAttribute(StaticTableSlot::ShipTeam, teamId, "TeamName"));
        copyName(fight.ownerName, sizeof(fight.ownerName),
                 source()->FindAttribute(StaticTableSlot::ShipTeam, teamId, "TeamOwner"));

        ShipTeam* team = ShipTeam::createWithData(fleet);
        if (!team) continue;
        team->setShipTeamDetailData(fight);
        team->setDetailMode(ShipTeam::kOtherSide, true);
        team->setPosition(cellPoint(fleet.x, fleet.y));
        // This reference belongs to m_otherShips and keeps the pointer valid apart from the map's
        // child list; whoever takes the team out of the list has to release it.
        team->retain();
        m_otherShips.push_back(team);
        if (map) map->addChild(team);
    }
    m_npcCombatValue = static_cast<int>(std::clamp<long long>(combat, INT_MIN, INT_MAX));

    readPlayerPlaces(items);

    for (const AttributeMap& item : items.builds) {
        Kv2Build* build = addBuild(std::make_unique<MSG_RESP_BUILDINFO_TEMP>(ectypeBuildRecord(item)));
        if (!build) continue;
        if (engine::Sprite* sprite = build->getBuildingSprite()) sprite->setOpacity(kBuildingOpacity);
        // The back of m_buildRecords is taken as the record of the building just added, so this
        // test must come before another addBuild. Type 13 is shifted along y by half a tile,
        // rounded down: a tile height of 65 gives 32.
        if (m_buildRecords.back()->type == 13)
            build->setPosition(build->getPosition() + engine::Vec2(0, static_cast<float>(m_tileHeight / 2)));
    }
}

ShipTeam* SEctypeMapView::findOwn(int64_t teamId) const {
    for (ShipTeam* t : m_ownShips)
        if (t->getTeamID() == teamId) return t;
    return nullptr;
}

// Works in two passes that share the place counter. The first keeps wanted fleets, closes them up
// from the first place and drops the rest; the second gives the remaining places to new ids. With
// A, B, C shown, three places and ids B, D, fleet B moves to place 0, A and C go, and D gets place
// 1. Kept fleets stay in their old order, not that of teamIds.
void SEctypeMapView::setOwnerShip(const std::vector<int64_t>& teamIds) {
    if (m_playerPlaces.empty()) return;
    size_t place = 0;
    for (auto it = m_ownShips.begin(); it != m_ownShips.end();) {
        ShipTeam* t = *it;
        const bool wanted = std::find(teamIds.begin(), teamIds.end(), t->getTeamID()) != teamIds.end();
        if (wanted && place < m_playerPlaces.size()) {
            t->setPosition(m_playerPlaces[place++]);
            ++it;
        } else {
            t->removeFromParentAndCleanup(true);
            // Gives back the reference taken when the team was put into the list; removing it from
            // the map drops only the parent's.
            t->release();
            it = m_ownShips.erase(it);
        }
    }
    if (place >= m_playerPlaces.size()) return;
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    engine::Node* map = getMap();
    for (int64_t id : teamIds) {
        if (place >= m_playerPlaces.size()) break;
        MSG_RESP_GALAXYSHIP_TEMP* home = ships->GetOwnerTeamInfo(id);
        // Unknown ids and fleets already shown use up no place. As new teams are pushed to the
        // list at once, an id given twice is also caught here.
        if (!home || findOwn(id)) continue;
        // The owner field is changed on a copy, so the player's own fleet record stays as it was.
        MSG_RESP_GALAXYSHIP_TEMP copy = *home;
        copy.owner = 2;
        ShipTeam* team = ShipTeam::createWithData(copy);
        if (!team) continue;
        if (MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* fight = ships->GetTeamDetailDataByID(id)) {
            team->setShipTeamDetailData(*fight);
            team->setDetailMode(ShipTeam::kOwnSide, true);
        }
        team->setPosition(m_playerPlaces[place++]);
        team->showUpAnim();
        team->retain();
        m_ownShips.push_back(team);
        if (map) map->addChild(team);
    }
}

void SEctypeMapView::clearNpcShip() {
    removeAll(m_otherShips);
    m_npcCombatValue = 0;
}

// ---- touches ----

void SEctypeMapView::ccTouchesBegan(const std::vector<engine::Touch*>& touches) {
    DragView::ccTouchesBegan(touches);
}

void SEctypeMapView::ccTouchesMoved(const std::vector<engine::Touch*>& touches) {
    DragView::ccTouchesMoved(touches);
}

void SEctypeMapView::ccTouchesEnded(const std::vector<engine::Touch*>& touches) {
    DragView::ccTouchesEnded(touches);
    // A drag moves the map and must not open a dialog when the finger lifts.
    if (isMoved() || touches.empty()) return;
    engine::Touch* touch = touches.front();
    // NPC fleets are tested first, so they win where frames overlap, and the return makes one tap
    // open one dialog at most.
    for (const std::vector<ShipTeam*>* list : {&m_otherShips, &m_ownShips})
        for (ShipTeam* t : *list)
            if (t->touchInFrameRect(touch)) {
                ForceUI_ShowFleetModifyPage(t, true);
                return;
            }
}

engine::Node* SEctypeMapViewFactory::createControl(int priority, AttributeMap& attributes) {
    return SEctypeMapView::create(priority, attributes);
}
