// One ship group: the ships of one formation slot drawn as one ship sprite
// with an engine flame, facing one of four ways (0 right, 1 down, 2 left,
// 3 up). Map groups (create) are only turned, scaled, shaken and shown or
// hidden by their fleet node; close-up groups (createWithData) also carry
// the slot's ship count and point into the fleet's fight-init record, which
// the hits lower. The two facing sprites and the flame are retained by the
// group; the rest lives in the node tree. Main thread only.
#pragma once

#include <string>

#include "Common/ZurEvadi.h"
#include "DataCtrl/ShipRecords.h"
#include "engine/ColorNode.h"
#include "engine/Geometry.h"

namespace engine {
class LabelBMFont;
class Sprite;
}  // namespace engine

typedef int TeamBodyDirection;  // 0 right, 1 down, 2 left, 3 up

class ShipTeamBody : public engine::ColorNode {
public:
    static constexpr int kSmokeAnimation = 64;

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

    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* m_pTeamData = nullptr;
    MSG_SHIPTEAM_BODY* m_pBodyData = nullptr;
    engine::Sprite* m_pBodySprite = nullptr;
    engine::Sprite* m_pFlame = nullptr;  // retained
    TeamBodyDirection m_direction = 0;
    int m_bodyIndex = 0;
    bool m_isAttacker = false;
    bool m_isLeft = false;
    engine::LabelBMFont* m_pNumberLabel = nullptr;
    int m_attackSoundId = -1;
    engine::Node* m_pSmoke = nullptr;
    engine::Sprite* m_pSprite1 = nullptr;  // retained
    engine::Sprite* m_pSprite2 = nullptr;  // retained
    engine::Vec2 m_flame1Pos;
    engine::Vec2 m_flame2Pos;
};
