/*
 * Drives the inherited tile effect by hand: start, final step and stop run in that order inside
 * start(), so the node is done when the call returns.
 */
#include "Common/Effects/CCClearTilesStatus.h"

#include "engine/Node.h"

CCClearTilesStatus* CCClearTilesStatus::create() {
    CCClearTilesStatus* action = new CCClearTilesStatus();
    action->initWithDuration(0.f, engine::GridSize(1, 1), 0);
    action->autorelease();
    return action;
}

void CCClearTilesStatus::start(engine::Node* node) {
    if (!node) return;
    // A fresh grid, whatever the node had.
    node->setGrid(nullptr);
    startWithTarget(node);
    update(1.f);
    stop();
}
