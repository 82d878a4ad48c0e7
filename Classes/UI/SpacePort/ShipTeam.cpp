#include "UI/SpacePort/ShipTeam.h"

#include <new>

ShipTeam* ShipTeam::create(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& info) {
    ShipTeam* team = new (std::nothrow) ShipTeam();
    if (team && team->initWithInfo(info)) {
        team->autorelease();
        return team;
    }
    delete team;
    return nullptr;
}

bool ShipTeam::initWithInfo(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& info) {
    m_info = info;
    m_teamId = info.fleetId;
    m_shipNum = 0;
    for (const MSG_SHIPTEAM_BODY& slot : m_info.slots) m_shipNum += slot.shipCount;
    for (engine::Node*& mark : m_he3Marks) {
        mark = engine::Node::create();
        if (!mark) return false;
        mark->setVisible(false);
        addChild(mark);
    }
    return true;
}

void ShipTeam::updateHe3Warning() {
    const bool show = m_warningsEnabled && m_info.cargo == 0 && m_info.cargoCapacity != 0;
    for (engine::Node* mark : m_he3Marks)
        if (mark) mark->setVisible(show);
}

bool ShipTeam::isHe3WarningShown() const {
    return m_he3Marks[0] && m_he3Marks[0]->isVisible();
}
