/*
 * Lets the player choose how many batches of one offer to buy and sends the purchase. show() loads
 * the offer's price and batch size and sets the slider's range; from then on the slider holds the
 * quantity, and both dragging and typing end in updateData, which rewrites the field and labels
 * from it. The reply to the purchase is not handled here: the shop page observes it and calls
 * hide().
 */
#include "UI/Dialog/Alliance/SCorpsMallBuyBox.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Layout/LayoutManager.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/BattleHub/DialField.h"
#include "UI/Dialog/Alliance/SCorpsMallPageItem.h"
#include "UI/MsgBox/SWaitBox.h"
#include "Common/Display/TextInput.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {
// A missing attribute becomes an empty text, which std::atoi reads as 0 and a label can take as it
// is.
const char* offerAttribute(int offerId, const char* key) {
    const char* v = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::CorpsShop, offerId, key);
    return v ? v : "";
}
// A product held to the int range.
int product(int a, int b) {
    // The factors are widened before multiplying, so the product cannot overflow on the way: 50000
    // * 50000 is 2500000000 and comes out as INT_MAX, 2147483647.
    return static_cast<int>(
        std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, static_cast<long long>(a) * b)));
}
}  // namespace

SCorpsMallBuyBox::SCorpsMallBuyBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsMallBuyBox::~SCorpsMallBuyBox() {
    engine::Notifier::get().removeAllObservers(this);
}

bool SCorpsMallBuyBox::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_close, "1/2/1");
    FindControl(&m_name, "1/2/10");
    FindControl(&m_buy, "7/1");
    FindControl(&m_slider, "7/5");
    FindControl(&m_field, "7/2/1");
    if (FindControl(&m_maximum, "7/9")) CacheLabelFormat(m_maximum);
    if (FindControl(&m_priceLabel, "7/3")) CacheLabelFormat(m_priceLabel);
    if (FindControl(&m_ships, "7/4")) CacheLabelFormat(m_ships);
    if (FindControl(&m_cost, "7/6")) CacheLabelFormat(m_cost);
    FindControl(&m_picture, "7/7");
    if (m_close) m_close->setTapFunc(this, ENGINE_CALLND(SCorpsMallBuyBox::onBuyLayerClose));
    if (m_buy) m_buy->setTapFunc(this, ENGINE_CALLND(SCorpsMallBuyBox::onBuyLayerButtonClick));
    if (m_slider) m_slider->setDragSliderCallback(this, ENGINE_CALLND(SCorpsMallBuyBox::onBuyNumSliderDrag));
    // The mask admits digits, and the change callback passes the typed text to onEnterInputChange.
    if (m_field) {
        m_field->setAcceptTextMask(CursorTextField::kInputMaskNumber);
        m_field->setTextChangeFunc(this, ENGINE_CALLND(SCorpsMallBuyBox::onEnterInputChange));
    }
    if (!m_close || !m_buy || !m_slider || !m_field)
        engine::Log::print("SCorpsMallBuyBox::initLayout() a control of %s is missing",
                           getXmlFilePath().c_str());
    return true;
}

void SCorpsMallBuyBox::onShow() {
    SFileNode::onShow();
}

void SCorpsMallBuyBox::onHide() {
    SFileNode::onHide();
}

// Without a slider the answer is 1, the least quantity.
int SCorpsMallBuyBox::getQuantity() const {
    return m_slider ? m_slider->getValue() : 1;
}

bool SCorpsMallBuyBox::show(int offerId) {
    const int price = std::atoi(offerAttribute(offerId, "ShipSell"));
    // Checked before anything is shown or stored, so a refused offer leaves the box as it was. It
    // also keeps zero out of the division below.
    if (price <= 0) {
        // No maximum without a price.
        engine::Log::print("SCorpsMallBuyBox::show() offer %d has no price", offerId);
        return false;
    }
    setVisible(true);
    // show() can come before the layout was loaded. It is loaded here so that the controls filled
    // below exist.
    if (!isInited()) initLayout();
    if (GetContent()) GetContent()->setVisible(true);
    m_offerId = offerId;
    m_price = price;
    m_perBatch = std::atoi(offerAttribute(offerId, "SellNumber"));
    const int contribution =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself()->points;
    // With 1250 points and a price of 300 the maximum is 4. With 200 points the division gives 0,
    // which is raised to 1 to keep the slider's range valid; the page compares contribution and
    // price before it opens the box.
    const int maximum = std::max(1, contribution / m_price);
    // hide() makes the field invisible on its own, so it has to be brought back here.
    if (m_field) m_field->setVisible(true);
    if (m_slider) {
        // The quantity starts again at 1 for each offer, so a number chosen for an earlier one
        // does not carry over.
        m_slider->setMinValue(1);
        m_slider->setMaxValue(maximum);
        m_slider->setValue(1, false);
    }
    if (m_picture)
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(
                SCorpsMallPageItem::shipPicture(std::atoi(offerAttribute(offerId, "ShipModelId")))))
            m_picture->setDisplayFrame(frame);
    if (m_field && m_slider)
        m_field->setString(ZurEvadi::stringWithFormat("%d", m_slider->getMinValue()).c_str());
    if (m_name) m_name->setString(offerAttribute(offerId, "Name"));
    updateData();
    return true;
}

// Everything is derived from the slider's value. With 3 batches of 5 ships at a price of 300, the
// ships label gets 15 and the cost label 900. Both products are clamped, so large values stop at
// the int limit.
void SCorpsMallBuyBox::updateData() {
    if (!m_slider) return;
    const int value = m_slider->getValue();
    if (m_field) m_field->setString(ZurEvadi::stringWithFormat("%d", value).c_str());
    if (m_maximum) UpdateLabelFormat(m_maximum, m_slider->getMaxValue());
    if (m_priceLabel) UpdateLabelFormat(m_priceLabel, m_price, m_perBatch);
    if (m_ships) UpdateLabelFormat(m_ships, product(value, m_perBatch));
    if (m_cost) UpdateLabelFormat(m_cost, product(value, m_price));
}

// The offer and its price are kept; the next successful show() replaces them. Closing the input
// method puts the keyboard away along with the field.
void SCorpsMallBuyBox::hide() {
    AudioPlayer::getInstance()->play(kCloseSound);
    setVisible(false);
    if (GetContent()) GetContent()->setVisible(false);
    if (m_field) m_field->setVisible(false);
    TextInput_CloseIME();
}

void SCorpsMallBuyBox::onBuyLayerClose(engine::Node*, void*) {
    hide();
}

void SCorpsMallBuyBox::onBuyLayerButtonClick(engine::Node*, void*) {
    // The id stays -1 until a show() has succeeded, so nothing can be bought before that.
    if (m_offerId < 0 || !m_slider) return;
    // What the slider and the labels show, never a stale field.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIABUYGOODS(m_offerId, getQuantity());
    // The box stays open while waiting; the page hides it once the result allows.
    SWaitBox::show(kReplyId, kWaitSeconds);
}

void SCorpsMallBuyBox::onBuyNumSliderDrag(engine::Node*, void*) {
    updateData();
}

void SCorpsMallBuyBox::onEnterInputChange(engine::Node*, void* data) {
    const char* text = static_cast<const char*>(data);
    if (!text || !m_slider) return;
    // An emptied field counts as the least number.
    if (DialField::takeTyped(m_slider, m_field, *text ? text : "0") < 0) return;
    updateData();
}

engine::Node* SCorpsMallBuyBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsMallBuyBox* node = new SCorpsMallBuyBox(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
