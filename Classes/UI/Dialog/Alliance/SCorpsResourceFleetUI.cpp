/*
 * Opens the dialog and passes one star's data down to both pages. The values are also kept here,
 * because a page reads them back from the current dialog each time it is shown.
 */
#include "UI/Dialog/Alliance/SCorpsResourceFleetUI.h"

#include "Common/Controls/SScale9RadioButtonList.h"
#include "UI/Dialog/Alliance/SCorpsResourceCallHomePage.h"
#include "UI/Dialog/Alliance/SCorpsResourceDefendPage.h"
#include "UI/Main/MainUICtrl.h"

SCorpsResourceFleetUI::SCorpsResourceFleetUI() : SDialogBase(kLayout, kPriority) {}

SCorpsResourceFleetUI::~SCorpsResourceFleetUI() = default;

void SCorpsResourceFleetUI::show(int page, int64_t starId, int fleetLimit, int starIndex) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType, true);
    // The current dialog is asked for again, since the calls above change it; the cast guards
    // against another dialog being current.
    if (SCorpsResourceFleetUI* dialog = dynamic_cast<SCorpsResourceFleetUI*>(hud->getCurrentDialog()))
        dialog->setType(page, starId, fleetLimit, starIndex);
}

void SCorpsResourceFleetUI::setType(int page, int64_t starId, int fleetLimit, int starIndex) {
    // Stored before the pages and tabs are touched, so a page shown from here on reads the new
    // star.
    m_starId = starId;
    m_fleetLimit = fleetLimit;
    m_starIndex = starIndex;
    if (m_callHome) m_callHome->setInfo(starId, fleetLimit, starIndex);
    if (m_defend) m_defend->setInfo(starId, fleetLimit, starIndex);
    if (m_tabs) m_tabs->setSelectedID(page, false);
}

void SCorpsResourceFleetUI::afterInit() {
    FindControl(&m_tabs, "2");
    FindControl(&m_callHome, "4/2");
    FindControl(&m_defend, "4/1");
}
