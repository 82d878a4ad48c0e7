/*
 * Builds a sprite button with a caption child and keeps the caption's place and scale in step with
 * the button. The factories run the matching initialiser: the button's frames are set up first,
 * then the caption is created, then it is centred, since centring needs both the frame's rect and
 * the label. Later caption changes go through m_label, and scale changes pass through
 * ignoreScaleLabel.
 */
#include "Common/Controls/LabelButton.h"

#include <cmath>

#include "engine/LabelTTF.h"

namespace {
// Drops the fraction toward zero, so 37.5 becomes 37 and -37.5 becomes -37, which puts the caption
// on whole units.
float truncated(float v) {
    return static_cast<float>(static_cast<int>(v));
}
}  // namespace

LabelButton* LabelButton::createWithFrameNameAndLabel(const std::string& frame, const std::string& text) {
    return engine::createAutoreleased<LabelButton>(
        [&](LabelButton* b) { return b->initWithFrameNameAndLabel(frame, text); });
}

LabelButton* LabelButton::createWithFrameNameAndDownFrameNameAndLabel(const std::string& frame,
                                                                      const std::string& down,
                                                                      const std::string& text) {
    return engine::createAutoreleased<LabelButton>(
        [&](LabelButton* b) { return b->initWithFrameNameAndDownFrameNameAndLabel(frame, down, text); });
}

LabelButton::~LabelButton() = default;

// Does not call placeLabel, so the stored creation position is left as it was.
bool LabelButton::init() {
    if (!engine::Sprite::init()) return false;
    m_ignoreScale = false;
    return initWithLabel("");
}

bool LabelButton::initWithLabel(const std::string& text) {
    // A failed creation leaves m_label null, the state the caption setters test for.
    m_label = engine::LabelTTF::create(text, "Droid Sans", static_cast<float>(kLabelFontSize));
    if (m_label == nullptr) return false;
    m_label->setColor(engine::Color3B{255, 255, 255});
    addChild(m_label);
    return true;
}

// Uses m_label unchecked, so call it only after initWithLabel has succeeded. A 75 x 40 rect gives
// (37, 20).
void LabelButton::placeLabel() {
    const engine::Size2 size = frameRectForTouch().size;
    m_labelPosition = engine::Vec2(truncated(size.width * 0.5f), truncated(size.height * 0.5f));
    m_label->setPosition(m_labelPosition);
}

bool LabelButton::initWithFrameNameAndLabel(const std::string& frame, const std::string& text) {
    // A frame that cannot be had still leaves a captioned button.
    SButton::initWithFrameName(frame);
    if (!initWithLabel(text)) return false;
    placeLabel();
    return true;
}

bool LabelButton::initWithFrameNameAndDownFrameNameAndLabel(const std::string& frame, const std::string& down,
                                                            const std::string& text) {
    SButton::initWithFrameNameAndDownFrameName(frame, down);
    if (!initWithLabel(text)) return false;
    placeLabel();
    return true;
}

// ---- caption -----------------------------------------------------------------------

void LabelButton::setLabel(const char* text) {
    if (m_label != nullptr) m_label->setString(text != nullptr ? text : "");
}

std::string LabelButton::getLabel() const {
    return m_label != nullptr ? m_label->getString() : std::string();
}

void LabelButton::setLabelColor(const engine::Color3B& color) {
    if (m_label != nullptr) m_label->setColor(color);
}

void LabelButton::setLabelFontName(const char* name) {
    if (m_label != nullptr && name != nullptr) m_label->setFontName(name);
}

void LabelButton::setLabelFontSize(int size) {
    if (m_label != nullptr) m_label->setFontSize(static_cast<float>(size));
}

// Measures the content size while placeLabel measures the touch rect, so (0.5, 0.5) can differ
// from the creation position, for example with a custom touch rect.
void LabelButton::setLabelAnchor(const engine::Vec2& anchor) {
    if (m_label == nullptr) return;
    const engine::Size2& size = getContentSize();
    m_label->setPosition(truncated(size.width * anchor.x), truncated(size.height * anchor.y));
}

// ---- scale ---------------------------------------------------------------------------

void LabelButton::setScale(float scale) {
    engine::Sprite::setScale(scale);
    // The caption's scale is derived from the button's, so it must be worked out again after each
    // change.
    ignoreScaleLabel(m_ignoreScale);
}

void LabelButton::ignoreScaleLabel(bool on) {
    m_ignoreScale = on;
    if (m_label == nullptr) return;
    const float scale = getScale();
    if (!on) {
        m_label->setScale(scale);
    } else if (std::fabs(scale) > 0.0001f) {
        // A button scale of 2 gives the caption 0.5, and 2 x 0.5 shows it at 1. The test above
        // keeps a scale near zero out of the division.
        m_label->setScale(1.f / scale);
    }
}
