// Tutorial target adapter for an overlay sprite button (CMButton). Without a live
// control: no touch, every touch inside, an empty rectangle, no highlight.
#pragma once

#include "UI/Dialog/GuideEvent.h"
#include "engine/Object.h"

class CMButton;

class GuideCMButtonEvent : public GuideEvent {
public:
    GuideCMButtonEvent(CMButton* control, int parentLevel);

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
    CMButton* control();

    engine::WeakRef<CMButton> m_control;
    int m_parentLevel;
};
