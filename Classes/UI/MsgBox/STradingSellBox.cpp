/*
 * Runs one reusable dialog for putting goods up for trade. The first show builds the box and later
 * calls refill it through setInfo, so hiding keeps it alive for the next use. Count and price live
 * only in their text fields: the price and sell-type callbacks lead to UpdateSellLayerInfo, which
 * judges the fields and switches the sell button, and onSell reads them back to build the request.
 * The static s_box finds the box but does not own it; releaseInstance and onLanguageChange clear
 * it before they detach the box.
 */
#include "UI/MsgBox/STradingSellBox.h"

#include <cstdlib>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Display/SIconItem.h"
#include "Common/Controls/SRadioButtonList.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/BattleHub/DialField.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
// Holds no reference of its own. The destructor clears it too, so it does not dangle when the HUD
// lets go of the box by another route.
STradingSellBox* s_box = nullptr;

std::string number(long long value) {
    return ZurEvadi::stringWithFormat("%lld", value);
}

// A missing field reads as empty text, which UpdateSellLayerInfo handles like a field left blank.
std::string fieldText(CursorTextField* field) {
    return field ? field->getString() : std::string();
}
}  // namespace

STradingSellBox::STradingSellBox() : SDialogBase(kLayout, kPriority, false) {
    // Only logs: a second box can still be built, and s_box is assigned in show, not here.
    if (s_box) engine::Log::print("STradingSellBox::STradingSellBox() this is an singleton");
}

STradingSellBox::~STradingSellBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    // By now s_box may be null or already point to a newer box, so it is cleared only if it is
    // still this one.
    if (s_box == this) s_box = nullptr;
}

STradingSellBox* STradingSellBox::getInstance() {
    return s_box;
}

void STradingSellBox::releaseInstance() {
    if (!s_box) return;
    // The local pointer carries the box through the rest, since s_box is nulled first. The frame
    // must leave the pop-ups before the box is detached, because detaching may delete the box and
    // m_frame could then no longer be read.
    STradingSellBox* box = s_box;
    s_box = nullptr;
    if (MainUICtrl::hasInstance() && box->m_frame)
        MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(box->m_frame);
    if (box->getParent()) box->removeFromParentAndCleanup(true);
}

void STradingSellBox::show(int64_t goodsId, int kind, int owned, engine::Object* target,
                           engine::CallNDFn callback) {
    if (!s_box) {
        STradingSellBox* box = new STradingSellBox();
        s_box = box;
        box->init();
        MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
        box->release();  // the HUD holds it
        // Registered only on creation, so showing the box again does not add a second observer;
        // the destructor undoes it.
        engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(STradingSellBox::onLanguageChange), "2647");
    }
    STradingSellBox* box = s_box;
    AudioPlayer::getInstance()->play(kOpenSound);
    box->setVisible(true);
    box->setCallback(target, callback);
    box->setInfo(goodsId, kind, owned);
    if (box->m_frame) {
        // hideBox hides the box but leaves the frame's own flag on, so setting true alone would
        // often change nothing. Passing through false makes each show a real hidden-to-visible
        // change.
        box->m_frame->setVisible(false);
        box->m_frame->setVisible(true);
    }
}

void STradingSellBox::setCallback(engine::Object*, engine::CallNDFn) {}

void STradingSellBox::afterInit() {
    // Null when the layout root is missing or of another type; the code below tests for that.
    m_frame = dynamic_cast<SPopupDialog*>(getLayoutRoot());
    // The box stands on the window's centre; so does the frame's window.
    if (m_frame) m_frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(STradingSellBox::onFrameClosed));
    m_panel = FindControl("7");
    // "1/2/1" is the frame's own close button.
    if (FindControl(&m_close, "1/2/1")) m_close->setTapFunc(this, ENGINE_CALLND(STradingSellBox::onClose));
    if (FindControl(&m_sell, "7/10")) m_sell->setTapFunc(this, ENGINE_CALLND(STradingSellBox::onSell));
    if (FindControl(&m_ownedLabel, "7/12/1")) CacheLabelFormat(m_ownedLabel);
    if (FindControl(&m_slider, "7/8"))
        m_slider->setDragSliderCallback(this, ENGINE_CALLND(STradingSellBox::onDrag));
    if (FindControl(&m_types, "7/4")) m_types->setCallback(this, ENGINE_CALLND(STradingSellBox::onSellType));
    if (FindControl(&m_count, "7/5/1")) {
        m_count->setAcceptTextMask(1);
        m_count->setTextChangeFunc(this, ENGINE_CALLND(STradingSellBox::onCountText));
        m_count->setEditCompleteFunc(this, ENGINE_CALLND(STradingSellBox::onCountText));
    }
    if (FindControl(&m_price, "7/7/1")) {
        m_price->setAcceptTextMask(1);
        m_price->setTextChangeFunc(this, ENGINE_CALLND(STradingSellBox::onPriceText));
        m_price->setEditCompleteFunc(this, ENGINE_CALLND(STradingSellBox::onPriceText));
    }
    FindControl(&m_unitPrice, "7/20");
    FindControl(&m_fee, "7/21");
    // A missing control is logged but does not stop the box. With no layout root at all this
    // message is skipped.
    if (getLayoutRoot() && (!m_frame || !m_panel || !m_close || !m_sell || !m_slider || !m_types ||
                            !m_count || !m_price || !m_unitPrice || !m_fee || !m_ownedLabel))
        engine::Log::print("STradingSellBox::afterInit() a control of %s is missing",
                           getLayoutPath().c_str());
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width / 2, win.height / 2);
}

// Kind 1 takes goodsId as a ship model and names it after the model's body; for other kinds
// goodsId is an item id, narrowed to int for the table lookup. An unknown model returns early,
// leaving the controls as they were.
void STradingSellBox::setInfo(int64_t goodsId, int kind, int owned) {
    m_goodsId = goodsId;
    m_sellType = kind;
    m_owned = owned;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    std::string name;
    std::string comment;
    if (kind == 1) {
        const ShipModelInfoEx* model =
            PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetShipModelInfo(goodsId, true);
        if (!model) {
            engine::Log::print("STradingSellBox::setInfo() no ship model %lld",
                               static_cast<long long>(goodsId));
            return;
        }
        const PropertyMap& body =
            source->FindPropertyMapBySecond(StaticTableSlot::ShipBody, model->design.bodyId);
        name = BaseXMLReader::GetProps(body, "Name", "");
        comment = BaseXMLReader::GetProps(body, "Comment", "");
    } else {
        const int propsId = static_cast<int>(goodsId);
        name = BaseXMLReader::GetProps(source->FindPropertyMapBySecond(StaticTableSlot::Props, propsId),
                                       "Name", "");
        comment = source->getItemInfo(propsId);
    }
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "7/11")) label->setString(name);
    if (FindControl(&label, "7/3")) label->setString(comment);
    if (m_slider) {
        m_slider->setMinValue(1);
        m_slider->setMaxValue(owned);
        m_slider->setValue(1, false);
    }
    if (m_count) {
        if (m_slider) m_count->setString(number(m_slider->getMinValue()).c_str());
        // Undoes hideBox, which hides this field separately from the box.
        m_count->setVisible(true);
    }
    if (m_types) {
        if (engine::Node* button = m_types->GetButtonByTag(kind)) button->setVisible(true);
        m_types->setSelectedID(kind, true);
    }
    SIconItem* icon = nullptr;
    if (FindControl(&icon, "7/2")) icon->setInfo(goodsId, kind, false, 0);
    UpdateLabelFormat(m_ownedLabel, owned);
}

int STradingSellBox::taxRate() {
    // A negative level or a missing attribute gives a tax of 0, which feeOf still turns into a fee
    // of 1.
    const int level =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(kTradeBuildingType);
    if (level < 0) return 0;
    const char* tax = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building,
                                                                   kTradeBuildingType, level, "Tax");
    return tax ? std::atoi(tax) : 0;
}

unsigned STradingSellBox::feeOf(int64_t price, int tax) {
    // The product is taken in 64 bits: at the top price of 100000000 a tax of 22 would already
    // overflow an int. Example: price 1010 at tax 5 gives 5050, then 6060, 60.6 and 61.11, so the
    // fee is 61; price 1 at tax 5 ends at 0.57, cut to 0 and raised to 1.
    float fee = static_cast<float>(price * static_cast<int64_t>(tax));
    fee = fee * 1.2f;
    fee = fee / 100.f;
    fee = fee + 0.51f;
    // Converting a float of -1 or less to unsigned is undefined in C++, hence the test first.
    const unsigned whole = fee > 0 ? static_cast<unsigned>(fee) : 0u;
    return whole == 0 ? 1u : whole;
}

void STradingSellBox::UpdateSellLayerInfo() {
    // Starts true and the checks below can only clear it, so one failed condition is enough to
    // disable the button.
    bool sellable = true;
    const std::string priceText = fieldText(m_price);
    if (priceText.empty()) {
        if (m_unitPrice) m_unitPrice->setString("");
        if (m_fee) m_fee->setString("");
        sellable = false;
    } else {
        // Text without leading digits parses as 0, and a number too long for 64 bits saturates at
        // the largest value, which the cap below then catches.
        long long price = std::strtoll(priceText.c_str(), nullptr, 10);
        if (price > kMaxPrice) {
            price = kMaxPrice;
            if (m_price) m_price->setString(number(kMaxPrice).c_str());
        }
        // Nothing is offered for free.
        if (price < 1) sellable = false;
        // A bad count blanks only the unit price; the fee depends on the price alone and is still
        // worked out below.
        const std::string countText = fieldText(m_count);
        if (countText.empty()) {
            if (m_unitPrice) m_unitPrice->setString("");
            sellable = false;
        } else {
            const int count = std::atoi(countText.c_str());
            if (count < 1) {
                if (m_unitPrice) m_unitPrice->setString("");
                sellable = false;
            } else {
                // Divided as floats to keep the fraction: 1000 for 3 pieces is about 333.33, not
                // 333.
                if (m_unitPrice)
                    m_unitPrice->setString(ZurEvadi::GetFloatCountString(
                        static_cast<float>(price) / static_cast<float>(count), 2));
                // Too high a count still shows its unit price; only the sale is blocked.
                if (count > m_owned) sellable = false;
            }
        }
        const unsigned fee = feeOf(price, taxRate());
        if (m_fee) m_fee->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(fee)));
        const MSG_RESP_PLAYERRESOURCE* wealth =
            PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo();
        const uint32_t held = static_cast<uint32_t>(m_sellType == 0 ? wealth->gold : wealth->credits);
        if (held < fee) {
            if (m_fee) m_fee->setColor(engine::Color3B(255, 0, 0));
            sellable = false;
        } else if (m_fee) {
            m_fee->setColor(engine::Color3B(0, 255, 0));
        }
    }
    if (m_sell) m_sell->Enabled(sellable);
}

void STradingSellBox::onDrag(engine::Node*, void*) {
    if (m_slider && m_count) m_count->setString(number(m_slider->getValue()).c_str());
}

void STradingSellBox::onCountText(engine::Node*, void* data) {
    // Serves both typing and the end of editing. Empty text is ignored, so the player can clear
    // the field before typing a new number without the dial moving.
    const char* text = static_cast<const char*>(data);
    if (text && *text) DialField::takeTyped(m_slider, m_count, text);
}

void STradingSellBox::onPriceText(engine::Node*, void*) {
    UpdateSellLayerInfo();
}

void STradingSellBox::onSellType(engine::Node*, void*) {
    // The chosen type decides which balance must cover the fee, so the colour and the button are
    // worked out again.
    if (m_types) m_sellType = m_types->getSelectedID();
    UpdateSellLayerInfo();
}

// Hides without clearing: the fields keep their text, which onSell relies on when it reads them
// after this call.
void STradingSellBox::hideBox() {
    setVisible(false);
    if (m_count) m_count->setVisible(false);
    // Hidden at once: out of the open pop-ups, so the back key finds no stale close.
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
}

void STradingSellBox::onSell(engine::Node*, void*) {
    // Ignores a tap that arrives while UpdateSellLayerInfo has the button disabled.
    if (m_sell && !m_sell->isEnabled()) return;
    hideBox();
    // Without the trade building the player gets only the toast: the box is already hidden, and
    // neither the request nor the wait box follows.
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(kTradeBuildingType) ==
        -1) {
        Alert::getInstance()->show(CCLocalizedString("AuctionText33", "AuctionText33"), kToastSeconds);
        return;
    }
    const int count = std::atoi(fieldText(m_count).c_str());
    const int price = std::atoi(fieldText(m_price).c_str());
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_TRADEGOODS(static_cast<int>(m_goodsId), count, price,
                                                        m_sellType != 1 ? 1 : 0,
                                                        m_types ? m_types->getSelectedID() : -1, 1, 0);
    SWaitBox::show(1751, kWaitSeconds);
}

void STradingSellBox::onClose(engine::Node*, void*) {
    hideBox();
}

void STradingSellBox::onFrameClosed(engine::Node*, void*) {
    hideBox();
    // Unlike hideBox alone, this also turns the frame's own flag off; show turns it on again.
    if (m_frame) m_frame->setVisible(false);
}

void STradingSellBox::onLanguageChange(engine::Object*) {
    // Cleared first, so the next show builds a fresh box instead of reusing this one.
    if (s_box == this) s_box = nullptr;
    // The HUD may hold the only reference, so detaching could delete the box in the middle of this
    // method. The extra reference delays that to the final release, after which no member may be
    // touched.
    retain();
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
