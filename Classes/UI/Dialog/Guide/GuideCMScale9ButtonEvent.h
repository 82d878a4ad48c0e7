// Tutorial target adapter for an overlay scale-9 button (CMScale9Button). Without a live
// control: no touch, every touch inside, an empty rectangle, no highlight.
#pragma once

#include "UI/Dialog/Guide/GuideButtonEventBase.h"

class GuideCMScale9ButtonEvent : public GuideButtonEventBase<CMScale9Button> {
public:
    GuideCMScale9ButtonEvent(CMScale9Button* control, int parentLevel);

    engine::Rect2 getRect() override;
};
