#include "UI/ShipRD/ShipRDCenterFrame.h"

ShipRDCenterFrame::ShipRDCenterFrame() : SDialogBase(kLayout, kPriority, true) {}

ShipRDCenterFrame::~ShipRDCenterFrame() = default;

int ShipRDCenterFrame::neighbourIn(const std::vector<int>& ids, int blueprintId, int step) {
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != blueprintId) continue;
        const long long j = static_cast<long long>(i) + step;
        return j >= 0 && j < static_cast<long long>(ids.size()) ? ids[static_cast<size_t>(j)] : -1;
    }
    return -1;
}

int ShipRDCenterFrame::getPrevBlueprintId(int blueprintId) const {
    return neighbourIn(m_order, blueprintId, -1);
}

int ShipRDCenterFrame::getNextBlueprintId(int blueprintId) const {
    return neighbourIn(m_order, blueprintId, 1);
}
