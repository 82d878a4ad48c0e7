// The record head and the little-endian field accessors.
//
// Every record on the wire starts with a 4-byte head: u16 total size (head
// included), u16 message id, both little-endian. Records are packed: a field
// may start at any offset, integers are little-endian two's complement, texts
// are fixed-size NUL-terminated byte arrays, counts precede fixed-capacity
// arrays of element records (which have no head). A record is 4 to 65535 bytes.
//
// The accessors take a position in a byte buffer and never rely on alignment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)
struct MsgHead {
    uint16_t usSize;  // total size in bytes, head included
    uint16_t usType;  // message id

    MsgHead() = default;  // writes nothing: the record's constructor does
};
#pragma pack(pop)
static_assert(sizeof(MsgHead) == 4, "MsgHead is 4 bytes");

namespace msgfield {

constexpr int kHeadSize = 4;
constexpr int kMaxRecordSize = 65535;

// Writers: store the value low byte first; the result is the byte count.
inline int write8(void* pos, int64_t v) {
    static_cast<unsigned char*>(pos)[0] = static_cast<unsigned char>(v & 0xFF);
    return 1;
}
inline int write16(void* pos, int64_t v) {
    unsigned char* p = static_cast<unsigned char*>(pos);
    const uint64_t u = static_cast<uint64_t>(v);
    for (int i = 0; i < 2; ++i) p[i] = static_cast<unsigned char>((u >> (8 * i)) & 0xFF);
    return 2;
}
inline int write32(void* pos, int64_t v) {
    unsigned char* p = static_cast<unsigned char*>(pos);
    const uint64_t u = static_cast<uint64_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>((u >> (8 * i)) & 0xFF);
    return 4;
}
inline int write64(void* pos, int64_t v) {
    unsigned char* p = static_cast<unsigned char*>(pos);
    const uint64_t u = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>((u >> (8 * i)) & 0xFF);
    return 8;
}

// Readers: assemble the bytes low byte first into a zeroed value.
inline uint16_t readU16(const void* pos) {
    const unsigned char* p = static_cast<const unsigned char*>(pos);
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline int16_t read16(const void* pos) {
    return static_cast<int16_t>(readU16(pos));
}
inline uint32_t readU32(const void* pos) {
    const unsigned char* p = static_cast<const unsigned char*>(pos);
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}
inline int32_t read32(const void* pos) {
    return static_cast<int32_t>(readU32(pos));
}
inline uint64_t readU64(const void* pos) {
    const unsigned char* p = static_cast<const unsigned char*>(pos);
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}
inline int64_t read64(const void* pos) {
    return static_cast<int64_t>(readU64(pos));
}
inline int8_t read8(const void* pos) {
    return static_cast<int8_t>(static_cast<const unsigned char*>(pos)[0]);
}

// Copies the text's bytes without its terminator; the result is its length.
inline int copyText(void* pos, const char* text) {
    if (text == nullptr) return 0;
    const size_t n = std::strlen(text);
    std::memcpy(pos, text, n);
    return static_cast<int>(n);
}
// Copies the text's bytes without its terminator; the result is `count`.
inline int copyText(void* pos, const char* text, int count) {
    if (text != nullptr) std::memcpy(pos, text, std::strlen(text));
    return count;
}

// Reverses the byte order of a 32-bit value.
inline uint32_t swap32(uint32_t v) {
    return ((v & 0xFFu) << 24) | ((v & 0xFF00u) << 8) | ((v >> 8) & 0xFF00u) | (v >> 24);
}

// Stores a text into a field of `width` bytes: at most width-1 characters,
// the rest of the field zero, the last byte always a terminator.
inline void putText(void* field, size_t width, const char* text) {
    if (width == 0) return;
    std::memset(field, 0, width);
    if (text == nullptr) return;
    size_t n = 0;
    while (n + 1 < width && text[n] != '\0') ++n;
    std::memcpy(field, text, n);
}

// Reads a text field: the characters up to its first NUL, or the whole width
// when it holds none. `out` has room for at least width+1 bytes.
inline int getText(char* out, const void* field, size_t width) {
    const char* f = static_cast<const char*>(field);
    size_t n = 0;
    while (n < width && f[n] != '\0') ++n;
    std::memcpy(out, f, n);
    out[n] = '\0';
    return static_cast<int>(n);
}

// Writes size and id into a head at `pos`.
inline void writeHead(void* pos, int size, int id) {
    unsigned char* p = static_cast<unsigned char*>(pos);
    write16(p, size);
    write16(p + 2, id);
}
inline int headSize(const void* record) {
    return readU16(record);
}
inline int headId(const void* record) {
    return readU16(static_cast<const unsigned char*>(record) + 2);
}

}  // namespace msgfield
