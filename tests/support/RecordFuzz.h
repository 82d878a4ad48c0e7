// Feeds record handlers malformed records: every short length, random longer
// lengths, 0xFF and random fills, and heads that claim more than arrived.
// Each record is copied into a buffer of exactly its size, so under the
// address sanitizer a handler that reads past its record fails the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Common/Helpers/SMessage.h"
#include "engine/Notifier.h"

namespace recordfuzz {

namespace detail {

constexpr int kMaxId = 10000;

enum class Fill { Zero, Ones, Random };

// `length` bytes whose head (as far as it fits) claims `claimed` bytes.
inline std::vector<uint8_t> record(int id, size_t length, size_t claimed, Fill fill, std::mt19937& rng) {
    std::vector<uint8_t> b(length);
    for (uint8_t& c : b)
        c = fill == Fill::Zero ? 0 : fill == Fill::Ones ? 0xFF : static_cast<uint8_t>(rng() & 0xFF);
    const uint8_t head[4] = {static_cast<uint8_t>(claimed & 0xFF), static_cast<uint8_t>((claimed >> 8) & 0xFF),
                             static_cast<uint8_t>(id & 0xFF), static_cast<uint8_t>((id >> 8) & 0xFF)};
    for (size_t i = 0; i < 4 && i < length; ++i) b[i] = head[i];
    return b;
}

inline void post(int id, const std::vector<uint8_t>& b) {
    SMessage* msg = SMessage::createWithData(id, b.empty() ? nullptr : b.data(), static_cast<int>(b.size()));
    if (msg) engine::Notifier::get().post(msg->GetMsgID(), msg);
}

}  // namespace detail

// Observer counts of ids 1 to 9999 (index = id).
inline std::vector<int> observerCounts() {
    std::vector<int> counts(detail::kMaxId, 0);
    for (int id = 1; id < detail::kMaxId; ++id) counts[id] = engine::Notifier::get().observerCount(std::to_string(id));
    return counts;
}

// The ids whose observer count rose since `before` was taken.
inline std::vector<int> idsObservedSince(const std::vector<int>& before) {
    const std::vector<int> now = observerCounts();
    std::vector<int> ids;
    for (int id = 1; id < detail::kMaxId; ++id)
        if (now[id] > (static_cast<size_t>(id) < before.size() ? before[id] : 0)) ids.push_back(id);
    return ids;
}

// The ids from 1 to 9999 that somebody observes.
inline std::vector<int> observedIds() {
    return idsObservedSince(std::vector<int>(detail::kMaxId, 0));
}

// Posts the malformed set for each id, as the connection posts records.
inline void postMalformed(const std::vector<int>& ids, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 80; ++n) lengths.push_back(n);
    for (int k = 0; k < 24; ++k) lengths.push_back(81 + rng() % 4000);
    lengths.push_back(16384);
    lengths.push_back(65535);
    for (int id : ids) {
        for (size_t length : lengths)
            for (detail::Fill fill : {detail::Fill::Zero, detail::Fill::Ones, detail::Fill::Random})
                detail::post(id, detail::record(id, length, length, fill, rng));
        for (size_t length : {size_t{4}, size_t{12}, size_t{100}})
            detail::post(id, detail::record(id, length, 4096, detail::Fill::Ones, rng));
    }
}

}  // namespace recordfuzz
