/*
 * Connects the tutorial to a CMScale9Button that may disappear at any time. A weak reference and a
 * running test in control() decide per call whether the button is used or the fallback value is
 * returned.
 */
#include "UI/Dialog/GuideCMScale9ButtonEvent.h"

#include "Common/CMScale9Button.h"

GuideCMScale9ButtonEvent::GuideCMScale9ButtonEvent(CMScale9Button* control, int parentLevel) : m_control(control), m_parentLevel(parentLevel) {}

CMScale9Button* GuideCMScale9ButtonEvent::control() {
    CMScale9Button* c = m_control.get();
    // The result is valid for the current call only, so callers fetch it again instead of storing
    // it.
    return c && c->isRunning() ? c : nullptr;
}

engine::Node* GuideCMScale9ButtonEvent::getNode() {
    return m_control.get();
}

bool GuideCMScale9ButtonEvent::ccTouchBegan(engine::Touch* touch) {
    CMScale9Button* c = control();
    return c ? c->ccTouchBegan(touch) : false;
}

void GuideCMScale9ButtonEvent::ccTouchEnded(engine::Touch* touch) {
    if (CMScale9Button* c = control()) c->ccTouchEnded(touch);
}

bool GuideCMScale9ButtonEvent::touchInFrameRect(engine::Touch* touch) {
    CMScale9Button* c = control();
    return c ? c->touchInFrameRect(touch) : true;
}

engine::Rect2 GuideCMScale9ButtonEvent::getRect() {
    CMScale9Button* c = control();
    if (!c) return engine::Rect2();
    // The rectangle starts at the button's local 0,0: a 200 x 80 button gives (0, 0, 200, 80), not
    // one centred on the origin.
    return worldRect(c, engine::Rect2(0, 0, c->getContentSize().width, c->getContentSize().height));
}

void GuideCMScale9ButtonEvent::runAction(engine::Action* action) {
    runHighlight(control(), action);
}

void GuideCMScale9ButtonEvent::stopAllActions() {
    CMScale9Button* c = control();
    if (!c) return;
    // Only the action tagged as the highlight is stopped, so the button's own animations go on.
    c->stopActionByTag(kHighlightTag);
    c->setColor(engine::Color3B{255, 255, 255});
}

bool GuideCMScale9ButtonEvent::isTouchEnabled() {
    CMScale9Button* c = control();
    return c ? c->isTouchEnabled() : true;
}
