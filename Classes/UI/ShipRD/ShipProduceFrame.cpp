#include "UI/ShipRD/ShipProduceFrame.h"

#include "UI/ShipRD/ShipRDCenterFrame.h"

ShipProduceFrame::ShipProduceFrame() : SDialogBase(kLayout, kPriority) {}

ShipProduceFrame::~ShipProduceFrame() = default;

int ShipProduceFrame::getPrevBlueprintId(int blueprintId) const {
    return ShipRDCenterFrame::neighbourIn(m_order, blueprintId, -1);
}

int ShipProduceFrame::getNextBlueprintId(int blueprintId) const {
    return ShipRDCenterFrame::neighbourIn(m_order, blueprintId, 1);
}
