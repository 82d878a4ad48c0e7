// The ship production dialog (dialog type 83, "ShipProduceFrame.xml",
// priority -75); so far its frame and the blueprint order that the model
// viewer above it steps through (set by its owner). Main thread only.
#pragma once

#include <vector>

#include "UI/Dialog/SDialogBase.h"

class ShipProduceFrame : public SDialogBase {
public:
    static constexpr int kDialogType = 83;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "ShipProduceFrame.xml";

    ShipProduceFrame();
    ~ShipProduceFrame() override;

    // The designs the viewer may step through, in list order.
    void setBlueprintOrder(const std::vector<int>& ids) { m_order = ids; }
    // The neighbours of a blueprint in that order; -1 at the ends or for an
    // id not in it.
    int getPrevBlueprintId(int blueprintId) const;
    int getNextBlueprintId(int blueprintId) const;

private:
    std::vector<int> m_order;
};
