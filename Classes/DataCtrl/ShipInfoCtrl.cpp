#include "DataCtrl/ShipInfoCtrl.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Common/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/Log.h"

namespace {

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

ShipInfoCtrl::ShipInfoCtrl() = default;

ShipInfoCtrl::~ShipInfoCtrl() = default;

void ShipInfoCtrl::Init() {
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
    generateShipBlueprintDependMap();
}

void ShipInfoCtrl::clear() {
    m_homeStock.clear();
    m_homeFleets.clear();
    m_ownModels.clear();
    m_deletedModels.clear();
    m_allianceModels.clear();
    m_learnedBodies.clear();
    m_learnedParts.clear();
    m_teamModels.reset();
    m_activeBlueprints.clear();
    CModuleBase::clear();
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
