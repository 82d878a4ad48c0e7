#include "UI/ShipRD/ShipProduceFrame.h"

ShipProduceFrame::ShipProduceFrame() : SDialogBase(kLayout, kPriority) {}

ShipProduceFrame::~ShipProduceFrame() = default;
