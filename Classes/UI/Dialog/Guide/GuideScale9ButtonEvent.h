// Tutorial target adapter for a scale-9 button (SScale9Button); its rectangle is centred on the origin.
// Without a live control: no touch, every touch inside, an empty rectangle, no highlight.
#pragma once

#include "UI/Dialog/Guide/GuideButtonEventBase.h"

class GuideScale9ButtonEvent : public GuideButtonEventBase<SScale9Button> {
public:
    GuideScale9ButtonEvent(SScale9Button* control, int parentLevel);

    engine::Rect2 getRect() override;
};
