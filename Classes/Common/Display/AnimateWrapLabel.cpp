/*
 * Shows one line of text in a fixed box and scrolls it round when it is too wide. setString
 * measures the first copy, adds a second for wide text, then either starts the animation or aligns
 * the text. While scrolling, step moves m_current and, once it has come far enough, m_next behind
 * it, then swaps their roles; m_front is the index of m_current in m_copies. Copies are never
 * removed, and visit clips them to the box.
 */
#include "Common/Display/AnimateWrapLabel.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"

AnimateWrapLabel::AnimateWrapLabel(int width, int height)
    : m_box(static_cast<float>(width), static_cast<float>(height)) {}

AnimateWrapLabel* AnimateWrapLabel::create(int width, int height, const char* text, const char* fontName,
                                           float fontSize, int hAlign, int vAlign) {
    AnimateWrapLabel* label = new AnimateWrapLabel(width, height);
    if (!label->init() || !label->initWidthString(text, fontName, fontSize, hAlign, vAlign)) {
        // Not yet autoreleased here, so this drops the only reference from new.
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool AnimateWrapLabel::initWidthString(const char* text, const char* fontName, float fontSize, int hAlign,
                                       int vAlign) {
    // A null name keeps the font the label already has.
    if (fontName) m_fontName = fontName;
    m_fontSize = fontSize;
    m_hAlign = hAlign;
    m_vAlign = vAlign;
    setString(text);
    setContentSize(m_box);
    return true;
}

engine::LabelTTF* AnimateWrapLabel::addCopy() {
    engine::LabelTTF* copy =
        engine::LabelTTF::create("", m_fontName, m_fontSize, engine::Size2(), engine::LabelTTF::kAlignCenter,
                                 engine::LabelTTF::kAlignMiddle);
    // With the anchor in the centre, all positions here are centres: the left edge lies at x minus
    // half the width.
    copy->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    copy->setPosition(engine::Vec2(m_box.width / 2.f, m_box.height / 2.f));
    addChild(copy);
    m_copies.push_back(copy);
    return copy;
}

void AnimateWrapLabel::applyLooks(engine::LabelTTF* copy) const {
    copy->setFontName(m_fontName);
    copy->setFontSize(m_fontSize);
    copy->setColor(m_color);
    copy->setString(m_text);
}

void AnimateWrapLabel::setString(const char* text) {
    m_text = text ? text : "";
    if (m_copies.empty())
        addCopy();
    else
        stopAnimation();
    engine::LabelTTF* first = m_copies[0];
    applyLooks(first);
    first->setVisible(true);
    // The width is valid only after applyLooks. In a box of 200 a text 300 wide gets a second
    // copy; a later text 80 wide keeps that copy, hidden, and canScroll then turns scrolling down.
    if (first->getContentSize().width > m_box.width && m_copies.size() < 2) addCopy();
    if (m_copies.size() > 1) {
        // Always the current text: a stale second copy must never scroll in.
        applyLooks(m_copies[1]);
        m_copies[1]->setVisible(false);
    }
    setVerticalAlignment(m_vAlign);
    // Text that scrolls starts at the left edge whatever the alignment; m_hAlign counts only when
    // it stands still.
    if (!startAnimation()) setHorizontalAlignment(m_hAlign);
}

// Points count upwards: in a box 40 high with text 20 high, 0 gives y 30 (top), 1 gives 20
// (middle) and any other value 10 (bottom). Both copies move, so they scroll on one line.
void AnimateWrapLabel::setVerticalAlignment(int align) {
    m_vAlign = align;
    if (m_copies.empty()) return;
    const float h = m_copies[0]->getContentSize().height;
    float y = h / 2.f;
    if (align == 0)
        y = m_box.height - h / 2.f;
    else if (align == 1)
        y = m_box.height / 2.f;
    for (engine::LabelTTF* copy : m_copies) copy->setPosition(engine::Vec2(copy->getPositionX(), y));
}

bool AnimateWrapLabel::canScroll() const {
    return m_copies.size() == 2 && m_copies[0]->getContentSize().width >= m_box.width && m_wrapAnimate;
}

void AnimateWrapLabel::setHorizontalAlignment(int align) {
    m_hAlign = align;
    // While the text can scroll, step owns the x position, so the value is only stored for later.
    if (m_copies.empty() || canScroll()) return;
    engine::LabelTTF* first = m_copies[0];
    const float w = first->getContentSize().width;
    // For a box of 200 and text 80 wide, x is 40 for left, 100 for align 1 and 160 for align 2.
    float x = w / 2.f;
    if (align == 1)
        x = m_box.width / 2.f;
    else if (align == 2)
        x = m_box.width - w / 2.f;
    first->setPositionX(x);
}

void AnimateWrapLabel::setFontColor(const engine::Color3B& color) {
    m_color = color;
    for (engine::LabelTTF* copy : m_copies) copy->setColor(color);
}

void AnimateWrapLabel::setFontSize(float size) {
    m_fontSize = size;
    for (engine::LabelTTF* copy : m_copies) copy->setFontSize(size);
}

void AnimateWrapLabel::setFontName(const char* name) {
    if (!name) return;
    m_fontName = name;
    for (engine::LabelTTF* copy : m_copies) copy->setFontName(m_fontName);
}

void AnimateWrapLabel::setWrapAnimateEnabled(bool on) {
    if (on == m_wrapAnimate) return;
    // Has to change before the calls below: canScroll reads it, and with the old value
    // setHorizontalAlignment would return without placing the text.
    m_wrapAnimate = on;
    if (on) {
        startAnimation();
        return;
    }
    stopAnimation();
    if (m_copies.size() == 2) {
        m_copies[1]->setVisible(false);
        m_copies[0]->setVisible(true);
        setHorizontalAlignment(m_hAlign);
    }
}

bool AnimateWrapLabel::startAnimation() {
    if (!canScroll()) return false;
    m_front = 0;
    m_current = m_copies[0];
    m_current->setVisible(true);
    // Puts the left edge at 0, so the beginning of the text can be read first.
    m_current->setPositionX(m_current->getContentSize().width / 2.f);
    m_next = nullptr;
    m_copies[1]->setVisible(false);
    schedule(ENGINE_TIMER(AnimateWrapLabel::step), kStepSeconds);
    return true;
}

void AnimateWrapLabel::stopAnimation() {
    unschedule(ENGINE_TIMER(AnimateWrapLabel::step));
    // Without a current or next copy, step moves nothing.
    m_current = nullptr;
    m_next = nullptr;
}

void AnimateWrapLabel::step(float) {
    if (m_current) {
        m_current->setPositionX(m_current->getPositionX() - kStepPoints);
        // True once the right edge has passed the left side of the box: for text 300 wide, when
        // the centre is below -150.
        if (m_current->getPositionX() < -m_current->getContentSize().width / 2.f) {
            m_current->setVisible(false);
            if (!m_next) {
                // A box too narrow for the step: the other copy enters at once.
                m_next = m_copies[1 - m_front];
                m_next->setPositionX(m_next->getContentSize().width / 2.f + m_box.width);
                m_next->setVisible(true);
            }
            m_current = m_next;
            m_front = 1 - m_front;
            m_next = nullptr;
        }
        // The centre falls below this when the copy's right edge is left of kEnterShare of the box
        // width; the other copy then starts with its left edge at the right side of the box. For
        // box 200 and text 300 it starts at x 350.
        const float enterAt = kEnterShare * m_box.width - 0.5f * m_current->getContentSize().width;
        if (m_current->getPositionX() < enterAt && !m_next) {
            m_next = m_copies[1 - m_front];
            m_next->setPositionX(m_next->getContentSize().width / 2.f + m_box.width);
            m_next->setVisible(true);
        }
    }
    // The entering copy takes the same step as the current one, which keeps the gap between them
    // constant while both move.
    if (m_next) m_next->setPositionX(m_next->getPositionX() - kStepPoints);
}

void AnimateWrapLabel::onEnter() {
    engine::Layer::onEnter();
    // onExit forgot the scroll position, so a label that comes back starts from the beginning of
    // its text.
    startAnimation();
}

void AnimateWrapLabel::onExit() {
    stopAnimation();
    engine::Layer::onExit();
}

void AnimateWrapLabel::visit() {
    // Returns before the scissor is pushed, so each push below has its pop.
    if (!isVisible()) return;
    // The corners are converted on each visit, so the clipping follows the label when it or a
    // parent moves.
    ZurEvadi::pushScissor(convertToWorldSpace(engine::Vec2(0.f, 0.f)),
                          convertToWorldSpace(engine::Vec2(m_box.width, m_box.height)));
    engine::Layer::visit();
    ZurEvadi::popScissor();
}
