/*
 * Adapts an SScale9Button for the tutorial without keeping it alive. The calls that act on the
 * button resolve the weak reference through control() first, and getNode alone reads it directly.
 */
#include "UI/Dialog/GuideScale9ButtonEvent.h"

#include "Common/SScale9Button.h"

GuideScale9ButtonEvent::GuideScale9ButtonEvent(SScale9Button* control, int parentLevel) : m_control(control), m_parentLevel(parentLevel) {}

SScale9Button* GuideScale9ButtonEvent::control() {
    SScale9Button* c = m_control.get();
    // Both tests are needed: the weak reference yields null once the button is destroyed, and
    // isRunning rules out one that still exists but is off the stage.
    return c && c->isRunning() ? c : nullptr;
}

engine::Node* GuideScale9ButtonEvent::getNode() {
    return m_control.get();
}

bool GuideScale9ButtonEvent::ccTouchBegan(engine::Touch* touch) {
    SScale9Button* c = control();
    return c ? c->ccTouchBegan(touch) : false;
}

void GuideScale9ButtonEvent::ccTouchEnded(engine::Touch* touch) {
    if (SScale9Button* c = control()) c->ccTouchEnded(touch);
}

bool GuideScale9ButtonEvent::touchInFrameRect(engine::Touch* touch) {
    SScale9Button* c = control();
    return c ? c->touchInFrameRect(touch) : true;
}

engine::Rect2 GuideScale9ButtonEvent::getRect() {
    SScale9Button* c = control();
    if (!c) return engine::Rect2();
    // Half the size is subtracted because the button's origin is its centre: 120 x 60 gives (-60,
    // -30, 120, 60) in local coordinates.
    return worldRect(c, engine::Rect2(-c->getContentSize().width / 2, -c->getContentSize().height / 2, c->getContentSize().width, c->getContentSize().height));
}

void GuideScale9ButtonEvent::runAction(engine::Action* action) {
    runHighlight(control(), action);
}

void GuideScale9ButtonEvent::stopAllActions() {
    SScale9Button* c = control();
    if (!c) return;
    c->stopActionByTag(kHighlightTag);
    // White removes whatever tint the highlight had applied when it was stopped.
    c->setColor(engine::Color3B{255, 255, 255});
}

bool GuideScale9ButtonEvent::isTouchEnabled() {
    SScale9Button* c = control();
    // True without a button, although ccTouchBegan then returns false.
    return c ? c->isTouchEnabled() : true;
}
