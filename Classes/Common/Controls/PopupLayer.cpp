/*
 * Catches touches for a pop-up and reports them to registered member functions. A touch that
 * ccTouchBegan claims comes back to ccTouchEnded, which runs the tap callbacks through
 * execCallbackFuncs, unless a touch-out callback with a live target is set. Targets are held
 * weakly and retained just for the length of their call.
 */
#include "Common/Controls/PopupLayer.h"

#include <algorithm>

#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

PopupLayer::TapFuncMeta::TapFuncMeta(engine::Object* target, engine::CallNDFn selector)
    : m_target(target), m_selector(selector) {}

void PopupLayer::TapFuncMeta::operator()(engine::Node* node, void* data) const {
    engine::Object* target = m_target.get();
    if (target == nullptr || m_selector == nullptr) return;
    target->retain();
    (target->*m_selector)(node, data);
    target->release();
}

PopupLayer* PopupLayer::create() {
    PopupLayer* layer = new PopupLayer();
    if (!layer->init()) {
        // Gives up the reference that new created, which destroys the half-built layer.
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

PopupLayer::PopupLayer() {
    m_touchMode = TouchMode::OneByOne;
    m_swallows = false;
}

PopupLayer::~PopupLayer() = default;

bool PopupLayer::init() {
    if (!engine::Layer::init()) return false;  // sized to the window
    setTouchEnabled(true);
    m_priority = kDefaultPriority;
    m_touchFullMode = true;
    m_swallows = true;
    return true;
}

bool PopupLayer::addTapFunc(engine::Object* target, engine::CallNDFn selector) {
    if (target == nullptr || selector == nullptr) return false;
    // Entries are told apart by member function alone, which lets removeTabFunc find its entry
    // without a target and stop at the first match.
    for (const TapFuncMeta& meta : m_tapFuncs)
        if (meta == selector) return false;
    m_tapFuncs.emplace_back(target, selector);
    return true;
}

void PopupLayer::removeTabFunc(engine::CallNDFn selector) {
    auto it = std::find_if(m_tapFuncs.begin(), m_tapFuncs.end(),
                           [selector](const TapFuncMeta& meta) { return meta == selector; });
    if (it != m_tapFuncs.end()) m_tapFuncs.erase(it);
}

void PopupLayer::setTouchOutFunc(engine::Object* target, engine::CallNDFn selector) {
    m_touchOutFunc = TapFuncMeta(target, selector);
}

// Compares the target as well, so an entry removed and added again for another target during a run
// does not pass for the old one.
bool PopupLayer::hasTapFunc(const TapFuncMeta& meta) const {
    for (const TapFuncMeta& live : m_tapFuncs)
        if (live.m_selector == meta.m_selector && live.m_target.raw() == meta.m_target.raw()) return true;
    return false;
}

void PopupLayer::execCallbackFuncs(engine::Touch* touch) {
    if (touch == nullptr) return;
    // One point serves the whole run: a callback that writes to it changes what the later ones
    // receive.
    engine::Vec2 point = convertTouchToNodeSpace(touch);
    const std::vector<TapFuncMeta> snapshot = m_tapFuncs;
    retain();
    for (const TapFuncMeta& meta : snapshot) {
        if (!hasTapFunc(meta)) continue;  // removed by an earlier callback
        meta(this, &point);
    }
    release();
}

bool PopupLayer::ccTouchBegan(engine::Touch* touch) {
    if (!isVisible() || !isParentVisible()) return false;
    // Full mode returns before the touch-out test, so the touch-out callback does not run in it.
    if (m_touchFullMode) return true;
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    const engine::Size2& size = getContentSize();
    const bool inside = engine::Rect2(0, 0, size.width, size.height).containsPoint(point);
    if (!inside && m_touchOutFunc.isValid()) {
        // A copy, because the callback may replace or clear m_touchOutFunc while it runs.
        const TapFuncMeta out = m_touchOutFunc;
        retain();
        out(this, nullptr);
        release();
        return true;
    }
    return inside;
}

void PopupLayer::ccTouchEnded(engine::Touch* touch) {
    if (isVisible() && !m_touchOutFunc.isValid()) execCallbackFuncs(touch);
}

void PopupLayer::registerWithTouchDispatcher() {
    engine::TouchDispatcher::get().addTargetedDelegate(this, m_priority, m_swallows);
}
