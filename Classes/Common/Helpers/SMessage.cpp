/*
 * Makes, reuses, copies and frees event messages whose payload lies in one of three places: right
 * behind the object in the same block, in a separate buffer, or in bytes that somebody else keeps.
 * m_ownsData marks the separate buffer and m_inPlace the foreign bytes; with both false the
 * payload is empty or shares the object's block. The destructor frees by these flags, so a change
 * to m_data must set them along with it. Bytes is a counted block that frees itself on the last
 * release.
 */
#include "Common/Helpers/SMessage.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <new>

#include "engine/Log.h"

namespace {
constexpr int kHeartBeatId = 6205;
}  // namespace

SMessage::Bytes* SMessage::Bytes::create(size_t size) {
    const size_t total = sizeof(Bytes) + size;
    // A large block (the receive buffer, 1 MiB) is mapped on its own: its
    // pages come zeroed and are given memory only where bytes are written,
    // where zeroing it here would touch every page.
    if (total >= kMappedFrom) {
        void* raw = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // When the mapping fails, control falls through to the heap path below, so a large block
        // can have m_mapped false; release goes by that flag and not by the size.
        if (raw != MAP_FAILED) return new (raw) Bytes(size, true);
    }
    void* raw = ::operator new(total, std::align_val_t(alignof(Bytes)));
    Bytes* b = new (raw) Bytes(size, false);
    std::memset(b->data(), 0, size);
    return b;
}

void SMessage::Bytes::release() {
    // fetch_sub returns the count before the decrement, so 1 means this was the last holder. The
    // acquire-release order makes the other holders' writes visible before the block goes.
    if (m_refs.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Flag and size are read out first, as the members are gone once the destructor has run.
    const bool mapped = m_mapped;
    const size_t total = sizeof(Bytes) + m_size;
    this->~Bytes();
    if (mapped)
        ::munmap(static_cast<void*>(this), total);
    else
        ::operator delete(static_cast<void*>(this), std::align_val_t(alignof(Bytes)));
}

SMessage* SMessage::createInPlace(int id, char* data, int length) {
    if (length < 0 || (length > 0 && data == nullptr)) {
        engine::Log::print("SMessage::createInPlace() Error! id %d length %d data %s", id, length,
                           data ? "set" : "null");
        return nullptr;
    }
    SMessage* msg = new SMessage();
    msg->m_id = id;
    if (length > 0) {
        msg->m_data = data;
        msg->m_length = length;
        msg->m_inPlace = true;
    }
    return msg;
}

bool SMessage::resetInPlace(int id, char* data, int length) {
    if ((!m_inPlace && m_data != nullptr) || !isReusable() || length < 0 || (length > 0 && data == nullptr))
        return false;
    // GetMsgID keeps its text once written, so without this the reused message would still give
    // the former id.
    m_idText[0] = '\0';
    m_id = id;
    m_data = length > 0 ? data : nullptr;
    m_length = length;
    m_inPlace = length > 0;
    m_replay = false;
    return true;
}

void SMessage::ownPayload() {
    if (!m_inPlace) return;
    // m_inPlace is set only together with a positive length, so the size here is never zero or
    // negative.
    char* copy = new char[m_length];
    std::memcpy(copy, m_data, static_cast<size_t>(m_length));
    m_data = copy;
    m_ownsData = true;
    m_inPlace = false;
}

SMessage* SMessage::createWithData(int id, const void* data, int length) {
    SMessage* msg = createWithData_ThreadSafe(id, data, length);
    if (msg != nullptr) msg->autorelease();
    return msg;
}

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
    char* block = static_cast<char*>(::operator new(sizeof(SMessage) + static_cast<size_t>(length)));
    SMessage* msg = new (block) SMessage();
    msg->m_id = id;
    if (length > 0) {
        msg->m_data = block + sizeof(SMessage);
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
    if (m_ownsData) delete[] m_data;
    m_ownsData = false;
    m_inPlace = false;
    m_data = nullptr;
    m_length = 0;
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
    // Negating as unsigned keeps the lowest int defined, where -m_id would overflow.
    unsigned int v = negative ? 0u - static_cast<unsigned int>(m_id) : static_cast<unsigned int>(m_id);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (negative) digits[n++] = '-';
    const int keep = n < static_cast<int>(sizeof(m_idText)) - 1 ? n : static_cast<int>(sizeof(m_idText)) - 1;
    // The digits were collected from last to first, so they are copied backwards: -42 is gathered
    // as 2, 4, - and comes out as "-42". An id of 12345678 is cut to "1234567".
    for (int i = 0; i < keep; ++i) m_idText[i] = digits[n - 1 - i];
    m_idText[keep] = '\0';
    return m_idText;
}

SMessage* SMessage::copyWithZone() const {
    SMessage* m = createWithData(m_id, m_data, m_length);
    // createWithData takes no replay flag, so it is carried over by hand.
    if (m) m->m_replay = m_replay;
    return m;
}

engine::Object* SMessage::copy() const {
    SMessage* m = createWithData_ThreadSafe(m_id, m_data, m_length);
    if (m) m->m_replay = m_replay;
    return m;
}
