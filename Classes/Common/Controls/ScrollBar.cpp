/*
 * Draws a scroll bar whose thumb length shows how much of the range fits the track and whose
 * position shows the value. initScrollBar builds the thumb and an optional background, then the
 * setters store their input and most of them call updateSlider, which works out the thumb's size
 * and place afresh from the members. Without a thumb the bar still keeps its range and value, but
 * updateSlider does nothing.
 */
#include "Common/Controls/ScrollBar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

ScrollBar* ScrollBar::create(int width, int height, const char* thumbFrame, bool horizontal,
                             const char* backFrame, const engine::Rect2& insets) {
    ScrollBar* bar = new ScrollBar();
    // Returns no status: create hands back a bar even when an image was not found.
    bar->initScrollBar(width, height, thumbFrame, horizontal, backFrame, insets);
    bar->autorelease();
    return bar;
}

ScrollBar::ScrollBar() = default;

ScrollBar::~ScrollBar() = default;

void ScrollBar::initScrollBar(int width, int height, const char* thumbFrame, bool horizontal,
                              const char* backFrame, const engine::Rect2& insets) {
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_size = engine::Size2(static_cast<float>(width), static_cast<float>(height));
    m_horizontal = horizontal;
    if (thumbFrame != nullptr) {
        engine::SpriteFrame* frame = ZurEvadi::createIconSprite(thumbFrame);
        if (frame == nullptr) {
            engine::Log::assertFailed("Create scrollbar slider failed: slider image not found.", __FILE__,
                                      "initScrollBar", __LINE__);
            // Leaves the bar with neither thumb nor background, as the steps below are skipped.
            return;
        }
        m_thumbFrameSize = frame->getRect().size;
        engine::Rect2 caps = insets;
        // A default rect means no insets were given; the stretchable part is then the 2 x 2
        // centre, for a 20 x 30 frame the rect (9, 14, 2, 2).
        if (caps == engine::Rect2())
            caps = engine::Rect2(m_thumbFrameSize.width / 2.f - 1.f, m_thumbFrameSize.height / 2.f - 1.f, 2.f,
                                 2.f);
        m_thumb = engine::Scale9Sprite::createWithSpriteFrame(frame, caps);
        if (m_thumb == nullptr) {
            engine::Log::assertFailed("Create scrollbar slider failed.", __FILE__, "initScrollBar", __LINE__);
        } else {
            m_thumb->setAnchorPoint(engine::Vec2(0.f, 0.f));
            addChild(m_thumb);
        }
    }
    if (backFrame != nullptr) {
        engine::Sprite* probe = ZurEvadi::createSprite(backFrame);
        // The frame is looked up only if the probe sprite exists, so m_back can be set only when
        // probe is non-null; the size read further down relies on that.
        engine::SpriteFrame* frame = probe != nullptr ? ZurEvadi::createIconSprite(backFrame) : nullptr;
        if (frame != nullptr) {
            const engine::Size2 own = probe->getContentSize();
            m_back = engine::Scale9Sprite::createWithSpriteFrame(
                frame, engine::Rect2(own.width / 2.f - 1.f, own.height / 2.f - 1.f, 2.f, 2.f));
        }
        if (m_back == nullptr) {
            engine::Log::assertFailed("Create scrollbar background failed.", __FILE__, "initScrollBar",
                                      __LINE__);
        } else {
            const engine::Size2 own = probe->getContentSize();
            m_back->setAnchorPoint(engine::Vec2(0.f, 0.f));
            // Stretched along the bar only; across it the background keeps its image's own
            // thickness.
            m_back->setContentSize(horizontal ? engine::Size2(m_size.width, own.height)
                                              : engine::Size2(own.width, m_size.height));
            m_back->setPosition(0.f, 0.f);
            addChild(m_back);
        }
    }
    updateSlider();
}

void ScrollBar::updateSlider() {
    if (m_thumb == nullptr) return;
    // Widened before subtracting, so bounds at the far ends of int do not overflow.
    const long long range = std::llabs(static_cast<long long>(m_maximum) - m_minimum);
    if (range == 0) {
        m_thumb->setVisible(false);
        return;
    }
    m_thumb->setVisible(true);
    const int track = static_cast<int>(m_horizontal ? m_size.width : m_size.height);
    const int least = static_cast<int>(m_horizontal ? m_thumbFrameSize.width : m_thumbFrameSize.height);
    // With a track of 200, a step of 1 and a range of 0..800, share is 200 / 800 = 0.25 and the
    // thumb is 50 long, leaving 150 free. A step larger than the range gives 0 steps, and the
    // thumb then fills the track.
    const long long steps = range / m_valueStep;
    double share = 1.0;
    if (steps > 0)
        share = std::min(1.0, static_cast<double>(track / m_valueStep) / static_cast<double>(steps));
    // The frame's own size is the lower limit, so a huge range does not shrink the thumb to
    // nothing.
    const int length = std::max(static_cast<int>(track * share), least);
    const int free = track - length;
    // A reversed range (minimum above maximum) keeps the thumb on its track.
    const double fraction =
        std::max(0.0, std::min(1.0, (static_cast<double>(m_value) - m_minimum) / static_cast<double>(range)));
    if (m_horizontal) {
        m_thumb->setContentSize(engine::Size2(static_cast<float>(length), m_size.height));
        m_thumb->setPosition(static_cast<float>(static_cast<int>(free * fraction)), 0.f);
    } else {
        m_thumb->setContentSize(engine::Size2(m_size.width, static_cast<float>(length)));
        // Vertical bars count from the top while y grows upwards: with the numbers above, value 0
        // gives y 150, value 400 gives 75 and value 800 gives 0.
        const int y = static_cast<int>(track - free * fraction) - length;
        m_thumb->setPosition(0.f, static_cast<float>(y));
    }
}

int ScrollBar::clamped(int value) const {
    // The maximum is applied last, so a reversed range yields m_maximum for any input.
    return std::min(std::max(value, m_minimum), m_maximum);
}

void ScrollBar::setRang(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    // Runs after both bounds are stored, so the value is held to the new range: 50 becomes 30 when
    // 0..100 shrinks to 0..30.
    m_value = clamped(m_value);
    updateSlider();
}

void ScrollBar::setMinimum(int minimum) {
    setRang(minimum, m_maximum);
}

void ScrollBar::setMaximum(int maximum) {
    setRang(m_minimum, maximum);
}

void ScrollBar::setValue(int value) {
    if (value == m_value) return;
    m_value = clamped(value);
    updateSlider();
}

void ScrollBar::setValueFunc(engine::Node*, void* data) {
    // data must point to an int, which is read during the call; null is ignored.
    if (data != nullptr) setValue(*static_cast<int*>(data));
}

void ScrollBar::setHoriOrient(bool horizontal) {
    m_horizontal = horizontal;
    updateSlider();
}

void ScrollBar::setSize(int width, int height) {
    m_size = engine::Size2(static_cast<float>(width), static_cast<float>(height));
    updateSlider();
}

void ScrollBar::setValueStep(int step) {
    // updateSlider divides by the step, so it must stay at least 1.
    m_valueStep = step < 1 ? 1 : step;
}
