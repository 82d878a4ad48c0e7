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
    uint8_t online;  // 1 = online
    uint8_t carried81;
    uint8_t headId;
    uint8_t carried83[11];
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

// Add-friend result (id 1602).
struct MSG_RESP_ADDFRIEND {
    MsgHead head;
    int32_t result;

    MSG_RESP_ADDFRIEND() { initRequest(*this, 1602); }
};
static_assert(sizeof(MSG_RESP_ADDFRIEND) == 8, "MSG_RESP_ADDFRIEND");

// A friend was removed (id 1604).
struct MSG_RESP_DELFRIEND {
    MsgHead head;
    int64_t guid;

    MSG_RESP_DELFRIEND() { initRequest(*this, 1604); }
};
static_assert(sizeof(MSG_RESP_DELFRIEND) == 12, "MSG_RESP_DELFRIEND");

// A friend's state (id 1616).
struct MSG_RESP_FRIENDINFO {
    MsgHead head;
    int64_t guid;
    uint8_t carried12[24];
    int32_t fighting;  // 1 = the friend is fighting
    uint8_t carried40[4];

    MSG_RESP_FRIENDINFO() { initRequest(*this, 1616); }
};
static_assert(sizeof(MSG_RESP_FRIENDINFO) == 44, "MSG_RESP_FRIENDINFO");

// One pending friend request (id 1619).
struct MSG_RESP_ADDFRIENDAUTH {
    MsgHead head;
    int32_t headId;
    int64_t guid;
    int64_t reserved16;
    char name[32];
    int64_t reserved56;
    int32_t level;
    int32_t reserved68;
    uint8_t announce;  // nonzero: show the arrival toast

    MSG_RESP_ADDFRIENDAUTH() { initRequest(*this, 1619); }
};
static_assert(sizeof(MSG_RESP_ADDFRIENDAUTH) == 73, "MSG_RESP_ADDFRIENDAUTH");

// The other player accepted a friend request (id 1621): only the name is read.
struct MSG_RESP_FRIENDPASSAUTH {
    MsgHead head;
    uint8_t carried4[16];
    char name[32];

    MSG_RESP_FRIENDPASSAUTH() { initRequest(*this, 1621); }
};
static_assert(sizeof(MSG_RESP_FRIENDPASSAUTH) == 52, "MSG_RESP_FRIENDPASSAUTH");

// Another player's profile (id 1624).
struct MSG_RESP_USERINFO {
    MsgHead head;
    int64_t guid;
    uint8_t carried12[8];
    char name[32];
    char allianceName[32];
    int32_t value84;  // shown plus one; -1 shows "--"
    uint8_t carried88[8];
    int64_t peaceEnd;  // server time the player's protection ends
    int64_t secondId;
    uint8_t counter112;
    uint8_t counter113;
    uint8_t levelMinusOne;
    uint8_t rankLevel;
    int32_t value116;
    int64_t allianceId;
    uint8_t carried128[40];
    uint8_t headId;
    uint8_t carried169;
    int32_t offlineSeconds;  // 0 = online
    uint8_t carried174[5];
    int32_t value179;
    uint8_t allianceFlag;

    MSG_RESP_USERINFO() { initRequest(*this, 1624); }
};
static_assert(sizeof(MSG_RESP_USERINFO) == 184, "MSG_RESP_USERINFO");

// One suggested player of a search answer.
struct SearchPlayerInfo {
    char name[32];
    int32_t headId;
    int32_t level;
    uint8_t carried40[4];
    int64_t guid;
};
static_assert(sizeof(SearchPlayerInfo) == 52, "SearchPlayerInfo");

// Players found or suggested (id 1630): a count, then that many entries.
struct MSG_RESP_SOCIAL_SERACH_PLAYER {
    MsgHead head;
    int32_t count;
    // SearchPlayerInfo entries follow, as many as the length holds.

    MSG_RESP_SOCIAL_SERACH_PLAYER() { initRequest(*this, 1630); }
};
static_assert(sizeof(MSG_RESP_SOCIAL_SERACH_PLAYER) == 8, "MSG_RESP_SOCIAL_SERACH_PLAYER");

#pragma pack(pop)

#include <string>

// A friend from the social network the host reports.
struct FaceBookFriendInfo {
    std::string socialId;
    std::string unused;
    std::string accountId;
    std::string name;
    int flag = 0;
};
