// The protected form of the stored own-account password ("Password" in the
// user defaults): "v1:" followed by hexadecimal nonce (16 bytes), cipher text
// and tag (16 bytes). The cipher is a keystream of HMAC-SHA256 blocks over
// the nonce and a counter, the tag an HMAC-SHA256 over nonce and cipher text,
// both keyed by the key the platform's key provider gives
// (PlatformImpl::getPasswordKey: the host's key store). Without a key nothing
// is protected or revealed. Neither form is ever logged. Any thread.
#pragma once

#include <string>

class StoredPassword {
public:
    static constexpr const char* kPrefix = "v1:";
    static constexpr size_t kNonceBytes = 16;
    static constexpr size_t kTagBytes = 16;

    // False (out untouched) when the platform has no key.
    static bool protect(const std::string& plain, std::string& stored);
    // False (out cleared) for an empty, foreign, altered or unkeyed form.
    static bool reveal(const std::string& stored, std::string& plain);

    // With an explicit key (the forms above ask the platform for it).
    static bool protectWithKey(const std::string& key, const std::string& plain, std::string& stored);
    static bool revealWithKey(const std::string& key, const std::string& stored, std::string& plain);

    // SHA-256 and HMAC-SHA256 (32-byte digests as raw bytes).
    static std::string sha256(const std::string& data);
    static std::string hmacSha256(const std::string& key, const std::string& data);
};
