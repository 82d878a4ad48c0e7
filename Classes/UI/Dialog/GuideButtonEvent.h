// Tutorial target adapter for a sprite button (SButton). Without a live
// control: no touch, every touch inside, an empty rectangle, no highlight.
#pragma once

#include "UI/Dialog/GuideEvent.h"
#include "engine/Object.h"

class SButton;

class GuideButtonEvent : public GuideEvent {
public:
    GuideButtonEvent(SButton* control, int parentLevel);

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    bool touchInFrameRect(engine::Touch* touch) override;
    engine::Rect2 getRect() override;
    void runAction(engine::Action* action) override;
    void stopAllActions() override;
    bool isTouchEnabled() override;
    engine::Node* getNode() override;
    int isDrawParent() override { return m_parentLevel; }

private:
    SButton* control();

    engine::WeakRef<SButton> m_control;
    int m_parentLevel;
};
