// Tutorial target adapter for a building on the home or space-port map
// (Kv2Build): a touch that ends on the building selects it on the map of
// the current main view. It has no highlight.
#pragma once

#include "UI/Dialog/Guide/GuideControlEvent.h"

class Kv2Build;

class GuideKv2BuildEvent : public GuideControlEvent {
public:
    GuideKv2BuildEvent(Kv2Build* control, int parentLevel);

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    bool touchInFrameRect(engine::Touch* touch) override;
    engine::Rect2 getRect() override;
    void runAction(engine::Action*) override {}
    void stopAllActions() override {}
    bool isTouchEnabled() override { return true; }

private:
    Kv2Build* control();
};
