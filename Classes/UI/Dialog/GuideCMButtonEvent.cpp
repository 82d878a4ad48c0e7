/*
 * Lets the tutorial drive a CMButton through the GuideEvent interface while holding only a weak
 * reference to it. Touches, hit tests and the highlight go through control(), which filters out a
 * button that is gone or not running.
 */
#include "UI/Dialog/GuideCMButtonEvent.h"

#include "Common/CMButton.h"

GuideCMButtonEvent::GuideCMButtonEvent(CMButton* control, int parentLevel) : m_control(control), m_parentLevel(parentLevel) {}

CMButton* GuideCMButtonEvent::control() {
    CMButton* c = m_control.get();
    return c && c->isRunning() ? c : nullptr;
}

engine::Node* GuideCMButtonEvent::getNode() {
    // Returns the button even when it is not running, unlike control().
    return m_control.get();
}

bool GuideCMButtonEvent::ccTouchBegan(engine::Touch* touch) {
    CMButton* c = control();
    return c ? c->ccTouchBegan(touch) : false;
}

void GuideCMButtonEvent::ccTouchEnded(engine::Touch* touch) {
    if (CMButton* c = control()) c->ccTouchEnded(touch);
}

bool GuideCMButtonEvent::touchInFrameRect(engine::Touch* touch) {
    CMButton* c = control();
    return c ? c->touchInFrameRect(touch) : true;
}

engine::Rect2 GuideCMButtonEvent::getRect() {
    CMButton* c = control();
    if (!c) return engine::Rect2();
    // The button's own touch frame is used, not its content size.
    return worldRect(c, c->frameRectForTouch());
}

void GuideCMButtonEvent::runAction(engine::Action* action) {
    runHighlight(control(), action);
}

void GuideCMButtonEvent::stopAllActions() {
    CMButton* c = control();
    if (!c) return;
    c->stopActionByTag(kHighlightTag);
    // Stopping the action does not restore the colour it had reached, so the tint is reset to
    // white by hand.
    c->setColor(engine::Color3B{255, 255, 255});
}

bool GuideCMButtonEvent::isTouchEnabled() {
    CMButton* c = control();
    return c ? c->isTouchEnabled() : true;
}
