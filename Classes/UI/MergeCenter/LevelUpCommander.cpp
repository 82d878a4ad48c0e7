/*
 * Runs a page with two views that share one list and one row of slots: the level-up view feeds
 * card props to a main commander, the decomposition view turns chosen commanders into chips at a
 * cost in funds. A tapped row or slot is held in m_current while a sprite flies between list and
 * slot, and the slot data changes when the flight ends. The two action buttons send the slots to
 * the server, and the replies, heard through Notifier while the page is visible, empty the slots
 * and refresh list and labels. A gain in card level also plays an animated result layer. m_view
 * selects the slot limit, the list loader and the meaning of a slot, so it has to be set by
 * switchView before the other calls make sense.
 */
#include "UI/MergeCenter/LevelUpCommander.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Effects/CCCountStringTo.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Controls/SButton.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Effects/SProgressTo.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/ForceUI/SortWithMultiKeyHelper.h"
#include "UI/MergeCenter/LevelUpCommanderItem.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SMallQuickUseBox.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionOrbitCamera.h"
#include "engine/ActionRepeat.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {

constexpr int kMergeSound = 51;
constexpr int kFailSound = 52;
constexpr int kChipIconId = 979;
constexpr int kStarAnimate = 67;
// Shortest replies whose fields can be read whole: two bytes at offset 49 end at 51, four bytes at
// offset 48 end at 52.
constexpr int kUnionReplyLength = 51;    // through the experience at 49
constexpr int kRecycleReplyLength = 52;  // through the amount at 48
// The counters run for 2 s and the layer waits another 2 s, so it closes by itself 4 s after the
// counting starts.
constexpr float kCounterSeconds = 2.f;
constexpr float kCloseDelay = 2.f;

// Takes caption, icon file, colour digits and an amount that is already text. kChipMarkup below
// ends in an integer instead, so the two are not interchangeable.
const char* const kFundsMarkup =
    "<font size='20' color='#e0a90e'>%s: </font><img src='%s' align='1'><font size='18' color='#%s'> "
    "%s</font></img>";
const char* const kChipMarkup =
    "<font size='20' color='#e0a90e'>%s: </font><img src='%s' align='1'width='22' height='22'><font "
    "size='18' "
    "color='#%s'> %d</font></img>";

// Card types 2 to 5: (unused value, chips per card level).
struct SDescompFactorMeta {
    SDescompFactorMeta(int first, int factor) : value(first), chipFactor(factor) {}
    ~SDescompFactorMeta() {}
    int value;
    int chipFactor;
};
// Indexed by card type minus 2: type 4 reads entry 2 and yields 200 chips at card level 0, or 600
// at card level 2.
const SDescompFactorMeta kFactors[4] = {{35, 14}, {250, 100}, {500, 200}, {1000, 400}};

SourceCtrl* source() {
    return SourceCtrl::shareSourceCtrl();
}

CCommanderCtrl* commanders() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
}

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

void toast(const std::string& text) {
    Alert::getInstance()->show(text.c_str(), LevelUpCommander::kToastSeconds);
}

// The null check here and in setText lets callers pass controls that the layout did not provide.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

// Gives -1 for a negative id or an id without a row in the Commander table; loadCardList compares
// the result with m_mainType to filter the props.
int cardTypeOf(int cardId) {
    if (cardId < 0 || !source()->hasPropertyMap(StaticTableSlot::Commander, 0, cardId)) return -1;
    return BaseXMLReader::readInt(source()->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Type"));
}

}  // namespace

// Construction has two steps because initLayout can fail. On failure the reference from new is
// released here; on success autorelease takes it over, so a caller that wants to keep the page has
// to retain it or add it to a parent.
LevelUpCommander* LevelUpCommander::create(int priority) {
    LevelUpCommander* page = new LevelUpCommander(priority);
    if (!page->initLayout()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

LevelUpCommander::LevelUpCommander(int priority) : SFileNode(kLayout, priority) {}

// The notifier refers to this object, so the subscriptions go first. m_current may still hold the
// reference taken in askCount if the page goes away with a count box open or a card in flight.
LevelUpCommander::~LevelUpCommander() {
    engine::Notifier::get().removeAllObservers(this);
    if (m_current) m_current->release();
}

// Returns false just for a failed base layout. A missing panel or control skips its own setup and
// nothing else, which is why the methods below test the pointers before using them.
bool LevelUpCommander::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_capacityLabel, "41");
    m_mergePanel = FindControl("5");
    m_decompPanel = FindControl("6");
    if (FindControl(&m_list, "15/1")) {
        // One callback serves the rows of both views; the later steps tell the views apart by
        // m_view.
        m_list->setIgnoreFirstLineMargin(false);
        m_list->setCallback(this, ENGINE_CALLND(LevelUpCommander::onPutShowNumBox));
    }
    FindControl(&m_flying, "16");
    m_resultLayer = FindControl("18");
    if (m_mergePanel) {
        FindControl(&m_cardLevelLabel, "1/1/1", m_mergePanel);
        FindControl(&m_expLabel, "1/2", m_mergePanel);
        FindControl(&m_expBar, "1/3", m_mergePanel);
        if (FindControl(&m_levelUpButton, "4", m_mergePanel))
            m_levelUpButton->setTapFunc(this, ENGINE_CALLND(LevelUpCommander::onLevelUpBtnClicked));
        FindControl(&m_mainName, "44/2", m_mergePanel);
        if (FindControl(&m_mainItem, "6", m_mergePanel))
            m_mainItem->setTapFunc(this, ENGINE_CALLND(LevelUpCommander::onMainCardItemClicked));
    }
    if (m_decompPanel) {
        if (FindControl(&m_chipIcon, "0", m_decompPanel)) {
            m_chipIcon->setInfo(kChipIconId, 0, false, 0);
            m_chipIcon->setNumber(0);
        }
        FindControl(&m_chipLabel, "1/2", m_decompPanel);
        if (FindControl(&m_decompButton, "3", m_decompPanel)) {
            m_decompButton->setTapFunc(this, ENGINE_CALLND(LevelUpCommander::onDoDecompBtnClicked));
            // Starts disabled because no slot holds a commander yet; onPutCmnderAnimateFinished
            // enables it when one arrives.
            m_decompButton->Enabled(false);
        }
    }
    if (m_resultLayer) {
        m_resultBg = FindControl("0", m_resultLayer);
        m_resultCardPanel = FindControl("3/1", m_resultLayer);
        m_resultCapacityPanel = FindControl("3/2", m_resultLayer);
        FindControl(&m_resultFrame, "3/1/3", m_resultLayer);
        FindControl(&m_resultPicture, "3/1/4", m_resultLayer);
        FindControl(&m_resultName, "3/1/6", m_resultLayer);
        // Done once at load time, before UpdateLabelFormat writes numbers into the same label. The
        // six capacity labels below follow the same order.
        if (FindControl(&m_resultCardLevel, "3/1/7", m_resultLayer)) CacheLabelFormat(m_resultCardLevel);
        FindControl(&m_resultSkill, "3/1/10", m_resultLayer);
        SButton* details = nullptr;
        if (FindControl(&details, "3/1/14", m_resultLayer))
            details->setTapFunc(this, ENGINE_CALLND(LevelUpCommander::onClickTipCommanderInfoBtn));
        m_risingMarker = FindControl("3/1/15", m_resultLayer);
        // Stays hidden until startCardLevelUpAnimtStep2 runs the actions that show it, move it and
        // hide it again.
        show(m_risingMarker, false);
        // A touch outside the popup ends in the same handler as the timed close, so closing early
        // reloads the list as well.
        if (FindControl(&m_resultPopup, "100", m_resultLayer))
            m_resultPopup->setTouchOutFunc(
                this, ENGINE_CALLND(LevelUpCommander::onUpdateNewValidShipNumAnimtFinished));
        m_starBar = FindControl("3/2/15", m_resultLayer);
        // Stars are stored in tag order because the position in m_stars stands for a card level:
        // with the tags present, level 0 lights the star with tag 1 and level 8 lights nine stars.
        if (m_starBar)
            for (int tag = 1; tag <= 9; ++tag)
                if (auto* star = dynamic_cast<engine::Sprite*>(m_starBar->getChildByTag(tag)))
                    m_stars.push_back(star);
        // The order has to match the control numbers: index 0 becomes "3/2/16" for m_warship and
        // index 5 becomes "3/2/21" for m_newFrigate.
        engine::LabelTTF** labels[6] = {&m_warship,    &m_cruiser,    &m_frigate,
                                        &m_newWarship, &m_newCruiser, &m_newFrigate};
        for (int i = 0; i < 6; ++i) {
            const std::string path = "3/2/" + std::to_string(16 + i);
            if (FindControl(labels[i], path.c_str(), m_resultLayer)) CacheLabelFormat(*labels[i]);
        }
        m_resultLayer->setVisible(false);
    }
    setText(m_cardLevelLabel, "0");
    setText(m_chipLabel, ZurEvadi::stringWithFormat(kChipMarkup, localized("CardMergingDialog_25"),
                                                    "chip_icon.png", "CAFEFF", 0));
    return true;
}

// ---- stage and observers ----

void LevelUpCommander::observe(bool on) {
    engine::Notifier& center = engine::Notifier::get();
    // Removal comes first even when switching on, so a repeated observe(true) leaves one
    // subscription per message and a reply is not handled twice.
    for (const char* id : {"1523", "1936", "1097"}) center.removeObserver(this, id);
    m_observing = on;
    if (!on) return;
    center.addObserver(this, ENGINE_NOTIFY(LevelUpCommander::onRespUnionCard), "1523");
    center.addObserver(this, ENGINE_NOTIFY(LevelUpCommander::onRespRecycleCommandercard), "1936");
    center.addObserver(this, ENGINE_NOTIFY(LevelUpCommander::onRespPropspackfull), "1097");
}

// Listening follows visibility: a hidden page hears no replies, and showing it subscribes again.
void LevelUpCommander::setVisible(bool visible) {
    SFileNode::setVisible(visible);
    observe(visible);
}

// Entering the stage does not subscribe. After onExit has removed the observers, the page needs
// setVisible(true) to hear replies again.
void LevelUpCommander::onEnter() {
    SFileNode::onEnter();
}

// Drops the observers and closes the result layer before the base class leaves the stage; closing
// also stops the counter actions, whose last step would reload the list.
void LevelUpCommander::onExit() {
    observe(false);
    autoCloseSuccessTipResultLayer();
    SFileNode::onExit();
}

// ---- views ----

void LevelUpCommander::switchView(ELevelUpType type) {
    // Asking for the current view again does nothing, which keeps the slots the player has filled.
    if (type == m_view) return;
    // Set before the change methods run, because the list loaders reach slotLimit through the slot
    // searches, and slotLimit reads m_view.
    m_view = type;
    if (m_list) m_list->removeAllButton();
    if (type == kLevelUp)
        changeToMergeView();
    else if (type == kDecomposition)
        changeToDecompositionView();
}

// Panel visibility has to be set before initUsingList, which picks the slots of the merge panel if
// that panel is visible. The list stays empty until a main commander has been set.
void LevelUpCommander::changeToMergeView() {
    show(m_mergePanel, true);
    show(m_decompPanel, false);
    if (engine::Node* n = FindControl("4/1")) n->setPositionY(0.f);
    updateCapacityLabel(0, 0, 0);
    // The funds label belongs to the decomposition panel; with null here updateDescompCostInfo
    // skips it until changeToDecompositionView looks it up again.
    m_fundsLabel = nullptr;
    initUsingList();
    loadCardList();
    updateMergedCardPreviewInfo();
}

// Follows the same order as changeToMergeView: panels, slots, list. The cost comes last because it
// sums over the slots that initUsingList has just collected.
void LevelUpCommander::changeToDecompositionView() {
    show(m_mergePanel, false);
    show(m_decompPanel, true);
    if (engine::Node* n = FindControl("4/1")) n->setPositionY(20.f);
    setText(m_capacityLabel, localized("CardMergingDialog_30"));
    m_fundsLabel =
        m_decompPanel ? dynamic_cast<engine::LabelTTF*>(FindControl("1/1", m_decompPanel)) : nullptr;
    initUsingList();
    loadDecompositionCardList();
    updateDescompCostInfo();
}

// Rebuilds m_slots from the controls "44/1/1" to "44/1/5" of the visible panel. The pointers are
// not retained, so they are good for as long as the layout keeps those controls.
void LevelUpCommander::initUsingList() {
    m_slots.clear();
    engine::Node* parent = m_mergePanel && m_mergePanel->isVisible() ? m_mergePanel : m_decompPanel;
    if (!parent) return;
    for (int n = 1; n <= 5; ++n) {
        auto* slot = dynamic_cast<LevelUpCommanderItem*>(
            FindControl(ZurEvadi::stringWithFormat("44/1/%d", n).c_str(), parent));
        // Stopping at the first gap keeps null entries out of m_slots; the loops over it use the
        // pointers without a test.
        if (!slot) break;
        slot->setTapFunc(this, ENGINE_CALLND(LevelUpCommander::onRemShowNumBox));
        m_slots.push_back(slot);
    }
}

// Number of slots the current view may use, cut down to the controls found: with three controls in
// the layout the result is 3. Indices below the result are therefore valid for m_slots.
int LevelUpCommander::slotLimit() const {
    const int limit = m_view == kLevelUp ? kMergeSlots : kDecompSlots;
    return std::min(limit, static_cast<int>(m_slots.size()));
}

// Has no effect outside the level-up view, so switchView(kLevelUp) must come first. Setting the
// same id again still reloads the page and empties the slots.
void LevelUpCommander::setCommanderId(long long id) {
    if (m_view != kLevelUp) return;
    m_mainId = id;
    updatePageData();
}

// The order matters: clear resets m_result and the main item, updateMainItemData fills them again
// together with m_mainType, and the list loader needs both to choose its rows.
void LevelUpCommander::updatePageData() {
    clear();
    updateMainItemData();
    loadCommanderList();
}

void LevelUpCommander::loadCommanderList() {
    if (m_view == kLevelUp)
        loadCardList();
    else if (m_view == kDecomposition)
        loadDecompositionCardList();
}

// In the decomposition view the slots and the chip icon are emptied and the level-up data is left
// alone. m_mainId survives in both views, which lets updatePageData load the same commander again.
void LevelUpCommander::clear() {
    if (m_view == kDecomposition) {
        clearUsingItemsData();
        if (m_chipIcon) m_chipIcon->setNumber(0);
        return;
    }
    // The main item is cleared before updateMergedCardPreviewInfo runs, because the preview reads
    // the commander id, card level and skill id from it.
    if (m_mainItem) m_mainItem->clear();
    clearUsingItemsData();
    updateMergedCardPreviewInfo();
    // A negative index also ends a star chain that is still running, since onCardLvAnimtFinished
    // returns on it.
    m_starIndex = -1;
    m_fundsCost = -1;
    m_result.clear();
    setText(m_mainName, "");
    m_expMax = 0;
    if (m_expBar) {
        m_expBar->setMaxValue(0);
        m_expBar->setValue(0);
        m_expBar->UpdateBar(true);
    }
    if (m_list) m_list->removeAllButton();
    setText(m_cardLevelLabel, "0");
}

// Goes through the whole of m_slots, not just the part below slotLimit. Touch goes off because an
// empty slot has nothing to take out; putting a card in turns it on again.
void LevelUpCommander::clearUsingItemsData() {
    for (LevelUpCommanderItem* slot : m_slots) {
        slot->clear();
        slot->setTouchEnabled(false);
    }
}

// ---- the level-up view ----

void LevelUpCommander::updateMainItemData() {
    // -1 means that no commander has been chosen, and the page stays as clear left it.
    if (m_mainId == -1) return;
    MSG_RESP_COMMANDERINFO info;
    // Zeroed first, so a field that the lookup does not fill reads as 0 and not as stack garbage.
    std::memset(static_cast<void*>(&info), 0, sizeof(info));
    if (!commanders()->getCommanderDetailInfo(m_mainId, info, false)) {
        engine::Log::print("LevelUpCommander::updateMainItemData() no record of commander %lld", m_mainId);
        return;
    }
    const int cardId = info.cardId;
    const int cardLevel = info.cardLevel;
    // Stored before the capacity lookup, whose table key contains the type; loadCardList later
    // filters the bag by the same value.
    m_mainType = info.cardType;
    m_result.cardId = cardId;
    m_result.cardLevel = cardLevel;
    getShipCapacity(m_result.frigate, m_result.cruiser, m_result.warship, m_mainType, cardLevel);
    updateCapacityLabel(m_result.frigate, m_result.cruiser, m_result.warship);
    // A level outside the range leaves m_expMax and the bar's maximum at the 0 that clear has set.
    if (cardLevel >= 0 && cardLevel <= kMaxCardLevel) {
        m_expMax = levelUpExp(cardLevel);
        if (m_expBar) m_expBar->setMaxValue(m_expMax);
    }
    std::string name;
    // A negative card id means a commander without a card and gets a general text. An id that
    // lacks a table row returns early instead, before the main item receives its data.
    if (cardId < 0) {
        name = localized("CommanderText100");
    } else {
        if (!source()->hasPropertyMap(StaticTableSlot::Commander, 0, cardId)) return;
        name = source()->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Name");
    }
    setText(m_mainName, name);
    // Card levels count from 0 in the data and from 1 on screen, so level 0 is shown as "1".
    setText(m_cardLevelLabel, ZurEvadi::stringWithFormat("%d", cardLevel + 1));
    if (m_expBar) {
        // A progress action started by onRespUnionCard may still be running and would overwrite
        // the value set next.
        m_expBar->stopAllActions();
        m_expBar->setValue(info.cardExp);
        m_expBar->UpdateBar(true);
    }
    if (m_mainItem) m_mainItem->initData(m_mainId, cardId, cardLevel, info.level, "", m_mainType);
}

// Lists the card props of the main commander's type that still have copies left outside the slots.
// Items go through the sorter first and enter the list in its order.
void LevelUpCommander::loadCardList() {
    if (!m_list) return;
    m_list->removeAllButton();
    // With no main commander or no free slot the list stays empty; in the second case that
    // includes props which already lie in a slot and could be stacked there.
    if (!m_mainItem || m_mainItem->getCommanderId() == -1 || !findCommanderItemByPropsId(-1)) return;
    SortWithMultiKeyHelper sorter;
    sorter.setAscending(true);
    sorter.setKeySortMode(SortWithMultiKeyHelper::kKeySortMode1);
    PropsInfoCtrl* bag = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl();
    for (const auto& entry : bag->GetBagProps()) {
        const Props& p = entry.second;
        if (p.propsId < 0 || p.place == 1) continue;
        int count = p.count1;
        // Copies in a slot are still counted in the bag, so they are taken off here: 10 in the bag
        // with 4 in a slot are listed as 6, and with 10 in the slot the row disappears.
        if (LevelUpCommanderItem* slot = findCommanderItemByPropsId(p.propsId)) count -= slot->getNum();
        if (count <= 0) continue;
        const PropertyMap& row = source()->FindPropertyMapBySecond(StaticTableSlot::Props, p.propsId);
        if (row.empty()) continue;
        // The defaults filter out incomplete rows: without PackID the value is 0 and fails this
        // test, without SkillID the card id is -1 and cardTypeOf answers -1.
        if (BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "PackID", "0")) != 1) continue;
        const int cardId = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "SkillID", "-1"));
        if (cardTypeOf(cardId) != m_mainType) continue;
        LevelUpCommanderItem* item = LevelUpCommanderItem::create(p.propsId, count);
        if (!item) continue;
        item->setStyle(LevelUpCommanderItem::kStyleList);
        sorter.putSortObject(item);
    }
    sorter.doSort();
    std::vector<MultiKeySortObject*> sorted;
    sorter.getSortResult(sorted);
    for (MultiKeySortObject* object : sorted)
        if (auto* item = dynamic_cast<LevelUpCommanderItem*>(object)) {
            // The count is read before the row is added, so the index equals the row's position
            // counted from 0.
            item->setIndex(m_list->count());
            m_list->addButton(item, true);
        }
    restoreListPos();
}

// The text takes the numbers as cruiser, warship, frigate, which differs from the parameter order;
// keep this in mind when changing a call or the text.
void LevelUpCommander::updateCapacityLabel(int frigate, int cruiser, int warship) {
    setText(m_capacityLabel, ZurEvadi::formatKey("CardMergingDialog_29", cruiser, warship, frigate));
}

// Shows the card level and ship capacity the main commander would reach with the cards now in the
// slots. Without a main commander the level stays -1, so the label reads "0" and the capacities
// are 0.
void LevelUpCommander::updateMergedCardPreviewInfo() {
    int level = -1;
    int frigate = 0, cruiser = 0, warship = 0;
    if (m_mainItem && m_mainItem->getCommanderId() != -1) {
        level = caculateNewCardLevel();
        getShipCapacity(frigate, cruiser, warship, m_mainType, level);
    }
    updateCapacityLabel(frigate, cruiser, warship);
    setText(m_cardLevelLabel, ZurEvadi::stringWithFormat("%d", level + 1));
    updateExpPromoteLab();
}

void LevelUpCommander::updateExpPromoteLab() {
    setText(m_expLabel, ZurEvadi::stringWithFormat("+%d", getPromoteExp()));
}

// Experience needed to leave the given card level; a level without a table row yields 0.
int LevelUpCommander::levelUpExp(int cardLevel) {
    if (!source()->hasPropertyMap(StaticTableSlot::Commander, 7, cardLevel)) return 0;
    return BaseXMLReader::readInt(
        source()->FindAttribute(StaticTableSlot::Commander, 7, cardLevel, "LevelUpExp"));
}

// The range check protects the array index: type 5 reads entry 3 and gives 400, while types 1 and
// 6 give 0.
int LevelUpCommander::chipFactor(int cardType) {
    if (cardType < 2 || cardType > 5) return 0;
    return kFactors[cardType - 2].chipFactor;
}

// A card with the main card's skill id counts double: three copies of it are worth 6 experience,
// three copies of another card are worth 3.
int LevelUpCommander::getPromoteValue(int cardId, int count) {
    const int main = m_mainItem ? m_mainItem->getSkillId() : -1;
    return cardId == main ? 2 * count : count;
}

// Adds up the slots in 64 bits and caps the sum so that the cast to int cannot overflow. Two
// copies of the main card and five of other cards give 4 + 5 = 9.
int LevelUpCommander::getPromoteExp() {
    long long sum = 0;
    for (int i = 0; i < static_cast<int>(m_slots.size()); ++i)
        if (m_slots[i]->getNum() > 0) sum += getPromoteValue(m_slots[i]->getSkillId(), m_slots[i]->getNum());
    return static_cast<int>(std::min<long long>(sum, INT32_MAX));
}

// One filled slot is enough; a slot counts as filled when its props id is not negative.
bool LevelUpCommander::isValidLevelUp() {
    for (LevelUpCommanderItem* slot : m_slots)
        if (slot->getPropsId() >= 0) return true;
    return false;
}

// The table key holds the type above the low 16 bits and the level in them: type 3 at level 2 is 3
// * 65536 + 2 = 196610. A negative level is looked up as 0. The row's numbers are added to
// kBaseCapacity, which remains as the result when there is no row.
void LevelUpCommander::getShipCapacity(int& frigate, int& cruiser, int& warship, int type, int cardLevel) {
    frigate = cruiser = warship = kBaseCapacity;
    const int key = type * 65536 + std::max(cardLevel, 0);
    if (!source()->hasPropertyMap(StaticTableSlot::Commander, 5, key)) return;
    const PropertyMap& row = source()->FindPropertyMap(StaticTableSlot::Commander, 5, key);
    frigate += BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "Frigate", "0"));
    cruiser += BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "Cruiser", "0"));
    warship += BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "Warship", "0"));
}

// Works out the card level from the value on the experience bar plus the worth of the slots,
// paying for one level after another until the total drops below zero. From level 0 with needs of
// 10, 30 and 60, a total of 45 leaves 35, then 5, then -55, so the result is 2. A total equal to
// the need is enough for the level.
int LevelUpCommander::caculateNewCardLevel() {
    long long total = static_cast<long long>(m_expBar ? m_expBar->getValue() : 0) + getPromoteExp();
    int level = std::max(m_mainItem ? m_mainItem->getCardLevel() : 0, 0);
    if (levelUpExp(level) > total) return level;
    if (level > 0) total += levelUpExp(level - 1);
    // The last step is from 7 to 8, so the loop ends at 8 at the latest; the return then applies
    // kMaxCardLevel as well.
    for (int i = level; i <= 7; ++i) {
        total -= levelUpExp(i);
        if (total < 0) break;
        level = i + 1;
    }
    return std::min(level, kMaxCardLevel);
}

// Searches the slots of the current view in order. Since an empty slot has the id -1,
// findCommanderItem(-1) returns the first free one, and null means that none is left.
LevelUpCommanderItem* LevelUpCommander::findCommanderItem(long long commanderId) {
    for (int i = 0; i < slotLimit(); ++i)
        if (m_slots[i]->getCommanderId() == commanderId) return m_slots[i];
    return nullptr;
}

// The counterpart for the level-up view, where slots are known by props id; here too -1 asks for
// the first free slot.
LevelUpCommanderItem* LevelUpCommander::findCommanderItemByPropsId(int propsId) {
    for (int i = 0; i < slotLimit(); ++i)
        if (m_slots[i]->getPropsId() == propsId) return m_slots[i];
    return nullptr;
}

// The main commander and those already in a slot are turned down, so no commander is taken twice.
bool LevelUpCommander::isAcceptCommander(const MSG_RESP_COMMANDERBASEINFO_TEMP& s) {
    return s.cardId >= 0 && m_mainItem && m_mainItem->getCommanderId() != -1 && s.cardType == m_mainType &&
           s.commanderId != m_mainId && !findCommanderItem(s.commanderId);
}

// Works once per saved position: after scrolling, the value goes back to kNoListPos. An empty list
// returns early and keeps the position for the next load. The tolerance is there because the
// position is a float.
void LevelUpCommander::restoreListPos() {
    if (!m_list || std::fabs(m_listPos - kNoListPos) <= 0.001f || m_list->count() < 1) return;
    m_list->scrollTo(m_listPos, false, false);
    m_listPos = kNoListPos;
}

// When no frame can be made for the name, the sprite keeps the picture it had.
void LevelUpCommander::setImage(engine::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) sprite->setDisplayFrame(frame);
}

// Centre of the node in the space of m_flying's parent, where the sprite's positions are measured.
// For a node of 80 by 60 the local point (40, 30) goes to world space and from there into that
// parent.
engine::Vec2 LevelUpCommander::getAnimatePoint(engine::Node* node) {
    if (!node || !m_flying || !m_flying->getParent()) return engine::Vec2(0.f, 0.f);
    const engine::Size2& size = node->getContentSize();
    const engine::Vec2 world = node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    return m_flying->getParent()->convertToNodeSpace(world);
}

// Stopping the old actions also drops the callback of an unfinished flight. The callback is the
// last step of the sequence, so slot data changes after the sprite has arrived. The sprite must
// not be null; callers check m_flying first.
void LevelUpCommander::doMoveAction(const engine::Vec2& from, const engine::Vec2& to, engine::Sprite* sprite,
                                    float seconds, engine::CallFn callback) {
    sprite->stopAllActions();
    sprite->setPosition(from);
    sprite->runAction(engine::ActionSequence::create({engine::ActionMoveTo::create(seconds, to),
                                                      engine::ActionDelay::create(0.01f),
                                                      engine::ActionCall::create(this, callback)}));
}

// Used to lock the list during a flight into a slot and while a request waits for its reply; the
// finish handlers and the replies unlock it.
void LevelUpCommander::listTouch(bool on) {
    if (m_list && m_list->isTouchEnabled() != on) m_list->setTouchEnabled(on);
}

// Balances the retain in askCount. Setting null makes a repeated call harmless and tells the
// finish handlers that nothing is pending.
void LevelUpCommander::forgetCurrent() {
    if (m_current) m_current->release();
    m_current = nullptr;
}

// ---- putting and removing ----

void LevelUpCommander::onPutShowNumBox(engine::Node* sender, void*) {
    auto* row = dynamic_cast<LevelUpCommanderItem*>(sender);
    if (!row) return;
    // With several copies the flow goes on in onPutConfirmNumBox once the player has chosen a
    // number.
    if (!askCount(row, ENGINE_CALLND(LevelUpCommander::onPutConfirmNumBox))) onChooseItemClicked(row);
}

// Makes `row` the current one and opens the count box when it holds more
// than one; false when a single one is taken at once.
bool LevelUpCommander::askCount(LevelUpCommanderItem* row, engine::CallNDFn confirm) {
    forgetCurrent();
    m_current = row;
    // The row has to outlive a list reload, which removes the rows while the count box is open or
    // the sprite is still flying.
    row->retain();
    if (row->getNum() < 2) {
        m_chosen = 1;
        return false;
    }
    // The same cap limits the counts in the request, so the player cannot choose more than can be
    // sent.
    const int most = std::min(row->getNum(), kMaxSentCount);
    SMallQuickUseBox::showDecompCard(row->getPropsId(), most, true, 1, most, this, confirm);
    return true;
}

// The box hands over a pointer to the chosen number, which is limited again to what the row holds:
// for a row of 5 copies, and a cap no lower than that, 0 becomes 1 and 9 becomes 5.
void LevelUpCommander::onPutConfirmNumBox(engine::Node*, void* data) {
    if (!m_current || !data) return;
    const int most = std::min(m_current->getNum(), kMaxSentCount);
    m_chosen = std::max(1, std::min(*static_cast<int*>(data), most));
    onChooseItemClicked(m_current);
}

// Picks the slot that serves as the flight's end point. In the decomposition view that is the
// first free slot, and a commander already in a slot is refused; in the level-up view copies go to
// the slot with the same props id, or else to a free one. With no target the row is released and
// nothing moves.
void LevelUpCommander::onChooseItemClicked(LevelUpCommanderItem* row) {
    if (!m_flying) return;
    LevelUpCommanderItem* target = nullptr;
    if (m_view == kDecomposition)
        target = row->getCommanderId() == -1 || findCommanderItem(row->getCommanderId())
                     ? nullptr
                     : findCommanderItem(-1);
    else
        target = row->getPropsId() >= 0 ? findCommanderItemByPropsId(row->getPropsId()) : nullptr;
    if (!target && m_view != kDecomposition) target = findCommanderItemByPropsId(-1);
    if (!target) {
        forgetCurrent();
        return;
    }
    // A second tap during the flight would replace m_current before onPutCmnderAnimateFinished has
    // read it.
    listTouch(false);
    m_flying->setVisible(true);
    setImage(m_flying, row->getPhoto());
    doMoveAction(getAnimatePoint(row->getIconItem()), getAnimatePoint(target->getIconItem()), m_flying,
                 kFlightSeconds, ENGINE_CALL(LevelUpCommander::onPutCmnderAnimateFinished));
}

// Does the actual transfer when the sprite lands. The slot is looked up again here, not remembered
// from the start of the flight.
void LevelUpCommander::onPutCmnderAnimateFinished() {
    if (m_flying) m_flying->setVisible(false);
    if (!m_current) return;
    listTouch(true);
    if (m_view == kDecomposition) {
        // A commander fills the first free slot.
        LevelUpCommanderItem* slot =
            findCommanderItem(m_current->getCommanderId()) ? nullptr : findCommanderItem(-1);
        if (slot && m_current->getCommanderId() != -1) {
            slot->initData(m_current->getCommanderId(), m_current->getSkillId(), m_current->getCardLevel(),
                           m_current->getLevel(), m_current->getName().c_str(), m_current->getType());
            slot->setTouchEnabled(true);
        }
        // While a recycle request waits for its reply the button stays off, even if another
        // commander lands in a slot.
        if (m_decompButton && !m_decompButton->getEnabled() && !m_decompPending)
            m_decompButton->Enabled(true);
        updateDescompCostInfo();
    } else {
        if (LevelUpCommanderItem* slot = findCommanderItemByPropsId(m_current->getPropsId())) {
            // The sum is formed in 64 bits and then capped, so it neither overflows nor exceeds
            // the count a request may carry.
            slot->setNum(static_cast<int>(
                std::min<long long>(static_cast<long long>(slot->getNum()) + m_chosen, kMaxSentCount)));
        } else if (LevelUpCommanderItem* free = findCommanderItemByPropsId(-1)) {
            free->initData(m_current->getPropsId(), std::min(m_chosen, kMaxSentCount));
            free->setTouchEnabled(true);
        }
        updateMergedCardPreviewInfo();
    }
    // m_current is not needed beyond this point. The reload then rebuilds the rows with what
    // remains outside the slots.
    forgetCurrent();
    loadCommanderList();
}

void LevelUpCommander::onRemShowNumBox(engine::Node* sender, void*) {
    auto* slot = dynamic_cast<LevelUpCommanderItem*>(sender);
    // A slot is empty when both ids are unset: the level-up view fills the props id, the
    // decomposition view the commander id.
    if (!slot || (slot->getPropsId() < 0 && slot->getCommanderId() == -1)) return;
    if (!askCount(slot, ENGINE_CALLND(LevelUpCommander::onRemConfirmNumBox))) onUsingItemClicked(slot);
}

void LevelUpCommander::onRemConfirmNumBox(engine::Node*, void* data) {
    if (!m_current || !data) return;
    // kMaxSentCount is not needed here, because the count was capped when the cards were put into
    // the slot.
    m_chosen = std::max(1, std::min(*static_cast<int*>(data), m_current->getNum()));
    onUsingItemClicked(m_current);
}

// Flies the card picture from the slot back towards the list. The end point is offset from the
// list's position by the slot's width and 30% of the list's height: a list at (100, 400) that is
// 500 high and a slot 80 wide give (180, 250).
void LevelUpCommander::onUsingItemClicked(LevelUpCommanderItem* slot) {
    if (!m_list || !m_flying) return;
    m_flying->setVisible(true);
    setImage(m_flying, slot->getPhoto());
    const engine::Vec2 listPos = m_list->getPosition();
    const engine::Vec2 to(listPos.x + slot->getContentSize().width,
                          listPos.y - 0.3f * m_list->getContentSize().height);
    engine::Vec2 target = to;
    // The end point is in the space of the list's parent, while the sprite moves in that of its
    // own parent, so it is converted through world space.
    if (m_list->getParent() && m_flying->getParent())
        target = m_flying->getParent()->convertToNodeSpace(m_list->getParent()->convertToWorldSpace(to));
    doMoveAction(getAnimatePoint(slot->getIconItem()), target, m_flying, kFlightSeconds,
                 ENGINE_CALL(LevelUpCommander::onRemCmnderAnimateFinished));
}

// Takes the cards out of the slot after the flight. m_current is the tapped slot itself here,
// unlike in onPutCmnderAnimateFinished, where it is a list row.
void LevelUpCommander::onRemCmnderAnimateFinished() {
    if (m_flying) m_flying->setVisible(false);
    if (!m_current) return;
    listTouch(true);
    if (m_view == kDecomposition) {
        // The tapped slot empties.
        if (LevelUpCommanderItem* slot = findCommanderItem(m_current->getCommanderId())) {
            slot->clear();
            slot->setTouchEnabled(false);
        }
        // The button goes off again when the last commander has left the slots.
        bool filled = false;
        for (int i = 0; i < slotLimit(); ++i) filled = filled || m_slots[i]->getCommanderId() != -1;
        if (m_decompButton && !filled) m_decompButton->Enabled(false);
        updateDescompCostInfo();
    } else {
        if (LevelUpCommanderItem* slot = findCommanderItemByPropsId(m_current->getPropsId())) {
            // Taking 3 of 5 leaves 2 and the slot can still be tapped; at 0 its touch is switched
            // off.
            slot->setNum(slot->getNum() - m_chosen);
            slot->setTouchEnabled(slot->getNum() > 0);
        }
        updateMergedCardPreviewInfo();
    }
    forgetCurrent();
    // The loaders leave out what lies in the slots, so the reload brings the removed cards back
    // into the list.
    loadCommanderList();
}

// ---- the request and its reply ----

void LevelUpCommander::onLevelUpBtnClicked(engine::Node*, void*) {
    // A disabled button means that a request is still unanswered: doStarLevelUp switches it off
    // and onRespUnionCard switches it on.
    if (m_levelUpButton && !m_levelUpButton->getEnabled()) {
        toast(localized("LevelUpCommander_2"));
        return;
    }
    // The request has a fixed place for each of the kMergeSlots slots, so a layout with fewer
    // slots sends nothing.
    if (m_slots.size() < static_cast<size_t>(kMergeSlots)) return;
    if (!isValidLevelUp()) {
        toast(localized("LevelUpCommander_1"));
        return;
    }
    doStarLevelUp();
}

void LevelUpCommander::onConfirmQuckBuyLackRes(engine::Node*, void*) {
    doStarLevelUp();
}

// Locks the button and the list, then sends the main commander with one pair of id and count per
// slot. An empty slot goes out as id -1 with count 0.
void LevelUpCommander::doStarLevelUp() {
    if (m_slots.size() < static_cast<size_t>(kMergeSlots)) return;
    if (m_levelUpButton) m_levelUpButton->Enabled(false);
    listTouch(false);
    int ids[kMergeSlots];
    int counts[kMergeSlots];
    for (int i = 0; i < kMergeSlots; ++i) {
        const bool used = m_slots[i]->getPropsId() >= 0;
        ids[i] = used ? m_slots[i]->getPropsId() : -1;
        counts[i] = used ? std::min(m_slots[i]->getNum(), kMaxSentCount) : 0;
    }
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_UNIONCOMMANDERCARD(
        m_mainId, ids[0], counts[0], ids[1], counts[1], ids[2], counts[2], ids[3], counts[3]);
}

// Reads the new card level from byte 48 and the remaining experience from the two bytes after it.
// A higher level starts the result display; otherwise the bar moves to the new experience. In both
// cases the slots are emptied and the controls unlocked.
void LevelUpCommander::onRespUnionCard(engine::Object* object) {
    auto* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    if (msg->GetMsgLength() < kUnionReplyLength) {
        engine::Log::print("LevelUpCommander::onRespUnionCard() short record: %d bytes", msg->GetMsgLength());
        return;
    }
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int newLevel = data[48];
    int16_t exp = 0;
    // Copied bytewise because offset 49 is odd and a direct int16_t read there could be
    // misaligned.
    std::memcpy(&exp, data + 49, sizeof(exp));
    if (m_levelUpButton) m_levelUpButton->Enabled(true);
    AudioPlayer::getInstance()->play(kMergeSound);
    m_result.newCardLevel = newLevel;
    // Read before updateCardLevel changes the item, or the gain could not be detected.
    const int before = m_mainItem ? m_mainItem->getCardLevel() : -1;
    if (newLevel > before) {
        clearUsingItemsData();
        // Goes into the new fields; the old capacities stay in m_result, since the counters on the
        // result layer run from old to new. The list is not reloaded in this branch but when the
        // layer closes.
        getShipCapacity(m_result.newFrigate, m_result.newCruiser, m_result.newWarship, m_mainType, newLevel);
        m_expMax = levelUpExp(newLevel);
        if (m_mainItem) m_mainItem->updateCardLevel(newLevel);
        if (m_expBar) {
            m_expBar->setMaxValue(m_expMax);
            m_expBar->setValue(exp);
            m_expBar->UpdateBar(true);
        }
        setText(m_cardLevelLabel, ZurEvadi::formatKey("CommanderText101", newLevel + 1));
        updateCapacityLabel(m_result.newFrigate, m_result.newCruiser, m_result.newWarship);
        startCardLevelUpAnimtStep1();
    } else {
        // Emptied before the reload, because loadCardList subtracts what the slots hold from the
        // bag counts.
        clearUsingItemsData();
        if (m_expBar) {
            m_expBar->stopAllActions();
            m_expBar->runAction(SProgressTo::createAdaptSProgressBar(kBarSeconds, exp));
        }
        loadCommanderList();
    }
    updateExpPromoteLab();
    updateMergedCardPreviewInfo();
    listTouch(true);
}

void LevelUpCommander::onRespPropspackfull(engine::Object*) {
    toast(localized("CardMergingDialog_31"));
}

void LevelUpCommander::onMainCardItemClicked(engine::Node*, void*) {
    ForceUI_ShowCommanderListPage(2, 0, 0, true);
}

// ---- the result display ----

void LevelUpCommander::startCardLevelUpAnimtStep1() {
    showCardPromptTipResultLayer();
}

// Grey stands for an unlit star; startUpdateCardLvAnimt gives the stars their colour back one by
// one.
void LevelUpCommander::clearCardBarStatus() {
    for (engine::Sprite* star : m_stars) ZurEvadi::setSpriteGrayMode(star, true);
}

// Opens the result layer: background and capacity panel fade in while the card panel grows and
// spins, and the end of the card's sequence starts startCardLevelUpAnimtStep2.
void LevelUpCommander::showCardPromptTipResultLayer() {
    clearCardBarStatus();
    if (!m_resultLayer) return;
    // true leaves the new capacities blank until the counters write them.
    updateSuccessTipCommanderInfo(true);
    // Hidden before the layer is shown, so the old state does not flash up; the Show action in the
    // sequences below brings the parts back at opacity 0.
    show(m_resultBg, false);
    show(m_resultCardPanel, false);
    if (m_resultCapacityPanel) m_resultCapacityPanel->setZOrder(0);
    m_resultLayer->setVisible(true);
    if (m_resultBg) {
        m_resultBg->stopAllActions();
        m_resultBg->runAction(engine::ActionSequence::create({engine::ActionFadeTo::create(0.f, 0),
                                                              engine::ActionShow::create(),
                                                              engine::ActionFadeTo::create(0.2f, 204)}));
    }
    if (m_resultCapacityPanel) {
        m_resultCapacityPanel->stopAllActions();
        m_resultCapacityPanel->runAction(engine::ActionSequence::create(
            {engine::ActionFadeTo::create(0.f, 0), engine::ActionShow::create(),
             engine::ActionFadeTo::create(0.4f, 255)}));
    }
    std::vector<engine::Action*> steps = {engine::ActionScaleTo::create(0.f, 0.f),
                                          engine::ActionFadeTo::create(0.f, 0), engine::ActionShow::create()};
    // Two turns of 0.2 s take exactly the 0.4 s of growing and fading, so the card faces front
    // when the next step starts.
    steps.push_back(engine::ActionSpawn::create(
        {engine::ActionScaleTo::create(0.4f, 1.f), engine::ActionFadeTo::create(0.4f, 255),
         engine::ActionRepeat::create(engine::ActionOrbitCamera::create(0.2f, 1.f, 0.f, 0.f, 360.f, 0.f, 0.f),
                                      2)}));
    steps.push_back(
        engine::ActionCall::create(this, ENGINE_CALL(LevelUpCommander::startCardLevelUpAnimtStep2)));
    if (m_resultCardPanel) {
        m_resultCardPanel->stopAllActions();
        m_resultCardPanel->runAction(engine::ActionSequence::create(steps));
    } else {
        // Without the card panel the page itself waits for 0.4 s, so the second step still
        // follows.
        runAction(engine::ActionSequence::create({engine::ActionDelay::create(0.4f), steps.back()}));
    }
}

// Fills the layer from the Commander table by m_result.cardId. If the card has no row it returns
// before touching the labels, the capacities included.
void LevelUpCommander::updateSuccessTipCommanderInfo(bool emptyNew) {
    const int cardId = m_result.cardId;
    if (cardId < 0 || !source()->hasPropertyMap(StaticTableSlot::Commander, 0, cardId)) return;
    const PropertyMap& row = source()->FindPropertyMap(StaticTableSlot::Commander, 0, cardId);
    const int type = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "Type", "0"));
    std::string frame;
    ForceUI_CardTypeFrame(type, frame, 0);
    setImage(m_resultFrame, frame);
    setImage(m_resultPicture, std::string(BaseXMLReader::GetProps(row, "Image", "")) + ".png");
    setText(m_resultName, BaseXMLReader::GetProps(row, "Name", ""));
    if (m_resultCardLevel) UpdateLabelFormat(m_resultCardLevel, m_result.newCardLevel + 1);
    if (m_resultSkill) {
        m_resultSkill->setString(BaseXMLReader::GetProps(row, "SkillName", ""));
        m_resultSkill->setColor(ZurEvadi::GetTextColor(ForceUI_GetCommanderTypeFontColor(type)));
    }
    updateSuccessTipCommanderAttrib(emptyNew);
}

// The old capacities are written in both modes; emptyNew decides whether the new ones are blanked
// or shown at once.
void LevelUpCommander::updateSuccessTipCommanderAttrib(bool emptyNew) {
    if (m_frigate) UpdateLabelFormat(m_frigate, m_result.frigate);
    if (m_cruiser) UpdateLabelFormat(m_cruiser, m_result.cruiser);
    if (m_warship) UpdateLabelFormat(m_warship, m_result.warship);
    if (emptyNew) {
        setText(m_newFrigate, "");
        setText(m_newCruiser, "");
        setText(m_newWarship, "");
        return;
    }
    if (m_newFrigate) UpdateLabelFormat(m_newFrigate, m_result.newFrigate);
    if (m_newCruiser) UpdateLabelFormat(m_newCruiser, m_result.newCruiser);
    if (m_newWarship) UpdateLabelFormat(m_newWarship, m_result.newWarship);
}

void LevelUpCommander::startCardLevelUpAnimtStep2() {
    // Has to be set before startUpdateCardLvAnimt, which returns on a negative index. The star
    // chain and the counters then run side by side.
    m_starIndex = 0;
    toast(localized("CardMergingDialog_32"));
    if (m_risingMarker) {
        m_risingMarker->stopAllActions();
        // The steps of zero length put the marker back to its start, which matters from the second
        // display on. It then moves from y 188 to -51 within 1 s while fading to 25, and is
        // hidden.
        m_risingMarker->runAction(engine::ActionSequence::create(
            {engine::ActionMoveTo::create(0.f, engine::Vec2(128.f, 188.f)),
             engine::ActionFadeTo::create(0.f, 255), engine::ActionShow::create(),
             engine::ActionSpawn::create({engine::ActionMoveTo::create(1.f, engine::Vec2(128.f, -51.f)),
                                          engine::ActionFadeTo::create(1.f, 25)}),
             engine::ActionHide::create()}));
    }
    startUpdateCardLvAnimt();
    startUpdateNewValidShipNumAnimt();
}

// Lights the star at m_starIndex. The end of its effect calls onCardLvAnimtFinished, which raises
// the index and comes back here, so a new card level of 2 lights the stars 0, 1 and 2. Running out
// of stars ends the chain with -1.
void LevelUpCommander::startUpdateCardLvAnimt() {
    if (m_starIndex < 0 || m_starIndex > m_result.newCardLevel ||
        m_starIndex >= static_cast<int>(m_stars.size())) {
        if (m_starIndex >= static_cast<int>(m_stars.size())) m_starIndex = -1;
        return;
    }
    engine::Sprite* star = m_stars[m_starIndex];
    ZurEvadi::setSpriteGrayMode(star, false);
    engine::ActionCall* next =
        engine::ActionCall::create(this, ENGINE_CALL(LevelUpCommander::onCardLvAnimtFinished));
    if (!ZurEvadi::animateAtNode(kStarAnimate, 0.f, m_starBar, star->getPosition(), next)) {
        // Without the effect the next star follows at once.
        star->runAction(engine::ActionSequence::create({engine::ActionDelay::create(0.12f), next}));
    }
    // The star shrinks from 1.5 times its size to normal while the effect plays.
    star->runAction(engine::ActionSequence::create(
        {engine::ActionScaleTo::create(0.f, 1.5f), engine::ActionScaleTo::create(0.12f, 1.f)}));
}

// A negative index means that the chain was ended in the meantime, for instance by clear.
void LevelUpCommander::onCardLvAnimtFinished() {
    if (m_starIndex < 0) return;
    ++m_starIndex;
    if (m_starIndex > m_result.newCardLevel) {
        m_starIndex = -1;
        return;
    }
    startUpdateCardLvAnimt();
}

// Counts the three new capacities up from the old values and schedules the closing of the layer.
void LevelUpCommander::startUpdateNewValidShipNumAnimt() {
    struct Counter {
        engine::LabelTTF* label;
        int from, to;
    };
    const Counter counters[3] = {{m_newFrigate, m_result.frigate, m_result.newFrigate},
                                 {m_newCruiser, m_result.cruiser, m_result.newCruiser},
                                 {m_newWarship, m_result.warship, m_result.newWarship}};
    for (int i = 0; i < 3; ++i) {
        const Counter& c = counters[i];
        std::vector<engine::Action*> steps = {CCCountStringTo::create(kCounterSeconds, c.from, c.to, false)};
        // The closing steps hang on the last counter alone, so the close is scheduled once. If
        // that label is missing, the page waits for the same 4 s itself.
        if (i == 2) {
            steps.push_back(engine::ActionDelay::create(kCloseDelay));
            steps.push_back(engine::ActionCall::create(
                this, ENGINE_CALLND(LevelUpCommander::onUpdateNewValidShipNumAnimtFinished), nullptr));
        }
        if (c.label) {
            c.label->stopAllActions();
            c.label->runAction(engine::ActionSequence::create(steps));
        } else if (i == 2) {
            runAction(engine::ActionSequence::create(
                {engine::ActionDelay::create(kCounterSeconds + kCloseDelay), steps.back()}));
        }
    }
    // The new values become the old ones for the next level-up. The counters are not affected,
    // since counters[] holds copies of the numbers.
    m_result.cardLevel = m_result.newCardLevel;
    m_result.frigate = m_result.newFrigate;
    m_result.cruiser = m_result.newCruiser;
    m_result.warship = m_result.newWarship;
}

// Reached both by the timed close and by a touch outside the popup. The visibility check turns a
// late second call into nothing, so the list is reloaded once.
void LevelUpCommander::onUpdateNewValidShipNumAnimtFinished(engine::Node*, void*) {
    if (!m_resultLayer || !m_resultLayer->isVisible()) return;
    loadCommanderList();
    autoCloseSuccessTipResultLayer();
}

// Stopping the label actions also cancels the timed close that sits on m_newWarship; left running,
// it could close the layer of a later level-up.
void LevelUpCommander::autoCloseSuccessTipResultLayer() {
    if (!m_resultLayer) return;
    for (engine::LabelTTF* l : {m_newFrigate, m_newCruiser, m_newWarship})
        if (l) l->stopAllActions();
    m_resultLayer->setVisible(false);
}

void LevelUpCommander::onClickTipCommanderInfoBtn(engine::Node*, void*) {
    ForceUI_ShowCommanderDetail(m_mainId, true);
}

// ---- the decomposition view ----

LevelUpCommanderItem* LevelUpCommander::createCommanderItem(const MSG_RESP_COMMANDERBASEINFO_TEMP& s) {
    LevelUpCommanderItem* item =
        LevelUpCommanderItem::create(s.commanderId, s.cardId, s.cardLevel, s.level, "", s.cardType);
    if (!item) return nullptr;
    // Empty slots use the id -1, so a row with that id could not be told from a free slot and must
    // not be tapped.
    item->setTouchEnabled(s.commanderId != -1);
    item->setStyle(LevelUpCommanderItem::kStyleList);
    return item;
}

// Offers the commanders that can be decomposed and are not yet in a slot, sorted the same way as
// in loadCardList.
void LevelUpCommander::loadDecompositionCardList() {
    if (!m_list) return;
    m_list->removeAllButton();
    SortWithMultiKeyHelper sorter;
    sorter.setAscending(true);
    sorter.setKeySortMode(SortWithMultiKeyHelper::kKeySortMode1);
    for (const auto& entry : commanders()->GetCommanderAllBaseInfo()) {
        const MSG_RESP_COMMANDERBASEINFO_TEMP& s = entry.second;
        // Types below 2 are left out; chipFactor gives 0 for them.
        if (s.cardType < 2 || findCommanderItem(s.commanderId)) continue;
        if (LevelUpCommanderItem* item = createCommanderItem(s)) sorter.putSortObject(item);
    }
    sorter.doSort();
    std::vector<MultiKeySortObject*> sorted;
    sorter.getSortResult(sorted);
    for (MultiKeySortObject* object : sorted)
        if (auto* item = dynamic_cast<LevelUpCommanderItem*>(object)) {
            item->setIndex(m_list->count());
            m_list->addButton(item, true);
        }
    restoreListPos();
}

// Chips are the type's factor times the card level counted from 1, summed over the slots: type 3
// at level 2 gives 100 * 3 = 300, type 2 at level 0 gives 14, together 314. The funds cost is that
// sum times kFundsPerChip.
void LevelUpCommander::updateDescompCostInfo() {
    long long chips = 0;
    const int n =
        std::min(m_view == kDecomposition ? kDecompSlots : kMergeSlots, static_cast<int>(m_slots.size()));
    for (int i = 0; i < n; ++i) {
        const LevelUpCommanderItem* slot = m_slots[i];
        if (slot->getCommanderId() == -1) continue;
        chips +=
            static_cast<long long>(chipFactor(slot->getType())) * (std::max(slot->getCardLevel(), 0) + 1);
    }
    // Capped before the multiplication, so that the cost still fits into an int.
    const int chipCount = static_cast<int>(std::min<long long>(chips, INT32_MAX / kFundsPerChip));
    m_fundsCost = chipCount * kFundsPerChip;
    if (m_fundsLabel) {
        // The colour tells the player whether the funds suffice; onDoDecompBtnClicked makes the
        // same check again before sending.
        const bool enough = PlayerInfoCtrl::sharePlayerInfoCtrl()->CheckResource(1, m_fundsCost);
        m_fundsLabel->setString(ZurEvadi::stringWithFormat(kFundsMarkup, localized("CardMergingDialog_6"),
                                                           "resource_gold.png", enough ? "00ff00" : "ff0000",
                                                           ZurEvadi::GetCountString(m_fundsCost, true)));
    }
    setText(m_chipLabel, ZurEvadi::stringWithFormat(kChipMarkup, localized("CardMergingDialog_25"),
                                                    "chip_icon.png", "CAFEFF", chipCount));
    if (m_chipIcon) m_chipIcon->setNumber(chipCount);
}

void LevelUpCommander::onDoDecompBtnClicked(engine::Node*, void*) {
    // The disabled button still calls back while a request is under way.
    if (m_decompPending) return;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->CheckBagPropsPack()) {
        toast(localized("BagTXT19"));
        return;
    }
    // m_fundsCost is up to date here because updateDescompCostInfo runs whenever a commander
    // enters or leaves a slot.
    if (!hub->CheckResource(1, m_fundsCost)) {
        toast(localized("Merge_Money_Not_Enough"));
        return;
    }
    for (int i = 0; i < slotLimit(); ++i) {
        const LevelUpCommanderItem* slot = m_slots[i];
        if (slot->getCommanderId() == -1) continue;
        // Valuable commanders need a confirmation, and the type decides before the level: type 5
        // at level 4 asks with the first text, type 3 at level 4 with the second, type 3 at level
        // 3 does not ask. Level 4 is shown to the player as 5.
        const char* key = slot->getType() > 3        ? "CardMergingDialog_21"
                          : slot->getCardLevel() > 3 ? "CardMergingDialog_22"
                                                     : nullptr;
        if (!key) continue;
        SCommonMsgBox::getSingleton()->showMsgBox(1, localized("SCommonMsgBox_0").c_str(),
                                                  localized(key).c_str(), this,
                                                  ENGINE_CALLND(LevelUpCommander::onAcceptDecompCardBox), 1,
                                                  engine::Color3B(255, 255, 255), nullptr, nullptr, false);
        // One question covers the whole selection, so the first slot that needs it ends the loop;
        // accepting sends the other slots too.
        return;
    }
    confirmDecomposeCard();
}

// The box passes a pointer to its answer. 0 goes ahead, while another number or a null pointer
// leaves the selection as it is.
void LevelUpCommander::onAcceptDecompCardBox(engine::Node*, void* data) {
    if (data && *static_cast<int*>(data) == 0) confirmDecomposeCard();
}

// Checks the pending flag again, since it is also reached later from the confirmation box. Button
// and list stay locked while the request is out.
void LevelUpCommander::confirmDecomposeCard() {
    if (m_decompPending) return;
    if (m_decompButton) m_decompButton->Enabled(false);
    listTouch(false);
    // Places without a slot control keep the -1, which is also the id of an empty slot, so the
    // request has a value in each place.
    long long ids[kDecompSlots] = {-1, -1, -1, -1, -1};
    const int n = std::min(kDecompSlots, static_cast<int>(m_slots.size()));
    for (int i = 0; i < n; ++i) ids[i] = m_slots[i]->getCommanderId();
    m_decompPending = true;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RECYCLE_COMMANDERCARD(ids);
}

// Reads the result from offset 4 and the amount from offset 48. A result of 0 reports the amount,
// another value reports failure; both unlock the list and empty the slots. The button stays
// disabled, because no commander is selected any more.
void LevelUpCommander::onRespRecycleCommandercard(engine::Object* object) {
    auto* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    if (msg->GetMsgLength() < kRecycleReplyLength) {
        engine::Log::print("LevelUpCommander::onRespRecycleCommandercard() short record: %d bytes",
                           msg->GetMsgLength());
        return;
    }
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    int32_t result = 0, amount = 0;
    std::memcpy(&result, data + 4, sizeof(result));
    std::memcpy(&amount, data + 48, sizeof(amount));
    m_decompPending = false;
    if (result == 0) {
        toast(ZurEvadi::formatKey("CardMergingDialog_23", amount));
        AudioPlayer::getInstance()->play(kMergeSound);
    } else {
        toast(localized("CardMergingDialog_24"));
        AudioPlayer::getInstance()->play(kFailSound);
    }
    listTouch(true);
    // Comes before the reload, since the loader skips commanders that are still in a slot; after a
    // failed request they can then show up in the list again.
    clear();
    loadCommanderList();
}

// The attributes are not used, and a null from a failed create is passed on to the caller.
engine::Node* LevelUpCommanderFactory::createControl(int priority, AttributeMap&) {
    return LevelUpCommander::create(priority);
}
