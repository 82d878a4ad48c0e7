/*
 * Passes tutorial touches to the chat strip and leaves the inside test to the strip's own display
 * rectangle.
 */
#include "UI/Dialog/Guide/GuideChatUIEvent.h"

#include "UI/Chat/ChatUI.h"

GuideChatUIEvent::GuideChatUIEvent(ChatUI* control, int parentLevel)
    : GuideControlEvent(control, parentLevel) {}

ChatUI* GuideChatUIEvent::control() {
    return static_cast<ChatUI*>(runningControl());
}

bool GuideChatUIEvent::ccTouchBegan(engine::Touch* touch) {
    ChatUI* c = control();
    return c ? c->ccTouchBegan(touch) : false;
}

void GuideChatUIEvent::ccTouchEnded(engine::Touch* touch) {
    if (ChatUI* c = control()) c->ccTouchEnded(touch);
}

bool GuideChatUIEvent::touchInFrameRect(engine::Touch* touch) {
    ChatUI* c = control();
    return c ? c->isInDispRect(touch) : true;
}

engine::Rect2 GuideChatUIEvent::getRect() {
    ChatUI* c = control();
    if (!c) return engine::Rect2();
    const float sx = c->getScaleX();
    const float sy = c->getScaleY();
    // The world transform includes the node's own scale, so it is set to 1 for the measurement:
    // under unscaled ancestors a 200 x 50 strip at scale 0.5 reports 200 x 50, not 100 x 25. Both
    // axes are saved and restored separately, as they may differ.
    c->setScale(1.f);
    const engine::Size2& s = c->getContentSize();
    const engine::Rect2 rect = worldRect(c, engine::Rect2(0, 0, s.width, s.height));
    c->setScaleX(sx);
    c->setScaleY(sy);
    return rect;
}
