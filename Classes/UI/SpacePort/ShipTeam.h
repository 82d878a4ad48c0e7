// A fleet node on the battle map: the fleet as the fight set-up sent it, its
// own fleet id (the set-up's at creation), its total ship count and its two
// He3 warning marks. Main thread only.
#pragma once

#include "DataCtrl/ShipRecords.h"
#include "engine/Node.h"

class ShipTeam : public engine::Node {
public:
    static ShipTeam* create(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& info);

    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* getFightInitInfo() { return &m_info; }
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* getTeamDetailData() { return &m_info; }
    int64_t getTeamID() const { return m_teamId; }
    void setTeamID(int64_t id) { m_teamId = id; }
    int getShipNum() const { return m_shipNum; }
    void setShipNum(int n) { m_shipNum = n; }

    // The marks show (while warnings are enabled) when the fleet carries no
    // He3 but has room for it; otherwise they hide.
    void setHe3WarningEnabled(bool on) { m_warningsEnabled = on; }
    void updateHe3Warning();
    bool isHe3WarningShown() const;

private:
    bool initWithInfo(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& info);

    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP m_info;
    int64_t m_teamId = -1;
    int m_shipNum = 0;
    bool m_warningsEnabled = true;
    engine::Node* m_he3Marks[2] = {nullptr, nullptr};
};
