/*
 * Lets the player choose a resource kind and an amount and donate them to the alliance. setInfo
 * prepares a kind by working out its maximum and setting the slider's range, and the slider then
 * holds the one true amount. Dragging and typing both end in UpdateBuyLayerInfo, which copies the
 * slider's value to the text field and labels, and the donate button sends that same value with
 * m_kind. Messages come back through onNetMsg: one shows the result, the other refreshes the
 * resources and prepares the selected kind afresh.
 */
#include "UI/Dialog/Alliance/SCorpsDonateBox.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SRadioButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/SPopupDialog.h"
#include "Common/Display/TextInput.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
void toast(const std::string& text) {
    Alert::getInstance()->show(text.c_str(), SCorpsDonateBox::kToastSeconds);
}
// The typed amount; digits beyond the int range read as the largest int.
long long typedAmount(const char* text) {
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would be
    // mistaken for a new one.
    errno = 0;
    const long long v = std::strtoll(text, nullptr, 10);
    // ERANGE means the text did not even fit a long long. A number such as 99999999999 does fit
    // and is returned as it is; onNumEditChanged then lowers it to the slider's maximum. Text
    // without digits gives 0.
    return errno == ERANGE ? (v < 0 ? -1 : INT32_MAX) : v;
}
}  // namespace

SCorpsDonateBox::SCorpsDonateBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsDonateBox::~SCorpsDonateBox() {
    engine::Notifier::get().removeAllObservers(this);
}

bool SCorpsDonateBox::initLayout() {
    if (!SFileNode::initLayout()) {
        engine::Log::print("SCorpsDonateBox::initLayout() %s did not load", getXmlFilePath().c_str());
        return false;
    }
    FindControl(&m_kinds, "2/8");
    FindControl(&m_slider, "2/10");
    FindControl(&m_amount, "2/7/1");
    m_unitMark = FindControl("2/7/2");
    FindControl(&m_donate, "2/11");
    FindControl(&m_maxLabel, "2/12");
    FindControl(&m_amountLabel, "2/13");
    FindControl(&m_metal, "2/21");
    FindControl(&m_helium, "2/22");
    FindControl(&m_funds, "2/23");
    FindControl(&m_credits, "2/24");
    if (m_amount) {
        m_amount->setAcceptTextMask(CursorTextField::kInputMaskNumber);
        m_amount->setTextChangeFunc(this, ENGINE_CALLND(SCorpsDonateBox::onNumEditChanged));
    }
    // A layout whose root is not a pop-up frame still loads, but then nothing here calls
    // onLayerClose.
    if (SPopupDialog* frame = dynamic_cast<SPopupDialog*>(GetContent())) {
        frame->setDestroyFun(this, ENGINE_CALLND(SCorpsDonateBox::onFrameClosed));
        frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    }
    if (m_donate) m_donate->setTapFunc(this, ENGINE_CALLND(SCorpsDonateBox::onDonationsClick));
    // The layout's own text serves as the format, so it has to be kept before UpdateLabelFormat
    // writes a number over it.
    CacheLabelFormat(m_maxLabel);
    CacheLabelFormat(m_amountLabel);
    if (m_slider) m_slider->setDragSliderCallback(this, ENGINE_CALLND(SCorpsDonateBox::onNumSliderDrag));
    if (m_kinds) m_kinds->setCallback(this, ENGINE_CALLND(SCorpsDonateBox::onTypeChanged));
    if (!m_kinds || !m_slider || !m_amount || !m_donate)
        engine::Log::print("SCorpsDonateBox::initLayout() a control of %s is missing",
                           getXmlFilePath().c_str());
    engine::Notifier& center = engine::Notifier::get();
    center.addObserver(this, ENGINE_NOTIFY(SCorpsDonateBox::onNetMsg), "1563");
    center.addObserver(this, ENGINE_NOTIFY(SCorpsDonateBox::onNetMsg), "2601");
    return true;
}

// Division drops the part that does not fill a unit: 123,456 metal gives 12, and 9,999 gives 0,
// which disables donating. Credits are not divided, so 25,000 of them are held to 10,000. An
// unknown kind gives 0.
int SCorpsDonateBox::maximumOf(int kind) {
    const MSG_RESP_PLAYERRESOURCE* res = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo();
    unsigned int have = 0;
    switch (kind) {
        case 0:
            have = static_cast<unsigned int>(res->credits);
            break;
        case 1:
            have = static_cast<unsigned int>(res->gold) / kResourceUnit;
            break;
        case 2:
            have = static_cast<unsigned int>(res->metal) / kResourceUnit;
            break;
        case 3:
            have = static_cast<unsigned int>(res->helium) / kResourceUnit;
            break;
        default:
            break;
    }
    return have > static_cast<unsigned int>(kMaxAmount) ? kMaxAmount : static_cast<int>(have);
}

void SCorpsDonateBox::setInfo(int kind) {
    if (kind == -1) {
        // This branch only selects the first kind. UpdateResourceInfo below leads through
        // onTypeChanged back into setInfo with the selected kind, and that second call sets the
        // range and amount.
        if (m_kinds) m_kinds->setSelectedID(0, true);
        if (GetContent()) {
            GetContent()->setVisible(false);
            GetContent()->setVisible(true);
        }
        UpdateResourceInfo();
        return;
    }
    // An unknown kind leaves the previous kind, range and amount as they were.
    if (kind < 0 || kind >= kKindCount) return;
    m_kind = kind;
    if (m_unitMark) m_unitMark->setVisible(kind != 0);
    m_maximum = maximumOf(kind);
    if (m_slider) {
        // The minimum goes first when nothing is left: the slider keeps its maximum above its minimum.
        if (m_maximum == 0) m_slider->setMinValue(0);
        // A positive maximum goes in before the minimum of 1, because the slider may still have
        // the range 0 to 0 from a kind with nothing to give.
        m_slider->setMaxValue(m_maximum);
        if (m_maximum == 0) {
            m_slider->setValue(0, false);
        } else {
            m_slider->setMinValue(1);
            m_slider->setValue(kDefaultAmount, false);
        }
    }
    if (m_donate) m_donate->Enabled(m_maximum > 0);
    if (m_amount && m_slider)
        m_amount->setString(ZurEvadi::stringWithFormat("%d", m_slider->getMinValue()).c_str());
    UpdateBuyLayerInfo();
}

void SCorpsDonateBox::onTypeChanged(engine::Node*, void*) {
    if (m_kinds) setInfo(m_kinds->getSelectedID());
}

void SCorpsDonateBox::onNumSliderDrag(engine::Node*, void*) {
    UpdateBuyLayerInfo();
}

// Copies from the slider to the texts and never the other way, so the slider must be set before
// this is called.
void SCorpsDonateBox::UpdateBuyLayerInfo() {
    if (!m_slider) return;
    if (m_amount) m_amount->setString(ZurEvadi::stringWithFormat("%d", m_slider->getValue()).c_str());
    UpdateLabelFormat(m_amountLabel, m_slider->getValue());
    UpdateLabelFormat(m_maxLabel, m_slider->getMaxValue());
}

void SCorpsDonateBox::onNumEditChanged(engine::Node*, void* text) {
    const char* typed = static_cast<const char*>(text);
    // An empty field changes nothing, so the player can clear it and type a new number while the
    // slider keeps its value.
    if (!typed || !*typed || !m_slider) return;
    long long amount = typedAmount(typed);
    // Negative amounts go to the maximum as well, which includes the -1 typedAmount gives for a
    // negative overflow. With a maximum of 12, typing 50 gives 12.
    if (amount < 0 || amount > m_slider->getMaxValue()) {
        amount = m_slider->getMaxValue();
        if (m_amount) m_amount->setString(ZurEvadi::stringWithFormat("%lld", amount).c_str());
    }
    // The test above leaves an amount from 0 to the slider's maximum, so the cast to int loses
    // nothing.
    m_slider->setValue(static_cast<int>(amount), false);
    UpdateBuyLayerInfo();
}

void SCorpsDonateBox::UpdateResourceInfo() {
    const MSG_RESP_PLAYERRESOURCE* res = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo();
    if (m_metal) m_metal->setString(ZurEvadi::GetCountString(res->metal));
    if (m_helium) m_helium->setString(ZurEvadi::GetCountString(res->helium));
    if (m_funds) m_funds->setString(ZurEvadi::GetCountString(res->gold));
    if (m_credits) m_credits->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(res->credits)));
    // The maximum depends on the resources just read, so the selected kind is prepared again. This
    // also replaces the amount chosen so far.
    onTypeChanged(nullptr, nullptr);
}

void SCorpsDonateBox::onDonationsClick(engine::Node*, void*) {
    if (!m_donate || !m_slider) return;
    // With a maximum of 0 the button is disabled, and a tap that still arrives here gets an
    // explanation instead of sending a request.
    if (!m_donate->getEnabled()) {
        toast(CCLocalizedString("SCorpsDonateBox_1", "SCorpsDonateBox_1"));
        return;
    }
    // The amount goes out in units of the kind: 12 for metal stands for 120,000. The resource
    // labels stay unchanged until message 2601 arrives.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIATHROWVALUE(m_slider->getValue(), m_kind);
    TextInput_CloseIME();
}

void SCorpsDonateBox::onLayerClose() {
    // The box is hidden and not destroyed, so its observers stay registered and it can be shown
    // again.
    setVisible(false);
    TextInput_CloseIME();
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIAMYSELF();
}

void SCorpsDonateBox::onFrameClosed(engine::Node*, void*) {
    onLayerClose();
}

void SCorpsDonateBox::onNetMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    // Handled before the length check because nothing is read from this message; it only signals
    // that the resources should be read again.
    if (msg->GetMsgIDInt() == 2601) {
        UpdateResourceInfo();
        return;
    }
    if (msg->GetMsgIDInt() != 1563) return;
    // The value takes four bytes from offset 8, so at least 12 bytes are needed.
    if (!msg->getMsgData() || msg->GetMsgLength() < kAnswerValueOffset + 4) {
        engine::Log::print("SCorpsDonateBox::onNetMsg() 1563 of %d bytes: ignored", msg->GetMsgLength());
        return;
    }
    int32_t value = 0;
    // Copied byte by byte because the address inside the message need not be aligned for an
    // int32_t.
    std::memcpy(&value, msg->getMsgData() + kAnswerValueOffset, sizeof(value));
    const ZurEvadi::FormatArg args[] = {ZurEvadi::makeFormatArg(static_cast<int>(value)),
                                        ZurEvadi::FormatArg()};
    bool formatted = false;
    // The localized text is used as a format, so it is checked against the single integer passed.
    // A mismatch is logged and the returned text is still shown.
    const std::string text = ZurEvadi::formatChecked(
        CCLocalizedString("SCorpsDonateBox1", "SCorpsDonateBox1"), args, 1, &formatted);
    if (!formatted)
        engine::Log::print("SCorpsDonateBox::onNetMsg() \"SCorpsDonateBox1\" does not take one integer");
    toast(text);
}

engine::Node* SCorpsDonateBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsDonateBox* node = new SCorpsDonateBox(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    // From here the autorelease pool holds the creator's reference, so the caller must retain the
    // node or give it a parent.
    node->autorelease();
    return node;
}
