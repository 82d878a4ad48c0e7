/*
 * Builds a stack of stretched line sprites inside a box. Creation only stores the retained frame,
 * the inset and the box size; nothing is drawn until updateLayout is called, which derives the
 * line count from height and spacing and has addLine build each sprite. The sprites live in one
 * container node, so a new layout replaces the earlier lines and leaves other children alone.
 */
#include "Common/Display/LinePanel.h"

#include <climits>
#include <cmath>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrame.h"

LinePanel* LinePanel::create(const std::string& frameName, const engine::Rect2& insetRect,
                             const engine::Size2& size) {
    return create(ZurEvadi::createIconSprite(frameName), insetRect, size);
}

LinePanel* LinePanel::create(engine::SpriteFrame* frame, const engine::Rect2& insetRect,
                             const engine::Size2& size) {
    if (!frame) return nullptr;
    LinePanel* panel = new LinePanel();
    if (!panel->init() || !panel->initWithSprite(frame, insetRect, size)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

LinePanel::~LinePanel() {
    if (m_lineFrame) m_lineFrame->release();
}

bool LinePanel::initWithSprite(engine::SpriteFrame* frame, const engine::Rect2& insetRect,
                               const engine::Size2& size) {
    // The new frame is retained before the old one is released, so passing the frame already held
    // cannot drop its last reference.
    if (frame) frame->retain();
    if (m_lineFrame) m_lineFrame->release();
    m_lineFrame = frame;
    m_insetRect = insetRect;
    setContentSize(size);
    return true;
}

void LinePanel::updateLayout() {
    if (!m_lineFrame) return;
    const engine::Size2& size = getContentSize();
    if (m_lineContainer) {
        m_lineContainer->removeAllChildren(true);
    } else {
        m_lineContainer = engine::Node::create();
        addChild(m_lineContainer);
        m_lineContainer->setPosition(engine::Vec2(0.f, -size.height / 2.f));
    }
    const float step = m_lineFrame->getOriginalSizeInPixels().height + static_cast<float>(m_margin);
    // Written as a negated comparison so that a NaN step is refused too, along with zero and
    // negative steps from a large negative margin.
    if (!(step >= 1.f)) {
        engine::Log::print("LinePanel::updateLayout() line step %g below 1, no lines",
                           static_cast<double>(step));
        return;
    }
    // A height of 100 with a frame 2 high and margin 4 gives step 6 and trunc(16.67) = 16 lines,
    // at y 0 to 90 in the container.
    const double lines = std::trunc(static_cast<double>(size.height) / static_cast<double>(step));
    if (!(lines >= 1.0)) return;
    // Converting a double beyond the int range is undefined, so the limit is tested before the
    // cast.
    if (!(lines < static_cast<double>(INT_MAX))) {
        engine::Log::print("LinePanel::updateLayout() %g lines do not fit a count, no lines", lines);
        return;
    }
    const int count = static_cast<int>(lines);
    for (int i = 0; i < count; ++i) addLine(engine::Vec2(0.f, static_cast<float>(i) * step));
}

void LinePanel::addLine(const engine::Vec2& position) {
    if (!m_lineFrame || !m_lineContainer) return;
    engine::Scale9Sprite* line = engine::Scale9Sprite::createWithSpriteFrame(m_lineFrame, m_insetRect);
    if (!line) {
        engine::Log::print("LinePanel::addLine() the line sprite could not be built");
        return;
    }
    m_lineContainer->addChild(line);
    // Only the width stretches; the height stays the sprite's own.
    line->setPreferredSize(engine::Size2(getContentSize().width, line->getOriginalSize().height));
    line->setPosition(position);
}
