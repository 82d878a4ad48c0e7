/*
 * Common work of the panels that buy an item and may use it at once: sending the use requests,
 * announcing the answers, and keeping the count field, the dial and the price labels in step. A
 * drag flows from the dial to the field and the prices, while typing goes through DialField to the
 * prices alone. The answer readers check the record's length before they touch a field.
 */
#include "UI/MsgBox/MallBuyPanel.h"

#include <algorithm>
#include <climits>

#include "Common/Display/Alert.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SRadioButtonList.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/BattleHub/DialField.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/HudBox.h"
#include "Common/Display/TextInput.h"
#include "engine/LabelTTF.h"

// The second argument of a request tells the two counts apart: 0 for first, 1 for second. With
// first 3 and second 2, useMore sends both, 3 and 2; without it a single item goes out, taken from
// second while that has any. Counts of 0 or less send nothing.
void MallBuyPanel::sendUseRequests(int propsId, bool useMore, int first, int second) {
    NetCtrl* net = NetCtrl::shareNetCtrl();
    if (useMore) {
        if (first > 0) net->get_MSG_REQUEST_USEPROPS(propsId, 0, first);
        if (second > 0) net->get_MSG_REQUEST_USEPROPS(propsId, 1, second);
    } else if (second > 0) {
        net->get_MSG_REQUEST_USEPROPS(propsId, 1, 1);
    } else if (first > 0) {
        net->get_MSG_REQUEST_USEPROPS(propsId, 0, 1);
    }
}

std::string MallBuyPanel::itemName(int propsId) {
    return BaseXMLReader::GetProps(
        SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId), "Name", "");
}

// True means the record could be read, not that anything more was checked; the item id fills bytes
// 4 to 7, hence the minimum of 8.
bool MallBuyPanel::toastBought(engine::Object* object, const char* who, float seconds) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || msg->GetMsgLength() < 8) {
        engine::Log::print("%s::OnItemBuy() short record", who);
        return false;
    }
    const int propsId = msgfield::read32(msg->getMsgData() + 4);
    Alert::getInstance()->show(
        ZurEvadi::stringWithFormat(CCLocalizedString("AuctionText34", "AuctionText34"), itemName(propsId))
            .c_str(),
        seconds);
    return true;
}

// A refused use also returns true, since the answer itself was complete; false is kept for a
// record of another type or a short one.
bool MallBuyPanel::takeUseAnswer(engine::Object* object, const char* who, int (*packIdOf)(int),
                                 float seconds) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || msg->GetMsgLength() < 10) {
        engine::Log::print("%s::OnItemUse() short record", who);
        return false;
    }
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int propsId = msgfield::read32(data + 4);
    // The result is byte 9, so the record needs at least 10 bytes. Only 0 is a use and brings the
    // toast.
    const int result = data[9];
    if (result != 0)
        engine::Log::print("%s::OnItemUse() props %d not used, result %d", who, propsId, result);
    else
        HudBox::toastUsed(packIdOf(propsId) != 0, itemName(propsId), seconds);
    return true;
}

engine::Node* MallBuyPanel::priceButton(int type) const {
    return m_list ? m_list->GetButtonByTag(type) : nullptr;
}

// Null when the list, the button or its child with tag 1 is absent, so callers must test the
// result.
engine::Node* MallBuyPanel::priceLabel(int type) const {
    engine::Node* button = priceButton(type);
    return button ? button->getChildByTag(1) : nullptr;
}

void MallBuyPanel::bindCountControls() {
    if (FindControl(&m_field, "7/5/1")) {
        m_field->setAcceptTextMask(1);
        m_field->setTextChangeFunc(this, ENGINE_CALLND(MallBuyPanel::onNumEditChanged));
        // The same handler serves each change and the end of editing, so the price also follows
        // the final text.
        m_field->setEditCompleteFunc(this, ENGINE_CALLND(MallBuyPanel::onNumEditChanged));
    }
    if (FindControl(&m_slider, "7/8"))
        m_slider->setDragSliderCallback(this, ENGINE_CALLND(MallBuyPanel::onBuyNumSliderDrag));
}

void MallBuyPanel::UpdateBuyLayerInfo() {
    if (!m_slider) return;
    if (m_field) m_field->setString(ZurEvadi::int2String(m_slider->getValue()).c_str());
    UpdateCostLab(m_slider->getValue());
}

// Multiplied in 64 bits and capped before narrowing: a unit price of 50000 times 50000 would be
// 2500000000, and the label shows 2147483647 instead of a wrapped negative number.
void MallBuyPanel::UpdateCostLab(int count) {
    const std::string total = ZurEvadi::int2String(
        static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(m_unitPrice) * count)));
    for (int type : {0, 2, 3}) {
        engine::LabelTTF* label = dynamic_cast<engine::LabelTTF*>(priceLabel(type));
        // Hidden labels are skipped and keep their old text, so the cost must be updated again
        // after one is made visible.
        if (label && label->isVisible()) label->setString(total);
    }
}

void MallBuyPanel::onBuyNumSliderDrag(engine::Node*, void*) {
    UpdateBuyLayerInfo();
}

void MallBuyPanel::onNumEditChanged(engine::Node*, void* data) {
    const int count = DialField::takeTyped(m_slider, m_field, static_cast<const char*>(data));
    // A negative count from DialField leaves the shown price as it was.
    if (count >= 0) UpdateCostLab(count);
}

// The field is hidden on its own and the keyboard closed, then the frame leaves the open pop-ups.
void MallBuyPanel::hideBox() {
    setVisible(false);
    if (m_field) m_field->setVisible(false);
    TextInput_CloseIME();
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
}

// Unlike hideBox this also hides the layer, and it does not touch the HUD's list of open pop-ups.
void MallBuyPanel::closeBuyLayer() {
    setVisible(false);
    if (m_layer) m_layer->setVisible(false);
    if (m_field) m_field->setVisible(false);
    TextInput_CloseIME();
}

void MallBuyPanel::dropFromHud() {
    // The HUD may hold the last reference, so the panel must not be used after this call.
    HudBox::drop(this, m_frame);
}
