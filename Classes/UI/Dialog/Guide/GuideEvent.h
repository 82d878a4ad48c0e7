// The adapter through which the tutorial overlay treats one registered
// control alike whatever its class: it forwards touches, tells whether a
// touch ended inside, gives the control's rectangle in world coordinates,
// runs and stops a highlight and draws the control (or an ancestor, the
// parent-level count up) once more above the overlay's mask.
//
// The control is held weakly: a destroyed control, or one that is not in the
// running scene, counts as absent (no touch, empty rectangle, no drawing),
// exactly like a registration without a control. Main thread only.
#pragma once

#include "engine/Geometry.h"

namespace engine {
class Action;
class Node;
class Touch;
}  // namespace engine

// Writes (a, b, c, d, tx, ty) as a column-major 4 x 4 matrix.
void CGAffineToGL(const engine::AffineTransform& transform, float* matrix);

class GuideEvent {
public:
    static constexpr int kHighlightTag = 10;

    GuideEvent() = default;
    virtual ~GuideEvent() = default;
    GuideEvent(const GuideEvent&) = delete;
    GuideEvent& operator=(const GuideEvent&) = delete;

    virtual bool ccTouchBegan(engine::Touch* touch) = 0;
    virtual void ccTouchMoved(engine::Touch*) {}
    virtual void ccTouchEnded(engine::Touch* touch) = 0;
    virtual bool touchInFrameRect(engine::Touch* touch) = 0;
    virtual engine::Rect2 getRect() = 0;
    virtual void runAction(engine::Action* action) = 0;
    virtual void stopAllActions() = 0;
    virtual bool isTouchEnabled() = 0;
    // The control, or its ancestor isDrawParent() levels up, drawn with the
    // world transform of its own parent; nothing when a link is missing.
    virtual void draw();
    // The registered control; null when none was given or it is destroyed.
    virtual engine::Node* getNode() = 0;
    virtual int isDrawParent() = 0;

    // The control while it lies in the running scene, else null.
    engine::Node* liveNode();

protected:
    // (origin, size) of node space through the node's world transform.
    static engine::Rect2 worldRect(engine::Node* node, const engine::Rect2& local);
    // Stops the node's tag-10 action and runs `action` under that tag.
    static void runHighlight(engine::Node* node, engine::Action* action);
};
