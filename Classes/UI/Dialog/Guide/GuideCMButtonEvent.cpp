/*
 * Supplies the overlay sprite button's rectangle from its touch frame in world space; everything
 * else comes from the base.
 */
#include "UI/Dialog/Guide/GuideCMButtonEvent.h"

#include "Common/Controls/CMButton.h"

GuideCMButtonEvent::GuideCMButtonEvent(CMButton* control, int parentLevel)
    : GuideButtonEventBase<CMButton>(control, parentLevel) {}

engine::Rect2 GuideCMButtonEvent::getRect() {
    CMButton* c = control();
    if (!c) return engine::Rect2();
    return worldRect(c, c->frameRectForTouch());
}
