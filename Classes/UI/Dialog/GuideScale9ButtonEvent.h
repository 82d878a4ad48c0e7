// Tutorial target adapter for a scale-9 button (SScale9Button); its rectangle is centred on the origin. Without a live
// control: no touch, every touch inside, an empty rectangle, no highlight.
#pragma once

#include "UI/Dialog/GuideEvent.h"
#include "engine/Object.h"

class SScale9Button;

class GuideScale9ButtonEvent : public GuideEvent {
public:
    GuideScale9ButtonEvent(SScale9Button* control, int parentLevel);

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
    SScale9Button* control();

    engine::WeakRef<SScale9Button> m_control;
    int m_parentLevel;
};
