/*
 * Sells a chosen count of one mall item through a single box that is built on the first show and
 * reused by later ones. show() fills it through setInfo(), which picks the price and the currency;
 * onBuyTypeChange() then sets the dial's range for the selected currency, and the two buy handlers
 * read the count from the dial. Both handlers run the purchase check before they hide the box and
 * send anything. The file-level pointer s_box decides whether show() builds or reuses, so each
 * path that drops the box must clear it.
 */
#include "UI/MsgBox/SMallBuyBox.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SRadioButtonList.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/HudBox.h"
#include "UI/MsgBox/SMallQuickBuyBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
SMallBuyBox* s_box = nullptr;

const PropertyMap& itemRow(int propsId) {
    return SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
}

// The fallback is text because it goes through the same integer parse as a stored value.
int itemInt(int propsId, const char* key, const char* fallback) {
    return BaseXMLReader::readInt(BaseXMLReader::GetProps(itemRow(propsId), key, fallback));
}

// A result of 0 means the item is no pack; setInfo() relies on this when it decides on the
// buy-and-use button.
int packIdOf(int propsId) {
    return BaseXMLReader::readInt(
        SourceCtrl::shareSourceCtrl()->FindFirstAttributeBySecond(StaticTableSlot::Props, propsId, "PackID"));
}

std::string number(int value) {
    return ZurEvadi::int2String(value);
}
}  // namespace

// show() assigns s_box only after construction, so the pointer is still null here for a regular
// first box. A second box is only logged, not prevented.
SMallBuyBox::SMallBuyBox() : MallBuyPanel(kLayout, kPriority) {
    if (s_box) engine::Log::print("SMallBuyBox::SMallBuyBox() this is an singleton");
}

SMallBuyBox::~SMallBuyBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    engine::Notifier::get().removeObserver(this, "1063");
    // Compared first, because releaseInstance() and onChangeLanguage() clear the pointer before
    // dropping the box, and a newer box may already be registered there.
    if (s_box == this) s_box = nullptr;
}

SMallBuyBox* SMallBuyBox::getInstance() {
    return s_box;
}

void SMallBuyBox::show(int propsId, bool flag, engine::Object* target, engine::CallNDFn callback) {
    if (!s_box) {
        SMallBuyBox* box = new SMallBuyBox();
        // Set before init(), so getInstance() already returns this box while its layout is being
        // set up.
        s_box = box;
        box->init();
        MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
        box->release();  // the HUD holds it
        // Registered once per box and kept until the destructor, unlike 1063, which follows
        // onEnter() and onExit(). A language change therefore also reaches a box that is not in
        // the scene.
        engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SMallBuyBox::onChangeLanguage), "2647");
    }
    SMallBuyBox* box = s_box;
    AudioPlayer::getInstance()->play(kOpenSound);
    box->setVisible(true);
    box->setCallback(target, callback);
    box->setInfo(propsId, flag);
    HudBox::replayFrame(box->m_frame);
}

// Binds the layout's controls to members and handlers. A missing control is logged but does not
// stop the set-up, so the other methods must keep testing these pointers for null.
void SMallBuyBox::afterInit() {
    m_frame = dynamic_cast<SPopupDialog*>(getLayoutRoot());
    // The box stands on the window's centre; so does the frame's window.
    if (m_frame) m_frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    m_layer = FindControl("7");
    if (FindControl(&m_list, "7/4")) m_list->setCallback(this, ENGINE_CALLND(SMallBuyBox::onBuyTypeChange));
    bindCountControls();
    if (FindControl(&m_buy, "7/10/1"))
        m_buy->setTapFunc(this, ENGINE_CALLND(SMallBuyBox::onBuyLayerButtonClick), nullptr);
    if (FindControl(&m_buyAndUse, "7/51"))
        m_buyAndUse->setTapFunc(this, ENGINE_CALLND(SMallBuyBox::onBuyAndUseClick), nullptr);
    // The layout text is kept as the format before onBuyTypeChange() fills in a maximum.
    if (FindControl(&m_maxLabel, "7/12/1")) CacheLabelFormat(m_maxLabel);
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(SMallBuyBox::onBuyLayerClose));
    if (getLayoutRoot() &&
        (!m_frame || !m_layer || !m_list || !m_field || !m_slider || !m_buy || !m_buyAndUse || !m_maxLabel))
        engine::Log::print("SMallBuyBox::afterInit() a control of %s is missing", getLayoutPath().c_str());
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width / 2, win.height / 2);
}

void SMallBuyBox::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SMallBuyBox::OnItemBuy), "1063");
}

void SMallBuyBox::onExit() {
    engine::Notifier::get().removeObserver(this, "1063");
    SDialogBase::onExit();
}

void SMallBuyBox::setCallback(engine::Object*, engine::CallNDFn) {}

// Chooses one price for the item, then shows only the controls of that currency. Without the flag
// a badge price gives kind 4 and price type 2, an honour price kind 5 and type 3; otherwise "Cash"
// and type 0 apply.
void SMallBuyBox::setInfo(int propsId, bool flag) {
    m_propsId = propsId;
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "7/11")) label->setString(itemName(propsId));
    if (FindControl(&label, "7/3")) label->setString(SourceCtrl::shareSourceCtrl()->getItemInfo(propsId));

    m_shopKind = itemInt(propsId, "AssortID", "0");
    m_unitPrice = 0;
    bool priced = false;
    if (BaseXMLReader::HasProps(itemRow(propsId), "BuyBadge") && !flag) {
        m_unitPrice = itemInt(propsId, "BuyBadge", "0");
        m_shopKind = 4;
        priced = true;
    }
    // Runs after the badge test and overwrites it, so honour wins when a row has both: BuyBadge 30
    // and BuyHonor 200 end as price 200, kind 5, price type 3.
    if (BaseXMLReader::HasProps(itemRow(propsId), "BuyHonor") && !flag) {
        m_unitPrice = itemInt(propsId, "BuyHonor", "0");
        m_shopKind = 5;
        priced = true;
    }
    // A row of a badge or honour kind without that price (or with the flag) is sold by its "Cash".
    if (m_shopKind <= 3 || !priced) {
        m_unitPrice = itemInt(propsId, "Cash", "0");
        m_priceType = 0;
    }

    // Everything is hidden first because the box is reused and may still show the previous item's
    // currency.
    for (int type : {0, 1, 2, 3})
        if (engine::Node* b = priceButton(type)) b->setVisible(false);
    if (m_field) m_field->setVisible(true);
    for (int type : {2, 3})
        if (engine::Node* l = priceLabel(type)) l->setVisible(false);
    if (priced && m_shopKind == 4) m_priceType = 2;
    if (priced && m_shopKind == 5) m_priceType = 3;
    if (m_priceType != 0)
        if (engine::Node* l = priceLabel(m_priceType)) l->setVisible(true);

    if (engine::Node* b = priceButton(m_priceType)) b->setVisible(true);
    if (m_list) m_list->setSelectedID(m_priceType, true);

    // Packs are excluded even when they can be used now; they can only be bought here.
    if (m_buyAndUse)
        m_buyAndUse->setVisible(SMallQuickBuyBox::CheckCanUse(propsId) && packIdOf(propsId) == 0);
    if (m_layer) m_layer->setVisible(true);
    SIconItem* icon = nullptr;
    if (FindControl(&icon, "7/2")) icon->setInfo(propsId, SIconItem::kTypeProps, false, 0);
}

// Restarts the count at 1 on each change of currency, since the affordable maximum depends on it.
// The field's text is set from the dial's minimum so that both show the same count.
void SMallBuyBox::onBuyTypeChange(engine::Node*, void*) {
    if (m_list) m_priceType = m_list->getSelectedID();
    const int maximum = SMallQuickBuyBox::GetCanBuyNum(m_propsId, m_priceType);
    if (m_slider) {
        m_slider->setMaxValue(maximum);
        m_slider->setMinValue(1);
        m_slider->setValue(1, false);
        if (m_field) m_field->setString(number(m_slider->getMinValue()).c_str());
    }
    if (m_maxLabel) UpdateLabelFormat(m_maxLabel, maximum);
    UpdateBuyLayerInfo();
}

void SMallBuyBox::onBuyLayerButtonClick(engine::Node*, void*) {
    // The visibility test ignores a further tap once the box has been hidden, so one opening sends
    // one purchase.
    if (!m_slider || !isVisible()) return;
    const int count = m_slider->getValue();
    // A refused check leaves the box open with its count and currency unchanged.
    if (!SMallQuickBuyBox::CheckBuy(m_propsId, count, m_priceType)) return;
    hideBox();
    AudioPlayer::getInstance()->play(kBuySound);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BUYGOODS(m_propsId, m_priceType, count);
    SWaitBox::show(1063, kWaitSeconds);
}

void SMallBuyBox::onBuyAndUseClick(engine::Node*, void*) {
    if (!m_slider || !isVisible()) return;
    // Read again from the list, so the request uses the selection as it stands at the tap.
    if (m_list) m_priceType = m_list->getSelectedID();
    const int count = m_slider->getValue();
    if (!SMallQuickBuyBox::CheckBuy(m_propsId, count, m_priceType)) return;
    hideBox();
    SWaitBox::show(1056, kWaitSeconds);
    NetCtrl* net = NetCtrl::shareNetCtrl();
    net->get_MSG_REQUEST_BUYGOODS(m_propsId, m_priceType, count);
    // Credits buy into the first count, badges and honour into the second.
    const int first = m_priceType == 0 ? count : 0;
    // Exactly one of the two counts is non-zero: 5 pieces for credits give 5 and 0, 5 pieces for
    // badges give 0 and 5.
    const int second = m_priceType == 0 ? 0 : count;
    // Sent after the purchase request, because the pieces to be used are the ones just bought.
    sendUseRequests(m_propsId, SMallQuickBuyBox::CanUseMore(m_propsId), first, second);
}

void SMallBuyBox::onBuyLayerClose(engine::Node*, void*) {
    closeBuyLayer();
}

void SMallBuyBox::OnItemBuy(engine::Object* object) {
    // Tests the buy layer's own flag, not the box's visibility as the buy handlers do.
    if (!m_layer || !m_layer->isVisible()) return;
    toastBought(object, "SMallBuyBox", kToastSeconds);
}

// The pack lookup is handed over as a function, and the box hides only when the answer is
// accepted.
void SMallBuyBox::OnItemUse(engine::Object* object) {
    if (takeUseAnswer(object, "SMallBuyBox", packIdOf, kToastSeconds)) hideBox();
}

void SMallBuyBox::releaseInstance() {
    if (!s_box) return;
    SMallBuyBox* box = s_box;
    // Cleared before the drop, so nothing that runs during it can get the departing box from
    // getInstance().
    s_box = nullptr;
    box->dropFromHud();
}

void SMallBuyBox::onChangeLanguage(engine::Object*) {
    if (s_box == this) s_box = nullptr;
    // The HUD holds the box's reference, so without this extra one the drop could destroy the
    // object while its own method is running. The release() below may be the last, so no member
    // may be touched after it. The next show() builds a fresh box.
    retain();
    dropFromHud();
    release();
}
