/*
 * Walks a counted run of length-prefixed records in memory and hands each one that fits to a
 * callback, so records ahead of a cut are still delivered.
 */
#include "UI/SpacePort/BattleRecordFile.h"

#include "NetCenter/MsgHead.h"
#include "engine/Log.h"

int BattleRecordFile::read(const void* data, size_t size, const std::function<void(const Record&)>& each) {
    const char* bytes = static_cast<const char*>(data);
    if (bytes == nullptr || size < 4) {
        engine::Log::print("BattleRecordFile::read() no count, %zu bytes", size);
        return 0;
    }
    const int count = msgfield::read32(bytes);
    size_t at = 4;
    int done = 0;
    while (done < count) {
        // Subtraction cannot wrap here, as `at` never passes `size`. With 20 bytes and a first
        // payload of 5, `at` becomes 17 and the 3 bytes left are too few for a head.
        if (size - at < 8) {
            engine::Log::print("BattleRecordFile::read() record %d of %d cut at its head", done, count);
            break;
        }
        const int id = msgfield::read32(bytes + at);
        const int length = msgfield::read32(bytes + at + 4);
        if (length < 0) {
            engine::Log::print("BattleRecordFile::read() record %d: negative length %d", done, length);
            break;
        }
        if (size - at - 8 < static_cast<size_t>(length)) {
            engine::Log::print("BattleRecordFile::read() record %d of %d cut: length %d", done, count,
                               length);
            break;
        }
        each(Record{id, length > 0 ? bytes + at + 8 : nullptr, length});
        at += 8 + static_cast<size_t>(length);
        ++done;
    }
    return done;
}
