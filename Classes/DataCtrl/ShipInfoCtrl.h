// The ship controller: ships at home and in production, the player's ship
// designs, the saved fleet formations, the learned ship bodies and parts and
// their upgrades, the ship blueprints, and the fleets: on the galaxy map, the
// player's own and those at home, their details and battle views. Held by
// value in the player hub; main thread only. Stores keyed by a 64-bit id use
// the id written in decimal as the key, so they iterate in the byte order of
// that text.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/ShipRecords.h"
#include "DataCtrl/ShipTeamTypes.h"
#include "SourceCtrl/BaseXMLReader.h"

// A stored ship design with the values computed from the tables.
struct ShipModelInfoEx {
    int64_t modelId = -1;
    ShipModelInfo design;
    char name[32] = {};  // terminated copy of the design's name
    int32_t Money = 0;   // costs of one ship
    int32_t He3 = 0;
    int32_t Metal = 0;
    int32_t Storage = 0;  // cargo per ship
    int32_t Locomotivity = 0;
    float Defend = 0;
    int32_t Shield = 0;
    int32_t Endure = 0;
    int32_t MinAssault = 0;
    int32_t MaxAssault = 0;
    int32_t MinRange = 0;
    int32_t MaxRange = 0;
    int32_t TransitionTime = 0;
    float CreateTime = 0;
    int32_t ValidNum = 0;
    float Supply = 0;
    float Yare = 0;
    int32_t defenceAssessment = 0;
    int32_t attackAssessment = 0;
};

// One item need of a blueprint: the part, its item and how many.
struct SShipBlueprintPartMeta {
    int32_t partId = -1;
    int32_t propsId = -1;
    int32_t count = 0;
};
static_assert(sizeof(SShipBlueprintPartMeta) == 12, "SShipBlueprintPartMeta");

class ShipInfoCtrl : public CModuleBase {
public:
    ShipInfoCtrl();
    ~ShipInfoCtrl() override;

    // Registers the message table, then builds the blueprint dependency map.
    void Init() override;
    void DealMsg(engine::Object* object) override;
    // Resets the per-login stores; keeps the galaxy-map fleets, the fleet
    // infos, the battle and jump views and the table-built designs.
    void clear() override;
    // Posts the client message `id` with no payload.
    void SendClientMessage(int id);

    // Client message: the fleets changed.
    static constexpr int kFleetsChangedMsg = 2610;

    // Ships at home in no fleet: takes `count` ships of the design off the
    // stock and erases the entry below 1 ship. False (nothing changed) when
    // the design is not stocked.
    bool DelShipNum(long long designId, int count);
    std::map<std::string, MSG_SHIPTEAM_NUM>& GetShipArrageInfo() { return m_homeStock; }
    // Adds ships of a design to the stock; false (nothing changed) for design
    // -1 or a count below 1.
    bool AddShipNum(long long designId, int count);
    void setShipNum(long long designId, int count);
    int getShipNum(long long designId) const;

    // One production order in the queue with its local receipt time.
    struct BuildShipInfoTempEx {
        int32_t sec = 0;
        int32_t usec = 0;
        MSG_RESP_CREATESHIPINFO_TEMP order;
        void SetShipInfo(const MSG_RESP_CREATESHIPINFO_TEMP& o) { order = o; }
    };
    const std::vector<BuildShipInfoTempEx>& GetBulidShipInfo() const { return m_buildQueue; }
    // Full when the queue holds at least the orders building 7's level (and
    // technology 105) allow.
    bool CheckBuildShipQueueFull();
    // Credits to finish an order with `seconds` left (at least 1).
    int GetSpeedBuildUseMoney(int seconds);
    void setLastBuildInfo(long long designId, int amount) {
        m_lastBuildModel = designId;
        m_lastBuildAmount = amount;
    }
    void setLastDestroyShipInfo(long long designId, int count) {
        m_lastScrappedModel = designId;
        m_lastScrappedCount = count;
    }

    // Saved formations: operation 1 removes the formation in the slot, any
    // other value stores the model in it.
    void DealTeamModelChange(const TeamModel& model, int slot, int operation);
    void setTeamModel(int slot, const TeamModel& model);
    int getValidTeamModelNum() const;
    const TeamModel* getTeamModel(int slot) const;
    bool isTeamModelInfoInitialise() const { return m_teamModels != nullptr; }

    // One running body or part upgrade with its local receipt time.
    struct ShipBodyUpgradeInfo {
        int32_t sec = 0;
        int32_t usec = 0;
        int32_t id = 0;
        int32_t seconds = 0;  // left at receipt
    };
    std::map<int, ShipBodyUpgradeInfo>& GetShipBodyUpgradeInfo() { return m_bodyUpgrades; }
    std::map<int, ShipBodyUpgradeInfo>& GetShipPartUpgradeInfo() { return m_partUpgrades; }
    // The next level of a body or part has the next id.
    int GetNextLevelId(int /*kind*/, int id) const { return id + 1; }

    // Moves an own design to the deleted designs; 1 when it was an own design, else 0.
    int DelShipModel(long long designId);
    std::map<std::string, ShipModelInfoEx>& GetAllShipModelInfo() { return m_ownModels; }
    std::map<std::string, ShipModelInfoEx>& GetDelShipModelInfo() { return m_deletedModels; }
    // The design of a model id from the own, deleted, traded, alliance and
    // system designs (the last holder wins). An id other than -1 that none holds
    // is first built from the ShipModel table into the alliance designs, so only
    // -1 gives null. `recompute` computes the stored design's values again from
    // the tables, without technology.
    ShipModelInfoEx* GetShipModelInfo(long long modelId, bool recompute);

    // Asks for one fleet's details: at the viewed galaxy while the fleet is not
    // at home and the galaxy map visits another galaxy, else at the home galaxy.
    void requestShipteamInfo(long long fleetId);

    // Production, upgrade and scrapping figures the later records set.
    int getMaxCreateShipNum() const { return m_orderCapacity; }
    int GetIncUpgradePercent() const { return m_upgradePercent; }
    int getLastBuildAmount() const { return m_lastBuildAmount; }
    long long getLastBuildID() const { return m_lastBuildModel; }
    long long getLastDestroyShipModelId() const { return m_lastScrappedModel; }
    int getLastDestroyShipNum() const { return m_lastScrappedCount; }
    bool hasNewUnloadShipBlueprint() const { return m_newBlueprint; }
    void resetNewUnloadShipBlueprintStatus() { m_newBlueprint = false; }
    int GetAtkIncreace(int, int) const { return 0; }
    int GetShileIncrease(int) const { return 0; }
    int GetStructValue(int) const { return 0; }

    using FleetMap = std::map<std::string, MSG_RESP_GALAXYSHIP_TEMP>;
    // Fleets of the galaxy the map shows.
    FleetMap& GetGlaxyShipInfo() { return m_galaxyFleets; }
    // The player's fleets whose galaxy is the home galaxy.
    FleetMap& GetHomeGalaxyShipInfo() { return m_homeFleets; }
    // All of the player's fleets, wherever they are.
    FleetMap& GetOwnerAllShipTeam() { return m_ownFleets; }
    MSG_RESP_GALAXYSHIP_TEMP* GetOwnerTeamInfo(long long fleetId);
    MSG_RESP_GALAXYSHIP_TEMP* GetOwnerTeamInfoIncludeNoAtHome(long long fleetId);
    bool IsOwnShipInHome(long long fleetId) const;
    // True when the galaxy-map entry exists with owner flag 2.
    bool IsOwnShip(long long fleetId) const;
    int getHomeGalaxyShipteamNum() const { return static_cast<int>(m_homeFleets.size()); }
    int getOwnerAllShipTeamNum() const { return static_cast<int>(m_ownFleets.size()); }
    // The most fleets the player may have ("BattleShipTeamNum" of building 13
    // at its current level).
    int getShipteamCapacity();
    void ClearGalaxyShipInfo() { m_galaxyFleets.clear(); }
    void setGotoTargetShipteam(long long fleetId) { m_gotoTargetFleet = fleetId; }
    long long getGotoTargetShipteam() const { return m_gotoTargetFleet; }
    std::vector<MSG_RESP_GALAXYSHIP_TEMP>& getPVPSerachGalaxyShip() { return m_pvpFleets; }
    long long getPVPSerachResultGalaxyId() const { return m_pvpGalaxy; }
    void clearPVPSerachGalaxyShip() { m_pvpFleets.clear(); }
    std::vector<MSG_HOLDGALAXY_TEMP>& GetHoldGalxy() { return m_holdGalaxies; }
    std::vector<MSG_RESP_JUMPGALAXYSHIP>& GetJumpGalaxy() { return m_jumpRecords; }

    // A dissolved fleet: out of every fleet map (its commander unlinked when
    // it was an own fleet) and its details erased; its views stay.
    void RemoveTeamInfo(long long fleetId);
    // The first fleet info (key order) led by the commander: erased, and its
    // fleet out of the three fleet maps. Commander links untouched.
    void RemoveShipTeamInfoByCommanderID(long long commanderId);
    void RemoveShipTeamInfo(long long fleetId);

    // Fleet details and views.
    std::map<std::string, MSG_RESP_SHIPTEAMINFO>& GetAllShipTeamInfo() { return m_fleetInfos; }
    MSG_RESP_SHIPTEAMINFO* GetShipTeamInfo(long long fleetId);
    MSG_RESP_SHIPTEAMINFO* GetShipTeamInfoByComId(long long commanderId);
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* GetTeamDetailDataByID(long long fleetId);
    // Stores a copy under its fleet id; true when it replaced a stored view.
    bool setTeamDetailData(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& view);
    MSG_RESP_VIEWJUMPSHIPTEAM* GetJumpshipTeaminfo(long long fleetId);
    int GetShipTeamSupply(long long fleetId) const;
    // Cargo capacity: Storage x count of every filled slot's design.
    int getMaxStorage(const MSG_RESP_SHIPTEAMINFO& info);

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

    // Design records and the public designs of the ShipModel table.
    bool DelCorpsShipModelInfo(long long modelId);
    void AddCorpsShipModelInfo(long long modelId);
    void AddSystemShipModelInfo();
    bool DelSystemShipModelInfo(long long modelId);
    bool CheckCanUse(long long modelId);
    std::map<std::string, ShipModelInfoEx>& GetAllSystemShipModelInfo() { return m_systemModels; }
    void ClearTradeShipModelInfo() { m_tradeModels.clear(); }

    // Computes every derived value of the design from the ShipBody and
    // ShipPart tables; `withTech` applies the technology cuts and bonuses.
    bool CalcShipModelValue(ShipModelInfoEx& model, bool withTech);
    // Fills the design from the ShipModel table row of `modelId` first.
    bool CalcShipModelValue(long long modelId, ShipModelInfoEx& model, bool withTech);
    static float getShipbodyAttackAssessment(const PropertyMap& row);
    static float getPartAttackAssessment(const PropertyMap& row);
    static float caculatePartAttackAssessment(const ShipModelInfoEx& model);
    static float getShipbodyDefenseAssessment(const PropertyMap& row);
    static float getPartDefenseAssessment(const PropertyMap& row);
    static int toPropsValueToInt(const PropertyMap& row, const char* key);
    static float toPropsValueToFloat(const PropertyMap& row, const char* key);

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
    bool isActiveBlueprint(int blueprintId) const;
    // A copy of the blueprints that the research-building level opens; empty
    // when it opens none.
    std::vector<SShipBlueprintLvMeta> getBuildingLvOpendBlueprint(int level) const;

    // Item needs of a blueprint: one entry per distinct part id of the design
    // ("PartInfo"), ascending, with its item id and count.
    std::vector<SShipBlueprintPartMeta> getShipBlueprintPartVector(int blueprintId);
    // The blueprint item: "PropsId" of the design's body.
    int getShipBlueprintPropsId(int blueprintId);
    int getShipPartPropsId(int partId);
    // Takes `count` items out of the bag; what the bag lacks is taken as
    // fragments of the item.
    void deleteShipblureprintProps(int propsId, int count);

    // Comparison values of a blueprint against the first and the last
    // blueprint of its chain.
    struct SShipBlueprintBasicAttrib {
        struct SMetaData {
            int32_t value = 0;  // the blueprint's own
            int32_t first = 0;  // the first of its chain
            int32_t last = 0;   // the last of its chain
        };
        SMetaData attack;
        SMetaData endure;
        SMetaData shield;
        SMetaData range;
        SMetaData speed;
    };
    // Fills `attrib` from the designs of the blueprint and of the ends of its
    // chain ("Previous" and "Next"); the walks end at -1, at an id without a
    // blueprint row and at an id already visited. Reports nothing: false.
    bool getShipBlueprintBasicAttrib(int blueprintId, SShipBlueprintBasicAttrib& attrib);

private:
    void do_MSG_RESP_ALLGALAXYSHIP(const unsigned char* data, int length);
    void do_MSG_RESP_GALAXYSHIP(const unsigned char* data, int length);
    void do_MSG_RESP_OPPONENT_GALAXYSHIP(const unsigned char* data, int length);
    void do_MSG_RESP_CREATESHIPTEAM(const unsigned char* data, int length);
    void do_MSG_RESP_EDITSHIPTEAM(const unsigned char* data, int length);
    void do_MSG_RESP_MOVESHIPTEAM(const unsigned char* data, int length);
    void do_MSG_RESP_DIRECTIONSHIPTEAM(const unsigned char* data, int length);
    void do_MSG_RESP_FROMRESOURCESTARTOHOME(const unsigned char* data, int length);
    void do_MSG_RESP_DELSHIPTEAMBROADCAST(const unsigned char* data, int length);
    void do_MSG_SHIPTEAMHOLDGALAXY(const unsigned char* data, int length);
    void do_MSG_RESP_JUMPGALAXYSHIP(const unsigned char* data, int length);
    void do_MSG_RESP_SHIPTEAMINFO(const unsigned char* data, int length);
    void do_MSG_RESP_VIEWJUMPSHIPTEAM(const unsigned char* data, int length);
    void do_MSG_RESP_LOADSHIPTEAM(const unsigned char* data, int length);
    void do_MSG_RESP_UNLOADSHIPTEAM(const unsigned char* data, int length);
    void do_MSG_RESP_CREATESHIPINFO(const unsigned char* data, int length);
    void do_MSG_RESP_CREATESHIP(const unsigned char* data, int length);
    void do_MSG_RESP_CANCELSHIP(const unsigned char* data, int length);
    void do_MSG_RESP_SPEEDSHIP(const unsigned char* data, int length);
    void do_MSG_RESP_SHIPCREATINGCOMPLETE(const unsigned char* data, int length);
    void do_MSG_RESP_ARRANGESHIPTEAM(const unsigned char* data, int length);
    void do_MSG_RESP_TEAMMODELINFO(const unsigned char* data, int length);
    void do_MSG_RESP_SHIPBODYUPGRADEINFO(const unsigned char* data, int length);
    void do_MSG_RESP_SHIPBODYUPGRADE(const unsigned char* data, int length);
    void do_MSG_RESP_SPEEDSHIPBODYUPGRADE(const unsigned char* data, int length);
    void do_MSG_RESP_SHIPBODYUPGRADECOMPLETE(const unsigned char* data, int length);
    void do_MSG_RESP_CREATESHIPMODEL(const unsigned char* data, int length);
    void do_MSG_RESP_SHIPMODELINFO(const unsigned char* data, int length, bool deleted);
    void do_MSG_RESP_TRADESHIPMODELINFO(const unsigned char* data, int length);
    void do_MSG_RESP_SHIPBODYINFO(const unsigned char* data, int length);
    void storeDesign(std::map<std::string, ShipModelInfoEx>& into, long long modelId,
                     const ShipModelInfo& design);
    void do_MSG_RESP_SHIPMODELS(const unsigned char* data, int length);
    void do_MSG_RESP_SHIPMODELCREATE(const unsigned char* data, int length);
    // The far end of a blueprint chain following `link` ("Previous" or "Next").
    int blueprintChainEnd(int blueprintId, const char* link);
    void do_MSG_RESP_BUILDCOMPLETE(const unsigned char* data, int length, bool checkOwner);

    FleetMap m_galaxyFleets;
    FleetMap m_homeFleets;
    FleetMap m_ownFleets;
    std::map<std::string, MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP> m_battleViews;
    std::map<std::string, MSG_RESP_VIEWJUMPSHIPTEAM> m_jumpViews;
    std::map<std::string, MSG_RESP_SHIPTEAMINFO> m_fleetInfos;
    std::map<std::string, int32_t> m_fleetSupply;  // nothing fills it
    std::map<std::string, MSG_SHIPTEAM_NUM> m_homeStock;
    std::map<std::string, ShipModelInfoEx> m_ownModels;
    std::map<std::string, ShipModelInfoEx> m_deletedModels;
    std::map<std::string, ShipModelInfoEx> m_allianceModels;  // built from the ShipModel table
    std::map<std::string, ShipModelInfoEx> m_tradeModels;
    std::map<std::string, ShipModelInfoEx> m_systemModels;
    std::vector<int32_t> m_learnedBodies;
    std::vector<int32_t> m_learnedParts;
    std::vector<MSG_HOLDGALAXY_TEMP> m_holdGalaxies;
    std::vector<MSG_RESP_JUMPGALAXYSHIP> m_jumpRecords;
    std::unique_ptr<MSG_RESP_TEAMMODELINFO> m_teamModels;  // null until first needed
    std::vector<MSG_RESP_GALAXYSHIP_TEMP> m_pvpFleets;
    std::vector<BuildShipInfoTempEx> m_buildQueue;
    std::map<int, ShipBodyUpgradeInfo> m_bodyUpgrades;
    std::map<int, ShipBodyUpgradeInfo> m_partUpgrades;
    int32_t m_orderCapacity = 0;
    int16_t m_productionExtra = 0;  // kept, not read
    int32_t m_upgradePercent = 0;
    int32_t m_lastBuildAmount = -1;
    int64_t m_lastBuildModel = -1;
    int64_t m_lastScrappedModel = -1;
    int32_t m_lastScrappedCount = 0;  // kept by clear
    bool m_newBlueprint = false;
    long long m_pvpGalaxy = -1;
    long long m_gotoTargetFleet = -1;
    std::vector<int32_t> m_activeBlueprints;
    std::vector<int32_t> m_readyBlueprints;
    std::vector<int32_t> m_lockedBlueprints;
    std::map<int, std::vector<SShipBlueprintLvMeta>> m_blueprintDepend;  // by research-building level
};
