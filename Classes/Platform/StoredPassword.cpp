/*
 * Turns a password into a text that can be stored, and back again. Protecting draws a fresh nonce,
 * XORs the plain bytes with a keystream made from key and nonce, and appends a tag over nonce and
 * cipher text; revealing cuts the bytes at the same sizes, checks the tag and only then deciphers.
 * Keystream inputs start with "enc" and tag inputs with "mac", so one key can serve both without
 * two inputs ever being equal. The calls without a key argument fetch it from PlatformImpl, and
 * nothing is kept between calls.
 */
#include "Platform/StoredPassword.h"

#include <cstdint>
#include <cstring>
#include <random>

#include "Platform/PlatformImpl.h"

namespace {

const uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie in 1 to 31, since shifting by 32 is undefined; the callers pass constants from 2 to
// 25.
uint32_t rotr(uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

void compress(uint32_t state[8], const unsigned char block[64]) {
    uint32_t w[64];
    // Words are read high byte first whatever the host's byte order: 01 02 03 04 becomes
    // 0x01020304.
    for (int i = 0; i < 16; ++i)
        w[i] = (uint32_t(block[i * 4]) << 24) | (uint32_t(block[i * 4 + 1]) << 16) |
               (uint32_t(block[i * 4 + 2]) << 8) | uint32_t(block[i * 4 + 3]);
    // Each word needs those 2, 7, 15 and 16 places before it, so the expansion must run upwards.
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t t1 =
            h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
        const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The order matters: each variable takes its neighbour's old value before that neighbour
        // is overwritten, with t1 and t2 already computed.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Added, not assigned, so the result carries the blocks before this one.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

std::string toHex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, because a signed byte above 0x7f would give a negative index into digits.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An odd length leaves bytes untouched, while a bad digit leaves them partly filled, so use them
// only after true.
bool fromHex(const std::string& text, std::string& bytes) {
    if (text.size() % 2 != 0) return false;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = hexDigit(text[i]);
        const int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes += static_cast<char>((hi << 4) | lo);
    }
    return true;
}

std::string keystream(const std::string& key, const std::string& nonce, size_t length) {
    std::string out;
    // Each round yields 32 bytes: a length of 40 takes counters 0 and 1 and is then cut to 40, a
    // length of 0 takes none.
    for (uint32_t counter = 0; out.size() < length; ++counter) {
        std::string block = "enc" + nonce;
        for (int s = 24; s >= 0; s -= 8) block += static_cast<char>((counter >> s) & 0xff);
        out += StoredPassword::hmacSha256(key, block);
    }
    out.resize(length);
    return out;
}

std::string tagOf(const std::string& key, const std::string& nonce, const std::string& cipher) {
    return StoredPassword::hmacSha256(key, "mac" + nonce + cipher).substr(0, StoredPassword::kTagBytes);
}

// Gathers the differences instead of stopping at the first, so the loop's length does not depend
// on where the tags differ.
bool sameBytes(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

std::string StoredPassword::sha256(const std::string& data) {
    uint32_t state[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string padded = data;
    // Padding fills whole 64-byte blocks: 3 bytes get 0x80, 52 zeros and the 8 length bytes,
    // making 64; 60 bytes no longer fit and grow to 128.
    padded += static_cast<char>(0x80);
    while (padded.size() % 64 != 56) padded += '\0';
    // Counts the data before padding, so it must not use padded.size().
    const uint64_t bits = static_cast<uint64_t>(data.size()) * 8;
    for (int s = 56; s >= 0; s -= 8) padded += static_cast<char>((bits >> s) & 0xff);
    for (size_t i = 0; i < padded.size(); i += 64)
        compress(state, reinterpret_cast<const unsigned char*>(padded.data() + i));
    std::string out;
    for (uint32_t v : state)
        for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xff);
    return out;
}

std::string StoredPassword::hmacSha256(const std::string& key, const std::string& data) {
    // A key above 64 bytes is replaced by its 32-byte digest; either way zeros then fill it to the
    // 64-byte block.
    std::string k = key.size() > 64 ? sha256(key) : key;
    k.resize(64, '\0');
    std::string inner(64, '\0'), outer(64, '\0');
    for (size_t i = 0; i < 64; ++i) {
        inner[i] = static_cast<char>(k[i] ^ 0x36);
        outer[i] = static_cast<char>(k[i] ^ 0x5c);
    }
    return sha256(outer + sha256(inner + data));
}

bool StoredPassword::protectWithKey(const std::string& key, const std::string& plain, std::string& stored) {
    if (key.empty()) return false;
    std::random_device device;
    std::string nonce;
    // Each draw gives up to four bytes, so the 16-byte nonce takes four draws.
    while (nonce.size() < kNonceBytes) {
        const unsigned v = device();
        for (int s = 0; s < 32 && nonce.size() < kNonceBytes; s += 8)
            nonce += static_cast<char>((v >> s) & 0xff);
    }
    const std::string stream = keystream(key, nonce, plain.size());
    std::string cipher(plain.size(), '\0');
    for (size_t i = 0; i < plain.size(); ++i) cipher[i] = static_cast<char>(plain[i] ^ stream[i]);
    stored = std::string(kPrefix) + toHex(nonce + cipher + tagOf(key, nonce, cipher));
    return true;
}

bool StoredPassword::revealWithKey(const std::string& key, const std::string& stored, std::string& plain) {
    plain.clear();
    const size_t prefix = std::strlen(kPrefix);
    if (key.empty() || stored.compare(0, prefix, kPrefix) != 0) return false;
    std::string bytes;
    // This size check must come before the cuts below, whose unsigned subtraction would wrap on
    // shorter input.
    if (!fromHex(stored.substr(prefix), bytes) || bytes.size() < kNonceBytes + kTagBytes) return false;
    const std::string nonce = bytes.substr(0, kNonceBytes);
    const std::string cipher = bytes.substr(kNonceBytes, bytes.size() - kNonceBytes - kTagBytes);
    const std::string tag = bytes.substr(bytes.size() - kTagBytes);
    // Checked before anything is deciphered, so on a mismatch plain is still empty.
    if (!sameBytes(tag, tagOf(key, nonce, cipher))) return false;
    const std::string stream = keystream(key, nonce, cipher.size());
    plain.resize(cipher.size());
    for (size_t i = 0; i < cipher.size(); ++i) plain[i] = static_cast<char>(cipher[i] ^ stream[i]);
    return true;
}

bool StoredPassword::protect(const std::string& plain, std::string& stored) {
    return protectWithKey(PlatformImpl::getPasswordKey(), plain, stored);
}

bool StoredPassword::reveal(const std::string& stored, std::string& plain) {
    return revealWithKey(PlatformImpl::getPasswordKey(), stored, plain);
}
