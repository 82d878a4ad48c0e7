/*
 * Shows the alliance ranking page by page and, after a search, the hits in the same list.
 * Placeholder rows made by makeRow call RequestCorps when drawn; the 1586 reply passes through
 * onNetMsg to onRanking, which fills the rows of the page that m_pages names. A 1663 reply goes to
 * onSearch, which replaces the rows altogether. Replies are taken only between onShow and onHide,
 * while the observers are registered.
 */
#include "UI/Dialog/Alliance/SCorpsRankPage.h"

#include <algorithm>
#include <cstring>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Alliance/SCorpsRankPageItem.h"
#include "UI/Dialog/Alliance/SCorpsRankPageSearchItem.h"
#include "engine/Notifier.h"

namespace {
constexpr int kEntrySize = static_cast<int>(sizeof(MSG_RESP_CONSORTIARANK_TEMP));
// Both offsets follow the last header field read: the ranking's count at byte 8 ends at 12, the
// search's count at byte 5 ends at 9.
constexpr int kRankEntriesAt = 12;
constexpr int kSearchEntriesAt = 9;

// Copies the bytes because a field may lie unaligned, as the count at byte 5 does. The caller must
// have checked that at + 4 bytes are there.
int32_t read32(const char* data, int at) {
    int32_t v = 0;
    std::memcpy(&v, data + at, sizeof(v));
    return v;
}
// The entries a record of `length` bytes holds from `at`, at most `declared`.
int heldEntries(const char* what, int length, int at, int declared) {
    // Counts whole entries only: 12 + 3 * kEntrySize bytes read from 12 give 3, so a declared 5 is
    // cut to 3 and logged. A negative count becomes 0, and a record that ends before the entries
    // holds 0.
    const int held = length > at ? (length - at) / kEntrySize : 0;
    const int count = std::clamp(declared, 0, std::min(held, CorpsPagedList::kMaxRows));
    if (count != declared)
        engine::Log::print("SCorpsRankPage %s of %d bytes names %d alliances, %d read", what, length, declared,
                           count);
    return count;
}
}  // namespace

SCorpsRankPage::SCorpsRankPage(int priority)
    : SFileNode(kLayout, priority), m_pages(kPageSize, [this] { return makeRow(); }) {}

SCorpsRankPage::~SCorpsRankPage() {
    engine::Notifier::get().removeAllObservers(this);
}

bool SCorpsRankPage::initLayout() {
    if (!SFileNode::initLayout()) {
        engine::Log::print("SCorpsRankPage::initLayout() %s did not load", getXmlFilePath().c_str());
        return false;
    }
    SScale9ButtonList* list = nullptr;
    FindControl(&list, "1");
    FindControl(&m_search, "2/1/2/1");
    FindControl(&m_searchButton, "2/1/1");
    m_pages.setList(list);
    if (m_searchButton) m_searchButton->setTapFunc(this, ENGINE_CALLND(SCorpsRankPage::onButtonClick));
    if (!list || !m_search || !m_searchButton)
        engine::Log::print("SCorpsRankPage::initLayout() a control of %s is missing", getXmlFilePath().c_str());
    // A throwaway row is drawn once so that its layout's size can be read. The template tag makes
    // its updateData return at once, so it neither shows an entry nor asks for a page.
    if (SCorpsRankPageItem* sample = SCorpsRankPageItem::create()) {
        sample->setTag(SCorpsRankPageItem::kTemplateTag);
        sample->visit();
        m_rowSize = sample->getContentSize();
    }
    return true;
}

// Makes an empty placeholder for m_pages. The row needs the page pointer to be able to call
// RequestCorps when it is drawn.
SScale9Button* SCorpsRankPage::makeRow() {
    SCorpsRankPageItem* row = SCorpsRankPageItem::create();
    if (!row) return nullptr;
    if (m_rowSize.width > 0 && m_rowSize.height > 0) row->setContentSize(m_rowSize);
    row->setInfo(nullptr);
    row->setRequestPage(this);
    return row;
}

void SCorpsRankPage::onShow() {
    SFileNode::onShow();
    SScale9ButtonList* list = m_pages.getList();
    // Rows left from an earlier visit, search hits included, stay as they are; only an empty list
    // starts the ranking from page 0.
    if (list && list->count() == 0) {
        RequestCorps(0);
        m_pages.restart();
    }
    engine::Notifier& center = engine::Notifier::get();
    for (const char* id : {"1586", "1663"}) {
        center.removeObserver(this, id);
        center.addObserver(this, ENGINE_NOTIFY(SCorpsRankPage::onNetMsg), id);
    }
}

void SCorpsRankPage::onHide() {
    SFileNode::onHide();
    engine::Notifier& center = engine::Notifier::get();
    for (const char* id : {"1586", "1663"}) center.removeObserver(this, id);
}

// Each request is also recorded in m_pages, because onRanking relies on takeReply to learn which
// page a reply fills.
void SCorpsRankPage::RequestCorps(int page) {
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIARANK(page);
    m_pages.pushPage(page);
}

void SCorpsRankPage::onButtonClick(engine::Node* sender, void*) {
    if (!sender || sender != m_searchButton || !m_search) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SEARCH_CONSORTIA(m_search->getString().c_str());
}

void SCorpsRankPage::onNetMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    if (msg->GetMsgIDInt() == 1586)
        onRanking(msg->getMsgData(), msg->GetMsgLength());
    else if (msg->GetMsgIDInt() == 1663)
        onSearch(msg->getMsgData(), msg->GetMsgLength());
}

void SCorpsRankPage::onRanking(const char* data, int length) {
    if (length < kRankEntriesAt) {
        engine::Log::print("SCorpsRankPage 1586 of %d bytes: ignored", length);
        return;
    }
    // Limited to one page, so that a longer reply cannot write into the rows of the next page.
    const int count = std::min(kPageSize, heldEntries("1586", length, kRankEntriesAt, read32(data, 8)));
    int page = 0;
    // A reply that m_pages does not accept is dropped before any row is touched.
    if (!m_pages.takeReply(read32(data, 4), &page)) return;
    for (int i = 0; i < count; ++i) {
        // Rows are numbered across pages: entry 3 of page 2 goes to row 2 * 6 + 3 = 15.
        auto* row = dynamic_cast<SCorpsRankPageItem*>(m_pages.rowAt(page * kPageSize + i));
        if (!row) continue;
        MSG_RESP_CONSORTIARANK_TEMP entry;
        std::memcpy(&entry, data + kRankEntriesAt + i * kEntrySize, sizeof(entry));
        row->setInfo(&entry);
    }
}

void SCorpsRankPage::onSearch(const char* data, int length) {
    SScale9ButtonList* list = m_pages.getList();
    if (!list) return;
    if (length < kSearchEntriesAt) {
        engine::Log::print("SCorpsRankPage 1663 of %d bytes: ignored", length);
        return;
    }
    const int count = heldEntries("1663", length, kSearchEntriesAt, read32(data, 5));
    // Cleared only after the length check, so a short record leaves the old rows standing. A
    // search without hits leaves the list empty, and the next onShow then asks for the ranking
    // again.
    list->removeAllButton();
    for (int i = 0; i < count; ++i) {
        SCorpsRankPageSearchItem* row = SCorpsRankPageSearchItem::create();
        if (!row) continue;
        if (m_rowSize.width > 0 && m_rowSize.height > 0) row->setContentSize(m_rowSize);
        MSG_RESP_CONSORTIARANK_TEMP entry;
        std::memcpy(&entry, data + kSearchEntriesAt + i * kEntrySize, sizeof(entry));
        row->setInfo(&entry);
        row->setRequestPage(this);
        list->addButton(row, true, nullptr, nullptr, -1);
        // Tags from 0 upward stay clear of the template tag -2, which would keep the row from
        // being drawn or tapped.
        row->setTag(i);
        row->setIndex(i);
    }
}

// Returns an autoreleased page, or null after releasing it when init fails.
engine::Node* SCorpsRankPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsRankPage* node = new SCorpsRankPage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
