#include "DataCtrl/ShipInfoCtrl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/SMessage.h"
#include "Common/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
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
static_assert(sizeof(kShipMsgIds) / sizeof(kShipMsgIds[0]) == 44, "ship message table");

constexpr int kFleetEntrySize = static_cast<int>(sizeof(MSG_RESP_GALAXYSHIP_TEMP));

// A record shorter than the fixed fields its handler reads is logged and ignored.
bool hasLength(const char* method, const unsigned char* data, int length, int need) {
    if (data != nullptr && length >= need) return true;
    engine::Log::print("ShipInfoCtrl::%s() short record, length %d, need %d", method, length, need);
    return false;
}

// The entries of a counted list that the record's length holds.
int entriesHeld(const char* method, int count, int length, int first, int entrySize) {
    const int room = length > first ? (length - first) / entrySize : 0;
    if (count < 0) count = 0;
    if (count > room) {
        engine::Log::print("ShipInfoCtrl::%s() count %d, record holds %d", method, count, room);
        count = room;
    }
    return count;
}

MSG_RESP_GALAXYSHIP_TEMP fleetAt(const unsigned char* data) {
    MSG_RESP_GALAXYSHIP_TEMP entry;
    std::memcpy(static_cast<void*>(&entry), data, sizeof(entry));
    return entry;
}

// Copies min(length, size of the store) bytes over a zeroed store.
template <typename R>
void copyRecord(R& store, const unsigned char* data, int length) {
    const size_t n = std::min(static_cast<size_t>(length < 0 ? 0 : length), sizeof(R));
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&store);
    std::memset(bytes, 0, sizeof(R));
    std::memcpy(bytes, data, n);
}

template <size_t N>
void terminate(char (&textField)[N]) {
    textField[N - 1] = '\0';
}

int64_t homeGalaxyId() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->homeId;
}

std::string key(long long id) {
    return ZurEvadi::i64toa(id);
}

template <typename Map>
typename Map::mapped_type* findIn(Map& map, long long id) {
    auto it = map.find(key(id));
    return it == map.end() ? nullptr : &it->second;
}

std::string text(const char* s) {
    return s ? std::string(s) : std::string();
}

// The first learned id of the same "GroupID" decides: learned when its
// "GroupLV" is at least the asked one's.
bool learnedInGroup(unsigned slot, int id, const std::vector<int32_t>& learned) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const std::string group = text(source->FindAttributeBySecond(slot, id, "GroupID"));
    const int level = std::atoi(text(source->FindAttributeBySecond(slot, id, "GroupLV")).c_str());
    for (int32_t known : learned) {
        if (text(source->FindAttributeBySecond(slot, known, "GroupID")) != group) continue;
        return std::atoi(text(source->FindAttributeBySecond(slot, known, "GroupLV")).c_str()) >= level;
    }
    return false;
}

}  // namespace

ShipInfoCtrl::ShipInfoCtrl() {
    clear();
}

ShipInfoCtrl::~ShipInfoCtrl() {
    clear();
}

void ShipInfoCtrl::Init() {
    AddMsg(kShipMsgIds, static_cast<int>(sizeof(kShipMsgIds) / sizeof(kShipMsgIds[0])));
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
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
    m_lastBuildAmount = -1;
    m_lastBuildModel = -1;
    m_lastScrappedModel = -1;
    m_pvpGalaxy = -1;
    m_gotoTargetFleet = -1;
    m_teamModels.reset();
    CModuleBase::clear();
}

void ShipInfoCtrl::SendClientMessage(int id) {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(id);
}

void ShipInfoCtrl::DealMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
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
        default:  // 1343, 1518 and 1135 change nothing here
            break;
    }
}

bool ShipInfoCtrl::DelShipNum(long long designId, int count) {
    auto it = m_homeStock.find(ZurEvadi::i64toa(designId));
    if (it == m_homeStock.end()) return false;
    const int32_t left = it->second.shipCount;
    it->second.shipCount = left - count;
    if (left - count < 1) m_homeStock.erase(it);
    return true;
}

void ShipInfoCtrl::DealTeamModelChange(const TeamModel& model, int slot, int operation) {
    if (operation != 1) {
        setTeamModel(slot, model);
        return;
    }
    const int count = getValidTeamModelNum();
    if (slot < 0 || slot >= count) {
        engine::Log::print("ShipInfoCtrl::DealTeamModelChange() no formation in slot %d of %d", slot, count);
        return;
    }
    // The later formations move up one slot; the freed last slot is empty.
    for (int i = slot; i + 1 < count; ++i) m_teamModels->models[i] = m_teamModels->models[i + 1];
    m_teamModels->models[count - 1] = TeamModel();
    m_teamModels->count = count - 1;
}

void ShipInfoCtrl::setTeamModel(int slot, const TeamModel& model) {
    if (!m_teamModels) m_teamModels = std::make_unique<MSG_RESP_TEAMMODELINFO>();
    const int count = getValidTeamModelNum();
    if (slot < 0 || slot > count || slot >= MSG_RESP_TEAMMODELINFO::kCapacity) return;
    if (slot == count) m_teamModels->count = count + 1;
    m_teamModels->models[slot] = model;
}

int ShipInfoCtrl::getValidTeamModelNum() const {
    if (!m_teamModels) return 0;
    const int32_t count = m_teamModels->count;
    if (count < 0) return 0;
    return count > MSG_RESP_TEAMMODELINFO::kCapacity ? MSG_RESP_TEAMMODELINFO::kCapacity : count;
}

const TeamModel* ShipInfoCtrl::getTeamModel(int slot) const {
    if (slot < 0 || slot >= getValidTeamModelNum()) return nullptr;
    return &m_teamModels->models[slot];
}

int ShipInfoCtrl::DelShipModel(long long designId) {
    const std::string key = ZurEvadi::i64toa(designId);
    auto it = m_ownModels.find(key);
    if (it == m_ownModels.end()) return 0;
    m_deletedModels[key] = it->second;
    m_ownModels.erase(it);
    return 1;
}

ShipModelInfoEx* ShipInfoCtrl::GetShipModelInfo(long long modelId, bool /*recompute*/) {
    if (modelId == -1) return nullptr;
    const std::string key = ZurEvadi::i64toa(modelId);
    ShipModelInfoEx* found = nullptr;
    for (auto* models : {&m_ownModels, &m_deletedModels, &m_allianceModels}) {
        auto it = models->find(key);
        if (it != models->end()) found = &it->second;
    }
    if (found) return found;
    ShipModelInfoEx& built = m_allianceModels[key];
    built.modelId = modelId;
    // A row the table lacks gives a design with an empty name.
    PropertyMap& row = SourceCtrl::shareSourceCtrl()->findTechAttributeMap(StaticTableSlot::ShipModel,
                                                                           static_cast<int>(modelId));
    auto name = row.find("Name");
    if (name != row.end()) std::snprintf(built.name, sizeof built.name, "%s", name->second.c_str());
    return &built;
}

void ShipInfoCtrl::requestShipteamInfo(long long fleetId) {
    int64_t galaxy = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->homeId;
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    if (map->isVisiting && m_homeFleets.count(ZurEvadi::i64toa(fleetId)) == 0) galaxy = map->viewGalaxyId;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SHIPTEAMINFO(galaxy, fleetId);
}

bool ShipInfoCtrl::AddShipBodyId(int hullId) {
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
    // A higher level seen again (not newly researched) was applied when it was new.
    if (!isNew && level != 1) return;
    const char* percent = SourceCtrl::shareSourceCtrl()->FindAttribute(
        StaticTableSlot::BuildingTech, 104, isNew ? level : 1, "DecreaseShipMetalConsume");
    CheckBulidValue(std::atoi(text(percent).c_str()));
}

void ShipInfoCtrl::CheckBulidValue(int percent) {
    for (auto& entry : m_ownModels) {
        ShipModelInfoEx& m = entry.second;
        m.Money = (100 - percent) * m.Money / 100;
        m.He3 = (100 - percent) * m.He3 / 100;
        m.Metal = (100 - percent) * m.Metal / 100;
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
        if (depend == attrs.end() || groupLv == attrs.end() || groupId == attrs.end()) continue;
        std::vector<std::string> pieces;
        ZurEvadi::split(depend->second, ":", pieces);
        if (pieces.size() < 2) continue;
        const SShipBlueprintLvMeta meta = {row.first, std::atoi(groupLv->second.c_str()),
                                           std::atoi(groupId->second.c_str()), std::atoi(pieces[1].c_str()),
                                           false};
        std::vector<SShipBlueprintLvMeta>& level = m_blueprintDepend[meta.buildingLevel];
        for (SShipBlueprintLvMeta& other : level)
            if (other.groupId == meta.groupId && other.groupLevel < meta.groupLevel) other.superseded = true;
        level.push_back(meta);
    }
}

void ShipInfoCtrl::requestUpdateBlueprintIDVector() {
    loadBlueprintList();
}

void ShipInfoCtrl::loadBlueprintList() {
    m_readyBlueprints.clear();
    m_lockedBlueprints.clear();
    const int level = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(10);
    std::vector<int32_t> opened;
    for (const auto& byLevel : m_blueprintDepend) {
        for (const SShipBlueprintLvMeta& meta : byLevel.second) {
            if (meta.groupLevel != 0) continue;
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
        if (active == -1) {
            m_readyBlueprints.push_back(id);
            continue;
        }
        const int next = std::atoi(
            text(source->FindAttributeBySecond(StaticTableSlot::ShipBlueprint, active, "Next")).c_str());
        if (next != -1) m_readyBlueprints.push_back(next);
    }
}

void ShipInfoCtrl::pushActiveBlueprint(int blueprintId) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const std::string group =
        text(source->FindAttributeBySecond(StaticTableSlot::ShipBlueprint, blueprintId, "GroupID"));
    for (int32_t& active : m_activeBlueprints) {
        if (text(source->FindAttributeBySecond(StaticTableSlot::ShipBlueprint, active, "GroupID")) == group) {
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
    return -1;
}

// Fleets on the galaxy map.

MSG_RESP_GALAXYSHIP_TEMP* ShipInfoCtrl::GetOwnerTeamInfo(long long fleetId) {
    return findIn(m_homeFleets, fleetId);
}

MSG_RESP_GALAXYSHIP_TEMP* ShipInfoCtrl::GetOwnerTeamInfoIncludeNoAtHome(long long fleetId) {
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
    return std::atoi(text(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, 13, level,
                                                                       "BattleShipTeamNum"))
                         .c_str());
}

void ShipInfoCtrl::RemoveTeamInfo(long long fleetId) {
    const std::string k = key(fleetId);
    m_homeFleets.erase(k);
    auto own = m_ownFleets.find(k);
    if (own != m_ownFleets.end()) {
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
        const std::string k = key(it->second.fleetId);
        m_fleetInfos.erase(it);
        m_galaxyFleets.erase(k);
        m_homeFleets.erase(k);
        m_ownFleets.erase(k);
        return;
    }
}

void ShipInfoCtrl::RemoveShipTeamInfo(long long fleetId) {
    const std::string k = key(fleetId);
    m_galaxyFleets.erase(k);
    m_homeFleets.erase(k);
    m_ownFleets.erase(k);
    m_fleetInfos.erase(k);
}

void ShipInfoCtrl::do_MSG_RESP_ALLGALAXYSHIP(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_ALLGALAXYSHIP", data, length, 10)) return;
    const int64_t home = homeGalaxyId();
    const int count = entriesHeld("do_MSG_RESP_ALLGALAXYSHIP", read16(data + 4), length, 10, kFleetEntrySize);
    CCommanderCtrl* commanders = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
    if (read32(data + 6) < 1) {
        commanders->clearCommandersShipteamFlag();
        m_homeFleets.clear();
        m_ownFleets.clear();
    }
    for (int i = 0; i < count; ++i) {
        const MSG_RESP_GALAXYSHIP_TEMP entry = fleetAt(data + 10 + i * kFleetEntrySize);
        const std::string k = key(entry.fleetId);
        m_ownFleets[k] = entry;
        if (entry.galaxyId == home) m_homeFleets[k] = entry;
        commanders->setCommandersShipteamFlagWithSkillId(entry.cardId, entry.fleetId);
        requestShipteamInfo(entry.fleetId);
    }
}

void ShipInfoCtrl::do_MSG_RESP_GALAXYSHIP(const unsigned char* data, int length) {
    engine::Log::print("-------->resp ship in galaxy<------------");
    if (!hasLength("do_MSG_RESP_GALAXYSHIP", data, length, 18)) return;
    const int count = entriesHeld("do_MSG_RESP_GALAXYSHIP", read16(data + 4), length, 18, kFleetEntrySize);
    if (read32(data + 14) < 1) m_galaxyFleets.clear();
    for (int i = 0; i < count; ++i) {
        const MSG_RESP_GALAXYSHIP_TEMP entry = fleetAt(data + 18 + i * kFleetEntrySize);
        m_galaxyFleets[key(entry.fleetId)] = entry;
        engine::Log::print("%s  owner[%d]", "do_MSG_RESP_GALAXYSHIP", entry.owner);
        engine::Log::print("do_MSG_RESP_GALAXYSHIP(): teamid = %lld, x=%d, y=%d",
                           static_cast<long long>(entry.fleetId), entry.x, entry.y);
    }
    SendClientMessage(kFleetsChangedMsg);
}

void ShipInfoCtrl::do_MSG_RESP_OPPONENT_GALAXYSHIP(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_OPPONENT_GALAXYSHIP", data, length, 18)) return;
    const int count =
        entriesHeld("do_MSG_RESP_OPPONENT_GALAXYSHIP", read16(data + 16), length, 18, kFleetEntrySize);
    if (read32(data + 12) == 0) {
        m_pvpFleets.clear();
        m_pvpGalaxy = read64(data + 4);
    }
    for (int i = 0; i < count; ++i) m_pvpFleets.push_back(fleetAt(data + 18 + i * kFleetEntrySize));
}

void ShipInfoCtrl::do_MSG_RESP_CREATESHIPTEAM(const unsigned char* data, int length) {
    engine::Log::print("-------->resp create ship team<------------");
    if (!hasLength("do_MSG_RESP_CREATESHIPTEAM", data, length, 12 + kFleetEntrySize)) return;
    const int64_t galaxy = read64(data + 4);
    const MSG_RESP_GALAXYSHIP_TEMP entry = fleetAt(data + 12);
    const std::string k = key(entry.fleetId);
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    if (!map->isVisiting || galaxy == map->viewGalaxyId) m_galaxyFleets[k] = entry;
    if (entry.owner == 3) {
        m_ownFleets[k] = entry;
        if (galaxy == homeGalaxyId()) m_homeFleets[k] = entry;
    }
    SendClientMessage(kFleetsChangedMsg);
}

void ShipInfoCtrl::do_MSG_RESP_EDITSHIPTEAM(const unsigned char* data, int length) {
    engine::Log::print("-------->resp edit ship<------------");
    if (!hasLength("do_MSG_RESP_EDITSHIPTEAM", data, length, 12 + kFleetEntrySize)) return;
    const MSG_RESP_GALAXYSHIP_TEMP entry = fleetAt(data + 12);
    const std::string k = key(entry.fleetId);
    m_galaxyFleets[k] = entry;
    for (FleetMap* fleets : {&m_homeFleets, &m_ownFleets}) {
        auto it = fleets->find(k);
        if (it != fleets->end()) it->second = entry;
    }
    SendClientMessage(kFleetsChangedMsg);
}

void ShipInfoCtrl::do_MSG_RESP_MOVESHIPTEAM(const unsigned char* data, int length) {
    engine::Log::print("-------->resp move ship team<------------");
    if (!hasLength("do_MSG_RESP_MOVESHIPTEAM", data, length, 28)) return;
    const std::string k = key(read64(data + 12));
    const int8_t x = static_cast<int8_t>(data[20]);  // the low bytes
    const int8_t y = static_cast<int8_t>(data[24]);
    for (FleetMap* fleets : {&m_galaxyFleets, &m_homeFleets, &m_ownFleets}) {
        auto it = fleets->find(k);
        if (it == fleets->end()) continue;
        it->second.x = x;
        it->second.y = y;
    }
}

void ShipInfoCtrl::do_MSG_RESP_DIRECTIONSHIPTEAM(const unsigned char* data, int length) {
    engine::Log::print("-------->resp change ship direction<------------");
    if (!hasLength("do_MSG_RESP_DIRECTIONSHIPTEAM", data, length, 21)) return;
    const std::string k = key(read64(data + 12));
    for (FleetMap* fleets : {&m_galaxyFleets, &m_homeFleets, &m_ownFleets}) {
        auto it = fleets->find(k);
        if (it != fleets->end()) it->second.direction = data[20];
    }
}

void ShipInfoCtrl::do_MSG_RESP_FROMRESOURCESTARTOHOME(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_FROMRESOURCESTARTOHOME", data, length, 12)) return;
    const std::string k = key(read64(data + 4));
    auto own = m_ownFleets.find(k);
    if (own == m_ownFleets.end()) return;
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
    if (!hasLength("do_MSG_RESP_DELSHIPTEAMBROADCAST", data, length, 20)) return;
    RemoveTeamInfo(read64(data + 12));
}

void ShipInfoCtrl::do_MSG_SHIPTEAMHOLDGALAXY(const unsigned char* data, int length) {
    engine::Log::print("-------->resp ship team hold in galaxy<------------");
    if (!hasLength("do_MSG_SHIPTEAMHOLDGALAXY", data, length, 8)) return;
    const int count = entriesHeld("do_MSG_SHIPTEAMHOLDGALAXY", read32(data + 4), length, 8,
                                  static_cast<int>(sizeof(MSG_HOLDGALAXY_TEMP)));
    m_holdGalaxies.clear();
    for (int i = 0; i < count; ++i) {
        MSG_HOLDGALAXY_TEMP held;
        std::memcpy(held.data, data + 8 + i * sizeof(MSG_HOLDGALAXY_TEMP), sizeof(held.data));
        m_holdGalaxies.push_back(held);
    }
}

void ShipInfoCtrl::do_MSG_RESP_JUMPGALAXYSHIP(const unsigned char* data, int length) {
    engine::Log::print("-------->resp ship  jump  galaxy<------------");
    if (!hasLength("do_MSG_RESP_JUMPGALAXYSHIP", data, length, msgfield::kHeadSize)) return;
    MSG_RESP_JUMPGALAXYSHIP record;
    copyRecord(record, data, length);
    m_jumpRecords.push_back(record);
}

// Fleet details and battle views.

MSG_RESP_SHIPTEAMINFO* ShipInfoCtrl::GetShipTeamInfo(long long fleetId) {
    return findIn(m_fleetInfos, fleetId);
}

MSG_RESP_SHIPTEAMINFO* ShipInfoCtrl::GetShipTeamInfoByComId(long long commanderId) {
    for (auto& entry : m_fleetInfos)
        if (entry.second.commanderId == commanderId) return &entry.second;
    return nullptr;
}

MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* ShipInfoCtrl::GetTeamDetailDataByID(long long fleetId) {
    return findIn(m_battleViews, fleetId);
}

bool ShipInfoCtrl::setTeamDetailData(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& view) {
    const std::string k = key(view.fleetId);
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
    return it == m_fleetSupply.end() ? 0 : it->second;
}

int ShipInfoCtrl::getMaxStorage(const MSG_RESP_SHIPTEAMINFO& info) {
    int32_t total = 0;
    for (const MSG_SHIPTEAM_BODY& slot : info.slots) {
        if (slot.modelId == -1 || slot.shipCount <= 0) continue;
        const ShipModelInfoEx* model = GetShipModelInfo(slot.modelId, true);
        if (model == nullptr) continue;
        // Wraps like the int32 sum it is, without overflowing signed arithmetic.
        total =
            static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(model->Storage) *
                                                                    static_cast<uint32_t>(slot.shipCount));
    }
    return total;
}

void ShipInfoCtrl::do_MSG_RESP_SHIPTEAMINFO(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_SHIPTEAMINFO", data, length, offsetof(MSG_RESP_SHIPTEAMINFO, value304)))
        return;
    MSG_RESP_SHIPTEAMINFO info;
    copyRecord(info, data, length);
    engine::Log::print("-------->resp ship team info<------------, id=%lld",
                       static_cast<long long>(info.fleetId));
    terminate(info.fleetName);
    terminate(info.commanderName);
    terminate(info.ownerName);
    terminate(info.fourthName);
    const std::string k = key(info.fleetId);

    auto stored = m_fleetInfos.find(k);
    if (stored != m_fleetInfos.end() && stored->second.commanderId != info.commanderId) {
        CCommanderCtrl* commanders = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
        commanders->shipTeamCommanderChanged(stored->second.commanderId, -1);
        commanders->shipTeamCommanderChanged(info.commanderId, info.fleetId);
    }
    m_fleetInfos[k] = info;

    int32_t ships = 0;
    for (const MSG_SHIPTEAM_BODY& slot : info.slots)
        ships = static_cast<int32_t>(static_cast<uint32_t>(ships) + static_cast<uint32_t>(slot.shipCount));
    for (FleetMap* fleets : {&m_homeFleets, &m_ownFleets}) {
        auto it = fleets->find(k);
        if (it != fleets->end()) it->second.shipTotal = ships;
    }

    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP view;
    std::memcpy(view.fleetName, info.fleetName, sizeof(view.fleetName));
    std::memcpy(view.commanderName, info.commanderName, sizeof(view.commanderName));
    std::memcpy(view.ownerName, info.ownerName, sizeof(view.ownerName));
    std::memcpy(view.fourthName, info.fourthName, sizeof(view.fourthName));
    view.value128 = info.value12;
    view.fleetId = info.fleetId;
    view.cargo = info.cargo;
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
    if (!hasLength("do_MSG_RESP_VIEWJUMPSHIPTEAM", data, length,
                   offsetof(MSG_RESP_VIEWJUMPSHIPTEAM, unknown236)))
        return;
    MSG_RESP_VIEWJUMPSHIPTEAM view;
    copyRecord(view, data, length);
    m_jumpViews[key(view.fleetId)] = view;
}

void ShipInfoCtrl::do_MSG_RESP_LOADSHIPTEAM(const unsigned char* data, int length) {
    engine::Log::print("-------->resp ship team load goods<------------");
    if (!hasLength("do_MSG_RESP_LOADSHIPTEAM", data, length, 24)) return;
    const long long fleet = read64(data + 12);
    const int32_t amount = read32(data + 20);
    if (MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* view = GetTeamDetailDataByID(fleet))
        view->cargo =
            static_cast<int32_t>(static_cast<uint32_t>(view->cargo) + static_cast<uint32_t>(amount));
    if (MSG_RESP_SHIPTEAMINFO* info = GetShipTeamInfo(fleet))
        info->cargo =
            static_cast<int32_t>(static_cast<uint32_t>(info->cargo) + static_cast<uint32_t>(amount));
}

void ShipInfoCtrl::do_MSG_RESP_UNLOADSHIPTEAM(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_UNLOADSHIPTEAM", data, length, 24)) return;
    const long long fleet = read64(data + 12);
    if (!IsOwnShipInHome(fleet)) {
        engine::Log::print("do_MSG_RESP_LOADSHIPTEAM can't find TeamInfo");
        return;
    }
    if (MSG_RESP_SHIPTEAMINFO* info = GetShipTeamInfo(fleet))
        info->cargo = static_cast<int32_t>(static_cast<uint32_t>(info->cargo) -
                                           static_cast<uint32_t>(read32(data + 20)));
}
