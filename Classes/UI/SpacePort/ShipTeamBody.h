// One ship group: the ships of one formation slot drawn as one ship sprite
// with an engine flame, facing one of four ways (0 right, 1 down, 2 left,
// 3 up). Map groups (create) are only turned, scaled, shaken and shown or
// hidden by their fleet node; close-up groups (createWithData) also carry
// the slot's ship count and point into the fleet's fight-init record, which
// the hits lower. The two facing sprites and the flame are retained by the
// group; the rest lives in the node tree. A close-up hit's shield and
// structure numbers are added to the group's grandparent (the close-up's
// layout root), its bars and the critical mark to the group. A group whose
// slot loses its last ships explodes and removes itself from its parent,
// its numbers and bars with it. Main thread only.
#pragma once

#include <string>

#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/ShipRecords.h"
#include "engine/ColorNode.h"
#include "engine/Geometry.h"

namespace engine {
class LabelBMFont;
class Sprite;
}  // namespace engine
class SProgressBar;
struct MSG_RESP_SHIPFIGHT;

typedef int TeamBodyDirection;  // 0 right, 1 down, 2 left, 3 up

class ShipTeamBody : public engine::ColorNode {
public:
    static constexpr int kSmokeAnimation = 64;
    static constexpr int kShieldHitAnimation = 7;
    static constexpr int kExplosionAnimation = 20;
    static constexpr int kCriticalAnimation = 62;
    static constexpr int kBaseHitSound = 59;
    static constexpr const char* kCriticalAction = "xml/UI/Action/SBattleScene_CriticalHit.xml";

    // Autoreleased; null (logged) when the body id has no ShipBody row.
    static ShipTeamBody* create(int shipBodyId, int slot, int facing);
    // Close-up group of slot `slot` of the record (not owned, outlives the group).
    static ShipTeamBody* createWithData(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* record, int slot, int facing,
                                        bool attacker, bool left);

    ~ShipTeamBody() override;

    // A facing outside 0..3 is logged and changes nothing.
    void setDirection(TeamBodyDirection direction);
    TeamBodyDirection getDirection() const { return m_direction; }

    // Plays the FightAnimation row after `delay` seconds, with its sound and
    // the recoil; returns delay plus the row's "DelayTime", or 0 without a row.
    float runAttackAnimation(AnimateType anim, float delay);
    void attackShake();
    void hitShake();
    void deadShake();
    // Action callback: data is a new int holding a sound id, freed here.
    void playAttackAudio(engine::Node* node, void* data);

    // One shot of the section lands on this close-up group; `grid` is the
    // attacker slot that fired (-1 none). Lowers the slot's shield,
    // structure and ship count in the fight-init record (and the fleet
    // node's map record on the battle map), flies the numbers, plays the hit
    // effects and starts the end of the hit: bodyDead 0.5 s later,
    // removeShieldStructBar 0.7 s after that, reduceFinished 1.3 s after
    // that. Nothing on a map group.
    void reduceShieldAndStructure(const MSG_RESP_SHIPFIGHT* entry, int grid);
    // The slot has no ships left: the explosion, after which the group
    // removes itself from its parent.
    void bodyDead();
    void removeShieldStructBar();
    void reduceFinished();
    // The slot's ship count in the fight-init record; 0 for a map group.
    int getShipCount() const;
    SProgressBar* getShieldBar() const { return m_pShieldBar; }
    SProgressBar* getStructureBar() const { return m_pStructureBar; }
    engine::LabelBMFont* getShieldLabel() const { return m_pShieldLabel; }
    engine::LabelBMFont* getStructureLabel() const { return m_pStructureLabel; }
    engine::Sprite* getCriticalSprite() const { return m_pCriticalSprite; }

    // Scales the ship sprites only; the group, its labels and bars keep 1.
    void setScale(float scale) override;
    using engine::ColorNode::setScale;
    void setNumberVisible(bool visible);
    void setFlameVisible(bool visible);
    engine::Sprite* getBodySprite() const { return m_pBodySprite; }
    int getBodyIndex() const { return m_bodyIndex; }
    void resetBodySpritePos();

    bool isAttacker() const { return m_isAttacker; }
    bool isLeft() const { return m_isLeft; }
    engine::Sprite* getFlame() const { return m_pFlame; }
    engine::LabelBMFont* getNumberLabel() const { return m_pNumberLabel; }
    engine::Node* getSmoke() const { return m_pSmoke; }
    int getAttackSoundId() const { return m_attackSoundId; }

    // A picture name from a table row, or "" (the fallback picture) when it
    // is absolute or holds ".." (logged with `where`).
    static std::string tableImageName(const std::string& name, const char* where);

private:
    ShipTeamBody() = default;
    bool initWithData(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* record, int shipBodyId, int slot, int facing,
                      bool attacker, bool left, bool closeUp);
    void shakeTwice(const engine::Vec2& by);
    void startSmoke();
    void createBars();
    // The number label, made on first use in the grandparent at that z.
    engine::LabelBMFont* numberLabel(engine::LabelBMFont*& label, const char* font, int z);
    // Text, opacity 255 and place (the grandparent-space point of `local`).
    void showNumber(engine::LabelBMFont* label, const std::string& text, const engine::Vec2& local);
    // Both bars and both numbers off the tree, then the group itself (the
    // explosion's end).
    void explodeEnd();
    void dropBars();
    void dropNumbers();

    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* m_pTeamData = nullptr;
    MSG_SHIPTEAM_BODY* m_pBodyData = nullptr;
    engine::Sprite* m_pBodySprite = nullptr;
    engine::Sprite* m_pFlame = nullptr;  // retained
    TeamBodyDirection m_direction = 0;
    int m_bodyIndex = 0;
    bool m_isAttacker = false;
    bool m_isLeft = false;
    SProgressBar* m_pShieldBar = nullptr;
    SProgressBar* m_pStructureBar = nullptr;
    engine::LabelBMFont* m_pShieldLabel = nullptr;     // of the grandparent
    engine::LabelBMFont* m_pStructureLabel = nullptr;  // of the grandparent
    engine::LabelBMFont* m_pNumberLabel = nullptr;
    engine::Sprite* m_pCriticalSprite = nullptr;
    int m_attackSoundId = -1;
    engine::Node* m_pSmoke = nullptr;
    engine::Sprite* m_pSprite1 = nullptr;  // retained
    engine::Sprite* m_pSprite2 = nullptr;  // retained
    engine::Vec2 m_flame1Pos;
    engine::Vec2 m_flame2Pos;
};
