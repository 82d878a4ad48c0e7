/*
 * Shows a value as a cropped bar with a text label. Setters store numbers, UpdateBar turns the
 * previous and current values into percentages and animates between them, and setValueImmediately
 * bypasses the animation. Background, timer and label are children made once at initialisation;
 * later methods test the pointers they use, so they can run before those children exist.
 */
#include "Common/Display/ProgressBar.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/ActionProgressTo.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

ProgressBar* ProgressBar::createWithSpriteFrame(const std::string& frontName, const std::string& backName) {
    ProgressBar* bar = new ProgressBar();
    if (!bar->initWithSpriteFrame(frontName, backName)) {
        bar->release();
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

ProgressBar::~ProgressBar() = default;

bool ProgressBar::initWithSpriteFrame(const std::string& frontName, const std::string& backName) {
    if (!engine::Layer::init()) return false;
    if (!backName.empty()) {
        m_background = ZurEvadi::createSprite(backName);
        // A background that cannot be made is tolerated, while a missing bar sprite further down
        // fails the creation. Added first, the background lies beneath the bar.
        if (m_background) {
            m_background->setAnchorPoint(engine::Vec2(0.f, 0.f));
            m_background->setPosition(0.f, 0.f);
            addChild(m_background);
        }
    }
    engine::Sprite* bar = ZurEvadi::createSprite(frontName);
    if (!bar) {
        engine::Log::print("ProgressBar::initWithSpriteFrame() no bar sprite for %s", frontName.c_str());
        return false;
    }
    const engine::Size2 barSize = bar->getContentSize();
    setContentSize(barSize);

    m_timer = engine::ProgressTimer::create(bar);
    if (!m_timer) return false;
    m_timer->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_timer->setMidpoint(engine::Vec2(0.f, 0.f));
    m_timer->setPosition(0.f, 0.f);
    m_timer->setType(engine::ProgressTimer::Type::Bar);
    // Only the horizontal extent changes with the percentage; with the midpoint at x 0 the bar
    // grows rightwards from its left edge at full height.
    m_timer->setBarChangeRate(engine::Vec2(1.f, 0.f));
    addChild(m_timer);

    // The label does not exist yet, so this call only sets up the timer.
    UpdateBar();

    m_tip = engine::LabelTTF::create("", "Droid Sans", 16);
    addChild(m_tip);
    m_tip->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_tip->setPosition(0.f, 0.f);
    m_tip->setDimensions(barSize);
    m_tip->setHorizontalAlignment(engine::LabelTTF::kAlignCenter);
    m_tip->setVerticalAlignment(engine::LabelTTF::kAlignMiddle);

    setContentSize(barSize);
    return true;
}

void ProgressBar::setValue(int value) {
    // Every call moves the start of the fill: from 100, setValue(60) and then setValue(30) make
    // the next UpdateBar run from 60 to 30.
    m_previousValue = m_value;
    m_value = value;
}

float ProgressBar::percentOf(int value) const {
    if (m_maxValue <= 0) return 0.f;
    // The casts avoid integer division: 30 of 40 gives 75. The result is not clamped, so 150 of
    // 100 gives 150.
    return static_cast<float>(value) / static_cast<float>(m_maxValue) * 100.f;
}

void ProgressBar::UpdateBar() {
    if (m_timer) {
        // A fill still running is stopped first; otherwise two actions would set the percentage at
        // the same time.
        m_timer->stopAllActions();
        m_timer->runAction(engine::ActionProgressTo::createFromTo(m_duration, percentOf(m_previousValue),
                                                                  percentOf(m_value)));
    }
    if (m_tip) m_tip->setString(ZurEvadi::stringWithFormat("%d/%d", m_value, m_maxValue));
}

void ProgressBar::setValueImmediately(int value) {
    // m_previousValue is left alone, and a following setValue takes this value as the start of its
    // fill.
    m_value = value;
    if (!m_timer) return;
    m_timer->stopAllActions();
    m_timer->setPercentage(percentOf(value));
}

void ProgressBar::setBarChangeRate(const engine::Vec2& rate) {
    if (m_timer) m_timer->setBarChangeRate(rate);
}

void ProgressBar::setMidpoint(const engine::Vec2& midpoint) {
    if (m_timer) m_timer->setMidpoint(midpoint);
}

void ProgressBar::setAntiAliasTexParameters() {
    if (!m_timer || !m_timer->getSprite()) return;
    // The parameter belongs to the texture, not to this bar alone.
    if (engine::Texture* texture = m_timer->getSprite()->getTexture()) texture->setAntiAliasTexParameters();
}

void ProgressBar::setShowTipText(bool show) {
    // Only visibility changes; UpdateBar goes on writing the text of a hidden label.
    if (m_tip) m_tip->setVisible(show);
}

void ProgressBar::setTipTextColor(const engine::Color3B& color) {
    if (m_tip) m_tip->setColor(color);
}

void ProgressBar::setTextFontSize(int size) {
    if (m_tip) m_tip->setFontSize(static_cast<float>(size));
}
