/*
 * Decodes numbers from a received record without reading past its length. Each width tests its
 * range with fits before touching a byte, and a failed test leaves m_short set for good, so a
 * caller can read a whole record and ask wasShort once at the end.
 */
#include "UI/MsgBox/AwardRecordReader.h"

#include <cstring>

int32_t AwardRecordReader::i32(int offset) const {
    if (!fits(offset, 4)) {
        m_short = true;
        return 0;
    }
    const unsigned char* p = m_data + offset;
    // Assembled unsigned, because shifting a high byte into the sign bit of an int is not
    // portable; the copy then keeps the bit pattern. Bytes FE FF FF FF give -2.
    const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                       static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}

int16_t AwardRecordReader::i16(int offset) const {
    if (!fits(offset, 2)) {
        m_short = true;
        return 0;
    }
    const uint16_t v = static_cast<uint16_t>(m_data[offset] | m_data[offset + 1] << 8);
    int16_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}

int8_t AwardRecordReader::i8(int offset) const {
    return static_cast<int8_t>(u8(offset));
}

uint8_t AwardRecordReader::u8(int offset) const {
    if (!fits(offset, 1)) {
        m_short = true;
        return 0;
    }
    return m_data[offset];
}

// With raw 10, capacity 8, first 4, stride 6 and a length of 30, the capacity leaves 8 and the
// room (26 / 6) leaves 4. A stride of 0 or less skips the length test.
int AwardRecordReader::clampCount(int raw, int capacity, int first, int stride) const {
    int n = raw < 0 ? 0 : raw;
    if (n > capacity) n = capacity;
    if (stride > 0) {
        const int room = m_length > first ? (m_length - first) / stride : 0;
        if (n > room) n = room;
    }
    return n;
}
