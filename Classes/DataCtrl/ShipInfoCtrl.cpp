/*
 * Turns the server's ship records into the client's stores of fleets, build orders, home stock,
 * designs, blueprints and upgrades, and answers queries on them. DealMsg limits the length to the
 * size in the head and passes the record to a handler, which checks the length before it changes a
 * store. One fleet can have copies in the galaxy, home and own maps, besides its details and
 * battle view, so a change has to reach each copy concerned. Designs get their numbers from the
 * static tables through CalcShipModelValue, and blueprint lists are rebuilt when the active
 * blueprints change.
 */
#include "DataCtrl/ShipInfoCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/RecordCount.h"
#include "DataCtrl/TechInfoCtrl.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/Clock.h"
#include "engine/Log.h"

using msgfield::read16;
using msgfield::read32;
using msgfield::read64;

namespace {

// The message table, in registration order.
const int kShipMsgIds[] = {1310, 1314, 1312, 1367, 1315, 1374, 1301, 1303, 1304, 1345, 1356,
                           1370, 1308, 1369, 1377, 1379, 1340, 1372, 1336, 1358, 1360, 1319,
                           1317, 1321, 1365, 1341, 1323, 1343, 1339, 1329, 1352, 1333, 1916,
                           1408, 1518, 1135, 1951, 3052, 3051, 3053, 1204, 1238, 1347, 1382};
// Adding or dropping an id stops the build until this number is changed too. A new id also needs a
// case in DealMsg, or it ends in the default branch.
static_assert(sizeof(kShipMsgIds) / sizeof(kShipMsgIds[0]) == 44, "ship message table");

// The stride of the fleet lists in the records: entry i lies at the list's start plus i times this
// size.
constexpr int kFleetEntrySize = static_cast<int>(sizeof(MSG_RESP_GALAXYSHIP_TEMP));

// The entries of a counted list that the record's length holds.
int entriesHeld(const char* method, int count, int length, int first, int entrySize) {
    // Only whole entries count: a length of 45 with 8-byte entries from 12 leaves 33 bytes, room
    // for 4. A record that ends before the list has room for none.
    const int room = length > first ? (length - first) / entrySize : 0;
    if (count < 0) count = 0;
    // The count comes from the record and drives the callers' read loops, so one above the room
    // would read past the data. A negative count becomes 0 without a log line.
    if (count > room) {
        engine::Log::print("ShipInfoCtrl::%s() count %d, record holds %d", method, count, room);
        count = room;
    }
    return count;
}

MSG_RESP_GALAXYSHIP_TEMP fleetAt(const unsigned char* data) {
    MSG_RESP_GALAXYSHIP_TEMP entry;
    // The entry is copied out byte by byte because its place in the record need not suit the
    // alignment of its 64-bit fields.
    std::memcpy(static_cast<void*>(&entry), data, sizeof(entry));
    return entry;
}

// Copies min(length, size of the store) bytes over a zeroed store.
template <typename R>
void copyRecord(R& store, const unsigned char* data, int length) {
    // The length is compared as size_t, where a negative value would turn huge, so it is raised to
    // 0 first.
    const size_t n = std::min(static_cast<size_t>(length < 0 ? 0 : length), sizeof(R));
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&store);
    // The zero fill also wipes what R's constructor set, so fields past the end of a short record
    // read as 0 and not as the type's defaults.
    std::memset(bytes, 0, sizeof(R));
    std::memcpy(bytes, data, n);
}

// The array is taken by reference so that N is its real size; a pointer would not compile here. A
// name that fills the whole field loses its last character.
template <size_t N>
void terminate(char (&textField)[N]) {
    textField[N - 1] = '\0';
}

int64_t homeGalaxyId() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->homeId;
}

std::string key(long long id) {
    // Each map keyed by an id uses this text form. DelShipNum and DelShipModel call i64toa
    // directly and so reach the same entries.
    return ZurEvadi::i64toa(id);
}

template <typename Map>
typename Map::mapped_type* findIn(Map& map, long long id) {
    // A plain find, so a query for an unknown id adds no empty entry as operator[] would. The
    // pointer leads into the map and ends when the entry is erased.
    auto it = map.find(key(id));
    return it == map.end() ? nullptr : &it->second;
}

std::string text(const char* s) {
    // Building a std::string from null is undefined, so a null attribute becomes an empty text,
    // which atoi then reads as 0.
    return s ? std::string(s) : std::string();
}

// The first learned id of the same "GroupID" decides: learned when its
// "GroupLV" is at least the asked one's.
bool learnedInGroup(unsigned slot, int id, const std::vector<int32_t>& learned) {
    if (id < 0) return false;  // "-1": the item names no design
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const std::string group = text(source->FindAttributeBySecond(slot, id, "GroupID"));
    const int level = std::atoi(text(source->FindAttributeBySecond(slot, id, "GroupLV")).c_str());
    // The search ends at the first id of the group, so the order of the list matters when a group
    // has more than one. The upgrade-complete handler erases the old id before it adds the next
    // one. With level 2 asked and level 3 known the answer is true; with level 1 known it is
    // false.
    for (int32_t known : learned) {
        if (text(source->FindAttributeBySecond(slot, known, "GroupID")) != group) continue;
        return std::atoi(text(source->FindAttributeBySecond(slot, known, "GroupLV")).c_str()) >= level;
    }
    return false;
}

}  // namespace

ShipInfoCtrl::ShipInfoCtrl() {
    // Gives the counters and the -1 markers their start values. In a constructor the call runs
    // this class's clear, not that of a derived class.
    clear();
}

ShipInfoCtrl::~ShipInfoCtrl() {
    clear();
}

void ShipInfoCtrl::Init() {
    AddMsg(kShipMsgIds, static_cast<int>(sizeof(kShipMsgIds) / sizeof(kShipMsgIds[0])));
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
    // The blueprint levels come from the static table and not from the server, so they are built
    // here once and clear leaves them in place.
    generateShipBlueprintDependMap();
}

void ShipInfoCtrl::clear() {
    m_ownModels.clear();
    m_fleetSupply.clear();
    m_homeStock.clear();
    m_deletedModels.clear();
    m_learnedBodies.clear();
    m_learnedParts.clear();
    m_holdGalaxies.clear();
    m_jumpRecords.clear();
    m_homeFleets.clear();
    m_ownFleets.clear();
    m_pvpFleets.clear();
    m_activeBlueprints.clear();
    m_orderCapacity = 0;
    m_productionExtra = 0;
    m_upgradePercent = 0;
    m_newBlueprint = false;
    // -1 stands for none in this group of amounts and ids, while the capacities and percentages
    // above start at 0.
    m_lastBuildAmount = -1;
    m_lastBuildModel = -1;
    m_lastScrappedModel = -1;
    m_pvpGalaxy = -1;
    m_gotoTargetFleet = -1;
    // The formation record is freed, not emptied. Until a formation is stored or received again,
    // getValidTeamModelNum gives 0 and getTeamModel gives null.
    m_teamModels.reset();
    m_buildQueue.clear();
    m_bodyUpgrades.clear();
    m_partUpgrades.clear();
    CModuleBase::clear();
}

void ShipInfoCtrl::SendClientMessage(int id) {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(id);
}

void ShipInfoCtrl::DealMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    // The cast gives null both for a null object and for one that is not an SMessage, so both end
    // here.
    if (msg == nullptr) return;
    // A replayed battle stores nothing here but the galaxy fleets the battle
    // map shows (and empties when it leaves).
    if (msg->isReplay() && msg->GetMsgIDInt() != 1336) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    // The handlers see the smaller of this length and the size in the head: 200 bytes with a head
    // that says 120 are treated as 120. Data shorter than a head keeps its length and is left to
    // the handlers' own length checks.
    int length = msg->GetMsgLength();
    // Read no further than the head's size says.
    if (data != nullptr && length >= msgfield::kHeadSize)
        length = std::min<int>(length, msgfield::readU16(data));
    switch (msg->GetMsgIDInt()) {
        case 1340:
            do_MSG_SHIPTEAMHOLDGALAXY(data, length);
            break;
        case 1372:
            do_MSG_RESP_SHIPTEAMINFO(data, length);
            break;
        case 1336:
            do_MSG_RESP_GALAXYSHIP(data, length);
            break;
        case 1358:
            do_MSG_RESP_JUMPGALAXYSHIP(data, length);
            break;
        case 1360:
            engine::Log::print("-------->resp ship go to resource star<------------");
            break;
        case 1317:
            do_MSG_RESP_CREATESHIPTEAM(data, length);
            break;
        case 1321:
            do_MSG_RESP_EDITSHIPTEAM(data, length);
            break;
        case 1341:
            do_MSG_RESP_DELSHIPTEAMBROADCAST(data, length);
            break;
        case 1323:
            do_MSG_RESP_MOVESHIPTEAM(data, length);
            break;
        case 1339:
            do_MSG_RESP_DIRECTIONSHIPTEAM(data, length);
            break;
        case 1329:
            do_MSG_RESP_LOADSHIPTEAM(data, length);
            break;
        case 1352:
            engine::Log::print("-------->resp all ship team load goods<------------");
            break;
        case 1333:
            do_MSG_RESP_UNLOADSHIPTEAM(data, length);
            break;
        case 1408:
            do_MSG_RESP_VIEWJUMPSHIPTEAM(data, length);
            break;
        case 1951:
            do_MSG_RESP_OPPONENT_GALAXYSHIP(data, length);
            break;
        case 1347:
            do_MSG_RESP_FROMRESOURCESTARTOHOME(data, length);
            break;
        case 1382:
            do_MSG_RESP_ALLGALAXYSHIP(data, length);
            break;
        case 1314:
            do_MSG_RESP_CREATESHIPINFO(data, length);
            break;
        case 1310:
            do_MSG_RESP_CREATESHIP(data, length);
            break;
        case 1312:
            do_MSG_RESP_CANCELSHIP(data, length);
            break;
        case 1367:
            do_MSG_RESP_SPEEDSHIP(data, length);
            break;
        case 1315:
            do_MSG_RESP_SHIPCREATINGCOMPLETE(data, length);
            break;
        case 1319:
            do_MSG_RESP_ARRANGESHIPTEAM(data, length);
            break;
        case 1365:
            engine::Log::print("-------->resp destroy ship<------------");
            break;
        case 1374:
            do_MSG_RESP_TEAMMODELINFO(data, length);
            break;
        case 1369:
            do_MSG_RESP_SHIPBODYUPGRADEINFO(data, length);
            break;
        case 1356:
            do_MSG_RESP_SHIPBODYUPGRADE(data, length);
            break;
        case 1345:
            do_MSG_RESP_SPEEDSHIPBODYUPGRADE(data, length);
            break;
        case 1370:
            do_MSG_RESP_SHIPBODYUPGRADECOMPLETE(data, length);
            break;
        case 1377:
            engine::Log::print("-------->resp union flag ship<------------");
            break;
        case 1379:
            engine::Log::print("-------->resp upgrade flag ship<------------");
            break;
        case 1301:
            do_MSG_RESP_CREATESHIPMODEL(data, length);
            break;
        // 1303 and 1304 share one layout; the flag chooses between the player's designs and the
        // deleted ones.
        case 1303:
            do_MSG_RESP_SHIPMODELINFO(data, length, false);
            break;
        case 1304:
            do_MSG_RESP_SHIPMODELINFO(data, length, true);
            break;
        case 1916:
            do_MSG_RESP_TRADESHIPMODELINFO(data, length);
            break;
        case 1308:
            do_MSG_RESP_SHIPBODYINFO(data, length);
            break;
        case 3052:
            do_MSG_RESP_SHIPMODELS(data, length);
            break;
        case 3051:
            do_MSG_RESP_SHIPMODELCREATE(data, length);
            break;
        // Nothing of this record is read, so its length does not matter.
        case 3053:
            m_newBlueprint = true;
            break;
        // 1204 is checked against the player's home galaxy, while 1238 is taken without that
        // check.
        case 1204:
            do_MSG_RESP_BUILDCOMPLETE(data, length, true);
            break;
        case 1238:
            do_MSG_RESP_BUILDCOMPLETE(data, length, false);
            break;
        default:  // 1343, 1518 and 1135 change nothing here
            break;
    }
}

bool ShipInfoCtrl::DelShipNum(long long designId, int count) {
    auto it = m_homeStock.find(ZurEvadi::i64toa(designId));
    if (it == m_homeStock.end()) return false;
    // The count is widened before it is negated, as the smallest int has no positive counterpart
    // in 32 bits.
    const int32_t left = RecordCount::add("ShipInfoCtrl::DelShipNum", it->second.shipCount, -int64_t{count});
    it->second.shipCount = left;
    // Stock entries that run out are erased, even when more was taken than was there: 5 ships less
    // 8 gives -3, the entry goes and the call still returns true.
    if (left < 1) m_homeStock.erase(it);
    return true;
}

void ShipInfoCtrl::DealTeamModelChange(const TeamModel& model, int slot, int operation) {
    // Operation 1 deletes the formation in the slot and ignores the model; other values store the
    // model there.
    if (operation != 1) {
        setTeamModel(slot, model);
        return;
    }
    const int count = getValidTeamModelNum();
    // This check also covers a missing formation record: the count is then 0, no slot passes, and
    // m_teamModels is not touched below.
    if (slot < 0 || slot >= count) {
        engine::Log::print("ShipInfoCtrl::DealTeamModelChange() no formation in slot %d of %d", slot, count);
        return;
    }
    // The later formations move up one slot; the freed last slot is empty.
    for (int i = slot; i + 1 < count; ++i) m_teamModels->models[i] = m_teamModels->models[i + 1];
    // Deleting slot 1 of 4 moves slots 2 and 3 to 1 and 2, blanks slot 3 and leaves a count of 3.
    m_teamModels->models[count - 1] = TeamModel();
    m_teamModels->count = count - 1;
}

void ShipInfoCtrl::setTeamModel(int slot, const TeamModel& model) {
    if (!m_teamModels) m_teamModels = std::make_unique<MSG_RESP_TEAMMODELINFO>();
    const int count = getValidTeamModelNum();
    // The slots in use have no gaps. With 3 formations, slots 0 to 2 are replaced, slot 3 appends,
    // and slot 4 is ignored without a log line. A full record takes replacements but no new slot.
    if (slot < 0 || slot > count || slot >= MSG_RESP_TEAMMODELINFO::kCapacity) return;
    if (slot == count) m_teamModels->count = count + 1;
    m_teamModels->models[slot] = model;
}

int ShipInfoCtrl::getValidTeamModelNum() const {
    if (!m_teamModels) return 0;
    // The stored count is limited at each read, so the callers' slot checks hold against the array
    // whatever value the record carries.
    const int32_t count = m_teamModels->count;
    if (count < 0) return 0;
    return count > MSG_RESP_TEAMMODELINFO::kCapacity ? MSG_RESP_TEAMMODELINFO::kCapacity : count;
}

const TeamModel* ShipInfoCtrl::getTeamModel(int slot) const {
    if (slot < 0 || slot >= getValidTeamModelNum()) return nullptr;
    // The pointer leads into the shared record: after a delete in DealTeamModelChange the same
    // address may hold the following formation, so it should not be kept across changes.
    return &m_teamModels->models[slot];
}

int ShipInfoCtrl::DelShipModel(long long designId) {
    const std::string key = ZurEvadi::i64toa(designId);
    auto it = m_ownModels.find(key);
    if (it == m_ownModels.end()) return 0;
    // The design is kept among the deleted ones, so GetShipModelInfo can still answer for ships
    // that carry its id. The copy must come before the erase, which ends the iterator.
    m_deletedModels[key] = it->second;
    m_ownModels.erase(it);
    return 1;
}

ShipModelInfoEx* ShipInfoCtrl::GetShipModelInfo(long long modelId, bool recompute) {
    if (modelId == -1) return nullptr;
    const std::string k = key(modelId);
    ShipModelInfoEx* found = nullptr;
    // The loop runs through all five maps without a break, so the last one that has the id wins: a
    // design both in m_ownModels and in m_systemModels is answered from m_systemModels. Changing
    // the order of this list changes the answer.
    for (auto* models :
         {&m_ownModels, &m_deletedModels, &m_tradeModels, &m_allianceModels, &m_systemModels}) {
        auto it = models->find(k);
        if (it != models->end()) found = &it->second;
    }
    if (found) {
        // This brings back the plain table values, costs included, so a cut made by
        // CheckBulidValue must be applied again afterwards.
        if (recompute) CalcShipModelValue(*found, false);
        return found;
    }
    // An id that no map holds is built from the ship model table and stored with the alliance
    // designs, so a query can add an entry. Null is returned for -1 alone.
    AddCorpsShipModelInfo(modelId);
    return &m_allianceModels[k];
}

void ShipInfoCtrl::requestShipteamInfo(long long fleetId) {
    int64_t galaxy = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->homeId;
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    // The home galaxy is asked unless the player is visiting and the fleet is not a home one.
    // While visiting, a home fleet is still asked for at home, so m_homeFleets must be up to date
    // before this call.
    if (map->isVisiting && m_homeFleets.count(ZurEvadi::i64toa(fleetId)) == 0) galaxy = map->viewGalaxyId;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SHIPTEAMINFO(galaxy, fleetId);
}

bool ShipInfoCtrl::AddShipBodyId(int hullId) {
    // Ids are appended without a check for duplicates or for an older level of the same group.
    m_learnedBodies.push_back(hullId);
    return true;
}

bool ShipInfoCtrl::AddShipPartId(int partId) {
    m_learnedParts.push_back(partId);
    return true;
}

bool ShipInfoCtrl::IsLearnBody(int bodyId) {
    return learnedInGroup(StaticTableSlot::ShipBody, bodyId, m_learnedBodies);
}

bool ShipInfoCtrl::IsLearnPart(int partId) {
    return learnedInGroup(StaticTableSlot::ShipPart, partId, m_learnedParts);
}

void ShipInfoCtrl::CheckShipModelInfoEx(int techId, int level, bool isNew) {
    if (techId != 104) return;
    // A level of 0 is ignored unless the tech is reported as new.
    if (!isNew && level < 1) return;
    const char* percent = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::BuildingTech, 104,
                                                                       level, "DecreaseShipMetalConsume");
    // The costs follow the level: back to the table costs first, so a repeated
    // report does not cut them again.
    for (auto& entry : m_ownModels) CalcShipModelValue(entry.second, false);
    // An attribute that is not found reads as 0 percent, which leaves the costs at the table
    // values just restored.
    CheckBulidValue(std::atoi(text(percent).c_str()));
}

void ShipInfoCtrl::CheckBulidValue(int percent) {
    for (auto& entry : m_ownModels) {
        ShipModelInfoEx& m = entry.second;
        // With 10 percent, 90 is kept: a price of 255 becomes 90 * 255 / 100 = 229, the fraction
        // dropped. The 64-bit factor keeps the product from overflowing. The cut works on the
        // present values, so a second call would cut again, to 206.
        const int64_t kept = 100 - int64_t{percent};
        m.Money = RecordCount::held<int32_t>("ShipInfoCtrl::CheckBulidValue", kept * m.Money / 100);
        m.He3 = RecordCount::held<int32_t>("ShipInfoCtrl::CheckBulidValue", kept * m.He3 / 100);
        m.Metal = RecordCount::held<int32_t>("ShipInfoCtrl::CheckBulidValue", kept * m.Metal / 100);
    }
}

void ShipInfoCtrl::generateShipBlueprintDependMap() {
    m_blueprintDepend.clear();
    SecondPropertyMap& rows =
        SourceCtrl::shareSourceCtrl()->GetAllSecondProperty(StaticTableSlot::ShipBlueprint, 0);
    for (const auto& row : rows) {
        if (row.second == nullptr) continue;
        const PropertyMap& attrs = *row.second;
        auto depend = attrs.find("Dependbuilding");
        auto groupLv = attrs.find("GroupLV");
        auto groupId = attrs.find("GroupID");
        // A row needs all three attributes to be placed; one that lacks any of them is left out of
        // the map.
        if (depend == attrs.end() || groupLv == attrs.end() || groupId == attrs.end()) continue;
        std::vector<std::string> pieces;
        ZurEvadi::split(depend->second, ":", pieces);
        // The building level is the second piece of the text: "10:3" gives 3. A text with fewer
        // than two pieces has no level, and the row is skipped.
        if (pieces.size() < 2) continue;
        const SShipBlueprintLvMeta meta = {row.first, std::atoi(groupLv->second.c_str()),
                                           std::atoi(groupId->second.c_str()), std::atoi(pieces[1].c_str()),
                                           false};
        // Rows are grouped under the level that opens them. A new row marks the lower levels of
        // its group already stored under the same building level; it is not compared with other
        // building levels.
        std::vector<SShipBlueprintLvMeta>& level = m_blueprintDepend[meta.buildingLevel];
        for (SShipBlueprintLvMeta& other : level)
            if (other.groupId == meta.groupId && other.groupLevel < meta.groupLevel) other.superseded = true;
        level.push_back(meta);
    }
}

void ShipInfoCtrl::requestUpdateBlueprintIDVector() {
    // Works from the blueprints already held and sends no request itself.
    loadBlueprintList();
}

void ShipInfoCtrl::loadBlueprintList() {
    m_readyBlueprints.clear();
    m_lockedBlueprints.clear();
    const int level = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(10);
    std::vector<int32_t> opened;
    for (const auto& byLevel : m_blueprintDepend) {
        for (const SShipBlueprintLvMeta& meta : byLevel.second) {
            // The base row of a group, level 0, stands for the whole group here, so a group gives
            // at most one entry per base row to the two lists.
            if (meta.groupLevel != 0) continue;
            // The bound is inclusive: a blueprint for building level 3 opens at level 3. Until
            // then it is listed as locked, whatever is active in its group.
            if (level < meta.buildingLevel)
                m_lockedBlueprints.push_back(meta.blueprintId);
            else
                opened.push_back(meta.blueprintId);
        }
    }
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    for (int32_t id : opened) {
        const std::string group =
            text(source->FindAttributeBySecond(StaticTableSlot::ShipBlueprint, id, "GroupID"));
        const int active = getSameGroupActiveBlueprint(group);
        // With nothing active in the group, the base blueprint itself is on offer.
        if (active == -1) {
            m_readyBlueprints.push_back(id);
            continue;
        }
        const int next = std::atoi(
            text(source->FindAttributeBySecond(StaticTableSlot::ShipBlueprint, active, "Next")).c_str());
        // Otherwise the one after the active blueprint is offered: with base 5, active 6 and a
        // "Next" of 7, the list gets 7. A "Next" of -1 ends the chain, and the group is then on
        // neither list.
        if (next != -1) m_readyBlueprints.push_back(next);
    }
}

void ShipInfoCtrl::pushActiveBlueprint(int blueprintId) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const std::string group =
        text(source->FindAttributeBySecond(StaticTableSlot::ShipBlueprint, blueprintId, "GroupID"));
    for (int32_t& active : m_activeBlueprints) {
        if (text(source->FindAttributeBySecond(StaticTableSlot::ShipBlueprint, active, "GroupID")) == group) {
            // The new level takes the place of the group's active one, so the list keeps its order
            // and the group does not get a second entry. getSameGroupActiveBlueprint returns the
            // first match and would otherwise still find the old level.
            active = blueprintId;
            return;
        }
    }
    m_activeBlueprints.push_back(blueprintId);
}

int ShipInfoCtrl::getSameGroupActiveBlueprint(const std::string& group) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    for (int32_t active : m_activeBlueprints)
        if (text(source->FindAttributeBySecond(StaticTableSlot::ShipBlueprint, active, "GroupID")) == group)
            return active;
    // -1 tells loadBlueprintList that the group has no active blueprint.
    return -1;
}

bool ShipInfoCtrl::isActiveBlueprint(int blueprintId) const {
    return std::find(m_activeBlueprints.begin(), m_activeBlueprints.end(), blueprintId) !=
           m_activeBlueprints.end();
}

std::vector<ShipInfoCtrl::SShipBlueprintLvMeta> ShipInfoCtrl::getBuildingLvOpendBlueprint(int level) const {
    auto it = m_blueprintDepend.find(level);
    return it == m_blueprintDepend.end() ? std::vector<SShipBlueprintLvMeta>() : it->second;
}

int ShipInfoCtrl::getShipBlueprintPropsId(int blueprintId) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // The item is found in two steps: the blueprint's row in the ship model table names a body,
    // and the body's row names the item. A missing value reads as 0 at either step.
    const int body =
        std::atoi(text(source->FindAttribute(StaticTableSlot::ShipModel, blueprintId, "BodyId")).c_str());
    return std::atoi(text(source->FindAttributeBySecond(StaticTableSlot::ShipBody, body, "PropsId")).c_str());
}

int ShipInfoCtrl::getShipPartPropsId(int partId) {
    return std::atoi(text(SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::ShipPart,
                                                                               partId, "PropsId"))
                         .c_str());
}

std::vector<SShipBlueprintPartMeta> ShipInfoCtrl::getShipBlueprintPartVector(int blueprintId) {
    std::vector<SShipBlueprintPartMeta> needs;
    PropertyMap& row =
        SourceCtrl::shareSourceCtrl()->findTechAttributeMap(StaticTableSlot::ShipModel, blueprintId);
    if (row.empty()) return needs;
    std::vector<std::string> items;
    ZurEvadi::split(BaseXMLReader::GetProps(row, "PartInfo", ""), ",", items);
    std::map<int, int> counts;
    // Repeated parts are counted together: "3,3,7" needs part 3 twice and part 7 once. The map
    // also puts the needs in ascending part id.
    for (const std::string& item : items) ++counts[std::atoi(item.c_str())];
    for (const auto& c : counts) {
        SShipBlueprintPartMeta need;
        need.partId = c.first;
        need.propsId = getShipPartPropsId(c.first);
        need.count = c.second;
        needs.push_back(need);
    }
    return needs;
}

void ShipInfoCtrl::deleteShipblureprintProps(int propsId, int count) {
    if (count <= 0) return;
    PropsInfoCtrl* props = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl();
    int missing = count;
    // The count is passed as a variable because its value after the call decides what follows: it
    // is read as the number that whole items did not cover.
    props->DelPropsCount(propsId, missing);
    if (missing <= 0) return;
    // The rest is paid in fragments: 2 items missing at 10 fragments each take 20. A product of 0
    // ends the call below.
    const int64_t wanted = static_cast<int64_t>(missing) * props->getNeedRelateFragmentCount(propsId);
    if (wanted <= 0) return;
    // The product is computed in 64 bits and held at the largest int, since the call below takes
    // an int.
    int fragments =
        wanted > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(wanted);
    props->DelPropsCount(props->getRelateFragmentPropsId(propsId), fragments);
}

namespace {

// The blueprint row of an id, or null; silent.
const PropertyMap* blueprintRow(int blueprintId) {
    for (auto& first : SourceCtrl::shareSourceCtrl()->GetAllSecondProperty(StaticTableSlot::ShipBlueprint)) {
        // An id may lie under any first key, so each group of the table is tried, and a null row
        // counts as not found.
        auto it = first.second.find(blueprintId);
        if (it != first.second.end() && it->second != nullptr) return it->second;
    }
    return nullptr;
}

}  // namespace

int ShipInfoCtrl::blueprintChainEnd(int blueprintId, const char* link) {
    // The start id counts as visited, so a chain that leads back to it stops as well: 5 to 6 and
    // back to 5 ends at 6. Without the set such a table would loop forever.
    std::set<int> visited = {blueprintId};
    int end = blueprintId;
    for (const PropertyMap* row = blueprintRow(end); row != nullptr; row = blueprintRow(end)) {
        const int next = std::atoi(BaseXMLReader::GetProps(*row, link, ""));
        // -1 is the regular end: 5, 6, 7 and then -1 gives 7. A missing link reads as 0 and is
        // then looked up like any other id.
        if (next == -1) break;
        if (visited.count(next) != 0) {
            engine::Log::print("ShipInfoCtrl::getShipBlueprintBasicAttrib() \"%s\" of %d loops back to %d",
                               link, end, next);
            break;
        }
        // The next row is checked before the step, so the result stays at the last id that has a
        // row. A start id without a row is returned as it is.
        if (blueprintRow(next) == nullptr) {
            engine::Log::print(
                "ShipInfoCtrl::getShipBlueprintBasicAttrib() \"%s\" of %d names %d, no such row", link, end,
                next);
            break;
        }
        visited.insert(next);
        end = next;
    }
    return end;
}

bool ShipInfoCtrl::getShipBlueprintBasicAttrib(int blueprintId, SShipBlueprintBasicAttrib& attrib) {
    // Both ends are found from the blueprint itself, so any level of a chain gives the same lower
    // and upper limits.
    const int first = blueprintChainEnd(blueprintId, "Previous");
    const int last = blueprintChainEnd(blueprintId, "Next");
    ShipModelInfoEx own, head, tail;
    CalcShipModelValue(blueprintId, own, false);
    CalcShipModelValue(first, head, false);
    CalcShipModelValue(last, tail, false);
    // Each triple holds the blueprint's own value, the value at the chain's first level and that
    // at its last. Attack takes the lowest assault of the first level and the highest of the last;
    // range does the same.
    attrib.attack = {own.MaxAssault, head.MinAssault, tail.MaxAssault};
    attrib.endure = {own.Endure, head.Endure, tail.Endure};
    attrib.shield = {own.Shield, head.Shield, tail.Shield};
    attrib.range = {own.MaxRange, head.MinRange, tail.MaxRange};
    attrib.speed = {own.Locomotivity, head.Locomotivity, tail.Locomotivity};
    // The results come back through attrib; the return value tells the caller nothing about them.
    return false;
}

// Fleets on the galaxy map.

MSG_RESP_GALAXYSHIP_TEMP* ShipInfoCtrl::GetOwnerTeamInfo(long long fleetId) {
    return findIn(m_homeFleets, fleetId);
}

MSG_RESP_GALAXYSHIP_TEMP* ShipInfoCtrl::GetOwnerTeamInfoIncludeNoAtHome(long long fleetId) {
    // m_ownFleets holds the player's fleets wherever they are, and m_homeFleets those whose galaxy
    // is the home one.
    return findIn(m_ownFleets, fleetId);
}

bool ShipInfoCtrl::IsOwnShipInHome(long long fleetId) const {
    return m_homeFleets.count(key(fleetId)) != 0;
}

bool ShipInfoCtrl::IsOwnShip(long long fleetId) const {
    auto it = m_galaxyFleets.find(key(fleetId));
    return it != m_galaxyFleets.end() && it->second.owner == 2;
}

int ShipInfoCtrl::getShipteamCapacity() {
    const int level = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(13);
    // The number follows the level of building 13; without a table value it is 0.
    return std::atoi(text(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, 13, level,
                                                                       "BattleShipTeamNum"))
                         .c_str());
}

void ShipInfoCtrl::RemoveTeamInfo(long long fleetId) {
    const std::string k = key(fleetId);
    m_homeFleets.erase(k);
    auto own = m_ownFleets.find(k);
    if (own != m_ownFleets.end()) {
        // The commander's fleet mark is reset to -1 through the card id in the stored entry, so
        // this must come before the erase. A fleet that is not in m_ownFleets has no mark to reset
        // here.
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl()->setCommandersShipteamFlagWithSkillId(
            own->second.cardId, -1);
        m_ownFleets.erase(own);
    }
    m_galaxyFleets.erase(k);
    m_fleetInfos.erase(k);
}

void ShipInfoCtrl::RemoveShipTeamInfoByCommanderID(long long commanderId) {
    for (auto it = m_fleetInfos.begin(); it != m_fleetInfos.end(); ++it) {
        if (it->second.commanderId != commanderId) continue;
        // The key is taken before the erase, which destroys the entry it is read from. The return
        // below then leaves the loop, as the iterator can no longer be advanced.
        const std::string k = key(it->second.fleetId);
        m_fleetInfos.erase(it);
        m_galaxyFleets.erase(k);
        m_homeFleets.erase(k);
        m_ownFleets.erase(k);
        return;
    }
}

void ShipInfoCtrl::RemoveShipTeamInfo(long long fleetId) {
    // Removes the fleet from the same four maps as RemoveTeamInfo but leaves the commander's mark
    // alone, so a caller that needs it reset must use the other method.
    const std::string k = key(fleetId);
    m_galaxyFleets.erase(k);
    m_homeFleets.erase(k);
    m_ownFleets.erase(k);
    m_fleetInfos.erase(k);
}

void ShipInfoCtrl::do_MSG_RESP_ALLGALAXYSHIP(const unsigned char* data, int length) {
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_ALLGALAXYSHIP", data, length, 10) < 0) return;
    const int64_t home = homeGalaxyId();
    const int count = entriesHeld("do_MSG_RESP_ALLGALAXYSHIP", read16(data + 4), length, 10, kFleetEntrySize);
    CCommanderCtrl* commanders = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
    // A 0 at offset 6 starts a new listing: the marks and both maps are emptied. Records with a
    // higher number add to what is there, so a long list can arrive in parts.
    if (read32(data + 6) < 1) {
        commanders->clearCommandersShipteamFlag();
        m_homeFleets.clear();
        m_ownFleets.clear();
    }
    for (int i = 0; i < count; ++i) {
        const MSG_RESP_GALAXYSHIP_TEMP entry = fleetAt(data + 10 + i * kFleetEntrySize);
        const std::string k = key(entry.fleetId);
        m_ownFleets[k] = entry;
        // The home map is filled before requestShipteamInfo runs for the same fleet, which looks
        // there to choose the galaxy while the player is visiting.
        if (entry.galaxyId == home) m_homeFleets[k] = entry;
        commanders->setCommandersShipteamFlagWithSkillId(entry.cardId, entry.fleetId);
        requestShipteamInfo(entry.fleetId);
    }
}

void ShipInfoCtrl::do_MSG_RESP_GALAXYSHIP(const unsigned char* data, int length) {
    engine::Log::print("-------->resp ship in galaxy<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_GALAXYSHIP", data, length, 18) < 0) return;
    const int count = entriesHeld("do_MSG_RESP_GALAXYSHIP", read16(data + 4), length, 18, kFleetEntrySize);
    // The first part of a listing replaces the fleets of the galaxy shown before; later parts are
    // merged by fleet id.
    if (read32(data + 14) < 1) m_galaxyFleets.clear();
    for (int i = 0; i < count; ++i) {
        const MSG_RESP_GALAXYSHIP_TEMP entry = fleetAt(data + 18 + i * kFleetEntrySize);
        m_galaxyFleets[key(entry.fleetId)] = entry;
        engine::Log::print("%s  owner[%d]", "do_MSG_RESP_GALAXYSHIP", entry.owner);
        engine::Log::print("do_MSG_RESP_GALAXYSHIP(): teamid = %lld, x=%d, y=%d",
                           static_cast<long long>(entry.fleetId), entry.x, entry.y);
    }
    // Sent once after the whole record, so listeners find its entries stored. It is also sent for
    // an empty list, as the clear above is a change too.
    SendClientMessage(kFleetsChangedMsg);
}

void ShipInfoCtrl::do_MSG_RESP_OPPONENT_GALAXYSHIP(const unsigned char* data, int length) {
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_OPPONENT_GALAXYSHIP", data, length, 18) < 0) return;
    const int count =
        entriesHeld("do_MSG_RESP_OPPONENT_GALAXYSHIP", read16(data + 16), length, 18, kFleetEntrySize);
    // The galaxy id is taken from the first part only. The fleets go into a plain list without a
    // key, so a part that came twice would be held twice.
    if (read32(data + 12) == 0) {
        m_pvpFleets.clear();
        m_pvpGalaxy = read64(data + 4);
    }
    for (int i = 0; i < count; ++i) m_pvpFleets.push_back(fleetAt(data + 18 + i * kFleetEntrySize));
}

void ShipInfoCtrl::do_MSG_RESP_CREATESHIPTEAM(const unsigned char* data, int length) {
    engine::Log::print("-------->resp create ship team<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_CREATESHIPTEAM", data, length, 12 + kFleetEntrySize) < 0)
        return;
    const int64_t galaxy = read64(data + 4);
    const MSG_RESP_GALAXYSHIP_TEMP entry = fleetAt(data + 12);
    const std::string k = key(entry.fleetId);
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    // The galaxy map takes the fleet when the player is not visiting or when it was made in the
    // galaxy on view, so one made elsewhere does not appear there.
    if (!map->isVisiting || galaxy == map->viewGalaxyId) m_galaxyFleets[k] = entry;
    // Owner 3 puts the fleet among the player's own, and among the home fleets too when the galaxy
    // matches.
    if (entry.owner == 3) {
        m_ownFleets[k] = entry;
        if (galaxy == homeGalaxyId()) m_homeFleets[k] = entry;
    }
    SendClientMessage(kFleetsChangedMsg);
}

void ShipInfoCtrl::do_MSG_RESP_EDITSHIPTEAM(const unsigned char* data, int length) {
    engine::Log::print("-------->resp edit ship<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_EDITSHIPTEAM", data, length, 12 + kFleetEntrySize) < 0)
        return;
    const MSG_RESP_GALAXYSHIP_TEMP entry = fleetAt(data + 12);
    const std::string k = key(entry.fleetId);
    m_galaxyFleets[k] = entry;
    // The galaxy map takes the entry in any case, but these two are changed only if they already
    // know the fleet. An edit of a foreign fleet thus does not slip into the player's lists.
    for (FleetMap* fleets : {&m_homeFleets, &m_ownFleets}) {
        auto it = fleets->find(k);
        if (it != fleets->end()) it->second = entry;
    }
    SendClientMessage(kFleetsChangedMsg);
}

void ShipInfoCtrl::do_MSG_RESP_MOVESHIPTEAM(const unsigned char* data, int length) {
    engine::Log::print("-------->resp move ship team<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_MOVESHIPTEAM", data, length, 28) < 0) return;
    const std::string k = key(read64(data + 12));
    const int8_t x = static_cast<int8_t>(data[20]);  // the low bytes
    const int8_t y = static_cast<int8_t>(data[24]);
    // Each map holds its own copy of the fleet, so the position is written to all three; a map
    // without the fleet is passed over. No change message is sent from here.
    for (FleetMap* fleets : {&m_galaxyFleets, &m_homeFleets, &m_ownFleets}) {
        auto it = fleets->find(k);
        if (it == fleets->end()) continue;
        it->second.x = x;
        it->second.y = y;
    }
}

void ShipInfoCtrl::do_MSG_RESP_DIRECTIONSHIPTEAM(const unsigned char* data, int length) {
    engine::Log::print("-------->resp change ship direction<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_DIRECTIONSHIPTEAM", data, length, 21) < 0) return;
    const std::string k = key(read64(data + 12));
    for (FleetMap* fleets : {&m_galaxyFleets, &m_homeFleets, &m_ownFleets}) {
        auto it = fleets->find(k);
        // The direction is the single byte at 20, the last one the length check asks for.
        if (it != fleets->end()) it->second.direction = data[20];
    }
}

void ShipInfoCtrl::do_MSG_RESP_FROMRESOURCESTARTOHOME(const unsigned char* data, int length) {
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_FROMRESOURCESTARTOHOME", data, length, 12) < 0) return;
    const std::string k = key(read64(data + 4));
    auto own = m_ownFleets.find(k);
    // Fleets that are not the player's are ignored. The entry stored for the player supplies the
    // fields this record does not carry.
    if (own == m_ownFleets.end()) return;
    // Works on a copy, so that the same changed entry can go into the three maps below. Its
    // position stays as last stored.
    MSG_RESP_GALAXYSHIP_TEMP entry = own->second;
    entry.owner = 3;
    entry.galaxyId = homeGalaxyId();
    m_homeFleets[k] = entry;
    m_ownFleets[k] = entry;
    m_galaxyFleets[k] = entry;
    SendClientMessage(kFleetsChangedMsg);
}

void ShipInfoCtrl::do_MSG_RESP_DELSHIPTEAMBROADCAST(const unsigned char* data, int length) {
    engine::Log::print("-------->resp DELSHIPTEAMBROADCAST<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_DELSHIPTEAMBROADCAST", data, length, 20) < 0) return;
    RemoveTeamInfo(read64(data + 12));
}

void ShipInfoCtrl::do_MSG_SHIPTEAMHOLDGALAXY(const unsigned char* data, int length) {
    engine::Log::print("-------->resp ship team hold in galaxy<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_SHIPTEAMHOLDGALAXY", data, length, 8) < 0) return;
    const int count = entriesHeld("do_MSG_SHIPTEAMHOLDGALAXY", read32(data + 4), length, 8,
                                  static_cast<int>(sizeof(MSG_HOLDGALAXY_TEMP)));
    // Cleared after the length check, so a record too short to read leaves the old list. A valid
    // record replaces the list, and an empty one empties it.
    m_holdGalaxies.clear();
    for (int i = 0; i < count; ++i) {
        MSG_HOLDGALAXY_TEMP held;
        std::memcpy(held.data, data + 8 + i * sizeof(MSG_HOLDGALAXY_TEMP), sizeof(held.data));
        m_holdGalaxies.push_back(held);
    }
}

void ShipInfoCtrl::do_MSG_RESP_JUMPGALAXYSHIP(const unsigned char* data, int length) {
    engine::Log::print("-------->resp ship  jump  galaxy<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_JUMPGALAXYSHIP", data, length, msgfield::kHeadSize) < 0)
        return;
    MSG_RESP_JUMPGALAXYSHIP record;
    copyRecord(record, data, length);
    // The length is limited to the record's own size, because only that much was copied; the count
    // is then judged by the bytes really held.
    const int count = MSG_RESP_JUMPGALAXYSHIP::validCount(record.count, std::min(length, static_cast<int>(sizeof(record))));
    if (count != record.count) {
        engine::Log::print("ShipInfoCtrl::do_MSG_RESP_JUMPGALAXYSHIP() count %d, %d held", record.count, count);
        // The corrected count is written back, so readers of m_jumpRecords can loop up to it
        // without the record's length at hand.
        record.count = static_cast<int8_t>(count);
    }
    m_jumpRecords.push_back(record);
}

// Fleet details and battle views.

MSG_RESP_SHIPTEAMINFO* ShipInfoCtrl::GetShipTeamInfo(long long fleetId) {
    return findIn(m_fleetInfos, fleetId);
}

MSG_RESP_SHIPTEAMINFO* ShipInfoCtrl::GetShipTeamInfoByComId(long long commanderId) {
    // The details are keyed by fleet, so a commander is found by going through them; the first
    // match is returned.
    for (auto& entry : m_fleetInfos)
        if (entry.second.commanderId == commanderId) return &entry.second;
    return nullptr;
}

MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* ShipInfoCtrl::GetTeamDetailDataByID(long long fleetId) {
    return findIn(m_battleViews, fleetId);
}

bool ShipInfoCtrl::setTeamDetailData(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& view) {
    const std::string k = key(view.fleetId);
    // Asked before the write, since operator[] below creates the entry and the answer would then
    // be true each time.
    const bool replaced = m_battleViews.count(k) != 0;
    m_battleViews[k] = view;
    return replaced;
}

MSG_RESP_VIEWJUMPSHIPTEAM* ShipInfoCtrl::GetJumpshipTeaminfo(long long fleetId) {
    for (auto& entry : m_jumpViews)
        if (entry.second.fleetId == fleetId) return &entry.second;
    return nullptr;
}

int ShipInfoCtrl::GetShipTeamSupply(long long fleetId) const {
    auto it = m_fleetSupply.find(key(fleetId));
    // An unknown fleet and one without supply both read as 0.
    return it == m_fleetSupply.end() ? 0 : it->second;
}

int ShipInfoCtrl::getMaxStorage(const MSG_RESP_SHIPTEAMINFO& info) {
    int32_t total = 0;
    for (const MSG_SHIPTEAM_BODY& slot : info.slots) {
        if (slot.modelId == -1 || slot.shipCount <= 0) continue;
        // A slot with an unknown design makes this lookup build and store it, so working out the
        // storage can change the design maps.
        const ShipModelInfoEx* model = GetShipModelInfo(slot.modelId, false);
        if (model == nullptr) continue;
        // The product is 64 bits wide and the sum is held within 32: 30 ships at 500 and 10 at 200
        // make 17000.
        total = RecordCount::add("ShipInfoCtrl::getMaxStorage", total,
                                 int64_t{model->Storage} * int64_t{slot.shipCount});
    }
    return total;
}

void ShipInfoCtrl::do_MSG_RESP_SHIPTEAMINFO(const unsigned char* data, int length) {
    // The record may end before value304; that field and extra306 then read as 0, because
    // copyRecord fills the rest with zeros.
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_SHIPTEAMINFO", data, length,
                     offsetof(MSG_RESP_SHIPTEAMINFO, value304)) < 0)
        return;
    MSG_RESP_SHIPTEAMINFO info;
    copyRecord(info, data, length);
    engine::Log::print("-------->resp ship team info<------------, id=%lld",
                       static_cast<long long>(info.fleetId));
    // The names come from the record and may fill their fields to the last byte. They are ended
    // here, before the fields are copied into the battle view below.
    terminate(info.fleetName);
    terminate(info.commanderName);
    terminate(info.ownerName);
    terminate(info.fourthName);
    const std::string k = key(info.fleetId);

    auto stored = m_fleetInfos.find(k);
    // The stored details still name the old commander, so the comparison must come before they are
    // replaced. The old commander is released with -1 first and the new one then gets the fleet.
    // For a fleet seen for the first time nothing is reported.
    if (stored != m_fleetInfos.end() && stored->second.commanderId != info.commanderId) {
        CCommanderCtrl* commanders = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
        commanders->shipTeamCommanderChanged(stored->second.commanderId, -1);
        commanders->shipTeamCommanderChanged(info.commanderId, info.fleetId);
    }
    m_fleetInfos[k] = info;

    int32_t ships = 0;
    for (const MSG_SHIPTEAM_BODY& slot : info.slots)
        ships = RecordCount::add("ShipInfoCtrl::do_MSG_RESP_SHIPTEAMINFO", ships, slot.shipCount);
    // The ship total is worked out from the slots and written to the home and own entries; the
    // copy in m_galaxyFleets keeps the total it came with.
    for (FleetMap* fleets : {&m_homeFleets, &m_ownFleets}) {
        auto it = fleets->find(k);
        if (it != fleets->end()) it->second.shipTotal = ships;
    }

    // The battle view of the fleet is rebuilt from the details, so a new details record also
    // replaces the view kept for this fleet, fight values included.
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP view;
    std::memcpy(view.fleetName, info.fleetName, sizeof(view.fleetName));
    std::memcpy(view.commanderName, info.commanderName, sizeof(view.commanderName));
    std::memcpy(view.ownerName, info.ownerName, sizeof(view.ownerName));
    std::memcpy(view.fourthName, info.fourthName, sizeof(view.fourthName));
    view.value128 = info.value12;
    view.fleetId = info.fleetId;
    view.cargo = info.cargo;
    // The capacity is not in the record; it is added up from the designs in the slots.
    view.cargoCapacity = getMaxStorage(info);
    std::memcpy(static_cast<void*>(view.slots), info.slots, sizeof(view.slots));
    view.value440 = info.value304;
    std::memcpy(view.extra444, info.extra306, sizeof(view.extra444));
    // Every byte 1, as the fight views expect before a fight writes them.
    std::memset(view.fightValues, 1, sizeof(view.fightValues));
    std::memset(view.fightValues2, 1, sizeof(view.fightValues2));
    std::memset(view.shields, 1, sizeof(view.shields));
    std::memset(view.structures, 1, sizeof(view.structures));
    setTeamDetailData(view);
}

void ShipInfoCtrl::do_MSG_RESP_VIEWJUMPSHIPTEAM(const unsigned char* data, int length) {
    engine::Log::print("-------->resp view jump ship team info<------------");
    // The part from unknown236 on may be missing and then reads as 0.
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_VIEWJUMPSHIPTEAM", data, length,
                     offsetof(MSG_RESP_VIEWJUMPSHIPTEAM, unknown236)) < 0)
        return;
    MSG_RESP_VIEWJUMPSHIPTEAM view;
    copyRecord(view, data, length);
    m_jumpViews[key(view.fleetId)] = view;
}

void ShipInfoCtrl::do_MSG_RESP_LOADSHIPTEAM(const unsigned char* data, int length) {
    engine::Log::print("-------->resp ship team load goods<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_LOADSHIPTEAM", data, length, 24) < 0) return;
    const long long fleet = read64(data + 12);
    const int32_t amount = read32(data + 20);
    // The battle view and the details hold the cargo separately, and either may be missing, so
    // each is looked up and raised by itself.
    if (MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* view = GetTeamDetailDataByID(fleet))
        view->cargo = RecordCount::add("ShipInfoCtrl::do_MSG_RESP_LOADSHIPTEAM", view->cargo, amount);
    if (MSG_RESP_SHIPTEAMINFO* info = GetShipTeamInfo(fleet))
        info->cargo = RecordCount::add("ShipInfoCtrl::do_MSG_RESP_LOADSHIPTEAM", info->cargo, amount);
}

void ShipInfoCtrl::do_MSG_RESP_UNLOADSHIPTEAM(const unsigned char* data, int length) {
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_UNLOADSHIPTEAM", data, length, 24) < 0) return;
    const long long fleet = read64(data + 12);
    // Unloading is accepted for home fleets only; for another fleet the record is dropped after a
    // log line.
    if (!IsOwnShipInHome(fleet)) {
        engine::Log::print("do_MSG_RESP_LOADSHIPTEAM can't find TeamInfo");
        return;
    }
    if (MSG_RESP_SHIPTEAMINFO* info = GetShipTeamInfo(fleet))
        info->cargo = RecordCount::add("ShipInfoCtrl::do_MSG_RESP_UNLOADSHIPTEAM", info->cargo,
                                       -int64_t{static_cast<int32_t>(read32(data + 20))});
}

// Production queue and home stock.

bool ShipInfoCtrl::AddShipNum(long long designId, int count) {
    // The id -1 means no design. Counts below 1 are refused, so this method can only raise the
    // stock; taking ships away is left to DelShipNum.
    if (designId == -1 || count < 1) return false;
    MSG_SHIPTEAM_NUM& entry = m_homeStock[key(designId)];
    // operator[] may just have made the entry, so the id is written each time.
    entry.designId = designId;
    entry.shipCount = RecordCount::add("ShipInfoCtrl::AddShipNum", entry.shipCount, count);
    return true;
}

void ShipInfoCtrl::setShipNum(long long designId, int count) {
    MSG_SHIPTEAM_NUM& entry = m_homeStock[key(designId)];
    entry.designId = designId;
    // Sets the stock outright, without adding. A count of 0 stays as an entry, where DelShipNum
    // would erase it; getShipNum gives 0 in both cases.
    entry.shipCount = count;
}

int ShipInfoCtrl::getShipNum(long long designId) const {
    auto it = m_homeStock.find(key(designId));
    return it == m_homeStock.end() ? 0 : it->second.shipCount;
}

bool ShipInfoCtrl::CheckBuildShipQueueFull() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const int level = hub->GetBulidInfoCtrl()->getBuildingLevelByID(7);
    int limit = std::atoi(text(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, 7,
                                                                            level, "ShipProductionQueue"))
                              .c_str());
    // Any level of tech 105 adds one place, not one per level: a table value of 3 becomes 4, and
    // the queue is full at 4 orders.
    if (hub->GetTechInfoCtrl()->getLevelFromID(105) > 0) ++limit;
    return static_cast<int>(m_buildQueue.size()) >= limit;
}

int ShipInfoCtrl::GetSpeedBuildUseMoney(int seconds) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    auto attr = [source](int second, const char* name) {
        return text(source->FindAttribute(StaticTableSlot::BuildingSpeed, 2, second, name));
    };
    const int base = std::atoi(attr(0, "Credit").c_str());
    // Row 0 gives the base price and the end of the first time band; rows 1 to 3 give the later
    // bands' ends and their price per second.
    int limit[4];
    double rate[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) limit[i] = std::atoi(attr(i, "Time").c_str());
    for (int i = 1; i < 4; ++i) rate[i] = std::strtod(attr(i, "Variable").c_str(), nullptr);
    int cost = 0;
    for (int i = 0; i < 4; ++i) {
        // A time exactly at a limit still belongs to the lower band.
        const bool last = seconds <= limit[i];
        if (i == 0) {
            cost += base;
        } else {
            const int upto = last ? seconds : limit[i];
            // Each band adds its own seconds at its own rate, rounded down per band. With limits
            // 60 and 600, base 5 and rates 0.5 and 0.25, 100 seconds cost 5 + 20 = 25, and 700
            // seconds cost 5 + 270 + 25 = 300.
            cost = static_cast<int>(static_cast<double>(cost) +
                                    std::floor((static_cast<double>(upto) - limit[i - 1]) * rate[i]));
        }
        if (last) break;
    }
    // The price is never below 1. Seconds beyond the last limit add nothing, as the loop ends with
    // the fourth band.
    return cost < 1 ? 1 : cost;
}

void ShipInfoCtrl::do_MSG_RESP_CREATESHIPINFO(const unsigned char* data, int length) {
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_CREATESHIPINFO", data, length, 12) < 0) return;
    const int count = entriesHeld("do_MSG_RESP_CREATESHIPINFO", static_cast<int16_t>(read16(data + 10)),
                                  length, 12, static_cast<int>(sizeof(MSG_RESP_CREATESHIPINFO_TEMP)));
    engine::Log::print("-------->resp create shipe info<------------, DataLen=%d", count);
    m_orderCapacity = static_cast<int32_t>(read32(data + 4));
    m_productionExtra = static_cast<int16_t>(read16(data + 8));
    // Read once, so the orders of one record share the same start. Each order's seconds belong
    // with this time of receipt.
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // The record carries the whole queue, so the old one is dropped. Later records name orders by
    // their place in this list, and its order must therefore stay that of the server.
    m_buildQueue.clear();
    for (int i = 0; i < count; ++i) {
        BuildShipInfoTempEx entry;
        entry.sec = static_cast<int32_t>(now.sec);
        entry.usec = static_cast<int32_t>(now.usec);
        MSG_RESP_CREATESHIPINFO_TEMP order;
        std::memcpy(static_cast<void*>(&order), data + 12 + i * sizeof(order), sizeof(order));
        entry.SetShipInfo(order);
        m_buildQueue.push_back(entry);
    }
}

void ShipInfoCtrl::do_MSG_RESP_CREATESHIP(const unsigned char* data, int length) {
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_CREATESHIP", data, length, 20) < 0) return;
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    BuildShipInfoTempEx entry;
    entry.sec = static_cast<int32_t>(now.sec);
    entry.usec = static_cast<int32_t>(now.usec);
    entry.order.modelId = static_cast<int64_t>(read64(data + 4));
    entry.order.seconds = static_cast<int32_t>(read32(data + 12));
    entry.order.shipCount = static_cast<int32_t>(read32(data + 16));
    entry.order.unused16 = 0;
    // New orders go to the end, which keeps the indexes of the waiting ones.
    m_buildQueue.push_back(entry);
    m_orderCapacity = RecordCount::add("ShipInfoCtrl::do_MSG_RESP_CREATESHIP", m_orderCapacity,
                                       -int64_t{entry.order.shipCount});
    // The ordered ships use up capacity, down to 0 at the lowest: 10 left and an order of 12 gives
    // 0, not -2.
    if (m_orderCapacity < 0) m_orderCapacity = 0;
}

void ShipInfoCtrl::do_MSG_RESP_CANCELSHIP(const unsigned char* data, int length) {
    engine::Log::print("-------->resp cancel create shipe<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_CANCELSHIP", data, length, 16) < 0) return;
    // Any value but 1 at offset 12 leaves the queue and the capacity as they are.
    if (static_cast<int32_t>(read32(data + 12)) != 1) return;
    const int32_t index = static_cast<int32_t>(read32(data + 4));
    if (index >= 0 && index < static_cast<int32_t>(m_buildQueue.size()))
        m_buildQueue.erase(m_buildQueue.begin() + index);
    else
        engine::Log::print("ShipInfoCtrl::do_MSG_RESP_CANCELSHIP() index %d outside the queue of %d", index,
                           static_cast<int>(m_buildQueue.size()));
    // The capacity given back comes from the record and not from the erased order, so it is added
    // even when the index was outside the queue.
    m_orderCapacity = RecordCount::add("ShipInfoCtrl::do_MSG_RESP_CANCELSHIP", m_orderCapacity,
                                       static_cast<int32_t>(read32(data + 8)));
}

void ShipInfoCtrl::do_MSG_RESP_SPEEDSHIP(const unsigned char* data, int length) {
    engine::Log::print("-------->resp speed ship<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_SPEEDSHIP", data, length, 12) < 0) return;
    // Here 0 is the value that lets the record through, unlike the cancel record, which needs 1.
    if (static_cast<int32_t>(read32(data + 4)) != 0) return;
    const int32_t index = static_cast<int32_t>(read32(data + 8));
    if (index < 0 || index >= static_cast<int32_t>(m_buildQueue.size())) {
        engine::Log::print("do_MSG_RESP_SPEEDSHIP, Index Error!");
        return;
    }
    // A copy, as the order is erased two lines on. All ships the order still has go into the home
    // stock at once.
    const MSG_RESP_CREATESHIPINFO_TEMP order = m_buildQueue[index].order;
    AddShipNum(order.modelId, order.shipCount);
    m_buildQueue.erase(m_buildQueue.begin() + index);
}

void ShipInfoCtrl::do_MSG_RESP_SHIPCREATINGCOMPLETE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp ship complete one by one<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_SHIPCREATINGCOMPLETE", data, length, 20) < 0) return;
    const int32_t index = static_cast<int32_t>(read32(data + 4));
    const int32_t count = static_cast<int32_t>(read32(data + 8));
    const int64_t model = static_cast<int64_t>(read64(data + 12));
    // An index of -1 names no order: the ships go straight into the stock under the design id in
    // the record. With a real index the order's own design id is used instead.
    if (index == -1) {
        AddShipNum(model, count);
        return;
    }
    if (index < 0 || index >= static_cast<int32_t>(m_buildQueue.size())) {
        engine::Log::print("do_MSG_RESP_SHIPCREATINGCOMPLETE, Index Error!");
        return;
    }
    // A reference into the queue, good until the erase below. With 10 ships ordered and 3
    // finished, the stock gains 3 and the order keeps 7.
    MSG_RESP_CREATESHIPINFO_TEMP& order = m_buildQueue[index].order;
    AddShipNum(order.modelId, count);
    order.shipCount =
        RecordCount::add("ShipInfoCtrl::do_MSG_RESP_SHIPCREATINGCOMPLETE", order.shipCount, -int64_t{count});
    // An order with nothing left to build is done, whatever the server overshot.
    if (order.shipCount <= 0) m_buildQueue.erase(m_buildQueue.begin() + index);
}

void ShipInfoCtrl::do_MSG_RESP_ARRANGESHIPTEAM(const unsigned char* data, int length) {
    engine::Log::print("-------->resp arrang ship team<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_ARRANGESHIPTEAM", data, length, 8) < 0) return;
    const int count = entriesHeld("do_MSG_RESP_ARRANGESHIPTEAM", static_cast<int16_t>(read16(data + 4)),
                                  length, 8, static_cast<int>(sizeof(MSG_SHIPTEAM_NUM)));
    // The record is the full stock, so designs that it does not name are gone afterwards.
    m_homeStock.clear();
    for (int i = 0; i < count; ++i) {
        MSG_SHIPTEAM_NUM entry;
        std::memcpy(static_cast<void*>(&entry), data + 8 + i * sizeof(entry), sizeof(entry));
        m_homeStock[key(entry.designId)] = entry;
    }
}

// Saved formations.

void ShipInfoCtrl::do_MSG_RESP_TEAMMODELINFO(const unsigned char* data, int length) {
    engine::Log::print("-------->resp team model info<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_TEAMMODELINFO", data, length, msgfield::kHeadSize) < 0)
        return;
    if (!m_teamModels) m_teamModels = std::make_unique<MSG_RESP_TEAMMODELINFO>();
    const size_t n = std::min(static_cast<size_t>(length), sizeof(MSG_RESP_TEAMMODELINFO));
    // Copied over the existing record without clearing it first, so a shorter record leaves the
    // formations past its end as they were.
    std::memcpy(static_cast<void*>(m_teamModels.get()), data, n);
    const int32_t count = m_teamModels->count;
    if (count < 0 || count > MSG_RESP_TEAMMODELINFO::kCapacity) {
        engine::Log::print("ShipInfoCtrl::do_MSG_RESP_TEAMMODELINFO() count %d clamped", count);
        // The stored count is corrected too, so that code which reads it directly stays within the
        // array.
        m_teamModels->count = count < 0 ? 0 : MSG_RESP_TEAMMODELINFO::kCapacity;
    }
}

// Body and part upgrades.

void ShipInfoCtrl::do_MSG_RESP_SHIPBODYUPGRADEINFO(const unsigned char* data, int length) {
    engine::Log::print("-------->resp ship body upgrade info<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_SHIPBODYUPGRADEINFO", data, length, 12) < 0) return;
    m_bodyUpgrades.clear();
    m_partUpgrades.clear();
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    m_upgradePercent = static_cast<int32_t>(read32(data + 4));
    // Both lists consist of 8-byte pairs, the id and then the seconds. A repeated id keeps its
    // last pair. The bodies start at 12 and the parts at 20, each with its own count.
    auto load = [&](std::map<int, ShipBodyUpgradeInfo>& into, int first, int count) {
        count = entriesHeld("do_MSG_RESP_SHIPBODYUPGRADEINFO", count, length, first, 8);
        for (int i = 0; i < count; ++i) {
            ShipBodyUpgradeInfo info;
            info.sec = static_cast<int32_t>(now.sec);
            info.usec = static_cast<int32_t>(now.usec);
            info.id = static_cast<int32_t>(read32(data + first + 8 * i));
            info.seconds = static_cast<int32_t>(read32(data + first + 8 * i + 4));
            into[info.id] = info;
        }
    };
    load(m_bodyUpgrades, 12, static_cast<int16_t>(read16(data + 8)));
    load(m_partUpgrades, 20, static_cast<int16_t>(read16(data + 10)));
}

void ShipInfoCtrl::do_MSG_RESP_SHIPBODYUPGRADE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp ship body upgrade<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_SHIPBODYUPGRADE", data, length, 14) < 0) return;
    // A byte of 0 at 12 means bodies, and any other value means parts.
    std::map<int, ShipBodyUpgradeInfo>& upgrades = data[12] == 0 ? m_bodyUpgrades : m_partUpgrades;
    // A value other than 0 at 13 starts nothing and empties the list of that kind.
    if (static_cast<int8_t>(data[13]) != 0) {
        upgrades.clear();
        return;
    }
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    ShipBodyUpgradeInfo info;
    info.sec = static_cast<int32_t>(now.sec);
    info.usec = static_cast<int32_t>(now.usec);
    info.id = static_cast<int32_t>(read32(data + 4));
    info.seconds = static_cast<int32_t>(read32(data + 8));
    upgrades[info.id] = info;
}

void ShipInfoCtrl::do_MSG_RESP_SPEEDSHIPBODYUPGRADE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp speed ship body upgrade<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_SPEEDSHIPBODYUPGRADE", data, length, 21) < 0) return;
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    const int kind = static_cast<int8_t>(data[20]);
    // Kinds other than 0 and 1 are dropped, so they cannot fall through to the parts.
    if (kind != 0 && kind != 1) return;
    std::map<int, ShipBodyUpgradeInfo>& upgrades = kind == 0 ? m_bodyUpgrades : m_partUpgrades;
    auto it = upgrades.find(static_cast<int32_t>(read32(data + 4)));
    // Speeding up changes a running upgrade but does not create one; an unknown id is only logged.
    if (it == upgrades.end()) {
        engine::Log::print("do_MSG_RESP_SPEEDSHIPBODYUPGRADE can't find Upgrade Body");
        return;
    }
    // Time of receipt and remaining seconds go together, so both are replaced. New seconds against
    // the old time would count the elapsed part twice.
    it->second.sec = static_cast<int32_t>(now.sec);
    it->second.usec = static_cast<int32_t>(now.usec);
    it->second.seconds = static_cast<int32_t>(read32(data + 8));
}

void ShipInfoCtrl::do_MSG_RESP_SHIPBODYUPGRADECOMPLETE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp complete ship body upgrade<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_SHIPBODYUPGRADECOMPLETE", data, length, 9) < 0) return;
    const int32_t id = static_cast<int32_t>(read32(data + 4));
    const int kind = static_cast<int8_t>(data[8]);
    if (kind == 0 || kind == 1) {
        std::vector<int32_t>& learned = kind == 0 ? m_learnedBodies : m_learnedParts;
        auto it = std::find(learned.begin(), learned.end(), id);
        // The finished level leaves the list before the next one is added, because learnedInGroup
        // stops at the first id of a group and would otherwise still find the old level. If the id
        // was not listed, the next level is added all the same.
        if (it != learned.end()) learned.erase(it);
        learned.push_back(GetNextLevelId(kind, id));
        (kind == 0 ? m_bodyUpgrades : m_partUpgrades).clear();
    }
    const unsigned slot = kind == 0 ? StaticTableSlot::ShipBody : StaticTableSlot::ShipPart;
    const std::string name = text(SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(slot, id + 1, "Name"));
    const std::string toast = "[" + name + "]" + text(CCLocalizedString("UpgradeText7"));
    Alert::getInstance()->show(toast.c_str(), 3.5f);
}

// Blueprints.

void ShipInfoCtrl::do_MSG_RESP_SHIPMODELS(const unsigned char* data, int length) {
    engine::Log::print("-------->resp ship models<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_SHIPMODELS", data, length, 8) < 0) return;
    const int count =
        entriesHeld("do_MSG_RESP_SHIPMODELS", static_cast<int16_t>(read16(data + 4)), length, 8, 2);
    // A 0 at offset 6 starts the list afresh, and later parts append to it.
    if (static_cast<int16_t>(read16(data + 6)) == 0) m_activeBlueprints.clear();
    for (int i = 0; i < count; ++i)
        m_activeBlueprints.push_back(static_cast<int16_t>(read16(data + 8 + 2 * i)));
    // The ready list depends on which blueprints are active, so it is rebuilt after each part.
    loadBlueprintList();
}

void ShipInfoCtrl::do_MSG_RESP_SHIPMODELCREATE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp ship model create<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_SHIPMODELCREATE", data, length, 18) < 0) return;
    // A value other than 0 means that nothing was made, so no items are taken.
    if (static_cast<int16_t>(read16(data + 16)) != 0) return;
    const int id = static_cast<int32_t>(read32(data + 4));
    pushActiveBlueprint(id);
    // The client takes the cost from its own item counts: one item for the body, then the items
    // for each kind of part, with fragments filling in where items are missing.
    deleteShipblureprintProps(getShipBlueprintPropsId(id), 1);
    for (const SShipBlueprintPartMeta& need : getShipBlueprintPartVector(id))
        deleteShipblureprintProps(need.propsId, need.count);
    // Must follow pushActiveBlueprint, so that the group now offers the blueprint after the new
    // one.
    loadBlueprintList();
}

void ShipInfoCtrl::do_MSG_RESP_BUILDCOMPLETE(const unsigned char* data, int length, bool checkOwner) {
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_BUILDCOMPLETE", data, length, 16) < 0) return;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // A building finished in another galaxy does not count when the owner is checked.
    if (checkOwner && static_cast<int64_t>(read64(data + 4)) != hub->getPlayerRoleInfo()->homeId) return;
    const MSG_RESP_BUILDINFO_TEMP* building =
        hub->GetBulidInfoCtrl()->GetBulidInfoInfoByID(static_cast<int32_t>(read32(data + 12)));
    // Number 10 is also the building whose level loadBlueprintList reads. The flag is set for any
    // finished level of it, whether or not a blueprint opens there.
    if (building != nullptr && building->type == 10) m_newBlueprint = true;
}

// Design store.

void ShipInfoCtrl::storeDesign(std::map<std::string, ShipModelInfoEx>& into, long long modelId,
                               const ShipModelInfo& design) {
    // The design is copied field by field into a fresh model, so pubFlag and the parts beyond the
    // count are not carried over.
    ShipModelInfoEx model;
    model.modelId = modelId;
    model.design.partCount = design.partCount;
    model.design.bodyId = design.bodyId;
    std::memcpy(model.design.name, design.name, sizeof(model.design.name));
    model.design.name[sizeof(model.design.name) - 1] = '\0';
    int count = design.partCount;
    if (count < 0) count = 0;
    if (count > ShipModelInfo::kPartCapacity) count = ShipModelInfo::kPartCapacity;
    // The count is held between 0 and the capacity before it is used, as the loop below and the
    // later calculations index the parts by it.
    model.design.partCount = static_cast<int8_t>(count);
    for (int i = 0; i < count; ++i) model.design.parts[i] = design.parts[i];
    if (!CalcShipModelValue(model, false)) engine::Log::print("Calc Ship Model Info Value Failed");
    // Stored even if the calculation reports failure. A design with the same id is replaced.
    into[key(modelId)] = model;
}

void ShipInfoCtrl::do_MSG_RESP_CREATESHIPMODEL(const unsigned char* data, int length) {
    engine::Log::print("-------->resp create ship model<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_CREATESHIPMODEL", data, length, 48) < 0) return;
    ShipModelInfo design;
    std::memcpy(design.name, data + 12, sizeof(design.name));
    // The name takes the 32 bytes from 12 to 43; body, part count and parts follow at 44, 46 and
    // 48.
    design.bodyId = read16(data + 44);
    int count = static_cast<int8_t>(data[46]);  // the low byte of the count
    count = entriesHeld("do_MSG_RESP_CREATESHIPMODEL", count, length, 48, 2);
    // Two limits apply: what the record holds, checked first, and then what the parts array can
    // take.
    if (count > ShipModelInfo::kPartCapacity) count = ShipModelInfo::kPartCapacity;
    design.partCount = static_cast<int8_t>(count);
    for (int i = 0; i < count; ++i) design.parts[i] = read16(data + 48 + 2 * i);
    storeDesign(m_ownModels, static_cast<int64_t>(read64(data + 4)), design);
}

void ShipInfoCtrl::do_MSG_RESP_SHIPMODELINFO(const unsigned char* data, int length, bool deleted) {
    engine::Log::print("-------->resp ship model info<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_SHIPMODELINFO", data, length, 6) < 0) return;
    // The mask keeps the count positive, so one of 32768 or more is not mistaken for a negative
    // one. An entry is 144 bytes, a 136-byte design followed by its 8-byte id.
    const int count = entriesHeld("do_MSG_RESP_SHIPMODELINFO", read16(data + 4) & 0xFFFF, length, 6, 144);
    for (int i = 0; i < count; ++i) {
        const unsigned char* entry = data + 6 + 144 * i;
        ShipModelInfo design;
        std::memcpy(static_cast<void*>(&design), entry, sizeof(design));
        storeDesign(deleted ? m_deletedModels : m_ownModels, static_cast<int64_t>(read64(entry + 136)),
                    design);
    }
}

void ShipInfoCtrl::do_MSG_RESP_TRADESHIPMODELINFO(const unsigned char* data, int length) {
    engine::Log::print("-------->resp trade ship model info<------------");
    // There is one design and no count here, so the whole design must be present: 16 bytes before
    // it and 136 of its own.
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_TRADESHIPMODELINFO", data, length, 16 + 136) < 0) return;
    ShipModelInfo design;
    std::memcpy(static_cast<void*>(&design), data + 16, sizeof(design));
    storeDesign(m_tradeModels, static_cast<int64_t>(read64(data + 8)), design);
}

void ShipInfoCtrl::do_MSG_RESP_SHIPBODYINFO(const unsigned char* data, int length) {
    engine::Log::print("-------->resp ship body info<------------");
    if (RecordLength("ShipInfoCtrl::do_MSG_RESP_SHIPBODYINFO", data, length, 8) < 0) return;
    int bodies = read16(data + 4);
    // The bodies have a fixed block of 200 ids: 8 + 200 * 2 = 408, where the parts begin. A higher
    // count would read part ids as bodies.
    if (bodies > 200) bodies = 200;
    bodies = entriesHeld("do_MSG_RESP_SHIPBODYINFO", bodies, length, 8, 2);
    const int parts = entriesHeld("do_MSG_RESP_SHIPBODYINFO", read16(data + 6), length, 408, 2);
    m_learnedBodies.clear();
    m_learnedParts.clear();
    for (int i = 0; i < bodies; ++i) m_learnedBodies.push_back(read16(data + 8 + 2 * i));
    for (int i = 0; i < parts; ++i) m_learnedParts.push_back(read16(data + 408 + 2 * i));
    // Must come after both lists are filled, because it decides by them which system designs the
    // player can use.
    AddSystemShipModelInfo();
}

bool ShipInfoCtrl::DelCorpsShipModelInfo(long long modelId) {
    return m_allianceModels.erase(key(modelId)) != 0;
}

void ShipInfoCtrl::AddCorpsShipModelInfo(long long modelId) {
    ShipModelInfoEx model;
    if (!CalcShipModelValue(modelId, model, false)) engine::Log::print("Calc Ship Model Info Value Failed");
    // Set after the calculation, which puts the table's own flag into the design.
    model.design.pubFlag = 0;
    m_allianceModels[key(modelId)] = model;
}

void ShipInfoCtrl::AddSystemShipModelInfo() {
    m_systemModels.clear();
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // The ship model table is keyed by its first key only; the map is in ascending id.
    std::vector<int> ids;
    for (const auto& row : source->GetAllFirstProperty(StaticTableSlot::ShipModel)) ids.push_back(row.first);
    for (int id : ids) {
        PropertyMap& row = source->findTechAttributeMap(StaticTableSlot::ShipModel, id);
        // Only rows with a flag of 2 are system designs; a row without the attribute counts as 0
        // and is passed over.
        if (std::atoi(BaseXMLReader::GetProps(row, "PubFlag", "0")) != 2) continue;
        ShipModelInfoEx model;
        if (!CalcShipModelValue(id, model, false)) engine::Log::print("Calc Ship Model Info Value Failed");
        model.design.pubFlag = 2;
        m_systemModels[key(id)] = model;
        // The design is stored first because CheckCanUse looks it up through GetShipModelInfo,
        // which would otherwise file it under the alliance designs. A usable design then moves to
        // the player's own.
        if (CheckCanUse(id)) DelSystemShipModelInfo(id);
    }
}

bool ShipInfoCtrl::DelSystemShipModelInfo(long long modelId) {
    auto it = m_systemModels.find(key(modelId));
    if (it == m_systemModels.end()) return false;
    // The design is not lost: it moves to m_ownModels, replacing any entry with the same id. The
    // copy comes before the erase, since it reads through the iterator.
    m_ownModels[it->first] = it->second;
    m_systemModels.erase(it);
    return true;
}

bool ShipInfoCtrl::CheckCanUse(long long modelId) {
    const ShipModelInfoEx* model = GetShipModelInfo(modelId, true);
    // The body is checked first, and then every part must be learned at its level or above. A
    // design without parts needs only its body.
    if (model == nullptr || !IsLearnBody(model->design.bodyId)) return false;
    for (int i = 0; i < model->design.partCount && i < ShipModelInfo::kPartCapacity; ++i)
        if (!IsLearnPart(model->design.parts[i])) return false;
    return true;
}

// Design values.

int ShipInfoCtrl::toPropsValueToInt(const PropertyMap& row, const char* key) {
    auto it = row.find(key);
    // A missing attribute counts as 0 without a log line, so a body or part need not list the
    // values it does not have.
    return it == row.end() ? 0 : std::atoi(it->second.c_str());
}

float ShipInfoCtrl::toPropsValueToFloat(const PropertyMap& row, const char* key) {
    auto it = row.find(key);
    return it == row.end() ? 0.f : static_cast<float>(std::strtod(it->second.c_str(), nullptr));
}

namespace {

int rowInt(const PropertyMap& row, const char* key) {
    return std::atoi(BaseXMLReader::GetProps(row, key, ""));
}

double rowReal(const PropertyMap& row, const char* key) {
    return std::strtod(BaseXMLReader::GetProps(row, key, ""), nullptr);
}

float attackFormula(int maxAssault, int minAssault, float blast, float ratio, float addRatio, float turn,
                    float addTurn, float headoff, float backfill) {
    // The mean assault is scaled down and raised by the blast: 200 and 100 give 150 * 0.05 = 7.5
    // with a blast of 0, and then about 10.13 after the factor 1.35.
    float a = static_cast<float>(maxAssault + minAssault) * 0.5f * 0.05f * (blast + 1.f);
    a = static_cast<float>(static_cast<double>(a) * 1.35);
    // One point of turn weighs 0.01 and one of headoff takes off 0.4, so a large headoff can make
    // this factor, and with it the result, negative. A backfill of 1 halves the result.
    const float b =
        static_cast<float>(static_cast<double>(ratio + addRatio) +
                           static_cast<double>(turn + addTurn) * 0.01 - static_cast<double>(headoff) * 0.4);
    return (a * b) / (backfill + 1.f);
}

float defenceFormula(int endure, int shield, float defend, float counteract, float yare) {
    // With endure and shield at 1000 each and defend 1 this is about 0.9. A counteract of 10 adds
    // 0.3, and a yare of 5 raises the sum by a fifth, to about 1.44. With a defend of 0 only
    // counteract is left.
    float d = static_cast<float>(endure + shield) * 0.015f * defend * 0.03f;
    d = d + 0.03f * counteract;
    return d * (0.04f * yare + 1.f);
}

// Toward zero; a value outside int32 (from table values out of any sane
// range) is held at the nearest end, not converted undefined.
int32_t truncated(float v) {
    // A NaN is the one value that differs from itself; it becomes 0.
    if (!(v == v)) return 0;
    // The bound is 2 to the power of 31, which a float holds exactly. The largest int32 has no
    // exact float, so the test is made against the value just above it.
    if (v >= 2147483648.f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace

float ShipInfoCtrl::getPartAttackAssessment(const PropertyMap& row) {
    return attackFormula(toPropsValueToInt(row, "MaxAssault"), toPropsValueToInt(row, "MinAssault"),
                         toPropsValueToFloat(row, "Blast"), toPropsValueToFloat(row, "Ratio"),
                         toPropsValueToFloat(row, "AddRatio"), toPropsValueToFloat(row, "Turn"),
                         toPropsValueToFloat(row, "AddTurn"), toPropsValueToFloat(row, "Headoff"),
                         toPropsValueToFloat(row, "Backfill"));
}

float ShipInfoCtrl::getShipbodyAttackAssessment(const PropertyMap& row) {
    return attackFormula(0, 0, toPropsValueToFloat(row, "Blast"), 0.f, toPropsValueToFloat(row, "AddRatio"),
                         0.f, 0.f, 0.f, 0.f);
}

float ShipInfoCtrl::caculatePartAttackAssessment(const ShipModelInfoEx& model) {
    std::map<int, int> counts;
    for (int i = 0; i < model.design.partCount && i < ShipModelInfo::kPartCapacity; ++i)
        ++counts[model.design.parts[i]];
    float best = 0.f;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    for (const auto& c : counts) {
        const float v =
            getPartAttackAssessment(source->FindPropertyMapBySecond(StaticTableSlot::ShipPart, c.first)) *
            static_cast<float>(c.second);
        // The strongest kind of part decides, and the kinds are not added up: three parts at 2
        // make 6, two at 4 make 8, and the result is 8. Since it starts at 0, negative ratings do
        // not count.
        if (v > best) best = v;
    }
    return best;
}

float ShipInfoCtrl::getPartDefenseAssessment(const PropertyMap& row) {
    return defenceFormula(toPropsValueToInt(row, "Endure"), toPropsValueToInt(row, "Shield"),
                          toPropsValueToFloat(row, "Defend"), toPropsValueToFloat(row, "Counteract"),
                          toPropsValueToFloat(row, "Yare"));
}

float ShipInfoCtrl::getShipbodyDefenseAssessment(const PropertyMap& row) {
    // A body has no counteract term, so 0 is passed; the rest is rated as for a part.
    return defenceFormula(toPropsValueToInt(row, "Endure"), toPropsValueToInt(row, "Shield"),
                          toPropsValueToFloat(row, "Defend"), 0.f, toPropsValueToFloat(row, "Yare"));
}

bool ShipInfoCtrl::CalcShipModelValue(ShipModelInfoEx& model, bool withTech) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    TechInfoCtrl* tech = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetTechInfoCtrl();
    const PropertyMap& body = source->FindPropertyMapBySecond(StaticTableSlot::ShipBody, model.design.bodyId);
    float defence = getShipbodyDefenseAssessment(body);
    // Both ratings are worked out from the table rows alone, so tech effects do not enter them.
    const float attack = caculatePartAttackAssessment(model) + getShipbodyAttackAssessment(body);
    int32_t storage = rowInt(body, "Storage"), he3 = rowInt(body, "He3"), metal = rowInt(body, "Metal");
    int32_t money = rowInt(body, "Money"), speed = rowInt(body, "Locomotivity"),
            shield = rowInt(body, "Shield");
    int32_t endure = rowInt(body, "Endure");
    float createTime = static_cast<float>(rowReal(body, "CreateTime"));
    float yare = static_cast<float>(rowReal(body, "Yare"));
    float defend = static_cast<float>(rowReal(body, "Defend"));
    // The 999 is a start value above the ranges expected, so that the first part lowers it. If it
    // is still there after the loop, it becomes 0.
    int32_t minAssault = 0, maxAssault = 0, minRange = 999, maxRange = 0;
    float supply = 0.f;
    int count = model.design.partCount;
    // A count above the capacity would read past the parts array; a negative one simply runs no
    // loop.
    if (count > ShipModelInfo::kPartCapacity) count = ShipModelInfo::kPartCapacity;
    for (int i = 0; i < count; ++i) {
        const int part = model.design.parts[i];
        const PropertyMap& row = source->FindPropertyMapBySecond(StaticTableSlot::ShipPart, part);
        const PropertyMap& kindRow = source->FindFirstPropertyMapBySecond(StaticTableSlot::ShipPart, part);
        float hit = 0.f, cubage = 0.f, supplyFactor = 0.f;
        int rangeBonus = 0;
        // The effects of tech on a part's kind apply in every case; withTech governs only the
        // ship-wide additions after the loop.
        tech->GetShipPartEffect(rowInt(kindRow, "Kind"), hit, rangeBonus, cubage, supplyFactor);
        // The small extra keeps a product that rounding left just under a whole number from being
        // cut one too low: 100 with no hit bonus gives about 100.0001 and is cut to 100.
        const float factor = hit + 1.000001f;
        // Cut per part, before the sum: three parts of 10 with a factor of 1.06 add 10 each, 30 in
        // all and not 31.
        minAssault += truncated(static_cast<float>(rowInt(row, "MinAssault")) * factor);
        maxAssault += truncated(static_cast<float>(rowInt(row, "MaxAssault")) * factor);
        const int partMin = rowInt(row, "MinRange");
        const int partMax = rowInt(row, "MaxRange") + rangeBonus;
        // The ship's range spans its parts: ranges 1 to 3 and 2 to 6 with a bonus of 1 give 1 to
        // 7. The bonus moves the upper end only.
        if (partMin < minRange) minRange = partMin;
        if (maxRange < partMax) maxRange = partMax;
        storage += std::atoi(BaseXMLReader::GetProps(row, "Storage", "0"));
        yare = yare + static_cast<float>(rowInt(row, "Yare"));
        shield += rowInt(row, "Shield");
        endure += rowInt(row, "Endure");
        he3 += rowInt(row, "He3");
        metal += rowInt(row, "Metal");
        money += rowInt(row, "Money");
        createTime = static_cast<float>(static_cast<double>(createTime) + rowReal(row, "CreateTime"));
        speed += rowInt(row, "Locomotivity");
        supply = static_cast<float>(static_cast<double>(supply) +
                                    rowReal(row, "Supply") * static_cast<double>(supplyFactor));
        defend = static_cast<float>(static_cast<double>(defend) + rowReal(row, "Defend"));
        // Defence adds up every part, repeated ones included, while attack takes the best kind
        // alone.
        defence = defence + getPartDefenseAssessment(row);
    }
    if (minRange == 999) minRange = 0;
    if (withTech) {
        TechInfoCtrl::SShipAdditionMeta meta;
        tech->getTechAdditionForShip(meta);
        // The cuts and bonuses are fractions of the finished sums: a metal cut of 0.25 turns 500
        // into 375, and a shield bonus of 0.25 turns 200 into 250. Whole-number fields lose their
        // fraction.
        createTime = createTime * (1.f - meta.buildTimeCut);
        metal = truncated(static_cast<float>(metal) * (1.f - meta.metalCut));
        he3 = truncated(static_cast<float>(he3) * (1.f - meta.he3Cut));
        money = truncated(static_cast<float>(money) * (1.f - meta.moneyCut));
        shield = truncated(static_cast<float>(shield) * (meta.shield + 1.f));
        endure = truncated(static_cast<float>(endure) * (meta.endure + 1.f));
        yare = yare * (meta.yare + 1.f);
        defend = defend * (meta.defend + 1.f);
    }
    // The results overwrite the old ones and are not added to them, so a stored design can be
    // recalculated any number of times.
    model.Storage = storage;
    model.He3 = he3;
    model.Metal = metal;
    model.Money = money;
    model.Locomotivity = speed;
    model.Shield = shield;
    model.Endure = endure;
    // These two come from the body alone; the parts do not change them.
    model.TransitionTime = rowInt(body, "TransitionTime");
    model.ValidNum = rowInt(body, "ValidNum");
    model.CreateTime = createTime;
    model.Yare = yare;
    model.Defend = defend;
    model.MinAssault = minAssault;
    model.MaxAssault = maxAssault;
    model.MinRange = minRange;
    model.MaxRange = maxRange;
    model.Supply = supply;
    // Ratings are rounded up, so any attack or defence above 0 shows at least 1: 10.125 becomes
    // 11.
    model.attackAssessment = truncated(std::ceil(attack));
    model.defenceAssessment = truncated(std::ceil(defence));
    std::memcpy(model.name, model.design.name, sizeof(model.name));
    model.name[sizeof(model.name) - 1] = '\0';
    return true;
}

bool ShipInfoCtrl::CalcShipModelValue(long long modelId, ShipModelInfoEx& model, bool withTech) {
    model.modelId = modelId;
    // The design is emptied first, so that parts of an earlier design in the same model do not
    // remain behind a shorter list.
    model.design = ShipModelInfo();
    PropertyMap& row = SourceCtrl::shareSourceCtrl()->findTechAttributeMap(StaticTableSlot::ShipModel,
                                                                           static_cast<int>(modelId));
    // A name that is too long is cut to fit and still ends in a zero byte.
    std::snprintf(model.design.name, sizeof(model.design.name), "%s",
                  BaseXMLReader::GetProps(row, "Name", ""));
    model.design.bodyId = static_cast<int16_t>(std::atoi(BaseXMLReader::GetProps(row, "BodyId", "0")));
    model.design.pubFlag = static_cast<int8_t>(std::atoi(BaseXMLReader::GetProps(row, "PubFlag", "0")));
    std::vector<std::string> items;
    ZurEvadi::split(BaseXMLReader::GetProps(row, "PartInfo", ""), ",", items);
    // Parts beyond the capacity are dropped. The limit comes before the narrowing to int8, so a
    // long list cannot wrap the count.
    const int count = std::min<int>(static_cast<int>(items.size()), ShipModelInfo::kPartCapacity);
    model.design.partCount = static_cast<int8_t>(count);
    for (int i = 0; i < count; ++i) model.design.parts[i] = static_cast<int16_t>(std::atoi(items[i].c_str()));
    return CalcShipModelValue(model, withTech);
}
