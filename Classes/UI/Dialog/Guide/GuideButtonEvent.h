// Tutorial target adapter for a sprite button (SButton). Without a live
// control: no touch, every touch inside, an empty rectangle, no highlight.
#pragma once

#include "UI/Dialog/Guide/GuideButtonEventBase.h"

class GuideButtonEvent : public GuideButtonEventBase<SButton> {
public:
    GuideButtonEvent(SButton* control, int parentLevel);

    engine::Rect2 getRect() override;
};
