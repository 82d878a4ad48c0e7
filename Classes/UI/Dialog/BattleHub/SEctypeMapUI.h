// The instance map dialog (type 41, layout "SEctypeMapUI.xml", priority
// -75): one instance before the fight, with its experience and stamina
// cost, its rewards ("8/1/4", stamina and cups in "8/1/3"), the defenders'
// and the chosen fleets' combat values ("13/1", "13/2"), the instance scene
// ("10") and the home fleets ("4/4") of which up to the fleet maximum are
// chosen. Fight "9/1", sweep once "9/3", sweep many "9/4" (its label "1"
// the count), stamina purchase, and for restricted instances the reset
// purchase "6/1". "3/2/1" to "3/2/3" show the stars a normal or restricted
// instance was won with (lit up to the count, grey beyond). Tags itself
// 10086 on entering the scene; the mop-up report finds it by that tag.
// Observes 1372, 1939, 2652 and 2654. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "UI/Dialog/SDialogBase.h"
#include "engine/Geometry.h"

class CMScale9Button;
class SEctypeMapFleetItem;
class SEctypeMapView;
class SScale9ButtonList;
namespace engine {
class Scale9Sprite;
}  // namespace engine

class SEctypeMapUI : public SDialogBase {
public:
    static constexpr int kDialogType = 41;
    static constexpr int kTouchPriority = -75;
    static constexpr int kSceneTag = 10086;
    static constexpr int kMaxRequestFleets = 60;  // ids a fight or sweep request carries
    static constexpr int kMaxStars = 3;
    static constexpr int kRewardKinds = 10;
    static constexpr int kActivityFightsPerDay = 3;
    static constexpr const char* kLayout = "SEctypeMapUI.xml";
    static constexpr const char* kEctypeFile = "xml/base/Ectype.xml";
    static constexpr const char* kBoxFile = "xml/base/Box.xml";
    static constexpr const char* kEnterAnim = "xml/Effect/EnterBattleMapAnim.xml";

    static bool s_bResourceChange;

    SEctypeMapUI();
    ~SEctypeMapUI() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*) override { return false; }
    void preInit() override { SDialogBase::preInit(); }
    void afterInit() override;

    void setInfo(int kind, int ectypeId, int fleetCount, int activityId);
    void UpdateData();
    int getMaxFleetNum() const;
    void updateOwnerShipTeam();
    void setGoButtonEnabled(bool enabled);
    void readConfigRewards(int ectypeId);
    // Amounts by reward kind are assigned, item pairs appended.
    static void readPrizeBoxInfo(const std::vector<int>& boxIds, std::vector<std::pair<int, int>>& items,
                                 int amounts[kRewardKinds]);
    void addEctypeMapRewardsItem(int kind, int amount, int category);
    void onBackClick(engine::Node* sender, void* data);
    void setUIVisible(bool visible);
    void saveUIVisibleFlag();
    void RefreshShipTeamInfo();

    // Actions.
    void onFleetClick(engine::Node* row, void* data);
    void onGoClick(engine::Node* sender, void* data);
    void onMakeSureFight(engine::Node* sender, void* answer);
    void Fight();
    void SupplyFull();
    void onAnimationEnd();
    void onSkip(engine::Node* sender, void* data);
    bool IsChallengeTimesEnough(int n);
    bool IsSPValueEnough(int n);
    bool IsFreeTimesEnough(int n);
    bool IsFreeTimesEnoughFight(int n);
    void onMopUpOneTimeClick(engine::Node* sender, void* data);
    void onMopUpFewTimesClick(engine::Node* sender, void* data);
    bool isAllFleetsCanFight();
    bool isAllFleetsSelected();
    void onMakeSureMopup(engine::Node* sender, void* answer);
    void mopUpEntype(int times, bool checkFree);
    void onBuyTimeConfirm(engine::Node* sender, void* answer);
    void onBuyTimeConfirmFight(engine::Node* sender, void* answer);
    int getMaxAvailableMopUpTimes();
    void refreshBtnMaxAvailableLabel();
    void setMopupButtonsVisible(bool visible);
    void setMopupMaxButtonsVisible(bool visible);
    void setFreeMopupTimesVisible(bool visible);
    void showStars(int stars);
    void onSpButtonClick(engine::Node* sender, void* data);
    static int getSpBuyPrice(int made);
    void onBuySpConfirm(engine::Node* sender, void* answer);
    void onSpBuyCallBack(engine::Object* message);
    void refreshEverydayRestTimes();
    void onResetRestTimesClick(engine::Node* sender, void* data);
    void onResetRestTimesConfirm(engine::Node* sender, void* answer);
    void onResponseResetRestTimesResult(engine::Object* message);
    void onResponseMopUpResult(engine::Object* message);
    void onRecvVipStatusChanged(engine::Object* message);
    void onRequestShipTeamInfo(engine::Object* message);

    const std::vector<int64_t>& getChosen() const { return m_chosen; }
    int getChosenCount() const { return m_chosenCount; }
    int getCombatTotal() const { return m_combatTotal; }
    int getKind() const { return m_kind; }
    int getEctypeId() const { return m_ectypeId; }
    int getStaminaCost() const { return m_spCost; }
    int getMopUpTimes() const { return m_mopUpTimes; }
    bool isGoEnabled() const { return m_goEnabled; }
    SScale9ButtonList* getFleetList() const { return m_fleetList; }
    SScale9ButtonList* getRewardList() const { return m_rewardList; }
    SScale9ButtonList* getSpRewardList() const { return m_spRewardList; }
    SEctypeMapView* getMapView() const { return m_mapView; }
    engine::Node* getEnterAnim() const { return m_enterAnim; }
    SEctypeMapFleetItem* rowOf(int64_t fleetId) const;
    // The entry animation plays on the first fight since start; tests reset it.
    static void resetEnterAnimForTest();

private:
    int selectedRows(int* needHe3 = nullptr) const;
    void showChosenCount();
    std::string instanceName() const;

    SScale9ButtonList* m_fleetList = nullptr;  // controls of the layout
    SScale9ButtonList* m_rewardList = nullptr;
    SScale9ButtonList* m_spRewardList = nullptr;
    engine::LabelTTF* m_exp = nullptr;
    engine::LabelTTF* m_spCostLabel = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_chosenLabel = nullptr;
    engine::LabelTTF* m_freeLabel = nullptr;
    engine::LabelTTF* m_restLabel = nullptr;
    engine::LabelTTF* m_restCompanion = nullptr;
    engine::LabelTTF* m_mopUpLabel = nullptr;
    engine::LabelTTF* m_npcCombat = nullptr;
    engine::LabelTTF* m_ownCombat = nullptr;
    SEctypeMapView* m_mapView = nullptr;
    CMScale9Button* m_go = nullptr;
    CMScale9Button* m_mopUpOne = nullptr;
    CMScale9Button* m_mopUpMany = nullptr;
    CMScale9Button* m_reset = nullptr;
    engine::Scale9Sprite* m_background = nullptr;
    engine::Node* m_combatPanel = nullptr;
    engine::Vec2 m_combatPanelAt;
    engine::Node* m_enterAnim = nullptr;
    std::vector<int64_t> m_chosen;
    int m_maxFleets = 0;
    int m_ectypeId = 0;
    int m_activityId = 0;
    int m_kind = 0;
    int m_chosenCount = 0;
    int m_spCost = 0;
    int m_mopUpTimes = 0;
    int m_maxMopUpTimes = 0;
    bool m_panelVisible[8] = {true, true, true, true, true, true, true, true};
    bool m_goEnabled = false;
    bool m_spObserved = false;
    int m_combatTotal = 0;
};
