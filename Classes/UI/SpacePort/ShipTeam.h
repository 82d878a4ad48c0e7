// A fleet node on the battle map: the fleet as the fight set-up sent it, its
// map record when it was made from one, its own fleet id, its total ship
// count and its two He3 warning marks. Facing 0 right, 1 down, 2 left, 3 up.
// The node's origin is the centre of its 200 x 100 diamond.
// Main thread only.
#pragma once

#include "DataCtrl/ShipRecords.h"
#include "engine/Node.h"

namespace engine {
class LabelTTF;
class Touch;
}  // namespace engine

class ShipTeam : public engine::Node {
public:
    enum TeamColor { kOwnSide = 0, kOtherSide = 1 };
    static constexpr float kDiamondWidth = 200.f;
    static constexpr float kDiamondHeight = 100.f;

    static ShipTeam* create(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& info);
    // From a fleet on a map: team id, ship count, facing and side come from
    // the entry; null for a null entry.
    static ShipTeam* createWithData(const MSG_RESP_GALAXYSHIP_TEMP* data);

    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* getFightInitInfo() { return &m_info; }
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* getTeamDetailData() { return &m_info; }
    void setShipTeamDetailData(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* info);
    const MSG_RESP_GALAXYSHIP_TEMP& getGalaxyData() const { return m_galaxy; }
    // The side value of the map record (byte 41).
    int getSideValue() const { return m_galaxy.owner; }
    int64_t getTeamID() const { return m_teamId; }
    void setTeamID(int64_t id) { m_teamId = id; }
    int getShipNum() const { return m_shipNum; }
    void setShipNum(int n) { m_shipNum = n; }
    // Head portrait (fight-init byte 442) and commander level from 0 (447).
    int getHeadId() const;
    int getCommanderLevel() const;

    void setDetailMode(TeamColor color, bool detail);
    TeamColor getTeamColor() const { return m_color; }
    bool isDetailMode() const { return m_detail; }

    void setDirectionRight() { m_facing = 0; }
    void setDirectionDown() { m_facing = 1; }
    void setDirectionLeft() { m_facing = 2; }
    void setDirectionUp() { m_facing = 3; }
    int getFacing() const { return m_facing; }

    // Where effects on the fleet show, in the parent's space.
    engine::Vec2 getHitPos() const;
    // Whether the touch is inside the fleet's diamond.
    bool touchInFrameRect(const engine::Touch* touch) const;

    void reduceStructureAnim(int amount);
    void reduceShieldAnim(int amount);
    void showMissAnim();
    void hitShakeTeam();
    // The count text from the ship count.
    void updateTeamNum();
    engine::LabelTTF* getNumLabel() const { return m_numLabel; }

    // The marks show (while warnings are enabled) when the fleet carries no
    // He3 but has room for it; otherwise they hide.
    void setHe3WarningEnabled(bool on) { m_warningsEnabled = on; }
    void enableHe3Warning(bool on) {
        m_warningsEnabled = on;
        updateHe3Warning();
    }
    void updateHe3Warning();
    bool isHe3WarningShown() const;
    void shipBreath(bool on) { m_breath = on; }
    bool isBreathing() const { return m_breath; }
    void setTeamFlameVisible(bool on) { m_flame = on; }
    void showTeamFlame() { m_flame = true; }
    bool isFlameVisible() const { return m_flame; }

private:
    bool initWithInfo(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& info);

    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP m_info;
    MSG_RESP_GALAXYSHIP_TEMP m_galaxy;
    int64_t m_teamId = -1;
    int m_shipNum = 0;
    int m_facing = 0;
    TeamColor m_color = kOwnSide;
    bool m_detail = false;
    bool m_breath = false;
    bool m_flame = false;
    bool m_warningsEnabled = true;
    engine::Node* m_he3Marks[2] = {nullptr, nullptr};
    engine::LabelTTF* m_numLabel = nullptr;  // a child
};
