#include "UI/MsgBox/SItemUseBox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Common/Alert.h"
#include "Common/CMScale9Button.h"
#include "Common/CursorTextField.h"
#include "Common/LocalizedString.h"
#include "Common/SIconItem.h"
#include "Common/SMessage.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsRecords.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/ArcSlider.h"
#include "UI/Dialog/DialField.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/HudBox.h"
#include "UI/MsgBox/SMallQuickBuyBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
SItemUseBox* s_box = nullptr;

std::string number(int value) {
    return ZurEvadi::int2String(value);
}

const char* localized(const char* key) {
    return CCLocalizedString(key, key);
}

const Props* bagEntry(int propsId) {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(propsId);
}
}  // namespace

SItemUseBox::SItemUseBox() : SDialogBase(kLayout, kPriority, true) {
    if (s_box) engine::Log::print("SItemUseBox::SItemUseBox() this is an singleton");
}

SItemUseBox::~SItemUseBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    engine::Notifier::get().removeObserver(this, "1056");
    if (s_box == this) s_box = nullptr;
}

SItemUseBox* SItemUseBox::getInstance() {
    return s_box;
}

void SItemUseBox::show(int propsId, int countSelector, bool resultToasts, engine::Object* target,
                       engine::CallNDFn callback) {
    if (!s_box) {
        SItemUseBox* box = new SItemUseBox();
        s_box = box;
        box->init();
        MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
        box->release();  // the HUD holds it
        engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SItemUseBox::onLanguageChange), "2647");
    }
    SItemUseBox* box = s_box;
    AudioPlayer::getInstance()->play(kOpenSound);
    box->setVisible(true);
    box->setCallback(target, callback);
    box->setInfo(propsId, countSelector, resultToasts);
    HudBox::replayFrame(box->m_frame);
    if (STaskGuideUI::hasInstance()) STaskGuideUI::getInstance()->showNext(0);
}

void SItemUseBox::findControls() {
    if (m_use) return;
    m_frame = dynamic_cast<SPopupDialog*>(getLayoutRoot());
    // The box stands on the window's centre; so does the frame's window.
    if (m_frame) m_frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    if (FindControl(&m_use, "7/1")) m_use->setTapFunc(this, ENGINE_CALLND(SItemUseBox::onUse), nullptr);
    if (FindControl(&m_field, "7/2/1")) {
        m_field->setAcceptTextMask(1);
        m_field->setTextChangeFunc(this, ENGINE_CALLND(SItemUseBox::onTextChange));
    }
    FindControl(&m_owned, "7/9");
    if (FindControl(&m_slider, "7/5"))
        m_slider->setDragSliderCallback(this, ENGINE_CALLND(SItemUseBox::onDrag));
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(SItemUseBox::onFrameClosed));
    if (getLayoutRoot() && (!m_frame || !m_use || !m_field || !m_owned || !m_slider))
        engine::Log::print("SItemUseBox::findControls() a control of %s is missing", getLayoutPath().c_str());
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width / 2, win.height / 2);
}

void SItemUseBox::onEnter() {
    SDialogBase::onEnter();
    findControls();
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SItemUseBox::OnItemUse), "1056");
}

void SItemUseBox::onExit() {
    engine::Notifier::get().removeObserver(this, "1056");
    SDialogBase::onExit();
}

void SItemUseBox::setCallback(engine::Object* target, engine::CallNDFn selector) {
    m_target.reset(target);
    m_callback = selector;
}

void SItemUseBox::setUseCallback(engine::Object* target, engine::CallNDFn selector) {
    m_useTarget.reset(target);
    m_useCallback = selector;
}

int SItemUseBox::ownedCount() const {
    const Props* entry = bagEntry(m_propsId);
    if (!entry) return 0;
    return m_selector != 0 ? entry->count2 : entry->count1;
}

void SItemUseBox::setInfo(int propsId, int countSelector, bool resultToasts) {
    findControls();
    m_propsId = propsId;
    m_selector = countSelector;
    m_toasts = resultToasts;
    if (m_field) m_field->setVisible(true);
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "1/2/10"))
        label->setString(BaseXMLReader::GetProps(
            SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId), "Name",
            ""));
    if (FindControl(&label, "7/3")) label->setString(SourceCtrl::shareSourceCtrl()->getItemInfo(propsId));
    SIconItem* icon = nullptr;
    if (FindControl(&icon, "7/8")) icon->setInfo(propsId, SIconItem::kTypeProps, countSelector != 0, 0);
    if (bagEntry(propsId) && m_slider) {
        const int n = ownedCount();
        m_slider->setValue(1, false);
        m_slider->setMinValue(1);
        if (m_field) m_field->setString(number(m_slider->getMinValue()).c_str());
        m_slider->setMaxValue(SMallQuickBuyBox::CanUseMore(propsId) ? n : 1);
        if (STaskGuideUI::hasInstance() && STaskGuideUI::getInstance()->getTaskID() == kGuideTask)
            m_slider->setValue(n, false);
    }
    refresh();
}

void SItemUseBox::refresh() {
    if (!m_slider) return;
    m_chosen = m_slider->getValue();
    if (m_field) m_field->setString(number(m_chosen).c_str());
    if (m_owned) m_owned->setString("/" + number(ownedCount()));
}

void SItemUseBox::onDrag(engine::Node*, void*) {
    refresh();
}

void SItemUseBox::onTextChange(engine::Node*, void* data) {
    const char* text = static_cast<const char*>(data);
    if (text && *text) DialField::takeTyped(m_slider, m_field, text);
}

void SItemUseBox::hideBox() {
    setVisible(false);
    if (m_field) m_field->setVisible(false);
    // Hidden at once: out of the open pop-ups, so the back key finds no stale close.
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
}

void SItemUseBox::onUse(engine::Node*, void*) {
    hideBox();
    // An emptied field or a value off the dial sends the dial's clamped count.
    const int count = HudBox::fieldCount(m_field, m_slider);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USEPROPS(m_propsId, m_selector, count);
}

void SItemUseBox::onFrameClosed(engine::Node*, void*) {
    m_chosen = 0;
    if (m_use) m_use->setLabel(localized("Merge_All_Gem_Use"));
    setUseCallback(nullptr, nullptr);
    setVisible(false);
    if (m_field) m_field->setVisible(false);
}

void SItemUseBox::OnItemUse(engine::Object* object) {
    if (!m_use) return;
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || msg->GetMsgLength() < 10) {
        engine::Log::print("SItemUseBox::OnItemUse() short record");
        return;
    }
    // A whole record for the callback, however short the one received.
    MSG_RESP_USEPROPS record;
    std::memset(&record, 0, sizeof record);
    std::memcpy(&record, msg->getMsgData(),
                std::min(sizeof record, static_cast<size_t>(msg->GetMsgLength())));
    const int propsId = record.propsId;
    const int result = record.result;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const PropertyMap row = source->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
    if (m_toasts) {
        if (result == 1) {
            const char* key = nullptr;
            if (BaseXMLReader::HasProps(row, "Sp"))
                key = "NewItemText1";
            else if (BaseXMLReader::readInt(
                         source->FindFirstAttributeBySecond(StaticTableSlot::Props, propsId, "ID")) != 11)
                key = "StarText23";
            else if (BaseXMLReader::HasProps(row, "Metal"))
                key = "MainUITXT24";
            else if (BaseXMLReader::HasProps(row, "He3"))
                key = "MainUITXT25";
            else if (BaseXMLReader::HasProps(row, "Money"))
                key = "MainUITXT26";
            if (key) Alert::getInstance()->show(localized(key), kToastSeconds);
            return;
        }
        if (result != 0) {
            if (result != 2 && result != 3)
                engine::Log::print("SItemUseBox::OnItemUse() props %d not used, result %d", propsId, result);
            return;
        }
        const int packId = BaseXMLReader::readInt(BaseXMLReader::GetProps(
            source->FindFirstPropertyMapBySecond(StaticTableSlot::Props, propsId), "PackID", "0"));
        HudBox::toastUsed(packId != 0, BaseXMLReader::GetProps(row, "Name", ""), kToastSeconds);
    }
    HudBox::callBack(this, m_target.get(), m_callback, reinterpret_cast<char*>(&record) + 4);
}

void SItemUseBox::releaseInstance() {
    if (!s_box) return;
    SItemUseBox* box = s_box;
    s_box = nullptr;
    HudBox::drop(box, box->m_frame);
}

void SItemUseBox::onLanguageChange(engine::Object*) {
    if (s_box == this) s_box = nullptr;
    retain();
    HudBox::drop(this, m_frame);
    release();
}
