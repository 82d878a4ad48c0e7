/*
 * Runs a page with a pirate panel and a resource-star panel, and opens the dialogs behind them.
 * initLayout() binds the controls and sends the panel and button taps to onButtonClick(), which
 * tells them apart by comparing the sender with the stored pointers. The alliance record decides
 * what the pirate panel shows and opens. The attack marker is driven by notification 1959,
 * observed only between onShow() and onHide(), and its visibility also serves as the state that
 * picks the star list's tab.
 */
#include "UI/Dialog/Alliance/SCorpsBattlePage.h"

#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUI.h"
#include "UI/Dialog/Alliance/SCorpsStarUI.h"
#include "UI/Dialog/BattleHub/SDispatchFleetUI.h"
#include "UI/Dialog/Mall/SMallUIInfoUI.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
// The buy-item list of the pirate items.
constexpr int kPirateItemKind = 6;

CConsortiaInfoCtrl* alliance() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl();
}
}  // namespace

SCorpsBattlePage::SCorpsBattlePage(int priority) : SFileNode(kLayout, priority) {}

// Covers a page destroyed while still showing, when onHide() has not yet dropped the observer; the
// notifier must not be left with a dead target.
SCorpsBattlePage::~SCorpsBattlePage() {
    engine::Notifier::get().removeAllObservers(this);
}

// A control the layout lacks leaves its field null, so the handlers test each pointer before using
// it. Only a failure of the base class makes this return false.
bool SCorpsBattlePage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    if (FindControl(&m_piratePanel, "1/1")) {
        if (FindControl(&m_attempts, "1", m_piratePanel)) CacheLabelFormat(m_attempts);
        FindControl(&m_pirateHelp, "2", m_piratePanel);
        FindControl(&m_pirateRules, "3", m_piratePanel);
        m_eventMarker = FindControl("4", m_piratePanel);
    }
    // Searched from the page itself, so this "4" is a different control from the "4" inside either
    // panel, which is a marker.
    m_pirateRulesPanel = FindControl("4");
    if (FindControl(&m_starPanel, "2/1")) {
        FindControl(&m_starList, "2", m_starPanel);
        FindControl(&m_starRules, "3", m_starPanel);
        m_attackMarker = FindControl("4", m_starPanel);
    }
    m_starRulesPanel = FindControl("5");
    if (m_attackMarker) m_attackMarker->setVisible(false);
    m_noEventPanel = FindControl("6");
    // The panels and the buttons are of different classes, so they need two loops, though both
    // lead to the same handler.
    for (SButton* panel : {m_piratePanel, m_starPanel})
        if (panel) panel->setTapFunc(this, ENGINE_CALLND(SCorpsBattlePage::onButtonClick));
    for (CMScale9Button* button : {m_pirateHelp, m_pirateRules, m_starList, m_starRules})
        if (button) button->setTapFunc(this, ENGINE_CALLND(SCorpsBattlePage::onButtonClick));
    // Each panel's own button "9" hides it.
    for (engine::Node* panel : {m_pirateRulesPanel, m_starRulesPanel, m_noEventPanel}) {
        // Starts as null for each panel. The panel travels as the tap's data, so one
        // onPanelClose() serves all three.
        CMScale9Button* close = nullptr;
        if (panel && FindControl(&close, "9", panel))
            close->setTapFunc(this, ENGINE_CALLND(SCorpsBattlePage::onPanelClose), panel);
    }
    // A missing panel is only logged; the rest of the page still loads and works.
    if (!m_piratePanel || !m_starPanel)
        engine::Log::print("SCorpsBattlePage::initLayout() a panel of %s is missing",
                           getXmlFilePath().c_str());

    const MSG_RESP_CONSORTIAMYSELF& mine = *alliance()->GetConsortiaMyself();
    // One attempt less those used: 0 challenges shows 1, and 1 challenge shows 0. The cast keeps
    // the subtraction in signed integers.
    if (m_attempts) UpdateLabelFormat(m_attempts, 1 - static_cast<int>(mine.pirateChallenges));
    // A galaxy id of -1 stands for no running event; onButtonClick() makes the same test.
    if (m_eventMarker) m_eventMarker->setVisible(mine.pirateGalaxyId != -1);
    alliance()->SetShowBattleIcon(false);
    return true;
}

void SCorpsBattlePage::onShow() {
    // Hides what an earlier showing left visible, so the marker reflects only replies received
    // during this one.
    if (m_attackMarker) m_attackMarker->setVisible(false);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIA_ATTACKING_RES_STAR_INFO();
    engine::Notifier& center = engine::Notifier::get();
    // Removing first keeps a single registration if the page is shown twice without being hidden
    // between.
    center.removeObserver(this, "1959");
    center.addObserver(this, ENGINE_NOTIFY(SCorpsBattlePage::OnRequestCONSORTIA_ATTACKING_RES_STAR_INFO),
                       "1959");
}

void SCorpsBattlePage::onHide() {
    engine::Notifier::get().removeObserver(this, "1959");
}

// The arrival alone counts: the object is ignored, and a repeated notification changes nothing.
void SCorpsBattlePage::OnRequestCONSORTIA_ATTACKING_RES_STAR_INFO(engine::Object*) {
    if (m_attackMarker) m_attackMarker->setVisible(true);
}

void SCorpsBattlePage::onPanelClose(engine::Node*, void* data) {
    if (engine::Node* panel = static_cast<engine::Node*>(data)) panel->setVisible(false);
}

void SCorpsBattlePage::onButtonClick(engine::Node* sender, void*) {
    if (!sender) return;
    const MSG_RESP_CONSORTIAMYSELF& mine = *alliance()->GetConsortiaMyself();
    if (sender == m_pirateHelp) {
        SMallUIInfoUI::show(kPirateItemKind, CCLocalizedString("SBattleUILeagueMatchPage1"), false, -1);
    } else if (sender == m_pirateRules) {
        if (m_pirateRulesPanel) m_pirateRulesPanel->setVisible(true);
    } else if (sender == m_starList) {
        // Until a 1959 notification has arrived in this showing the marker is hidden, so the
        // button opens the owner tab.
        const bool attacking = m_attackMarker && m_attackMarker->isVisible();
        SCorpsResourcesUI::show(attacking ? SCorpsResourcesUI::kAttackTab : SCorpsResourcesUI::kOwnerTab,
                                true);
    } else if (sender == m_starRules) {
        if (m_starRulesPanel) m_starRulesPanel->setVisible(true);
    } else if (sender == m_piratePanel) {
        // Uses the record fetched for this tap: with an event the fleet dialog opens for its
        // member and galaxy, otherwise the no-event panel appears if the layout has one.
        if (mine.pirateGalaxyId != -1)
            SDispatchFleetUI::show(mine.pirateMemberGuid, mine.pirateGalaxyId, 0, false);
        else if (m_noEventPanel)
            m_noEventPanel->setVisible(true);
    } else if (sender == m_starPanel) {
        SCorpsStarUI::show(0, false);
    }
}

// A node whose init() fails is released here and null is returned. A good one is autoreleased, so
// the caller must retain it or add it to a parent to keep it.
engine::Node* SCorpsBattlePageFactory::createControl(int priority, AttributeMap&) {
    SCorpsBattlePage* node = new SCorpsBattlePage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
