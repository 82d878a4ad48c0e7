// The event object: a message id (integer and decimal text, the notification
// name) and an owned copy of the payload. For a server record the payload is
// the whole record, head included, so fields sit at their wire offsets.
//
// The create functions make the object and its payload in one allocation;
// the id's text is written the first time somebody asks for it.
//
// Threads: createWithData_ThreadSafe may be called from any thread; every
// other use (createWithData, posting, observing, GetMsgID) is on the main
// thread.
#pragma once

#include "engine/Object.h"

class SMessage : public engine::Object {
public:
    // Autoreleased; null when initialisation fails. Main thread only.
    static SMessage* createWithData(int id, const void* data, int length);
    // Not autoreleased: the caller holds the only reference. Any thread.
    static SMessage* createWithData_ThreadSafe(int id, const void* data, int length);

    SMessage() = default;
    ~SMessage() override;
    // Frees what the create functions allocated in one block.
    static void operator delete(void* p) noexcept { ::operator delete(p); }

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
    static bool checkInit(int id, const void* data, int length);

    mutable char m_idText[8] = {};  // empty until GetMsgID
    int m_id = 0;
    char* m_data = nullptr;
    int m_length = 0;
    bool m_ownsData = false;  // m_data was allocated apart (initWithData)
};
