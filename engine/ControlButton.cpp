/*
 * Turns touches into highlight changes and control events, and lays out a title and background for
 * the current state. The setters store per-state values in maps and call needsLayout, which looks
 * up the entry for getState, with the normal state's as fallback, and applies it to the children.
 * The touch handlers change the highlight before they send events, so actions see the button
 * already updated.
 */
#include "engine/ControlButton.h"

#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"

namespace engine {

ControlButton* ControlButton::create(LabelTTF* title, Scale9Sprite* background) {
    ControlButton* b = new ControlButton();
    if (!b->initWithLabelAndBackground(title, background)) {
        b->release();
        return nullptr;
    }
    b->autorelease();
    return b;
}

ControlButton* ControlButton::create(const std::string& title, const std::string& font, float size) {
    return create(LabelTTF::create(title, font, size), nullptr);
}

ControlButton::~ControlButton() {
    // Each map entry owns one reference, apart from the one held by the parent while the sprite is
    // a child.
    for (auto& b : m_backgrounds) b.second->release();
}

bool ControlButton::initWithLabelAndBackground(LabelTTF* title, Scale9Sprite* background) {
    if (!Control::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_title = title ? title : LabelTTF::create();
    m_title->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(m_title, 1);
    // The label's own text and colour become the normal entries, which the other states fall back
    // to.
    m_titles[State::Normal] = m_title->getString();
    m_colors[State::Normal] = m_title->getColor();
    if (background) setBackgroundSpriteForState(background, State::Normal);
    needsLayout();
    return true;
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    m_titles[state] = title;
    // The normal text may be showing in another state as its fallback, so a change to it always
    // lays out again.
    if (getState() == state || state == State::Normal) needsLayout();
}

std::string ControlButton::getTitleForState(State state) const {
    auto it = m_titles.find(state);
    if (it != m_titles.end()) return it->second;
    it = m_titles.find(State::Normal);
    return it != m_titles.end() ? it->second : std::string();
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    m_colors[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    auto it = m_colors.find(state);
    if (it != m_colors.end()) return it->second;
    it = m_colors.find(State::Normal);
    return it != m_colors.end() ? it->second : kColorWhite;
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    if (!sprite) return;
    // Retained before the old entry is released, so that setting the same sprite again cannot
    // destroy it.
    sprite->retain();
    auto it = m_backgrounds.find(state);
    if (it != m_backgrounds.end()) {
        // A sprite on show is detached before its reference goes, and the pointer is cleared so
        // that needsLayout attaches the replacement.
        if (it->second == m_currentBackground) {
            removeChild(m_currentBackground, true);
            m_currentBackground = nullptr;
        }
        it->second->release();
    }
    m_backgrounds[state] = sprite;
    needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    auto it = m_backgrounds.find(state);
    if (it != m_backgrounds.end()) return it->second;
    it = m_backgrounds.find(State::Normal);
    return it != m_backgrounds.end() ? it->second : nullptr;
}

void ControlButton::setPreferredSize(const Size2& size) {
    m_preferred = size;
    // One positive side is enough, and both are then used as given; 0 x 0 returns to sizing from
    // the title.
    m_hasPreferred = size.width > 0.f || size.height > 0.f;
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    if (m_zoom) {
        // The base scale is taken only on the first highlight, so a repeated call keeps 1.1 and
        // does not compound to 1.21.
        if (highlighted && !m_zoomed) {
            m_baseScaleX = getScaleX();
            m_baseScaleY = getScaleY();
            setScale(m_baseScaleX * kZoom, m_baseScaleY * kZoom);
            m_zoomed = true;
        }
    }
    // Tests m_zoomed and not m_zoom, so a button whose zoom is switched off while pressed still
    // gets its scale back.
    if (!highlighted && m_zoomed) {
        setScale(m_baseScaleX, m_baseScaleY);
        m_zoomed = false;
    }
    Control::setHighlighted(highlighted);
}

void ControlButton::needsLayout() {
    // The flag setters can run before the init has made a label; there is nothing to lay out yet.
    if (!m_title) return;
    State state = getState();
    m_title->setString(getTitleForState(state));
    m_title->setColor(getTitleColorForState(state));
    Scale9Sprite* bg = getBackgroundSpriteForState(state);
    if (bg != m_currentBackground) {
        // Removal drops only the parent's reference; the one in m_backgrounds keeps the sprite for
        // the next time its state comes up.
        if (m_currentBackground) removeChild(m_currentBackground, true);
        m_currentBackground = bg;
        if (bg) {
            bg->setAnchorPoint(Vec2(0.5f, 0.5f));
            addChild(bg, 0);
        }
    }
    // Read after setString, as the size depends on the new text. A title of 80 x 20 gives a button
    // of 104 x 36.
    Size2 title = m_title->getContentSize();
    Size2 size =
        m_hasPreferred ? m_preferred : Size2(title.width + 2 * kMarginX, title.height + 2 * kMarginY);
    setContentSize(size);
    m_title->setPosition(size.width / 2.f, size.height / 2.f);
    if (m_currentBackground) {
        m_currentBackground->setPreferredSize(size);
        m_currentBackground->setPosition(size.width / 2.f, size.height / 2.f);
    }
}

bool ControlButton::onTouchBegan(Touch* touch) {
    if (!canTakeTouch() || !isTouchInside(touch)) return false;
    // The touch starts inside, so a first move that stays inside sends drag inside without a drag
    // enter before it.
    m_inside = true;
    setHighlighted(true);
    sendActionsForControlEvents(kTouchDown);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch) {
    if (!m_enabled) return;
    bool inside = isTouchInside(touch);
    // Enter or exit is sent only on a crossing, and ahead of the drag event for the same move.
    if (inside != m_inside) {
        m_inside = inside;
        setHighlighted(inside);
        sendActionsForControlEvents(inside ? kDragEnter : kDragExit);
    }
    sendActionsForControlEvents(inside ? kDragInside : kDragOutside);
}

void ControlButton::onTouchEnded(Touch* touch) {
    // The zoomed scale must not decide inside-ness: restore first.
    setHighlighted(false);
    // At 1.1 a button 100 wide reaches 55 from its centre instead of 50, so a release at 53 counts
    // as outside only once the scale is back.
    bool inside = isTouchInside(touch);
    sendActionsForControlEvents(inside ? kTouchUpInside : kTouchUpOutside);
}

void ControlButton::onTouchCancelled(Touch*) {
    setHighlighted(false);
    sendActionsForControlEvents(kCancel);
}

}  // namespace engine
