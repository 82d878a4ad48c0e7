// The go-there button of quest and daily task rows: by the task's type it
// opens the screen where the task is done, or leaves the dialogs and points
// the task arrow at the building the task is about on the home or space-port
// map. A screen that needs a building the player lacks shows a toast. The
// building type it pointed at is kept so the space-port map can put the
// arrow back after a rebuild (restoreTaskGuideArrows). One instance for the
// run. Main thread only.
#pragma once

#include "engine/Object.h"

class BuildingScene;

class MissionTaskGuideHelper : public engine::Object {
public:
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kRecruitGuide = 231;

    static MissionTaskGuideHelper* getInstance();

    void gotoTask(int taskId, int targetId, int taskType, int buildingId, int arrow, int techId);
    void dispatchTask(int taskId, int targetId, int taskType, int buildingId, int arrow, int techId);

    void setTaskGuideBuildingID(int id, int flag);
    // The building type carrying the arrow while the flag is set, else -1.
    int getTaskGuideBuildingID() const { return m_flag != 0 ? m_buildingId : -1; }
    void clearTaskGuideBuildingID();
    // Puts the arrow on every building of the kept type on a rebuilt map.
    void restoreTaskGuideArrows(BuildingScene* map) const;
    void clearRegesterdMsg();
    int getLastTaskId() const { return 233; }

    // Actions by kind.
    void gotoHomeBuildingTask(int taskType, int buildingId, int arrow);
    void gotoCreateDefendBuildingTask(int buildingId, int arrow);
    void gotoPVPSearchTask();
    void gotoShipResearchTask();
    void gotoShipProductionTask();
    void gotoShipRecyclingTask();
    void gotoRecruitTask();
    void gotoTechTask(int techId);
    void gotoAllianceDonateTask();

    // Actions nothing calls.
    void gotoCollectResTask();
    void gotoUpgradeCityCenterTask();
    void gotoDailyAwardTask();
    void gotoChallengeInstTask(int taskId);
    void gotoInstance(int instance);
    void gotoUseResPackTask();
    void gotoGetCommanderChipsTask();
    void gotoUseShipBlueprintTask();
    void gotoUpgradeShipBlueprintTask();
    void gotoUpgradeModualBlueprintTask();
    void gotoSupplyShipTeamTask();
    void gotoMergeGemsTask();
    void gotoEmbedGemsTask();
    void gotoUseCommanderChipsTask();
    void gotoUpgradeSpaceStationTask();
    void gotoChatTask();
    void gotoAddFriendsTask();
    void handleRecvSpaceBuildInfo(engine::Object* message);
    void gotoGrowResTask() {}
    void gotoWeasonReacherTask() {}
    void gotoJoinCorpsTask() {}
    void gotoCorpsShopTask() {}
    void gotoCreateTechCenterTask() {}
    void gotoCreateRadarTask() {}
    void gotoCreateMergeTask() {}
    void gotoCreateRecyclingFactoryTask() {}

private:
    MissionTaskGuideHelper() = default;
    ~MissionTaskGuideHelper() override;

    // The toast when the player has no building of the type; true when present.
    bool hasBuilding(int type, const char* toastKey) const;
    void toast(const char* key) const;

    int m_buildingId = -1;
    int m_flag = 0;
};
