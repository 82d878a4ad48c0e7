/*
 * Supplies the overlay scale-9 button's rectangle, taken from its whole content size at origin (0,
 * 0) rather than from a touch frame.
 */
#include "UI/Dialog/Guide/GuideCMScale9ButtonEvent.h"

#include "Common/Controls/CMScale9Button.h"

GuideCMScale9ButtonEvent::GuideCMScale9ButtonEvent(CMScale9Button* control, int parentLevel)
    : GuideButtonEventBase<CMScale9Button>(control, parentLevel) {}

engine::Rect2 GuideCMScale9ButtonEvent::getRect() {
    CMScale9Button* c = control();
    if (!c) return engine::Rect2();
    return worldRect(c, engine::Rect2(0, 0, c->getContentSize().width, c->getContentSize().height));
}
