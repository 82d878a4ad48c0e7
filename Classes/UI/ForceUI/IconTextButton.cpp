/*
 * Builds a button showing a framed icon with a count below it, on a named background or on an
 * empty frame of a given size. Both create functions lead to one init, which replaces the child
 * nodes and ends in layout.
 */
#include "UI/ForceUI/IconTextButton.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

IconTextButton::~IconTextButton() = default;

IconTextButton* IconTextButton::create(const char* icon, int count, const char* background) {
    IconTextButton* button = new IconTextButton();
    button->initWithFrameName(icon, count, background);
    // Touch starts disabled, so a caller that wants taps must enable it.
    button->setTouchEnabled(false);
    // The caller gets an autoreleased object and must add it to a parent or retain it to keep it.
    button->autorelease();
    return button;
}

IconTextButton* IconTextButton::create(const char* icon, int count, int width, int height) {
    IconTextButton* button = new IconTextButton();
    button->initWithSize(icon, count, width, height);
    button->setTouchEnabled(false);
    button->autorelease();
    return button;
}

bool IconTextButton::initWithFrameName(const char* icon, int count, const char* background) {
    return init(icon, count, background, -1, -1);
}

bool IconTextButton::initWithSize(const char* icon, int count, int width, int height) {
    return init(icon, count, nullptr, width, height);
}

bool IconTextButton::init(const char* icon, int count, const char* background, int width, int height) {
    // A background name wins over a size. initWithFrameName passes -1 for both lengths, so a null
    // name fails instead of reaching the size branch.
    if (background) {
        SButton::initWithFrameName(background);
    } else if (width >= 1 && height >= 1) {
        SButton::initWithFrameName("NullFrame.png");
        setContentSize(engine::Size2(static_cast<float>(width), static_cast<float>(height)));
    } else {
        engine::Log::print("Assert failed: IconTextButton::init faild szBkg==NULL");
        return false;
    }

    // Old children are removed first, so a second init does not stack nodes on top of the former
    // ones.
    if (m_frame) {
        m_frame->removeFromParentAndCleanup(true);
        m_frame = nullptr;
    }
    // The 14 by 14 middle stretches while the borders keep their thickness.
    m_frame = engine::Scale9Sprite::createWithSpriteFrame(ZurEvadi::createIconSprite(kFrameImage),
                                                          engine::Rect2(16, 16, 14, 14));
    if (m_frame) {
        m_frame->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChild(m_frame);
    }

    if (m_icon) {
        m_icon->removeFromParentAndCleanup(true);
        m_icon = nullptr;
    }
    if (icon) {
        m_icon = ZurEvadi::createSprite(icon);
        if (m_icon) {
            m_icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            addChild(m_icon);
            if (m_frame) {
                const engine::Size2 size = m_icon->getContentSize();
                // The padding is the total for both sides; icon and frame share a centre, so half
                // of it shows on each side.
                m_frame->setPreferredSize(
                    engine::Size2(size.width + kFramePadding, size.height + kFramePadding));
            }
        }
    }

    if (m_count) {
        m_count->removeFromParentAndCleanup(true);
        m_count = nullptr;
    }
    m_count = engine::LabelTTF::create(ZurEvadi::GetCountString(count, true), kFont, kFontSize);
    if (m_count) {
        m_count->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_count->setHorizontalAlignment(engine::LabelTTF::kAlignCenter);
        m_count->setVerticalAlignment(engine::LabelTTF::kAlignTop);
        m_count->setColor(engine::Color3B(255, 234, 1));
        addChild(m_count);
    }
    layout();
    return true;
}

void IconTextButton::layout() {
    // A button without an icon gets no positions at all, not even for its count.
    if (!m_frame || !m_icon || !m_count) return;
    const engine::Size2 size = getContentSize();
    const float h = m_frame->getContentSize().height;
    // For a button 120 high and a frame of 80, the centre is at 120 - 80 + 46.4 = 86.4. The label
    // is then 86.4 - 32 = 54.4 high and overlaps the frame's lowest 8 units.
    const engine::Vec2 at(size.width * 0.5f, size.height - h + h * 0.58f);
    m_frame->setPosition(at);
    m_icon->setPosition(at);
    m_count->setDimensions(engine::Size2(size.width, at.y - h * 0.4f));
    m_count->setPosition(engine::Vec2(0.f, 0.f));
}
