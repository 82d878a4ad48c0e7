/*
 * Exchanges gene debris for loot drawn from the player's loot record. A data update splits that
 * record into a common and a special list and redraws the balance; a list position is also the
 * number of the control that shows the entry. Tapping a special toggle stores its position, and
 * the exchange button checks balance and selection, locks itself and sends the entry's id. The
 * reply stores the id won and starts a timed effect, whose callback looks the id up in both lists,
 * shows the award and unlocks the button.
 */
#include "UI/ForceUI/CommanderGene.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/CommanderRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/LootDebrisBroadcastItem.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonAwardBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionHide.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {

// The ids that observe() removes. They must match the ids added there: one added but not listed
// here would stay registered after the page is hidden and be added again on the next show.
const char* const kObserved[] = {"2656", "2601", "2657", "1546", "1519"};
// Second argument of SIconItem::setInfo, chosen by what the first one holds: a props id, a kind
// from kLootFields or a commander card id.
constexpr int kIconProps = 0;
constexpr int kIconResource = 2;
constexpr int kIconCard = 7;

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
void toast(const char* key) {
    Alert::getInstance()->show(localized(key).c_str(), CommanderGene::kToastSeconds);
}
SourceCtrl* source() {
    return SourceCtrl::shareSourceCtrl();
}
// Building a std::string from a null pointer is undefined, so an absent attribute becomes empty
// text here.
std::string attrText(const char* value) {
    return value ? value : "";
}
// An absent attribute reads as 0, so for "Type" it matches none of the types that
// showCommanderExitTip names.
int cardAttrInt(int cardId, const char* key) {
    const char* v = source()->FindAttribute(StaticTableSlot::Commander, 0, cardId, key);
    return v ? std::atoi(v) : 0;
}
// Message bytes carry no alignment guarantee, so the value is copied out instead of being read
// through a cast pointer.
int32_t read32(const char* p) {
    int32_t v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}
// An aligned copy of the entry's packed loot contents.
BoxInfo boxOf(const LOOTDEBRIS_TEMP& entry) {
    BoxInfo box;
    // A raw copy of sizeof(BoxInfo) bytes: entry.box must have the same field order and at least
    // that size, or the member pointers of kLootFields would read the wrong values.
    std::memcpy(static_cast<void*>(&box), &entry.box, sizeof(box));
    return box;
}
// The id packs two bytes, with the kind in the upper one. Id 0x0103 gives kind 1 and entry id 3;
// kind 0 is a common entry and every other kind a special one.
int kindOf(const LOOTDEBRIS_TEMP& entry) {
    return (static_cast<uint16_t>(entry.id) >> 8) & 0xFF;
}
// The lower byte, 0 to 255. This is the number sent in the exchange request and compared with the
// reply, so an exchanged id of -1 can match no entry.
int entryIdOf(const LOOTDEBRIS_TEMP& entry) {
    return static_cast<uint16_t>(entry.id) & 0xFF;
}

// The loot fields in the order that decides an entry's kind and image.
struct LootField {
    int32_t BoxInfo::*field;
    int kind;  // -2: the props id
    // Null for the props row, whose image name is looked up in the Props table by props id.
    const char* image;
};
// The first field with a positive value decides, so moving a row changes what mixed loot shows.
// With gold 500 and metal 200 the gold row is met first and gives kind 2, amount 500.
const LootField kLootFields[] = {
    {&BoxInfo::credits, 3, "resource_mallpoint_big.png"}, {&BoxInfo::honour, 6, "Props39.png"},
    {&BoxInfo::gene, 7, "Props979.png"},                  {&BoxInfo::badge, 5, "Props37.png"},
    {&BoxInfo::propsCount, -2, nullptr},                  {&BoxInfo::gold, 2, "resource_gold_big.png"},
    {&BoxInfo::helium, 1, "resource_he3_big.png"},        {&BoxInfo::metal, 0, "resource_metal_big.png"},
    {&BoxInfo::cups, 8, "corps_cups.png"},                {&BoxInfo::exp, 9, "quest_exp.png"},
    {&BoxInfo::sp, 10, "quest_sp.png"},
};

}  // namespace

CommanderGene::CommanderGene(int priority) : SFileNode(kLayout, priority) {}

// Drops whatever registrations are left, so the notifier keeps no pointer to a destroyed page.
CommanderGene::~CommanderGene() {
    engine::Notifier::get().removeAllObservers(this);
}

// Looks the controls up once and keeps the pointers. Only a failure of the base layout fails the
// page; a missing control is tolerated, which is why the other methods test each pointer before
// using it.
bool CommanderGene::initLayout() {
    if (!SFileNode::initLayout()) return false;
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    for (int i = 0; i < kMaxCommon; ++i) {
        SIconItem* icon = nullptr;
        if (FindControl(&icon, ZurEvadi::stringWithFormat("4/3/%d", i).c_str())) icon->setViewInfo(true);
    }
    for (int i = 0; i < kMaxSpecial; ++i) {
        SScale9Button* toggle = nullptr;
        if (!FindControl(&toggle, ZurEvadi::stringWithFormat("4/6/2/%d", i).c_str())) continue;
        // The handler uses the sender's tag as an index into m_special, so the toggles need the
        // tags 0 to 3 in path order.
        toggle->setTapFunc(this, ENGINE_CALLND(CommanderGene::onSpecialLootdItemClicked));
        if (i == 0) guide->setGuideScale9Button(kGuideFirstSpecial, toggle, 0);
    }
    if (FindControl(&m_exchangeButton, "6/1")) {
        m_exchangeButton->setTapFunc(this, ENGINE_CALLND(CommanderGene::onMergeBtnClicked));
        FindControl(&m_costLabel, "1", m_exchangeButton);
        guide->setGuideCMScale9Button(kGuideExchange, m_exchangeButton, 0);
    }
    FindControl(&m_debrisLabel, "7/1");
    CMButton* source = nullptr;
    if (FindControl(&source, "7/2")) source->setTapFunc(this, ENGINE_CALLND(CommanderGene::onBtnSrcClicked));
    CMScale9Button* info = nullptr;
    if (FindControl(&info, "8/1")) info->setTapFunc(this, ENGINE_CALLND(CommanderGene::onInfoBtnClicked));
    if (FindControl(&m_infoPanel, "40")) {
        m_infoPanel->setVisible(false);
        FindControl(&m_allBroadcasts, "2/1/1", m_infoPanel);
        FindControl(&m_ownBroadcasts, "2/2/1", m_infoPanel);
        // The close handler only hides the panel, so the same panel and the list pointers found
        // above serve the next opening.
        m_infoPanel->setDestroyFun(this, ENGINE_CALLND(CommanderGene::onCloseInfoPanel), 0.f);
    }
    if (FindControl(&m_sourcePanel, "41")) {
        m_sourcePanel->setVisible(false);
        m_sourcePanel->setDestroyFun(this, ENGINE_CALLND(CommanderGene::onCloseSrcPnael), 0.f);
        FindControl(&m_sourceText, "2/1", m_sourcePanel);
        CMScale9Button* button = nullptr;
        if (FindControl(&button, "2/2", m_sourcePanel))
            button->setTapFunc(this, ENGINE_CALLND(CommanderGene::onActionTaskClick));
        if (FindControl(&button, "2/3", m_sourcePanel))
            button->setTapFunc(this, ENGINE_CALLND(CommanderGene::onGotoLuckDrawClick));
    }
    if ((m_resultLayer = FindControl("50")) != nullptr) m_resultLayer->setVisible(false);
    m_cardNode = FindControl("4/5/1");
    m_effectHolder = FindControl("4/7/2");
    return true;
}

// Removing before adding makes repeated calls harmless: showing the page twice still leaves one
// registration per id, so a reply is handled once.
void CommanderGene::observe(bool on) {
    engine::Notifier& center = engine::Notifier::get();
    for (const char* id : kObserved) center.removeObserver(this, id);
    if (!on) return;
    center.addObserver(this, ENGINE_NOTIFY(CommanderGene::onRespLootdChanged), "2656");
    center.addObserver(this, ENGINE_NOTIFY(CommanderGene::onRespResourceChanged), "2601");
    center.addObserver(this, ENGINE_NOTIFY(CommanderGene::onRespLootDebrisBroadcast), "2657");
    center.addObserver(this, ENGINE_NOTIFY(CommanderGene::onRespExchangeCommanderCard), "1546");
    center.addObserver(this, ENGINE_NOTIFY(CommanderGene::onRespCommanderCard), "1519");
}

// The only place that starts observing; onEnter does not. Code that shows the page has to go
// through here for replies to arrive.
void CommanderGene::setVisible(bool visible) {
    observe(visible);
    SFileNode::setVisible(visible);
}

void CommanderGene::onEnter() {
    SFileNode::onEnter();
}

void CommanderGene::onExit() {
    // Leaving the scene ends observing even when the page was never hidden first.
    observe(false);
    SFileNode::onExit();
}

void CommanderGene::updateData() {
    loadLootdList();
    updateGeneDisplay();
}

// The selection is an index into m_special, so it cannot outlive the list. The common icons are
// blanked because the next record may fill fewer of them.
void CommanderGene::clear() {
    m_common.clear();
    m_special.clear();
    for (int i = 0; i < kMaxCommon; ++i) {
        SIconItem* icon = nullptr;
        if (FindControl(&icon, ZurEvadi::stringWithFormat("4/3/%d", i).c_str())) icon->setInfo(-1, 0, false, 0);
    }
    m_selected = -1;
    m_exchangedId = -1;
}

void CommanderGene::loadLootdList() {
    clear();
    const MSG_RESP_LOOTDEBRIS* loot = PlayerInfoCtrl::sharePlayerInfoCtrl()->getMSG_RESP_LOOTDEBRIS();
    // Bounds the loop whatever the record holds: a count of -1 gives 0 and a count of 14 gives 10.
    const int count = std::max(0, std::min<int>(loot->count, 10));
    for (int i = 0; i < count; ++i) {
        const LOOTDEBRIS_TEMP& entry = loot->entries[i];
        if (kindOf(entry) == 0)
            addCommLootdItem(entry);
        else
            addSpecialLootdItem(entry);
    }
    // Preselects the first toggle by imitating a tap. With no special entries its icon is still
    // highlighted, but m_selected stays -1 and an exchange is refused.
    onSpecialLootdItemClicked(FindControl("4/6/2/0"), nullptr);
}

// Entries beyond the fifth are dropped. The size before the push is both the new index and the
// icon number: with two entries stored, the third goes to "4/3/2".
void CommanderGene::addCommLootdItem(const LOOTDEBRIS_TEMP& entry) {
    if (m_common.size() >= static_cast<size_t>(kMaxCommon)) return;
    const int n = static_cast<int>(m_common.size());
    m_common.push_back(entry);
    SIconItem* icon = nullptr;
    FindControl(&icon, ZurEvadi::stringWithFormat("4/3/%d", n).c_str());
    setIconItemData(icon, entry);
}

// Keeps record order, so the entry at position n belongs to the toggle with tag n and a tap needs
// no further lookup.
void CommanderGene::addSpecialLootdItem(const LOOTDEBRIS_TEMP& entry) {
    if (m_special.size() >= static_cast<size_t>(kMaxSpecial)) return;
    const int n = static_cast<int>(m_special.size());
    m_special.push_back(entry);
    setSpecialItemData(n, entry);
}

// Props are tried first, then a card, then the fields of kLootFields. An entry that matches
// nothing leaves the icon as clear() blanked it.
void CommanderGene::setIconItemData(SIconItem* icon, const LOOTDEBRIS_TEMP& entry) {
    if (!icon) return;
    int kind = -1, amount = 0;
    if (entry.box.propsCount > 0)
        icon->setInfo(entry.box.propsId, kIconProps, false, entry.box.propsCount);
    else if (entry.box.onceProps >= 0)
        icon->setInfo(entry.box.onceProps, kIconCard, false, 1);
    else if (getLootdItemInfo(entry, kind, amount))
        icon->setInfo(kind, kIconResource, false, amount);
}

// The icon is child "1" of the toggle, while the tap goes to the toggle itself. A card has no
// count in the record, so it is shown with amount 1.
void CommanderGene::setSpecialItemData(int index, const LOOTDEBRIS_TEMP& entry) {
    SIconItem* icon = nullptr;
    if (!FindControl(&icon, ZurEvadi::stringWithFormat("4/6/2/%d/1", index).c_str())) return;
    int kind = -1, amount = 0;
    if (entry.box.propsCount > 0)
        icon->setInfo(entry.box.propsId, kIconProps, false, entry.box.propsCount);
    else if (entry.box.onceProps > 0)
        icon->setInfo(entry.box.onceProps, kIconCard, false, 1);
    else if (getLootdItemInfo(entry, kind, amount))
        icon->setInfo(kind, kIconResource, false, amount);
}

// Finds the kind and amount by the order of kLootFields. Cards are not in that table, so an entry
// holding only a card returns false; callers test for the card themselves.
bool CommanderGene::getLootdItemInfo(const LOOTDEBRIS_TEMP& entry, int& kind, int& amount) {
    kind = -1;
    amount = 0;
    const BoxInfo box = boxOf(entry);
    for (const LootField& f : kLootFields) {
        const int value = box.*f.field;
        if (value <= 0) continue;
        amount = value;
        // For props the kind is replaced by the props id: propsCount 3 with propsId 979 yields
        // kind 979, amount 3.
        kind = f.kind == -2 ? entry.box.propsId : f.kind;
        break;
    }
    // Zero is a valid kind (metal), so the test has to include it.
    return kind >= 0;
}

// The award box variant, giving an image name instead of a kind. Unlike the other overload it also
// covers cards, and it returns false with an empty image when the entry holds nothing.
bool CommanderGene::getLootdItemInfo(const LOOTDEBRIS_TEMP& entry, std::string& image, int& amount) {
    image.clear();
    amount = 0;
    const BoxInfo box = boxOf(entry);
    for (const LootField& f : kLootFields) {
        const int value = box.*f.field;
        if (value <= 0) continue;
        amount = value;
        image = f.image ? f.image
                        : attrText(source()->FindAttributeBySecond(StaticTableSlot::Props, entry.box.propsId,
                                                                   "ImageFileName")) +
                              ".png";
        return true;
    }
    // Reached only when no table field is positive, so a card accompanied by gold is shown as gold
    // here.
    if (entry.box.onceProps > 0) {
        image = attrText(source()->FindAttribute(StaticTableSlot::Commander, 0, entry.box.onceProps,
                                                 "ImageFileName")) +
                ".png";
        amount = 1;
    }
    return amount > 0;
}

// Highlight and selection are set separately. With two special entries, a tap on tag 3 highlights
// that icon but leaves m_selected at -1, so the exchange asks for a choice.
void CommanderGene::onSpecialLootdItemClicked(engine::Node* sender, void*) {
    m_selected = -1;
    if (!sender) return;
    const int tag = sender->getTag();
    updateSpecialLootdItemSelectedStatus(tag);
    if (tag >= 0 && static_cast<size_t>(tag) < m_special.size()) m_selected = tag;
}

// Exactly one icon stays selected, like a radio group; an index outside 0 to 3 clears them all.
void CommanderGene::updateSpecialLootdItemSelectedStatus(int index) {
    for (int i = 0; i < kMaxSpecial; ++i) {
        SIconItem* icon = nullptr;
        if (FindControl(&icon, ZurEvadi::stringWithFormat("4/6/2/%d/1", i).c_str())) icon->setSelected(i == index);
    }
}

// Read from the table on every call. A missing value counts as 0, and then only the test for zero
// debris can refuse an exchange.
int CommanderGene::cost() {
    return std::atoi(attrText(source()->FindAttribute(StaticTableSlot::SysParam, 3, 0, "Commander_Debris")).c_str());
}

int CommanderGene::debris() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->gene;
}

void CommanderGene::updateGeneDisplay() {
    const int need = cost();
    const int held = debris();
    if (m_costLabel)
        m_costLabel->setString(
            ZurEvadi::formatKey("CommanderGene_0", need > held || held == 0 ? "#ff0000" : "#00ff00", need));
    if (m_debrisLabel) m_debrisLabel->setString(ZurEvadi::stringWithFormat("%d", held).c_str());
    if (m_sourceText) m_sourceText->setString(ZurEvadi::formatKey("CommanderGene_1", held).c_str());
}

// Checks in the order running exchange, balance, selection, and the first failure decides the
// toast. A disabled button means an earlier exchange has not finished.
void CommanderGene::onMergeBtnClicked(engine::Node*, void*) {
    if (m_exchangeButton && !m_exchangeButton->getEnabled()) {
        STaskGuideUI::getInstance()->hide();
        toast("CommanderGene_11");
        return;
    }
    const int need = cost();
    const int held = debris();
    if (need > held || held == 0) {
        toast("CommanderGene_12");
        return;
    }
    if (m_selected < 0 || static_cast<size_t>(m_selected) >= m_special.size()) {
        toast("CommanderGene_2");
        return;
    }
    // Locked before the request goes out, so a second tap stops at the first check instead of
    // spending debris twice. onMergeSuccessAnimateCallback unlocks it.
    if (m_exchangeButton) m_exchangeButton->Enabled(false);
    stopMergeSuccessAnimate();
    AudioPlayer::getInstance()->play(kExchangeSound);
    // Sends the entry's id, not its list position: position 1 holding id 0x0207 sends 7.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_EXCHANGE_COMMANDERCARD(entryIdOf(m_special[static_cast<size_t>(m_selected)]));
}

// Reads the result at byte 4 and the entry id at byte 8, hence the minimum of 12 bytes. A shorter
// record leaves both at -1 and ends in the failure toast.
void CommanderGene::onRespExchangeCommanderCard(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    int result = -1, entryId = -1;
    if (msg->getMsgData() && msg->GetMsgLength() >= kReplyLength) {
        result = read32(msg->getMsgData() + 4);
        entryId = read32(msg->getMsgData() + 8);
    } else {
        engine::Log::print("CommanderGene::onRespExchangeCommanderCard() short record: %d bytes", msg->GetMsgLength());
    }
    if (result == 0 && entryId >= 0) {
        // Stored before the effect starts because the award is shown only later, when the callback
        // looks this id up.
        m_exchangedId = entryId;
        startMergeSuccessAnimate();
        return;
    }
    toast("CommanderGene_10");
}

// The guid fills bytes 4 to 11 and the crystals bytes 16 and 17, which makes 18 the shortest
// usable record.
void CommanderGene::onRespCommanderCard(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData() || msg->GetMsgLength() < kResultLength) return;
    uint64_t guid;
    std::memcpy(&guid, msg->getMsgData() + 4, sizeof(guid));
    // A card message for another player must not change the duplicate flag of this one.
    if (guid != PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid()) return;
    int16_t crystals;
    std::memcpy(&crystals, msg->getMsgData() + 16, sizeof(crystals));
    // Crystals above zero mark the card as a duplicate; the award then adds the tip about what was
    // given in its place.
    m_duplicate = crystals > 0;
}

// Runs two timelines of 3 seconds side by side, one hiding the card and one showing the effect. If
// the effect file does not load, the holder's timeline still runs and the award still appears.
void CommanderGene::startMergeSuccessAnimate() {
    if (m_effectHolder) {
        m_effectHolder->removeAllChildren(true);
        if (engine::Node* effect = LayoutManager::shareLayoutManager()->LoadFromFile(kSuccessEffect, getPriority()))
            m_effectHolder->addChild(effect);
    }
    if (m_cardNode) {
        m_cardNode->stopAllActions();
        m_cardNode->runAction(engine::ActionSequence::create(
            {engine::ActionHide::create(), engine::ActionDelay::create(3.f), engine::ActionShow::create()}));
    }
    if (m_effectHolder) {
        m_effectHolder->stopAllActions();
        // The award comes at 2.2 seconds, while the effect is still visible; the remaining 0.8
        // seconds bring the holder to 3.0, the moment the card returns. Changing one duration
        // means changing the other sequence too.
        m_effectHolder->runAction(engine::ActionSequence::create(
            {engine::ActionShow::create(), engine::ActionDelay::create(2.2f),
             engine::ActionCall::create(this, ENGINE_CALL(CommanderGene::onMergeSuccessAnimateCallback)),
             engine::ActionDelay::create(3.f - 2.2f), engine::ActionHide::create()}));
    }
}

// Stopping the holder's actions also cancels a callback that has not fired yet, so a caller that
// still needs the award must run it itself, as refresh() does.
void CommanderGene::stopMergeSuccessAnimate() {
    if (m_cardNode) {
        m_cardNode->stopAllActions();
        // The stopped sequence may have been between its hide and show steps, which would leave
        // the card invisible.
        m_cardNode->setVisible(true);
    }
    if (m_effectHolder) {
        m_effectHolder->stopAllActions();
        m_effectHolder->removeAllChildren(true);
    }
}

// Ends an exchange: unlocks the button, then searches the special list before the common one,
// since the reply may name an entry of either. The guide moves on even when no entry matches.
void CommanderGene::onMergeSuccessAnimateCallback() {
    if (m_exchangeButton) m_exchangeButton->Enabled(true);
    auto special = std::find_if(m_special.begin(), m_special.end(),
                                [this](const LOOTDEBRIS_TEMP& e) { return entryIdOf(e) == m_exchangedId; });
    if (special != m_special.end()) {
        showSpecialAward(*special);
    } else {
        auto common = std::find_if(m_common.begin(), m_common.end(),
                                   [this](const LOOTDEBRIS_TEMP& e) { return entryIdOf(e) == m_exchangedId; });
        if (common != m_common.end()) {
            std::string image;
            int amount = 0;
            getLootdItemInfo(*common, image, amount);
            const std::string title = localized("CommanderGene_13");
            const int cardId = common->box.onceProps;
            // Three cases: neither card nor props passes an image, props pass their id, and a card
            // adds its name and type. Gold 500 with onceProps 0 and propsId -1 takes the first,
            // with "resource_gold_big.png" and 500.
            if (cardId <= 0 && common->box.propsId < 0) {
                SCommonAwardBox::show(title.c_str(), image.c_str(), amount, "", -1);
            } else if (cardId <= 0) {
                SCommonAwardBox::show(title.c_str(), common->box.propsId, amount);
            } else {
                const std::string name = attrText(source()->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Name"));
                SCommonAwardBox::show(title.c_str(), image.c_str(), amount, name.c_str(), cardAttrInt(cardId, "Type"));
                if (m_duplicate) showCommanderExitTip(cardId, 1);
            }
        }
    }
    STaskGuideUI::getInstance()->showNext(0);
}

// Simpler than the common case: props are passed by image like resources, a card's name stays
// empty, and -1 stands in for the type when there is no card.
void CommanderGene::showSpecialAward(const LOOTDEBRIS_TEMP& entry) {
    std::string image;
    int amount = 0;
    getLootdItemInfo(entry, image, amount);
    const std::string title = localized("CommanderGene_13");
    const int cardId = entry.box.onceProps;
    if (cardId <= 0) {
        SCommonAwardBox::show(title.c_str(), image.c_str(), amount, "", -1);
        return;
    }
    SCommonAwardBox::show(title.c_str(), image.c_str(), amount, "", cardAttrInt(cardId, "Type"));
    if (m_duplicate) showCommanderExitTip(cardId, 1);
}

// The type picks both the crystal's name and the row with the amount per card. A PropsNumGive of
// 20 and a count of 1 report 20; a type outside 2 to 5 leaves the name empty.
void CommanderGene::showCommanderExitTip(int cardId, int count) {
    const int type = cardAttrInt(cardId, "Type");
    const char* key = type == 2   ? "CommanderGene_6"
                      : type == 3 ? "CommanderGene_7"
                      : type == 4 ? "CommanderGene_8"
                      : type == 5 ? "CommanderGene_9"
                                  : nullptr;
    const std::string crystal = key ? localized(key) : std::string();
    const char* give = source()->FindAttribute(StaticTableSlot::Commander, 8, type, "PropsNumGive");
    const long long n = static_cast<long long>(give ? std::atoi(give) : 0) * count;
    const std::string name = attrText(source()->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Name"));
    Alert::getInstance()->show(
        ZurEvadi::formatKey("CommanderGene_14", name, static_cast<int>(n), crystal).c_str(), kToastSeconds);
}

void CommanderGene::autoCloseSuccessTipResultLayer(float) {
    if (m_resultLayer) m_resultLayer->setVisible(false);
}

// Jumps to the end of a running effect. The delayed callback is cancelled first and then called
// directly, so the award appears once and not again at 2.2 seconds.
void CommanderGene::refresh() {
    stopMergeSuccessAnimate();
    if (m_resultLayer) m_resultLayer->setVisible(false);
    onMergeSuccessAnimateCallback();
}

// ---- panels ----------------------------------------------------------------------

void CommanderGene::onInfoBtnClicked(engine::Node*, void*) {
    showInfoPanel();
}

void CommanderGene::showInfoPanel() {
    // Filled before it is shown, because broadcasts that arrive while the panel is hidden are not
    // drawn.
    loadDebrisBroadcastList();
    if (m_infoPanel) m_infoPanel->setVisible(true);
}

void CommanderGene::onBtnSrcClicked(engine::Node*, void*) {
    showSrcPanel();
}

void CommanderGene::showSrcPanel() {
    if (m_sourcePanel) m_sourcePanel->setVisible(true);
}

void CommanderGene::onCloseInfoPanel(engine::Node*, void*) {
    if (m_infoPanel) m_infoPanel->setVisible(false);
}

void CommanderGene::onCloseSrcPnael(engine::Node*, void*) {
    if (m_sourcePanel) m_sourcePanel->setVisible(false);
}

void CommanderGene::onActionTaskClick(engine::Node*, void*) {
    // Closes the pop-up before the other screen opens, so it is not still open when the player
    // comes back.
    if (m_sourcePanel) m_sourcePanel->onCloseActionEnd();
    SBattleSelectUI::show(601, true, false, false);
}

void CommanderGene::onGotoLuckDrawClick(engine::Node*, void*) {
    if (m_sourcePanel) m_sourcePanel->onCloseActionEnd();
    MainUICtrl::shareMainUICtrl()->changeDialog(30, true, false);
}

// Rebuilds both lists from the stored records. Old rows are removed first so that repeated calls
// do not pile them up, the count is held within the record's capacity, and a row that cannot be
// created is skipped.
void CommanderGene::loadDebrisBroadcastList() {
    CCommanderCtrl* commanders = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
    auto fill = [](SScale9ButtonList* list, const MSG_RESP_LOOTINFO_BROADCAST& record) {
        if (!list) return;
        list->removeAllButton();
        const int count =
            std::max(0, std::min<int>(record.count, MSG_RESP_LOOTINFO_BROADCAST::kMaxEntries));
        for (int i = 0; i < count; ++i)
            if (LootDebrisBroadcastItem* row = LootDebrisBroadcastItem::create(record.entries[i])) list->addButton(row);
    };
    fill(m_allBroadcasts, commanders->getLootDebrisBroadcast());
    fill(m_ownBroadcasts, commanders->getOwnLootDebrisBroadcast());
}

// ---- messages ------------------------------------------------------------------------

void CommanderGene::onRespLootdChanged(engine::Object*) {
    // Only marks the data as stale; the lists are not rebuilt inside the notification.
    setDataDirty(true);
}

// Redraws the numbers alone, so a change of balance keeps the lists and the player's selection.
void CommanderGene::onRespResourceChanged(engine::Object*) {
    updateGeneDisplay();
}

void CommanderGene::onRespLootDebrisBroadcast(engine::Object*) {
    // A hidden panel needs no redraw, since showInfoPanel fills the lists again on opening.
    if (m_infoPanel && m_infoPanel->isVisible()) loadDebrisBroadcastList();
}

// A new page starts with one reference. A failed init releases it at once; otherwise autorelease
// hands it over, and the caller must retain it or add it to a parent to keep it.
engine::Node* CommanderGeneFactory::createControl(int priority, AttributeMap&) {
    CommanderGene* page = new CommanderGene(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CUSTOM_CONTROL_REGISTRAR(CommanderGene, CommanderGeneFactory)
