// The close-up grid fight (DialogType 45, "SBattleScene.xml", -65, cached by
// the dialog factory): one fleet-against-fleet section played on two halves
// of the window split by a slanted band. The battle map sets the start points
// and the swap flag and adds the scene; entering reads the section and both
// fleets from the fight controller, flies the ship groups in and, 0.5 s
// later, starts the grid loop: each attacker slot that fires (in ascending
// order) plays its attack, hit effects, numbers, bars and ship losses on the
// target groups, then the next. When none is left the groups fly back, the
// scene removes itself and posts "2612". Leaving tears everything down and
// marks the dialog uninitialised, so the next getDialog builds it afresh.
// It takes no input. Its static helpers serve the ship groups, the fleet
// nodes and the battle map too. Main thread only.
//
// Layout ids: "120/1".."120/9" and "130/1".."130/9" the left and right grid
// points (each the container's position plus its child's), "102/1".."102/5"
// and "104/1".."104/5" the part panels (icon "2", count "10"),
// "106/1".."106/4" and "108/5".."108/8" the warning bars.
#pragma once

#include "Common/Helpers/ZurEvadi.h"
#include "UI/Dialog/SDialogBase.h"

namespace engine {
class ClippingNode;
class Node;
class ObjectArray;
}  // namespace engine
struct MSG_RESP_FIGHTSECTION;
struct MSG_RESP_SHIPFIGHT;
class ShipTeam;
class ShipTeamBody;

class BattleScene : public SDialogBase {
public:
    static constexpr int kDialogType = 45;
    static constexpr int kSectionEndId = 2612;
    static constexpr int kTouchPriority = -65;
    static constexpr int kSlots = 9;  // MAX_SHIPTEAMBODY
    static constexpr int kShakeTag = 100;
    static constexpr const char* kLayoutName = "SBattleScene.xml";
    static constexpr const char* kMeteorEffect = "xml/Effect/BattleSceneMeteor.xml";
    static constexpr const char* kLeftSkillLayout = "xml/UI/Dialog/SBattleScene_CommanderSkill.xml";
    static constexpr const char* kRightSkillLayout = "xml/UI/Dialog/SBattleScene_CommanderSkill2.xml";
    static constexpr const char* kLeftHeadAction = "xml/UI/Dialog/SBattleScene_HeadNodeAction1.xml";
    static constexpr const char* kRightHeadAction = "xml/UI/Dialog/SBattleScene_HeadNodeAction2.xml";

    // Fills the factory's creator for type 45 when it is still empty.
    static void registerCreator();
    // The FightAnimation row that stands for no attack animation.
    static constexpr AnimateType kNoAnimation = 72;

    // ShipPart "Kind" to its attack animation (a row of FightAnimation):
    // 12 -> 4, 13 -> 8, 14 -> 10, 15 -> 16, anything else kNoAnimation.
    static AnimateType getSrcByKind(int kind);

    // Bobs the node up and down by span / 2 around the y it has now, forever,
    // one 10 s cycle started at a random phase (linear moves). A span below 1
    // does nothing (logged).
    static void shipBreathAction(engine::Node* node, int span);

    // Where target slot p stands for relative facing r (0..3): the marker
    // index 0..8 on the right half (not swapped) or the left half (swapped).
    static int rightMarker(int r, int slot);
    static int leftMarker(int r, int slot);
    // The target groups' facing: the attacker's facing against the target's,
    // turned by 2 when swapped.
    static int relativeFacing(int attackerFacing, int targetFacing, bool swap);

    BattleScene();
    ~BattleScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void afterInit() override;

    // World points of the two fleet nodes, turned into the halves' space.
    void setTeamStartPos(const engine::Vec2& attacker, const engine::Vec2& target);
    void setIsSwap(bool swap) { m_isSwap = swap; }
    bool getIsSwap() const { return m_isSwap; }
    const engine::Vec2& getSrcStartPos() const { return m_srcStartPos; }
    const engine::Vec2& getObjStartPos() const { return m_objStartPos; }
    const MSG_RESP_FIGHTSECTION* getSection() const { return m_pSectionData; }
    ShipTeam* getSrcTeam() const;
    ShipTeam* getObjTeam() const;

    // One step of the grid loop: the next attacker slot fires, or the end.
    void RunGridFight();
    void attackObjTeam1(engine::Node* node, void* targets);
    void attackObjTeam2(engine::Node* node, void* targets);
    void reduceSrcTeam();
    void sectionEnd();
    void shakeScreen();
    void redAlert();
    // The hit effect of an attack animation on a target; its seconds, 0 none.
    float runAttack2Animation(ShipTeamBody* target, AnimateType anim, bool miss);
    void updateLeftShipParts(const MSG_RESP_SHIPFIGHT* entry);
    void updateRightShipParts(const MSG_RESP_SHIPFIGHT* entry);
    // Part id -1 hides the panel.
    void updateShipPartItem(engine::Node* panel, int partId, int count);
    void showLeftSkillAnim();
    void showRightSkillAnim();
    void initShipBodys();
    void initMeteorStars();

    // ---- state for tests ----
    int getCurFightGrid() const { return m_curFightGrid; }
    // Listed groups only (null where the slot is empty or its group dropped).
    ShipTeamBody* getSrcShip(int slot) const;
    ShipTeamBody* getObjShip(int slot) const;
    const engine::Vec2& getObjTargetPos(int slot) const {
        return m_objTargetPos[slot < 0 || slot >= kSlots ? 0 : slot];
    }
    engine::ClippingNode* getLeftClip() const { return m_pLeftClip; }
    engine::ClippingNode* getRightClip() const { return m_pRightClip; }
    // 0..3 "106/1".."106/4", 4..7 "108/5".."108/8".
    engine::Node* getAlertBar(int i) const { return i >= 0 && i < 8 ? m_alertBars[i] : nullptr; }
    engine::Node* getLeftSkillNode() const { return m_pLeftSkillNode.get(); }
    engine::Node* getRightSkillNode() const { return m_pRightSkillNode.get(); }
    // A grid point by marker index 0..8.
    engine::Vec2 leftPoint(int marker) const {
        return m_leftPoints[marker < 0 || marker >= kSlots ? 0 : marker];
    }
    engine::Vec2 rightPoint(int marker) const {
        return m_rightPoints[marker < 0 || marker >= kSlots ? 0 : marker];
    }

private:
    void readGridPoints();
    void showSkillAnim(bool left);
    // The fleet shown on a half.
    ShipTeam* teamOnLeft() const { return m_isSwap ? getObjTeam() : getSrcTeam(); }
    ShipTeam* teamOnRight() const { return m_isSwap ? getSrcTeam() : getObjTeam(); }
    engine::Node* srcHalf() const;
    engine::Node* objHalf() const;
    // A listed group still on one of the halves, else null (the entry dropped).
    ShipTeamBody* liveGroup(engine::WeakRef<ShipTeamBody>& entry);
    void dropGroups();
    void releaseTargets();
    bool onHalf(const engine::Node* node) const;

    int m_curFightGrid = -1;
    MSG_RESP_FIGHTSECTION* m_pSectionData = nullptr;  // the fight controller's
    engine::WeakRef<ShipTeamBody> m_SrcShipList[kSlots];
    engine::WeakRef<ShipTeamBody> m_ObjShipList[kSlots];
    engine::Vec2 m_srcStartPos;
    engine::Vec2 m_objStartPos;
    engine::Vec2 m_objTargetPos[kSlots];
    engine::WeakRef<engine::Node> m_pLeftCmndBg;  // the battle map's
    engine::WeakRef<engine::Node> m_pRightCmndBg;
    engine::WeakRef<ShipTeam> m_pSrcTeam;  // on the battle map
    engine::WeakRef<ShipTeam> m_pObjTeam;
    const MSG_RESP_SHIPFIGHT* m_pCurShipFight = nullptr;  // in the section
    engine::WeakRef<engine::Node> m_pLeftSkillNode;       // of the commander panels
    engine::WeakRef<engine::Node> m_pRightSkillNode;
    engine::ObjectArray* m_pTargetArray = nullptr;  // retained
    engine::ClippingNode* m_pLeftClip = nullptr;    // of the layout root
    engine::ClippingNode* m_pRightClip = nullptr;
    float m_savedMusicVolume = 1.f;
    engine::Node* m_alertBars[8] = {};  // of the layout root
    bool m_isSwap = false;
    engine::Vec2 m_leftPoints[kSlots];
    engine::Vec2 m_rightPoints[kSlots];
};
