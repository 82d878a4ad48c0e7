// The SP timer pop-up: the small panel the HUD's SP timer button opens
// below itself (tag 119 on the button). The home map's touch removes it.
// Main thread only.
#pragma once

#include "engine/Node.h"

class SSPTime : public engine::Node {
public:
    static constexpr float kWidth = 220.f;
    static constexpr float kHeight = 150.f;

    // Autoreleased.
    static SSPTime* createSP();

private:
    SSPTime() = default;
    ~SSPTime() override = default;
};
