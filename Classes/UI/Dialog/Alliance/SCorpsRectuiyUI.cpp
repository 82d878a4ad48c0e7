/*
 * Runs a paged list of join requests against the server. Each page request queues its page number
 * in m_pages, and the reply handler takes the page from the front of that queue, so requests and
 * replies are paired by order. Placeholder rows from makeRow call back into
 * RequestRecruitMemberInfo for their page, and the reply turns them into real rows. A decision
 * reply removes the row found by its guid and reports the index to m_pages, so list and paging
 * state change together.
 */
#include "UI/Dialog/Alliance/SCorpsRectuiyUI.h"

#include <algorithm>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Alliance/SCorpsRectuiyUIItem.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Notifier.h"

namespace {
constexpr int kEntrySize = static_cast<int>(sizeof(MSG_RESP_CONSORTIAAUTHUSER_TEMP));
constexpr int kEntriesAt = 12;

// Copies the bytes instead of casting the pointer, so an unaligned offset is fine. It checks no
// bounds: both handlers test the message length before they call it.
int32_t read32(const char* data, int at) {
    int32_t v = 0;
    std::memcpy(&v, data + at, sizeof(v));
    return v;
}
void toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key, key), SCorpsRectuiyUI::kToastSeconds);
}
}  // namespace

SCorpsRectuiyUI::SCorpsRectuiyUI()
    : SDialogBase(kLayout, kPriority), m_pages(kPageSize, [this] { return makeRow(); }) {}

SCorpsRectuiyUI::~SCorpsRectuiyUI() {
    engine::Notifier::get().removeAllObservers(this);
}

void SCorpsRectuiyUI::show() {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType, true);
}

void SCorpsRectuiyUI::afterInit() {
    SDialogBase::afterInit();
    SScale9ButtonList* list = nullptr;
    FindControl(&list, "2");
    if (!list) engine::Log::print("SCorpsRectuiyUI::afterInit() no list \"2\" in %s", getLayoutPath().c_str());
    m_pages.setList(list);
    m_pages.restart();
    // Cleared before the first request, because that request queues page 0 and the next reply is
    // matched to the front of the queue.
    m_pages.clearPending();
    RequestRecruitMemberInfo(0);
    if (SCorpsRectuiyUIItem* sample = SCorpsRectuiyUIItem::create()) {
        // The tag has to be set before visit(), since updateData returns at once for it.
        sample->setTag(SCorpsRectuiyUIItem::kTemplateTag);
        sample->visit();
        m_rowSize = sample->getContentSize();
    }
}

SScale9Button* SCorpsRectuiyUI::makeRow() {
    SCorpsRectuiyUIItem* row = SCorpsRectuiyUIItem::create();
    if (!row) return nullptr;
    // Without a measured size the row keeps the one create() gave it.
    if (m_rowSize.width > 0 && m_rowSize.height > 0) row->setContentSize(m_rowSize);
    row->setInfo(nullptr);
    row->setRequestPage(this);
    return row;
}

void SCorpsRectuiyUI::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier& center = engine::Notifier::get();
    // Removing first keeps one registration per message even if onEnter runs twice with no onExit
    // between.
    center.removeObserver(this, "1575");
    center.removeObserver(this, "1587");
    center.addObserver(this, ENGINE_NOTIFY(SCorpsRectuiyUI::onRequestRecruitMemberInfo), "1575");
    center.addObserver(this, ENGINE_NOTIFY(SCorpsRectuiyUI::onRequestDealConsortiaAuthuser), "1587");
}

void SCorpsRectuiyUI::onExit() {
    engine::Notifier& center = engine::Notifier::get();
    center.removeObserver(this, "1575");
    center.removeObserver(this, "1587");
    SDialogBase::onExit();
}

void SCorpsRectuiyUI::RequestRecruitMemberInfo(int page) {
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIAAUTHUSER(page);
    m_pages.pushPage(page);
}

void SCorpsRectuiyUI::onRequestRecruitMemberInfo(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    const char* data = msg->getMsgData();
    const int length = msg->GetMsgLength();
    if (length < kEntriesAt) {
        engine::Log::print("SCorpsRectuiyUI 1575 of %d bytes: ignored", length);
        return;
    }
    const int declared = read32(data, 4);
    const int pages = std::clamp(read32(data, 8), 0, CorpsPagedList::kMaxRows / kPageSize);
    const int held = (length - kEntriesAt) / kEntrySize;
    // The lowest of the declared count, the whole entries held and the page size wins: 9 declared
    // with 8 held gives 6, and a negative count gives 0.
    const int count = std::clamp(declared, 0, std::min(held, kPageSize));
    if (count != declared)
        engine::Log::print("SCorpsRectuiyUI 1575 of %d bytes names %d requests, %d read", length, declared, count);
    if (m_pages.getPending().empty()) return;
    const int page = m_pages.getPending().front();
    // Pages count as full until the last one is answered: with 3 pages, page 0 gives a total of
    // 18, while page 2 with 4 entries gives 2 * 6 + 4 = 16.
    int total = pages * kPageSize;
    if (page + 1 == pages) total = (pages - 1) * kPageSize + count;
    int answered = 0;
    if (!m_pages.takeReply(total, &answered)) return;
    for (int i = 0; i < count; ++i) {
        // Entry 3 of page 2 belongs to row 2 * 6 + 3 = 15. An index with no such row is skipped
        // and the other entries still land.
        auto* row = dynamic_cast<SCorpsRectuiyUIItem*>(m_pages.rowAt(answered * kPageSize + i));
        if (!row) continue;
        MSG_RESP_CONSORTIAAUTHUSER_TEMP entry;
        std::memcpy(&entry, data + kEntriesAt + i * kEntrySize, sizeof(entry));
        row->setInfo(&entry);
    }
}

void SCorpsRectuiyUI::onRequestDealConsortiaAuthuser(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    const char* data = msg->getMsgData();
    // 20 bytes reach the end of the guid, which takes 8 bytes from offset 12.
    if (msg->GetMsgLength() < 20) {
        engine::Log::print("SCorpsRectuiyUI 1587 of %d bytes: ignored", msg->GetMsgLength());
        return;
    }
    const int result = read32(data, 4);
    const int decision = read32(data, 8);
    int64_t guid = 0;
    std::memcpy(&guid, data + 12, sizeof(guid));
    if (result == 1) {
        toast("SCorpsRectuiyUI2");
        return;
    }
    if (result == 2) {
        toast("SCorpsRectuiyUI3");
        return;
    }
    if (result != 0) return;
    // Only decision 1 is toasted, but the row goes for either decision.
    if (decision == 1) toast("SCorpsRectuiyUI1");
    SScale9ButtonList* list = m_pages.getList();
    if (!list) return;
    const std::vector<SScale9Button*>& rows = list->getButtons();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* row = dynamic_cast<SCorpsRectuiyUIItem*>(rows[i]);
        // Placeholders are passed over, as their guid of -1 stands for no request.
        if (!row || row->isPlaceholder() || row->getInfo().applicantGuid != guid) continue;
        list->removeButton(row, true);
        m_pages.rowRemovedAt(static_cast<int>(i));
        break;
    }
    list->updateAllButtonPos();
}
