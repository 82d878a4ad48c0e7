/*
 * Turns server messages into a selectable list of alliances and sends the join request for the
 * chosen one. Control runs through onNetMsg: a 1661 record goes to fillList, which builds the rows
 * and selects the first, and the selection reaches onTypeChange, which copies the row's record
 * into m_selected. That copy is the state shared by the details panel, the join button and the
 * handling of the join result. initLayout must have run before the panels can show anything, and
 * observers are held between onShow and onHide.
 */
#include "UI/Dialog/Alliance/SCorpsJoinPage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Alliance/SCorpsJoinBox.h"
#include "UI/Dialog/Alliance/SCorpsJoinPageItem.h"
#include "UI/Dialog/Alliance/SCorpsUI.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {
// Records are copied straight out of the message bytes, so the stride in the message equals the
// size of the struct in memory.
constexpr int kEntrySize = static_cast<int>(sizeof(MSG_RESP_CONSORTIARANK_TEMP));

void toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key, key), SCorpsJoinPage::kToastSeconds);
}
// Copying the bytes avoids an unaligned read, since the offset need not suit an int32_t. The value
// is taken in the machine's byte order. Nothing is checked here: the caller must know that at + 4
// bytes are present.
int32_t read32(const char* data, int at) {
    int32_t v = 0;
    std::memcpy(&v, data + at, sizeof(v));
    return v;
}
}  // namespace

// The id -1 marks that nothing is selected yet, and onButtonClick refuses to join while it stands.
// It has to follow the memset, which would otherwise leave the id at 0.
SCorpsJoinPage::SCorpsJoinPage(int priority) : SFileNode(kLayout, priority) {
    std::memset(&m_selected, 0, sizeof(m_selected));
    m_selected.consortiaId = -1;
}

// Covers destruction while the page is still shown, when onHide has not yet removed the observers;
// the notifier must not keep a pointer to a dead page.
SCorpsJoinPage::~SCorpsJoinPage() {
    engine::Notifier::get().removeAllObservers(this);
}

// Missing controls are logged but do not fail the load, so the methods that use these pointers
// test them first. Only a failure of the base layout returns false.
bool SCorpsJoinPage::initLayout() {
    if (!SFileNode::initLayout()) {
        engine::Log::print("SCorpsJoinPage::initLayout() %s did not load", getXmlFilePath().c_str());
        return false;
    }
    FindControl(&m_list, "1");
    m_details = FindControl("2");
    FindControl(&m_name, "2/1/1");
    for (int i = 0; i < kBonusLines; ++i) {
        // The bonus labels sit in nodes 2 to 6: i = 0 gives "2/1/2/1" and i = 4 gives "2/1/6/1".
        // Node 7 is the proclamation, so raising kBonusLines would run into it.
        const std::string path = "2/1/" + std::to_string(i + 2) + "/1";
        if (FindControl(&m_bonus[i], path.c_str())) CacheLabelFormat(m_bonus[i]);
    }
    FindControl(&m_proclaim, "2/1/7");
    FindControl(&m_value, "2/2/1");
    FindControl(&m_level, "2/2/3");
    if (FindControl(&m_members, "2/2/4")) CacheLabelFormat(m_members);
    FindControl(&m_joinType, "2/2/5");
    FindControl(&m_joinLimit, "2/2/6");
    if (FindControl(&m_stars, "2/2/7")) CacheLabelFormat(m_stars);
    m_joinPanel = FindControl("3");
    FindControl(&m_join, "3/1/1");
    FindControl(&m_joinBox, "4");
    if (m_details) m_details->setVisible(false);
    if (m_joinPanel) m_joinPanel->setVisible(false);
    if (m_list) m_list->setCallback(this, ENGINE_CALLND(SCorpsJoinPage::onTypeChange));
    if (m_join) m_join->setTapFunc(this, ENGINE_CALLND(SCorpsJoinPage::onButtonClick));
    if (!m_list || !m_details || !m_joinPanel || !m_join || !m_joinBox)
        engine::Log::print("SCorpsJoinPage::initLayout() a control of %s is missing",
                           getXmlFilePath().c_str());

    // One template row gives every row its size.
    if (SCorpsJoinPageItem* sample = SCorpsJoinPageItem::create()) {
        // The tag must be set before the visit: it makes updateData return early, so the sample is
        // laid out without being filled from its blank record.
        sample->setTag(SCorpsJoinPageItem::kTemplateTag);
        sample->visit();
        // The size is read after the visit so that the row's own layout can have replaced the
        // default size given by create(). If no sample could be made, m_rowSize is left as it was.
        m_rowSize = sample->getContentSize();
    }
    return true;
}

// Each observer is removed before it is added, so showing the page twice without a hide still
// leaves one registration per message. The request goes out last, when the observers for its
// answer are in place.
void SCorpsJoinPage::onShow() {
    SFileNode::onShow();
    engine::Notifier& center = engine::Notifier::get();
    for (const char* id : {"1661", "1553", "1567"}) {
        center.removeObserver(this, id);
        center.addObserver(this, ENGINE_NOTIFY(SCorpsJoinPage::onNetMsg), id);
    }
    NetCtrl::shareNetCtrl()->sendMsgWithMsgId(1660);
}

void SCorpsJoinPage::onHide() {
    SFileNode::onHide();
    engine::Notifier& center = engine::Notifier::get();
    for (const char* id : {"1661", "1553", "1567"}) center.removeObserver(this, id);
}

// Replaces the whole list with the entries of one 1661 record. The old rows go first, so a short
// or empty record leaves an empty list and selects nothing.
void SCorpsJoinPage::fillList(const char* data, int length) {
    if (!m_list) return;
    m_list->removeAllButton();
    const int declared = length >= kListEntriesOffset ? read32(data, kListCountOffset) : 0;
    const int held = length > kListEntriesOffset ? (length - kListEntriesOffset) / kEntrySize : 0;
    // The declared count is limited to the whole entries that fit. If the record declares 5 but
    // holds 8 + 3 * kEntrySize bytes, 3 are read; a trailing partial entry is dropped by the
    // integer division, and a negative count becomes 0.
    const int count = std::max(0, std::min(declared, held));
    if (declared != count)
        engine::Log::print("SCorpsJoinPage::fillList() 1661 of %d bytes names %d alliances, %d read", length,
                           declared, count);
    const engine::Size2 listSize(static_cast<float>(m_list->getWidth()),
                                 static_cast<float>(m_list->getHeight()));
    SCorpsJoinPageItem* first = nullptr;
    for (int i = 0; i < count; ++i) {
        SCorpsJoinPageItem* row = SCorpsJoinPageItem::create();
        if (!row) continue;
        MSG_RESP_CONSORTIARANK_TEMP entry;
        // The entry is copied to a local because its place in the message need not be aligned for
        // the struct.
        std::memcpy(&entry, data + kListEntriesOffset + i * kEntrySize, sizeof(entry));
        // Skipped when the template could not be measured; the row then keeps the size it got from
        // create().
        if (m_rowSize.width > 0 && m_rowSize.height > 0) row->setContentSize(m_rowSize);
        row->setInfo(entry);
        row->setTag(i);
        m_list->addRadioButton(row);
        if (!first) first = row;
    }
    // The first row that was really created is drawn once before it is selected, so its layout
    // exists when the selection changes its look. With no rows, m_selected keeps its earlier
    // value.
    if (first) {
        first->visit();
        m_list->setSelectedID(0, true);
    }
}

// The record is copied, not referenced, because fillList later removes the rows. The proclamation
// is not part of the record, so it is requested here and written by onNetMsg when 1553 arrives,
// while fillDetails shows the rest at once.
void SCorpsJoinPage::onTypeChange(engine::Node* row, void*) {
    SCorpsJoinPageItem* item = dynamic_cast<SCorpsJoinPageItem*>(row);
    if (!item) return;
    m_selected = item->getInfo();
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIAPROCLAIM(m_selected.consortiaId);
    fillDetails();
}

// Works from m_selected alone, so it must be set first. The two panels are made visible last,
// after their labels have been written.
void SCorpsJoinPage::fillDetails() {
    const MSG_RESP_CONSORTIARANK_TEMP& e = m_selected;
    if (m_joinType) m_joinType->setString(SourceCtrl::shareSourceCtrl()->getJoinType(e.joinType));
    if (m_joinLimit) m_joinLimit->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(e.joinLimit)));
    if (m_name) m_name->setString(utf8FieldText(e.name, sizeof(e.name)));
    if (m_value) m_value->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(e.figure44)));
    if (m_level) m_level->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(e.level)));
    UpdateLabelFormat(m_members, static_cast<int>(e.memberCount), static_cast<int>(e.memberCapacity));
    // The star limit is not in the alliance's record but in the table row for its level. A row
    // without "Quantity" gives a limit of 0.
    PropertyMap& row = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Corps, 0, e.level);
    auto quantity = row.find("Quantity");
    const int cap = quantity == row.end() ? 0 : std::atoi(quantity->second.c_str());
    UpdateLabelFormat(m_stars, static_cast<int>(e.starsHeld), cap);
    // All bonus lines show the same number; they differ in the format text each label brought from
    // the layout.
    for (engine::LabelTTF* line : m_bonus) UpdateLabelFormat(line, static_cast<int>(e.productionBonus));
    if (m_details) m_details->setVisible(true);
    if (m_joinPanel) m_joinPanel->setVisible(true);
}

// Type 2 asks the server directly and puts up the wait box for the reply. Type 1 hands the id,
// name and badge to the application box, which takes over from there. Other types fall through
// without effect.
void SCorpsJoinPage::onButtonClick(engine::Node* sender, void*) {
    if (!sender || sender != m_join) return;
    if (m_selected.consortiaId == -1) return;
    if (m_selected.joinType == 2) {
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_JOINCONSORTIA(m_selected.consortiaId, "");
        SWaitBox::show(1567, kWaitSeconds);
    } else if (m_selected.joinType == 1 && m_joinBox) {
        m_joinBox->show(m_selected.consortiaId,
                        utf8FieldText(m_selected.name, sizeof(m_selected.name)).c_str(), m_selected.badge);
    }
}

// The meaning of result 0 depends on the join type of the current selection: for type 1 a toast is
// shown and the page stays, otherwise the player is taken to SCorpsUI. Results 1 and 2 each have
// their own toast, and other values are ignored.
void SCorpsJoinPage::onJoinResult(int result) {
    switch (result) {
        case 0:
            if (m_selected.joinType == 1) {
                toast("SCorpsJoinPage1");
            } else {
                // Opening the other dialog may drop the references that hold this page. The extra
                // one keeps the object alive until the call has returned.
                retain();
                SCorpsUI::show(1, false);
                release();
            }
            break;
        case 1:
            toast("SCorpsJoinPage2");
            break;
        case 2:
            toast("SCorpsJoinPage3");
            break;
        default:
            break;
    }
}

// Objects that are not an SMessage, or carry no data, are ignored. Each branch checks the length
// before it reads at a fixed offset.
void SCorpsJoinPage::onNetMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    const char* data = msg->getMsgData();
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1661:
            fillList(data, length);
            break;
        case 1553:
            // At least one byte of text must follow the offset. The text is limited to what
            // arrived: a message of 100 bytes gives min(256, 32) = 32 bytes, one of 400 gives 256.
            if (length <= kProclaimOffset) {
                engine::Log::print("SCorpsJoinPage::onNetMsg() 1553 of %d bytes: ignored", length);
                break;
            }
            if (m_proclaim)
                m_proclaim->setString(
                    utf8FieldText(data + kProclaimOffset,
                                  static_cast<size_t>(std::min(kProclaimSize, length - kProclaimOffset))));
            break;
        case 1567:
            // The result is a 32-bit value at offset 4, so 8 bytes are the least that can be read.
            if (length < 8) {
                engine::Log::print("SCorpsJoinPage::onNetMsg() 1567 of %d bytes: ignored", length);
                break;
            }
            onJoinResult(read32(data, 4));
            break;
        default:
            break;
    }
}

// The new node starts with one reference owned here. A failed init gives it up at once; otherwise
// autorelease passes it on, so the caller must retain the node to keep it.
engine::Node* SCorpsJoinPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsJoinPage* node = new SCorpsJoinPage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
