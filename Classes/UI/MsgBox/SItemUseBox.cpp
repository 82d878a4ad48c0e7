/*
 * Lets the player pick a number of pieces of one bag item, sends the use request and reports the
 * answer. show() creates the box once and refills it on later calls; setInfo() sets the dial's
 * range, and refresh() copies the dial into the field and the owned label. onUse() hides the box
 * before it sends, so the answer reaches OnItemUse() separately, as a notification. There the
 * toast setting decides whether a failure ends with a message or a log line, or goes on to the
 * callback.
 */
#include "UI/MsgBox/SItemUseBox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsRecords.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/BattleHub/DialField.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/HudBox.h"
#include "UI/MsgBox/SMallQuickBuyBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
// Typed as the base because the constructor passes it to ItemUseBoxBase. show() stores an
// SItemUseBox here, which is what makes the downcast in getInstance() valid; a null pointer stays
// null through it.
ItemUseBoxBase* s_box = nullptr;
}  // namespace

SItemUseBox::SItemUseBox() : ItemUseBoxBase(kLayout, s_box) {
    if (s_box) engine::Log::print("SItemUseBox::SItemUseBox() this is an singleton");
}

SItemUseBox::~SItemUseBox() = default;

SItemUseBox* SItemUseBox::getInstance() {
    return static_cast<SItemUseBox*>(s_box);
}

void SItemUseBox::show(int propsId, int countSelector, bool resultToasts, engine::Object* target,
                       engine::CallNDFn callback) {
    if (!s_box) {
        SItemUseBox* box = new SItemUseBox();
        s_box = box;
        box->enterHud();
    }
    SItemUseBox* box = getInstance();
    AudioPlayer::getInstance()->play(kOpenSound);
    box->setVisible(true);
    box->setCallback(target, callback);
    // The content is filled before the frame is replayed, so the opening does not start with the
    // previous item's text and range.
    box->setInfo(propsId, countSelector, resultToasts);
    HudBox::replayFrame(box->m_frame);
    if (STaskGuideUI::hasInstance()) STaskGuideUI::getInstance()->showNext(0);
}

void SItemUseBox::findControls() {
    // Called from both onEnter() and setInfo(), whichever comes first; a use button already found
    // means the controls are wired.
    if (m_use) return;
    wireControls({"7/1", "7/2/1", "7/5", "7/9"}, ENGINE_CALLND(SItemUseBox::onUse),
                 ENGINE_CALLND(SItemUseBox::onTextChange), ENGINE_CALLND(SItemUseBox::onDrag),
                 ENGINE_CALLND(SItemUseBox::onFrameClosed), "SItemUseBox::findControls()");
}

void SItemUseBox::onEnter() {
    SDialogBase::onEnter();
    findControls();
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SItemUseBox::OnItemUse), "1056");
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
    // Undoes onFrameClosed(), which hides the field separately from the box.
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
        // An item that cannot be used in bulk gets a dial from 1 to 1, whatever the bag holds.
        // With 7 owned and bulk use allowed the range is 1 to 7, the dial starts at 1 and the
        // label reads "/7". During the guide task the dial is set to the whole owned count
        // instead.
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
    if (m_countLabel) m_countLabel->setString("/" + number(ownedCount()));
}

void SItemUseBox::onDrag(engine::Node*, void*) {
    refresh();
}

void SItemUseBox::onTextChange(engine::Node*, void* data) {
    const char* text = static_cast<const char*>(data);
    // Empty text is ignored, so the player can clear the field before typing a new number without
    // the dial moving.
    if (text && *text) DialField::takeTyped(m_slider, m_field, text);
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
    // Zeroed first because the copy takes the smaller of the two sizes: fields beyond a short
    // message read as 0, and a longer message is cut at the end of the record.
    std::memset(&record, 0, sizeof record);
    std::memcpy(&record, msg->getMsgData(),
                std::min(sizeof record, static_cast<size_t>(msg->GetMsgLength())));
    const int propsId = record.propsId;
    const int result = record.result;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const PropertyMap row = source->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
    if (m_toasts) {
        // The first match wins: a row with "Sp" gets its own text, then every item whose ID is not
        // 11 gets "StarText23", and only ID 11 is told apart by "Metal", "He3" and "Money", in
        // that order. An ID 11 row with none of them shows no toast. All of these paths return
        // before the callback.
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
        if (!used(result, propsId, "SItemUseBox::OnItemUse()")) return;
        const int packId = BaseXMLReader::readInt(BaseXMLReader::GetProps(
            source->FindFirstPropertyMapBySecond(StaticTableSlot::Props, propsId), "PackID", "0"));
        HudBox::toastUsed(packId != 0, BaseXMLReader::GetProps(row, "Name", ""), kToastSeconds);
    }
    // Skips the first 4 bytes of the record. The pointer refers to a local variable, so a callback
    // must copy whatever it wants to keep before it returns.
    HudBox::callBack(this, m_target.get(), m_callback, reinterpret_cast<char*>(&record) + 4);
}

void SItemUseBox::releaseInstance() {
    if (SItemUseBox* box = getInstance()) box->dropFromHud();
}
