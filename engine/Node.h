// The scene-graph node.
//
// Lifecycle: enter marks the node running, resumes its timers and actions,
// then enters its children (parent first); exit pauses them, exits the
// children, then clears the flag.
// Enter, exit, cleanup and visit walk a snapshot of the children: a child
// removed during the walk and not yet reached is skipped, one added waits for
// the next walk. A child its parent lets go of while any walk is under way
// (removed, or the parent destroyed) is released when the outermost walk
// ends. Enter resumes timers and actions only of a node the scheduler or the
// action runner has named (Object::isEngineTarget). Children keep insertion
// order; drawing follows z order, then arrival number. Main thread only.
//
// The visit keeps the drawing order between frames and sorts it again only
// after an add out of order or a reorder. The parent transform is kept and
// recomputed after a setter changed what it is made of. A child of a kind
// that keeps the base visit (see visitDirectAs) is visited by its parent's
// walk directly; only its draw is a virtual call.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

namespace engine {

class Action;
class Blending;
class ColorOpacity;
class Grid;
class ShaderProgram;
class Touch;

class Node : public Object {
public:
    static constexpr int kInvalidTag = -1;

    // Autoreleased; null when init fails.
    static Node* create();
    Node();
    ~Node() override;

    virtual bool init();

    // --- tree ---------------------------------------------------------------
    // All forms route to the three-argument one. Adding a child that has a
    // parent (or null, or itself) logs an assertion and does nothing.
    void addChild(Node* child);         // the child's own z order and tag
    void addChild(Node* child, int z);  // the child's own tag
    virtual void addChild(Node* child, int z, int tag);
    // Removing a non-child is a no-op.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeAllChildren(bool cleanup = true);
    // Sets the child's z order and gives it a fresh arrival number.
    virtual void reorderChild(Node* child, int z);

    // The first direct child with the tag, in insertion order; null when none.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    // Room for n children without growing the lists.
    void reserveChildren(size_t n) { m_children.reserve(n); }
    Node* getParent() const { return m_parent; }
    // Children in drawing order (z, then arrival), a copy.
    std::vector<Node*> sortedChildren() const;

    // --- lifecycle ----------------------------------------------------------
    virtual void onEnter();
    virtual void onExit();
    // Stops all actions and timers of this node and its subtree.
    virtual void cleanup();
    // Hidden: returns at once. Otherwise negative-z children, draw, the rest.
    virtual void visit();
    virtual void draw();
    bool isRunning() const { return m_running; }

    // --- state --------------------------------------------------------------
    // Inline, so a caller can test for this version and skip the virtual call.
    virtual void setPosition(const Vec2& position) { setPositionDirect(position.x, position.y); }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    // What the base setPosition does, without the virtual call: for a step
    // on a node that keeps the base setters (keepsBaseSetters).
    void setPositionDirect(float x, float y) {
        m_position.x = x;
        m_position.y = y;
        m_transformDirty = true;
    }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    // Normalised (0..1 covers the content).
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchor; }
    // The anchor in points (anchor x content size).
    Vec2 getAnchorPointInPoints() const;

    virtual void setContentSize(const Size2& size);
    virtual const Size2& getContentSize() const;

    // The uniform setter; setScale(sx, sy) routes to the per-axis ones.
    virtual void setScale(float scale);
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    // The x scale (equal to y for a uniform scale).
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    // Degrees, clockwise; sets both axes.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotationX; }
    virtual void setRotationX(float degrees);
    virtual void setRotationY(float degrees);
    float getRotationX() const { return m_rotationX; }
    float getRotationY() const { return m_rotationY; }

    virtual void setVisible(bool visible);
    virtual bool isVisible() const;

    // Used by the add forms that take no z; on a parented node prefer reorderChild.
    void setZOrder(int z);
    int getZOrder() const { return m_zOrder; }
    uint64_t getOrderOfArrival() const { return m_arrival; }

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

    // False for plain nodes; layers and scenes ignore it.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }

    // --- transforms -----------------------------------------------------------
    // A local point p lies in the parent at position + R*S*(p - A): A the
    // anchor in points, S the scales (negative mirrors), R the clockwise
    // rotation (x axis by rotation x, y axis by rotation y). Ignoring the
    // anchor adds A back: the unscaled lower-left corner sits at the position.
    // Kept until a setter changes what it is made of; valid until then.
    const AffineTransform& nodeToParentTransform() const {
        return __builtin_expect(m_transformDirty, 0) ? recomputeTransform() : m_transform;
    }
    AffineTransform parentToNodeTransform() const;
    // World is the scene's space (window points, origin lower left).
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    // A transform that cannot be inverted maps every point to (0, 0).
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The bounding rectangle of the four converted corners.
    Rect2 convertRectToWorldSpace(const Rect2& nodeRect) const;
    Rect2 convertRectToNodeSpace(const Rect2& worldRect) const;
    // A point of `other`'s space in this node's space (through world).
    Vec2 convertFromNodeSpace(const Node* other, const Vec2& otherPoint) const;
    // The content rectangle in the parent's space, axis-aligned.
    Rect2 boundingBox() const;
    // This node and every ancestor visible.
    bool isVisibleWithAncestors() const;
    // Every ancestor visible (this node's own visibility aside); true
    // without a parent.
    bool isParentVisible() const { return m_parent == nullptr || m_parent->isVisibleWithAncestors(); }
    // Column-major 4x4 forms.
    std::array<float, 16> nodeToParentMatrix() const;
    std::array<float, 16> nodeToWorldMatrix() const;

    // --- program slot -------------------------------------------------------
    // Retained; drawable kinds record its key.
    virtual void setShaderProgram(ShaderProgram* program);
    ShaderProgram* getShaderProgram() const { return m_program; }

    // --- grid and orbit camera ---------------------------------------------------
    // The grid slot, retained (null: none). While the grid is active, draws
    // of this node and its subtree are marked as drawn through a grid.
    void setGrid(Grid* grid);
    Grid* getGrid() const { return m_grid; }
    bool hasActiveGrid() const;
    // The orbit camera state (radius, angles in degrees) that orbit actions
    // move; it is kept and readable, nothing is projected.
    struct CameraState {
        float radius = 0.f;
        float angleZ = 0.f;
        float angleX = 0.f;
        bool operator==(const CameraState& o) const {
            return radius == o.radius && angleZ == o.angleZ && angleX == o.angleX;
        }
    };
    void setCameraState(const CameraState& state) { m_camera = state; }
    const CameraState& getCameraState() const { return m_camera; }

    // --- timers (the stage's scheduler, this node as target; paused while
    //     the node is not running, including before it first enters) ---------
    void schedule(TimerFn fn, float interval = 0.f, unsigned repeat = kRepeatForever, float delay = 0.f);
    void schedule(const std::string& key, Scheduler::Callback fn, float interval = 0.f,
                  unsigned repeat = kRepeatForever, float delay = 0.f);
    void scheduleOnce(TimerFn fn, float delay);
    void scheduleOnce(const std::string& key, Scheduler::Callback fn, float delay);
    void unschedule(TimerFn fn);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    bool isScheduled(TimerFn fn) const;
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every step.
    void scheduleUpdate(int priority = 0);
    void scheduleUpdateWithPriority(int priority) { scheduleUpdate(priority); }
    void unscheduleUpdate();
    virtual void update(float dt);

    // --- actions (the stage's runner; paused while not running) -------------
    // Returns the action; null in gives null out.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    int numberOfRunningActions() const;

    // Both timers and actions.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

protected:
    // The part of visit inside this node's transform: negative-z children,
    // draw, the other children. Subclasses wrap it (clipping, batching).
    virtual void visitContents();
    // Walks a snapshot of the children still attached to this node.
    void forEachChildSnapshot(const std::function<void(Node*)>& fn);
    // A subclass that writes the fields of the transform itself (position,
    // anchor, content size, scales, rotations, ignore-anchor) calls this.
    void transformChanged() { shapeChanged(); }
    // Called in the constructor of class T, which keeps Node's visit,
    // visitContents and isVisible: the parent's walk visits T's nodes
    // without the virtual calls. Any other class, a subclass of T included,
    // keeps the virtual visit. Node itself is such a kind.
    template <class T>
    void visitDirectAs() {
        m_visitFor = &typeid(T);
    }
    // Called in the constructor of class T, which keeps Node::setPosition
    // and, mixing in the colour-and-opacity protocol, its setOpacity and
    // displayedChanged: moves and fades started on T's nodes set the fields
    // without the virtual calls. Any other class, a subclass of T included,
    // keeps the virtual setters. Node itself is such a kind.
    template <class T>
    void settersDirectAs() {
        m_settersFor = &typeid(T);
    }

public:
    // This node's class declared that it keeps the base setters (see
    // settersDirectAs): a step may call setPositionDirect and
    // ColorOpacity::setOpacityDirect on it. Actions ask when they start.
    bool keepsBaseSetters() const { return typeid(*this) == *m_settersFor; }
    // The node's colour-and-opacity part, or null. Found once for the class
    // the node is (again when that changes, as it does while the node is
    // built or destroyed), so a parent with many children casts once.
    ColorOpacity* colorOpacity() const {
        return m_colorFor == &typeid(*this) ? m_colorPart : findColorOpacity();
    }
    // The node's blend part, or null; found once for its class as the
    // colour part is (a draw records both).
    Blending* blending() const { return m_blendFor == &typeid(*this) ? m_blendPart : findBlending(); }

protected:

    // What a frame reads of a node comes first, within two cache lines: the
    // position, the flags, the kept transform, the children, the grid slot.
    Vec2 m_position;
    mutable bool m_transformDirty = true;  // the kept transform is stale

private:
    mutable bool m_shapeDirty = true;  // and more than the position changed
    bool m_plainVisit = false;         // settled when added: the kind keeps the base visit
    bool m_running = false;
    bool m_orderDirty = false;  // m_drawOrder needs a sort before the next walk
    // The children are in drawing order themselves (every add came in order,
    // nothing was reordered): m_drawOrder is not kept.
    bool m_orderIsChildren = true;

protected:
    bool m_visible = true;
    bool m_ignoreAnchor = false;

private:
    mutable AffineTransform m_transform;  // valid while !m_transformDirty
    // The anchor in points through the kept transform's linear part (a x + c y,
    // b x + d y), valid while !m_shapeDirty: a move recomputes only the
    // translation.
    mutable Vec2 m_anchorTerm;
    std::vector<Node*> m_children;  // insertion order; retained
    Node* m_parent = nullptr;

protected:
    Grid* m_grid = nullptr;  // retained
    int m_zOrder = 0;

private:
    int m_walks = 0;  // visits of the children under way

    // What a draw reads of a node follows, within one cache line: the size,
    // the tag, the program, the colour and blend parts, the list it drew in.
protected:
    Size2 m_contentSize;
    int m_tag = kInvalidTag;

private:
    friend class DrawRecorder;
    // The recorder's list this node drew into (its clear count; 0: none) and
    // the places of its first and last record there.
    uint32_t m_drawList = 0;

protected:
    ShaderProgram* m_program = nullptr;  // retained

private:
    mutable const std::type_info* m_colorFor = nullptr;  // the class m_colorPart was found for
    mutable ColorOpacity* m_colorPart = nullptr;
    mutable const std::type_info* m_blendFor = nullptr;  // the class m_blendPart was found for
    mutable Blending* m_blendPart = nullptr;
    uint32_t m_firstDraw = 0;
    uint32_t m_lastDraw = 0;

protected:
    Vec2 m_anchor;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotationX = 0.f;
    float m_rotationY = 0.f;
    uint64_t m_arrival = 0;
    CameraState m_camera;

private:
    void visitChildrenSnapshot();
    // The child's visit: the base one inlined for a kind that keeps it.
    static void visitChild(Node* child);
    // The part of the base visit inside the visibility test; Plain: this
    // node's kind keeps the base visitContents.
    template <bool Plain>
    void visitInTransform();
    // Marks the transform and its linear part stale.
    void shapeChanged() {
        m_transformDirty = true;
        m_shapeDirty = true;
    }
    // The linear part and the anchor term, kept in m_transform and m_anchorTerm.
    void computeShape() const;
    AffineTransform computeTransform() const;
    const AffineTransform& recomputeTransform() const;
    // Where the child goes in the drawing order (its z and arrival are set).
    void placeInDrawOrder(Node* child);
    // Keeps the drawing order in a list of its own, from the children.
    void keepDrawOrder();

    ColorOpacity* findColorOpacity() const;
    Blending* findBlending() const;

    const std::type_info* m_visitFor = &typeid(Node);    // see visitDirectAs
    const std::type_info* m_settersFor = &typeid(Node);  // see settersDirectAs
    // The children in drawing order, unless they are in it themselves
    // (m_orderIsChildren); a child removed during a walk leaves a null until
    // the walk ends.
    std::vector<Node*> m_drawOrder;
};

}  // namespace engine
