// Mail records kept by the friends and mail controller. Packed wire layouts.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// One attachment slot of a mail.
struct MSG_RESP_READEMAIL_TEMP {
    int64_t itemId;  // props id (low 32 bits) or ship model id, by the mail's kind
    int32_t count;
    int16_t shortCount;  // the count when `count` is 0
    int16_t slotId;      // the goods value: the ship body id of ship goods
};
static_assert(sizeof(MSG_RESP_READEMAIL_TEMP) == 16, "MSG_RESP_READEMAIL_TEMP");

// One mail header of a mail-list page.
struct MSG_RESP_EMAILINFO_TEMP {
    static constexpr int kMaxSlots = 10;

    char senderAccount[32];  // empty for a system mail
    char senderName[32];
    int64_t sendTime;  // seconds since the epoch
    uint8_t carried72[8];
    int64_t senderGuid;
    int64_t mailId;
    uint8_t carried96[8];
    uint8_t kind;      // 1, 7 battle report; 2 items; 3 ships; 6 not kept; 8-11 fleet-destroyed notices
    uint8_t readFlag;  // 1 = read
    uint8_t carried106;
    uint8_t module;  // text module of a system mail whose kind has no text of its own
    int32_t attachLeft;  // attachments still to take
    int32_t senderHeadId;
    int64_t allianceId;  // sender's alliance; 0 or less for none
    char allianceName[32];
    int32_t allianceFlag;
    uint8_t carried160;
    MSG_RESP_READEMAIL_TEMP slots[kMaxSlots];
    uint8_t reportSide;  // 1 attack, 2 defence
};
static_assert(sizeof(MSG_RESP_EMAILINFO_TEMP) == 322, "MSG_RESP_EMAILINFO_TEMP");

// One page of the mail list (id 1609): the head, then `count` entries.
struct MSG_RESP_EMAILINFO {
    static constexpr int kMaxEntries = 9;

    MsgHead head;
    int16_t count;
    int16_t total;
    int32_t filter;  // -1 for the unfiltered list
    // MSG_RESP_EMAILINFO_TEMP entries follow.

    MSG_RESP_EMAILINFO() { initRequest(*this, 1609); }
};
static_assert(sizeof(MSG_RESP_EMAILINFO) == 12, "MSG_RESP_EMAILINFO");

// A mail body (id 1612).
struct MSG_RESP_READEMAIL {
    static constexpr int kMaxSlots = 10;

    MsgHead head;
    int64_t mailId;
    int32_t attachCount;  // 0 to 10
    char text[256];
    MSG_RESP_READEMAIL_TEMP slots[kMaxSlots];

    MSG_RESP_READEMAIL() { initRequest(*this, 1612); }
};
static_assert(sizeof(MSG_RESP_READEMAIL) == 432, "MSG_RESP_READEMAIL");

// Attachments taken (id 1614).
struct MSG_RESP_EMAILGOODS {
    MsgHead head;
    int64_t mailId;
    int32_t slotId;  // -1 = every slot

    MSG_RESP_EMAILGOODS() { initRequest(*this, 1614); }
};
static_assert(sizeof(MSG_RESP_EMAILGOODS) == 16, "MSG_RESP_EMAILGOODS");

#pragma pack(pop)
