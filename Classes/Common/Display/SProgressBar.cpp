/*
 * Turns a value range into a percentage and draws it by resizing the front sprite. Control runs
 * from UpdateBar through setPercent to drawFill, either at once or by way of fillTick, which a
 * timer calls until an immediate redraw stops it. The target and shown percentages are the state
 * that both ways of drawing share. The natural sizes measured at initialisation serve each later
 * redraw.
 */
#include "Common/Display/SProgressBar.h"

#include <cmath>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"

namespace {

// A name without a frame gives null, which initWithSpriteFrame treats as a failure for the front
// and as a bar without track for the back.
engine::Scale9Sprite* makeNineSlice(const std::string& name, const engine::Rect2& insets) {
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name);
    if (!frame) return nullptr;
    return engine::Scale9Sprite::createWithSpriteFrame(frame, insets);
}

}  // namespace

SProgressBar* SProgressBar::createWithScale9SpriteFrame(const std::string& frontName,
                                                        const std::string& backName,
                                                        const engine::Rect2& insets) {
    SProgressBar* bar = new SProgressBar();
    if (!bar->initWithSpriteFrame(frontName, backName, insets)) {
        bar->release();
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

SProgressBar::SProgressBar() = default;

// The engine drops the fill's timer with its target.
SProgressBar::~SProgressBar() = default;

bool SProgressBar::initWithSpriteFrame(const std::string& frontName, const std::string& backName,
                                       const engine::Rect2& insets) {
    if (!engine::Layer::init()) return false;
    ignoreAnchorPointForPosition(false);

    m_front = makeNineSlice(frontName, insets);
    if (!m_front) {
        engine::Log::print("SProgressBar::initWithSpriteFrame() no sprite for %s", frontName.c_str());
        return false;
    }
    // Measured before any resize: drawFill compares against this width to choose between
    // stretching and scaling.
    m_frontNaturalWidth = static_cast<int>(m_front->getContentSize().width);
    m_frontHeight = static_cast<int>(m_front->getContentSize().height);
    m_front->setAnchorPoint(engine::Vec2(0.f, 0.f));

    if (!backName.empty()) m_back = makeNineSlice(backName, insets);
    if (!backName.empty() && !m_back)
        engine::Log::print("SProgressBar::initWithSpriteFrame() no sprite for %s", backName.c_str());
    if (m_back) {
        m_back->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_backHeight = static_cast<int>(m_back->getContentSize().height);
        const int backWidth = static_cast<int>(m_back->getContentSize().width);
        addChild(m_back);
        // The fill lies inside the track, so its position is in the track's space. The integer
        // halves centre it: a track 100 wide and a fill of 90 give x = 5.
        m_back->addChild(m_front);
        m_front->setPosition(static_cast<float>((backWidth - m_frontNaturalWidth) / 2),
                             static_cast<float>((m_backHeight - m_frontHeight) / 2));
        setContentSize(engine::Size2(1.f, static_cast<float>(m_backHeight)));
    } else {
        addChild(m_front);
        m_front->setPosition(0.f, 0.f);
        setContentSize(engine::Size2(1.f, static_cast<float>(m_frontHeight)));
    }

    m_tip = engine::LabelTTF::create("", "Droid Sans", 18);
    addChild(m_tip);
    m_tip->setVisible(false);
    m_tip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_tip->setPosition(0.f, 0.f);
    setTextVerticalAlign(m_tipVerticalAlign);
    setTextHorizontalAlign(m_tipHorizontalAlign);
    return true;
}

void SProgressBar::setValue(int value) {
    if (m_clampValue) {
        // The maximum is applied first, so in an upside-down range the minimum wins: with minimum
        // 10 and maximum 5, a value of 7 becomes 5 and then 10.
        if (value > m_maxValue) value = m_maxValue;
        if (value < m_minValue) value = m_minValue;
    }
    m_value = value;
}

void SProgressBar::UpdateBar(bool immediately) {
    float percent = 0.f;
    if (m_maxValue > m_minValue) {  // an empty or upside-down range draws empty
        // Done in double because the difference of two ints can overflow. Minimum 50, maximum 150
        // and value 75 give 25 * 100 / 100 = 25 percent.
        const double span = static_cast<double>(m_maxValue) - m_minValue;
        percent = static_cast<float>((static_cast<double>(m_value) - m_minValue) * 100.0 / span);
    }
    setPercent(percent, immediately);
}

void SProgressBar::setPercent(float percent, bool immediately) {
    // NaN fails both range comparisons, so it needs its own test; left in, it would reach the
    // conversion to int in drawFill, which is undefined for it.
    if (std::isnan(percent) || percent < 0.f) percent = 0.f;
    if (percent > 100.f) percent = 100.f;
    // A new fill starts from the previous target, not from the point a running fill had reached:
    // with a target of 80 shown at 35, a call for 90 goes on from 80.
    m_shownPercent = m_targetPercent;
    m_targetPercent = percent;
    if (immediately) {
        stopFill();
        drawFill(percent, false);
    } else if (m_idle) {
        // A timer already running is kept and finds the new target by itself. It also keeps the
        // interval it was scheduled with, so a changed m_stepInterval counts from the next start.
        m_idle = false;
        schedule(ENGINE_TIMER(SProgressBar::fillTick), m_stepInterval);
    }
    // The text comes from value and maximum, not from the percentage. m_tipShown forces the first
    // formatting even when both are 0, like the remembered fields.
    if (m_tip && (!m_tipShown || m_tipValue != m_value || m_tipMax != m_maxValue)) {
        m_tip->setString(ZurEvadi::stringWithFormat("%d/%d", m_value, m_maxValue));
        m_tipShown = true;
        m_tipValue = m_value;
        m_tipMax = m_maxValue;
    }
}

// A fill at least as wide as the front sprite's natural width is resized; a narrower one keeps
// that width and is squeezed by scale. With a bar of 200 and a natural width of 40, 50 percent
// gives width 100 at scale 1, and 10 percent gives 20, drawn as width 40 at scale 0.5.
void SProgressBar::drawFill(float percent, bool contentSizeOnly) {
    if (!m_front) return;
    int w = static_cast<int>(static_cast<float>(m_width) * percent / 100.f);
    float scale = 1.f;
    if (w < m_frontNaturalWidth) {
        scale = static_cast<float>(w) / static_cast<float>(m_frontNaturalWidth);
        w = m_frontNaturalWidth;
        const int drawn = static_cast<int>(static_cast<float>(m_frontNaturalWidth) * scale);
        // Keeps a small non-zero value visible: in the 10 percent case a minimum width of 30
        // raises the scale from 0.5 to 0.75.
        if (drawn < m_barMinWidth && m_value != 0)
            scale = static_cast<float>(m_barMinWidth) / static_cast<float>(m_frontNaturalWidth);
    }
    const engine::Size2 size(static_cast<float>(w), static_cast<float>(m_frontHeight));
    if (contentSizeOnly)
        m_front->setContentSize(size);
    else
        m_front->setPreferredSize(size);
    m_front->setScaleX(scale);
}

void SProgressBar::stopFill() {
    if (m_idle) return;  // the fill's timer runs only while filling
    unschedule(ENGINE_TIMER(SProgressBar::fillTick));
    m_idle = true;
}

void SProgressBar::fillTick(float) {
    // At the target the tick does nothing, but the timer stays scheduled; stopFill is what removes
    // it.
    if (m_idle || m_shownPercent == m_targetPercent) return;
    // Steps of 1 can pass a fractional target: filling from 50 to 50.5 shows 51, and the next tick
    // sets 50.5. A target that lies against the direction is taken in one tick.
    if (m_dir == kProgressBarDirDecrease) {
        if (m_shownPercent > m_targetPercent)
            m_shownPercent -= 1.f;
        else
            m_shownPercent = m_targetPercent;
    } else {
        if (m_shownPercent < m_targetPercent)
            m_shownPercent += 1.f;
        else
            m_shownPercent = m_targetPercent;
    }
    drawFill(m_shownPercent, true);
}

void SProgressBar::setWidth(int width) {
    m_width = width;
    if (m_front)
        m_front->setPreferredSize(
            engine::Size2(static_cast<float>(width), static_cast<float>(m_frontHeight)));
    if (m_back) {
        m_back->setPreferredSize(engine::Size2(static_cast<float>(width), static_cast<float>(m_backHeight)));
        setContentSize(engine::Size2(static_cast<float>(width), static_cast<float>(m_backHeight)));
    } else {
        setContentSize(engine::Size2(static_cast<float>(width), static_cast<float>(m_frontHeight)));
    }
    if (m_tip) {
        const engine::Size2& content = getContentSize();
        // A bar of 200 by 20 gives the tip a text box of 196 by 32.
        m_tip->setDimensions(engine::Size2(content.width - 4.f, content.height + 12.f));
    }
}

void SProgressBar::setDir(enProgressBarDir dir) {
    m_dir = dir;
    if (!m_front) return;
    if (dir == kProgressBarDirDecrease) {
        m_front->setAnchorPoint(engine::Vec2(0.f, 0.f));
    } else if (dir == kProgressBarDirIncrease) {
        // With its right edge pinned to the track's right edge, the fill grows leftwards. The x is
        // the track's width at this moment; a later setWidth does not move it.
        m_front->setAnchorPoint(engine::Vec2(1.f, 0.f));
        if (m_back)
            m_front->setPositionX(static_cast<float>(static_cast<int>(m_back->getContentSize().width)));
    }
}

void SProgressBar::setShowTipText(bool show) {
    if (m_tip) m_tip->setVisible(show);
}

void SProgressBar::setTipTextColor(const engine::Color3B& color) {
    if (m_tip) m_tip->setColor(color);
}

void SProgressBar::setTextFontSize(int size) {
    if (m_tip) m_tip->setFontSize(static_cast<float>(size));
}

void SProgressBar::setTextVerticalAlign(int align) {
    m_tipVerticalAlign = align;
    if (!m_tip) return;
    // The tip's x is worked out here and not in setWidth, so the width has to be set before the
    // alignment.
    const float x = static_cast<float>(m_width / 2);
    const int h = m_backHeight;
    if (align == 0) {
        m_tip->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        m_tip->setPosition(x, static_cast<float>(h - 8));
        m_tip->setVerticalAlignment(engine::LabelTTF::kAlignBottom);
    } else if (align == 2) {
        m_tip->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        m_tip->setPosition(x, -2.f);
        m_tip->setVerticalAlignment(engine::LabelTTF::kAlignTop);
    } else {
        m_tip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_tip->setPosition(x, static_cast<float>(h / 2));
        m_tip->setVerticalAlignment(engine::LabelTTF::kAlignMiddle);
    }
}

void SProgressBar::setTextHorizontalAlign(int align) {
    m_tipHorizontalAlign = align;
    if (m_tip) m_tip->setHorizontalAlignment(align);
}
