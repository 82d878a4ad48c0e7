// Friend records kept by the friends and mail controller. Packed wire layouts.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// One friend of a friend-list page.
struct FriendChatUserInfo {
    char name[32];
    char text[32];
    int64_t secondId;
    int64_t guid;
    uint8_t online;
    uint8_t carried81[13];
};
static_assert(sizeof(FriendChatUserInfo) == 94, "FriendChatUserInfo");

// One friend-list page (id 1606), room for 9 entries.
struct MSG_RESP_FRIENDLIST {
    MsgHead head;
    int8_t count;  // 0 to 9
    int8_t listState;
    uint8_t reserved[4];
    int16_t totalFriends;
    FriendChatUserInfo entries[9];

    MSG_RESP_FRIENDLIST() { initRequest(*this, 1606); }
};
static_assert(sizeof(MSG_RESP_FRIENDLIST) == 858, "MSG_RESP_FRIENDLIST");

// Friend levels (id 1618), kept whole.
struct MSG_RESP_FRIENDLEVEL {
    MsgHead head;
    uint8_t carried[904];

    MSG_RESP_FRIENDLEVEL() { initRequest(*this, 1618); }
};
static_assert(sizeof(MSG_RESP_FRIENDLEVEL) == 908, "MSG_RESP_FRIENDLEVEL");

#pragma pack(pop)
