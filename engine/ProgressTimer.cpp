/*
 * A node that shows part of a sprite's image as a bar or a radial sweep. It retains the sprite,
 * takes its content size from it and passes its own displayed colour and opacity on to it. The
 * percentage is turned into a rectangle or an angle only in draw, which writes it to a draw
 * record.
 */
#include "engine/ProgressTimer.h"

#include <cmath>

#include "engine/DrawRecorder.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* p = new ProgressTimer();
    if (!p->initWithSprite(sprite)) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    return p;
}

ProgressTimer::~ProgressTimer() {
    if (m_sprite) m_sprite->release();
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) {
        Log::print("ProgressTimer::initWithSprite() null sprite");
        return false;
    }
    if (!Node::init()) return false;
    m_anchor = Vec2(0.5f, 0.5f);
    transformChanged();
    setSprite(sprite);
    return true;
}

// The new sprite is retained before the old one is released, in case the old one holds its last
// other reference. Passing null drops the sprite but leaves the content size as it was.
void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == m_sprite) return;
    if (sprite) sprite->retain();
    if (m_sprite) m_sprite->release();
    m_sprite = sprite;
    if (m_sprite) {
        setContentSize(m_sprite->getContentSize());
        displayedChanged();
    }
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN fails both comparisons below and would slip through the clamp, so it is made 0 first.
    if (std::isnan(percentage)) percentage = 0.f;
    m_percentage = percentage < 0.f ? 0.f : (percentage > 100.f ? 100.f : percentage);
}

Rect2 ProgressTimer::visibleBarRect() const {
    const Size2 size = getContentSize();
    float p = m_percentage / 100.f;
    // The rate is the share of an axis that follows the percentage, and the midpoint is where the
    // remaining space is split. With width 200, rate 1, midpoint 0.5 and 25 percent, the extent is
    // 50 and the origin 75; with rate 0 the axis stays full.
    auto axis = [p](float extentTotal, float rate, float mid, float& origin, float& extent) {
        float r = rate < 0.f ? 0.f : (rate > 1.f ? 1.f : rate);
        float m = mid < 0.f ? 0.f : (mid > 1.f ? 1.f : mid);
        extent = extentTotal * (1.f - r + r * p);
        origin = m * (extentTotal - extent);
    };
    float x, w, y, h;
    axis(size.width, m_rate.x, m_midpoint.x, x, w);
    axis(size.height, m_rate.y, m_midpoint.y, y, h);
    return Rect2(x, y, w, h);
}

// Signed degrees: 25 percent gives 90, or -90 when reversed.
float ProgressTimer::radialSweep() const {
    float s = m_percentage / 100.f * 360.f;
    return m_reverse ? -s : s;
}

void ProgressTimer::draw() {
    DrawRecorder& rec = DrawRecorder::get();
    const DrawRecorder::Kinds& kinds = DrawRecorder::kinds();
    DrawRecord& r = rec.start(this, m_type == Type::Bar ? kinds.progressBar : kinds.progressRadial);
    if (m_sprite && m_sprite->getTexture()) r.texture = m_sprite->getTexture()->sharedKey();
    if (m_sprite) r.name = m_sprite->sharedFrameName();
    if (m_type == Type::Bar) {
        r.part = visibleBarRect();
    } else {
        r.part = Rect2(Vec2(), getContentSize());
        r.sweep = radialSweep();
    }
    rec.finish(r);
}

void ProgressTimer::displayedChanged() {
    if (!m_sprite) return;
    m_sprite->setColor(getDisplayedColor());
    m_sprite->setOpacity(getDisplayedOpacity());
}

}  // namespace engine
