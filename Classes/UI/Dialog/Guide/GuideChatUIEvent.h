// Tutorial target adapter for the chat strip (ChatUI); its rectangle is
// measured at the strip's own scale 1. It has no highlight.
#pragma once

#include "UI/Dialog/Guide/GuideControlEvent.h"

class ChatUI;

class GuideChatUIEvent : public GuideControlEvent {
public:
    GuideChatUIEvent(ChatUI* control, int parentLevel);

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    bool touchInFrameRect(engine::Touch* touch) override;
    engine::Rect2 getRect() override;
    void runAction(engine::Action*) override {}
    void stopAllActions() override {}
    bool isTouchEnabled() override { return true; }

private:
    ChatUI* control();
};
