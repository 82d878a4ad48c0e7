/*
 * Lets the player pick a count on a dial or in a field, then either sends use requests or hands
 * the count to a caller. The static show functions share one box, and the flags m_mergeGem and
 * m_decompCard tell the use button which of the two to do. Dial and field both feed m_chosen,
 * which the chooser modes report, while a plain use reads the field again through the dial's
 * range. The plain callback waits for the server's answer in OnItemUse; the chooser callback runs
 * at the click. Closing resets the mode, so the next show starts from plain use.
 */
#include "UI/MsgBox/SMallQuickUseBox.h"

#include <cstdlib>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/PlayerInfoCtrl.h"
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
#include "Common/Display/TextInput.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
// Typed as the base so that it can be handed to the base constructor. instance() stores a
// SMallQuickUseBox here, which is what the static_cast in getInstance() relies on.
ItemUseBoxBase* s_box = nullptr;
}  // namespace

SMallQuickUseBox::SMallQuickUseBox() : ItemUseBoxBase(kLayout, s_box) {
    if (s_box) engine::Log::print("SMallQuickUseBox::SMallQuickUseBox() this is an singleton");
}

SMallQuickUseBox::~SMallQuickUseBox() = default;

SMallQuickUseBox* SMallQuickUseBox::getInstance() {
    return static_cast<SMallQuickUseBox*>(s_box);
}

SMallQuickUseBox* SMallQuickUseBox::instance() {
    if (!s_box) {
        SMallQuickUseBox* box = new SMallQuickUseBox();
        // Set before enterHud(), so getInstance() already finds the box while it enters the scene.
        s_box = box;
        box->enterHud();
    }
    return getInstance();
}

bool SMallQuickUseBox::CheckCanUse(int propsId) {
    return SMallQuickBuyBox::CheckCanUse(propsId);
}

// Plain use: the caller goes into setCallback and is told when the use is answered, unlike the
// chooser modes, which fill setUseCallback and are called from the button.
void SMallQuickUseBox::show(int propsId, int count, engine::Object* target, engine::CallNDFn callback) {
    if (count < 1 || propsId < 0) return;
    SMallQuickUseBox* box = instance();
    AudioPlayer::getInstance()->play(kOpenSound);
    box->setVisible(true);
    box->setCallback(target, callback);
    box->setInfo(propsId, count, false);
    box->m_mergeGem = false;
    box->m_decompCard = false;
    if (box->m_use) box->m_use->setLabel(localized("SMallQuickUseBox_5"));
    box->replayFrame();
}

void SMallQuickUseBox::showDecompCard(int propsId, int value, bool flag, int minimum, int maximum,
                                      engine::Object* target, engine::CallNDFn callback) {
    // Here the dial's upper end must be at least 1. The merge mode tests its count instead.
    if (maximum < 1 || propsId < 0) return;
    SMallQuickUseBox* box = instance();
    box->setVisible(true);
    box->setUseCallback(target, callback);
    if (box->m_use) box->m_use->setLabel(localized("SEnterNumberBox_2"));
    box->setDecompCardInfo(propsId, value, flag, minimum, maximum);
    box->enterPopups();
}

void SMallQuickUseBox::showMergeGem(int propsId, int count, bool flag, int minimum, int maximum,
                                    engine::Object* target, engine::CallNDFn callback) {
    if (count < 1 || propsId < 0) return;
    SMallQuickUseBox* box = instance();
    box->setVisible(true);
    box->setUseCallback(target, callback);
    if (box->m_use) box->m_use->setLabel(localized("Merge_All_Gem"));
    box->setMergeGemInfo(propsId, count, flag, minimum, maximum);
    box->enterPopups();
}

void SMallQuickUseBox::afterInit() {
    // The paths stand in the order use button, count field, dial, total label, and the handlers
    // follow in the order click, typed text, drag, close.
    wireControls({"2/10/1", "2/5/1", "2/8", "2/9/1"}, ENGINE_CALLND(SMallQuickUseBox::_onUseClickEX),
                 ENGINE_CALLND(SMallQuickUseBox::onNumEditChanged),
                 ENGINE_CALLND(SMallQuickUseBox::_onBuyNumSliderDrag),
                 ENGINE_CALLND(SMallQuickUseBox::_onClose), "SMallQuickUseBox::afterInit()");
}

void SMallQuickUseBox::onEnter() {
    SDialogBase::onEnter();
    // Removed first, so a second entry into the scene doesn't leave two registrations and report
    // one answer twice.
    engine::Notifier::get().removeObserver(this, "1056");
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SMallQuickUseBox::OnItemUse), "1056");
}

void SMallQuickUseBox::_setTitle(const std::string& title) {
    if (m_frame && !title.empty()) m_frame->setTitle(title);
}

void SMallQuickUseBox::replayFrame() {
    HudBox::replayFrame(m_frame);
}

void SMallQuickUseBox::enterPopups() {
    // The frame stays as it is; a closed one opens again.
    if (m_frame && !m_frame->isVisible()) m_frame->setVisible(true);
    // Asks for an existing main UI first, so that opening a chooser doesn't reach for one that
    // isn't there.
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->RetainPopuDialog(m_frame);
}

void SMallQuickUseBox::setInfo(int propsId, int count, bool flag) {
    m_propsId = propsId;
    m_count = count;
    m_flag = flag;
    if (m_field) m_field->setVisible(true);
    _setTitle(BaseXMLReader::GetProps(
        SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId), "Name", ""));
    engine::LabelTTF* info = nullptr;
    if (FindControl(&info, "2/3")) info->setString(SourceCtrl::shareSourceCtrl()->getItemInfo(propsId));
    SIconItem* icon = nullptr;
    if (FindControl(&icon, "2/2")) icon->setInfo(propsId, SIconItem::kTypeProps, false, 0);
    const Props* entry = bagEntry(propsId);
    // For an item not in the bag the dial keeps its former range. The chooser modes aren't
    // affected, since they set their own range after this call.
    if (entry && m_slider) {
        int maximum = entry->count1 + entry->count2;
        // The dial ends at the smaller of the request and the stock. Holding 3 and 4, a count of 5
        // gives 5 and a count of 10 gives 7; an item outside the several-at-once list gets 1
        // either way.
        if (count < maximum) maximum = count;
        m_slider->setMinValue(1);
        m_slider->setValue(1, false);
        if (m_field) m_field->setString(number(m_slider->getMinValue()).c_str());
        m_slider->setMaxValue(SMallQuickBuyBox::CanUseMore(propsId) ? maximum : 1);
    }
    _UpdateBuyLayerInfo();
}

// Borrows setInfo for text and icon, then replaces the title, mode and range. The flags must be
// set before the last refresh, which picks the total by mode.
void SMallQuickUseBox::setDecompCardInfo(int propsId, int value, bool flag, int minimum, int maximum) {
    setInfo(propsId, 1, flag);
    _setTitle(localized("SMallQuickUseBox_6"));
    m_mergeGem = false;
    m_decompCard = true;
    m_propsId = propsId;
    if (m_slider) {
        m_slider->setMinValue(minimum);
        m_slider->setMaxValue(maximum);
        m_slider->setValue(value, false);
    }
    _UpdateBuyLayerInfo();
}

void SMallQuickUseBox::setMergeGemInfo(int propsId, int count, bool flag, int minimum, int maximum) {
    setInfo(propsId, count, flag);
    _setTitle(localized("SMallQuickUseBox_6"));
    m_mergeGem = true;
    m_decompCard = false;
    m_propsId = propsId;
    m_count = count;
    // Kept because the total label shows this limit, not the number of items in the bag.
    m_mergeMax = maximum;
    if (m_slider) {
        m_slider->setMinValue(minimum);
        m_slider->setMaxValue(maximum);
        // A merge starts at the full amount, while a plain use starts at 1 and a decomposition at
        // the caller's value.
        m_slider->setValue(maximum, false);
    }
    _UpdateBuyLayerInfo();
}

// Copies the dial into m_chosen, the field and the label. The total may lie above the dial's end:
// holding 7 with a request of 5, the dial stops at 5 and the label reads "/7". In the chooser
// modes it is the mode's own maximum.
void SMallQuickUseBox::_UpdateBuyLayerInfo() {
    const Props* entry = bagEntry(m_propsId);
    int total = entry ? entry->count1 + entry->count2 : 0;
    if (m_mergeGem) total = m_mergeMax;
    if (m_decompCard && m_slider) total = m_slider->getMaxValue();
    if (!m_slider) return;
    m_chosen = m_slider->getValue();
    if (m_field) m_field->setString(number(m_chosen).c_str());
    if (m_countLabel) m_countLabel->setString("/" + number(total));
}

void SMallQuickUseBox::_onBuyNumSliderDrag(engine::Node*, void*) {
    _UpdateBuyLayerInfo();
}

// Carries typed text to the dial. With a maximum of 7, "50" is cut to 7 and the field rewritten.
// An empty text, "abc" or "0" all parse to 0 and choose the minimum, but the field is left alone
// so that the player can go on typing.
void SMallQuickUseBox::onNumEditChanged(engine::Node*, void* data) {
    const char* text = static_cast<const char*>(data);
    if (!text || !m_slider) return;
    int count = std::atoi(text);
    if (count > 0 && count > m_slider->getMaxValue()) {
        count = m_slider->getMaxValue();
        if (m_field) m_field->setString(number(count).c_str());
    } else if (count <= 0) {
        count = m_slider->getMinValue();  // the typed text stays
    }
    m_chosen = count;
    m_slider->setValue(count, false);
}

void SMallQuickUseBox::_onUseClickEX(engine::Node*, void*) {
    if (m_mergeGem || m_decompCard) {
        // The callback may drop this box, so it holds a reference to itself until the last member
        // has been used. The target is held across its own call for the same reason.
        retain();
        engine::Object* target = m_useTarget.get();
        if (target && m_useCallback) {
            const engine::CallNDFn callback = m_useCallback;
            // A copy on the stack: the callback may write to it or show the box anew without
            // touching the value it was given, but it must not keep the pointer.
            int chosen = m_chosen;
            target->retain();
            (target->*callback)(this, &chosen);
            target->release();
        }
        _onClose(nullptr, nullptr);
        release();
        return;
    }
    _onUseClick();
}

void SMallQuickUseBox::hideBox() {
    // The keyboard goes first, so it isn't left open over a field that is no longer visible.
    TextInput_CloseIME();
    ItemUseBoxBase::hideBox();
}

void SMallQuickUseBox::_onUseClick() {
    hideBox();
    // What the field shows may lie outside the dial (a typed 0): the dial's range holds.
    int n = HudBox::fieldCount(m_field, m_slider);
    // Looked up again because the bag may have changed while the box was open. Without an entry
    // nothing is sent.
    const Props* entry = bagEntry(m_propsId);
    if (!entry) {
        engine::Log::print("SMallQuickUseBox::_onUseClick() props %d is not in the bag", m_propsId);
        return;
    }
    NetCtrl* net = NetCtrl::shareNetCtrl();
    const int second = entry->count2;
    // Spends the second count before the first, in up to two requests. With counts of 5 and 2 and
    // n = 4 it sends 2 of kind 1, then 2 of kind 0. With a second count of 4 or more, one request
    // covers all and n drops to 0, which stops the last line.
    if (second > 0 && second < n) {
        net->get_MSG_REQUEST_USEPROPS(m_propsId, 1, second);
        n -= second;
    } else if (second > 0) {
        net->get_MSG_REQUEST_USEPROPS(m_propsId, 1, n);
        n = 0;
    }
    if (n >= 1) net->get_MSG_REQUEST_USEPROPS(m_propsId, 0, n);
}

void SMallQuickUseBox::_onClose(engine::Node*, void*) {
    m_chosen = 0;
    m_mergeGem = false;
    m_decompCard = false;
    if (m_use) m_use->setLabel(localized("Merge_All_Gem_Use"));
    // Drops the chooser's caller so that a later click can't reach it. The plain callback isn't
    // cleared here, because an answer may still arrive after the box is hidden.
    setUseCallback(nullptr, nullptr);
    hideBox();
}

void SMallQuickUseBox::OnItemUse(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    // The last byte read below is at offset 9, so a record needs at least 10 bytes. The props id
    // takes bytes 4 to 7.
    if (!msg || msg->GetMsgLength() < 10) {
        engine::Log::print("SMallQuickUseBox::OnItemUse() short record");
        return;
    }
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    int propsId = msgfield::read32(data + 4);
    const int result = data[9];
    if (result == 1) {
        Alert::getInstance()->show(localized("StarText23"), kToastSeconds);
        return;
    }
    if (!used(result, propsId, "SMallQuickUseBox::OnItemUse()")) return;
    // "PackID" is read through the first-attribute lookup, while "Name" comes from the item's own
    // row. Any pack id other than 0 selects the pack wording of the toast.
    const std::string packId =
        SourceCtrl::shareSourceCtrl()->FindFirstAttributeBySecond(StaticTableSlot::Props, propsId, "PackID");
    const std::string name = BaseXMLReader::GetProps(
        SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId), "Name", "");
    HudBox::toastUsed(BaseXMLReader::readInt(packId.c_str()) != 0, name, kToastSeconds);
    // Passes the address of a local, so the receiver must read the id during the call.
    HudBox::callBack(this, m_target.get(), m_callback, &propsId);
}

void SMallQuickUseBox::releaseInstance() {
    if (SMallQuickUseBox* box = getInstance()) box->dropFromHud();
}
