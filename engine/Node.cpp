#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/Action.h"
#include "engine/ActionRunner.h"
#include "engine/Blending.h"
#include "engine/ColorOpacity.h"
#include "engine/DrawRecorder.h"
#include "engine/GLState.h"
#include "engine/Grid.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/ShaderProgram.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

namespace engine {

namespace {
uint64_t g_arrival = 0;

uint64_t nextArrival() {
    return ++g_arrival;
}

// Children a parent let go of (removed, or the parent destroyed) while a walk
// (visit, enter, exit, cleanup) is under way: released when the outermost
// walk ends, so a node on the walk's path, or one a walk's snapshot still
// names, lives until then.
int g_walkDepth = 0;
std::vector<Node*> g_removedInWalk;

void releaseRemovedInWalk() {
    while (!g_removedInWalk.empty()) {
        std::vector<Node*> removed;
        removed.swap(g_removedInWalk);
        for (Node* n : removed) n->release();
    }
}

// A parent's reference to a child it lets go of.
void dropChildReference(Node* child) {
    if (g_walkDepth > 0)
        g_removedInWalk.push_back(child);
    else
        child->release();
}

// One walk under way for its lifetime.
class WalkScope {
public:
    WalkScope() { ++g_walkDepth; }
    ~WalkScope() {
        if (--g_walkDepth == 0) releaseRemovedInWalk();
    }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
};

bool drawsBefore(const Node* a, const Node* b) {
    return a->getZOrder() != b->getZOrder() ? a->getZOrder() < b->getZOrder()
                                            : a->getOrderOfArrival() < b->getOrderOfArrival();
}

Scheduler& sched() {
    return Stage::get().scheduler();
}
ActionRunner& runner() {
    return Stage::get().actions();
}
}  // namespace

Node* Node::create() {
    Node* n = new Node();
    if (!n->init()) {
        n->release();
        return nullptr;
    }
    n->autorelease();
    return n;
}

Node::Node() = default;

Node::~Node() {
    if (m_drawList) DrawRecorder::get().nodeGone(this);
    if (m_program) m_program->release();
    if (m_grid) m_grid->release();
    std::vector<Node*> children;
    children.swap(m_children);
    m_drawOrder.clear();
    for (Node* c : children) {
        if (c->m_running) c->onExit();
        c->m_parent = nullptr;
        // A child that outlives this node shows its own colour and opacity
        // again, as a removed one does.
        if (c->getReferenceCount() > 1)
            if (ColorOpacity* co = c->colorOpacity()) co->parentGone();
        dropChildReference(c);
    }
}

bool Node::init() {
    return true;
}

namespace {

// Where a protocol part sits from the node, per class: the same for every
// node of a class, so each class pays its cast once. -1 for none.
// The class asked last is answered without the map: nodes are mostly made
// and drawn in runs of one class (tiles, pieces, rows).
template <class Part>
Part* partOf(const Node* node) {
    struct Last {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = -1;
    };
    static thread_local Last last;
    static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*node);
    if (type != last.type) {
        auto it = offsets.find(type);
        if (it == offsets.end()) {
            Part* part = dynamic_cast<Part*>(const_cast<Node*>(node));
            const std::ptrdiff_t offset =
                part ? reinterpret_cast<const char*>(part) - reinterpret_cast<const char*>(node) : -1;
            it = offsets.emplace(type, offset).first;
        }
        last.type = type;
        last.offset = it->second;
    }
    if (last.offset < 0) return nullptr;
    return reinterpret_cast<Part*>(const_cast<char*>(reinterpret_cast<const char*>(node)) + last.offset);
}

}  // namespace

Blending* Node::findBlending() const {
    m_blendPart = partOf<Blending>(this);
    m_blendFor = &typeid(*this);
    return m_blendPart;
}

ColorOpacity* Node::findColorOpacity() const {
    m_colorPart = partOf<ColorOpacity>(this);
    m_colorFor = &typeid(*this);
    return m_colorPart;
}

// --- tree -------------------------------------------------------------------

void Node::addChild(Node* child) {
    if (!child) {
        ENGINE_ASSERT(false, "Node::addChild() null child");
        return;
    }
    addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int z) {
    if (!child) {
        ENGINE_ASSERT(false, "Node::addChild() null child");
        return;
    }
    addChild(child, z, child->m_tag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child == this) {
        ENGINE_ASSERT(false, "Node::addChild() null child or the node itself");
        return;
    }
    if (!MainQueue::isMainThread()) {
        ENGINE_ASSERT(false, "Node::addChild() called off the main thread");
        retain();
        child->retain();
        MainQueue::post([this, child, z, tag] {
            addChild(child, z, tag);
            child->release();
            release();
        });
        return;
    }
    if (child->m_parent) {
        ENGINE_ASSERT(false, "Node::addChild() the child already has a parent");
        return;
    }
    for (Node* p = m_parent; p; p = p->m_parent)
        if (p == child) {
            ENGINE_ASSERT(false, "Node::addChild() the child is an ancestor of the node");
            return;
        }
    child->retain();
    m_children.push_back(child);
    child->m_parent = this;
    child->m_zOrder = z;
    child->m_tag = tag;
    child->m_arrival = nextArrival();
    // Whole by now: its class is the one that kept the base visit, or not.
    child->m_plainVisit = typeid(*child) == *child->m_visitFor;
    placeInDrawOrder(child);
    if (ColorOpacity* co = colorOpacity()) co->cascadeToChild(child);
    if (m_running) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    if (!MainQueue::isMainThread()) {
        ENGINE_ASSERT(false, "Node::removeChild() called off the main thread");
        retain();
        child->retain();
        MainQueue::post([this, child, cleanup] {
            removeChild(child, cleanup);
            child->release();
            release();
        });
        return;
    }
    if (child->m_parent != this) return;
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end() || child->m_parent != this) return;  // removed meanwhile
    // A walk reads the order by index: it keeps a list of its own with a null where the child was.
    if (m_orderIsChildren && m_walks > 0) keepDrawOrder();
    m_children.erase(it);
    child->m_parent = nullptr;
    auto drawn = m_orderIsChildren ? m_drawOrder.end() : std::find(m_drawOrder.begin(), m_drawOrder.end(), child);
    if (drawn != m_drawOrder.end()) {
        if (m_walks > 0) {
            *drawn = nullptr;  // the walk reads the list by index
            m_orderDirty = true;
        } else {
            m_drawOrder.erase(drawn);
        }
    }
    if (ColorOpacity* co = child->colorOpacity()) co->parentGone();
    dropChildReference(child);
}

void Node::keepDrawOrder() {
    m_drawOrder = m_children;
    m_orderIsChildren = false;
}

void Node::placeInDrawOrder(Node* child) {
    if (m_orderDirty) return;  // sorted again from the children
    if (m_orderIsChildren) {
        // The child is the last of the children already.
        const size_t n = m_children.size();
        if (n < 2 || !drawsBefore(child, m_children[n - 2])) return;
        m_drawOrder.assign(m_children.begin(), m_children.end() - 1);
        m_orderIsChildren = false;
        m_orderDirty = true;
        return;
    }
    if (m_drawOrder.empty() || (m_drawOrder.back() && !drawsBefore(child, m_drawOrder.back())))
        m_drawOrder.push_back(child);  // the common case: a walk under way stops before it
    else
        m_orderDirty = true;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Node*> snapshot = m_children;
    for (Node* c : snapshot) c->retain();
    for (Node* c : snapshot)
        if (c->m_parent == this) removeChild(c, cleanup);
    for (Node* c : snapshot) c->release();
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->m_parent != this) {
        ENGINE_ASSERT(false, "Node::reorderChild() not a child of this node");
        return;
    }
    child->m_zOrder = z;
    child->m_arrival = nextArrival();
    if (m_orderIsChildren) keepDrawOrder();
    m_orderDirty = true;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

std::vector<Node*> Node::sortedChildren() const {
    std::vector<Node*> out = m_children;
    std::stable_sort(out.begin(), out.end(), drawsBefore);
    return out;
}

namespace {

// A copy of a list of children, in place for a short list (the lifecycle
// walks of every node of a screen), taken inside a walk: a child the parent
// lets go of meanwhile lives until the outermost walk ends (WalkScope), so
// the copy needs no references of its own.
class ChildSnapshot {
public:
    explicit ChildSnapshot(const std::vector<Node*>& children) : m_size(children.size()) {
        if (m_size > kInPlace) {
            m_more.assign(children.begin(), children.end());
            m_items = m_more.data();
        } else {
            std::copy(children.begin(), children.end(), m_items);
        }
    }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;

    Node* const* begin() const { return m_items; }
    Node* const* end() const { return m_items + m_size; }

private:
    static constexpr size_t kInPlace = 16;
    Node* m_inPlace[kInPlace];
    std::vector<Node*> m_more;
    Node** m_items = m_inPlace;
    size_t m_size;
};

}  // namespace

void Node::forEachChildSnapshot(const std::function<void(Node*)>& fn) {
    if (m_children.empty()) return;
    const WalkScope walk;
    const ChildSnapshot snapshot(m_children);
    for (Node* c : snapshot)
        if (c->m_parent == this) fn(c);
}

// --- lifecycle --------------------------------------------------------------

void Node::onEnter() {
    m_running = true;
    // A node the scheduler and the runner never named has nothing to resume.
    if (isEngineTarget()) {
        sched().resumeTarget(this);
        runner().resumeTarget(this);
    }
    if (m_children.empty()) return;
    const WalkScope walk;
    const ChildSnapshot snapshot(m_children);
    for (Node* c : snapshot)
        if (c->m_parent == this) c->onEnter();
}

void Node::onExit() {
    sched().pauseTarget(this);
    runner().pauseTarget(this);
    if (!m_children.empty()) {
        const WalkScope walk;
        const ChildSnapshot snapshot(m_children);
        for (Node* c : snapshot)
            if (c->m_parent == this) c->onExit();
    }
    m_running = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    if (m_children.empty()) return;
    const WalkScope walk;
    const ChildSnapshot snapshot(m_children);
    for (Node* c : snapshot)
        if (c->m_parent == this) c->cleanup();
}

namespace {
// Set when the library loads (GLState::get makes the state on first use),
// so a visit reads it without a guard.
GLState* const g_glState = &GLState::get();
inline GLState& glState() {
    return *g_glState;
}

// A long list of children is walked faster with the nodes a few places
// ahead already on their way in.
inline void prefetchNode(const Node* n) {
    const char* p = reinterpret_cast<const char*>(n);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
    __builtin_prefetch(p + 128);
}

}  // namespace

void Node::computeShape() const {
    const float kRad = 3.14159265358979323846f / 180.f;
    float rx = m_rotationX * kRad;
    float ry = m_rotationY * kRad;
    // Clockwise: the x axis goes to (cos, -sin), the y axis to (sin, cos).
    // sin(+-0) is +-0 and cos(+-0) is 1: an unrotated axis needs neither.
    const float sinX = rx == 0.f ? rx : std::sin(rx);
    const float cosX = rx == 0.f ? 1.f : std::cos(rx);
    const float sinY = ry == 0.f ? ry : std::sin(ry);
    const float cosY = ry == 0.f ? 1.f : std::cos(ry);
    AffineTransform& t = m_transform;
    t.a = cosX * m_scaleX;
    t.b = -sinX * m_scaleX;
    t.c = sinY * m_scaleY;
    t.d = cosY * m_scaleY;
    const Vec2 anchor = getAnchorPointInPoints();
    m_anchorTerm = Vec2(t.a * anchor.x + t.c * anchor.y, t.b * anchor.x + t.d * anchor.y);
    m_shapeDirty = false;
}

// Inlined into the visit, so the pushed translation comes from registers
// rather than from the stores just made.
[[gnu::always_inline]] inline AffineTransform Node::computeTransform() const {
    if (__builtin_expect(m_shapeDirty, 0)) computeShape();
    const AffineTransform& t = m_transform;
    const Vec2 origin = __builtin_expect(m_ignoreAnchor, 0) ? m_position + getAnchorPointInPoints() : m_position;
    return AffineTransform(t.a, t.b, t.c, t.d, origin.x - m_anchorTerm.x, origin.y - m_anchorTerm.y);
}

const AffineTransform& Node::recomputeTransform() const {
    const AffineTransform t = computeTransform();
    m_transform.tx = t.tx;  // the linear part is kept in place already
    m_transform.ty = t.ty;
    m_transformDirty = false;
    return m_transform;
}

void Node::visit() {
    if (!isVisible()) return;
    visitInTransform<false>();
}

template <bool Plain>
[[gnu::always_inline]] inline void Node::visitInTransform() {
    GLState& gl = glState();
    size_t depth;
    if (m_transformDirty) {
        const AffineTransform t = computeTransform();
        // The linear part is kept in place already.
        m_transform.tx = t.tx;
        m_transform.ty = t.ty;
        m_transformDirty = false;
        depth = gl.pushAffine(t.a, t.b, t.c, t.d, t.tx, t.ty);
    } else {
        const AffineTransform& t = m_transform;
        depth = gl.pushAffine(t.a, t.b, t.c, t.d, t.tx, t.ty);
    }
    const bool grid = __builtin_expect(m_grid != nullptr, 0) && m_grid->isActive();
    if (grid) DrawRecorder::get().beginGrid();
    if (!Plain)
        visitContents();
    else if (m_children.empty())
        draw();  // what the base visitContents does for a leaf, without the call
    else
        Node::visitContents();
    if (grid) DrawRecorder::get().endGrid();
    gl.popTo(depth);
}

[[gnu::always_inline]] inline void Node::visitChild(Node* child) {
    if (child->m_plainVisit) {
        if (child->m_visible) child->visitInTransform<true>();
    } else {
        child->visit();
    }
}

void Node::visitContents() {
    if (m_children.empty()) {
        draw();
        return;
    }
    if (m_orderDirty) {
        if (m_walks > 0) {
            visitChildrenSnapshot();  // changed inside a walk of this node
            return;
        }
        m_drawOrder = m_children;
        std::stable_sort(m_drawOrder.begin(), m_drawOrder.end(), drawsBefore);
        m_orderDirty = false;
    }
    ++m_walks;
    ++g_walkDepth;
    // By index: an add during the walk may move the list (and lands past n).
    // The list is read again after each child: a removal during the walk
    // moves the order off the children to a list of its own, same indices.
    const size_t n = m_orderIsChildren ? m_children.size() : m_drawOrder.size();
    size_t i = 0;
    for (; i < n; ++i) {
        Node* c = (m_orderIsChildren ? m_children : m_drawOrder)[i];
        if (!c) continue;
        if (c->m_zOrder >= 0) break;
        visitChild(c);
    }
    draw();
    constexpr size_t kAhead = 4;
    for (; i < n; ++i) {
        const std::vector<Node*>& order = m_orderIsChildren ? m_children : m_drawOrder;
        if (i + kAhead < n)
            if (const Node* next = order[i + kAhead]) prefetchNode(next);
        if (Node* c = order[i]) visitChild(c);
    }
    --m_walks;
    if (--g_walkDepth == 0) releaseRemovedInWalk();
}

void Node::visitChildrenSnapshot() {
    std::vector<Node*> order = sortedChildren();
    for (Node* c : order) c->retain();
    ++g_walkDepth;
    size_t i = 0;
    for (; i < order.size() && order[i]->m_zOrder < 0; ++i)
        if (order[i]->m_parent == this) visitChild(order[i]);
    draw();
    for (; i < order.size(); ++i)
        if (order[i]->m_parent == this) visitChild(order[i]);
    for (Node* c : order) c->release();
    if (--g_walkDepth == 0) releaseRemovedInWalk();
}

void Node::draw() {}

// --- grid -------------------------------------------------------------------

void Node::setGrid(Grid* grid) {
    if (grid == m_grid) return;
    if (grid) grid->retain();
    if (m_grid) m_grid->release();
    m_grid = grid;
}

bool Node::hasActiveGrid() const {
    return m_grid && m_grid->isActive();
}

// --- state ------------------------------------------------------------------

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchor = anchor;
    shapeChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height);
}

void Node::setContentSize(const Size2& size) {
    m_contentSize = size;
    shapeChanged();
}

const Size2& Node::getContentSize() const {
    return m_contentSize;
}

void Node::setScale(float scale) {
    m_scaleX = scale;
    m_scaleY = scale;
    shapeChanged();
}

void Node::setScaleX(float sx) {
    m_scaleX = sx;
    shapeChanged();
}

void Node::setScaleY(float sy) {
    m_scaleY = sy;
    shapeChanged();
}

void Node::setRotation(float degrees) {
    m_rotationX = degrees;
    m_rotationY = degrees;
    shapeChanged();
}

void Node::setRotationX(float degrees) {
    m_rotationX = degrees;
    shapeChanged();
}

void Node::setRotationY(float degrees) {
    m_rotationY = degrees;
    shapeChanged();
}

void Node::setVisible(bool visible) {
    m_visible = visible;
}

bool Node::isVisible() const {
    return m_visible;
}

void Node::setZOrder(int z) {
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_zOrder = z;
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
    shapeChanged();
}

// --- transforms -------------------------------------------------------------

AffineTransform Node::parentToNodeTransform() const {
    return nodeToParentTransform().inverted();
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform().after(t);
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

Rect2 Node::convertRectToWorldSpace(const Rect2& nodeRect) const {
    return nodeToWorldTransform().apply(nodeRect);
}

Rect2 Node::convertRectToNodeSpace(const Rect2& worldRect) const {
    return worldToNodeTransform().apply(worldRect);
}

Vec2 Node::convertFromNodeSpace(const Node* other, const Vec2& otherPoint) const {
    Vec2 world = other ? other->convertToWorldSpace(otherPoint) : otherPoint;
    return convertToNodeSpace(world);
}

Rect2 Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect2(Vec2(), getContentSize()));
}

bool Node::isVisibleWithAncestors() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->isVisible()) return false;
    return true;
}

std::array<float, 16> Node::nodeToParentMatrix() const {
    std::array<float, 16> m;
    nodeToParentTransform().toMatrix(m.data());
    return m;
}

std::array<float, 16> Node::nodeToWorldMatrix() const {
    std::array<float, 16> m;
    nodeToWorldTransform().toMatrix(m.data());
    return m;
}

void Node::setShaderProgram(ShaderProgram* program) {
    if (program == m_program) return;
    if (program) program->retain();
    if (m_program) m_program->release();
    m_program = program;
}

// --- timers -----------------------------------------------------------------

void Node::schedule(TimerFn fn, float interval, unsigned repeat, float delay) {
    if (!m_running) sched().pauseTarget(this);
    sched().schedule(this, fn, interval, repeat, delay);
}

void Node::schedule(const std::string& key, Scheduler::Callback fn, float interval, unsigned repeat,
                    float delay) {
    if (!m_running) sched().pauseTarget(this);
    sched().schedule(this, key, std::move(fn), interval, repeat, delay);
}

void Node::scheduleOnce(TimerFn fn, float delay) {
    schedule(fn, 0.f, 0, delay);
}

void Node::scheduleOnce(const std::string& key, Scheduler::Callback fn, float delay) {
    schedule(key, std::move(fn), 0.f, 0, delay);
}

void Node::unschedule(TimerFn fn) {
    sched().unschedule(this, fn);
}

void Node::unschedule(const std::string& key) {
    sched().unschedule(this, key);
}

void Node::unscheduleAllSelectors() {
    sched().unscheduleAllForTarget(this);
}

bool Node::isScheduled(TimerFn fn) const {
    return sched().isScheduled(const_cast<Node*>(this), fn);
}

bool Node::isScheduled(const std::string& key) const {
    return sched().isScheduled(const_cast<Node*>(this), key);
}

void Node::scheduleUpdate(int priority) {
    if (!m_running) sched().pauseTarget(this);
    sched().scheduleUpdate(this, ENGINE_TIMER(Node::update), priority);
}

void Node::unscheduleUpdate() {
    sched().unscheduleUpdate(this);
}

void Node::update(float) {}

// --- actions ----------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        ENGINE_ASSERT(false, "Node::runAction() null action");
        return nullptr;
    }
    runner().addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    runner().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    runner().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    runner().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return runner().getActionByTag(tag, const_cast<Node*>(this));
}

int Node::numberOfRunningActions() const {
    return static_cast<int>(runner().numberOfRunningActionsInTarget(const_cast<Node*>(this)));
}

void Node::pauseSchedulerAndActions() {
    sched().pauseTarget(this);
    runner().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    sched().resumeTarget(this);
    runner().resumeTarget(this);
}

}  // namespace engine
