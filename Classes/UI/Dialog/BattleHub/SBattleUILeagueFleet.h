// The league fleet dialog (DialogType 44, "SBattleUILeagueFleet.xml", -75):
// the home fleets as rows "4/4", of which up to four are chosen; "4/6" the
// chosen count and maximum (format with two integers), "4/1" confirm sends
// 1455 with the ids in the order they were chosen, "4/8" back. A 1456 with
// result 0 returns to the dialog underneath. Every entry starts a fresh
// selection. Observes 1372 and 1456 while in the scene. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "UI/Dialog/SDialogBase.h"

class CMScale9Button;
class SScale9ButtonList;

class SBattleUILeagueFleet : public SDialogBase {
public:
    static constexpr int kDialogType = 44;
    static constexpr int kMaxFleets = 4;

    SBattleUILeagueFleet();
    ~SBattleUILeagueFleet() override;

    void onEnter() override;
    void onExit() override;
    void preInit() override { SDialogBase::preInit(); }
    void afterInit() override { SDialogBase::afterInit(); }

    void UpdateData();
    void onFleetClick(engine::Node* row, void* data);
    void onGoClick(engine::Node* sender, void* data);
    void Fight();
    void onBackClick(engine::Node* sender, void* data);
    void onRequestShipTeamInfo(engine::Object* message);
    void onRequestSetMatchShipTeam(engine::Object* message);

    const std::vector<int64_t>& getChosen() const { return m_chosen; }
    int getSelectedCount() const { return m_selectedCount; }
    SScale9ButtonList* getFleetList() const { return m_fleetList; }
    CMScale9Button* getConfirmButton() const { return m_confirm; }

private:
    void findControls();
    void observe(bool on);

    SScale9ButtonList* m_fleetList = nullptr;  // controls of the layout
    engine::LabelTTF* m_countLabel = nullptr;
    CMScale9Button* m_confirm = nullptr;
    int m_max = kMaxFleets;
    int m_selectedCount = 0;
    std::vector<int64_t> m_chosen;
    bool m_observing = false;
};
