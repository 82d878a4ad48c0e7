/*
 * Holds a working copy of the alliance's join type and threshold, which the step buttons change
 * and save sends together with the text and the chosen flag. The control path is afterInit, which
 * finds the controls and builds the flag rows, then onEnter, which loads the values, then
 * UpdateButtonState after each change. Edits stay in the dialog until save, so leaving without it
 * drops them at the next onEnter.
 */
#include "UI/Dialog/Alliance/SCorpsSettingUI.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Helpers/CKeyWords.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "DataCtrl/ConsortiaRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsSettingUIItem.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

SCorpsSettingUI::SCorpsSettingUI() : SDialogBase(kLayout, kPriority) {}

SCorpsSettingUI::~SCorpsSettingUI() {
    // Drops whatever is registered for this object, so that no notification can reach it once it
    // is gone.
    engine::Notifier::get().removeAllObservers(this);
}

void SCorpsSettingUI::afterInit() {
    SDialogBase::afterInit();
    FindControl(&m_name, "4/1/1/1");
    FindControl(&m_flag, "4/1/2");
    FindControl(&m_proclaim, "4/1/3/1");
    FindControl(&m_joinTypeLabel, "4/2/5");
    FindControl(&m_steps[0], "4/2/1");
    FindControl(&m_steps[1], "4/2/2");
    FindControl(&m_joinLimitLabel, "4/2/6");
    FindControl(&m_steps[2], "4/2/3");
    FindControl(&m_steps[3], "4/2/4");
    FindControl(&m_flags, "2/1");
    FindControl(&m_save, "3/1/1");
    // The step buttons and save share one handler, which tells them apart by the sender pointer.
    for (CMButton* step : m_steps)
        if (step) step->setTapFunc(this, ENGINE_CALLND(SCorpsSettingUI::onButtonClick));
    if (m_save) m_save->setTapFunc(this, ENGINE_CALLND(SCorpsSettingUI::onButtonClick));
    if (!m_proclaim || !m_flags || !m_save)
        engine::Log::print("SCorpsSettingUI::afterInit() a control of %s is missing", getLayoutPath().c_str());
    if (!m_flags) return;
    m_flags->setCallback(this, ENGINE_CALLND(SCorpsSettingUI::onIconChange));
    const engine::Size2 listSize(static_cast<float>(m_flags->getWidth()), static_cast<float>(m_flags->getHeight()));
    for (int flag = 0; flag < kFlags; ++flag) {
        SCorpsSettingUIItem* row = SCorpsSettingUIItem::create();
        // A row that does not build leaves the other rows' flags right, because the tag comes from
        // the loop counter and not from the place in the list.
        if (!row) continue;
        // Set before the row draws, since its updateData makes the picture name from the tag.
        row->setTag(flag);
        row->setListInfo(listSize, m_flags->getDirectory() == 0, true);
        m_flags->addRadioButton(row);
        row->updatePos();
    }
}

void SCorpsSettingUI::onEnter() {
    SDialogBase::onEnter();
    const MSG_RESP_CONSORTIAMYSELF* record =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    // A byte of 0xFF becomes -1 here, which UpdateButtonState then raises to 0.
    m_joinType = static_cast<int8_t>(record->joinType);  // a signed byte on the wire
    int32_t limit = 0;
    // Copying the bytes does not need the field to be aligned within the record.
    std::memcpy(&limit, &record->joinLimit, sizeof(limit));
    m_joinLimit = limit;
    if (m_name) m_name->setString(utf8FieldText(record->name, sizeof(record->name)));
    if (m_proclaim) m_proclaim->setString(utf8FieldText(record->proclaim, sizeof(record->proclaim)).c_str());
    if (m_flags) m_flags->setSelectedID(record->badge, true);
    // Runs last because it clamps and draws the two values loaded above.
    UpdateButtonState();
}

void SCorpsSettingUI::onExit() {
    SDialogBase::onExit();
}

void SCorpsSettingUI::UpdateButtonState() {
    // The clamp must come before the tests below, which compare with the exact ends. A stored 1950
    // stepped up gives 2050, is held to 2000, and the up button goes off; the next step down gives
    // 1900.
    m_joinType = std::clamp(m_joinType, 0, kJoinTypeMax);
    m_joinLimit = std::clamp(m_joinLimit, 0, kJoinLimitMax);
    if (m_steps[3]) m_steps[3]->Enabled(m_joinLimit != kJoinLimitMax);
    if (m_steps[2]) m_steps[2]->Enabled(m_joinLimit != 0);
    if (m_steps[1]) m_steps[1]->Enabled(m_joinType != kJoinTypeMax);
    if (m_steps[0]) m_steps[0]->Enabled(m_joinType != 0);
    if (m_joinLimitLabel) m_joinLimitLabel->setString(ZurEvadi::stringWithFormat("%d", m_joinLimit));
    if (m_joinTypeLabel) m_joinTypeLabel->setString(SourceCtrl::shareSourceCtrl()->getJoinType(m_joinType));
}

void SCorpsSettingUI::onButtonClick(engine::Node* sender, void*) {
    if (!sender) return;
    if (sender == m_save) {
        save();
        return;
    }
    // A step may leave the range for a moment; UpdateButtonState brings it back before anything is
    // drawn.
    if (sender == m_steps[0]) m_joinType -= 1;
    else if (sender == m_steps[1]) m_joinType += 1;
    else if (sender == m_steps[2]) m_joinLimit -= kJoinLimitStep;
    else if (sender == m_steps[3]) m_joinLimit += kJoinLimitStep;
    else return;
    UpdateButtonState();
}

void SCorpsSettingUI::save() {
    // Cut before the word check, so that the check sees exactly the text that is sent.
    const std::string proclaim =
        ZurEvadi::cutUtf8(m_proclaim ? m_proclaim->getString() : std::string(), kProclaimMaxBytes);
    // An empty text is not searched and may be saved. A hit leaves the dialog open with nothing
    // sent.
    if (CKeyWords* words = CKeyWords::Instance())
        if (!proclaim.empty() && words->FindKeyWord(proclaim, 0)) {
            Alert::getInstance()->show(CCLocalizedString("WaringText3", "WaringText3"), kToastSeconds);
            return;
        }
    // With no list or no valid choice, the flag falls back to the one in the record, so saving
    // other values does not change it.
    int flag = m_flags ? m_flags->getSelectedID() : -1;
    if (flag < 0 || flag >= kFlags)
        flag = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself()->badge;
    NetCtrl* net = NetCtrl::shareNetCtrl();
    net->get_MSG_REQUEST_EDITCONSORTIA(proclaim.c_str(), static_cast<unsigned char>(flag), m_joinType, m_joinLimit);
    // Sent after the edit, because onEnter shows the stored record and not what was typed here.
    net->get_MSG_REQUEST_CONSORTIAMYSELF();
    // The extra reference keeps the dialog alive while changeBackDialog runs. The release below
    // may destroy it, so no member may be used after that.
    retain();
    MainUICtrl::shareMainUICtrl()->changeBackDialog();
    release();
}

void SCorpsSettingUI::onIconChange(engine::Node*, void*) {
    if (!m_flag || !m_flags) return;
    // Flag 7 shows "corp_7.png"; when no frame comes back, the old preview stays.
    if (engine::SpriteFrame* frame =
            ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("corp_%d.png", m_flags->getSelectedID())))
        m_flag->setDisplayFrame(frame);
}
