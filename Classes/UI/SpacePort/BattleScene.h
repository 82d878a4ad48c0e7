// The close-up grid fight (DialogType 45, "BattleScene.xml", cached by the
// dialog factory). The least the battle map needs: it opens from the two
// fleets' world positions, reads the section and both fleets back from the
// fight controller when it enters the scene, and when its fight is over
// posts the section end "2612". Its fight lasts the section's NeedTime
// (0.5 s at least; 0.1 s in quick form). Its static helpers serve the ship
// groups, the fleet nodes and the battle map too. Main thread only.
#pragma once

#include "Common/ZurEvadi.h"
#include "UI/Dialog/SDialogBase.h"

namespace engine {
class Node;
}
struct MSG_RESP_FIGHTSECTION;
class ShipTeam;

class BattleScene : public SDialogBase {
public:
    static constexpr int kDialogType = 45;
    static constexpr int kSectionEndId = 2612;

    // Fills the factory's creator for type 45 once.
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

    BattleScene();
    void onEnter() override;
    void onExit() override;

    void setTeamStartPos(const engine::Vec2& attacker, const engine::Vec2& target);
    void setIsSwap(bool swap) { m_swap = swap; }
    bool getIsSwap() const { return m_swap; }
    const engine::Vec2& getSrcStartPos() const { return m_srcPos; }
    const engine::Vec2& getObjStartPos() const { return m_objPos; }
    const MSG_RESP_FIGHTSECTION* getSection() const { return m_section; }
    ShipTeam* getSrcTeam() const { return m_src; }
    ShipTeam* getObjTeam() const { return m_obj; }

private:
    void fightOver(float dt);

    engine::Vec2 m_srcPos;
    engine::Vec2 m_objPos;
    bool m_swap = false;
    const MSG_RESP_FIGHTSECTION* m_section = nullptr;  // the fight controller's
    ShipTeam* m_src = nullptr;                         // on the battle map
    ShipTeam* m_obj = nullptr;
};
