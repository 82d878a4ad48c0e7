/*
 * Wraps one edit box, which holds the text, alignment and colours; the field records the other
 * settings itself and passes them on. Events come back through the delegate methods and go to the
 * matching callback, with the field as sender and the box's text at that moment. The box is built
 * by the first initWithString() and kept on later calls, and the destructor detaches the field
 * from it. Without a box, setters at most record their value and getters return defaults.
 */
#include "Common/Display/CursorTextField.h"

#include "Common/Display/EditBox.h"
#include "Common/Display/EditBoxImpl.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"

// Target and function are kept as a pair: if either is null both are cleared, so half a callback
// is never stored.
void CursorTextField::Callback::set(engine::Object* t, engine::CallNDFn f) {
    if (!t || !f) {
        target.reset(nullptr);
        fn = nullptr;
        return;
    }
    target.reset(t);
    fn = f;
}

void CursorTextField::Callback::call(CursorTextField* sender, const std::string& text) const {
    // The target is held weakly, so a listener that has been destroyed simply gets no call.
    engine::Object* t = target.get();
    if (!t || !fn) return;
    std::string copy = text;  // the callee may change the field's text
    // Keeps the target alive until the call returns, even if the callee drops the last other
    // reference to it. The text pointer is valid only during the call, so a callee that needs it
    // later must copy it.
    t->retain();
    (t->*fn)(sender, const_cast<char*>(copy.c_str()));
    t->release();
}

CursorTextField::CursorTextField(int width, int height)
    : m_dimensions(static_cast<float>(width), static_cast<float>(height)) {}

CursorTextField::~CursorTextField() {
    // Something else may still hold the box, which must not notify a field that is gone.
    if (m_editBox) m_editBox->setDelegate(nullptr);
}

CursorTextField* CursorTextField::textFieldWithPlaceHolder(int width, int height, const char* placeholder,
                                                           const char* fontName, float fontSize) {
    CursorTextField* field = new CursorTextField(width, height);
    if (!field->init() || !field->initWithString("", fontName, fontSize, 0, 1)) {
        field->release();
        return nullptr;
    }
    field->autorelease();
    if (placeholder) field->setPlaceHolder(placeholder);
    return field;
}

bool CursorTextField::createEditBox(bool singleLine) {
    setContentSize(m_dimensions);
    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrame(
        ZurEvadi::createIconSprite(kBackgroundFrame), engine::Rect2(0.f, 0.f, 1.f, 1.f));
    EditBox* box = EditBox::create(m_dimensions, singleLine, background);
    if (!box) {
        engine::Log::print("CursorTextField::createEditBox() the edit box could not be built");
        return false;
    }
    m_editBox = box;
    addChild(box);
    box->setDelegate(this);
    box->setReturnType(EditBoxImpl::kReturnTypeDone);
    box->setAnchorPoint(engine::Vec2(0.f, 0.f));
    box->setPosition(engine::Vec2(0.f, 0.f));
    // Needed here because setTouchPriority() returns early for an unchanged value, so the default
    // would otherwise not reach the box.
    box->setTouchPriority(m_touchPriority);
    return true;
}

bool CursorTextField::initWithString(const char*, const char* fontName, float fontSize, int hAlign,
                                     int vAlign) {
    // A second call keeps the existing box and its text, and applies just the font and alignment
    // again.
    if (!m_editBox && !createEditBox(true)) return false;
    setFontName(fontName);
    setFontSize(fontSize);
    setHorizontalAlignment(hAlign);
    setVerticalAlignment(vAlign);
    return true;
}

void CursorTextField::setPlaceHolder(const char* text) {
    if (text && m_editBox) m_editBox->setPlaceHolder(text);
}

std::string CursorTextField::getPlaceHolder() const {
    return m_editBox ? m_editBox->getPlaceHolder() : std::string();
}

void CursorTextField::setString(const char* text) {
    if (text && m_editBox) m_editBox->setText(text);
}

std::string CursorTextField::getString() const {
    return m_editBox ? m_editBox->getText() : std::string();
}

void CursorTextField::clear() {
    if (m_editBox) m_editBox->setText("");
}

// 17.9 becomes 17. The range test comes before the cast because converting a float that does not
// fit an int is undefined; NaN fails both comparisons and gives 0 too.
void CursorTextField::setFontSize(float size) {
    // Truncated; sizes beyond the int range are not font sizes.
    m_fontSize = (size > -2147483520.f && size < 2147483520.f) ? static_cast<int>(size) : 0;
    if (m_editBox) m_editBox->setFontSize(m_fontSize);
}

void CursorTextField::setFontName(const char* name) {
    if (!name) return;
    m_fontName = name;
    if (m_editBox) m_editBox->setFontName(name);
}

// Not recorded in the field, so a value given while there is no box is lost.
void CursorTextField::setHorizontalAlignment(int align) {
    if (m_editBox) m_editBox->setHorizontalAlignment(align);
}

int CursorTextField::getHorizontalAlignment() const {
    return m_editBox ? m_editBox->getHorizontalAlignment() : 0;
}

void CursorTextField::setVerticalAlignment(int align) {
    if (m_editBox) m_editBox->setVerticalAlignment(align);
}

int CursorTextField::getVerticalAlignment() const {
    return m_editBox ? m_editBox->getVerticalAlignment() : 1;
}

void CursorTextField::setColor(const engine::Color3B& color) {
    if (m_editBox) m_editBox->setFontColor(color);
}

void CursorTextField::setPlaceHolderColor(const engine::Color3B& color) {
    if (m_editBox) m_editBox->setPlaceholderFontColor(color);
}

engine::Color3B CursorTextField::getColor() const {
    return m_editBox ? m_editBox->getFontColor() : engine::Color3B(255, 255, 255);
}

// Stops taps on the box; setString() and openIME() do not look at this flag.
void CursorTextField::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    if (m_editBox) m_editBox->setTouchEnabled(!readOnly);
}

void CursorTextField::setMaxCharCount(int count) {
    if (count == m_maxCharCount) return;
    m_maxCharCount = count;
    // 12 is passed as 12, while 0 and -5 both reach the box as -1; getMaxCharCount() still returns
    // the count as given.
    if (m_editBox) m_editBox->setMaxLength(count > 0 ? count : -1);
}

// Any mask other than kInputMaskNumber selects the single-line mode, though the value is recorded
// as given.
void CursorTextField::setAcceptTextMask(int mask) {
    m_acceptMask = mask;
    if (m_editBox)
        m_editBox->setInputMode(mask == kInputMaskNumber ? EditBoxImpl::kInputModeNumeric
                                                         : EditBoxImpl::kInputModeSingleLine);
}

void CursorTextField::setPasswordMode(bool on) {
    if (on == m_passwordMode) return;
    m_passwordMode = on;
    if (!m_editBox) return;
    if (on) {
        m_acceptMask = kInputMaskAny;
        m_editBox->setInputFlag(EditBoxImpl::kInputFlagPassword);
    } else {
        setAcceptTextMask(m_acceptMask);
        m_editBox->setInputFlag(EditBoxImpl::kInputFlagInitialCapsAllCharacters);
    }
    // The text already shown follows the new mode at once.
    const std::string text = m_editBox->getText();
    if (!text.empty()) m_editBox->setText(text.c_str());
}

void CursorTextField::setTouchPriority(int priority) {
    if (priority == m_touchPriority) return;
    m_touchPriority = priority;
    if (m_editBox) m_editBox->setTouchPriority(priority);
}

void CursorTextField::setDimensions(float width, float height) {
    setDimensions(engine::Size2(width, height));
}

void CursorTextField::setDimensions(const engine::Size2& size) {
    m_dimensions = size;
    setContentSize(size);
    if (m_editBox) m_editBox->resize(size);
}

// A size of exactly 0 x 0 turns the custom area off. A negative side takes the field's own length,
// and a side longer than the field is centred over it. In a 200 x 40 field, (300, -1) gives x =
// -50, width 300, height 40; a smaller side such as 100 stays at origin 0.
void CursorTextField::setCustomTouchSize(const engine::Size2& size) {
    m_customTouch = !(size.width == 0.f && size.height == 0.f);
    m_customTouchRect = engine::Rect2(engine::Vec2(), size);
    if (size.width < 0.f)
        m_customTouchRect.size.width = m_dimensions.width;
    else if (size.width > m_dimensions.width)
        m_customTouchRect.origin.x = (m_dimensions.width - size.width) * 0.5f;
    if (size.height < 0.f)
        m_customTouchRect.size.height = m_dimensions.height;
    else if (size.height > m_dimensions.height)
        m_customTouchRect.origin.y = (m_dimensions.height - size.height) * 0.5f;
}

// Unlike setCustomTouchSize(), this keeps the origin as given, even when a negative side is
// replaced by the field's length.
void CursorTextField::setCustomTouchRect(const engine::Rect2& rect) {
    m_customTouch = !(rect.size.width == 0.f && rect.size.height == 0.f);
    m_customTouchRect = rect;
    if (rect.size.width < 0.f) m_customTouchRect.size.width = m_dimensions.width;
    if (rect.size.height < 0.f) m_customTouchRect.size.height = m_dimensions.height;
}

void CursorTextField::openIME() {
    if (m_imeOn) return;
    engine::Log::print("CursorTextField::openIMEImpl");
    if (!m_editBox) return;
    // Set before the box is called, so a nested openIME() during that call returns at once.
    m_imeOn = true;
    m_editBox->openKeyboard();
}

void CursorTextField::closeIME() {
    if (!m_imeOn) return;
    engine::Log::print("CursorTextField::closeIMEImpl");
    if (!m_editBox) return;
    m_imeOn = false;
    m_editBox->closeKeyboard();
}

void CursorTextField::setReturnPressedFunc(engine::Object* target, engine::CallNDFn fn) {
    m_returnPressed.set(target, fn);
}

void CursorTextField::setTextChangeFunc(engine::Object* target, engine::CallNDFn fn) {
    m_textChange.set(target, fn);
}

void CursorTextField::setEditCompleteFunc(engine::Object* target, engine::CallNDFn fn) {
    m_editComplete.set(target, fn);
}

// The field holds itself during the callback, since the listener may remove it from its parent and
// so drop the last reference. The listener gets the box's current text, not the argument.
void CursorTextField::editBoxTextChanged(EditBox*, const std::string&) {
    retain();
    m_textChange.call(this, getString());
    release();
}

void CursorTextField::editBoxEditingDidEnd(EditBox*) {
    retain();
    m_editComplete.call(this, getString());
    release();
}

// Same self-hold as in editBoxTextChanged(); no member may be touched after release(), which can
// delete the field.
void CursorTextField::editBoxReturn(EditBox*) {
    retain();
    m_returnPressed.call(this, getString());
    release();
}

void CursorTextField::onEnter() {
    engine::Node::onEnter();
}

void CursorTextField::onExit() {
    engine::Node::onExit();
    // A keyboard opened through openIME() must not stay up once the field has left the scene.
    if (m_imeOn) closeIME();
}

void CursorTextField::draw() {
    engine::Node::draw();
}
