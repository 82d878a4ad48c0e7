// A server record for the tests: head (size, id), then zeroes; fields written
// little-endian. A write past the end throws. Byte: the buffer's element
// (uint8_t, or char where the bytes go straight into a message).
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace testsupport {

template <class Byte>
struct BasicRec {
    std::vector<Byte> b;
    BasicRec(int id, size_t size) : b(size, 0) {
        put(0, static_cast<uint64_t>(size), 2);
        put(2, static_cast<uint64_t>(id), 2);
    }
    BasicRec& put(size_t at, uint64_t v, int width) {
        for (int i = 0; i < width; ++i) b.at(at + i) = static_cast<Byte>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    BasicRec& u8(size_t at, int v) { return put(at, static_cast<uint64_t>(v), 1); }
    BasicRec& i16(size_t at, int v) { return put(at, static_cast<uint64_t>(v), 2); }
    BasicRec& i32(size_t at, int64_t v) { return put(at, static_cast<uint64_t>(v), 4); }
    BasicRec& i64(size_t at, int64_t v) { return put(at, static_cast<uint64_t>(v), 8); }
    BasicRec& text(size_t at, const char* t) {
        const size_t n = std::strlen(t);
        if (n > 0) b.at(at + n - 1);  // throws when the text does not fit
        std::memcpy(b.data() + at, t, n);
        return *this;
    }
    // Keeps only the first n bytes (the head still claims the full size).
    BasicRec& cut(size_t n) {
        b.resize(n);
        return *this;
    }
};

using Rec = BasicRec<uint8_t>;

}  // namespace testsupport
