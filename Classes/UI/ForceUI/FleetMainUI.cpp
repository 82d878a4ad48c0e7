#include "UI/ForceUI/FleetMainUI.h"

#include "UI/ForceUI/FleetChooseCommander.h"

FleetMainUI::FleetMainUI() : SDialogBase(kLayout, kPriority) {}

FleetMainUI::~FleetMainUI() = default;

void FleetMainUI::afterInit() {
    m_choosePage = FleetChooseCommander::create();
    addChild(m_choosePage);
}
