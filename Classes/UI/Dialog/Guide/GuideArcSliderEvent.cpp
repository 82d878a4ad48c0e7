/*
 * Forwards tutorial touches to an arc slider, looking the control up anew through control() on
 * each call, since it may have left the scene in between. Without a running slider, touches and
 * highlights are dropped and isTouchEnabled() answers true.
 */
#include "UI/Dialog/Guide/GuideArcSliderEvent.h"

#include "UI/Dialog/BattleHub/ArcSlider.h"

GuideArcSliderEvent::GuideArcSliderEvent(ArcSlider* control, int parentLevel)
    : GuideControlEvent(control, parentLevel) {}

// The cast holds because the constructor accepts nothing but an ArcSlider.
ArcSlider* GuideArcSliderEvent::control() {
    return static_cast<ArcSlider*>(runningControl());
}

bool GuideArcSliderEvent::ccTouchBegan(engine::Touch* touch) {
    ArcSlider* c = control();
    return c ? c->ccTouchBegan(touch) : false;
}

void GuideArcSliderEvent::ccTouchMoved(engine::Touch* touch) {
    if (ArcSlider* c = control()) c->ccTouchMoved(touch);
}

void GuideArcSliderEvent::ccTouchEnded(engine::Touch* touch) {
    ArcSlider* c = control();
    if (!c) return;
    // The value itself stays the same; the call is made for its notification.
    c->setValue(c->getValue(), true);
    // The drag callback may have removed the slider.
    if ((c = control())) c->ccTouchEnded(touch);
}

engine::Rect2 GuideArcSliderEvent::getRect() {
    ArcSlider* c = control();
    if (!c) return engine::Rect2();
    const engine::Size2& s = c->getContentSize();
    return worldRect(c, engine::Rect2(0, 0, s.width, s.height));
}

void GuideArcSliderEvent::runAction(engine::Action* action) {
    runHighlight(control(), action);
}

void GuideArcSliderEvent::stopAllActions() {
    if (ArcSlider* c = control()) c->stopActionByTag(kHighlightTag);
}

bool GuideArcSliderEvent::isTouchEnabled() {
    ArcSlider* c = control();
    return c ? c->isTouchable() : true;
}
