// Tutorial target adapter for an overlay sprite button (CMButton). Without a live
// control: no touch, every touch inside, an empty rectangle, no highlight.
#pragma once

#include "UI/Dialog/Guide/GuideButtonEventBase.h"

class GuideCMButtonEvent : public GuideButtonEventBase<CMButton> {
public:
    GuideCMButtonEvent(CMButton* control, int parentLevel);

    engine::Rect2 getRect() override;
};
