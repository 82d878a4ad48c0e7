/*
 * Shows a commander's gem slots beside the gems of the bag and sends the requests that insert,
 * remove or merge gems. A tap on a bag row or a slot stores the choice in m_selectedGem,
 * m_selectedSlot and m_fromSlot; the panels' button handlers read these fields later, so a choice
 * must come first. The slots are drawn only from the commander's record: a reply asks for a new
 * record and refills the bag list, and the commander info notice redraws the slots. In read-only
 * mode the tap handlers are unset or return early.
 */
#include "UI/ForceUI/CommanderGemsPage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/CommanderRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/PropsRecords.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/CommanderGemItem.h"
#include "UI/ForceUI/CommanderMetaItem.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {

// Record lengths of the replies, as the commander controller reads them.
constexpr int kInsertReplyLength = 28;
constexpr int kUnionReplyLength = 60;
constexpr int kExtractReplyLength = 20;

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
void toast(const std::string& text) {
    Alert::getInstance()->show(text.c_str(), CommanderGemsPage::kToastSeconds);
}
CCommanderCtrl* commanders() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
}
// A copy: later lookups may hand out the shared empty map again.
PropertyMap gemRow(int propsId) {
    return SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
}
// A missing attribute reads as an empty string, which intOf and floatOf turn into 0. An empty row
// from an unknown id therefore gives level 0, no bonuses and an empty name instead of an error.
std::string attr(const PropertyMap& row, const char* key) {
    auto it = row.find(key);
    return it == row.end() ? std::string() : it->second;
}
int intOf(const PropertyMap& row, const char* key) {
    return std::atoi(attr(row, key).c_str());
}
float floatOf(const PropertyMap& row, const char* key) {
    return static_cast<float>(std::atof(attr(row, key).c_str()));
}
std::string gemName(int propsId) {
    return attr(gemRow(propsId), "Name");
}
// Copies the bytes instead of casting the pointer, because a field inside a message buffer need
// not be aligned. The value is taken in the host's byte order; the caller must have checked the
// length first.
int32_t read32(const char* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
int64_t read64(const char* p) {
    int64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
uint32_t funds() {
    return static_cast<uint32_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->gold);
}

// The attribute bonuses in the order they are tested; whole numbers first.
struct Bonus {
    // The attribute's key in the Props row; it is looked up both to test for the bonus and to read
    // its value.
    const char* name;
    // True when the table holds a fraction shown as a percentage, such as 0.05 for 5%; false for a
    // whole number shown as it is.
    bool fraction;
    const char* insertKey;   // insert animation text
    const char* extra;       // second attribute shown with it, or null
    const char* extraKey;
};
const Bonus kBonuses[] = {
    {"Aim", false, "CommanderGemsPage_8", nullptr, nullptr},
    {"Blench", false, "CommanderGemsPage_9", nullptr, nullptr},
    {"Priority", false, "CommanderGemsPage_11", nullptr, nullptr},
    {"Electron", false, "CommanderGemsPage_10", nullptr, nullptr},
    {"Assault", true, "CommanderGemsPage_12", nullptr, nullptr},
    {"BlastHurt", true, "CommanderGemsPage_16", "Blast", "CommanderGemsPage_17"},
    {"DoubleHit", true, "CommanderGemsPage_18", nullptr, nullptr},
    {"Shield", true, "CommanderGemsPage_14", "RepairShield", "CommanderGemsPage_15"},
    {"Endure", true, "CommanderGemsPage_13", nullptr, nullptr},
};

// Table order decides when a row has several bonuses: with both Aim and Shield above 0, Aim is
// returned. Null means that no listed bonus is positive.
const Bonus* firstBonus(const PropertyMap& row) {
    for (const Bonus& b : kBonuses)
        if (floatOf(row, b.name) > 0.f) return &b;
    return nullptr;
}
// The small addend lifts fractions that a float stores just under their decimal value. For
// example, 0.29 becomes about 29.0001, which still prints as 29.00 with two decimals.
float percent(float value) {
    return (value + 0.000001f) * 100.f;
}
// Formats the difference between two levels, not the new value: 8 now and 12 next gives "+4", and
// the fractions 0.10 and 0.15 give "+5.00%".
std::string gainText(const PropertyMap& next, const PropertyMap& now, const char* name, bool fraction) {
    if (!fraction)
        return ZurEvadi::stringWithFormat("<font color='#00ff00'>+%d</font>", intOf(next, name) - intOf(now, name));
    return ZurEvadi::stringWithFormat("<font color='#00ff00'>+%.02f%%</font>",
                                      percent(floatOf(next, name) - floatOf(now, name)));
}

// Accepts the direct result of FindControl: a null node fails both casts and nothing happens, as
// does a node of another type. Callers need no check of their own.
void setLabel(engine::Node* node, const std::string& text) {
    if (auto* rich = dynamic_cast<RichTextLabel*>(node))
        rich->setString(text);
    else if (auto* label = dynamic_cast<engine::LabelTTF*>(node))
        label->setString(text);
}

}  // namespace

CommanderGemsPage::CommanderGemsPage(int priority) : SFileNode(kLayout, priority) {}

CommanderGemsPage::~CommanderGemsPage() {
    engine::Notifier::get().removeAllObservers(this);
}

void CommanderGemsPage::onEnter() {
    SFileNode::onEnter();
    engine::Notifier& center = engine::Notifier::get();
    // Clearing first keeps a repeated onEnter from registering the same handlers twice, which
    // would run every reply handler twice.
    center.removeAllObservers(this);
    center.addObserver(this, ENGINE_NOTIFY(CommanderGemsPage::onRecvCommanderInfo), "2611");
    center.addObserver(this, ENGINE_NOTIFY(CommanderGemsPage::onRecvUnionStone), "1531");
    center.addObserver(this, ENGINE_NOTIFY(CommanderGemsPage::onRecvInsertStone), "1529");
    center.addObserver(this, ENGINE_NOTIFY(CommanderGemsPage::onRecvExtractStone), "1961");
}

void CommanderGemsPage::onExit() {
    engine::Notifier::get().removeAllObservers(this);
    SFileNode::onExit();
}

bool CommanderGemsPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_gemList, "5/1/1");
    if (FindControl(&m_card, "4/1")) {
        m_card->setExpNodeVisible(false);
        m_card->setDetailBtnVisible(false);
        m_card->setPhotoTouchable(false);
        m_card->setNameBackgroundVisible(false);
        m_card->setStateBtnVisible(true);
        m_card->setTitleNodeVisible(false);
        m_card->setLevelShowOnBottomRight(true);
    }
    // The three panels start hidden and are made visible by their show methods. The get-gem
    // panel's buttons are wired once here, while the other two panels get their handlers each time
    // they are shown.
    if (FindControl(&m_infoPanel, "101")) m_infoPanel->setVisible(false);
    if (FindControl(&m_levelUpPanel, "103")) m_levelUpPanel->setVisible(false);
    if (FindControl(&m_getGemPanel, "102")) {
        m_getGemPanel->setVisible(false);
        CMScale9Button* button = nullptr;
        if (FindControl(&button, "2/5", m_getGemPanel))
            button->setTapFunc(this, ENGINE_CALLND(CommanderGemsPage::onMallClicked));
        if (FindControl(&button, "2/6", m_getGemPanel))
            button->setTapFunc(this, ENGINE_CALLND(CommanderGemsPage::onInstanceClicked));
        if (FindControl(&button, "2/7", m_getGemPanel))
            button->setTapFunc(this, ENGINE_CALLND(CommanderGemsPage::onLuckyDrawClicked));
    }
    // These two texts are used by playInsertAnimation alone, which shows them for the length of
    // the animation and hides them again.
    for (const char* path : {"4/3", "4/4"})
        if (engine::Node* text = FindControl(path)) text->setVisible(false);
    return true;
}

// An id of -1 stands for no commander: the slots are then not filled, readRecord fails and no
// record is requested. The controls follow later, when updateData runs for the dirty flag.
void CommanderGemsPage::setCommanderId(long long id) {
    m_commanderId = id;
    setDataDirty(true);
}

void CommanderGemsPage::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    setDataDirty(true);
}

// The index is the last part of the control path, and onSlotClicked reads the same number back
// from the slot's tag. Null when the layout has no such slot.
SScale9Button* CommanderGemsPage::getSlot(int index) {
    SScale9Button* slot = nullptr;
    FindControl(&slot, ZurEvadi::stringWithFormat("4/2/%d", index).c_str());
    return slot;
}

void CommanderGemsPage::updateData() {
    if (m_gemList) {
        if (m_readOnly)
            m_gemList->setCallback(nullptr, nullptr);
        else
            m_gemList->setCallback(this, ENGINE_CALLND(CommanderGemsPage::onGemClicked));
    }
    for (int i = 0; i < kSlots; ++i) {
        SScale9Button* slot = getSlot(i);
        if (!slot) continue;
        // Slots start untouchable and fillSlots enables those that hold a gem. Without a commander
        // or a record they stay this way, so an empty slot cannot open the info panel.
        slot->setTouchEnabled(false);
        if (m_readOnly)
            slot->setTapFunc(nullptr, nullptr);
        else
            slot->setTapFunc(this, ENGINE_CALLND(CommanderGemsPage::onSlotClicked));
    }
    if (m_commanderId != -1) {
        if (m_card) m_card->setCommanderID(m_commanderId);
        fillSlots(true);
    }
    fillGemList();
}

// False when no commander is set or the controller has no record; out must not be used then. Only
// updateData leads here with request true; the queries and the reply handler pass false.
bool CommanderGemsPage::readRecord(MSG_RESP_COMMANDERINFO& out, bool request) {
    if (m_commanderId == -1) return false;
    return commanders()->getCommanderDetailInfo(m_commanderId, out, request);
}

void CommanderGemsPage::fillSlots(bool request) {
    MSG_RESP_COMMANDERINFO record;
    // Without a record the slots keep what they showed before instead of being emptied.
    if (!readRecord(record, request)) return;
    for (int i = 0; i < kSlots; ++i) {
        SScale9Button* slot = getSlot(i);
        if (!slot) continue;
        const int gem = record.gemHoles[i];
        // A hole value of -1 marks an empty slot. Touch follows the content, so a redraw after a
        // removal also makes the slot untouchable again.
        slot->setTouchEnabled(gem != -1);
        SIconItem* icon = nullptr;
        FindControl(&icon, "1", slot);
        engine::Node* empty = FindControl("2", slot);
        engine::Node* caption = FindControl("3", slot);
        if (gem == -1) {
            if (icon) icon->setInfo(-1, 0, false, 0);
            if (empty) empty->setVisible(true);
            setLabel(caption, "");
        } else {
            if (icon) icon->setInfo(gem, 0, false, -1);
            if (empty) empty->setVisible(false);
            setLabel(caption, gemName(gem));
        }
    }
}

void CommanderGemsPage::fillGemList() {
    if (!m_gemList) return;
    // The scroll position is read before the rows are removed, since it belongs to the old
    // content; it is put back at the end so that a refill after a reply does not jump to the
    // start.
    const bool hadRows = m_gemList->count() > 0;
    const float offset = hadRows ? m_gemList->getRealPoint() : 0.f;
    m_gemList->removeAllButton();
    // Ascending props id.
    std::map<int, int> gems;
    for (const auto& entry : PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagProps()) {
        const Props& p = entry.second;
        const int id = p.propsId;
        // Checks that need no table lookup come first: invalid ids, the gem material and entries
        // whose place is 1 are left out before the Props row is fetched and its PackID compared.
        if (id < 0 || id == kGemMaterial || p.place == 1) continue;
        const PropertyMap row = gemRow(id);
        if (row.empty() || intOf(row, "PackID") != kGemPack) continue;
        // The two counts are added in 64 bits and capped, because their sum could overflow an int.
        const long long count = static_cast<long long>(p.count1) + p.count2;
        gems[id] = count > INT32_MAX ? INT32_MAX : static_cast<int>(count);
    }
    for (const auto& gem : gems) {
        CommanderGemItem* item = CommanderGemItem::create(gem.first, gem.second);
        if (!item) continue;
        m_gemList->addButton(item, true, nullptr, nullptr, -1);
        item->setListInfo(m_gemList->getDimension(), m_gemList->getDirectory() == 0, true);
        // The row is already in the list, so its index is the count less one: the third row gets
        // 2. Rows that failed to build were skipped before this and leave no gap.
        item->setIndex(m_gemList->count() - 1);
        item->updatePos();
    }
    // The first fill has no earlier position to restore, and an emptied list has nothing to
    // scroll.
    if (hadRows && m_gemList->count() > 0) m_gemList->scrollTo(-offset, false, false);
}

// ---- slot queries ----

int CommanderGemsPage::getFreeSlot() {
    MSG_RESP_COMMANDERINFO record;
    if (!readRecord(record, false)) return -1;
    for (int i = 0; i < kSlots; ++i)
        if (record.gemHoles[i] == -1) return i;
    return -1;
}

// Compares GemKindID, not the props id, so two levels of one gem with the same kind id count as
// the same. onInsertClicked uses this to refuse a second gem of a kind the commander already
// carries.
bool CommanderGemsPage::hasSameKind(int propsId) {
    MSG_RESP_COMMANDERINFO record;
    if (!readRecord(record, false)) return false;
    const int kind = intOf(gemRow(propsId), "GemKindID");
    for (int i = 0; i < kSlots; ++i)
        if (record.gemHoles[i] != -1 && intOf(gemRow(record.gemHoles[i]), "GemKindID") == kind) return true;
    return false;
}

int CommanderGemsPage::getEmbeddedCount(int propsId) {
    MSG_RESP_COMMANDERINFO record;
    // Empty entries hold -1 as well, so asking for -1 would count the empty ones; it is answered
    // with 0 before the record is read.
    if (propsId == -1 || !readRecord(record, false)) return 0;
    int16_t stones[kStoneEntries];
    static_assert(sizeof(stones) == 24, "twelve stone entries");
    std::memcpy(stones, record.gemHoles, sizeof(stones));  // the four slots, then eight more
    int count = 0;
    for (int16_t stone : stones)
        if (stone == propsId) ++count;
    return count;
}

// Counts the gems in the bag and adds one if the commander carries this gem, however many entries
// hold it. With 2 and 1 in the bag and two embedded, the result is 4.
int CommanderGemsPage::getAvailable(int propsId) {
    const Props* p = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(propsId);
    long long count = p ? static_cast<long long>(p->count1) + p->count2 : 0;
    if (getEmbeddedCount(propsId) > 0) ++count;
    return count > INT32_MAX ? INT32_MAX : static_cast<int>(count);
}

// Callers compare level + 1 with this value, so it is an exclusive bound: with 10, a gem of level
// 8 can still rise to 9, but one of level 9 cannot rise.
int CommanderGemsPage::getMaxLevel() {
    return std::atoi(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::SysParam, 3, 0,
                                                                  "StoneUnionMaxLevel"));
}

// The costs are a comma-separated list indexed by the gem's level plus one. With "0,100,300",
// level 0 costs 100 and level 1 costs 300; level 2 lies past the end and gives 0, as does an empty
// list.
int CommanderGemsPage::getUnionCost(int gemLevel) {
    const char* list =
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::SysParam, 3, 0, "StoneUnionSpentMoney");
    std::vector<std::string> costs;
    if (list && *list) ZurEvadi::split(list, ",", costs);
    // The sum is formed in 64 bits so that an extreme level from the table cannot overflow before
    // the range check.
    const long long index = static_cast<long long>(gemLevel) + 1;
    if (index < 0 || index >= static_cast<long long>(costs.size())) return 0;
    return std::atoi(costs[static_cast<size_t>(index)].c_str());
}

// ---- choosing ----

void CommanderGemsPage::onGemClicked(engine::Node* row, void*) {
    if (m_readOnly) return;
    auto* item = dynamic_cast<CommanderGemItem*>(row);
    if (!item) return;
    // A gem from the bag has no slot. Resetting both slot fields keeps an earlier slot choice from
    // turning a later merge into a request for that slot.
    m_selectedSlot = -1;
    m_selectedGem = item->getPropsId();
    m_fromSlot = false;
    showInfoPanel(m_selectedGem, false);
}

void CommanderGemsPage::onSlotClicked(engine::Node* slot, void*) {
    if (m_readOnly || !slot) return;
    m_fromSlot = true;
    MSG_RESP_COMMANDERINFO record;
    const int tag = slot->getTag();
    // A missing record or a tag outside the slots clears the whole selection, so that no panel
    // handler acts on the previous gem.
    if (!readRecord(record, false) || tag < 0 || tag >= kSlots) {
        m_fromSlot = false;
        m_selectedSlot = -1;
        m_selectedGem = -1;
        return;
    }
    m_selectedSlot = tag;
    m_selectedGem = record.gemHoles[tag];
    showInfoPanel(m_selectedGem, true);
}

void CommanderGemsPage::showInfoPanel(int gem, bool fromSlot) {
    if (!m_infoPanel) return;
    const PropertyMap row = gemRow(gem);
    // The next level of a gem is the following props id, so the table must number the levels of a
    // gem consecutively. A next of -1 means the top level is reached and disables the level-up
    // button.
    const int next = intOf(row, "GemLevel") + 1 < getMaxLevel() ? gem + 1 : -1;
    m_infoPanel->setTitle(attr(row, "Name").c_str());
    SIconItem* icon = nullptr;
    if (FindControl(&icon, "2/1", m_infoPanel)) icon->setInfo(gem, 0, false, -1);
    setLabel(FindControl("2/2", m_infoPanel), attr(row, "Comment"));
    CMScale9Button* levelUp = nullptr;
    if (FindControl(&levelUp, "2/3", m_infoPanel)) {
        levelUp->Enabled(next != -1);
        levelUp->setTapFunc(this, ENGINE_CALLND(CommanderGemsPage::onLevelUpClicked));
    }
    CMScale9Button* slotButton = nullptr;
    // One button serves both cases, so its label, handler and state are all set at every showing;
    // otherwise it would keep those of the last choice. For a slot it removes the gem, for a bag
    // gem it inserts it and needs a free slot.
    if (FindControl(&slotButton, "2/4", m_infoPanel)) {
        if (fromSlot) {
            slotButton->setLabel(localized("CommanderGemsPage_1").c_str());
            slotButton->setTapFunc(this, ENGINE_CALLND(CommanderGemsPage::onRemoveClicked));
            slotButton->Enabled(true);
        } else {
            slotButton->setLabel(localized("CommanderGemsPage_0").c_str());
            slotButton->setTapFunc(this, ENGINE_CALLND(CommanderGemsPage::onInsertClicked));
            slotButton->Enabled(getFreeSlot() != -1);
        }
    }
    m_infoPanel->setVisible(true);
}

void CommanderGemsPage::onInsertClicked(engine::Node*, void*) {
    if (m_readOnly) return;
    // The kind is checked before the free slot, so a commander with full slots who already carries
    // this kind gets the message about the kind. Both are read afresh here, as the record may have
    // changed since the panel opened.
    if (hasSameKind(m_selectedGem)) {
        toast(localized("CommanderGemsPage_6"));
        return;
    }
    const int slot = getFreeSlot();
    if (slot == -1) {
        const std::string name = m_card ? m_card->getName() : std::string();
        toast(ZurEvadi::formatKey("CommanderGemsPage_4", name.c_str()));
        return;
    }
    if (m_infoPanel) m_infoPanel->RunCloseAcion();
    AudioPlayer::getInstance()->play(kInsertSound);
    // The first argument is 0 to insert and 1 to remove; onRemoveClicked sends the same request
    // with 1. The slots are not changed here but when the new record arrives.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_COMMANDERINSERTSTONE(0, m_commanderId, slot, m_selectedGem, 0);
}

void CommanderGemsPage::onRemoveClicked(engine::Node*, void*) {
    if (m_readOnly) return;
    if (m_infoPanel) m_infoPanel->RunCloseAcion();
    if (m_selectedSlot != -1)
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_COMMANDERINSERTSTONE(1, m_commanderId, m_selectedSlot,
                                                                     m_selectedGem, 0);
}

void CommanderGemsPage::onLevelUpClicked(engine::Node* sender, void*) {
    if (m_readOnly) return;
    auto* button = dynamic_cast<CMScale9Button*>(sender);
    // The handler expects taps even while the button is disabled and answers them with a message,
    // leaving the info panel open.
    if (button && !button->getEnabled()) {
        toast(localized("CommanderGemsPage_2"));
        return;
    }
    if (m_infoPanel) m_infoPanel->RunCloseAcion();
    // The record's content is not used; it is read only to make sure the commander's data exists,
    // since the level-up panel counts embedded gems from it.
    MSG_RESP_COMMANDERINFO record;
    if (!readRecord(record, false)) {
        m_selectedGem = -1;
        return;
    }
    showLevelUpPanel(m_selectedGem);
}

void CommanderGemsPage::onLevelUpPanelClosed(engine::Node*, void*) {
    if (m_levelUpPanel) m_levelUpPanel->setVisible(false);
}

void CommanderGemsPage::showLevelUpPanel(int gem) {
    if (!m_levelUpPanel) return;
    m_levelUpPanel->setDestroyFun(this, ENGINE_CALLND(CommanderGemsPage::onLevelUpPanelClosed));
    const PropertyMap now = gemRow(gem);
    const int level = intOf(now, "GemLevel");
    // At the top level the method ends before the panel is made visible, so no lookup is made for
    // a next gem.
    if (level + 1 >= getMaxLevel()) return;
    const int next = gem + 1;
    const PropertyMap after = gemRow(next);
    SIconItem* icon = nullptr;
    if (FindControl(&icon, "2/1/1", m_levelUpPanel)) icon->setInfo(gem, 0, false, -1);
    if (FindControl(&icon, "2/2/1", m_levelUpPanel)) icon->setInfo(next, 0, false, -1);
    if (FindControl(&icon, "2/5/1", m_levelUpPanel)) icon->setInfo(gem, 0, false, -1);

    std::string description = attr(now, "Comment");
    // The next level's row picks the bonus, and the first positive one ends the loop. The gain is
    // appended to the current gem's comment, followed by the gain of its paired attribute if that
    // is positive too, such as RepairShield with Shield.
    for (const Bonus& b : kBonuses) {
        if (floatOf(after, b.name) <= 0.f) continue;
        description += gainText(after, now, b.name, b.fraction);
        if (b.extra && floatOf(after, b.extra) > 0.f) description += ", " + gainText(after, now, b.extra, true);
        break;
    }
    setLabel(FindControl("2/3", m_levelUpPanel), description);

    // Availability includes an embedded gem, so a gem chosen from a slot counts towards the number
    // a merge needs. The same value sets the text colour and decides whether the confirm button is
    // enabled.
    const int available = getAvailable(gem);
    setLabel(FindControl("2/4", m_levelUpPanel),
             ZurEvadi::formatKey("UI_CommanderGemsPage_12", available < kGemsPerUnion ? "#FF0000" : "#00FF00",
                                 available, kGemsPerUnion));
    CMScale9Button* confirm = nullptr;
    if (FindControl(&confirm, "2/6", m_levelUpPanel)) {
        confirm->Enabled(available >= kGemsPerUnion);
        confirm->setTapFunc(this, ENGINE_CALLND(CommanderGemsPage::onConfirmUnionClicked));
        // The price depends on the current level, not the next one, because getUnionCost adds the
        // one itself. Red only marks a price above the player's funds; the button stays usable, as
        // confirming then offers the purchase box.
        const int cost = getUnionCost(level);
        setLabel(FindControl("1", confirm),
                 ZurEvadi::formatKey("UI_CommanderGemsPage_11",
                                     static_cast<uint32_t>(cost) > funds() ? "#FF0000" : "#00FF00", cost));
    }
    CMScale9Button* getGem = nullptr;
    if (FindControl(&getGem, "2/5", m_levelUpPanel))
        getGem->setTapFunc(this, ENGINE_CALLND(CommanderGemsPage::onGetGemClicked));
    m_levelUpPanel->setVisible(true);
}

void CommanderGemsPage::onConfirmUnionClicked(engine::Node* sender, void*) {
    if (m_readOnly) return;
    auto* button = dynamic_cast<CMScale9Button*>(sender);
    if (button && !button->getEnabled()) {
        toast(localized("CommanderGemsPage_5"));
        return;
    }
    if (m_levelUpPanel) m_levelUpPanel->RunCloseAcion();
    // The cost is worked out again from the selected gem instead of being kept from the panel, and
    // compared as unsigned like the funds.
    const uint32_t cost = static_cast<uint32_t>(getUnionCost(intOf(gemRow(m_selectedGem), "GemLevel")));
    if (funds() >= cost) {
        doUnion(nullptr, nullptr);
        return;
    }
    // The box's text takes the price as its one integer; a text that does not fit shows the key.
    std::string format = localized("CommanderGemsPage_19");
    if (ZurEvadi::formatKey("CommanderGemsPage_19", cost) == "CommanderGemsPage_19") format = "CommanderGemsPage_19";
    // doUnion is handed over as the box's callback and reads the selection fields when it runs, so
    // these must still describe the gem the price was made for.
    SBuyResourceBox::show(0, 0, cost, format.c_str(), this, ENGINE_CALLND(CommanderGemsPage::doUnion), nullptr);
}

void CommanderGemsPage::doUnion(engine::Node*, void*) {
    AudioPlayer::getInstance()->play(kUnionSound);
    // A gem in a slot is merged by commander and slot, a gem in the bag by its props id. The two
    // requests have different replies, handled by onRecvExtractStone and onRecvUnionStone.
    if (m_fromSlot)
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_COMMANDEREXTRACTSTONE(m_commanderId, m_selectedSlot);
    else
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_COMMANDERUNIONSTONE(m_selectedGem, 0, 1);
}

// ---- where to get gems ----

void CommanderGemsPage::onGetGemClicked(engine::Node*, void*) {
    if (m_readOnly || m_selectedGem == -1) return;
    showGetGemPanel(m_selectedGem);
}

void CommanderGemsPage::showGetGemPanel(int gem) {
    if (m_levelUpPanel) m_levelUpPanel->RunCloseAcion();
    if (!m_getGemPanel) return;
    const PropertyMap row = gemRow(gem);
    setLabel(FindControl("2/2/1", m_getGemPanel), attr(row, "Name"));
    engine::LabelTTF* count = nullptr;
    if (FindControl(&count, "2/3", m_getGemPanel)) {
        // The label's format is cached once per page, before the first number is written into the
        // label; later showings only update the number.
        if (!m_countFormatCached) {
            CacheLabelFormat(count);
            m_countFormatCached = true;
        }
        UpdateLabelFormat(count, getAvailable(gem));
    }
    setLabel(FindControl("2/4", m_getGemPanel), attr(row, "Comment"));
    SIconItem* icon = nullptr;
    if (FindControl(&icon, "2/1", m_getGemPanel)) icon->setInfo(gem, 0, false, -1);
    m_getGemPanel->setVisible(true);
}

void CommanderGemsPage::onMallClicked(engine::Node*, void*) {
    // The three source buttons call onCloseActionEnd directly, where the other panels are closed
    // through RunCloseAcion, and only then open the next screen.
    if (m_getGemPanel) m_getGemPanel->onCloseActionEnd();
    SIncreaseQuantityUI::show(kMallPage);
}

void CommanderGemsPage::onInstanceClicked(engine::Node*, void*) {
    if (m_getGemPanel) m_getGemPanel->onCloseActionEnd();
    SBattleSelectUI::show(-1, true, true, true);
}

void CommanderGemsPage::onLuckyDrawClicked(engine::Node*, void*) {
    if (m_getGemPanel) m_getGemPanel->onCloseActionEnd();
    MainUICtrl::shareMainUICtrl()->changeDialog(kActivitiesDialog, true, false);
}

// ---- replies ----

void CommanderGemsPage::refreshAfterReply() {
    // Asks for the commander's record but redraws only the bag list here; the slots follow in
    // onRecvCommanderInfo. Without a commander the bag list is still refilled.
    if (m_commanderId != -1) commanders()->requestUpdateCommmanderInfo(m_commanderId, true);
    fillGemList();
}

void CommanderGemsPage::onRecvCommanderInfo(engine::Object*) {
    fillSlots(false);
}

void CommanderGemsPage::onRecvInsertStone(engine::Object* object) {
    auto* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    if (msg->GetMsgLength() < kInsertReplyLength) {
        engine::Log::print("CommanderGemsPage::onRecvInsertStone() short record: %d bytes", msg->GetMsgLength());
        return;
    }
    refreshAfterReply();
    // The field at offset 4 is the result, and only 0 starts the animation, for the gem id at
    // offset 20. The refresh above runs for any result, so a refused insert also brings the
    // display up to date.
    if (read32(msg->getMsgData() + 4) == 0) playInsertAnimation(read32(msg->getMsgData() + 20));
}

void CommanderGemsPage::onRecvUnionStone(engine::Object* object) {
    auto* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    if (msg->GetMsgLength() < kUnionReplyLength) {
        engine::Log::print("CommanderGemsPage::onRecvUnionStone() short record: %d bytes", msg->GetMsgLength());
        return;
    }
    const char* data = msg->getMsgData();
    // A reply carrying another player's id is dropped before anything is refreshed or announced.
    if (static_cast<uint64_t>(read64(data + 16)) != PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid()) return;
    refreshAfterReply();
    const int made = read32(data + 4);
    // The reply names only the gem made; the one it came from is the id before it. A made id of
    // 1005 announces the names of 1004 and 1005.
    toast(ZurEvadi::formatKey("CommanderGemsPage_7", gemName(made - 1).c_str(), gemName(made).c_str()));
}

void CommanderGemsPage::onRecvExtractStone(engine::Object* object) {
    auto* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    if (msg->GetMsgLength() < kExtractReplyLength) {
        engine::Log::print("CommanderGemsPage::onRecvExtractStone() short record: %d bytes", msg->GetMsgLength());
        return;
    }
    refreshAfterReply();
    // The four bytes at offset 16 end exactly at the 20 bytes checked above, so the check must not
    // be lowered while this field is read.
    const int made = read32(msg->getMsgData() + 16);
    toast(ZurEvadi::formatKey("CommanderGemsPage_7", gemName(made - 1).c_str(), gemName(made).c_str()));
}

void CommanderGemsPage::playInsertAnimation(int gem) {
    const PropertyMap row = gemRow(gem);
    const Bonus* bonus = firstBonus(row);
    if (!bonus) return;
    engine::Node* first = FindControl("4/3");
    engine::Node* second = nullptr;
    // The value passed must match the text's placeholder: a float percentage for fractions, an int
    // for whole numbers. The paired attribute below is a fraction in every table entry that has
    // one.
    if (bonus->fraction)
        setLabel(first, ZurEvadi::formatKey(bonus->insertKey, percent(floatOf(row, bonus->name))));
    else
        setLabel(first, ZurEvadi::formatKey(bonus->insertKey, intOf(row, bonus->name)));
    if (bonus->extra) {
        second = FindControl("4/4");
        setLabel(second, ZurEvadi::formatKey(bonus->extraKey, percent(floatOf(row, bonus->extra))));
    }
    auto run = [](engine::Node* node, float wait) {
        if (!node) return;
        // A second insert may come while the text is still moving. Stopping the old run, then
        // resetting opacity and position, starts each run from the same state; a finished run
        // leaves the text at opacity 60 and at (191, 389).
        node->stopAllActions();
        std::vector<engine::Action*> steps = {engine::ActionFadeTo::create(0, 255),
                                                        engine::ActionMoveTo::create(0, engine::Vec2(191, 299))};
        // The delay stands before the show step, so the second text stays hidden for its half
        // second and rises behind the first instead of on top of it.
        if (wait > 0) steps.push_back(engine::ActionDelay::create(wait));
        steps.push_back(engine::ActionShow::create());
        steps.push_back(engine::ActionSpawn::create({engine::ActionFadeTo::create(1.6f, 60),
                                                     engine::ActionMoveBy::create(1.6f, engine::Vec2(0, 90))}));
        steps.push_back(engine::ActionHide::create());
        node->runAction(engine::ActionSequence::create(steps));
    };
    run(first, 0.f);
    run(second, 0.5f);
}

engine::Node* CommanderGemsPageFactory::createControl(int priority, AttributeMap&) {
    CommanderGemsPage* page = new CommanderGemsPage(priority);
    // A page that fails to build is released and null is returned; otherwise the caller gets an
    // autoreleased page and must retain it or add it to a parent.
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}
