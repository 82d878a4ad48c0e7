#include "UI/ShipRD/SScienceDialog.h"

SScienceDialog::SScienceDialog() : SDialogBase("SScienceDialog.xml", -75) {}

bool SScienceDialog::setContent(unsigned int tab) {
    m_tab = static_cast<int>(tab);
    return true;
}

void SScienceDialog::setContentByTechId(int techId) {
    m_techId = techId;
}
