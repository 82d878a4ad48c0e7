// Alliance records kept by the alliance controller. Packed wire layouts.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// The player's own alliance (id 1557). Bytes without a name are carried as received.
struct MSG_RESP_CONSORTIAMYSELF {
    MsgHead head;
    int64_t consortiaId;  // -1 = in no alliance
    uint8_t carried12[8];
    int64_t figure20;
    char name[32];
    char notice[256];
    char proclaim[256];
    uint8_t carried572[32];
    int64_t pirateChooserGuid;
    uint8_t carried612[4];
    int32_t wealth;
    int32_t figure620;
    uint8_t memberCount;
    uint8_t memberCapacity;
    uint8_t badge;
    uint8_t level;
    uint8_t starsHeld;
    uint8_t starCapacity;
    int32_t points;
    int32_t upgradeTimeLeft;
    uint8_t carried638[2];
    uint8_t pirateChallenges;
    char pirateMemberName[32];
    int64_t pirateGalaxyId;
    int64_t pirateMemberGuid;
    uint8_t carried689[4];
    int32_t productionBonus;  // percent
    uint8_t mailsLeft;        // alliance mails left today
    uint8_t joinType;
    int32_t joinLimit;
    uint8_t carried703[8];

    MSG_RESP_CONSORTIAMYSELF() { initRequest(*this, 1557); }
};
static_assert(sizeof(MSG_RESP_CONSORTIAMYSELF) == 711, "MSG_RESP_CONSORTIAMYSELF");

// One alliance member.
struct MSG_RESP_CONSORTIAMEMBER_TEMP {
    char name[32];
    uint8_t carried32[8];
    int32_t offlineSeconds;
    int32_t contribution;
    int64_t guid;
    uint8_t level;
    uint8_t online;
    uint8_t carried58[7];
};
static_assert(sizeof(MSG_RESP_CONSORTIAMEMBER_TEMP) == 65, "MSG_RESP_CONSORTIAMEMBER_TEMP");

// One join request.
struct MSG_RESP_CONSORTIAAUTHUSER_TEMP {
    char name[40];
    int32_t figure40;
    int64_t applicantGuid;
    int32_t level;
    uint8_t carried56[4];
    uint8_t headPortrait;
    char text[256];
};
static_assert(sizeof(MSG_RESP_CONSORTIAAUTHUSER_TEMP) == 317, "MSG_RESP_CONSORTIAAUTHUSER_TEMP");

// One resource star of the alliance under attack (id 1959).
struct MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO {
    MsgHead head;
    int32_t starKey;
    uint8_t carried8[38];
};
static_assert(sizeof(MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO) == 46,
              "MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO");

#pragma pack(pop)
