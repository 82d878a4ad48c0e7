// The ship controller: ships at home, the player's ship designs, the saved
// fleet formations and the learned ship bodies and parts. Held by value in
// the player hub; main thread only. Stores keyed by a 64-bit id use the id
// written in decimal as the key.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/ShipRecords.h"
#include "DataCtrl/ShipTeamTypes.h"

// A stored ship design.
struct ShipModelInfoEx {
    int64_t modelId = -1;
    char name[32] = {};  // terminated
    int32_t Money = 0;   // costs of one ship
    int32_t He3 = 0;
    int32_t Metal = 0;
};

class ShipInfoCtrl : public CModuleBase {
public:
    ShipInfoCtrl();
    ~ShipInfoCtrl() override;

    void Init() override;
    void clear() override;

    // Ships at home in no fleet: takes `count` ships of the design off the
    // stock and erases the entry below 1 ship. False (nothing changed) when
    // the design is not stocked.
    bool DelShipNum(long long designId, int count);
    std::map<std::string, MSG_SHIPTEAM_NUM>& GetShipArrageInfo() { return m_homeStock; }

    // Saved formations: operation 1 removes the formation in the slot, any
    // other value stores the model in it.
    void DealTeamModelChange(const TeamModel& model, int slot, int operation);
    void setTeamModel(int slot, const TeamModel& model);
    int getValidTeamModelNum() const;
    const TeamModel* getTeamModel(int slot) const;

    // Moves an own design to the deleted designs; 1 when it was an own design, else 0.
    int DelShipModel(long long designId);
    std::map<std::string, ShipModelInfoEx>& GetAllShipModelInfo() { return m_ownModels; }
    std::map<std::string, ShipModelInfoEx>& GetDelShipModelInfo() { return m_deletedModels; }
    // The design of a model id from the own, deleted and alliance designs (the
    // last holder wins). An id other than -1 that none holds is first built from
    // the ShipModel table ("Name") into the alliance designs, so only -1 gives
    // null. `recompute` is for the derived values, which are not kept yet.
    ShipModelInfoEx* GetShipModelInfo(long long modelId, bool recompute);

    // Asks for one fleet's details: at the viewed galaxy while the fleet is not
    // at home and the galaxy map visits another galaxy, else at the home galaxy.
    void requestShipteamInfo(long long fleetId);
    // Fleets whose galaxy is the home galaxy, by fleet id text.
    std::map<std::string, int64_t>& GetHomeGalaxyShipInfo() { return m_homeFleets; }

    bool AddShipBodyId(int hullId);
    bool AddShipPartId(int partId);
    const std::vector<int32_t>& GetBodyInfo() const { return m_learnedBodies; }
    const std::vector<int32_t>& GetPartInfo() const { return m_learnedParts; }
    // Whether the body (part) counts as learned: the first learned one of the
    // same "GroupID" has at least its "GroupLV".
    bool IsLearnBody(int bodyId);
    bool IsLearnPart(int partId);

    // The metal-consumption technology (group 104) lowers the own designs'
    // costs; other technologies change nothing.
    void CheckShipModelInfoEx(int techId, int level, bool isNew);
    // Money, He3 and Metal of every own design x (100 - percent) / 100.
    void CheckBulidValue(int percent);

    // One blueprint that a level of the research building opens.
    struct SShipBlueprintLvMeta {
        int32_t blueprintId;
        int32_t groupLevel;
        int32_t groupId;
        int32_t buildingLevel;
        bool superseded;  // the same level opens a higher one of the group
    };
    // Builds the map of blueprints by research-building level from the
    // ShipBlueprint table (run by Init).
    void generateShipBlueprintDependMap();
    // Rebuilds the ready and locked blueprint lists from the research
    // building's level (building type 10) and the active blueprints.
    void requestUpdateBlueprintIDVector();
    void loadBlueprintList();
    // Replaces the active blueprint of the same group, or appends.
    void pushActiveBlueprint(int blueprintId);
    // The first active blueprint whose "GroupID" text equals `group`, or -1.
    int getSameGroupActiveBlueprint(const std::string& group);
    const std::vector<int32_t>& getActiveBlueprintIDVect() const { return m_activeBlueprints; }
    const std::vector<int32_t>& getReadyBlueprintIDVect() const { return m_readyBlueprints; }
    const std::vector<int32_t>& getLockedBlueprintIDVect() const { return m_lockedBlueprints; }

private:
    std::map<std::string, MSG_SHIPTEAM_NUM> m_homeStock;
    std::map<std::string, int64_t> m_homeFleets;
    std::map<std::string, ShipModelInfoEx> m_ownModels;
    std::map<std::string, ShipModelInfoEx> m_deletedModels;
    std::map<std::string, ShipModelInfoEx> m_allianceModels;  // built from the ShipModel table
    std::vector<int32_t> m_learnedBodies;
    std::vector<int32_t> m_learnedParts;
    std::unique_ptr<MSG_RESP_TEAMMODELINFO> m_teamModels;  // null until first needed
    std::vector<int32_t> m_activeBlueprints;
    std::vector<int32_t> m_readyBlueprints;
    std::vector<int32_t> m_lockedBlueprints;
    std::map<int, std::vector<SShipBlueprintLvMeta>> m_blueprintDepend;  // by research-building level
};
