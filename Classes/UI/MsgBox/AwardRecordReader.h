// Reads little-endian fields of a received record by offset, each bounded by
// the record's length: a field that does not fit reads as 0 and marks the
// reader short. Counts are clamped to the capacity and to the entries the
// length holds. Main thread only; the bytes are not owned.
#pragma once

#include <cstdint>

class AwardRecordReader {
public:
    AwardRecordReader(const unsigned char* data, int length)
        : m_data(data), m_length(data == nullptr || length < 0 ? 0 : length) {}

    int length() const { return m_length; }
    // The record holds at least `size` bytes.
    bool holds(int size) const { return size >= 0 && size <= m_length; }
    bool fits(int offset, int width) const { return offset >= 0 && width >= 0 && offset <= m_length - width; }

    int32_t i32(int offset) const;
    int16_t i16(int offset) const;
    int8_t i8(int offset) const;
    uint8_t u8(int offset) const;

    // A count read from the record, held to 0..capacity and to the entries
    // of `stride` bytes from `first` that the record holds.
    int clampCount(int raw, int capacity, int first, int stride) const;

    // A field read past the end so far.
    bool wasShort() const { return m_short; }

private:
    const unsigned char* m_data;
    int m_length;
    mutable bool m_short = false;
};
