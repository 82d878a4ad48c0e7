// The fleet dialog's choose-commander page. So far it keeps what the
// openers ask of it: whether it modifies a fleet and the fleet it lists
// the commanders for (-1 none). Main thread only.
#pragma once

#include "engine/Node.h"

class FleetChooseCommander : public engine::Node {
public:
    static FleetChooseCommander* create();

    void setEnterModifyMode(bool modify) { m_modifyMode = modify; }
    bool isEnterModifyMode() const { return m_modifyMode; }
    void loadCommanderList(long long fleetId);
    long long getFleetId() const { return m_fleetId; }
    int getLoadCount() const { return m_loads; }

private:
    bool m_modifyMode = false;
    long long m_fleetId = -1;
    int m_loads = 0;
};
