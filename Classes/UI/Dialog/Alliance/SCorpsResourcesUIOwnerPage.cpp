/*
 * Requests, checks and lists the held stars. onShow registers for two notifications, sends the
 * request if the list is empty and fills the summary labels from the player's alliance record. The
 * reply comes in through OnRequestConsortiaField, which reads a raw byte record and builds a row
 * for each entry it accepts. The other handler turns a result code into a toast. onHide drops both
 * registrations, so replies are handled only while the page is shown.
 */
#include "UI/Dialog/Alliance/SCorpsResourcesUIOwnerPage.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUIOwnerPageItem.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
// Both sizes come from the in-memory structs, so the structs must match the byte layout of the
// message; the bounds and entry positions below are computed from them.
constexpr int kEntriesOffset = static_cast<int>(offsetof(MSG_RESP_CONSORTIAFIELD, fields));
constexpr int kEntrySize = static_cast<int>(sizeof(MSG_RESP_CONSORTIAFIELD_TEMP));
// onShow binds "1581" to the list handler and any other id to OnRequestGOTORESOURCESTAR, so a
// further id here needs its own case there.
const char* const kObserved[] = {"1581", "1360"};
}  // namespace

SCorpsResourcesUIOwnerPage::SCorpsResourcesUIOwnerPage(int priority) : SFileNode(kLayout, priority) {}

SCorpsResourcesUIOwnerPage::~SCorpsResourcesUIOwnerPage() {
    // Covers a page destroyed without onHide, which would leave the notifier with a dead target.
    engine::Notifier::get().removeAllObservers(this);
}

bool SCorpsResourcesUIOwnerPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_list, "2");
    for (int i = 0; i < kEfficiencyLabels; ++i) {
        const std::string path = "3/1/" + std::to_string(i + 1) + "/1";
        if (FindControl(&m_efficiency[i], path.c_str())) CacheLabelFormat(m_efficiency[i]);
    }
    if (FindControl(&m_stars, "3/3")) CacheLabelFormat(m_stars);
    if (!m_list)
        engine::Log::print("SCorpsResourcesUIOwnerPage::initLayout() %s has no list",
                           getXmlFilePath().c_str());
    return true;
}

void SCorpsResourcesUIOwnerPage::onShow() {
    engine::Notifier& center = engine::Notifier::get();
    for (const char* id : kObserved) {
        // Removing first keeps a repeated onShow from registering the same handler twice.
        center.removeObserver(this, id);
        center.addObserver(this,
                           std::strcmp(id, "1581") == 0
                               ? ENGINE_NOTIFY(SCorpsResourcesUIOwnerPage::OnRequestConsortiaField)
                               : ENGINE_NOTIFY(SCorpsResourcesUIOwnerPage::OnRequestGOTORESOURCESTAR),
                           id);
    }
    // The reply handler appends rows without clearing, so a filled list is kept as it is and not
    // requested again.
    if (m_list && m_list->count() == 0) {
        m_list->removeAllButton();
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIAFIELD();
    }
    const MSG_RESP_CONSORTIAMYSELF& mine =
        *PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    // The labels show the alliance's value above the table value of its level: 30 against an
    // Efficiency of 20 gives 10. Widening before the subtraction lets the clamp see the true
    // difference instead of an overflowed int.
    const int efficiency = BaseXMLReader::readInt(
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Corps, 0, mine.level, "Efficiency"));
    // The table's value is not trusted to keep the difference in range.
    const int bonus = static_cast<int>(std::clamp<long long>(
        static_cast<long long>(mine.productionBonus) - efficiency, INT_MIN, INT_MAX));
    for (engine::LabelTTF* label : m_efficiency)
        if (label) UpdateLabelFormat(label, bonus);
    if (m_stars)
        UpdateLabelFormat(m_stars, static_cast<int>(mine.starsHeld), static_cast<int>(mine.starCapacity));
}

void SCorpsResourcesUIOwnerPage::onHide() {
    for (const char* id : kObserved) engine::Notifier::get().removeObserver(this, id);
}

void SCorpsResourcesUIOwnerPage::OnRequestConsortiaField(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData() || !m_list) return;
    const char* data = msg->getMsgData();
    const int length = msg->GetMsgLength();
    // Must precede the read of the count at byte 4, and keeps the entry arithmetic below from
    // going negative.
    if (length < kEntriesOffset) {
        engine::Log::print(
            "SCorpsResourcesUIOwnerPage::OnRequestConsortiaField() record of %d bytes is too short", length);
        return;
    }
    int32_t declared = 0;
    // Copied bytewise because the buffer need not be aligned for an int32_t.
    std::memcpy(&declared, data + 4, sizeof(declared));
    // Counts whole entries only; a partial one at the end is dropped by the division.
    const int held = (length - kEntriesOffset) / kEntrySize;
    // The smallest of the three limits wins: 12 declared with bytes for 7 gives 7, 12 declared
    // with bytes for 12 gives 10, and a negative count gives 0.
    const int count =
        std::max(0, std::min({static_cast<int>(declared), held, MSG_RESP_CONSORTIAFIELD::kMaxFields}));
    if (count != declared)
        engine::Log::print("SCorpsResourcesUIOwnerPage::OnRequestConsortiaField() %d stars named, %d listed",
                           declared, count);
    engine::Size2 rowSize(SCorpsResourcesUIOwnerPageItem::kWidth, SCorpsResourcesUIOwnerPageItem::kHeight);
    // The sample is never added to the list; it only supplies the size a row has once its layout
    // is built. The constants above stay in force if it cannot be created.
    if (SCorpsResourcesUIOwnerPageItem* sample = SCorpsResourcesUIOwnerPageItem::create()) {
        sample->setTag(SCorpsResourcesUIOwnerPageItem::kTemplateTag);
        sample->initLayout();
        rowSize = sample->getContentSize();
    }
    for (int i = 0; i < count; ++i) {
        MSG_RESP_CONSORTIAFIELD_TEMP entry;
        std::memcpy(&entry, data + kEntriesOffset + i * kEntrySize, sizeof(entry));
        SCorpsResourcesUIOwnerPageItem* row = SCorpsResourcesUIOwnerPageItem::create();
        // One row that fails to build is left out and the rest are still listed.
        if (!row) continue;
        // The record goes in before addButton, so a row is never in the list without its data.
        row->setInfo(entry);
        row->setContentSize(rowSize);
        m_list->addButton(row, true, nullptr, nullptr, -1);
    }
}

void SCorpsResourcesUIOwnerPage::OnRequestGOTORESOURCESTAR(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    // Four bytes are skipped and the result takes the next four, hence the minimum of 8.
    if (msg->GetMsgLength() < 8) {
        engine::Log::print(
            "SCorpsResourcesUIOwnerPage::OnRequestGOTORESOURCESTAR() record of %d bytes is too short",
            msg->GetMsgLength());
        return;
    }
    int32_t result = 0;
    std::memcpy(&result, msg->getMsgData() + 4, sizeof(result));
    // Results other than 1 and 3 show nothing.
    const char* key = result == 1 ? "CorpsText28" : result == 3 ? "NewCorpsText8" : nullptr;
    if (key) Alert::getInstance()->show(CCLocalizedString(key, key), kToastSeconds);
}

engine::Node* SCorpsResourcesUIOwnerPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsResourcesUIOwnerPage* node = new SCorpsResourcesUIOwnerPage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
