#include "Common/Helpers/Utf8Sequence.h"

#include <cstdint>
#include <cstring>

namespace {

const char* const kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length a lead byte asks for; 0 for a byte that leads nothing.
size_t wantedLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The second byte's range after a lead (no overlong forms, surrogates or
// code points above U+10FFFF).
bool secondFits(unsigned char lead, unsigned char second) {
    if (!isContinuation(second)) return false;
    if (lead == 0xE0) return second >= 0xA0;
    if (lead == 0xED) return second <= 0x9F;
    if (lead == 0xF0) return second >= 0x90;
    if (lead == 0xF4) return second <= 0x8F;
    return true;
}

// Bytes of the valid sequence at p[i]; 0 when there is none. `incomplete`
// is set when the bytes up to the end are the start of a valid sequence.
size_t validLength(const unsigned char* p, size_t n, size_t i, bool* incomplete) {
    *incomplete = false;
    const size_t len = wantedLength(p[i]);
    if (len <= 1) return len;
    const size_t have = std::min(len, n - i);
    for (size_t k = 1; k < have; ++k) {
        const bool fits = k == 1 ? secondFits(p[i], p[i + 1]) : isContinuation(p[i + k]);
        if (!fits) return 0;
    }
    if (have < len) {
        *incomplete = true;
        return 0;
    }
    return len;
}

}  // namespace

bool makeValidUtf8(std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    bool incomplete = false;
    size_t i = 0;
    // ASCII eight bytes at a time, the rest a sequence at a time.
    for (uint64_t word = 0; i + 8 <= n; i += 8) {
        std::memcpy(&word, p + i, 8);
        if ((word & 0x8080808080808080ull) != 0) break;
    }
    while (i < n) {
        const size_t len = validLength(p, n, i, &incomplete);
        if (len == 0) break;
        i += len;
    }
    if (i == n) return false;
    std::string out(text, 0, i);
    while (i < n) {
        const size_t len = validLength(p, n, i, &incomplete);
        if (len > 0) {
            out.append(text, i, len);
            i += len;
        } else if (incomplete) {
            break;
        } else {
            out += kReplacement;
            ++i;
        }
    }
    text.swap(out);
    return true;
}

std::string utf8FieldText(const char* field, size_t width) {
    if (field == nullptr) return std::string();
    const auto* p = reinterpret_cast<const unsigned char*>(field);
    size_t n = 0;
    while (n < width && p[n] != 0) ++n;
    std::string out;
    out.reserve(n);
    bool incomplete = false;
    for (size_t i = 0; i < n;) {
        const size_t len = validLength(p, n, i, &incomplete);
        if (len > 0) {
            out.append(field + i, len);
            i += len;
        } else if (incomplete) {
            out += kReplacement;  // cut at the field's end
            break;
        } else {
            out += kReplacement;
            ++i;
        }
    }
    return out;
}
