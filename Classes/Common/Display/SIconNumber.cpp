/*
 * Shows a picture with a text label to its right, as one sprite. createWithFrameName runs init for
 * the defaults, then initWithFrameName for the picture and label; the text setters all go through
 * setLabelText, which also updates the content size.
 */
#include "Common/Display/SIconNumber.h"

#include <algorithm>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

SIconNumber* SIconNumber::createWithFrameName(const std::string& name) {
    SIconNumber* view = new SIconNumber();
    if (!view->init() || !view->initWithFrameName(name)) {
        // Not autoreleased yet, so a failed object is released here by hand.
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool SIconNumber::init() {
    if (!engine::Sprite::init()) return false;
    m_label = nullptr;
    m_fontSize = 20;
    m_numberColor = engine::Color3B(255, 255, 255);
    return true;
}

void SIconNumber::cleanup() {
    engine::Sprite::cleanup();
}

bool SIconNumber::initWithFrameName(const std::string& name) {
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name);
    if (!frame) {
        engine::Log::print("SIconNumber::initWithFrameName() no frame for %s", name.c_str());
        return false;
    }
    if (!initWithSpriteFrame(frame)) return false;
    m_iconSize = getContentSize();
    // A repeated call replaces the label: the text is lost, but the font size and colour carry
    // over.
    if (m_label) {
        m_label->removeFromParent();
        m_label = nullptr;
    }
    m_label = engine::LabelTTF::create("", "Droid Sans", static_cast<float>(m_fontSize));
    m_label->setColor(m_numberColor);
    // Anchored at its left middle, the label starts 2 points right of the picture, is centred on
    // its height and grows rightwards.
    m_label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    m_label->setPosition(m_iconSize.width + 2.f, m_iconSize.height / 2.f);
    addChild(m_label);
    return true;
}

void SIconNumber::setLabelText(const std::string& text) {
    if (!m_label) return;
    m_label->setString(text);
    const engine::Size2& label = m_label->getContentSize();
    const float width = m_iconSize.width + m_label->getPositionX() + label.width;
    // The taller part decides: a 20 point picture with a 24 point label gives 24.
    const float height = std::max(m_iconSize.height, label.height);
    setContentSize(engine::Size2(width, height));
}

void SIconNumber::setNumber(int number) {
    setLabelText(ZurEvadi::stringWithFormat("%d", number));
}

void SIconNumber::setNumber(int number, const std::string& text) {
    // The text follows the number directly: 5 and "/10" give "5/10".
    setLabelText(ZurEvadi::stringWithFormat("%d", number) + text);
}

void SIconNumber::setNumber(const std::string& text) {
    setLabelText(text);
}

void SIconNumber::setString(const std::string& text) {
    setLabelText(text);
}

void SIconNumber::setNumberColor(const engine::Color3B& color) {
    m_numberColor = color;
    if (m_label) m_label->setColor(color);
}

// The content size is not measured again until the next text is set.
void SIconNumber::setFontSize(int size) {
    m_fontSize = size;
    if (m_label) m_label->setFontSize(static_cast<float>(size));
}

void SIconNumber::setIcon(const std::string& name) {
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name);
    if (!frame) {
        engine::Log::print("SIconNumber::setIcon() no frame for %s", name.c_str());
        return;
    }
    // Size and anchor are put back after the frame change, and m_iconSize stays that of the first
    // picture, so the label does not move.
    const engine::Vec2 anchor = getAnchorPoint();
    const engine::Size2 content = getContentSize();
    setDisplayFrame(frame);
    setContentSize(content);
    setAnchorPoint(anchor);
}

engine::Rect2 SIconNumber::getRect() const {
    const engine::Size2& content = getContentSize();
    const float labelWidth = m_label ? m_label->getContentSize().width : 0.f;
    return engine::Rect2(getPosition(), engine::Size2(content.width + labelWidth, content.height));
}
