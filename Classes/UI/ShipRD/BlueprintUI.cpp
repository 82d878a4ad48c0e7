/*
 * Lists the ship body or module designs of the chosen group that can still be learnt or upgraded,
 * one row per design group. The main tab sets m_showType and the sub-tab sets m_group; each change
 * ends in loadRows, which empties the list and rebuilds it from the static tables and the player's
 * learnt ids. An upgrade notice takes a finished row out in place, without a rebuild.
 */
#include "UI/ShipRD/BlueprintUI.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/ShipRD/ModuleBlueUIItem.h"
#include "UI/ShipRD/SShipBlueUIItem.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {

constexpr const char* kUpgradeComplete = "1370";

int readInt(const PropertyMap& row, const char* name) {
    auto it = row.find(name);
    return it == row.end() ? 0 : BaseXMLReader::readInt(it->second.c_str());
}

// The design rows of one group tab in ascending id: id -> row.
std::vector<std::pair<int, PropertyMap*>> designsOf(bool body, int group) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    std::vector<std::pair<int, PropertyMap*>> out;
    if (body || group != BlueprintUI::kAssistGroup) {
        const unsigned slot = body ? StaticTableSlot::ShipBody : StaticTableSlot::ShipPart;
        for (const auto& design : source->GetAllSecondProperty(slot, body ? group - 1 : group))
            if (design.second) out.push_back(design);
        return out;
    }
    FirstPropertyMap& kinds = source->GetAllFirstProperty(StaticTableSlot::ShipPart);
    for (const auto& kind : kinds) {
        if (kind.second == nullptr || readInt(*kind.second, "Type") != BlueprintUI::kAssistType) continue;
        for (const auto& design : source->GetAllSecondProperty(StaticTableSlot::ShipPart, kind.first))
            if (design.second) out.push_back(design);
    }
    return out;
}

}  // namespace

// Observes from construction to destruction, not just while on screen, so a notice can arrive when
// the lists have not been looked up. That is why onUproidComplete tests m_rows.
BlueprintUI::BlueprintUI() : SDialogBase("BlueprintUI.xml", kPriority) {
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(BlueprintUI::onUproidComplete), kUpgradeComplete);
}

BlueprintUI::~BlueprintUI() {
    engine::Notifier::get().removeObserver(this, kUpgradeComplete);
}

void BlueprintUI::show(BlueType type, int unused) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->changeDialog(kDialogType, true, false);
    // The cast guards against the main UI having some other dialog current, or none, after the
    // change.
    if (BlueprintUI* dialog = dynamic_cast<BlueprintUI*>(hud->getCurrentDialog())) dialog->setShowType(type, unused);
}

// Looks the controls up itself, so it does not depend on onEnter having run. The tab's click
// handler is then called directly to switch the sub-tabs and load the rows.
void BlueprintUI::setShowType(BlueType type, int) {
    m_showType = type;
    lookUpLists();
    if (m_mainTabs == nullptr) return;
    m_mainTabs->setSelectedID(type, false);
    if (SScale9Button* tab = m_mainTabs->GetButtonByTag(type)) onItemClick(tab, nullptr);
}

void BlueprintUI::afterInit() {
    SDialogBase::afterInit();
}

void BlueprintUI::lookUpLists() {
    FindControl(&m_mainTabs, "4");
    FindControl(&m_shipTabs, "5");
    FindControl(&m_moduleTabs, "6");
    FindControl(&m_rows, "7");
}

void BlueprintUI::onEnter() {
    SDialogBase::onEnter();
    lookUpLists();
    if (m_mainTabs) m_mainTabs->setCallback(this, ENGINE_CALLND(BlueprintUI::onItemClick));
    if (m_shipTabs) m_shipTabs->setCallback(this, ENGINE_CALLND(BlueprintUI::onSecItemClick));
    if (m_moduleTabs) m_moduleTabs->setCallback(this, ENGINE_CALLND(BlueprintUI::onSecItemClick));
    loadSelectItems();
}

void BlueprintUI::loadSelectItems() {
    if (m_showType == kShipBody)
        loadShipItems(m_group);
    else if (m_showType == kModule)
        loadModulitems(m_group);
}

// Switches between the two sub-tab bars. The group is taken from the newly shown bar before
// loading, because a group number from the other bar means something else here.
void BlueprintUI::onItemClick(engine::Node* sender, void*) {
    if (sender == nullptr) return;
    m_showType = sender->getTag();
    if (m_showType == kShipBody) {
        if (m_shipTabs) m_shipTabs->setVisible(true);
        if (m_moduleTabs) m_moduleTabs->setVisible(false);
        if (m_shipTabs) m_group = m_shipTabs->getDefaultSelectedID();
    } else if (m_showType == kModule) {
        if (m_shipTabs) m_shipTabs->setVisible(false);
        if (m_moduleTabs) m_moduleTabs->setVisible(true);
        if (m_moduleTabs) m_group = m_moduleTabs->getDefaultSelectedID();
    }
    loadSelectItems();
}

// A tap on the group already shown is ignored, which saves a rebuild of the list.
void BlueprintUI::onSecItemClick(engine::Node* sender, void*) {
    if (sender == nullptr || sender->getTag() == m_group) return;
    m_group = sender->getTag();
    loadSelectItems();
}

void BlueprintUI::loadShipItems(int group) {
    if (group - 1 < 0 || group - 1 > 3)
        engine::Log::print("Assert failed: BlueprintUI::loadShipItems() line 138, group %d", group);
    loadRows(true, group);
}

void BlueprintUI::loadModulitems(int group) {
    loadRows(false, group);
}

// Each design group is entered through its level 1 row, then shown at the highest level the player
// has learnt. If levels 1 and 2 of a group are learnt, the level 2 row is displayed. An unlearnt
// group shows its level 1 row.
void BlueprintUI::loadRows(bool body, int group) {
    if (m_rows == nullptr) return;
    m_rows->removeAllButton();
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    const std::vector<int32_t> learnt = body ? ships->GetBodyInfo() : ships->GetPartInfo();
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const unsigned slot = body ? StaticTableSlot::ShipBody : StaticTableSlot::ShipPart;
    for (const auto& design : designsOf(body, group)) {
        const PropertyMap* shown = design.second;
        // Rows above level 1 are skipped here because the learnt ids bring them in below; without
        // this a group would appear once per level.
        if (readInt(*shown, "GroupLV") != 1) continue;
        if (BaseXMLReader::HasProps(*shown, "Disable") && readInt(*shown, "Disable") == 1) continue;
        int shownId = design.first;
        bool isLearnt = false;
        const std::string groupId = shown->count("GroupID") ? shown->at("GroupID") : std::string();
        for (int32_t id : learnt) {
            const PropertyMap& row = source->FindPropertyMapBySecond(slot, id);
            if (row.empty()) continue;  // no design row for a learnt id
            auto g = row.find("GroupID");
            if (g == row.end() || g->second != groupId) continue;
            isLearnt = true;
            // Compares with the row chosen so far, not with level 1, so the highest learnt level
            // wins in whatever order the ids come. `shown` is used after this loop, so the
            // looked-up row must live in the table and not be a temporary.
            if (readInt(row, "GroupLV") > readInt(*shown, "GroupLV")) {
                shown = &row;
                shownId = id;
            }
        }
        // A group at its top level has nothing left to upgrade, so a learnt level of 5 with
        // "MaxLV" 5 gets no row.
        if (readInt(*shown, "GroupLV") == readInt(*shown, "MaxLV")) continue;
        const std::map<std::string, std::string> attributes(shown->begin(), shown->end());
        SBlueUIItemBase* row = body ? static_cast<SBlueUIItemBase*>(SShipBlueUIItem::create(attributes))
                                    : static_cast<SBlueUIItemBase*>(ModuleBlueUIItem::create(attributes));
        if (row == nullptr) continue;
        row->setLearnt(isLearnt);
        row->setDesignId(shownId);
        m_rows->addButton(row, true, nullptr, nullptr, m_rows->count());
    }
}

void BlueprintUI::onUproidComplete(engine::Object* message) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    const int length = msg ? msg->GetMsgLength() : -1;
    // The design id fills bytes 4 to 7 and the kind is byte 8, so nine bytes are the least that
    // can be read.
    if (msg == nullptr || msg->getMsgData() == nullptr || length < 9) {
        engine::Log::print("BlueprintUI::onUproidComplete() short record (%d bytes), ignored", length);
        return;
    }
    const char* bytes = msg->getMsgData();
    int32_t id = 0;
    std::memcpy(&id, bytes + 4, sizeof(id));
    const int kind = static_cast<int8_t>(bytes[8]);
    // Kind 0 is a body and kind 1 a module. A notice for the tab not on show is dropped, as that
    // tab's rows are rebuilt from the learnt ids when it is opened.
    const bool body = kind == 0 && m_showType == kShipBody;
    if (!body && !(kind == 1 && m_showType == kModule)) return;
    if (m_rows == nullptr) return;
    for (SScale9Button* button : m_rows->getButtons()) {
        SBlueUIItemBase* row = dynamic_cast<SBlueUIItemBase*>(button);
        if (row == nullptr || row->getID() != id || row->getLv() != 2) continue;
        m_rows->removeButton(row, true);
        engine::Log::print("erae item %d=====", id);
        // The loop must stop here, because the removal changes the list of buttons it is walking.
        break;
    }
    // Closes the gap left by the removed row.
    m_rows->updateAllButtonPos();
}
