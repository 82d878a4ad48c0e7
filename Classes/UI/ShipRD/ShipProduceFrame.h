// The ship production dialog (dialog type 83, "ShipProduceFrame.xml",
// priority -75); so far only its frame.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class ShipProduceFrame : public SDialogBase {
public:
    static constexpr int kDialogType = 83;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "ShipProduceFrame.xml";

    ShipProduceFrame();
    ~ShipProduceFrame() override;
};
