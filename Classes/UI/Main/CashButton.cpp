/*
 * Builds a currency button from a background, a count label, a plus sign and either an icon or a
 * title. The factories run one of the two init methods, and both go through initBkg first because
 * the other parts are placed from the background's size. Afterwards the count can be set at once
 * or rolled to a value, and the icon can pulse. Parts that could not be created stay null and are
 * skipped.
 */
#include "UI/Main/CashButton.h"

#include "Common/Effects/CCCountStringTo.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/ActionEase.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {

const engine::Color3B kTextColor(246, 255, 205);

// Shared by the factories, which differ only in the init they pass. A failed init releases the
// sole reference and gives null; a good button is returned autoreleased.
template <class Init>
CashButton* make(Init init) {
    CashButton* button = new CashButton();
    if (!init(button)) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

}  // namespace

CashButton* CashButton::createWithIcon(const std::string& background, int priority, const std::string& icon) {
    CashButton* button = make([&](CashButton* b) { return b->initWithIcon(background, icon); });
    // Set only after a successful init. The create overload without a priority leaves the one
    // SButton starts with.
    if (button) button->setPriority(priority);
    return button;
}

CashButton* CashButton::createWithTitle(const std::string& background, int priority, const std::string& title) {
    CashButton* button = make([&](CashButton* b) { return b->initWithTitle(background, title); });
    if (button) button->setPriority(priority);
    return button;
}

CashButton* CashButton::create(const std::string& background, const std::string& icon) {
    return make([&](CashButton* b) { return b->initWithIcon(background, icon); });
}

bool CashButton::initBkg(const std::string& background) {
    if (!SButton::initWithFrameName(background)) return false;
    setDownScale(0.95f);
    const engine::Size2 size = getContentSize();
    m_countLabel = engine::LabelTTF::create("", "Droid Sans", 20, engine::Size2(), engine::LabelTTF::kAlignLeft,
                                            engine::LabelTTF::kAlignMiddle);
    if (m_countLabel) {
        m_countLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_countLabel->setColor(kTextColor);
        // Slightly right of and above the centre: a 200 x 50 background puts the label's middle at
        // (108, 28).
        m_countLabel->setPosition(engine::Vec2(size.width / 2 + 8, size.height / 2 + 3));
        addChild(m_countLabel);
    }
    m_plus = ZurEvadi::createSprite(kPlusFrame);
    if (m_plus) {
        // Anchored at its right edge, so the plus ends 8 short of the background's right side at
        // any sprite width: at x 192 for a width of 200.
        m_plus->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        m_plus->setPosition(engine::Vec2(size.width - 8, size.height / 2 + 2));
        m_plus->setScale(0.5f);
        // Takes the present touch state; setTouchEnabled keeps the two in step from then on.
        m_plus->setVisible(isTouchEnabled());
        addChild(m_plus);
    }
    return true;
}

bool CashButton::initWithIcon(const std::string& background, const std::string& icon) {
    if (!initBkg(background)) return false;
    const engine::Size2 size = getContentSize();
    m_icon = ZurEvadi::createSprite(icon);
    if (m_icon) {
        m_icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Half the icon's width is added so that its left edge sits at 20: an icon 40 wide is
        // centred at 40 and covers 20 to 60.
        m_icon->setPosition(engine::Vec2(m_icon->getContentSize().width / 2 + 20, size.height / 2 + 3));
        addChild(m_icon);
    }
    // The touch height is 20 more than the background's, so 50 becomes 70.
    setCustomTouchSize(engine::Size2(-1.f, size.height + 20));
    return true;
}

bool CashButton::initWithTitle(const std::string& background, const std::string&) {
    if (!initBkg(background)) return false;
    const engine::Size2 size = getContentSize();
    m_titleLabel = engine::LabelTTF::create("SP", "Droid Sans", 18, engine::Size2(), engine::LabelTTF::kAlignCenter);
    if (m_titleLabel) {
        m_titleLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_titleLabel->setColor(kTextColor);
        m_titleLabel->setPosition(engine::Vec2(10, size.height / 2 + 3));
        addChild(m_titleLabel);
    }
    return true;
}

void CashButton::setLabelColor(const engine::Color3B& color) {
    if (m_countLabel) m_countLabel->setColor(color);
}

void CashButton::setLabel(const char* text) {
    if (!text || !m_countLabel) return;
    // A count still rolling would overwrite the new text on its next step, so it is stopped first.
    m_countLabel->stopAllActions();
    m_countLabel->setString(text);
}

void CashButton::setLabel(float duration, int from, int to, bool shortForm) {
    if (!m_countLabel) return;
    // Ends an earlier roll, so two counts never write to the label together. The new one is eased
    // out and slows down towards its final value.
    m_countLabel->stopAllActions();
    m_countLabel->runAction(engine::ActionEase::easeOut(CCCountStringTo::create(duration, from, to, shortForm), 2.f));
}

void CashButton::setTouchEnabled(bool enabled) {
    SButton::setTouchEnabled(enabled);
    if (m_plus) m_plus->setVisible(enabled);
}

bool CashButton::ccTouchBegan(engine::Touch* touch) {
    // A hidden button does not claim the touch.
    if (!isVisible()) return false;
    return SButton::ccTouchBegan(touch);
}

void CashButton::ccTouchEnded(engine::Touch* touch) {
    if (!isVisible()) {
        // The button may have been hidden while the finger was down. The base then gets a cancel,
        // which closes the touch it began without passing on a release.
        SButton::ccTouchCancelled(touch);
        return;
    }
    SButton::ccTouchEnded(touch);
}

void CashButton::beginAction() {
    if (!m_icon) return;
    // Stops an earlier pulse, as two scale actions on one icon would work against each other.
    m_icon->stopAllActions();
    // Five swells with falling peaks (1.5, 1.5, 1.3, 1.3, 1.2) that take 3.9 s together. The last
    // step returns the icon to scale 1.
    m_icon->runAction(engine::ActionSequence::create(
        {engine::ActionScaleTo::create(0.1f, 1.5f), engine::ActionScaleTo::create(0.2f, 1.2f),
         engine::ActionScaleTo::create(0.3f, 1.5f), engine::ActionScaleTo::create(0.3f, 1.2f),
         engine::ActionScaleTo::create(0.4f, 1.3f), engine::ActionScaleTo::create(0.4f, 1.1f),
         engine::ActionScaleTo::create(0.5f, 1.3f), engine::ActionScaleTo::create(0.5f, 1.1f),
         engine::ActionScaleTo::create(0.6f, 1.2f), engine::ActionScaleTo::create(0.6f, 1.f)}));
}

void CashButton::stopAction() {
    // The icon keeps the scale it had at that moment. The pulse uses absolute scales, so a later
    // full run still ends at 1.
    if (m_icon) m_icon->stopAllActions();
}

engine::Rect2 CashButton::getRect() const {
    const engine::Vec2 at = getPosition();
    const engine::Size2 size = getContentSize();
    return engine::Rect2(at.x, at.y, size.width, size.height);
}
