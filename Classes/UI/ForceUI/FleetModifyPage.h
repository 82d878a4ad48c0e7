// The fleet edit dialog (dialog type 25) on "FleetModifyPage.xml": its title
// bar and, so far, what the openers set: the commander and the fleet (-1 a
// new fleet), the edit type, the He3 loaded, or a fleet's battle view shown
// read-only. Main thread only.
#pragma once

#include "DataCtrl/ShipRecords.h"
#include "UI/Dialog/SDialogBase.h"
#include "UI/ForceUI/ApronPanel.h"

class FleetModifyPage : public SDialogBase {
public:
    static constexpr int kDialogType = 25;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "FleetModifyPage.xml";

    FleetModifyPage();
    ~FleetModifyPage() override;

    void setCommanderID(long long commanderId, long long fleetId);
    void setShipTeamEidtType(ApronPanel::EShipTeamEditType type) { m_editType = type; }
    void setShipTeamLoadedGas(int he3) { m_loadedHe3 = he3; }
    // Copies the view; null is ignored.
    void setFightShipteamInfo(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* info);

    long long getCommanderID() const { return m_commanderId; }
    long long getFleetID() const { return m_fleetId; }
    ApronPanel::EShipTeamEditType getEditType() const { return m_editType; }
    int getLoadedGas() const { return m_loadedHe3; }
    bool isShowingFightView() const { return m_fightView; }
    const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& getFightShipteamInfo() const { return m_fight; }

private:
    long long m_commanderId = -1;
    long long m_fleetId = -1;
    ApronPanel::EShipTeamEditType m_editType = ApronPanel::kEditReadOnly;
    int m_loadedHe3 = 0;
    bool m_fightView = false;
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP m_fight;
};
