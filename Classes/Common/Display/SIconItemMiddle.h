// SIconItemMiddle: the middle form of SIconItem, 124 x 124 points, layout
// "SIconItemMiddle.xml"; the icon is drawn at 0.71 (instance stars at 0.45).
#pragma once

#include "Common/Display/SIconItem.h"

class SIconItemMiddle : public SIconItem {
public:
    static constexpr float kSize = 124.f;
    static constexpr float kIconScale = 0.71f;
    static constexpr float kStarIconScale = 0.45f;

    explicit SIconItemMiddle(int priority);
    // Autoreleased.
    static SIconItemMiddle* create(int priority);

    void loadImageCallback(engine::Object* object) override;
};
