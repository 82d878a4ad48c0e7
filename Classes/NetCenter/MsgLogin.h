// Login, heartbeat and close records sent by the client. Packed wire layouts
// in field order; the constructor zeroes the record and writes its size and id.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// Login-server information request.
struct MSG_REQUEST_LOGININFO {
    MsgHead head;
    uint64_t accountId;
    char sessionKey[128];  // whole field, or all zero
    int32_t zero;

    MSG_REQUEST_LOGININFO() { initRequest(*this, 1914); }
};
static_assert(sizeof(MSG_REQUEST_LOGININFO) == 144, "MSG_REQUEST_LOGININFO");

// Login to the login server.
struct MSG_CLIENT_LOGINTOL {
    MsgHead head;
    uint64_t accountId;
    char sessionKey[128];
    int32_t gameServerId;
    int32_t registerFlag;
    char registerName[32];  // terminated

    MSG_CLIENT_LOGINTOL() { initRequest(*this, 502); }
};
static_assert(sizeof(MSG_CLIENT_LOGINTOL) == 180, "MSG_CLIENT_LOGINTOL");

// Login to the game server.
struct MSG_CLIENT_LOGINTOG {
    MsgHead head;
    uint64_t accountId;
    char checkOutText[25];  // whole field
    char sessionKey[128];
    char registerName[32];  // terminated
    int8_t registerFlag;
    int8_t zero;

    MSG_CLIENT_LOGINTOG() { initRequest(*this, 503); }
};
static_assert(sizeof(MSG_CLIENT_LOGINTOG) == 199, "MSG_CLIENT_LOGINTOG");

// Close notice; built for id 1019, sent by nothing.
struct MSG_GAME_CLOSECLIENT {
    MsgHead head;

    MSG_GAME_CLOSECLIENT() { initRequest(*this, 1019); }
};
static_assert(sizeof(MSG_GAME_CLOSECLIENT) == 4, "MSG_GAME_CLOSECLIENT");

// Heartbeat.
struct MSG_GAME_CLIENTACTIVE {
    MsgHead head;

    MSG_GAME_CLIENTACTIVE() { initRequest(*this, 6205); }
};
static_assert(sizeof(MSG_GAME_CLIENTACTIVE) == 4, "MSG_GAME_CLIENTACTIVE");

#pragma pack(pop)
