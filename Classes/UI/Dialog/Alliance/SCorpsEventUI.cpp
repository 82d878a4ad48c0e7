/*
 * Runs a paged log in which a reply is tied to its request only by the event type and the pages
 * pending in m_pages. RequestEvents() records the selected type and queues the page;
 * OnRequestEvents() checks a reply against that type, takes the page from m_pages and copies the
 * entries into rows. Rows that are still placeholders call RequestEvents() themselves, which is
 * how later pages get asked for.
 */
#include "UI/Dialog/Alliance/SCorpsEventUI.h"

#include <algorithm>
#include <cstring>

#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Alliance/SCorpsEventUIItem.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Notifier.h"

namespace {
constexpr int kEntrySize = static_cast<int>(sizeof(MSG_RESP_CONSORTIAEVENT_TEMP));
constexpr int kEntriesAt = 8;
}  // namespace

SCorpsEventUI::SCorpsEventUI()
    : SDialogBase(kLayout, kPriority), m_pages(kPageSize, [this] { return makeRow(); }) {}

SCorpsEventUI::~SCorpsEventUI() {
    engine::Notifier::get().removeAllObservers(this);
}

void SCorpsEventUI::show() {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType, true);
}

void SCorpsEventUI::afterInit() {
    SDialogBase::afterInit();
    SScale9ButtonList* list = nullptr;
    FindControl(&list, "3");
    FindControl(&m_types, "2");
    if (!list || !m_types)
        engine::Log::print("SCorpsEventUI::afterInit() a list of %s is missing", getLayoutPath().c_str());
    m_pages.setList(list);
    if (m_types) m_types->setCallback(this, ENGINE_CALLND(SCorpsEventUI::onTypeClick));
    // A throwaway row is drawn once so that its layout gives the real row size for makeRow(). The
    // tag goes on before visit() because updateData() returns at once for it.
    if (SCorpsEventUIItem* sample = SCorpsEventUIItem::create()) {
        sample->setTag(SCorpsEventUIItem::kTemplateTag);
        sample->visit();
        m_rowSize = sample->getContentSize();
    }
}

SScale9Button* SCorpsEventUI::makeRow() {
    SCorpsEventUIItem* row = SCorpsEventUIItem::create();
    if (!row) return nullptr;
    // Without a measured size the row keeps the 716 x 45 given by create().
    if (m_rowSize.width > 0 && m_rowSize.height > 0) row->setContentSize(m_rowSize);
    row->setInfo(nullptr);
    row->setRequestPage(this);
    return row;
}

void SCorpsEventUI::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier& center = engine::Notifier::get();
    center.removeObserver(this, "1599");
    center.addObserver(this, ENGINE_NOTIFY(SCorpsEventUI::OnRequestEvents), "1599");
    SScale9ButtonList* list = m_pages.getList();
    // Only an empty list starts a load, so entering again keeps rows already there.
    if (list && list->count() == 0) {
        RequestEvents(0);
        m_pages.restart();
    }
}

void SCorpsEventUI::onExit() {
    engine::Notifier::get().removeObserver(this, "1599");
    SDialogBase::onExit();
}

void SCorpsEventUI::onTypeClick(engine::Node*, void*) {
    // Pages asked for under the old tab must not be matched to replies for the new one.
    m_pages.clearPending();
    RequestEvents(0);
    m_pages.restart();
}

void SCorpsEventUI::RequestEvents(int page) {
    m_eventType = m_types ? m_types->getSelectedID() : 0;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIAEVENT(page, m_eventType);
    m_pages.pushPage(page);
}

void SCorpsEventUI::OnRequestEvents(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    const char* data = msg->getMsgData();
    const int length = msg->GetMsgLength();
    if (length < kEntriesAt) {
        engine::Log::print("SCorpsEventUI 1599 of %d bytes: ignored", length);
        return;
    }
    int16_t total = 0;
    std::memcpy(&total, data + 4, sizeof(total));
    const int type = static_cast<int8_t>(data[6]);
    const int declared = static_cast<int8_t>(data[7]);
    // Limits the count to one page and to the whole entries received: 528 bytes hold (528 - 8) /
    // 104 = 5, so a declared 9 becomes 5, and a negative count becomes 0.
    const int count = std::clamp(declared, 0, std::min(kPageSize, (length - kEntriesAt) / kEntrySize));
    if (count != declared)
        engine::Log::print("SCorpsEventUI 1599 of %d bytes names %d events, %d read", length, declared, count);
    // Comes before takeReply(), so a late reply for another tab uses up no pending page.
    if (type != m_eventType) return;
    int page = 0;
    if (!m_pages.takeReply(total, &page)) return;
    for (int i = 0; i < count; ++i) {
        // Entry 3 of page 2 goes to row 2 * 9 + 3 = 21.
        auto* row = dynamic_cast<SCorpsEventUIItem*>(m_pages.rowAt(page * kPageSize + i));
        if (!row) continue;
        MSG_RESP_CONSORTIAEVENT_TEMP entry;
        std::memcpy(&entry, data + kEntriesAt + i * kEntrySize, sizeof(entry));
        row->setInfo(&entry);
    }
}
