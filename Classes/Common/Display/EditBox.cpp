/*
 * Builds a control button, attaches an implementation object that owns the labels and the
 * keyboard, and passes settings, text and node events on to it. The implementation is made during
 * initialisation, before the preferred size and position are set, so the overridden hooks can
 * already forward them. Node hooks run the button's own behaviour first and then tell the
 * implementation. A touch released inside the box and a direct openKeyboard call end in the same
 * implementation call. The implementation can be null, so each forwarding call checks it.
 */
#include "Common/Display/EditBox.h"

#include "Common/Display/EditBoxDelegate.h"
#include "Common/Display/EditBoxImpl.h"
#include "Common/Display/EditBoxImplAndorid.h"
#include "engine/Scale9Sprite.h"

EditBox* EditBox::create(const engine::Size2& size, bool singleLine, engine::Scale9Sprite* normalBackground,
                         engine::Scale9Sprite* pressedBackground, engine::Scale9Sprite* disabledBackground) {
    EditBox* box = new EditBox();
    if (!box->initWithSizeAndBackgroundSprite(size, singleLine, normalBackground)) {
        // Not yet autoreleased, the box is still held by the reference from new, so a failed one
        // has to be released here.
        box->release();
        return nullptr;
    }
    if (pressedBackground) box->setBackgroundSpriteForState(pressedBackground, State::Highlighted);
    if (disabledBackground) box->setBackgroundSpriteForState(disabledBackground, State::Disabled);
    box->autorelease();
    return box;
}

EditBox::~EditBox() {
    // The member is cleared before the delete, so a forwarding call that arrives while the
    // implementation is being destroyed finds null instead of a dying object.
    EditBoxImpl* impl = m_impl;
    m_impl = nullptr;
    delete impl;
}

bool EditBox::initWithSizeAndBackgroundSprite(const engine::Size2& size, bool singleLine,
                                              engine::Scale9Sprite* background) {
    if (!initWithLabelAndBackground(nullptr, background)) return false;
    // Null for a 0 x 0 size, yet initialisation goes on and succeeds: the box then works as a
    // plain button without labels or keyboard.
    m_impl = EditBoxImplAndorid::create(this, size, singleLine);
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    setPosition(engine::Vec2(0.f, 0.f));
    addTargetWithActionForControlEvents(this, ENGINE_CONTROL(EditBox::touchUpInside), kTouchUpInside);
    return true;
}

void EditBox::touchUpInside(engine::Object*, unsigned) {
    if (m_impl) m_impl->openKeyboard();
}

void EditBox::setText(const char* text) {
    if (text && m_impl) m_impl->setText(text);
}

const char* EditBox::getText() const {
    return m_impl ? m_impl->getText() : "";
}

void EditBox::setPlaceHolder(const char* text) {
    if (!text) return;
    m_placeHolder = text;
    if (m_impl) m_impl->setPlaceHolder(text);
}

void EditBox::setFont(const char* name, int size) {
    if (!name) return;
    // Unlike setFontName and setFontSize, this has no check for unchanged values, so it reapplies
    // the font to both labels even when name and size are the remembered ones.
    m_fontName = name;
    m_fontSize = size;
    if (m_impl) m_impl->setFont(name, size);
}

void EditBox::setFontName(const char* name) {
    // The comparison is with the last name set for the whole box. After setPlaceholderFont has
    // given the placeholder another font, repeating the remembered name returns here and leaves
    // the placeholder as it is.
    if (!name || m_fontName == name || !m_impl) return;
    m_fontName = name;
    m_impl->setFontName(name);
}

void EditBox::setFontSize(int size) {
    if (size == m_fontSize || !m_impl) return;
    m_fontSize = size;
    m_impl->setFontSize(size);
}

void EditBox::setPlaceholderFont(const char* name, int size) {
    if (!name) return;
    if (m_impl) m_impl->setPlaceholderFont(name, size);
}

void EditBox::setFontColor(const engine::Color3B& color) {
    m_color = color;
    if (m_impl) m_impl->setFontColor(color);
}

void EditBox::setPlaceholderFontColor(const engine::Color3B& color) {
    m_color = color;
    if (m_impl) m_impl->setPlaceholderFontColor(color);
}

void EditBox::setHorizontalAlignment(int align) {
    if (m_impl) m_impl->setHorizontalAlignment(align);
}

void EditBox::setVerticalAlignment(int align) {
    if (m_impl) m_impl->setVerticalAlignment(align);
}

int EditBox::getHorizontalAlignment() const {
    return m_impl ? m_impl->getHorizontalAlignment() : 0;
}

int EditBox::getVerticalAlignment() const {
    return m_impl ? m_impl->getVerticalAlignment() : 1;
}

void EditBox::setInputMode(int mode) {
    if (m_impl) m_impl->setInputMode(mode);
}

void EditBox::setInputFlag(int flag) {
    if (m_impl) m_impl->setInputFlag(flag);
}

void EditBox::setMaxLength(int length) {
    // Recorded here too, so getMaxLength has an answer without an implementation; -1 until a
    // length is set.
    m_maxLength = length;
    if (m_impl) m_impl->setMaxLength(length);
}

int EditBox::getMaxLength() const {
    return m_impl ? m_impl->getMaxLength() : m_maxLength;
}

void EditBox::setReturnType(int type) {
    if (m_impl) m_impl->setReturnType(type);
}

void EditBox::setDelegate(EditBoxDelegate* delegate) {
    // Both copies are used: the implementation's for the notice that editing began, the box's for
    // the three notices after an answer. The delegate is not owned and must be reset here before
    // it is destroyed.
    m_delegate = delegate;
    if (m_impl) m_impl->setDelegate(delegate);
}

void EditBox::openKeyboard() {
    if (m_impl) m_impl->openKeyboard();
}

void EditBox::closeKeyboard() {
    if (m_impl) m_impl->closeKeyboard();
}

void EditBox::resize(const engine::Size2& size) {
    setPreferredSize(size);
    // With an unchanged size the implementation keeps its labels and their text.
    if (m_impl) m_impl->initWithSize(size);
}

void EditBox::setPosition(const engine::Vec2& position) {
    engine::ControlButton::setPosition(position);
    if (m_impl) m_impl->setPosition(position);
}

void EditBox::setVisible(bool visible) {
    engine::ControlButton::setVisible(visible);
    if (m_impl) m_impl->setVisible(visible);
}

void EditBox::setContentSize(const engine::Size2& size) {
    engine::ControlButton::setContentSize(size);
    if (m_impl) m_impl->setContentSize(size);
}

void EditBox::setAnchorPoint(const engine::Vec2& anchor) {
    engine::ControlButton::setAnchorPoint(anchor);
    if (m_impl) m_impl->setAnchorPoint(anchor);
}

void EditBox::onEnter() {
    engine::ControlButton::onEnter();
    if (m_impl) m_impl->onEnter();
}

void EditBox::visit() {
    engine::ControlButton::visit();
    if (m_impl) m_impl->visit();
}
