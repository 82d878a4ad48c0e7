// Payloads of client messages about accounts (posted through
// PlayerInfoCtrl::SendClientMessage). Packed, little-endian, zero-filled by
// the constructor.
#pragma once

#include <cstdint>
#include <cstring>

#pragma pack(push, 1)

// Client message 2642: the result of an account change.
struct CLIENT_ACCOUNT_CHANGE_RESULT {
    int32_t result;  // 1 success, 0 failure, -1 cancelled by the player
    int32_t zero;
    uint64_t accountId;
    char name[32];        // terminated
    char accessKey[128];  // terminated

    CLIENT_ACCOUNT_CHANGE_RESULT() { std::memset(this, 0, sizeof(*this)); }
};
static_assert(sizeof(CLIENT_ACCOUNT_CHANGE_RESULT) == 176, "CLIENT_ACCOUNT_CHANGE_RESULT");

// Client message 2639: the result of binding the account.
struct CLIENT_ACCOUNT_BIND_RESULT {
    char failure[256];  // the service's text, terminated
    int32_t success;    // 1 bound, else 0

    CLIENT_ACCOUNT_BIND_RESULT() { std::memset(this, 0, sizeof(*this)); }
};
static_assert(sizeof(CLIENT_ACCOUNT_BIND_RESULT) == 260, "CLIENT_ACCOUNT_BIND_RESULT");

#pragma pack(pop)

// Copies at most size - 1 bytes and always terminates.
inline void copyBoundedText(char* dest, size_t size, const char* text) {
    if (size == 0) return;
    size_t n = text ? std::strlen(text) : 0;
    if (n > size - 1) n = size - 1;
    if (n > 0) std::memcpy(dest, text, n);
    dest[n] = '\0';
}
