// The PVP dispatch dialog (DialogType 47, "SDispatchFleetPVPUI.xml", -75):
// the opponent found by a search (top panel "41": name, five counters,
// alliance; the player's metal, He3 and funds against their caps), the
// home fleets (bottom panel "42", rows "4", preselected from the last PVP
// fight), the rob attempts and the time until the next returns ("9"), the
// search-again button "1/1" and its cost, the fight "7" (credits when the
// fight is paid) and close "8"; the opponent's planet on the space-port view
// "10/1". The fight tops up He3 (1328), asks for the direction and sends
// 1948 (battle type 3). Deferred opening adds one row per 0.01 s.
//
// The static side keeps what the last show was given (tests and callers
// read it) and counts the entry animations asked for from outside.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "UI/Dialog/BattleHub/FleetDispatchDialog.h"

class CMScale9Button;
class SProgressBar;
struct MSG_RESP_FINDOPPONENT;
namespace engine {
class Sprite;
}  // namespace engine

class SDispatchFleetPVPUI : public FleetDispatchDialog {
public:
    static constexpr int kDialogType = 47;
    static constexpr int kMaxRequestFleets = 60;  // ids a 1948 carries
    static constexpr float kRowInterval = 0.01f;
    static constexpr float kRowDelay = 0.02f;

    static int s_planetType;

    // `opponent` may be null (the dialog then shows an empty opponent).
    static void show(const MSG_RESP_FINDOPPONENT* opponent, bool pushBack, bool paid, bool deferred);
    // Slides the panels of the open dialog in (the search popup asks it).
    static void startEnterAnimate();

    static int getEnterAnimateCount() { return s_enterAnimations; }
    static int getShowCount() { return s_shows; }
    static const MSG_RESP_FINDOPPONENT& getOpponent();
    static bool getPushBack() { return s_pushBack; }
    static bool getPaid() { return s_paid; }
    static bool getDeferred() { return s_deferred; }
    static void resetForTest();

    SDispatchFleetPVPUI();
    ~SDispatchFleetPVPUI() override;

    void onEnter() override;
    void onExit() override;
    void preInit() override { SDialogBase::preInit(); }
    void afterInit() override;
    void onDialogClose(engine::Node* sender, void* data) override;

    void setInfo(const MSG_RESP_FINDOPPONENT* opponent, bool paid, bool deferred);
    void UpdateData();
    void playEnterAnimate();
    int getMaxShipTemaNum() const;
    void doSynLoadOwnAllShipList();
    void doAsynLoadOwnAllShipList();
    void onAsynLoadOwnShipTeamItem(float dt);
    void updateSelectedFleetStatus();
    void onMakeSureFight1(engine::Node* sender, void* data);
    void onMallMsgBoxAccept(engine::Node* sender, void* answer);
    void showAttackDirectionPanel() override;
    void ConfirmFight() override;
    void onSearchRavial(engine::Node* sender, void* data);
    void updateSearchBtn();
    void onLeftRobTimeChanged(engine::Object* message);
    void updateRobRestTime(float dt);
    void updateRobSurplusTimes();
    bool isRobTimesLacking() const;

    const MSG_RESP_FINDOPPONENT* getOpponentCopy() const { return m_opponent.get(); }
    int getLoadedRows() const { return m_loadedRows; }
    int getRobRest() const { return m_robRest; }
    bool isPaid() const { return m_paid; }
    CMScale9Button* getFightButton() const { return m_fight; }
    CMScale9Button* getSearchButton() const { return m_search; }

private:
    static int s_shows;
    static bool s_pushBack;
    static bool s_paid;
    static bool s_deferred;
    static int s_enterAnimations;

    void chosenChanged() override { updateFightButton(); }
    void updateFightButton();
    void setPanelsVisible(bool visible);
    void sendRobRefresh();

    engine::Node* m_top = nullptr;  // controls of the layout
    engine::Node* m_bottom = nullptr;
    engine::Node* m_searchPanel = nullptr;
    CMScale9Button* m_search = nullptr;
    engine::LabelTTF* m_searchCost = nullptr;
    CMScale9Button* m_fight = nullptr;
    engine::LabelTTF* m_fightCost = nullptr;
    engine::LabelTTF* m_restLabel = nullptr;
    engine::LabelTTF* m_timesLabel = nullptr;
    engine::Node* m_restNode = nullptr;
    std::unique_ptr<MSG_RESP_FINDOPPONENT> m_opponent;
    bool m_paid = false;
    bool m_deferred = false;
    int m_loadedRows = 0;
    int m_robRest = 0;
    bool m_robTicking = false;
    int64_t m_lastRobRequestMs = -1;
};
