/*
 * Passes tutorial touches, hit tests and highlights on to a sprite button it does not own. The
 * button is held weakly and looked up again in each call, so it may be destroyed while the adapter
 * lives on.
 */
#include "UI/Dialog/GuideButtonEvent.h"

#include "Common/SButton.h"

GuideButtonEvent::GuideButtonEvent(SButton* control, int parentLevel) : m_control(control), m_parentLevel(parentLevel) {}

SButton* GuideButtonEvent::control() {
    SButton* c = m_control.get();
    // A button that exists but is not running counts as missing too.
    return c && c->isRunning() ? c : nullptr;
}

engine::Node* GuideButtonEvent::getNode() {
    // Skips the running test, so it can return a button that the touch methods ignore.
    return m_control.get();
}

bool GuideButtonEvent::ccTouchBegan(engine::Touch* touch) {
    SButton* c = control();
    return c ? c->ccTouchBegan(touch) : false;
}

void GuideButtonEvent::ccTouchEnded(engine::Touch* touch) {
    if (SButton* c = control()) c->ccTouchEnded(touch);
}

bool GuideButtonEvent::touchInFrameRect(engine::Touch* touch) {
    SButton* c = control();
    return c ? c->touchInFrameRect(touch) : true;
}

engine::Rect2 GuideButtonEvent::getRect() {
    SButton* c = control();
    if (!c) return engine::Rect2();
    return worldRect(c, c->frameRectForTouch());
}

void GuideButtonEvent::runAction(engine::Action* action) {
    runHighlight(control(), action);
}

void GuideButtonEvent::stopAllActions() {
    SButton* c = control();
    if (!c) return;
    // Stops the highlight by its tag, leaving the button's other actions running; white then
    // clears a tint left halfway.
    c->stopActionByTag(kHighlightTag);
    c->setColor(engine::Color3B{255, 255, 255});
}

bool GuideButtonEvent::isTouchEnabled() {
    SButton* c = control();
    return c ? c->isTouchEnabled() : true;
}
