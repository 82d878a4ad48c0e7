/*
 * Gives the shared button adapter a rectangle suited to a button whose origin is its centre.
 */
#include "UI/Dialog/Guide/GuideScale9ButtonEvent.h"

#include "Common/Controls/SScale9Button.h"

GuideScale9ButtonEvent::GuideScale9ButtonEvent(SScale9Button* control, int parentLevel)
    : GuideButtonEventBase<SScale9Button>(control, parentLevel) {}

engine::Rect2 GuideScale9ButtonEvent::getRect() {
    SScale9Button* c = control();
    if (!c) return engine::Rect2();
    // A 200 x 80 button gives (-100, -40, 200, 80) before worldRect converts it.
    return worldRect(c, engine::Rect2(-c->getContentSize().width / 2, -c->getContentSize().height / 2,
                                      c->getContentSize().width, c->getContentSize().height));
}
