/*
 * Pans and pinch-zooms a map node inside the window, with background layers that follow it at
 * their own rates. Touches are reduced to two stored points, which coincide for a single finger;
 * their midpoint drives the position and their distance the scale, both relative to a baseline
 * that setTouchData() takes whenever the set of fingers changes. After the last finger lifts,
 * update() moves the same two points as a virtual finger to let the map coast, and eases an
 * overstretched zoom back to the maximum. Positions pass through getBorderPoint(), which reads the
 * map's current scale, so the scale has to be set first.
 */
#include "Common/Controls/DragView.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

DragView* DragView::create() {
    DragView* view = new DragView();
    view->init();
    view->autorelease();
    return view;
}

DragView::DragView() = default;

DragView::~DragView() = default;

bool DragView::init() {
    setTouchEnabled(true);
    scheduleUpdate();
    setTouchPriority(kTouchPriority);
    m_map = nullptr;
    m_touchPointNum = 0;
    m_velocity = engine::Vec2();
    m_sampleIndex = 0;
    m_environments.fill(Environment());
    m_environmentCount = 0;
    m_minScale = 0.5f;
    m_maxScale = 2.f;
    m_zoomOvershoot = 0.5f;
    m_grabOffset = engine::Vec2();
    m_startScale = 1.f;
    m_startDistance = 0.f;
    return true;
}

void DragView::initMap(engine::Node* map) {
    if (map == nullptr) {
        engine::Log::print("DragView::initMap() null map");
        return;
    }
    // Empty while adding: a subclass's addChild may redirect into the map.
    m_map = nullptr;
    addChild(map, kMapZOrder);
    m_map = map;
    m_map->setScale(1.f);
    m_grabOffset = engine::Vec2();
    m_startScale = m_map->getScale();
    m_startDistance = 0.f;
}

// Each layer is placed one z step behind the one added before it. A null layer, or one beyond
// kMaxEnvironments, is ignored.
void DragView::addEnvironment(engine::Node* layer, float factor) {
    if (layer == nullptr || m_environmentCount >= kMaxEnvironments) return;
    Environment& env = m_environments[m_environmentCount];
    env.node = layer;
    env.zOrder =
        m_environmentCount == 0 ? kFirstEnvironmentZOrder : m_environments[m_environmentCount - 1].zOrder - 1;
    env.factor = factor;
    ++m_environmentCount;
    // The map is hidden during the add for the same reason as in initMap(), then put back.
    engine::Node* map = m_map;
    m_map = nullptr;
    addChild(layer, env.zOrder);
    m_map = map;
}

void DragView::removeAllEnvironment() {
    for (int i = 0; i < m_environmentCount; ++i)
        if (m_environments[i].node != nullptr) removeChild(m_environments[i].node, true);
    m_environments.fill(Environment());
    m_environmentCount = 0;
}

void DragView::initMapWithMaxMinScale(float minScale, float maxScale) {
    if (m_map == nullptr) return;
    const engine::Size2 win = engine::Stage::get().winSize();
    const engine::Size2& size = m_map->getContentSize();
    // The smallest scale at which the map still fills the window on both axes. A 1920 x 960 map in
    // a 960 x 640 window needs 0.5 and 0.667, so the minimum becomes at least 0.667. The current
    // scale is not touched here.
    float cover = 0.f;
    if (size.width > 0.f) cover = std::max(cover, win.width / size.width);
    if (size.height > 0.f) cover = std::max(cover, win.height / size.height);
    m_minScale = std::max(minScale, cover);
    m_maxScale = maxScale;
}

void DragView::gotoPosition(int x, int y) {
    if (m_map == nullptr) return;
    resetSpeed();
    m_map->setPosition(getBorderPoint(engine::Vec2(static_cast<float>(x), static_cast<float>(y))));
    reFrushEnvironment();
}

engine::Vec2 DragView::getMapPosition() const {
    return m_map != nullptr ? m_map->getPosition() : engine::Vec2();
}

engine::Vec2 DragView::midpoint() const {
    return engine::Vec2((m_touchPoints[0].x + m_touchPoints[1].x) / 2.f,
                        (m_touchPoints[0].y + m_touchPoints[1].y) / 2.f);
}

float DragView::distance() const {
    return m_touchPoints[0].distance(m_touchPoints[1]);
}

// Depends on m_touchPointNum being updated already by the caller. With down false and one finger
// left, the touches passed are the lifted ones.
void DragView::setPoint(const std::vector<engine::Touch*>& touches, bool down) {
    if (touches.empty()) return;
    const engine::Vec2 first = touches[0]->getLocation();
    const engine::Vec2 second = touches.size() > 1 ? touches[1]->getLocation() : engine::Vec2();
    if (m_touchPointNum == 1) {
        if (down) {
            m_touchPoints[0] = first;
            m_touchPoints[1] = first;
        } else if (m_touchPoints[0] == first) {
            m_touchPoints[0] = m_touchPoints[1];
        } else {
            m_touchPoints[1] = m_touchPoints[0];
        }
    } else if (touches.size() == 1) {
        // One of two fingers moved, so the nearer point takes its location. When a second finger
        // lands both points still coincide, and the tie puts it in the second slot, keeping the
        // first finger in place.
        if (m_touchPoints[0].distance(first) < m_touchPoints[1].distance(first))
            m_touchPoints[0] = first;
        else
            m_touchPoints[1] = first;
    } else {
        m_touchPoints[0] = first;
        m_touchPoints[1] = second;
    }
}

// Takes the baseline for the next moves. Without a new one after a finger lands or lifts, the
// midpoint would shift and the map would jump.
void DragView::setTouchData() {
    if (m_map == nullptr) return;
    const engine::Vec2 mid = midpoint();
    const engine::Vec2& pos = m_map->getPosition();
    m_grabOffset = engine::Vec2(mid.x - pos.x, mid.y - pos.y);
    m_startScale = m_map->getScale();
    m_startDistance = distance();
}

float DragView::getChangeMapScale() const {
    float s = m_startScale;
    // The relative change in distance is added, not multiplied: from scale 2, spreading 100 to 150
    // gives 2.5. A single finger has distance 0 and keeps the starting scale.
    if (m_startDistance != 0.f) s = m_startScale + (distance() - m_startDistance) / m_startDistance;
    // The zoom may overshoot the maximum while fingers are down, and update() pulls it back. The
    // minimum is a hard stop.
    if (s > m_maxScale + m_zoomOvershoot) s = m_maxScale + m_zoomOvershoot;
    if (s < m_minScale) s = m_minScale;
    return s;
}

// Keeps the map point that was under the midpoint beneath it as the scale changes. With the
// midpoint at 300, a grab offset of 400 and a scale going from 1 to 1.5, x becomes 300 - 600 =
// -300.
engine::Vec2 DragView::getChangeMapPoint() const {
    const float scale = m_map != nullptr ? m_map->getScale() : 1.f;
    const float ratio = m_startScale != 0.f ? scale / m_startScale : 1.f;
    const engine::Vec2 mid = midpoint();
    const float x = std::trunc(mid.x - m_grabOffset.x * ratio);
    const float y = std::trunc(mid.y - m_grabOffset.y * ratio);
    return getBorderPoint(engine::Vec2(x, y));
}

engine::Vec2 DragView::getBorderPoint(const engine::Vec2& point) const {
    if (m_map == nullptr) return point;
    const engine::Size2 win = engine::Stage::get().winSize();
    const engine::Size2& size = m_map->getContentSize();
    const float scale = m_map->getScale();
    // The allowed range is lowest to 0 on each axis: a map 1920 wide at scale 1 in a 960 window
    // may sit from -960 to 0. This relies on the scaled map being no smaller than the window.
    const engine::Vec2 lowest(win.width - size.width * scale, win.height - size.height * scale);
    engine::Vec2 p = point;
    if (p.x > 0.f)
        p.x = 0.f;
    else if (p.x < lowest.x)
        p.x = lowest.x;
    if (p.y > 0.f)
        p.y = 0.f;
    else if (p.y < lowest.y)
        p.y = lowest.y;
    return p;
}

void DragView::getSpeed(const std::vector<engine::Touch*>& touches) {
    m_velocity = engine::Vec2();
    if (touches.size() != 1) return;
    // m_sampleIndex names the slot to be written next, so it holds the older sample. A zero point
    // means no sample, so coasting needs two single-finger moves since the last reset.
    const engine::Vec2 prev = m_speedSamples[m_sampleIndex];
    const engine::Vec2 cur = touches[0]->getLocation();
    // The counter demands recent motion: it peaks at 6 and loses 1 a frame, so a finger resting
    // for four frames gives no coasting. The velocity points against the motion (100 to 120 gives
    // -10), and update() subtracts it.
    if (prev != engine::Vec2() && m_speedCounter > 2)
        m_velocity = engine::Vec2((prev.x - cur.x) / 2.f, (prev.y - cur.y) / 2.f);
}

void DragView::resetSpeed() {
    m_speedSamples[0] = engine::Vec2();
    m_speedSamples[1] = engine::Vec2();
}

void DragView::reFrushEnvironment() {
    if (m_map == nullptr) return;
    const float scale = m_map->getScale();
    const engine::Vec2& pos = m_map->getPosition();
    for (int i = 0; i < m_environmentCount; ++i) {
        Environment& env = m_environments[i];
        if (env.node == nullptr) continue;
        env.node->setScale(scale);
        // The factor sets the parallax: with the map at -200, a factor of 0.5 puts the layer at
        // -100.
        env.node->setPosition(pos.x * env.factor, pos.y * env.factor);
    }
}

void DragView::ccTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (m_map == nullptr || touches.empty()) return;
    // Counted before setPoint(), which chooses its case by this number. A non-zero count also
    // halts coasting in update().
    m_touchPointNum += static_cast<int>(touches.size());
    if (m_touchPointNum > 2)
        engine::Log::print("DragView::ccTouchesBegan(), m_touchPointNum = %d", m_touchPointNum);
    setPoint(touches, true);
    setTouchData();
    resetSpeed();
    m_touchBegin = m_touchPoints[0];
    m_moved = false;
}

void DragView::ccTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (m_map == nullptr || touches.empty()) return;
    setPoint(touches, true);
    // Scale first: getChangeMapPoint() reads it back for both the zoom ratio and the borders.
    m_map->setScale(getChangeMapScale());
    m_map->setPosition(getChangeMapPoint());
    reFrushEnvironment();
    if (m_touchPointNum == 1) {
        m_speedSamples[m_sampleIndex] = touches[0]->getLocation();
        m_sampleIndex = m_sampleIndex == 0 ? 1 : 0;
    } else {
        // A pinch leaves no samples, so lifting out of it does not fling the map.
        resetSpeed();
    }
    if (m_speedCounter > 4) m_speedCounter = 4;
    m_speedCounter += 2;
    if (m_touchPointNum == 1) {
        const engine::Vec2 p = touches[0]->getLocation();
        // Small jitter of a single finger, summed over both axes, does not count as a move; any
        // move with more fingers does.
        if (std::fabs(p.x - m_touchBegin.x) + std::fabs(p.y - m_touchBegin.y) > kMoveThreshold)
            m_moved = true;
    } else {
        m_moved = true;
    }
}

void DragView::ccTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (m_map == nullptr || touches.empty()) return;
    m_touchPointNum -= static_cast<int>(touches.size());
    if (m_touchPointNum < 0) {
        engine::Log::print("DragView::ccTouchesEnded(), m_touchPointNum = %d", m_touchPointNum);
        m_touchPointNum = 0;
    }
    if (m_touchPointNum > 0) {
        setPoint(touches, false);
        setTouchData();
        engine::Log::print("To Single Point");
        return;
    }
    getSpeed(touches);
    const engine::Size2 win = engine::Stage::get().winSize();
    // The window's centre becomes the virtual finger, and the new baseline ties the map to it.
    // Coasting then shifts this point, and the spring-back zooms around it.
    m_touchPoints[0] = engine::Vec2(win.width / 2.f, win.height / 2.f);
    m_touchPoints[1] = m_touchPoints[0];
    setTouchData();
}

void DragView::ccTouchesCancelled(const std::vector<engine::Touch*>&) {
    // Forgets every finger, however many touches are passed.
    m_touchPointNum = 0;
}

bool DragView::ccTouchBegan(engine::Touch* touch) {
    // Without a map the touch is not claimed.
    if (m_map == nullptr) return false;
    ccTouchesBegan(std::vector<engine::Touch*>{touch});
    return true;
}

void DragView::ccTouchMoved(engine::Touch* touch) {
    ccTouchesMoved(std::vector<engine::Touch*>{touch});
}

void DragView::ccTouchEnded(engine::Touch* touch) {
    ccTouchesEnded(std::vector<engine::Touch*>{touch});
}

void DragView::ccTouchCancelled(engine::Touch* touch) {
    ccTouchesCancelled(std::vector<engine::Touch*>{touch});
}

void DragView::update(float) {
    if (m_map == nullptr) return;
    if (m_touchPointNum != 0 || m_velocity == engine::Vec2()) {
        if (m_speedCounter < 0) m_speedCounter = 0;
        m_speedCounter -= 1;
    } else {
        // Moves the virtual finger and lets the usual position code carry the map along, borders
        // included. Friction shrinks the step each frame until it falls below kCoastStop and is
        // zeroed.
        const engine::Vec2 p = m_touchPoints[1] - m_velocity;
        m_touchPoints[0] = p;
        m_touchPoints[1] = p;
        m_velocity = m_velocity * kCoastFriction;
        if (m_velocity.length() < kCoastStop) m_velocity = engine::Vec2();
        m_map->setPosition(getChangeMapPoint());
        reFrushEnvironment();
    }
    const float scale = m_map->getScale();
    if (m_touchPointNum == 0 && scale > m_maxScale) {
        // Each frame keeps only the kSpringFactor share of the excess over the maximum. The snap
        // ends the approach, which would otherwise creep toward the limit in ever smaller steps.
        double s = static_cast<double>(m_maxScale) +
                   (static_cast<double>(scale) - static_cast<double>(m_maxScale)) * kSpringFactor;
        if (s < static_cast<double>(m_maxScale) + kSpringSnap) s = m_maxScale;
        m_map->setScale(static_cast<float>(s));
        m_map->setPosition(getChangeMapPoint());
        reFrushEnvironment();
    }
}
