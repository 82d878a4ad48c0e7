// The event object: a message id (integer and decimal text, the notification
// name) and an owned copy of the payload. For a server record the payload is
// the whole record, head included, so fields sit at their wire offsets.
//
// The create functions make the object and its payload in one allocation;
// the id's text is written the first time somebody asks for it.
//
// Records cut from a receive are posted as messages made in place: the
// payload is left where it lies in the receive's bytes (no copy) and is only
// read there while the message is posted; whoever still holds the message
// after its post gets its own copy (ownPayload).
//
// Threads: createWithData_ThreadSafe may be called from any thread; every
// other use (createWithData, createInPlace, posting, observing, GetMsgID,
// ownPayload) is on the main thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/Object.h"

class SMessage : public engine::Object {
public:
    // Reference-counted bytes that messages are made in place from (the
    // receive buffer). The creator holds one reference; whoever still needs
    // the bytes for messages to come holds one more.
    // The count has a cache line of its own, apart from the bytes.
    class alignas(64) Bytes {
    public:
        static Bytes* create(size_t size);  // zeroed; one reference
        static constexpr size_t kMappedFrom = 256 * 1024;  // bytes from which a block is mapped
        char* data() { return reinterpret_cast<char*>(this + 1); }
        size_t size() const { return m_size; }
        void retain() { m_refs.fetch_add(1, std::memory_order_relaxed); }
        void release();
        // Somebody else still needs these bytes: they must not be overwritten.
        bool shared() const { return m_refs.load(std::memory_order_acquire) > 1; }

    private:
        explicit Bytes(size_t size, bool mapped) : m_size(size), m_mapped(mapped) {}
        std::atomic<int> m_refs{1};
        size_t m_size;
        bool m_mapped;  // pages of its own from the system (zero until written)
    };
    // One record cut from a receive: its id and where its bytes lie.
    struct Record {
        Record(int id_, int offset_, int length_) : id(id_), offset(offset_), length(length_) {}
        int id;
        int offset;
        int length;
    };

    // Autoreleased; null when initialisation fails. Main thread only.
    static SMessage* createWithData(int id, const void* data, int length);
    // Not autoreleased: the caller holds the only reference. Any thread.
    static SMessage* createWithData_ThreadSafe(int id, const void* data, int length);

    // A message whose payload is read where it lies (not copied, not owned):
    // the caller keeps the bytes until the message ended or owns its payload.
    // Not autoreleased, one reference; no debug line (the cut logs it). Main
    // thread. Null for a negative length or a positive one with null data.
    static SMessage* createInPlace(int id, char* data, int length);

    // Makes this message the in-place message of another record, as
    // createInPlace would, when nothing but its holder refers to it
    // (isReusable) and its payload is not its own; false otherwise.
    bool resetInPlace(int id, char* data, int length);

    SMessage() = default;
    ~SMessage() override;
    // A message and its payload may share one block, so it is freed whole
    // (never by size).
    static void* operator new(size_t size) { return ::operator new(size); }
    static void* operator new(size_t size, void* at) noexcept { (void)size; return at; }
    static void operator delete(void* p) noexcept { ::operator delete(p); }
    static void operator delete(void* p, void* at) noexcept { (void)p; (void)at; }

    // A payload made in place is copied into the message's own buffer.
    // Main thread.
    void ownPayload();
    // The payload is read in place from bytes the message does not own.
    bool sharesPayload() const { return m_inPlace; }

    // Logs the debug line "Rec: %d length %d" (not for the heartbeat 6205);
    // fails when a positive length comes with null data, or the length is
    // negative. On a message made by the default constructor only.
    bool initWithData(int id, const void* data, int length);

    // The id in decimal (at most 7 characters): the notification name.
    const char* GetMsgID() const;
    int GetMsgIDInt() const { return m_id; }
    int GetMsgLength() const { return m_length; }
    const char* getMsgData() const { return m_data; }
    char* getMsgData() { return m_data; }

    // Replayed from a battle record file rather than received: controllers
    // that store game state skip such a message. Kept by the copies.
    bool isReplay() const { return m_replay; }
    void setReplay(bool replay) { m_replay = replay; }

    // A new message with the same id and its own copy of the payload, made by
    // createWithData (autoreleased).
    SMessage* copyWithZone() const;
    // The engine's copy: the same, not autoreleased (count 1).
    engine::Object* copy() const override;

private:
    static bool checkInit(int id, const void* data, int length);

    mutable char m_idText[8] = {};  // empty until GetMsgID
    int m_id = 0;
    char* m_data = nullptr;
    int m_length = 0;
    bool m_ownsData = false;  // m_data was allocated apart (initWithData, ownPayload)
    bool m_inPlace = false;   // m_data lies in bytes of somebody else's
    bool m_replay = false;
};
