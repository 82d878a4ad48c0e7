/*
 * Lists the player's stationed fleets for a star and requests the return of the selected ones.
 * setInfo rebuilds the rows and the count that countBase() reports; Fight sends one request per
 * selected id and closes the page.
 */
#include "UI/Dialog/Alliance/SCorpsResourceCallHomePage.h"

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsResourceFleetItem.h"
#include "UI/Main/MainUICtrl.h"

SCorpsResourceCallHomePage::SCorpsResourceCallHomePage(int priority)
    : SCorpsResourceFleetPage(kLayout, priority, {"1372", "1329"}) {}

void SCorpsResourceCallHomePage::setInfo(int64_t starId, int, int starIndex) {
    if (!resetRows(starId, starIndex)) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_JUMPGALAXYSHIP(-1, starId, 1);
    m_listed = 0;
    // The loop reads the map as it stands now, without waiting for the reply to the request above.
    // Only rows really added are counted, so m_listed must be final before refreshCount().
    for (const auto& entry : PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetGlaxyShipInfo()) {
        if (entry.second.owner != kStationed) continue;
        SCorpsResourceFleetItem* row = addRow(ZurEvadi::atoi64(entry.first));
        if (!row) continue;
        row->setInfo(entry.second);
        ++m_listed;
    }
    refreshCount();
}

void SCorpsResourceCallHomePage::Fight() {
    // Ids, star and text go into locals first, so nothing after changeBackDialog() reads a member
    // of the page.
    const std::vector<int64_t> ids = m_selectedIds;
    const int64_t starId = m_starId;
    const char* name = SourceCtrl::shareSourceCtrl()->getResStarName(m_starIndex);
    const std::string text =
        ZurEvadi::stringWithFormat(CCLocalizedString("SCorpsResourceCallHomePage_0"), name ? name : "");
    for (int64_t id : ids) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FROMRESOURCESTARTOHOME(starId, id);
    MainUICtrl::shareMainUICtrl()->changeBackDialog();
    if (!ids.empty()) Alert::getInstance()->show(text.c_str(), 3.5f);
}

engine::Node* SCorpsResourceCallHomePageFactory::createControl(int priority, AttributeMap&) {
    SCorpsResourceCallHomePage* node = new SCorpsResourceCallHomePage(priority);
    // A failed init gives up the reference that new created; otherwise the autorelease pool takes
    // it over.
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
