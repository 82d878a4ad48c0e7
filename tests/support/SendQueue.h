// The connection's send queue as tests read it: the queued records, oldest
// first, and bounded reads of a record's id and fields.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "NetCenter/NetCtrl.h"

namespace sendqueue {

inline std::vector<std::vector<char>> queued(NetCtrl* net) {
    std::vector<std::vector<char>> all;
    for (size_t i = 0; i < net->getSendPoolSize(); ++i) all.push_back(net->peekSendData(i));
    return all;
}

// The record id after the length; 0 for a record too short to hold one.
inline int idOf(const std::vector<char>& rec) {
    uint16_t id = 0;
    if (rec.size() >= 4) std::memcpy(&id, rec.data() + 2, 2);
    return id;
}

// The field at `offset`; zero when the record ends before it.
template <typename T>
T fieldAt(const std::vector<char>& rec, size_t offset) {
    T v{};
    if (rec.size() >= offset + sizeof(T)) std::memcpy(&v, rec.data() + offset, sizeof(T));
    return v;
}

}  // namespace sendqueue
