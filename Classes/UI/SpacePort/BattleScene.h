// The close-up grid fight. For now the two static helpers the ship groups,
// the fleet nodes and the battle map share with it: the attack animation of
// a weapon kind and the idle bob of a ship sprite. Main thread only.
#pragma once

#include "Common/ZurEvadi.h"
#include "engine/Layer.h"

namespace engine {
class Node;
}

class BattleScene : public engine::Layer {
public:
    // The FightAnimation row that stands for no attack animation.
    static constexpr AnimateType kNoAnimation = 72;

    // ShipPart "Kind" to its attack animation: 12 -> 4, 13 -> 8, 14 -> 10,
    // 15 -> 16, anything else kNoAnimation.
    static AnimateType getSrcByKind(int kind);

    // Bobs the node up and down by span / 2 around the y it has now, forever,
    // one 10 s cycle started at a random phase (linear moves). A span below 1
    // does nothing (logged).
    static void shipBreathAction(engine::Node* node, int span);
};
