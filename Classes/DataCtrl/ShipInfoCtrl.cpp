#include "DataCtrl/ShipInfoCtrl.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Common/ZurEvadi.h"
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
