/*
 * Shows one join request and sends the player's decision on it. setInfo stores the entry;
 * updateData writes it to the controls or, for a placeholder, asks the owning dialog for a page;
 * the click handlers send the stored guid with 1 or 0. The row does not remove itself after a
 * click: the dialog does that when the server answers.
 */
#include "UI/Dialog/Alliance/SCorpsRectuiyUIItem.h"

#include <cstring>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Alliance/SCorpsRectuiyUI.h"
#include "engine/LabelTTF.h"

SCorpsRectuiyUIItem* SCorpsRectuiyUIItem::create() {
    return sized(new SCorpsRectuiyUIItem(), kWidth, kHeight);
}

SCorpsRectuiyUIItem::SCorpsRectuiyUIItem() : SScale9ButtonItemBase(kLayout) {
    // The guid is set after the memset, because a guid of 0 would make isPlaceholder() false.
    std::memset(&m_entry, 0, sizeof(m_entry));
    m_entry.applicantGuid = -1;
    setUseContentContenSize(true);
}

SCorpsRectuiyUIItem::~SCorpsRectuiyUIItem() = default;

void SCorpsRectuiyUIItem::setInfo(const MSG_RESP_CONSORTIAAUTHUSER_TEMP* entry) {
    if (entry) {
        m_entry = *entry;
    } else {
        std::memset(&m_entry, 0, sizeof(m_entry));
        m_entry.applicantGuid = -1;
    }
    setDataDirty(true);
}

void SCorpsRectuiyUIItem::makePlaceholder() {
    setInfo(nullptr);
}

bool SCorpsRectuiyUIItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_icon, "7");
    FindControl(&m_level, "1");
    FindControl(&m_name, "2");
    FindControl(&m_text, "3");
    FindControl(&m_figure, "6/1");
    FindControl(&m_accept, "6/2");
    FindControl(&m_refuse, "6/3");
    // A control the layout lacks stays null, so each one is tested before use here and in
    // updateData.
    if (m_accept) m_accept->setTapFunc(this, ENGINE_CALLND(SCorpsRectuiyUIItem::onAcceptClick));
    if (m_refuse) m_refuse->setTapFunc(this, ENGINE_CALLND(SCorpsRectuiyUIItem::onCancelClick));
    return true;
}

void SCorpsRectuiyUIItem::updateData() {
    if (getTag() == kTemplateTag) return;
    if (isPlaceholder()) {
        // Only the first row of a page asks, so six placeholders do not send six requests: index
        // 12 asks for page 2, index 13 for nothing. A negative index is ruled out first.
        if (m_owner && getIndex() >= 0 && getIndex() % SCorpsRectuiyUI::kPageSize == 0)
            m_owner->RequestRecruitMemberInfo(getIndex() / SCorpsRectuiyUI::kPageSize);
        return;
    }
    const int job = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetMyJob();
    const bool rights = job != 0 && job != 4;  // display only: the server decides
    if (m_accept) m_accept->Enabled(rights);
    if (m_refuse) m_refuse->Enabled(rights);
    // The entry counts levels from 0, so a stored 0 is shown as 1.
    if (m_level) m_level->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(m_entry.level) + 1));
    if (m_figure) m_figure->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(m_entry.figure40)));
    if (m_text) m_text->setString(utf8FieldText(m_entry.text, sizeof(m_entry.text)));
    if (m_icon) m_icon->setInfo(static_cast<int64_t>(m_entry.headPortrait), 3, false, 0);
    if (m_name) m_name->setString(utf8FieldText(m_entry.name, kNameBytes));
}

void SCorpsRectuiyUIItem::onAcceptClick(engine::Node*, void*) {
    // Without this test a placeholder would send its guid of -1.
    if (isPlaceholder()) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(m_entry.applicantGuid, 1);
}

void SCorpsRectuiyUIItem::onCancelClick(engine::Node*, void*) {
    if (isPlaceholder()) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(m_entry.applicantGuid, 0);
}
