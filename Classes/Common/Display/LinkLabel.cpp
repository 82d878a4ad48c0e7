/*
 * Keeps a single-line label, its underline and its touch area in step with one another. setString
 * is the centre: it stores the full text, cuts the visible text to the maximum width, then resizes
 * the touch area and underline, which depend on the resulting size. Touch registration follows two
 * conditions, the touchable flag and being in the running scene, and m_registered records whether
 * the dispatcher currently holds the label. An accepted touch ends in the link callback, whose
 * target is held only weakly.
 */
#include "Common/Display/LinkLabel.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/LayerColor.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace {
const char* const kEllipsis = "...";
const char* const kDefaultFont = "Droid Sans";
constexpr float kDefaultFontSize = 20.f;
}  // namespace

LinkLabel* LinkLabel::create() {
    return create("", kDefaultFont, kDefaultFontSize, engine::Size2(), kAlignLeft, kAlignBottom);
}

LinkLabel* LinkLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                             const engine::Size2& dimensions, int hAlign, int vAlign) {
    LinkLabel* label = new LinkLabel();
    if (!label->initWithString(text, fontName, fontSize, dimensions, hAlign, vAlign)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

LinkLabel::LinkLabel() = default;

LinkLabel::~LinkLabel() {
    if (m_registered) engine::TouchDispatcher::get().removeDelegate(this);
}

bool LinkLabel::initWithString(const std::string& text, const std::string& font, float size,
                               const engine::Size2& dimensions, int hAlign, int vAlign) {
    // The base starts with an empty text; the real one goes through setString below, so it is
    // shortened like any later text.
    if (!engine::LabelTTF::initWithString("", font, size, dimensions, hAlign, vAlign)) return false;
    setString(text);
    return true;
}

void LinkLabel::setString(const std::string& text) {
    // Non-zero engine dimensions are moved into m_maxSize and cleared, so that the content size
    // measures the text itself and shorten can compare it with the limit.
    if (getDimensions() != engine::Size2()) {
        m_maxSize = getDimensions();
        engine::LabelTTF::setDimensions(engine::Size2());
    }
    m_fullText = text;
    engine::LabelTTF::setString(text);
    shorten();
    updateTouchArea();
    updateSubline();
}

void LinkLabel::shorten() {
    // A zero maximum width means no limit (a height alone limits nothing).
    const float maxWidth = m_maxSize.width;
    if (maxWidth <= 0.f) return;
    int n = static_cast<int>(m_fullText.size());
    bool first = true;
    // The first cut removes three bytes, as many as the ellipsis adds, and later ones a single
    // byte: a 10-byte text is tried as 7 bytes plus dots, then 6, when NormalUtf8String returns 0.
    // What it returns is also taken off n, so the next cut starts from the lower count. Text
    // exactly as wide as the limit is cut as well, and one of three bytes or fewer is never cut.
    while (getContentSize().width >= maxWidth && n >= 4) {
        n -= first ? 3 : 1;
        first = false;
        std::string prefix = m_fullText.substr(0, static_cast<size_t>(n));
        n -= ZurEvadi::NormalUtf8String(prefix);
        // Calls the base setter, because the override would store the cut text as the full text
        // and start shortening again.
        engine::LabelTTF::setString(prefix + kEllipsis);
    }
}

void LinkLabel::setDimensions(const engine::Size2& size) {
    if (size == m_maxSize) return;
    m_maxSize = size;
    // From the full text, so a wider limit shows what no longer needs cutting.
    if (!getString().empty()) setString(m_fullText);
}

void LinkLabel::setHref(const char* href) {
    if (href == nullptr) return;
    m_href = href;
}

void LinkLabel::setShowSubline(bool show) {
    if (show == m_showSubline) return;
    m_showSubline = show;
    if (m_subline != nullptr) m_subline->setVisible(show);
    // updateSubline does nothing while the underline is hidden, so its width and colour may be
    // behind the text and are refreshed on showing.
    if (show) updateSubline();
}

void LinkLabel::setSublineColor(const engine::Color3B& color) {
    m_customSublineColor = true;
    m_sublineColor = color;
    if (m_subline != nullptr) m_subline->setColor(color);
}

void LinkLabel::setColor(const engine::Color3B& color) {
    engine::LabelTTF::setColor(color);
    if (m_customSublineColor) return;
    // The colour is kept even while the underline is hidden; updateSubline applies it when it is
    // shown again.
    m_sublineColor = color;
    if (m_subline != nullptr && m_showSubline) m_subline->setColor(color);
}

void LinkLabel::updateSubline() {
    if (!m_showSubline) return;
    const float width = getTextureRect().size.width;
    if (m_subline == nullptr) {
        const engine::Color4B color(m_sublineColor.r, m_sublineColor.g, m_sublineColor.b, 255);
        m_subline = engine::LayerColor::create(color, width, kSublineHeight);
        m_subline->setPosition(0, 0);
        // The negative z order puts the underline behind the label's text.
        addChild(m_subline, -1);
    } else {
        m_subline->setColor(m_sublineColor);
        m_subline->setContentSize(engine::Size2(width, kSublineHeight));
    }
}

void LinkLabel::setCustomTouchSize(const engine::Size2& size) {
    // Size and rectangle modes exclude each other, so setting one clears the other. A zero size
    // leaves both flags false, and the label's own area counts again.
    m_customTouchSize = size != engine::Size2();
    m_customTouchRect = false;
    m_customRect = engine::Rect2(engine::Vec2(), size);
    updateTouchArea();
}

void LinkLabel::setCustomTouchRect(const engine::Rect2& rect) {
    m_customTouchRect = rect.size != engine::Size2();
    m_customTouchSize = false;
    m_customRect = rect;
    updateTouchArea();
}

// Resolves m_customRect against the current label size, leaving the stored request unchanged so
// that it can be resolved again after the text changes. In size mode the area is centred: a 140 x
// 40 request on a 100 x 20 label gets origin (-20, -10). A negative width becomes 100 with x 0. In
// rectangle mode a negative extent is replaced too, but the given origin stays.
void LinkLabel::updateTouchArea() {
    if (!m_customTouchSize && !m_customTouchRect) return;
    const engine::Size2 own = getContentSize();
    engine::Rect2 area = m_customRect;
    if (area.size.width < 0.f) {
        area.size.width = own.width;
        if (m_customTouchSize) area.origin.x = 0.f;
    } else if (m_customTouchSize) {
        area.origin.x = (own.width - area.size.width) / 2.f;
    }
    if (area.size.height < 0.f) {
        area.size.height = own.height;
        if (m_customTouchSize) area.origin.y = 0.f;
    } else if (m_customTouchSize) {
        area.origin.y = (own.height - area.size.height) / 2.f;
    }
    m_touchRect = area;
    if (m_touchNode == nullptr) {
        m_touchNode = engine::Node::create();
        addChild(m_touchNode);
    }
    m_touchNode->setPosition(area.origin);
    m_touchNode->setContentSize(area.size);
}

engine::Rect2 LinkLabel::getTouchRect() const {
    // The touch node outlives a switch back to the label's own area, so the mode flags must be
    // tested as well as the pointer.
    if ((m_customTouchSize || m_customTouchRect) && m_touchNode != nullptr) return m_touchRect;
    return engine::Rect2(engine::Vec2(), getContentSize());
}

bool LinkLabel::isTouchInside(engine::Touch* touch) const {
    if (touch == nullptr) return false;
    const engine::Node* space = this;
    if ((m_customTouchSize || m_customTouchRect) && m_touchNode != nullptr) space = m_touchNode;
    const engine::Vec2 p = space->convertTouchToNodeSpace(touch);
    // The touch is converted into the chosen node's own space, where its area starts at zero; the
    // custom origin is already in the touch node's position.
    return engine::Rect2(engine::Vec2(), space->getContentSize()).containsPoint(p);
}

void LinkLabel::setPriority(int priority) {
    if (priority == m_priority) return;
    m_priority = priority;
    // Setting touchable again removes the registration and adds it with the new priority; outside
    // the running scene the stored priority waits for onEnter.
    if (m_touchable) setTouchable(true);
}

void LinkLabel::setTouchable(bool touchable) {
    m_touchable = touchable;
    // Outside the running scene only the wish is stored, and onEnter calls this again to act on
    // it. Inside it, the old registration goes first so that the label is never added twice.
    if (!isRunning()) return;
    unregister();
    if (touchable) {
        engine::TouchDispatcher::get().addTargetedDelegate(this, m_priority, true);
        m_registered = true;
    }
}

void LinkLabel::unregister() {
    if (!m_registered) return;
    engine::TouchDispatcher::get().removeDelegate(this);
    m_registered = false;
}

void LinkLabel::setLinkCallback(engine::Object* target, engine::CallNDFn function) {
    m_target.reset(target);
    m_function = function;
}

void LinkLabel::onEnter() {
    engine::LabelTTF::onEnter();
    // Comes after the base onEnter because setTouchable registers only when the node is running.
    setTouchable(m_touchable);
}

void LinkLabel::onExit() {
    unregister();
    engine::LabelTTF::onExit();
}

bool LinkLabel::onTouchBegan(engine::Touch* touch) {
    // Visibility is checked for the label and its parents, so a link on a hidden screen does not
    // claim the touch.
    return m_touchable && isVisible() && getParent() != nullptr && isParentVisible() && isTouchInside(touch);
}

void LinkLabel::onTouchEnded(engine::Touch*) {
    engine::Object* target = m_target.get();
    if (target == nullptr || m_function == nullptr) return;
    // The callback may close the screen that holds this label: keep both
    // alive for the call and hand it a copy of the href.
    std::string href = m_href;
    // The function pointer is copied too, so the call does not depend on members the callback may
    // change.
    const engine::CallNDFn function = m_function;
    retain();
    target->retain();
    (target->*function)(this, &href);
    target->release();
    release();
}
