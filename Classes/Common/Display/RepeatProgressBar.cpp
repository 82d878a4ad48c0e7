/*
 * Shows a value as a number of repeated frames, with a front row laid over an optional back row.
 * The stored value, limits, direction and margin reach the rows only in UpdateBar, so call it
 * after changing them. The frame-changing methods call it themselves, while opacity, grey mode and
 * single-copy drawing go straight to a row.
 */
#include "Common/Display/RepeatProgressBar.h"

#include <cstdint>

#include "Common/Display/RepeatSprite.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"

namespace {

// Clamps before narrowing, since a plain cast would wrap: 300 would become 44 instead of 255.
uint8_t toOpacity(int opacity) {
    if (opacity < 0) return 0;
    if (opacity > 255) return 255;
    return static_cast<uint8_t>(opacity);
}

}  // namespace

RepeatProgressBar* RepeatProgressBar::createWithSpriteFrame(const std::string& frontName,
                                                            const std::string& backName,
                                                            const engine::Vec2& point, int w, int h) {
    RepeatProgressBar* bar = new RepeatProgressBar();
    if (!bar->initWithSpriteFrame(frontName, backName, point, w, h)) {
        bar->release();
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool RepeatProgressBar::initWithSpriteFrame(const std::string& frontName, const std::string& backName,
                                            const engine::Vec2& point, int w, int h) {
    if (!engine::Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    // Both extents must be positive; with either at 0 or below, the rows keep the size taken from
    // their frames.
    const bool sized = w > 0 && h > 0;
    const engine::Size2 base(static_cast<float>(w), static_cast<float>(h));
    if (!backName.empty()) {
        m_back = RepeatSprite::createWithSpriteFrameName(backName, point);
        if (m_back) {
            m_back->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            m_back->setPosition(0.f, 0.f);
            // The base size is scaled by the point: 40 x 10 with point (0.5, 1) gives a spacing
            // size of 20 x 10. It replaces the size the row took from its frame.
            if (sized) m_back->setSTBaseSize(base, point);
            addChild(m_back);
        }
    }
    m_front = RepeatSprite::createWithSpriteFrameName(frontName, point);
    if (!m_front) {
        engine::Log::print("RepeatProgressBar::initWithSpriteFrame() no front row for %s", frontName.c_str());
        return false;
    }
    m_front->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_front->setPosition(0.f, 0.f);
    if (sized) m_front->setSTBaseSize(base, point);
    addChild(m_front);
    return true;
}

// Maps the value linearly onto the repeat range and truncates: with repeats 2 to 10, value 50 of
// 100 gives 8 * 50 / 100 + 2 = 6. With that range the full 10 appears only at the maximum value.
// The value is clamped in a local copy, so the result holds before UpdateBar has clamped the
// member.
int RepeatProgressBar::frontCount() const {
    if (m_maxValue <= 0) return m_minRepeat;
    // 64-bit arithmetic keeps both the difference and its product with the value from overflowing
    // int.
    const long long span = static_cast<long long>(m_maxRepeat) - m_minRepeat;
    long long value = m_value < 0 ? 0 : m_value;
    if (value > m_maxValue) value = m_maxValue;
    const long long count = span * value / m_maxValue + m_minRepeat;
    return static_cast<int>(count);
}

void RepeatProgressBar::UpdateBar() {
    // The clamp is written back, so getValue returns the limited value afterwards. With a maximum
    // of 0 or below there is no upper clamp.
    if (m_value < 0) m_value = 0;
    if (m_maxValue > 0 && m_value > m_maxValue) m_value = m_maxValue;
    if (m_front) {
        m_front->setRepeatCount(frontCount());
        m_front->setDir(m_dir);
        m_front->setMargin(m_margin);
        // Count, direction and margin all enter the row's size, so they are set before it is
        // computed.
        m_front->updateContentSize();
        setContentSize(m_front->getContentSize());
    }
    if (m_back) {
        m_back->setRepeatCount(m_maxRepeat);
        m_back->setDir(m_dir);
        m_back->setMargin(m_margin);
        m_back->updateContentSize();
        // Runs last so that the back row, when there is one, decides the layer's size and a
        // changing front count does not.
        setContentSize(m_back->getContentSize());
    }
}

void RepeatProgressBar::changeFrontFrame(const std::string& name) {
    if (!m_front) return;
    // changeSprite takes the base size anew from the sprite, so a w and h given at creation no
    // longer apply to this row.
    m_front->changeSprite(name);
    UpdateBar();
}

void RepeatProgressBar::changeBackgroundFrame(const std::string& name) {
    if (!m_back) return;
    m_back->changeSprite(name);
    UpdateBar();
}

engine::Size2 RepeatProgressBar::getFrontFrameSize() const {
    // This is the content size of the whole row, which can span several copies, not the size of a
    // single frame.
    return m_front ? m_front->getContentSize() : engine::Size2();
}

engine::Size2 RepeatProgressBar::getBackgroundFrameSize() const {
    return m_back ? m_back->getContentSize() : engine::Size2();
}

void RepeatProgressBar::setFrontFrameOpacity(int opacity) {
    if (m_front) m_front->setOpacity(toOpacity(opacity));
}

void RepeatProgressBar::setBackgroundFrameOpacity(int opacity) {
    if (m_back) m_back->setOpacity(toOpacity(opacity));
}

void RepeatProgressBar::setDrawOne(bool drawOne) {
    // Applies to the front row only: it then draws just its last copy, marking the current
    // position, while the back row still draws all of its own.
    if (m_front) m_front->setDrawOne(drawOne);
}

void RepeatProgressBar::setBackgroundFrameGray(bool gray) {
    if (m_back) ZurEvadi::setSpriteGrayMode(m_back, gray);
}
