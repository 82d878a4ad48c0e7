/*
 * Builds a fixed track from two caps and a row of tiles, then shows the value by sizing the thumb
 * laid over it. UpdateBar turns value and maximum into a ratio for one axis, and sizeThumb turns
 * the ratios into a size, at once or step by step through fillTick. m_barSize, fitted to whole
 * tiles during initialisation, places the tip, while the thumb follows the content size.
 */
#include "Common/Display/Scale9ProgressBar.h"

#include <string>

#include "Common/Display/RepeatProgressBar.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {

constexpr float kTickInterval = 0.5f;
constexpr float kTickStep = 0.05f;
constexpr float kHiddenWidth = 0.0001f;

}  // namespace

// Null also when one of the four pieces cannot be made, not just for a null name.
Scale9ProgressBar* Scale9ProgressBar::create(int width, int height, const char* cornerName,
                                             const char* middleName, const char* thumbName,
                                             const engine::Rect2& insets) {
    Scale9ProgressBar* bar = new Scale9ProgressBar(width, height);
    if (!bar->initWithSpriteFrame(cornerName, middleName, thumbName, insets)) {
        bar->release();
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

Scale9ProgressBar::Scale9ProgressBar(int width, int height)
    : m_barSize(static_cast<float>(width), static_cast<float>(height)) {}

bool Scale9ProgressBar::initWithSpriteFrame(const char* cornerName, const char* middleName,
                                            const char* thumbName, const engine::Rect2& insets) {
    // Building a std::string from a null pointer is undefined, so the names are checked before the
    // cap names are composed.
    if (!cornerName || !middleName || !thumbName) {
        engine::Log::print("Scale9ProgressBar::initWithSpriteFrame() a frame name is null");
        return false;
    }
    if (!engine::Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setTouchEnabled(false);

    const std::string corner(cornerName);
    m_leftCap = ZurEvadi::createSprite(corner + "_01.png");
    m_rightCap = ZurEvadi::createSprite(corner + "_02.png");
    m_middle = RepeatProgressBar::createWithSpriteFrame(middleName, "", engine::Vec2(1.f, 1.f), -1, -1);
    engine::SpriteFrame* thumbFrame = ZurEvadi::createIconSprite(thumbName);
    if (thumbFrame) m_thumb = engine::Scale9Sprite::createWithSpriteFrame(thumbFrame, insets);
    // Checked before the first addChild, so a failure leaves no half-built track among the
    // children.
    if (!m_leftCap || !m_rightCap || !m_middle || !m_thumb) {
        engine::Log::print("Scale9ProgressBar::initWithSpriteFrame() missing sprite for %s, %s or %s",
                           cornerName, middleName, thumbName);
        m_leftCap = m_rightCap = nullptr;
        m_middle = nullptr;
        m_thumb = nullptr;
        return false;
    }
    addChild(m_leftCap);
    addChild(m_rightCap);
    addChild(m_middle);
    addChild(m_thumb);

    // The track covers a whole number of middle frames.
    const float capWidth = m_leftCap->getContentSize().width;
    const float frameSize = m_middle->getFrontFrameSize().width;
    const int frameWidth = static_cast<int>(frameSize);
    // The span is rounded up to whole tiles, so the bar can end wider than asked: width 200, caps
    // of 10 and tiles of 32 leave 180, which is 5 tiles and a rest of 20, hence 6 tiles and a bar
    // of 10 + 10 + 192 = 212.
    const int span = static_cast<int>(m_barSize.width - capWidth - capWidth);
    int frames = 0;
    if (frameWidth > 0) frames = span / frameWidth + (span % frameWidth != 0 ? 1 : 0);
    // Caps wider than the bar can make the count negative; the track is then just the two caps.
    if (frames < 0) frames = 0;
    if (frameWidth <= 0)
        engine::Log::print("Scale9ProgressBar::initWithSpriteFrame() middle frame %s has no width",
                           middleName);
    m_barSize.width = capWidth + m_rightCap->getContentSize().width + frameSize * static_cast<float>(frames);

    const float capHeight = m_leftCap->getContentSize().height;
    // One factor, taken from the left cap, scales all three parts: a height of 30 over a cap of 20
    // gives 1.5. A cap without height keeps the factor at 1, which avoids dividing by zero.
    const float sy = capHeight > 0.f ? m_barSize.height / capHeight : 1.f;
    m_leftCap->setScaleY(sy);
    m_rightCap->setScaleY(sy);
    m_middle->setScaleY(sy);

    m_middle->setMargin(0.f);
    // Maximum, repeat count and value are all the tile count, so the middle is drawn full. This
    // class's own UpdateBar does not touch it again.
    m_middle->setMaxValue(frames);
    m_middle->setMaxRepeat(frames);
    m_middle->setValue(frames);
    m_middle->UpdateBar();

    const float y = m_barSize.height / 2.f;
    m_leftCap->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    m_rightCap->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    m_middle->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    m_thumb->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    m_leftCap->setPosition(0.f, y);
    m_thumb->setPosition(0.f, y);
    m_rightCap->setPosition(m_barSize.width, y);
    m_middle->setPosition(capWidth, y);

    if (!m_tip) {
        m_tip = engine::LabelTTF::create("", "Droid Sans", 18);
        addChild(m_tip);
        m_tip->setVisible(false);
        m_tip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_tip->setPosition(0.f, 0.f);
        m_tip->setHorizontalAlignment(engine::LabelTTF::kAlignCenter);
        m_tip->setVerticalAlignment(engine::LabelTTF::kAlignMiddle);
    }

    // thumbFrame cannot be null here, since m_thumb is made only from it. A frame of 40 by 20 with
    // insets of 10 by 6 gives a minimum size of 30 by 14.
    const engine::Size2 untrimmed = thumbFrame->getOriginalSize();
    m_thumbMinSize =
        engine::Size2(untrimmed.width - insets.size.width, untrimmed.height - insets.size.height);

    // Comes last because the override places the tip and redraws, and so reads the thumb, its
    // minimum size and m_barSize.
    setContentSize(m_barSize);
    return true;
}

void Scale9ProgressBar::setValue(int value) {
    // Repeating a value makes the previous value equal to it: after 3, 5, 5 both are 5.
    m_previousValue = m_value;
    m_value = value;
}

// Each side runs from its minimum at ratio 0 to the content's side at ratio 1: a minimum width of
// 30 in a content 212 wide gives 30 + 182 * 0.5 = 121 at one half.
void Scale9ProgressBar::sizeThumb(float xRatio, float yRatio) {
    if (!m_thumb) return;
    const engine::Size2& content = getContentSize();
    const float w = m_thumbMinSize.width + (content.width - m_thumbMinSize.width) * xRatio;
    const float h = m_thumbMinSize.height + (content.height - m_thumbMinSize.height) * yRatio;
    // The width alone decides about hiding, so at ratio 0 a horizontal thumb with a minimum width
    // of 30 stays visible, while one with a minimum of 0 disappears.
    if (w < kHiddenWidth) {
        m_thumb->setVisible(false);
        return;
    }
    m_thumb->setVisible(true);
    m_thumb->setPreferredSize(engine::Size2(w, h));
}

void Scale9ProgressBar::UpdateBar(bool immediately) {
    // The axis not in use stays at 1 and spans the whole content side. Resetting the shown ratio
    // makes a timed fill start from full again, even when one is already running.
    m_xRatio = m_yRatio = m_shownRatio = 1.f;
    const float ratio = m_maxValue > 0 ? static_cast<float>(m_value) / static_cast<float>(m_maxValue) : 0.f;
    if (m_horizontal)
        m_xRatio = ratio;
    else
        m_yRatio = ratio;
    if (immediately) {
        unschedule(ENGINE_TIMER(Scale9ProgressBar::fillTick));
        m_scheduled = false;
        sizeThumb(m_xRatio, m_yRatio);
    } else if (!m_scheduled) {
        m_scheduled = true;
        schedule(ENGINE_TIMER(Scale9ProgressBar::fillTick), kTickInterval);
    }
    if (m_tip) m_tip->setString(ZurEvadi::stringWithFormat("%d/%d", m_value, m_maxValue));
}

void Scale9ProgressBar::fillTick(float) {
    if (!m_thumb) return;
    const float target = m_horizontal ? m_xRatio : m_yRatio;
    // The exact comparison works because each step is cut off at the target and stores it: from 1
    // to 0.93 the ticks show 0.95 and then 0.93. After that the timer runs on without effect until
    // an immediate redraw.
    if (m_shownRatio == target) return;
    if (m_shownRatio < target) {
        m_shownRatio += kTickStep;
        if (m_shownRatio > target) m_shownRatio = target;
    } else {
        m_shownRatio -= kTickStep;
        if (m_shownRatio < target) m_shownRatio = target;
    }
    if (m_horizontal)
        sizeThumb(m_shownRatio, 1.f);
    else
        sizeThumb(1.f, m_shownRatio);
}

void Scale9ProgressBar::setContentSize(const engine::Size2& size) {
    engine::Layer::setContentSize(size);
    // The tip is placed from m_barSize, which this call leaves unchanged, whereas the thumb takes
    // its size from the new content. The immediate redraw also ends a timed fill.
    setTextVerticalAlign(m_tipVerticalAlign);
    UpdateBar(true);
}

void Scale9ProgressBar::setShowTipText(bool show) {
    if (m_tip) m_tip->setVisible(show);
}

void Scale9ProgressBar::setTipTextColor(const engine::Color3B& color) {
    if (m_tip) m_tip->setColor(color);
}

void Scale9ProgressBar::setTextFontSize(int size) {
    if (m_tip) m_tip->setFontSize(static_cast<float>(size));
}

void Scale9ProgressBar::setTextVerticalAlign(int align) {
    m_tipVerticalAlign = align;
    if (!m_tip) return;
    // With a bar height of 20 the tip sits at y 24 by its bottom edge, at -4 by its top edge, or
    // at 10 by its centre.
    const float x = m_barSize.width / 2.f;
    if (align == 0) {
        m_tip->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        m_tip->setPosition(x, m_barSize.height + 4.f);
        m_tip->setVerticalAlignment(engine::LabelTTF::kAlignBottom);
    } else if (align == 2) {
        m_tip->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        m_tip->setPosition(x, -4.f);
        m_tip->setVerticalAlignment(engine::LabelTTF::kAlignTop);
    } else {
        m_tip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_tip->setPosition(x, m_barSize.height / 2.f);
        m_tip->setVerticalAlignment(engine::LabelTTF::kAlignMiddle);
    }
}
