#include "UI/MsgBox/MallBuyPanel.h"

#include <algorithm>
#include <climits>

#include "Common/CursorTextField.h"
#include "Common/SRadioButtonList.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/ArcSlider.h"
#include "UI/Dialog/DialField.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/HudBox.h"
#include "UI/Widget/TextInput.h"
#include "engine/LabelTTF.h"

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

engine::Node* MallBuyPanel::priceButton(int type) const {
    return m_list ? m_list->GetButtonByTag(type) : nullptr;
}

engine::Node* MallBuyPanel::priceLabel(int type) const {
    engine::Node* button = priceButton(type);
    return button ? button->getChildByTag(1) : nullptr;
}

void MallBuyPanel::bindCountControls() {
    if (FindControl(&m_field, "7/5/1")) {
        m_field->setAcceptTextMask(1);
        m_field->setTextChangeFunc(this, ENGINE_CALLND(MallBuyPanel::onNumEditChanged));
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

void MallBuyPanel::UpdateCostLab(int count) {
    const std::string total = ZurEvadi::int2String(
        static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(m_unitPrice) * count)));
    for (int type : {0, 2, 3}) {
        engine::LabelTTF* label = dynamic_cast<engine::LabelTTF*>(priceLabel(type));
        if (label && label->isVisible()) label->setString(total);
    }
}

void MallBuyPanel::onBuyNumSliderDrag(engine::Node*, void*) {
    UpdateBuyLayerInfo();
}

void MallBuyPanel::onNumEditChanged(engine::Node*, void* data) {
    const int count = DialField::takeTyped(m_slider, m_field, static_cast<const char*>(data));
    if (count >= 0) UpdateCostLab(count);
}

void MallBuyPanel::hideBox() {
    setVisible(false);
    if (m_field) m_field->setVisible(false);
    TextInput_CloseIME();
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
}

void MallBuyPanel::closeBuyLayer() {
    setVisible(false);
    if (m_layer) m_layer->setVisible(false);
    if (m_field) m_field->setVisible(false);
    TextInput_CloseIME();
}

void MallBuyPanel::dropFromHud() {
    HudBox::drop(this, m_frame);
}
