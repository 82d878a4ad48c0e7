// The lazily paged lists of the alliance screens (join requests, event log,
// ranking): an SScale9ButtonList sized to the total the server reports and
// filled with placeholder rows, and the queue of pages asked for and not yet
// answered, oldest first. A placeholder row whose index is a multiple of the
// page size asks for its page when it is drawn; each reply fills the page at
// the front of the queue. Totals are clamped to 0..kMaxRows. Main thread only.
#pragma once

#include <deque>
#include <functional>

class SScale9Button;
class SScale9ButtonList;

// A row of a paged list: turns itself back into a placeholder.
class CorpsPagedRow {
public:
    virtual ~CorpsPagedRow() = default;
    virtual void makePlaceholder() = 0;
};

class CorpsPagedList {
public:
    static constexpr int kMaxRows = 10000;
    // A new autoreleased placeholder row of the list's row size, or null.
    using RowMaker = std::function<SScale9Button*()>;

    CorpsPagedList(int pageSize, RowMaker maker);

    void setList(SScale9ButtonList* list) { m_list = list; }
    SScale9ButtonList* getList() const { return m_list; }
    int getPageSize() const { return m_pageSize; }

    void pushPage(int page) { m_pending.push_back(page); }
    void clearPending() { m_pending.clear(); }
    const std::deque<int>& getPending() const { return m_pending; }

    // Empties the list; the next reply sizes it afresh.
    void restart();
    bool isFirstLoad() const { return m_firstLoad; }
    int getTotal() const { return m_total; }
    static int clampTotal(int total);

    // Takes the page a reply answers off the queue and sizes the list to
    // `total`: on the first load by appending placeholders, later (when the
    // total changed) by trimming or appending and turning every row back
    // into a placeholder. False, nothing changed, when no page is pending.
    bool takeReply(int total, int* page);
    // The row at a list position; null outside the list.
    SScale9Button* rowAt(int position) const;
    // The row at `position` has left the list: the total drops by one and
    // every row from the start of its page on is renumbered and becomes a
    // placeholder, so those pages are fetched again.
    void rowRemovedAt(int position);

private:
    void appendPlaceholder();
    void resetFrom(int position);

    int m_pageSize;
    RowMaker m_maker;
    SScale9ButtonList* m_list = nullptr;  // a node of the owner's layout
    std::deque<int> m_pending;
    bool m_firstLoad = true;
    int m_total = 0;
};
