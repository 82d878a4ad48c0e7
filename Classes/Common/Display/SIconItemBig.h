// SIconItemBig: the big form of SIconItem, 156 x 156 points, layout
// "SIconItemBig.xml"; the icon is drawn at 0.9375 (instance stars at 0.6).
#pragma once

#include "Common/Display/SIconItem.h"

class SIconItemBig : public SIconItem {
public:
    static constexpr float kSize = 156.f;
    static constexpr float kIconScale = 0.9375f;
    static constexpr float kStarIconScale = 0.6f;

    explicit SIconItemBig(int priority);
    // Autoreleased.
    static SIconItemBig* create(int priority);

    void loadImageCallback(engine::Object* object) override;
};
