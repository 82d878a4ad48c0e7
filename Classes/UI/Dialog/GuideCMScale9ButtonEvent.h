// Tutorial target adapter for an overlay scale-9 button (CMScale9Button). Without a live
// control: no touch, every touch inside, an empty rectangle, no highlight.
#pragma once

#include "UI/Dialog/GuideEvent.h"
#include "engine/Object.h"

class CMScale9Button;

class GuideCMScale9ButtonEvent : public GuideEvent {
public:
    GuideCMScale9ButtonEvent(CMScale9Button* control, int parentLevel);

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
    CMScale9Button* control();

    engine::WeakRef<CMScale9Button> m_control;
    int m_parentLevel;
};
