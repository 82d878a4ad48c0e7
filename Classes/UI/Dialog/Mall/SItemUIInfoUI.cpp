/*
 * Runs the item bag dialog: a tab picks which bag records are listed, a tapped cell fills the tip
 * panel, and the tip's buttons send delete, merge and use requests. Choosing a tab rebuilds all
 * cells from the bag, queues the fitting ones and lets a timer put them in the list one at a time.
 * The server's answers arrive as notifications and change the cells through DeleteItem and
 * AddItem. m_cells holds the cells of all tabs, m_queue those of the current tab still to be
 * loaded or loaded by the timer, and m_items those on screen; a removal has to keep the three in
 * step.
 */
#include "UI/Dialog/Mall/SItemUIInfoUI.h"

#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Dialog/Mall/SItemUIInfoUIItem.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/QuestAwardBox.h"
#include "UI/MsgBox/SEnterNumberBox.h"
#include "UI/MsgBox/SItemUseBox.h"
#include "UI/MsgBox/SMallQuickBuyBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/SortedObjectArray.h"

namespace {
// The notifications this dialog listens to. onEnter registers the same four names, so a name added
// there belongs here too, or it would stay registered after onExit.
const char* const kObserved[] = {"2601", "1060", "1056", "1099"};

// The record of an answer when it holds `need` bytes; logged and null otherwise.
template <class Record>
const Record* recordOf(engine::Object* message, const char* where) {
    // The length is tested before the bytes are read as a Record, so a truncated answer is not
    // read past its end. The result points into the message's own data and is usable only as long
    // as the message lives. A longer message is accepted.
    auto* m = dynamic_cast<SMessage*>(message);
    if (m == nullptr || m->getMsgData() == nullptr || m->GetMsgLength() < static_cast<int>(sizeof(Record))) {
        engine::Log::print("%s: short record", where);
        return nullptr;
    }
    return reinterpret_cast<const Record*>(m->getMsgData());
}

const PropertyMap& itemRow(int id) {
    return SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, id);
}
bool has(const PropertyMap& row, const char* key) {
    const char* v = BaseXMLReader::GetProps(row, key, "");
    return v != nullptr && v[0] != '\0';
}
void toast(const std::string& text) {
    Alert::getInstance()->show(text.c_str(), SItemUIInfoUI::kToastSeconds);
}
std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
// The first attribute found decides, in the order Metal, He3, Money: a row with both Metal and
// Money gives the Metal text. Null means the row carries none of them, and callers then show no
// toast.
const char* resourceKey(const PropertyMap& row) {
    if (has(row, "Metal")) return "MainUITXT24";
    if (has(row, "He3")) return "MainUITXT25";
    if (has(row, "Money")) return "MainUITXT26";
    return nullptr;
}
PropsInfoCtrl* bag() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl();
}
}  // namespace

int SItemUIInfoUI::s_page = -1;

// The extra retain keeps the cell array for the dialog's lifetime; the release in the destructor
// balances it.
SItemUIInfoUI::SItemUIInfoUI() : SDialogBase(kLayout, kPriority) {
    m_cells = engine::SortedObjectArray::create();
    m_cells->retain();
}

SItemUIInfoUI::~SItemUIInfoUI() {
    for (const char* name : kObserved) engine::Notifier::get().removeObserver(this, name);
    m_queue.clear();
    m_cells->removeAll();
    m_cells->release();
}

// The page is stored before the dialog opens, so it is kept even if opening fails. When another
// dialog is current it is changed for this one, otherwise the bag is shown directly.
void SItemUIInfoUI::show(int page) {
    s_page = page;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType);
    // Only the bag is told the page: a failed open leaves another dialog current.
    if (auto* dialog = dynamic_cast<SItemUIInfoUI*>(hud->getCurrentDialog()))
        dialog->setInfo(page);
    else
        engine::Log::print("SItemUIInfoUI::show() the item bag did not open");
}

void SItemUIInfoUI::afterInit() {
    SDialogBase::afterInit();
    if (FindControl(&m_tabs, "3") == nullptr)
        engine::Log::assertFailed("no control 3", __FILE__, "afterInit", __LINE__);
    if (FindControl(&m_items, "4/1") == nullptr)
        engine::Log::assertFailed("no control 4/1", __FILE__, "afterInit", __LINE__);
    // The tip and the buttons may be missing from the layout; their pointers are tested before
    // each use.
    m_tip = FindControl("6");
    if (m_tabs) m_tabs->setCallback(this, ENGINE_CALLND(SItemUIInfoUI::onTypeClick));
    if (m_items) m_items->setCallback(this, ENGINE_CALLND(SItemUIInfoUI::onItemClick));
    if (m_tip) m_tip->setVisible(false);
    static const char* const kButtons[] = {"6/2/1", "6/2/2", "6/2/3", "6/2/4"};
    for (int i = 0; i < 4; ++i)
        if (FindControl(&m_buttons[i], kButtons[i]))
            m_buttons[i]->setTapFunc(this, ENGINE_CALLND(SItemUIInfoUI::onItemTipButtonClick));
    // The label's text from the layout doubles as the printf format, so it has to be saved before
    // setString overwrites it.
    if (FindControl(&m_capacity, "5/2")) m_capacityFormat = m_capacity->getString();
    if (FindControl(&m_store, "5/3")) {
        m_storeFormat = m_store->getString();
        PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        // Without player info the store size is taken as 0 instead of reading the role info.
        const int store = hub->getPlayerInfo() ? hub->getPlayerRoleInfo()->consortiaPack : 0;
        m_store->setString(ZurEvadi::stringWithFormat(m_storeFormat.c_str(), store));
    }
}

void SItemUIInfoUI::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier& n = engine::Notifier::get();
    n.addObserver(this, ENGINE_NOTIFY(SItemUIInfoUI::onPlayerResourceInfoChange), "2601");
    n.addObserver(this, ENGINE_NOTIFY(SItemUIInfoUI::OnItemDelete), "1060");
    n.addObserver(this, ENGINE_NOTIFY(SItemUIInfoUI::OnItemUse), "1056");
    n.addObserver(this, ENGINE_NOTIFY(SItemUIInfoUI::OnItemMerge), "1099");
}

// Both timers and all observers are stopped here, so neither a loading step nor a server answer
// reaches the dialog after it has left the screen.
void SItemUIInfoUI::onExit() {
    SDialogBase::onExit();
    stopLoader();
    unschedule(ENGINE_TIMER(SItemUIInfoUI::updateItemInfo));
    for (const char* name : kObserved) engine::Notifier::get().removeObserver(this, name);
}

// Button tags start at 1 and the array at 0, so tag 4 is m_buttons[3]; other tags give null.
CMScale9Button* SItemUIInfoUI::getTipButton(int tag) const {
    return tag >= 1 && tag <= 4 ? m_buttons[tag - 1] : nullptr;
}

// A page without a tab falls back to tab 0. The tab handler is called directly, so choosing a page
// by code does the same work as a tap.
void SItemUIInfoUI::setInfo(int page) {
    if (m_tabs == nullptr) return;
    SScale9Button* tab = m_tabs->GetButtonByTag(page);
    if (tab == nullptr) tab = m_tabs->GetButtonByTag(0);
    if (tab != nullptr) onTypeClick(tab, nullptr);
}

// Creates a cell for one variant of a bag record and puts it in m_cells, whether or not it fits
// the current tab. It is not put on screen here: the loader or AddItem does that. Null when no
// cell could be created.
SItemUIInfoUIItem* SItemUIInfoUI::newCell(const Props& record, bool variant) {
    SItemUIInfoUIItem* cell = SItemUIInfoUIItem::create();
    if (cell == nullptr) return nullptr;
    cell->setInfo(record, variant);
    cell->setTag(record.propsId);
    m_cells->insert(cell);
    if (m_items)
        cell->setListInfo(engine::Size2(static_cast<float>(m_items->getWidth()),
                                        static_cast<float>(m_items->getHeight())),
                          m_items->getDirectory() == 0, true);
    return cell;
}

// Tab 0 shows everything; the others are shifted by one, so type 2 appears on tab 3.
bool SItemUIInfoUI::shows(const SItemUIInfoUIItem* cell) const {
    return m_tab == 0 || m_tab == cell->getType() + 1;
}

// Rebuilds the cells for a tab. The loader is stopped first, because it walks m_queue, and the
// selection is dropped before the cells it may point to are removed. m_loaded goes back to 0 here
// and not in doAsynLoadItemList, so the two belong together.
void SItemUIInfoUI::onTypeClick(engine::Node* sender, void*) {
    if (sender == nullptr) return;
    stopLoader();
    m_tab = sender->getTag();
    // The tab shown is the one marked, whether tapped or chosen by show(page).
    if (auto* radio = dynamic_cast<SScale9RadioButtonList*>(m_tabs))
        if (radio->getSelectedID() != m_tab) radio->setSelectedID(m_tab, false);
    m_selected = nullptr;
    hideTip();
    m_queue.clear();
    if (m_items) m_items->removeAllButton();
    m_cells->removeAll();
    m_loaded = 0;
    for (const auto& entry : bag()->GetBagProps()) {
        const Props& record = entry.second;
        // One record can give two cells, the variant one first. With count2 at 3 and count1 at 0
        // only the variant cell is made.
        for (bool variant : {true, false}) {
            if ((variant ? record.count2 : record.count1) <= 0) continue;
            SItemUIInfoUIItem* cell = newCell(record, variant);
            // Cells of other tabs stay in m_cells without being queued, where AddItem can still
            // find them.
            if (cell && shows(cell)) m_queue.push_back(cell);
        }
    }
    doAsynLoadItemList();
    onPlayerResourceInfoChange(nullptr);
}

// Does nothing when no loading is under way, so it can be called at any time, also by the loader
// itself.
void SItemUIInfoUI::stopLoader() {
    if (!m_loading) return;
    unschedule(ENGINE_TIMER(SItemUIInfoUI::onAsynLoadItem));
    m_loading = false;
}

void SItemUIInfoUI::doAsynLoadItemList() {
    stopLoader();
    if (m_items) m_items->removeAllButton();
    m_loading = true;
    schedule(ENGINE_TIMER(SItemUIInfoUI::onAsynLoadItem), 0.f);
}

// Each call adds one cell, which spreads the cost of a large bag. With three cells queued, three
// calls give them the indexes 0, 1 and 2, and the fourth finds nothing left and stops the timer.
void SItemUIInfoUI::onAsynLoadItem(float) {
    if (m_items == nullptr || m_loaded >= static_cast<int>(m_queue.size())) {
        stopLoader();
        return;
    }
    SItemUIInfoUIItem* cell = m_queue[m_loaded];
    m_items->addButton(cell, true, nullptr, nullptr, -1);
    cell->setVisible(true);
    cell->setIndex(m_loaded);
    ++m_loaded;
    cell->updatePos();
    // The first cell is selected as soon as it is in the list, so the tip is filled while the
    // others are still loading.
    if (m_loaded == 1) onItemClick(m_items->GetButtonAtIndex(0), nullptr);
}

void SItemUIInfoUI::hideTip() {
    if (m_tip) m_tip->setVisible(false);
}

// Moves the selection to the tapped cell and fills the tip from its props row. updateItemInfo also
// calls it with the cell already selected, to refresh the tip and the button states. A sender that
// is not an item cell changes nothing.
void SItemUIInfoUI::onItemClick(engine::Node* sender, void*) {
    auto* cell = dynamic_cast<SItemUIInfoUIItem*>(sender);
    if (cell == nullptr) return;
    if (m_selected) m_selected->setSelected(false);
    m_selected = cell;
    cell->setSelected(true);
    if (m_tip) m_tip->setVisible(true);
    const int id = cell->getPropsId();
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "6/1/1")) label->setString(BaseXMLReader::GetProps(itemRow(id), "Name", ""));
    engine::LabelTTF* info = nullptr;
    if (FindControl(&info, "6/1/3")) info->setString(SourceCtrl::shareSourceCtrl()->getItemInfo(id));
    // m_buttons[3] has tag 4, the use button, and m_buttons[2] has tag 3, the merge button.
    if (m_buttons[3]) m_buttons[3]->Enabled(cell->canUse());
    if (m_buttons[2]) m_buttons[2]->Enabled(cell->canMerge());
    SIconItem* icon = nullptr;
    if (FindControl(&icon, "6/1/2")) icon->setInfo(id, 0, cell->isVariant(), 0);
}

void SItemUIInfoUI::onItemTipClose(engine::Node*, void*) {
    hideTip();
}

// Acts on the selected cell by button tag: 1 pastes the item into the chat, 2 deletes, 3 merges
// and 4 uses. Nothing is taken off the cell here; its count changes when the server's answer
// arrives. Each of these cases returns by itself, so the lines after the switch run for other tags
// only.
void SItemUIInfoUI::onItemTipButtonClick(engine::Node* sender, void*) {
    if (m_selected == nullptr || sender == nullptr) return;
    SItemUIInfoUIItem* cell = m_selected;
    const int id = cell->getPropsId();
    const bool variant = cell->isVariant();
    const int count = cell->getCount();
    NetCtrl* net = NetCtrl::shareNetCtrl();
    switch (sender->getTag()) {
        case 2:
            // The item is remembered for the number box, because the selection may have changed by
            // the time the box reports back.
            m_boxPropsId = id;
            m_boxVariant = variant;
            SEnterNumberBox::show(1, 1, count, id, variant, this, ENGINE_CALLND(SItemUIInfoUI::MakeSureDeleteItem));
            return;
        case 3: {
            // Disabled merge buttons still report taps.
            if (!cell->canMerge() || cell->getFragmentsNeeded() <= 0) return;
            // Whole merges only: 17 shown at 5 per merge gives 3, so the box offers 1 to 3. With 9
            // shown it gives 1, and the request goes out without asking. The test above also keeps
            // the divisor from being 0.
            const int n = cell->getShownCount() / cell->getFragmentsNeeded();
            if (n > 1) {
                m_boxPropsId = id;
                m_boxVariant = variant;
                SEnterNumberBox::show(2, 1, n, id, variant, this, ENGINE_CALLND(SItemUIInfoUI::MakeSureMergeItem));
            } else {
                net->get_MSG_REQUEST_UNIONBLUEPRINT(id, variant ? 1 : 0, 1);
            }
            return;
        }
        case 4:
            if (!cell->canUse()) return;
            if (Merge_IsSyntheticScroll(id)) {
                useScroll(id, variant);
                return;
            }
            // The use box is opened only for items of which more than one can be used at a time;
            // for the rest a single use is requested at once.
            if (SMallQuickBuyBox::CanUseMore(id))
                SItemUseBox::show(id, variant ? 1 : 0, false, nullptr, nullptr);
            else
                net->get_MSG_REQUEST_USEPROPS(id, variant ? 1 : 0, 1);
            return;
        case 1: {
            engine::LabelTTF* label = nullptr;
            // Copied into a string of its own, so the name does not depend on the label once the
            // chat takes over.
            const std::string name = FindControl(&label, "6/1/1") ? label->getString() : std::string();
            cell->setSelected(false);
            m_selected = nullptr;
            hideTip();
            // The chat history replaces this dialog: nothing of it is used after.
            ChatUI_PasteItemInfo(id, name.c_str(), 0);
            return;
        }
        default:
            break;
    }
    cell->setSelected(false);
    m_selected = nullptr;
    hideTip();
}

// Opens the merge screen for a scroll if the bag holds cards for both skills the scroll names, and
// shows a toast otherwise. A scroll without a props row is ignored.
void SItemUIInfoUI::useScroll(int id, bool variant) {
    const PropertyMap& scroll = itemRow(id);
    if (scroll.empty()) return;
    const int skill0 = BaseXMLReader::readInt(BaseXMLReader::GetProps(scroll, "Skill0", "-1"));
    const int skill1 = BaseXMLReader::readInt(BaseXMLReader::GetProps(scroll, "Skill1", "-1"));
    bool found0 = false, found1 = false;
    // The bag's skill cards, in ascending props id.
    for (const auto& entry : bag()->GetBagProps()) {
        const PropertyMap& group =
            SourceCtrl::shareSourceCtrl()->FindFirstPropertyMapBySecond(StaticTableSlot::Props, entry.first);
        const PropertyMap& row = itemRow(entry.first);
        // A skill card is a row with a SkillID inside a group whose PackID is 1; a missing PackID
        // reads as -1 and is passed over.
        if (BaseXMLReader::readInt(BaseXMLReader::GetProps(group, "PackID", "-1")) != 1 || !has(row, "SkillID"))
            continue;
        const int skill = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "SkillID", "-1"));
        // Missing skills read as -1. Skipping negative ids keeps a scroll without Skill0 or Skill1
        // from matching a card by that default.
        if (skill < 0) continue;
        found0 = found0 || skill == skill0;
        found1 = found1 || skill == skill1;
        if (found0 && found1) break;
    }
    if (found0 && found1)
        Merge_ShowScrollMergeUI(id, variant, BaseXMLReader::readInt(BaseXMLReader::GetProps(scroll, "SkillID", "-1")),
                                skill0, skill1);
    else
        toast(localized("MergeText8"));
}

void SItemUIInfoUI::MakeSureDeleteItem(engine::Node*, void* data) {
    // The cell may have gone while the number box was open, for example through an answer to an
    // earlier request; then no request is sent.
    if (shownCell(m_boxPropsId, m_boxVariant) == nullptr) return;
    AudioPlayer::getInstance()->play(kDeleteSound);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_DELETEPROPS(m_boxPropsId, SEnterNumberBox::countOf(data),
                                                        static_cast<char>(m_boxVariant ? 1 : 0));
}

// As with deleting, the remembered item has to be still on screen, and the number entered comes
// out of the box's data.
void SItemUIInfoUI::MakeSureMergeItem(engine::Node*, void* data) {
    if (shownCell(m_boxPropsId, m_boxVariant) == nullptr) return;
    AudioPlayer::getInstance()->play(kDeleteSound);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_UNIONBLUEPRINT(m_boxPropsId, m_boxVariant ? 1 : 0,
                                                           SEnterNumberBox::countOf(data));
}

// Handles the answer to a use request. Results 1, 2 and 3 show at most a toast and leave the cells
// alone. Any other result takes the used number off the cell, whether something was gained or not,
// and then reports a use without gain.
void SItemUIInfoUI::OnItemUse(engine::Object* message) {
    const auto* r = recordOf<MSG_RESP_USEPROPS>(message, "SItemUIInfoUI::OnItemUse()");
    if (r == nullptr) return;
    // The task guide moves on for any complete answer, whatever its result.
    if (STaskGuideUI* guide = STaskGuideUI::getInstance())
        if (guide->getTaskID() == 1002) guide->showNext(0);
    const int id = r->propsId;
    const PropertyMap& row = itemRow(id);
    switch (r->result) {
        case 1:
            // The text is chosen from the most specific case to the most general: two fixed ids,
            // then rows with an Sp attribute, then the group with ID 11, whose text depends on the
            // resource, then a common one.
            if (id == 900) {
                toast(localized("BuildingText26"));
            } else if (id == 923) {
                toast(localized("StarText8") + localized("StarText9"));
            } else if (has(row, "Sp")) {
                toast(localized("NewItemText1"));
            } else if (BaseXMLReader::readInt(SourceCtrl::shareSourceCtrl()->FindFirstAttributeBySecond(
                           StaticTableSlot::Props, id, "ID")) == 11) {
                if (const char* key = resourceKey(row)) toast(localized(key));
            } else {
                toast(localized("StarText23"));
            }
            return;
        case 2:
            if (id == 923) toast(localized("StarText8") + localized("StarText10"));
            return;
        case 3:
            return;
        default:
            break;
    }
    const bool gained = r->outcome == 1;
    // The award box gets the raw record. Only if it does not show is the resource toast used in
    // its place.
    if (gained && !QuestAwardBox::show(reinterpret_cast<const unsigned char*>(r), sizeof(MSG_RESP_USEPROPS)))
        if (const char* key = resourceKey(row)) toast(localized(key));
    const int used = r->usedNum;
    DeleteItem(id, r->selector == 1, used);
    engine::Log::print("DeleteItem:%d,%d", id, used);
    if (!gained) {
        const char* key = BaseXMLReader::readInt(BaseXMLReader::GetProps(
                              SourceCtrl::shareSourceCtrl()->FindFirstPropertyMapBySecond(StaticTableSlot::Props, id),
                              "PackID", "0")) != 0
                              ? "ItemText7"
                              : "ItemText10";
        // The localised text serves as a format that takes the item's name.
        toast(ZurEvadi::stringWithFormat(localized(key).c_str(), BaseXMLReader::GetProps(row, "Name", "")));
    }
}

void SItemUIInfoUI::OnItemDelete(engine::Object* message) {
    const auto* r = recordOf<MSG_RESP_DELETEPROPS>(message, "SItemUIInfoUI::OnItemDelete()");
    if (r == nullptr) return;
    DeleteItem(r->propsId, r->selector == 1, r->num);
}

// Adds the merged item, then takes off the fragments it cost. BluePrintFragment has the form
// "id,needed": with "301,5" and 2 made, 10 pieces of item 301 go, from the cell of the same
// variant. Without a comma there is no cost to take off.
void SItemUIInfoUI::OnItemMerge(engine::Object* message) {
    const auto* r = recordOf<MSG_RESP_UNIONBLUEPRINT>(message, "SItemUIInfoUI::OnItemMerge()");
    if (r == nullptr) return;
    const bool variant = r->selector != 0;
    const int made = r->num;
    AddItem(r->propsId, variant, made);
    const std::string fragment = SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(
        StaticTableSlot::Props, r->propsId, "BluePrintFragment");
    const size_t comma = fragment.find(',');
    if (comma == std::string::npos) return;
    const int fragmentId = BaseXMLReader::readInt(fragment.substr(0, comma).c_str());
    const int needed = BaseXMLReader::readInt(fragment.c_str() + comma + 1);
    DeleteItem(fragmentId, variant, needed * made);
}

// Searches only the cells on screen. A cell of another tab, or one still waiting in the queue,
// gives null.
SItemUIInfoUIItem* SItemUIInfoUI::shownCell(int propsId, bool variant) const {
    if (m_items == nullptr) return nullptr;
    for (SScale9Button* b : m_items->getButtons()) {
        auto* cell = dynamic_cast<SItemUIInfoUIItem*>(b);
        if (cell && cell->getPropsId() == propsId && cell->isVariant() == variant) return cell;
    }
    return nullptr;
}

// Lowers the count of a cell on screen and removes the cell at 0 or below. The bag itself is not
// changed here. Cells of other tabs need no update, since choosing a tab builds them anew from the
// bag.
void SItemUIInfoUI::DeleteItem(int propsId, bool variant, int count) {
    SItemUIInfoUIItem* cell = shownCell(propsId, variant);
    if (cell != nullptr) {
        const int left = cell->getCount() - count;
        cell->setCount(left);
        if (left <= 0) {
            // The selection has to be dropped before the cell goes, or m_selected would point to a
            // removed cell.
            if (cell == m_selected) {
                cell->setSelected(false);
                m_selected = nullptr;
                hideTip();
            }
            const int from = cell->getIndex();
            // Both the list and m_cells let go of the cell below. The retain keeps it alive until
            // the queue has been searched for it, and the release after the loop ends that.
            cell->retain();
            m_items->removeButton(cell, true);
            m_cells->remove(cell);
            for (size_t i = 0; i < m_queue.size(); ++i)
                if (m_queue[i] == cell) {
                    m_queue.erase(m_queue.begin() + static_cast<long>(i));
                    // m_loaded is also the index of the next cell to load. With 6 loaded, removing
                    // queue entry 2 moves old entry 6 to 5, so m_loaded must drop to 5 or one cell
                    // would be skipped.
                    if (static_cast<int>(i) < m_loaded) --m_loaded;
                    break;
                }
            cell->release();
            const auto& rows = m_items->getButtons();
            for (size_t i = 0; i < rows.size(); ++i) {
                auto* row = dynamic_cast<SItemUIInfoUIItem*>(rows[i]);
                // Only rows from the gap onwards have moved; they get their new index and
                // position, the ones before it stay untouched.
                if (row == nullptr || static_cast<int>(i) < from) continue;
                row->setIndex(static_cast<int>(i));
                row->updatePos();
                row->setDataDirty(true);
            }
            onPlayerResourceInfoChange(nullptr);
        }
    }
    if (m_items && m_items->count() > 0) {
        // The refresh is put off to a timer, and unscheduling first makes several removals in a
        // row end in a single refresh.
        unschedule(ENGINE_TIMER(SItemUIInfoUI::updateItemInfo));
        scheduleOnce(ENGINE_TIMER(SItemUIInfoUI::updateItemInfo), 0.f);
    }
}

// Shows the bag's present state of an item. The count argument is not used: the number comes from
// the bag record, so the bag has to be up to date before this is called.
void SItemUIInfoUI::AddItem(int propsId, bool variant, int) {
    Props* record = bag()->GetBagPropsById(propsId);
    if (record == nullptr) return;  // nothing to show
    SItemUIInfoUIItem* cell = nullptr;
    for (size_t i = 0; i < m_cells->count(); ++i) {
        auto* c = dynamic_cast<SItemUIInfoUIItem*>(m_cells->at(i));
        if (c && c->getPropsId() == propsId && c->isVariant() == variant) cell = c;
    }
    const bool created = cell == nullptr;
    if (created) cell = newCell(*record, variant);
    // A cell that does not fit the current tab stays in m_cells and off the screen.
    if (cell == nullptr || !shows(cell)) return;
    if (!created) {
        cell->setInfo(*record, variant);
        cell->setDataDirty(true);
        return;
    }
    if (m_items == nullptr) return;
    // The index is taken before the cell is added: with 4 cells in the list the new one gets index
    // 4, the last place.
    cell->setIndex(m_items->count());
    m_items->addButton(cell, true, nullptr, nullptr, -1);
    cell->updatePos();
}

// Clicking the selected cell again refreshes the tip. If the selection was removed, the first cell
// in the list takes its place.
void SItemUIInfoUI::updateItemInfo(float) {
    if (m_items == nullptr || m_items->count() == 0) return;
    onItemClick(m_selected ? static_cast<engine::Node*>(m_selected) : m_items->GetButtonAtIndex(0), nullptr);
}

// Writes the number of bag items and the total room into the capacity label. The room is the bag
// size plus the store size: 60 and 20 give 80, and both count as 0 without player info. The
// argument is not used, so other methods call this with null to refresh the label.
void SItemUIInfoUI::onPlayerResourceInfoChange(engine::Object*) {
    if (m_capacity == nullptr) return;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const int bagSize = hub->getPlayerInfo() ? hub->getPlayerRoleInfo()->propsPack : 0;
    const int store = hub->getPlayerInfo() ? hub->getPlayerRoleInfo()->consortiaPack : 0;
    m_capacity->setString(ZurEvadi::stringWithFormat(m_capacityFormat.c_str(), bag()->getBagPropsNum(), bagSize + store));
}
