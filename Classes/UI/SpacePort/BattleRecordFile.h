// The battle record file: a little-endian int32 count, then that many
// records back to back, each {int32 message id, int32 payload length,
// payload}. The payload is the message's bytes as posted (a server record
// with its head). Written by the recorder (ReciveMsgToFile) and the
// last-battle save; every replay reads it with read(). Downloaded replays
// are the same layout gzip-compressed and are inflated first.
#pragma once

#include <cstddef>
#include <functional>

class BattleRecordFile {
public:
    static constexpr const char* kRecorderFileName = "BattleMap_zh_all.data";

    struct Record {
        int id;
        const char* payload;  // into the data read; null when length is 0
        int length;
    };

    // Hands on the records of `data` in order: at most the count at its
    // head, stopping earlier at the first record whose 8-byte head or
    // payload would pass the end of the data, or whose length is negative
    // (logged). Never reads past `size`. Returns the number handed on.
    static int read(const void* data, size_t size, const std::function<void(const Record&)>& each);
};
