/*
 * Draws the target a second time and provides the rectangle and highlight helpers the adapters
 * share.
 */
#include "UI/Dialog/Guide/GuideEvent.h"

#include "engine/Action.h"
#include "engine/GLState.h"
#include "engine/Node.h"

void CGAffineToGL(const engine::AffineTransform& t, float* m) {
    for (int i = 0; i < 16; ++i) m[i] = 0.f;
    m[0] = t.a;
    m[1] = t.b;
    m[4] = t.c;
    m[5] = t.d;
    // The translation fills the fourth column; z passes through unchanged.
    m[12] = t.tx;
    m[13] = t.ty;
    m[10] = 1.f;
    m[15] = 1.f;
}

engine::Node* GuideEvent::liveNode() {
    engine::Node* node = getNode();
    return node && node->isRunning() ? node : nullptr;
}

void GuideEvent::draw() {
    engine::Node* node = liveNode();
    if (!node) return;
    // Level 0 draws the control itself; level 2 draws its grandparent.
    for (int i = 0; i < isDrawParent(); ++i) {
        node = node->getParent();
        if (!node) return;
    }
    engine::Node* parent = node->getParent();
    if (!parent) return;
    float m[16];
    // The parent's transform is loaded, not the node's, because visit() applies the node's own on
    // top.
    CGAffineToGL(parent->nodeToWorldTransform(), m);
    engine::GLState::Matrix matrix;
    for (int i = 0; i < 16; ++i) matrix[i] = m[i];
    engine::GLState& gl = engine::GLState::get();
    gl.pushMatrix();
    gl.loadMatrix(matrix);
    node->visit();
    gl.popMatrix();
}

engine::Rect2 GuideEvent::worldRect(engine::Node* node, const engine::Rect2& local) {
    if (!node) return engine::Rect2();
    return node->convertRectToWorldSpace(local);
}

// The old highlight goes first, so two never run on one node at the same time.
void GuideEvent::runHighlight(engine::Node* node, engine::Action* action) {
    if (!node || !action) return;
    node->stopActionByTag(kHighlightTag);
    action->setTag(kHighlightTag);
    node->runAction(action);
}
