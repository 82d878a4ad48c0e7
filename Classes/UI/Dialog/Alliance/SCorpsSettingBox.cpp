/*
 * Edits the alliance's settings. loadFromRecord copies the player's alliance record into the
 * controls and two clamped members; save reads the proclamation and the badge back from the
 * controls and sends them with those members. The join type and limit go back as they were loaded,
 * apart from the clamping. Each onShow loads again, so edits that were not saved are replaced by
 * the record's values.
 */
#include "UI/Dialog/Alliance/SCorpsSettingBox.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Helpers/CKeyWords.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SRadioButtonList.h"
#include "DataCtrl/ConsortiaRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "Common/Display/TextInput.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {
std::string boundedText(const char* field, size_t width) {
    // A text that fills its field has no terminator, so the length is bounded by the width: in a
    // field of 4, "ABCD" gives 4 characters and "AB" followed by zeros gives 2.
    return std::string(field, strnlen(field, width));
}
}  // namespace

SCorpsSettingBox::SCorpsSettingBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsSettingBox::~SCorpsSettingBox() {
    engine::Notifier::get().removeAllObservers(this);
}

bool SCorpsSettingBox::initLayout() {
    if (!SFileNode::initLayout()) {
        engine::Log::print("SCorpsSettingBox::initLayout() %s did not load", getXmlFilePath().c_str());
        return false;
    }
    FindControl(&m_name, "1/1");
    FindControl(&m_preview, "1/2");
    FindControl(&m_proclaim, "1/3/1");
    FindControl(&m_joinTypeLabel, "2/5");
    FindControl(&m_steps[0], "2/1");
    FindControl(&m_steps[1], "2/2");
    FindControl(&m_joinLimitLabel, "2/6");
    FindControl(&m_steps[2], "2/3");
    FindControl(&m_steps[3], "2/4");
    FindControl(&m_flags, "3");
    FindControl(&m_close, "4");
    FindControl(&m_save, "5");
    // The list copies the pointers, so it has to come after the FindControl calls that set them.
    for (CMScale9Button* button : {m_steps[0], m_steps[1], m_steps[2], m_steps[3], m_close, m_save})
        if (button) button->setTapFunc(this, ENGINE_CALLND(SCorpsSettingBox::onButtonClick));
    if (m_flags) m_flags->setCallback(this, ENGINE_CALLND(SCorpsSettingBox::onIconChange));
    if (!m_proclaim || !m_flags || !m_close || !m_save)
        engine::Log::print("SCorpsSettingBox::initLayout() a control of %s is missing", getXmlFilePath().c_str());
    // Comes last because it writes into the controls found above.
    loadFromRecord();
    return true;
}

void SCorpsSettingBox::onShow() {
    SFileNode::onShow();
    loadFromRecord();
}

void SCorpsSettingBox::onHide() {
    SFileNode::onHide();
}

void SCorpsSettingBox::loadFromRecord() {
    // Both join values are clamped on loading, so save can send the members without a check. For
    // the type, a byte of 0xFF becomes -1 and then 0; read as unsigned it would be 255 and end up
    // at kJoinTypeMax.
    const MSG_RESP_CONSORTIAMYSELF* record =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    // The join type is a signed byte on the wire.
    m_joinType = std::clamp(static_cast<int>(static_cast<int8_t>(record->joinType)), 0, kJoinTypeMax);
    // Takes the four bytes as a signed number, so a negative limit is clamped to 0.
    int32_t limit = 0;
    std::memcpy(&limit, &record->joinLimit, sizeof(limit));
    m_joinLimit = std::clamp(static_cast<int>(limit), 0, kJoinLimitMax);
    if (m_name) m_name->setString(boundedText(record->name, sizeof(record->name)));
    if (m_proclaim) m_proclaim->setString(boundedText(record->proclaim, sizeof(record->proclaim)).c_str());
    if (m_joinTypeLabel) m_joinTypeLabel->setString(SourceCtrl::shareSourceCtrl()->getJoinType(m_joinType));
    if (m_joinLimitLabel) m_joinLimitLabel->setString(ZurEvadi::stringWithFormat("%d", m_joinLimit));
    if (m_flags) m_flags->setSelectedID(record->badge, true);
}

void SCorpsSettingBox::onButtonClick(engine::Node* sender, void*) {
    // Without this, a null sender would match m_close when the layout has no such button.
    if (!sender) return;
    if (sender == m_close) {
        setVisible(false);
        TextInput_CloseIME();
    } else if (sender == m_save) {
        save();
    }
    // The step buttons change nothing.
}

void SCorpsSettingBox::save() {
    // Cut before the word check, so that the text tested is exactly the text sent.
    const std::string proclaim =
        ZurEvadi::cutUtf8(m_proclaim ? m_proclaim->getString() : std::string(), kProclaimMaxBytes);
    if (CKeyWords* words = CKeyWords::Instance())
        if (proclaim.empty() || words->FindKeyWord(proclaim, 0)) {
            // The early return leaves the box open with the text in place, so that it can be
            // corrected.
            Alert::getInstance()->show(CCLocalizedString("NewCorpsText3", "NewCorpsText3"), kToastSeconds);
            return;
        }
    int flag = m_flags ? m_flags->getSelectedID() : -1;
    // A negative id means no selection or no control, and the current badge is kept; cast
    // directly, -1 would be sent as 255.
    if (flag < 0)
        flag = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself()->badge;
    NetCtrl* net = NetCtrl::shareNetCtrl();
    net->get_MSG_REQUEST_EDITCONSORTIA(proclaim.c_str(), static_cast<unsigned char>(flag), m_joinType,
                                       m_joinLimit);
    // Requested after the edit, since save does not change the local record itself.
    net->get_MSG_REQUEST_CONSORTIAMYSELF();
    setVisible(false);
    TextInput_CloseIME();
}

void SCorpsSettingBox::onIconChange(engine::Node*, void*) {
    if (!m_preview || !m_flags) return;
    // Id 3 looks up "corp_3.png"; if there is no such frame, the preview keeps its previous
    // picture.
    if (engine::SpriteFrame* frame =
            ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("corp_%d.png", m_flags->getSelectedID())))
        m_preview->setDisplayFrame(frame);
}

engine::Node* SCorpsSettingBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsSettingBox* node = new SCorpsSettingBox(priority);
    if (!node->init()) {
        // new leaves one reference here, which a failed init must release; otherwise autorelease
        // takes it over, and the caller has to add or retain the node to keep it.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
