/*
 * Shows the battle selection dialog with its three tabs and opens the one that holds the wanted
 * instance. show stores the requested id in the shared instance data before the dialog is built;
 * afterInit reads it back, finds the matching tab in the static tables or the activity file, and
 * switches to it. onExit clears the request. Tab numbers run from 1 to 3 and serve both as toggle
 * index and as page tag.
 */
#include "UI/Battle/SBattleSelectUI.h"

#include <cstdlib>
#include <string>

#include <tinyxml.h>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/FightInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/BattleHub/SBattleUIActivityPage.h"
#include "UI/Dialog/BattleHub/SBattleUIInstancePage.h"
#include "UI/Dialog/BattleHub/SBattleUIRestrictedPage.h"
#include "UI/Main/MainUICtrl.h"

namespace {

const char* kActivityFile = "xml/base/InstanceActivity.xml";
// Tags of the tab buttons in the layout's list, in the order of the pages: the button at i opens
// page i + 1.
const int kTabTags[3] = {1001, 1002, 1003};

CEctypeInfoCtrl* ectypes() { return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetEctypeInfoCtrl(); }

}  // namespace

// The last request and the number of requests that got through, kept apart from the shared
// instance data; resetRequests sets them back.
int SBattleSelectUI::s_id = -1;
bool SBattleSelectUI::s_arrow = false;
int SBattleSelectUI::s_count = 0;

void SBattleSelectUI::show(int id, bool pushBack, bool arrow, bool cleanup) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // A player in a space fight is turned away with a message, except while visiting. Nothing is
    // stored or counted then.
    if (!GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting && hub->GetFightInfoCtrl()->isSpaceFighting()) {
        Alert::getInstance()->show(CCLocalizedString("BattleTXT24", "BattleTXT24"), kToastSeconds);
        return;
    }
    CEctypeInfoCtrl* info = hub->GetEctypeInfoCtrl();
    // A negative id means no particular instance and leaves an earlier request standing. The arrow
    // flag is stored either way.
    if (id >= 0) {
        info->setShowEctypeId(id);
        s_id = id;
    }
    info->setShowEctypeArrow(arrow);
    s_arrow = arrow;
    ++s_count;
    MainUICtrl* ui = MainUICtrl::shareMainUICtrl();
    // The request has to be stored by now, as the new dialog reads it while being set up. An open
    // dialog is replaced; otherwise this one is shown afresh.
    if (ui->getCurrentDialog())
        ui->changeDialog(kDialogType, pushBack, cleanup);
    else
        ui->showDialog(kDialogType, true);
}

void SBattleSelectUI::resetRequests() {
    s_id = -1;
    s_arrow = false;
    s_count = 0;
}

SBattleSelectUI::SBattleSelectUI() : SDialogBase(kLayout, kTouchPriority, true) {}

SBattleSelectUI::~SBattleSelectUI() = default;

void SBattleSelectUI::afterInit() {
    SDialogBase::afterInit();
    // The title bar with its close stands above the pages; the dialog's
    // backdrop "8" lies under them.
    if (auto* bar = dynamic_cast<SDialogBack*>(FindControl("1")))
        if (bar->getBackground()) bar->getBackground()->setVisible(false);
    SScale9ButtonList* list = nullptr;
    FindControl(&list, "12");
    for (int i = 0; i < 3; ++i) {
        // A missing list or a button of another type leaves null here. The dialog still opens, and
        // the later loops skip that tab.
        m_tabs[i] = list ? dynamic_cast<SScale9ToggleButton*>(list->GetButtonByTag(kTabTags[i])) : nullptr;
        if (!m_tabs[i]) {
            engine::Log::print("SBattleSelectUI::afterInit() assertion failed: tab %d missing", kTabTags[i]);
            continue;
        }
        m_tabs[i]->setTapFunc(this, ENGINE_CALLND(SBattleSelectUI::onChangeView));
        m_tabs[i]->setToggleIndex(0);
    }
    FindControl(&m_instancePage, "13/1");
    FindControl(&m_restrictedPage, "13/2");
    FindControl(&m_activityPage, "13/3");
    CEctypeInfoCtrl* info = ectypes();
    // The requested instance comes first, then the last one played. If both are negative,
    // setShowEctypeInfo picks the instance tab.
    setShowEctypeInfo(info->getShowEctypeId() >= 0 ? info->getShowEctypeId() : info->getLastEctypeId());
    // Comes last, as it needs the tabs found above and the number just chosen.
    setToggleIndex(m_tabToOpen);
}

void SBattleSelectUI::onEnter() {
    SDialogBase::onEnter();
    AudioPlayer::getInstance()->play(42);
}

void SBattleSelectUI::onExit() {
    AudioPlayer::getInstance()->play(41);
    SDialogBase::onExit();
    CEctypeInfoCtrl* info = ectypes();
    // The request is good for one showing; without this the next opening would return to the same
    // instance instead of the last one.
    if (info->getShowEctypeId() >= 0) info->setShowEctypeId(-1);
}

void SBattleSelectUI::onShowActionEnd() { SDialogBase::onShowActionEnd(); }

// Tells whether the activity file lists the instance under one of its activities. The file is read
// and parsed on each call, which is why setShowEctypeInfo asks the tables first.
bool SBattleSelectUI::activityListsInstance(int id) {
    unsigned long length = 0;
    char* data = SourceCtrl::shareSourceCtrl()->getCachePackFile(kActivityFile, &length);
    // Copied with its length, because the parser needs a terminated string and the raw buffer need
    // not be one. The buffer is freed right after; a null one gives empty text.
    const std::string text = data ? std::string(data, length) : std::string();
    delete[] data;
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    if (document.Error()) {
        engine::Log::print("LoadXml Failure %s \n%d", kActivityFile, document.ErrorId());
        return false;
    }
    const TiXmlElement* root = document.RootElement();
    if (!root) return false;
    for (const TiXmlElement* activity = root->FirstChildElement(); activity;
         activity = activity->NextSiblingElement()) {
        const TiXmlElement* instance = activity->FirstChildElement();
        // An activity with no entries ends the whole search, so activities after it are not looked
        // at.
        if (!instance) {
            engine::Log::print("SBattleSelectUI::setShowEctypeInfo() assertion failed: Ectype not find");
            return false;
        }
        for (; instance; instance = instance->NextSiblingElement()) {
            const char* ectype = instance->Attribute("EctypeID");
            // Entries without the attribute are skipped; the first match ends both loops.
            if (ectype && std::atoi(ectype) == id) return true;
        }
    }
    return false;
}

void SBattleSelectUI::setShowEctypeInfo(int id) {
    if (id < 0) {
        m_tabToOpen = kInstanceTab;
        return;
    }
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // The first table that knows the id wins, so an id found in both opens the instance tab. An id
    // found nowhere leaves m_tabToOpen as it was.
    if (source->hasPropertyMap(StaticTableSlot::Instance, id))
        m_tabToOpen = kInstanceTab;
    else if (source->hasPropertyMap(StaticTableSlot::InstanceChallenge, id))
        m_tabToOpen = kRestrictedTab;
    else if (activityListsInstance(id))
        m_tabToOpen = kActivityTab;
}

void SBattleSelectUI::setToggleIndex(int index) {
    // Numbers outside 1 to 3 change nothing, so the tab now showing stays.
    if (index < kInstanceTab || index > kActivityTab) return;
    // Each tab is set, not just the new one, so exactly one stays lit: index 2 gives 0, 1, 0 and
    // shows only the page with tag 2.
    for (int i = 0; i < 3; ++i)
        if (m_tabs[i]) m_tabs[i]->setToggleIndex(i + 1 == index ? 1 : 0);
    engine::Node* container = FindControl("13");
    if (!container) return;
    for (int tag = 1; tag <= 3; ++tag)
        if (engine::Node* page = container->getChildByTag(tag)) page->setVisible(tag == index);
}

void SBattleSelectUI::onChangeView(engine::Node* sender, void*) {
    // A missing tab is null in the array, so without the null test a null sender would match it.
    for (int i = 0; i < 3; ++i)
        if (sender != nullptr && sender == m_tabs[i]) setToggleIndex(i + 1);
}

void SBattleSelectUI::setInstanceItemArrowVisible(int id, bool) {
    // Only the id is used; the flag is not read. The activity sub-page is hidden in the same step.
    if (m_instancePage) m_instancePage->selectItem(id);
    if (m_activityPage) m_activityPage->setSubPageVisible(false);
}
