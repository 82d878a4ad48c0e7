/*
 * Decides whether an item can be used and bought, and runs the box that asks for a count and sends
 * the purchase. show() fills the box through setInfo, whose list selection leads to
 * onBuyTypeChange, where the dial gets its range from GetCanBuyNum. A click runs CheckBuy again
 * before anything is sent, since the dial offers 1 even to a player who can't pay. The answers
 * arrive later as notifications, and m_usable decides which of them closes the box. s_box holds
 * the one live box and is cleared before that box is dropped.
 */
#include "UI/MsgBox/SMallQuickBuyBox.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SRadioButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsRecords.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/HudBox.h"
#include "UI/MsgBox/SMallQuickUseBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
SMallQuickBuyBox* s_box = nullptr;

// CheckCanUse refuses these ids whatever the player's state. No id stands both here and in
// kUseMore.
const int kNeverUsable[] = {901, 903, 904, 921, 922, 924, 925, 926, 932, 944, 953};
// An id missing from this list is used one at a time: the quick use box then sets its dial's
// maximum to 1.
const int kUseMore[] = {905, 906, 907, 912, 913, 914, 915, 916, 917, 918, 919, 920, 927,
                        928, 930, 931, 933, 934, 935, 938, 939, 940, 941, 979, 3101};

// The array's length is deduced from the reference, so either list can grow without a count to
// keep in step.
template <size_t N>
bool listed(const int (&ids)[N], int id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

const PropertyMap& itemRow(int propsId) {
    return SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
}

// The fallback is text because it goes through the same parse as the attribute.
int itemInt(int propsId, const char* key, const char* fallback) {
    return BaseXMLReader::readInt(BaseXMLReader::GetProps(itemRow(propsId), key, fallback));
}

// "PackID" is an attribute of the item's group row.
int packIdOf(int propsId) {
    const PropertyMap& group =
        SourceCtrl::shareSourceCtrl()->FindFirstPropertyMapBySecond(StaticTableSlot::Props, propsId);
    return BaseXMLReader::readInt(BaseXMLReader::GetProps(group, "PackID", "0"));
}

std::string number(int value) {
    return ZurEvadi::int2String(value);
}

void toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key, key), SMallQuickBuyBox::kToastSeconds);
}

// The price of one item in the type's currency and the player's funds; false
// for a type without a price.
bool priceAndFunds(int propsId, int type, long long& price, long long& funds) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Type 1 falls to the default with the unknown types. There price and funds keep the caller's
    // values, so they count only when the result is true.
    switch (type) {
        case 0:
            price = itemInt(propsId, "Cash", "0");
            // Read as unsigned 32 bits: a balance with the top bit set counts as a large sum, not
            // as a negative one.
            funds = static_cast<uint32_t>(hub->getPlayerResourceInfo()->credits);
            return true;
        case 2:
            price = itemInt(propsId, "BuyBadge", "0");
            funds = hub->getPlayerRoleInfo()->badge;
            return true;
        case 3:
            price = itemInt(propsId, "BuyHonor", "0");
            funds = hub->getPlayerRoleInfo()->honour;
            return true;
        default:
            return false;
    }
}
}  // namespace

// ---- rules ----

bool SMallQuickBuyBox::CheckCanUse(int propsId) {
    // The order matters: the pack id and the fixed list settle most refusals from static data, and
    // the learned ships and the time queue are looked at only for the items that depend on them.
    const int packId = packIdOf(propsId);
    if (packId == 3 || packId == 4) return false;
    if (listed(kNeverUsable, propsId)) return false;
    if (packId == 1) return false;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // A pack 0 item teaches a ship body or, when "ShipBodyID" is -1, a ship part. It is refused
    // once its own body or part is learned, or while one it builds on is not.
    if (packId == 0) {
        const PropertyMap& row = itemRow(propsId);
        std::vector<std::string> fronts;
        ZurEvadi::split(BaseXMLReader::GetProps(row, "FrontID", ""), ";", fronts);
        const int bodyId = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "ShipBodyID", "-1"));
        const int partId = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "ShipPartID", "-1"));
        ShipInfoCtrl* ships = hub->GetShipInfoCtrl();
        bool learned = false;
        bool frontsLearned = true;
        // With "FrontID" "12;15" both 12 and 15 must be learned. A front of -1 asks for nothing
        // and leaves frontsLearned true, because the loop ends at the first front that makes it
        // false.
        for (const std::string& front : fronts) {
            const int frontId = BaseXMLReader::readInt(front.c_str());
            if (bodyId != -1) {
                learned = ships->IsLearnBody(bodyId);
                if (frontId != -1) frontsLearned = ships->IsLearnBody(frontId);
            } else {
                learned = ships->IsLearnPart(partId);
                if (frontId != -1) frontsLearned = ships->IsLearnPart(frontId);
            }
            if (learned || !frontsLearned) break;
        }
        if (learned || !frontsLearned) return false;
    }
    // These two items are refused while the time queue holds an entry of type 1 or 6.
    if (propsId == 902 || propsId == 937) {
        engine::Clock::TimeOfDay receipt;
        for (const MSG_RESP_TIMEQUEUE_TEMP& entry : hub->GetTimeQueue(receipt))
            if (entry.type == 1 || entry.type == 6) return false;
    }
    return true;
}

bool SMallQuickBuyBox::CanUseMore(int propsId) {
    return listed(kUseMore, propsId);
}

// Checks the bag first and the funds last, and stops at the first refusal, so the player sees one
// toast at most. Both click handlers call it just before they send.
bool SMallQuickBuyBox::CheckBuy(int propsId, int count, int priceType) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    PropsInfoCtrl* props = hub->GetPropsInfoCtrl();
    if (props->CheckBagPropsPack()) {
        toast("BagTXT19");
        return false;
    }
    // One purchase unit can hold several items, so the bag limit is tested against count times
    // "Num". The sums are done in 64 bits, where a large count times a large price doesn't
    // overflow an int.
    const long long perUnit = itemInt(propsId, "Num", "1");
    if (const Props* entry = props->GetBagPropsById(propsId)) {
        // Only the first count is held against the limit. With 9990 in it and a "Num" of 5, one
        // unit makes 9995 and passes, while two make 10000 and are refused.
        if (entry->count1 + static_cast<long long>(count) * perUnit > kBagLimit) {
            toast("BagTXT20");
            return false;
        }
    }
    long long price = 0;
    long long funds = 0;
    // A type without a price has no funds to compare, so the bag checks above decide alone.
    if (!priceAndFunds(propsId, priceType, price, funds)) return true;
    if (funds < static_cast<long long>(count) * price) {
        toast(priceType == 2 ? "BagTXT21" : priceType == 3 ? "BagTXT30" : "AuctionText31");
        return false;
    }
    return true;
}

// Takes the smaller of what the funds pay for and what the bag has room for. With funds of 1000
// and a price of 300 the funds allow 3; with 9990 held and a "Num" of 5 the room is 9 / 5 = 1, so
// the result is 1.
int SMallQuickBuyBox::GetCanBuyNum(int propsId, int priceType) {
    long long affordable = LLONG_MAX;
    long long price = 0;
    long long funds = 0;
    // The test for a price above 0 also guards the division. When it fails, affordable keeps its
    // huge start value and the room alone sets the bound.
    if (priceAndFunds(propsId, priceType, price, funds) && price > 0)
        affordable = std::max(0LL, funds) / price;
    long long room = kBagLimit;
    if (const Props* entry =
            PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(propsId)) {
        long long perUnit = itemInt(propsId, "Num", "1");
        if (perUnit <= 0) perUnit = 1;
        room = (kBagLimit - static_cast<long long>(entry->count1)) / perUnit;
    }
    const long long result = std::min(affordable, room);
    // Raised to 1 so that the dial's range from 1 is never empty. It doesn't promise that one can
    // be bought: CheckBuy still refuses.
    return result < 1 ? 1 : static_cast<int>(result);
}

// ---- the box ----

SMallQuickBuyBox::SMallQuickBuyBox() : MallBuyPanel(kLayout, kPriority) {
    if (s_box) engine::Log::print("SMallQuickBuyBox::SMallQuickBuyBox() this is an singleton");
}

// "2647" is removed only here, so a box outside the scene still hears it, while "1056" and "1063"
// are also dropped in onExit.
SMallQuickBuyBox::~SMallQuickBuyBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    engine::Notifier::get().removeObserver(this, "1056");
    engine::Notifier::get().removeObserver(this, "1063");
    // The comparison keeps an old box that dies late from clearing the pointer to a newer one.
    if (s_box == this) s_box = nullptr;
}

SMallQuickBuyBox* SMallQuickBuyBox::getInstance() {
    return s_box;
}

// Opens the use box or the buy box, never both. The special counts are turned into real ones only
// for an item usable now; otherwise neededCount goes to setInfo as it was given.
void SMallQuickBuyBox::show(int propsId, int neededCount, bool capToNeed, engine::Object* target,
                            engine::CallNDFn callback) {
    if (CheckCanUse(propsId)) {
        const Props* entry =
            PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(propsId);
        const int owned = entry ? entry->count1 + entry->count2 : 0;
        // The two steps chain: -1 with nothing owned becomes 0 and then 999, so an empty bag leads
        // on to buying.
        if (neededCount == -1) neededCount = owned;
        if (neededCount == 0) neededCount = 999;
        if (owned >= neededCount) {
            // The caller's target and callback are not passed on, so the use box has nobody to
            // report to.
            SMallQuickUseBox::show(propsId, neededCount, nullptr, nullptr);
            return;
        }
    }
    if (!s_box) {
        SMallQuickBuyBox* box = new SMallQuickBuyBox();
        // Set before init() and addChild(), so getInstance() already finds the box while it is
        // being built and enters the scene.
        s_box = box;
        box->init();
        MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
        box->release();  // the HUD holds it
        engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SMallQuickBuyBox::onChangeLanguage), "2647");
    }
    SMallQuickBuyBox* box = s_box;
    AudioPlayer::getInstance()->play(kOpenSound);
    box->setVisible(true);
    box->setCallback(target, callback);
    // Runs on every show, since the box is reused and still carries the last item's price, buttons
    // and dial range.
    box->setInfo(propsId, neededCount, capToNeed);
    HudBox::replayFrame(box->m_frame);
}

void SMallQuickBuyBox::afterInit() {
    m_frame = dynamic_cast<SPopupDialog*>(getLayoutRoot());
    // The box stands on the window's centre; so does the frame's window.
    if (m_frame) m_frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    m_layer = FindControl("7");
    if (FindControl(&m_list, "7/4"))
        m_list->setCallback(this, ENGINE_CALLND(SMallQuickBuyBox::onBuyTypeChange));
    bindCountControls();
    if (FindControl(&m_buy, "7/10/1"))
        m_buy->setTapFunc(this, ENGINE_CALLND(SMallQuickBuyBox::onBuyLayerButtonClick), nullptr);
    if (FindControl(&m_buyAndUse, "7/10/2"))
        m_buyAndUse->setTapFunc(this, ENGINE_CALLND(SMallQuickBuyBox::onBuyAndUseClick), nullptr);
    // Keeps the label's layout text as the format that onBuyTypeChange later fills with the
    // maximum.
    if (FindControl(&m_maxLabel, "7/12/1")) CacheLabelFormat(m_maxLabel);
    CMScale9Button* close = nullptr;
    if (FindControl(&close, "7/51")) {
        close->setTapFunc(this, ENGINE_CALLND(SMallQuickBuyBox::onBuyLayerClose), nullptr);
        close->setVisible(false);
    }
    // The frame's destroy callback and the hidden close button share one handler, so both ways of
    // closing do the same.
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(SMallQuickBuyBox::onBuyLayerClose));
    // Without a layout root every control would be missing, so the log is kept for a layout that
    // loaded but lacks one. Later code tests each pointer and goes on without it.
    if (getLayoutRoot() &&
        (!m_frame || !m_layer || !m_list || !m_field || !m_slider || !m_buy || !m_buyAndUse || !m_maxLabel))
        engine::Log::print("SMallQuickBuyBox::afterInit() a control of %s is missing",
                           getLayoutPath().c_str());
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width / 2, win.height / 2);
}

void SMallQuickBuyBox::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier& n = engine::Notifier::get();
    // Removed first so that entering the scene again can't register the box twice and handle one
    // answer two times.
    n.removeObserver(this, "1056");
    n.removeObserver(this, "1063");
    n.addObserver(this, ENGINE_NOTIFY(SMallQuickBuyBox::OnItemUse), "1056");
    n.addObserver(this, ENGINE_NOTIFY(SMallQuickBuyBox::OnItemBuy), "1063");
}

void SMallQuickBuyBox::onExit() {
    engine::Notifier::get().removeObserver(this, "1056");
    engine::Notifier::get().removeObserver(this, "1063");
    SDialogBase::onExit();
}

void SMallQuickBuyBox::setCallback(engine::Object*, engine::CallNDFn) {}

void SMallQuickBuyBox::setTitle(const std::string& title) {
    if (m_frame && !title.empty()) m_frame->setTitle(title);
}

// Works out price, currency and ownership for one item, then selects the price type, which sets
// the dial. The fields that onBuyTypeChange reads must be in place before that selection.
void SMallQuickBuyBox::setInfo(int propsId, int neededCount, bool capToNeed) {
    m_propsId = propsId;
    m_needed = neededCount;
    m_capToNeed = capToNeed;
    // A click disables its button until an answer comes; a newly shown item must start with both
    // enabled.
    if (m_buy) m_buy->Enabled(true);
    if (m_buyAndUse) m_buyAndUse->Enabled(true);
    const PropertyMap& row = itemRow(propsId);
    setTitle(BaseXMLReader::GetProps(row, "Name", ""));
    engine::LabelTTF* info = nullptr;
    if (FindControl(&info, "7/3")) info->setString(SourceCtrl::shareSourceCtrl()->getItemInfo(propsId));

    const int cash = itemInt(propsId, "Cash", "0");
    m_shopKind = itemInt(propsId, "AssortID", "0");
    m_unitPrice = 0;
    bool priced = false;
    // Badges or honour count only when "Cash" is 0. "Cash" 0 with "BuyBadge" 50 gives price 50 and
    // type 2; "Cash" 100 with the same badge price gives 100 and type 0. When both special prices
    // exist, honour wins as the later test.
    if (BaseXMLReader::HasProps(itemRow(propsId), "BuyBadge") && cash == 0) {
        m_unitPrice = itemInt(propsId, "BuyBadge", "0");
        m_shopKind = 4;
        priced = true;
    }
    if (BaseXMLReader::HasProps(itemRow(propsId), "BuyHonor") && cash == 0) {
        m_unitPrice = itemInt(propsId, "BuyHonor", "0");
        m_shopKind = 5;
        priced = true;
    }
    // A row of a badge or honour kind without that price is sold by its "Cash" for credits.
    if (m_shopKind <= 3 || !priced) {
        m_unitPrice = cash;
        m_priceType = 0;
    } else {
        m_priceType = m_shopKind == 4 ? 2 : 3;
    }

    // Everything is hidden first, because the last item may have used another currency; then the
    // one matching label and button are shown. A type without controls gives null and is skipped.
    for (int type : {0, 1, 2, 3}) {
        if (engine::Node* b = priceButton(type)) b->setVisible(false);
        if (engine::Node* l = priceLabel(type)) l->setVisible(false);
    }
    if (m_field) m_field->setVisible(true);
    if (engine::Node* l = priceLabel(m_priceType)) l->setVisible(true);

    const Props* entry = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(propsId);
    // Both counts are summed. This comes before the list selection, since the cap in
    // onBuyTypeChange subtracts m_owned.
    m_owned = entry ? entry->count1 + entry->count2 : 0;

    if (engine::Node* b = priceButton(m_priceType)) b->setVisible(true);
    if (m_list) m_list->setSelectedID(m_priceType, true);

    if (m_layer) m_layer->setVisible(true);
    m_usable = CheckCanUse(propsId);
    // One of the two buttons shows at a time: a usable item is bought and used in one step, any
    // other is only bought.
    if (m_buyAndUse) m_buyAndUse->setVisible(m_usable);
    if (m_buy) m_buy->setVisible(!m_usable);
    SIconItem* icon = nullptr;
    if (FindControl(&icon, "7/2")) icon->setInfo(propsId, SIconItem::kTypeProps, false, 0);
}

// Rebuilds the dial for the chosen currency and sets the count back to 1, because a count picked
// for one currency may exceed what another can pay. A null sender keeps the current type.
void SMallQuickBuyBox::onBuyTypeChange(engine::Node* sender, void*) {
    if (sender) m_priceType = sender->getTag();
    int maximum = GetCanBuyNum(m_propsId, m_priceType);
    // With the cap the box offers no more than is missing; at least one.
    if (m_capToNeed && m_needed - m_owned < maximum) maximum = std::max(1, m_needed - m_owned);
    if (m_slider) {
        m_slider->setMinValue(1);
        m_slider->setMaxValue(maximum);
        m_slider->setValue(1, false);
        if (m_field) m_field->setString(number(m_slider->getMinValue()).c_str());
    }
    if (m_maxLabel) UpdateLabelFormat(m_maxLabel, maximum);
    UpdateBuyLayerInfo();
}

void SMallQuickBuyBox::onBuyLayerButtonClick(engine::Node*, void*) {
    // A disabled Buy waits for its answer: no second purchase.
    if (!m_buy || !m_buy->getEnabled() || !m_slider) return;
    if (m_list) m_priceType = m_list->getSelectedID();
    const int count = m_slider->getValue();
    if (!CheckBuy(m_propsId, count, m_priceType)) return;
    // Disabled only after CheckBuy passes, so a refused player can change the count and click
    // again.
    m_buy->Enabled(false);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BUYGOODS(m_propsId, m_priceType, count);
}

void SMallQuickBuyBox::onBuyAndUseClick(engine::Node*, void*) {
    if (!m_buyAndUse || !m_buyAndUse->getEnabled() || !m_slider) return;
    if (m_list) m_priceType = m_list->getSelectedID();
    const int count = m_slider->getValue();
    if (!CheckBuy(m_propsId, count, m_priceType)) return;
    m_buyAndUse->Enabled(false);
    NetCtrl* net = NetCtrl::shareNetCtrl();
    // The purchase goes out first and the use requests follow without waiting for its answer, so
    // this order must stay: the use may need the items just bought.
    net->get_MSG_REQUEST_BUYGOODS(m_propsId, m_priceType, count);
    // Units paid with credits are used from the first count, those paid with badges or honour from
    // the second.
    int first = m_priceType == 0 ? count : 0;
    int second = m_priceType == 0 ? 0 : count;
    const Props* entry =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(m_propsId);
    // With the cap the player bought only what was missing, so the owned items are used as well.
    // Three bought for credits beside counts of 2 and 4 give first 5 and second 4.
    if (entry && m_capToNeed) {
        second += entry->count2;
        first += entry->count1;
    }
    sendUseRequests(m_propsId, CanUseMore(m_propsId), first, second);
}

void SMallQuickBuyBox::onBuyLayerUseClick(engine::Node*, void*) {
    hideBox();
    const Props* entry =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(m_propsId);
    // The middle argument names the count to spend: 1 for the second, 0 for the first. An item not
    // in the bag is still requested, with 0.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USEPROPS(m_propsId, entry && entry->count2 > 0 ? 1 : 0, 1);
}

void SMallQuickBuyBox::onBuyLayerClose(engine::Node*, void*) {
    closeBuyLayer();
}

void SMallQuickBuyBox::OnItemBuy(engine::Object* object) {
    if (!toastBought(object, "SMallQuickBuyBox", kToastSeconds)) return;
    // A usable item's box stays open here, because its use answer is still to come and OnItemUse
    // closes it.
    if (!m_usable) hideBox();
}

void SMallQuickBuyBox::OnItemUse(engine::Object* object) {
    if (takeUseAnswer(object, "SMallQuickBuyBox", packIdOf, kToastSeconds)) hideBox();
}

void SMallQuickBuyBox::releaseInstance() {
    if (!s_box) return;
    SMallQuickBuyBox* box = s_box;
    // Cleared before the drop, so code that runs during removal finds no box instead of one going
    // away.
    s_box = nullptr;
    box->dropFromHud();
}

void SMallQuickBuyBox::onChangeLanguage(engine::Object*) {
    if (s_box == this) s_box = nullptr;
    // The HUD may hold the last reference. This one keeps the object alive until its own method
    // has finished; the next show() then builds a new box.
    retain();
    dropFromHud();
    release();
}
