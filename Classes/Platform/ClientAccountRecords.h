// Payloads of the client messages the host's account results post: 2639
// (bind result) and 2642 (sign-in during an account change). Device byte
// order; zero-filled before use.
#pragma once

#include <cstdint>

#pragma pack(push, 1)

struct CLIENT_ACCOUNT_BIND_RESULT {
    char errorString[256];  // empty on success
    int32_t success;        // 1 when the result code was 0
};
static_assert(sizeof(CLIENT_ACCOUNT_BIND_RESULT) == 260, "bind result is 260 bytes");

struct CLIENT_ACCOUNT_CHANGE_RESULT {
    int32_t result;  // 1 success; -1 cancelled by the user; 0 other failure
    int32_t reserved;
    uint64_t accountId;
    char name[32];    // at most 31 bytes
    char token[128];  // at most 127 bytes
};
static_assert(sizeof(CLIENT_ACCOUNT_CHANGE_RESULT) == 176, "account change result is 176 bytes");

#pragma pack(pop)
