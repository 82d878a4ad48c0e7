/*
 * Adds the touch frame, converted to world space, to the shared button adapter as the sprite
 * button's rectangle.
 */
#include "UI/Dialog/Guide/GuideButtonEvent.h"

#include "Common/Controls/SButton.h"

GuideButtonEvent::GuideButtonEvent(SButton* control, int parentLevel)
    : GuideButtonEventBase<SButton>(control, parentLevel) {}

engine::Rect2 GuideButtonEvent::getRect() {
    SButton* c = control();
    if (!c) return engine::Rect2();
    return worldRect(c, c->frameRectForTouch());
}
