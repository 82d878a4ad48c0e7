/*
 * Assembles a button from a background frame and child nodes in one of two layouts. Both init
 * paths load the background first, since every child is placed from the content size it gives. The
 * badge layout creates m_badge and hangs the number inside it, while the cost layout leaves
 * m_badge null and puts the number on the button itself. setTip tells the layouts apart by that
 * pointer, whereas setIconAnchor goes by m_style. The caption belongs to neither layout and is
 * created on demand.
 */
#include "Common/Controls/SUIButton.h"

#include <string>

#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

const engine::Color3B SUIButton::kBadgeColor{246, 255, 205};
const engine::Color3B SUIButton::kAffordedColor{255, 255, 0};
const engine::Color3B SUIButton::kTooCostlyColor{255, 0, 0};

namespace {
// Drops the fraction toward zero, so 43.5 gives 43 and -2.7 gives -2.
float truncated(float v) {
    return static_cast<float>(static_cast<int>(v));
}
}  // namespace

SUIButton* SUIButton::createWithIconName(const char* icon, const char* frame, const char* down) {
    return engine::createAutoreleased<SUIButton>([&](SUIButton* b) { return b->init(icon, frame, down); });
}

SUIButton* SUIButton::createWithIconNameStyle2(const char* icon, const char* frame, const char* down) {
    return engine::createAutoreleased<SUIButton>(
        [&](SUIButton* b) { return b->initStyle2(icon, frame, down); });
}

// The background is required, the pressed frame optional: with a null down the single-frame init
// is used.
bool SUIButton::initFrames(const char* frame, const char* down) {
    if (frame == nullptr) return false;
    return down != nullptr ? initWithFrameNameAndDownFrameName(frame, down) : initWithFrameName(frame);
}

bool SUIButton::init(const char* icon, const char* frame, const char* down) {
    m_style = kBadgeStyle;
    if (!initFrames(frame, down)) return false;
    const engine::Size2 size = getContentSize();
    // The icon is optional in both layouts: a null name or a sprite that cannot be made leaves
    // m_icon null and the init goes on. A missing badge or number label fails it.
    if (icon != nullptr) {
        m_icon = ZurEvadi::createSprite(icon);
        if (m_icon != nullptr) {
            m_icon->setPosition(size.width / 2.f, size.height / 2.f + 31.f);
            addChild(m_icon);
        }
    }
    m_badge = ZurEvadi::createSprite("tip_bg.png");
    if (m_badge == nullptr) return false;
    addChild(m_badge);
    m_badge->setAnchorPoint(engine::Vec2(1.f, 0.f));
    // With anchor (1, 0) this places the badge's bottom-right corner. On a 100 x 80 button that is
    // (113, 67), so the badge overhangs the right edge by 13 points and grows up and left from
    // there.
    m_badge->setPosition(size.width + 13.f, size.height - 13.f);
    m_badge->setVisible(false);

    m_badgeLabel = engine::LabelTTF::create("", "Droid Sans", 18.f, engine::Size2(),
                                            engine::LabelTTF::kAlignCenter, engine::LabelTTF::kAlignMiddle);
    if (m_badgeLabel == nullptr) return false;
    // As a child of the badge the number hides and shows with it, and its position below is in the
    // badge's own coordinates.
    m_badge->addChild(m_badgeLabel);
    m_badgeLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_badgeLabel->setPosition(19.f, 22.f);
    m_badgeLabel->setColor(kBadgeColor);
    return true;
}

bool SUIButton::initStyle2(const char* icon, const char* frame, const char* down) {
    m_style = kCostStyle;
    if (!initFrames(frame, down)) return false;
    const engine::Size2 size = getContentSize();
    if (icon != nullptr) {
        m_icon = ZurEvadi::createSprite(icon);
        if (m_icon != nullptr) {
            addChild(m_icon);
            m_icon->setPosition(size.width / 2.f, size.height / 2.f + 9.f);
            m_icon->setScale(0.38f);
        }
    }
    // No badge is created in this layout, and setTip relies on m_badge being null to treat its
    // number as a cost.
    m_badgeLabel = engine::LabelTTF::create("", "Droid Sans", 24.f, engine::Size2(),
                                            engine::LabelTTF::kAlignCenter, engine::LabelTTF::kAlignMiddle);
    if (m_badgeLabel == nullptr) return false;
    addChild(m_badgeLabel);
    m_badgeLabel->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    // Anchored at its top centre, so the text hangs down from 2 points below the button's top
    // edge.
    m_badgeLabel->setPosition(size.width / 2.f, size.height - 2.f);
    return true;
}

void SUIButton::setButtonString(const char* text) {
    // Hiding keeps the label and its font, colour and position for the next text.
    if (text == nullptr) {
        if (m_caption != nullptr) m_caption->setVisible(false);
        return;
    }
    // Until this has run once, the caption setters find no label and do nothing, so style the
    // caption after its first text. If the label cannot be made, the next call tries again.
    if (m_caption == nullptr) {
        m_caption = engine::LabelTTF::create(text, "Droid Sans", 18.f, engine::Size2(),
                                             engine::LabelTTF::kAlignCenter, engine::LabelTTF::kAlignBottom);
        if (m_caption == nullptr) return;
        m_caption->setColor(engine::Color3B{255, 255, 255});
        m_caption->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        m_caption->setPosition(getContentSize().width / 2.f, 16.f);
        addChild(m_caption);
    }
    m_caption->setVisible(true);
    m_caption->setString(text);
}

void SUIButton::setLabelColor(const engine::Color3B& color) {
    if (m_caption != nullptr) m_caption->setColor(color);
}

void SUIButton::setLabelFontName(const char* name) {
    if (m_caption != nullptr && name != nullptr) m_caption->setFontName(name);
}

void SUIButton::setLabelFontSize(int size) {
    if (m_caption != nullptr) m_caption->setFontSize(static_cast<float>(size));
}

void SUIButton::setLabelAnchor(const engine::Vec2& anchor) {
    if (m_caption == nullptr) return;
    const engine::Size2& size = getContentSize();
    // The 6 point lift is added before truncation: height 75 with anchor 0.5 gives 37.5 + 6 =
    // 43.5, hence 43.
    m_caption->setPosition(truncated(size.width * anchor.x), truncated(size.height * anchor.y + 6.f));
}

void SUIButton::setIconAnchor(const engine::Vec2& anchor) {
    // In the cost layout the icon keeps the place given by initStyle2.
    if (m_style != kBadgeStyle || m_icon == nullptr) return;
    const engine::Size2& size = getContentSize();
    m_icon->setPosition(truncated(size.width * anchor.x), truncated(size.height * anchor.y + 6.f));
}

void SUIButton::setTip(int number) {
    // A badge means the number is a count; zero or less hides it and leaves the old text in the
    // label.
    if (m_badge != nullptr) {
        if (number <= 0) {
            m_badge->setVisible(false);
            return;
        }
        m_badge->setVisible(true);
        if (m_badgeLabel != nullptr) m_badgeLabel->setString(std::to_string(number));
        return;
    }
    if (m_badgeLabel == nullptr) return;
    // Credits are read on each call and not watched, so call setTip again after they change to
    // refresh the colour. With 500 credits a cost of 500 is yellow and 501 red.
    const int credits = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->credits;
    m_badgeLabel->setColor(number > credits ? kTooCostlyColor : kAffordedColor);
    m_badgeLabel->setString(std::to_string(number));
}

void SUIButton::setOpacity(uint8_t opacity) {
    SButton::setOpacity(opacity);
    // Each part is tested on its own, since icon, caption and badge can each be absent.
    if (m_icon != nullptr) m_icon->setOpacity(opacity);
    if (m_caption != nullptr) m_caption->setOpacity(opacity);
    if (m_badge != nullptr) m_badge->setOpacity(opacity);
    if (m_badgeLabel != nullptr) m_badgeLabel->setOpacity(opacity);
}
