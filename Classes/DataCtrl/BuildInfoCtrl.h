// The building controller: the buildings on a planet as the server last sent
// them (the player's own planet as a rule, another one when the server sends
// that), the player's own buildings per type (count and highest level), the
// time of receipt of every construction countdown, the storage capacities and
// the last PVP opponent's buildings. It answers the rule questions of the
// screens (level bounds, costs, times, limits, speed-up prices, upgrade
// checks) and builds the coloured level descriptions.
//
// Held by value in the player hub; main thread only. Building levels are a
// signed byte: -1 placed and not yet built, 0 and up built. The seconds a
// screen shows are an entry's seconds left less the time elapsed since the
// index's time stamp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/CModuleBase.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "engine/Clock.h"

class BuildInfoCtrl : public CModuleBase {
public:
    static constexpr int kMaxBuildings = MSG_RESP_BUILDINFO::kMaxBuildings;
    // An append stops one short of the capacity.
    static constexpr int kMaxAppend = kMaxBuildings - 1;
    static constexpr int kTypeCount = 64;

    BuildInfoCtrl();
    ~BuildInfoCtrl() override;

    // Registers 1204, 1206, 1208, 1223, 1231, 1240, 1238, 1235, 1227, 1950, 1237.
    void Init() override;
    void DealMsg(engine::Object* object) override;
    // Empties the list and forgets the opponent; the per-type tables, time
    // stamps and storage record stay.
    void clear() override;

    // Takes a full list (the hub calls it on 1203). Only the player's own
    // list rebuilds the per-type tables; a count beyond 200 is taken as 200.
    void SetBuildInfo(const MSG_RESP_BUILDINFO* record);
    const MSG_RESP_BUILDINFO* GetBuildInfo() const { return &m_buildInfo; }
    // Count 0, owner all ones, fields 12, 14 and 15 zero; entries stay.
    void ClearBuildInfo();

    // Record handlers: the whole record, head included, and its length. A
    // record shorter than what its handler reads is logged and ignored (false).
    // A new or rebuilt building (the hub calls it on 1201, then posts 2604).
    bool do_MSG_RESP_CREATEBUILD(const unsigned char* data, int length);
    bool do_MSG_RESP_BUILDCOMPLETE(const unsigned char* data, int length);
    bool do_MSG_RESP_CANCELBUILD(const unsigned char* data, int length);
    bool do_MSG_RESP_DELETEBUILD(const unsigned char* data, int length);
    bool do_MSG_RESP_SPEEDBUILDING(const unsigned char* data, int length);
    bool do_MSG_RESP_CONSORTIABUILDING(const unsigned char* data, int length);
    bool do_MSG_RESP_SPEEDFRIENDBUILDING(const unsigned char* data, int length);
    bool do_MSG_RESP_MOVEBUILD(const unsigned char* data, int length);
    bool do_MSG_RESP_STORAGERESOURCE(const unsigned char* data, int length);
    bool do_MSG_RESP_BUILDINGDEATHCOMPLETE(const unsigned char* data, int length);
    bool do_MSG_RESP_BUILDINFOFRIEND(const unsigned char* data, int length);
    bool do_MSG_RESP_OPPONENT_BUILDINFO(const unsigned char* data, int length);

    // ---- queries ----
    // Highest level of the player's buildings of that type, -1 if none.
    int getBuildingLevelByID(int type) const;
    int getCivicCenterLevel() const { return getBuildingLevelByID(0); }
    // The player's buildings of the type (0 outside 0 to 63).
    int getAlreadyBuildNumberByID(int type) const;
    // Entries of the type in the stored list, placed ones included.
    int getAllBuildingNumberByID(int type) const;
    // The first entry with that building index, or null.
    MSG_RESP_BUILDINFO_TEMP* GetBulidInfoInfoByID(int index);
    // The built entry of the type with the highest level (a later one wins a tie), or null.
    MSG_RESP_BUILDINFO_TEMP* GetBulidInfo(int type);
    MSG_RESP_BUILDINFO_TEMP* GetBulidInfoByPos(int x, int y);
    // Null before the first opponent list.
    MSG_RESP_OPPONENT_BUILDINFO* getPVPSearchBuildInfo() { return m_opponent.get(); }
    void clearPVPSearchBuildInfo();
    const MSG_RESP_STORAGERESOURCE* getStorageResource() const { return &m_storage; }
    // When the countdown of that index was last received; {0, 0} for none.
    engine::Clock::TimeOfDay getBuildTimeStamp(int index) const;

    // ---- rules and costs ----
    int GetBuildNextLevel(int type, int level);
    int GetResStarBuildNextLevel(int type, int level);
    bool IsValidBuildLevel(int type, int level);
    bool IsValidResStarBuildLevel(int type, int level);
    bool IsFullBuildLevel(int type, int level);
    bool IsResStarFullBuildLevel(int type, int level);
    // The reduced costs as decimal texts; the texts stay as they were for a
    // level above the type's MaxLevel. Unreduced while visiting another planet.
    void getCostResourceFromID(std::string& metal, std::string& helium3, std::string& funds, int type,
                               int level);
    std::string getCostTimeFromID(int type, int level);
    void getBuildCreateDecreaseResCostValue(int& metal, int& helium3, int& funds, int type);
    int getBuildCreateDecreaseTimeCost(int seconds, int type);
    // True when the player holds every amount; clears enough[0] (metal),
    // enough[1] (helium-3) or enough[2] (funds) for each shortfall.
    bool GetBuildNeedResourceIsEnough(const std::string& metal, const std::string& helium3,
                                      const std::string& funds, bool enough[3]);
    int getBuildLimitByID(int type);
    // Credits to finish a construction with that many seconds left (at least 1).
    int GetSpeedBuildUseMoney(int seconds);
    bool checkCanUpgradeBuildLevel(int index);
    bool checkCanUpgradeResourceStarBuildLevel(int index);
    bool checkUpgradeBuildingResEnough(int type, int level);
    bool checkUpgradeResStarBuildingResEnough(int type, int level);

    // ---- level descriptions (rich-text mark-up) ----
    std::string GetBuildComment(int type, int level, bool showNext);
    std::string GetResoueceBuildComment(int index, int type, int level, bool showNext);
    std::string GetResourceStarBuildComment(int type, int level, bool showNext);
    std::string GetSpacePortComment(int level, bool showNext);
    // Colours the template's lines in place.
    void GetColorBuildComment(std::string& text, bool showNext);
    // Appends the "{##NAME##}" names to currentNames and the "{##_NAME##}"
    // names (without "_") to nextNames; nothing when the marks do not pair.
    void GetBuildCommentPro(const std::string& text, std::vector<std::string>& currentNames,
                            std::vector<std::string>& nextNames);
    std::string checkFortificationInfo(const std::string& text, int type, int level);
    bool IsBuildCommentProRatioShowType(int type, const std::string& name);

private:
    enum class CommentKind { Ordinary, Resource, ResourceStar };

    int findIndex(int index) const;
    int listCount() const;
    void stampNow(int index);
    void clearStamp(int index);
    std::string fillBuildComment(CommentKind kind, int index, int type, int level, bool showNext);

    MSG_RESP_BUILDINFO m_buildInfo;
    uint8_t m_typeCount[kTypeCount];
    int8_t m_typeLevel[kTypeCount];
    engine::Clock::TimeOfDay m_stamps[kMaxBuildings];
    std::unique_ptr<MSG_RESP_OPPONENT_BUILDINFO> m_opponent;
    MSG_RESP_STORAGERESOURCE m_storage;
};
