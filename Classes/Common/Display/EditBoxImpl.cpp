/*
 * Keeps the real text and placeholder in strings and mirrors them onto two labels, which hold only
 * what is drawn and may be masked or clipped. initLablesWithSize has to run first, because it
 * creates the labels; the setters skip a label that does not exist. Colours and alignments are
 * also kept in fields and so survive a rebuild of the labels, while a font lives in the labels
 * alone. An answer from the keyboard goes through asynSetText to the helper node, whose timer
 * hands it to the subclass's onCallbackAsynSetText.
 */
#include "Common/Display/EditBoxImpl.h"

#include "Common/Display/EditBox.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {

// Single-line labels stop this far before the box's right edge.
constexpr float kRightClip = 10.f;
constexpr float kLeftInset = 5.f;
constexpr int kMultiLineFontSize = 20;
constexpr float kSingleLineFontInset = 6.f;

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx). An e with acute accent
// is C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, giving one character.
size_t utf8Characters(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// ---- deferral node ----------------------------------------------------------

EditBoxImpl::AsynHelperObject* EditBoxImpl::AsynHelperObject::create() {
    AsynHelperObject* node = new AsynHelperObject();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

void EditBoxImpl::AsynHelperObject::callbackAsynSetText(const char* text) {
    if (!m_delegate) return;
    // At most one timer is pending: a second answer before the tick replaces the first, and only
    // the later one is delivered.
    unschedule(ENGINE_TIMER(EditBoxImpl::AsynHelperObject::onCallbackAsynSetText));
    // The text is copied, so the caller's buffer need not last until the timer fires.
    m_pending = text ? text : "";
    scheduleOnce(ENGINE_TIMER(EditBoxImpl::AsynHelperObject::onCallbackAsynSetText), 0.f);
}

bool EditBoxImpl::AsynHelperObject::hasPending() const {
    return isScheduled(ENGINE_TIMER(EditBoxImpl::AsynHelperObject::onCallbackAsynSetText));
}

void EditBoxImpl::AsynHelperObject::onCallbackAsynSetText(float) {
    std::string text;
    // Moving the text into a local empties m_pending before the call, so an answer queued during
    // the call is not mixed up with the one being delivered.
    text.swap(m_pending);
    if (m_delegate) m_delegate->onCallbackAsynSetText(text.c_str());
}

// ---- implementation ---------------------------------------------------------

EditBoxImpl::EditBoxImpl(EditBox* editBox, bool singleLine) : m_editBox(editBox), m_singleLine(singleLine) {
    m_asynHelper = AsynHelperObject::create();
    if (m_asynHelper) {
        // An own reference besides the box's keeps m_asynHelper valid even if the box drops its
        // children.
        m_asynHelper->retain();
        if (m_editBox) m_editBox->addChild(m_asynHelper);
        m_asynHelper->setDelegate(this);
    }
}

EditBoxImpl::~EditBoxImpl() {
    if (m_asynHelper) {
        // The box deletes this object in its destructor, before its base class lets go of the
        // children, so the node can outlive it. Cutting the delegate and the timer first keeps a
        // pending answer from reaching a deleted object.
        m_asynHelper->setDelegate(nullptr);
        m_asynHelper->unscheduleAllSelectors();
        m_asynHelper->release();
    }
}

engine::LabelTTF* EditBoxImpl::makeLabel(const std::string& text, const engine::Color3B& color) const {
    // A single-line font follows the box height: 40 high gives 40 - 6 = 34. A block starts at 20
    // whatever its height.
    const float fontSize =
        m_singleLine ? m_editSize.height - kSingleLineFontInset : static_cast<float>(kMultiLineFontSize);
    engine::LabelTTF* label = engine::LabelTTF::create(
        text, "", fontSize, m_singleLine ? engine::Size2() : m_editSize, m_hAlign, m_vAlign);
    if (!label) return nullptr;
    // The anchor is the middle of the left edge, placed at half the box height: in a box 40 high
    // the label hangs at (5, 20) and stays vertically centred when its font size changes.
    label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    label->setPosition(engine::Vec2(kLeftInset, m_editSize.height / 2.f));
    label->setColor(color);
    return label;
}

bool EditBoxImpl::initWithSize(const engine::Size2& size) {
    return initLablesWithSize(size);
}

bool EditBoxImpl::initLablesWithSize(const engine::Size2& size) {
    // The stored size starts as 0 x 0, so a first request for 0 x 0 ends here with false and makes
    // creation fail. Repeating any other size returns true and keeps the labels; 0 x 40 is
    // accepted.
    if (size.width == m_editSize.width && size.height == m_editSize.height)
        return !(size.width == 0.f && size.height == 0.f);
    // Stored before the labels are made, since makeLabel reads it for font size, wrapping and
    // position.
    m_editSize = size;

    if (m_label && m_editBox) m_editBox->removeChild(m_label, true);
    m_label = makeLabel("", m_colText);
    if (m_label && m_editBox) m_editBox->addChild(m_label);

    if (m_labelPlaceHolder && m_editBox) m_editBox->removeChild(m_labelPlaceHolder, true);
    // The new labels take colour and alignment from the fields; text, placeholder and font arrive
    // only with the next call of their setters.
    m_labelPlaceHolder = makeLabel("  ", m_colPlaceHolder);
    if (m_labelPlaceHolder) {
        m_labelPlaceHolder->setVisible(false);
        if (m_editBox) m_editBox->addChild(m_labelPlaceHolder);
    }
    return true;
}

void EditBoxImpl::setText(const char* text) {
    if (!text) return;
    m_text = text;
    if (!m_text.empty()) {
        if (m_labelPlaceHolder) m_labelPlaceHolder->setVisible(false);
        // Masking affects the label only; m_text and getText keep the real characters. The flag is
        // read here, so changing it shows at the next setText.
        std::string shown =
            m_inputFlag == kInputFlagPassword ? std::string(utf8Characters(m_text), '*') : m_text;
        // What is typed stays out of the log: its length only.
        engine::Log::print("***EditBoxImpl::setText length=%zu***", m_text.size());
        if (!m_label) return;
        m_label->setString(shown);
        if (m_singleLine) {
            // The label is as wide as its text, so the drawn part is cut to the box. In a box 200
            // wide the limit is 190: a text 250 wide shows its left 190, one 150 wide stays whole.
            engine::Rect2 rect = m_label->getTextureRect();
            float maxWidth = m_editSize.width - kRightClip;
            if (rect.size.width > maxWidth) {
                rect.size.width = maxWidth;
                m_label->setTextureRect(rect);
            }
        }
    } else {
        if (m_labelPlaceHolder) m_labelPlaceHolder->setVisible(true);
        if (m_label) m_label->setString("");
    }
}

void EditBoxImpl::setPlaceHolder(const char* text) {
    if (!text) return;
    m_placeHolder = text;
    // The blanks keep the string from being empty, so whether the placeholder shows below depends
    // only on there being no text.
    if (m_placeHolder.empty()) m_placeHolder = "   ";
    if (!m_labelPlaceHolder) return;
    if (!m_placeHolder.empty() && m_text.empty()) m_labelPlaceHolder->setVisible(true);
    m_labelPlaceHolder->setString(m_placeHolder);
}

void EditBoxImpl::setFont(const char* name, int size) {
    // A null name is ignored there, but the size is still applied.
    setFontName(name);
    setFontSize(size);
}

void EditBoxImpl::setFontName(const char* name) {
    if (!name) return;
    if (m_label) m_label->setFontName(name);
    if (m_labelPlaceHolder) m_labelPlaceHolder->setFontName(name);
}

void EditBoxImpl::setFontSize(int size) {
    if (m_label) m_label->setFontSize(static_cast<float>(size));
    if (m_labelPlaceHolder) m_labelPlaceHolder->setFontSize(static_cast<float>(size));
}

void EditBoxImpl::setPlaceholderFont(const char* name, int size) {
    if (!m_labelPlaceHolder) return;
    if (name) m_labelPlaceHolder->setFontName(name);
    m_labelPlaceHolder->setFontSize(static_cast<float>(size));
}

void EditBoxImpl::setFontColor(const engine::Color3B& color) {
    // Remembered so that labels rebuilt for a new size get it as well.
    m_colText = color;
    if (m_label) m_label->setColor(color);
}

void EditBoxImpl::setPlaceholderFontColor(const engine::Color3B& color) {
    m_colPlaceHolder = color;
    if (m_labelPlaceHolder) m_labelPlaceHolder->setColor(color);
}

void EditBoxImpl::setHorizontalAlignment(int align) {
    // The starting values are 0 here and 1 for the vertical alignment, the same ones EditBox
    // reports without an implementation.
    if (align == m_hAlign) return;
    m_hAlign = align;
    if (m_label) m_label->setHorizontalAlignment(align);
    if (m_labelPlaceHolder) m_labelPlaceHolder->setHorizontalAlignment(align);
}

void EditBoxImpl::setVerticalAlignment(int align) {
    if (align == m_vAlign) return;
    m_vAlign = align;
    if (m_label) m_label->setVerticalAlignment(align);
    if (m_labelPlaceHolder) m_labelPlaceHolder->setVerticalAlignment(align);
}

void EditBoxImpl::setVisible(bool visible) {
    if (m_label) m_label->setVisible(visible);
    // The placeholder only ever shows while there is no text.
    if (m_labelPlaceHolder) m_labelPlaceHolder->setVisible(visible && m_text.empty());
}

void EditBoxImpl::asynSetText(const char* text) {
    if (m_asynHelper) m_asynHelper->callbackAsynSetText(text);
}
