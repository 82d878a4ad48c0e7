// The ship research centre (dialog type 81, "ShipRDCenterFrame.xml",
// priority -77); so far its frame and the blueprint order that the model
// viewer above it steps through (set by its owner). Main thread only.
#pragma once

#include <vector>

#include "UI/Dialog/SDialogBase.h"

class ShipRDCenterFrame : public SDialogBase {
public:
    static constexpr int kDialogType = 81;
    static constexpr int kPriority = -77;
    static constexpr const char* kLayout = "ShipRDCenterFrame.xml";

    ShipRDCenterFrame();
    ~ShipRDCenterFrame() override;

    // The blueprints that can be researched, in list order.
    void setBlueprintOrder(const std::vector<int>& ids) { m_order = ids; }
    const std::vector<int>& getBlueprintOrder() const { return m_order; }
    // The neighbours of a blueprint in that order; -1 at the ends or for an
    // id not in it.
    int getPrevBlueprintId(int blueprintId) const;
    int getNextBlueprintId(int blueprintId) const;

    // The neighbour before (step -1) or after (step 1) an id in a list; -1
    // when there is none.
    static int neighbourIn(const std::vector<int>& ids, int blueprintId, int step);

private:
    std::vector<int> m_order;
};
