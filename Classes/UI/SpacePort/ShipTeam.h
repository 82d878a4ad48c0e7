// The node of one fleet on a map (the space port, the battle map, the map
// views of the battle hub): a 3 x 3 formation of ship groups around the
// commander portrait and the ship count, facing 0 right, 1 down, 2 left or
// 3 up, with an optional He3 bar and He3 warning marks, a diamond hit test,
// and the damage and miss numbers of a replayed fight. It keeps a copy of
// the fleet's map record and, once given, of its fight-init record.
// Layouts "ShipTeamNode1.xml" (own or friendly side) and "ShipTeamNode2.xml"
// (the other side): "1".."9" the formation's base points, "19" the He3 bar,
// "20" the portrait, "21" the count, "22" and "23" the warning marks.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "DataCtrl/ShipRecords.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

class SProgressBar;
class ShipTeamBody;

namespace engine {
class LabelBMFont;
class Sprite;
class Touch;
}  // namespace engine

class ShipTeam : public engine::Layer {
public:
    static constexpr int kTouchPriority = -62;
    enum TeamColor { kOwnSide = 0, kOtherSide = 1 };
    typedef void (ShipTeam::*DirectionSetter)();

    // Autoreleased; null when the layer cannot be initialised.
    static ShipTeam* createWithData(const MSG_RESP_GALAXYSHIP_TEMP& record);
    // A node for a fleet known only by its fight-init record (the fight
    // controller's and the fleet panels' form): the map record is made from
    // it (team id, ship total, slot bodies), the record becomes the detail
    // data and the He3 warnings are on.
    static ShipTeam* create(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& info);

    // Copies the fight-init record, then refreshes the He3 warnings.
    void setShipTeamDetailData(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& info);
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* getTeamDetailData() { return &m_info; }
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* getFightInitInfo() { return &m_info; }
    MSG_RESP_GALAXYSHIP_TEMP* getTeamData() { return &m_record; }

    int64_t getTeamID() const { return m_record.fleetId; }
    void setTeamID(int64_t id) { m_record.fleetId = id; }
    int getShipNum() const { return m_record.number; }
    void setShipNum(int n) { m_record.number = n; }

    // Rebuilds the overlay for a side (0 own or friendly, 1 the other side),
    // with the He3 bar or without.
    void setDetailMode(int color, bool withBar);
    TeamColor getTeamColor() const { return m_color; }
    bool isDetailMode() const { return m_detail; }
    // Head portrait (fight-init byte 442) and commander level from 0 (byte 447).
    int getHeadId() const;
    int getCommanderLevel() const;

    // The diamond of one map tile around the origin: |x| + 2|y| <= 100.
    bool touchInFrameRect(engine::Touch* touch) const;
    bool pointInFrameRect(const engine::Vec2& nodePoint) const;
    engine::Vec2 getHitPos() const { return engine::Vec2(0, 0); }

    // The count from the map record; groups of slots whose body id became -1 go.
    void updateTeamNum();

    void setDirectionRight();
    void setDirectionDown();
    void setDirectionLeft();
    void setDirectionUp();
    // The four setters by facing; null (logged) outside 0..3.
    static DirectionSetter directionSetter(int facing);
    // Sets the facing even when it is the current one; outside 0..3 is logged and ignored.
    void updateDirection(int facing);
    int getDirection() const { return m_direction; }

    void stateMove();
    void moveEnd();
    void showUpAnim();
    void shipBreath(bool on);
    bool isBreathing() const { return m_breathing; }
    void hitShakeTeam();
    void setTeamFlameVisible(bool visible);
    void showTeamFlame() { setTeamFlameVisible(true); }

    // Rising numbers; amounts below 1 show nothing.
    void reduceStructureAnim(int amount);
    void reduceShieldAnim(int amount);
    void showMissAnim();

    void enableHe3Warning(bool on);
    // The marks show while warnings are on, the fleet carries no He3 and its
    // maximum is not 0.
    void updateHe3Warning();
    bool isHe3WarningShown() const { return m_he3WarningShown; }

    // The commander's skill name (Commander table, "SkillName"); "" without one.
    std::string getCmndSkillName() const;

    ShipTeamBody* getBody(int slot) const;
    engine::Node* getLayoutNode() const { return m_layout; }
    engine::LabelBMFont* getCountLabel() const { return m_countLabel; }
    engine::Sprite* getPortrait() const { return m_portrait; }
    SProgressBar* getHe3Bar() const { return m_he3Bar; }
    engine::Node* getHe3Mark(int i) const { return i >= 0 && i < 2 ? m_he3Marks[i] : nullptr; }
    engine::LabelBMFont* getShieldLabel() const { return m_shieldLabel; }
    engine::LabelBMFont* getStructureLabel() const { return m_structureLabel; }
    engine::Sprite* getFrame() const { return m_frame; }
    // The point of a slot for a facing (layout base point raised by 5).
    engine::Vec2 getSlotPosition(int facing, int slot) const;

private:
    ShipTeam() = default;
    bool initWithData(const MSG_RESP_GALAXYSHIP_TEMP& record);
    bool loadLayout(const char* file);
    void setCountText();
    void buildFormation();
    void setPortrait();
    void turn(int facing);
    engine::LabelBMFont* damageLabel(engine::LabelBMFont*& label, const char* font);
    void runNumber(engine::LabelBMFont* label, const std::string& text, const engine::Vec2& from,
                   const engine::Vec2& to, float moveTime, float fadeTime);

    MSG_RESP_GALAXYSHIP_TEMP m_record;
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP m_info;
    engine::LabelBMFont* m_countLabel = nullptr;
    engine::Node* m_layout = nullptr;
    ShipTeamBody* m_bodies[kTeamSlotCount] = {};
    engine::Sprite* m_portrait = nullptr;
    engine::Vec2 m_slotPos[4][kTeamSlotCount];
    SProgressBar* m_he3Bar = nullptr;
    bool m_he3WarningEnabled = false;
    bool m_he3WarningShown = false;
    engine::Node* m_he3Marks[2] = {nullptr, nullptr};
    engine::LabelBMFont* m_shieldLabel = nullptr;
    engine::LabelBMFont* m_structureLabel = nullptr;
    engine::Sprite* m_frame = nullptr;
    int m_direction = 0;
    TeamColor m_color = kOwnSide;
    bool m_detail = false;
    bool m_breathing = false;
};
