// Tutorial target adapter for the chat strip (ChatUI); its rectangle is
// measured at the strip's own scale 1. It has no highlight.
#pragma once

#include "UI/Dialog/GuideEvent.h"
#include "engine/Object.h"

class ChatUI;

class GuideChatUIEvent : public GuideEvent {
public:
    GuideChatUIEvent(ChatUI* control, int parentLevel);

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    bool touchInFrameRect(engine::Touch* touch) override;
    engine::Rect2 getRect() override;
    void runAction(engine::Action*) override {}
    void stopAllActions() override {}
    bool isTouchEnabled() override { return true; }
    engine::Node* getNode() override;
    int isDrawParent() override { return m_parentLevel; }

private:
    ChatUI* control();

    engine::WeakRef<ChatUI> m_control;
    int m_parentLevel;
};
