// Ship model details. show() switches to the ship model viewer (dialog type
// 82), the current dialog waiting on the back stack, and hands it the model.
#pragma once

#include <cstdint>

class SShipInfoUI {
public:
    static constexpr int kDialogType = 74;

    // `flag` is the viewer's own (its technology bonuses).
    static void show(int64_t modelId, bool flag);
};
