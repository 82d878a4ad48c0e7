// The event object: a message id (integer and decimal text, the notification
// name) and an owned copy of the payload. For a server record the payload is
// the whole record, head included, so fields sit at their wire offsets.
//
// The create functions make the object and its payload in one allocation;
// the id's text is written the first time somebody asks for it.
//
// Records cut from a receive are made as one batch: every message of it in
// one allocation, each payload left where it lies in the receive's shared
// bytes (no copy). Such a payload is only read in place while the message is
// posted: whoever still holds the message after its post gets its own copy
// (ownPayload), and the bytes live until no message of theirs needs them.
//
// Threads: createWithData_ThreadSafe and createBatch may be called from any
// thread; every other use (createWithData, posting, observing, GetMsgID,
// ownPayload) is on the main thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/Object.h"

class SMessage : public engine::Object {
public:
    // Reference-counted bytes that batch messages point into (the receive
    // buffer). The creator holds one reference; each batch with payloads
    // still in it holds one more.
    class Bytes {
    public:
        static Bytes* create(size_t size);  // zeroed; one reference
        char* data() { return reinterpret_cast<char*>(this + 1); }
        size_t size() const { return m_size; }
        void retain() { m_refs.fetch_add(1, std::memory_order_relaxed); }
        void release();
        // Messages still read from these bytes: they must not be overwritten.
        bool shared() const { return m_refs.load(std::memory_order_acquire) > 1; }

    private:
        explicit Bytes(size_t size) : m_size(size) {}
        std::atomic<int> m_refs{1};
        size_t m_size;
    };
    // One record of a batch: its id and where its bytes lie.
    struct Record {
        int id;
        int offset;
        int length;
    };

    // Autoreleased; null when initialisation fails. Main thread only.
    static SMessage* createWithData(int id, const void* data, int length);
    // Not autoreleased: the caller holds the only reference. Any thread.
    static SMessage* createWithData_ThreadSafe(int id, const void* data, int length);

    // Makes one message per record (each holding one reference, not
    // autoreleased) in one allocation and writes them to `out`; their
    // payloads stay in `bytes`. Logs the debug line of each. Any thread.
    // Returns the number made (`count`; 0 when count is not positive).
    static int createBatch(Bytes* bytes, const Record* records, int count, SMessage** out);

    SMessage() = default;
    ~SMessage() override;
    // Every heap message carries a small head in front of it that says
    // which batch (if any) it lives in.
    static void* operator new(size_t size);
    static void* operator new(size_t size, void* at) noexcept { (void)size; return at; }
    static void operator delete(void* p) noexcept;
    static void operator delete(void* p, void* at) noexcept { (void)p; (void)at; }

    // A payload still lying in a batch's shared bytes is copied into the
    // message's own buffer. Main thread.
    void ownPayload();
    // For tests: the payload still lies in shared bytes.
    bool sharesPayload() const;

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

    // A new message with the same id and its own copy of the payload, made by
    // createWithData (autoreleased).
    SMessage* copyWithZone() const;
    // The engine's copy: the same, not autoreleased (count 1).
    engine::Object* copy() const override;

private:
    struct Batch;
    struct Head;
    static bool checkInit(int id, const void* data, int length);
    Head* head() const;
    void dropShared();  // the payload no longer reads the shared bytes
    static void freeBatch(Batch* b);
    static std::atomic<Batch*> s_spareBatch;

    mutable char m_idText[8] = {};  // empty until GetMsgID
    int m_id = 0;
    char* m_data = nullptr;
    int m_length = 0;
    bool m_ownsData = false;  // m_data was allocated apart (initWithData, ownPayload)
    bool m_inBatch = false;   // made by createBatch
};
