#include "UI/SpacePort/ShipTeam.h"

#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "Common/SShake.h"
#include "engine/LabelTTF.h"
#include "engine/Touch.h"

ShipTeam* ShipTeam::create(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& info) {
    ShipTeam* team = new (std::nothrow) ShipTeam();
    if (team && team->initWithInfo(info)) {
        team->autorelease();
        return team;
    }
    delete team;
    return nullptr;
}

ShipTeam* ShipTeam::createWithData(const MSG_RESP_GALAXYSHIP_TEMP* data) {
    if (data == nullptr) return nullptr;
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP info;
    info.fleetId = data->fleetId;
    ShipTeam* team = create(info);
    if (team == nullptr) return nullptr;
    team->m_galaxy = *data;
    team->m_shipNum = data->number;
    team->m_facing = data->direction <= 3 ? data->direction : 0;
    team->updateTeamNum();
    return team;
}

bool ShipTeam::initWithInfo(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& info) {
    m_info = info;
    m_galaxy.fleetId = info.fleetId;
    m_teamId = info.fleetId;
    m_shipNum = 0;
    for (const MSG_SHIPTEAM_BODY& slot : m_info.slots) m_shipNum += slot.shipCount;
    for (engine::Node*& mark : m_he3Marks) {
        mark = engine::Node::create();
        if (!mark) return false;
        mark->setVisible(false);
        addChild(mark);
    }
    m_numLabel = engine::LabelTTF::create("", "Arial", 18);
    if (!m_numLabel) return false;
    m_numLabel->setPosition(engine::Vec2(0, -kDiamondHeight / 4));
    addChild(m_numLabel, 2);
    return true;
}

void ShipTeam::setShipTeamDetailData(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* info) {
    if (info == nullptr) return;
    m_info = *info;
    updateHe3Warning();
}

int ShipTeam::getHeadId() const {
    int16_t id = 0;
    std::memcpy(&id, reinterpret_cast<const char*>(&m_info) + 442, sizeof(id));
    return id;
}

int ShipTeam::getCommanderLevel() const {
    return reinterpret_cast<const uint8_t*>(&m_info)[447];
}

void ShipTeam::setDetailMode(TeamColor color, bool detail) {
    m_color = color;
    m_detail = detail;
    if (m_numLabel)
        m_numLabel->setColor(color == kOwnSide ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0));
}

engine::Vec2 ShipTeam::getHitPos() const {
    return getPosition() + engine::Vec2(0, kDiamondHeight / 4);
}

bool ShipTeam::touchInFrameRect(const engine::Touch* touch) const {
    if (touch == nullptr) return false;
    const engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    return std::fabs(p.x) / (kDiamondWidth / 2) + std::fabs(p.y) / (kDiamondHeight / 2) <= 1.f;
}

void ShipTeam::reduceStructureAnim(int) {
    hitShakeTeam();
}

void ShipTeam::reduceShieldAnim(int) {}

void ShipTeam::showMissAnim() {}

void ShipTeam::hitShakeTeam() {
    if (SShake* shake = SShake::create(0.4f, 4.f)) runAction(shake);
}

void ShipTeam::updateTeamNum() {
    if (m_numLabel) m_numLabel->setString(std::to_string(m_shipNum));
}

void ShipTeam::updateHe3Warning() {
    const bool show = m_warningsEnabled && m_info.cargo == 0 && m_info.cargoCapacity != 0;
    for (engine::Node* mark : m_he3Marks)
        if (mark) mark->setVisible(show);
}

bool ShipTeam::isHe3WarningShown() const {
    return m_he3Marks[0] && m_he3Marks[0]->isVisible();
}
