/*
 * Keeps a borrowed list control in step with the totals and page numbers of the server's replies.
 * The owner sets the list and queues a page number for each request; takeReply() then matches
 * replies to requests purely by order, so each request needs exactly one queued number. Row tags
 * and indexes equal list positions, which lets a placeholder work out its page. Without a list,
 * the row work is skipped but the queue still advances.
 */
#include "UI/Dialog/Alliance/CorpsPagedList.h"

#include <algorithm>

#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "engine/Log.h"

// At least 1, because rowRemovedAt() divides by the page size.
CorpsPagedList::CorpsPagedList(int pageSize, RowMaker maker)
    : m_pageSize(std::max(1, pageSize)), m_maker(std::move(maker)) {}

// Leaves the pending queue alone; clearPending() is the separate step that empties it.
void CorpsPagedList::restart() {
    if (m_list) m_list->removeAllButton();
    m_firstLoad = true;
    m_total = 0;
}

int CorpsPagedList::clampTotal(int total) {
    const int clamped = std::clamp(total, 0, kMaxRows);
    if (clamped != total) engine::Log::print("CorpsPagedList total %d clamped to %d", total, clamped);
    return clamped;
}

void CorpsPagedList::appendPlaceholder() {
    if (!m_list || !m_maker) return;
    SScale9Button* row = m_maker();
    if (!row) return;
    const int position = m_list->count();
    m_list->addButton(row, true, nullptr, nullptr, -1);
    row->setTag(position);
    row->setIndex(position);
}

void CorpsPagedList::resetFrom(int position) {
    if (!m_list) return;
    const std::vector<SScale9Button*>& rows = m_list->getButtons();
    for (int i = std::max(0, position); i < static_cast<int>(rows.size()); ++i) {
        rows[i]->setIndex(i);
        rows[i]->setTag(i);
        if (CorpsPagedRow* row = dynamic_cast<CorpsPagedRow*>(rows[i])) row->makePlaceholder();
    }
}

// `page` is written only when the result is true. The number is taken off even without a list, so
// later replies still meet their own pages.
bool CorpsPagedList::takeReply(int total, int* page) {
    if (m_pending.empty()) return false;
    *page = m_pending.front();
    m_pending.pop_front();
    total = clampTotal(total);
    if (!m_list) return true;
    if (m_firstLoad) {
        m_firstLoad = false;
        m_total = total;
        for (int i = 0; i < total; ++i) appendPlaceholder();
    } else if (total != m_total) {
        m_total = total;
        while (m_list->count() > total) m_list->removeButton(m_list->getButtons().back(), true);
        while (m_list->count() < total) {
            const int before = m_list->count();
            appendPlaceholder();
            // A maker that is missing or returns null adds no row, and the loop would otherwise
            // never end.
            if (m_list->count() == before) break;
        }
        resetFrom(0);
        m_list->updateAllButtonPos();
    }
    return true;
}

SScale9Button* CorpsPagedList::rowAt(int position) const {
    if (!m_list || position < 0) return nullptr;
    const std::vector<SScale9Button*>& rows = m_list->getButtons();
    return position < static_cast<int>(rows.size()) ? rows[position] : nullptr;
}

// Call this after the row is gone, since renumbering uses the list as it stands. With a page size
// of 10 and position 23, rows from 20 on are reset.
void CorpsPagedList::rowRemovedAt(int position) {
    m_total = std::max(0, m_total - 1);
    resetFrom((position / m_pageSize) * m_pageSize);
}
