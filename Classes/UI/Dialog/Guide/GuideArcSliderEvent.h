// Tutorial target adapter for the arc number slider (ArcSlider): every touch
// end counts as inside, and before the slider's own end its value is set
// again with notification, so its drag callback fires.
#pragma once

#include "UI/Dialog/Guide/GuideControlEvent.h"

class ArcSlider;

class GuideArcSliderEvent : public GuideControlEvent {
public:
    GuideArcSliderEvent(ArcSlider* control, int parentLevel);

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    bool touchInFrameRect(engine::Touch*) override { return true; }
    engine::Rect2 getRect() override;
    void runAction(engine::Action* action) override;
    void stopAllActions() override;
    bool isTouchEnabled() override;

private:
    ArcSlider* control();
};
