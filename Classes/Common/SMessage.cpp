/*
 * Allocates event messages with a 16-byte head in front, from which operator delete learns whether
 * a message is a block of its own or a slot in a batch. createBatch takes the spare block or a new
 * one, builds the messages in its slots and points their payloads into the shared bytes. A message
 * leaves those bytes through dropShared or its deletion: the last to leave releases them, and the
 * last message deleted parks or frees the block.
 */
#include "Common/SMessage.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "engine/Log.h"

namespace {
constexpr int kHeartBeatId = 6205;
// One live message in the upper half of the counts. Adding 1 to it lets a single subtraction lower
// both halves at once.
constexpr uint64_t kOneLive = uint64_t(1) << 32;
constexpr uint64_t kAttachedMask = 0xffffffffu;
}  // namespace

// In front of every heap message.
struct SMessage::Head {
    Batch* batch;       // null: the message is an allocation of its own
    uint32_t attached;  // the payload still lies in the batch's bytes
    uint32_t unused;
};

// In front of a batch's messages. `counts` holds the live messages in its
// upper half and those still reading the shared bytes in its lower half.
struct SMessage::Batch {
    std::atomic<uint64_t> counts;
    Bytes* bytes;
    size_t capacity;  // slots
};

namespace {
constexpr size_t kHeadSize = 16;
constexpr size_t kBatchHeadSize = 32;
// The object size is rounded up to a multiple of 16 so that successive slots stay aligned: 40
// bytes would take 48, or 64 with the head.
constexpr size_t kSlotSize = kHeadSize + (sizeof(SMessage) + 15) / 16 * 16;
constexpr size_t kSpareMaxSlots = 16384;
}  // namespace

// One batch's memory kept for the next: receives follow each other, and a
// warm block saves the allocation and its first touch.
std::atomic<SMessage::Batch*> SMessage::s_spareBatch{nullptr};

// Frees the block alone; its messages must already be destroyed and its bytes released.
void SMessage::freeBatch(Batch* b) {
    b->~Batch();
    ::operator delete(static_cast<void*>(b));
}

SMessage::Bytes* SMessage::Bytes::create(size_t size) {
    void* raw = ::operator new(sizeof(Bytes) + size);
    Bytes* b = new (raw) Bytes(size);
    std::memset(b->data(), 0, size);
    return b;
}

void SMessage::Bytes::release() {
    // fetch_sub gives the count before the subtraction, so 1 means this was the last reference.
    if (m_refs.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    this->~Bytes();
    ::operator delete(static_cast<void*>(this));
}

void* SMessage::operator new(size_t size) {
    static_assert(sizeof(Head) == kHeadSize && sizeof(Batch) <= kBatchHeadSize, "head sizes");
    static_assert(sizeof(SMessage::Bytes) % 16 == 0, "bytes start aligned");
    char* raw = static_cast<char*>(::operator new(kHeadSize + size));
    new (raw) Head{nullptr, 0, 0};
    return raw + kHeadSize;
}

void SMessage::operator delete(void* p) noexcept {
    if (p == nullptr) return;
    // The head lies in front of the object, so it is still readable after the destructor has run.
    Head* h = reinterpret_cast<Head*>(static_cast<char*>(p) - kHeadSize);
    Batch* b = h->batch;
    if (b == nullptr) {
        ::operator delete(static_cast<void*>(h));
        return;
    }
    const uint64_t d = kOneLive + (h->attached ? 1 : 0);
    const uint64_t left = b->counts.fetch_sub(d, std::memory_order_acq_rel) - d;
    // A message that detached earlier must not release the bytes a second time, hence the test of
    // its own flag before the count.
    if (h->attached && (left & kAttachedMask) == 0) b->bytes->release();
    if ((left >> 32) != 0) return;
    Batch* none = nullptr;
    // The block is parked only if the spare place is empty and the block not too large; otherwise
    // it is freed.
    if (b->capacity <= kSpareMaxSlots && s_spareBatch.compare_exchange_strong(none, b, std::memory_order_acq_rel))
        return;
    freeBatch(b);
}

// Valid only for a message with a head in front of it; sharesPayload therefore tests m_inBatch
// first.
SMessage::Head* SMessage::head() const {
    return reinterpret_cast<Head*>(reinterpret_cast<char*>(const_cast<SMessage*>(this)) - kHeadSize);
}

int SMessage::createBatch(Bytes* bytes, const Record* records, int count, SMessage** out) {
    if (count <= 0 || bytes == nullptr || records == nullptr || out == nullptr) return 0;
    const size_t need = static_cast<size_t>(count);
    // The exchange empties the spare place, so two threads can't get the same block.
    Batch* b = s_spareBatch.exchange(nullptr, std::memory_order_acq_rel);
    if (b != nullptr && b->capacity < need) {
        freeBatch(b);
        b = nullptr;
    }
    if (b == nullptr) {
        // Doubling from 64 gives 100 records 128 slots, which leaves room for a later, larger
        // receive.
        size_t capacity = 64;
        while (capacity < need) capacity *= 2;
        void* block = ::operator new(kBatchHeadSize + capacity * kSlotSize);
        b = new (block) Batch{{0}, nullptr, capacity};
    }
    // Both halves start at the record count: 3 records give 0x0000000300000003. Empty records
    // count as attached too, matching the 1 in their heads.
    b->counts.store((static_cast<uint64_t>(count) << 32) | static_cast<uint32_t>(count), std::memory_order_relaxed);
    b->bytes = bytes;
    bytes->retain();
    char* raw = reinterpret_cast<char*>(b);
    char* base = bytes->data();
    const bool logging = engine::Log::debugEnabled();
    char* slot = raw + kBatchHeadSize;
    for (int i = 0; i < count; ++i, slot += kSlotSize) {
        const Record& r = records[i];
        new (slot) Head{b, 1, 0};
        SMessage* msg = new (slot + kHeadSize) SMessage();
        msg->m_id = r.id;
        msg->m_inBatch = true;
        // The sum is made in size_t, where two large int values can't overflow.
        const bool inside = r.offset >= 0 && r.length >= 0 &&
                            static_cast<size_t>(r.offset) + static_cast<size_t>(r.length) <= bytes->size();
        ENGINE_ASSERT(inside, "SMessage::createBatch() record outside its bytes");
        if (inside && r.length > 0) {
            msg->m_data = base + r.offset;
            msg->m_length = r.length;
        }
        if (logging && r.id != kHeartBeatId) engine::Log::debug("Rec: %d length %d", r.id, r.length);
        out[i] = msg;
    }
    return count;
}

bool SMessage::sharesPayload() const {
    return m_inBatch && head()->attached != 0;
}

void SMessage::dropShared() {
    if (!sharesPayload()) return;
    Head* h = head();
    // With the flag cleared, the later delete subtracts just the live count. m_data still points
    // at the old bytes, so the caller has to replace it.
    h->attached = 0;
    const uint64_t left = h->batch->counts.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if ((left & kAttachedMask) == 0) h->batch->bytes->release();
}

void SMessage::ownPayload() {
    if (!sharesPayload()) return;
    char* copy = nullptr;
    if (m_length > 0) {
        copy = new char[m_length];
        std::memcpy(copy, m_data, static_cast<size_t>(m_length));
    }
    // Comes after the copy, because it may free the bytes m_data points into.
    dropShared();
    m_data = copy;
    m_ownsData = copy != nullptr;
}

SMessage* SMessage::createWithData(int id, const void* data, int length) {
    SMessage* msg = createWithData_ThreadSafe(id, data, length);
    if (msg != nullptr) msg->autorelease();
    return msg;
}

// A zero length passes even with null data. The debug line is written before the test, so refused
// messages show up in the log too.
bool SMessage::checkInit(int id, const void* data, int length) {
    if (id != kHeartBeatId) engine::Log::debug("Rec: %d length %d", id, length);
    if (length < 0 || (length > 0 && data == nullptr)) {
        engine::Log::print("SMessage::initWithData() Error! id %d length %d data %s", id, length,
                           data ? "set" : "null");
        return false;
    }
    return true;
}

SMessage* SMessage::createWithData_ThreadSafe(int id, const void* data, int length) {
    if (!checkInit(id, data, length)) return nullptr;
    // The payload lies right behind the object, in the same block.
    char* block = static_cast<char*>(::operator new(kHeadSize + sizeof(SMessage) + static_cast<size_t>(length)));
    new (block) Head{nullptr, 0, 0};
    SMessage* msg = new (block + kHeadSize) SMessage();
    // m_ownsData stays false: the payload goes with the block, and a delete[] on it would corrupt
    // the heap.
    msg->m_id = id;
    if (length > 0) {
        msg->m_data = block + kHeadSize + sizeof(SMessage);
        std::memcpy(msg->m_data, data, static_cast<size_t>(length));
        msg->m_length = length;
    }
    return msg;
}

SMessage::~SMessage() {
    if (m_ownsData) delete[] m_data;
}

bool SMessage::initWithData(int id, const void* data, int length) {
    if (!checkInit(id, data, length)) return false;
    // Reached only after the check, so a refused call leaves the old content in place.
    dropShared();
    if (m_ownsData) delete[] m_data;
    m_ownsData = false;
    m_data = nullptr;
    m_length = 0;
    // Clears the cached text, or GetMsgID would go on returning the previous id.
    m_idText[0] = '\0';
    m_id = id;
    if (length == 0) return true;
    m_data = new char[length];
    m_ownsData = true;
    std::memcpy(m_data, data, static_cast<size_t>(length));
    m_length = length;
    return true;
}

const char* SMessage::GetMsgID() const {
    if (m_idText[0] != '\0') return m_idText;
    // "%d" into 7 characters at most, as the ids in use are.
    char digits[12];
    int n = 0;
    const bool negative = m_id < 0;
    // Negating as unsigned also works for the smallest int, whose positive value doesn't fit an
    // int.
    unsigned int v = negative ? 0u - static_cast<unsigned int>(m_id) : static_cast<unsigned int>(m_id);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (negative) digits[n++] = '-';
    // Longer ids lose their last digits: 12345678 becomes "1234567".
    const int keep = n < static_cast<int>(sizeof(m_idText)) - 1 ? n : static_cast<int>(sizeof(m_idText)) - 1;
    for (int i = 0; i < keep; ++i) m_idText[i] = digits[n - 1 - i];
    m_idText[keep] = '\0';
    return m_idText;
}

SMessage* SMessage::copyWithZone() const {
    return createWithData(m_id, m_data, m_length);
}

engine::Object* SMessage::copy() const {
    return createWithData_ThreadSafe(m_id, m_data, m_length);
}
