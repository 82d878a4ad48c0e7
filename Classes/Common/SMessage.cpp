#include "Common/SMessage.h"

#include <cstdio>
#include <cstring>

#include "engine/Log.h"

namespace {
constexpr int kHeartBeatId = 6205;
}

SMessage* SMessage::createWithData(int id, const void* data, int length) {
    SMessage* msg = createWithData_ThreadSafe(id, data, length);
    if (msg != nullptr) msg->autorelease();
    return msg;
}

SMessage* SMessage::createWithData_ThreadSafe(int id, const void* data, int length) {
    SMessage* msg = new SMessage();
    if (!msg->initWithData(id, data, length)) {
        msg->release();
        return nullptr;
    }
    return msg;
}

SMessage::~SMessage() {
    delete[] m_data;
}

bool SMessage::initWithData(int id, const void* data, int length) {
    if (id != kHeartBeatId) engine::Log::print("Rec: %d length %d", id, length);
    std::snprintf(m_idText, sizeof(m_idText), "%d", id);
    m_id = id;
    if (length == 0) return true;
    if (length < 0 || data == nullptr) {
        engine::Log::print("SMessage::initWithData() Error! id %d length %d data %s", id, length,
                           data ? "set" : "null");
        return false;
    }
    m_data = new char[length];
    std::memcpy(m_data, data, static_cast<size_t>(length));
    m_length = length;
    return true;
}

SMessage* SMessage::copyWithZone() const {
    return createWithData(m_id, m_data, m_length);
}

engine::Object* SMessage::copy() const {
    return createWithData_ThreadSafe(m_id, m_data, m_length);
}
