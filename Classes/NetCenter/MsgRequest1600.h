// Chat, friend, mail, player look-up and alliance-list requests (ids 1600 to 1699).
// Packed wire layouts in field order; the constructor zeroes the record and
// writes its size and id.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// Social traffic is covered here: chat, friends, mail, player look-up and some alliance messages.
// The chat record stands apart, as it also comes back from the server when relayed, and some of
// its fields start at -1 instead of zero. The other records follow the plain pattern in which the
// constructor clears everything and the caller fills in what the request needs. Texts are
// fixed-width blocks, so a message keeps its length whatever is typed, and copying has to respect
// the block size.
struct MSG_CHAT_MESSAGE {
    MsgHead head;
    int64_t senderQelId;
    int64_t receiverQelId;  // whisper only
    int64_t senderGuid;     // filled by the server when relaying
    int64_t receiverGuid;   // whisper only
    // The starting value -1 lies outside the valid channels, so the sender has to choose one
    // before the message makes sense.
    int16_t channel;        // 0 to 4, 3 = whisper
    // Unlike linkId, this stays at 0 after construction, which already means no linked item.
    int16_t linkKind;       // kind of the linked item, 0 for none
    int32_t linkId;         // -1 for none
    int64_t extraValue;
    // Holds 63 bytes of text plus the terminator. The same applies to receiverName, while text has
    // room for 255.
    char senderName[64];    // terminated
    char receiverName[64];  // terminated
    char text[256];         // terminated

    // Channel, linked item id and extra value start at -1.
    MSG_CHAT_MESSAGE() {
        // Has to run first: it zeroes the whole record, so the -1 values below would be lost if
        // they were written before it.
        initRequest(*this, 1600);
        channel = -1;
        linkId = -1;
        extraValue = -1;
    }
};
static_assert(sizeof(MSG_CHAT_MESSAGE) == 436, "MSG_CHAT_MESSAGE");

struct MSG_REQUEST_ADDFRIEND {
    MsgHead head;
    int64_t guid;

    MSG_REQUEST_ADDFRIEND() { initRequest(*this, 1601); }
};
static_assert(sizeof(MSG_REQUEST_ADDFRIEND) == 12, "MSG_REQUEST_ADDFRIEND");

// Two 64-bit ids of different kinds, with friendGuid at offset 4 and qelId at 12. The compiler
// cannot catch a swap.
struct MSG_REQUEST_DELFRIEND {
    MsgHead head;
    int64_t friendGuid;
    int64_t qelId;

    MSG_REQUEST_DELFRIEND() { initRequest(*this, 1603); }
};
static_assert(sizeof(MSG_REQUEST_DELFRIEND) == 20, "MSG_REQUEST_DELFRIEND");

struct MSG_REQUEST_FRIENDLIST {
    MsgHead head;
    int32_t page;
    int32_t listKind;
    int32_t value3;

    MSG_REQUEST_FRIENDLIST() { initRequest(*this, 1605); }
};
static_assert(sizeof(MSG_REQUEST_FRIENDLIST) == 16, "MSG_REQUEST_FRIENDLIST");

// The size is 4 + 8 + 32 + 256 = 300. Since the texts start zeroed, copying up to 31 bytes of
// title and 255 of body leaves both terminated.
struct MSG_REQUEST_SENDEMAIL {
    MsgHead head;
    int64_t receiverGuid;
    char title[32];
    char body[256];

    MSG_REQUEST_SENDEMAIL() { initRequest(*this, 1607); }
};
static_assert(sizeof(MSG_REQUEST_SENDEMAIL) == 300, "MSG_REQUEST_SENDEMAIL");

// The two filter bytes end the record at 4 + 4 + 1 + 1 = 10. Without packing, it would be rounded
// up to 12.
struct MSG_REQUEST_EMAILINFO {
    MsgHead head;
    int32_t page;
    uint8_t mailKind;
    uint8_t filter2;

    MSG_REQUEST_EMAILINFO() { initRequest(*this, 1608); }
};
static_assert(sizeof(MSG_REQUEST_EMAILINFO) == 10, "MSG_REQUEST_EMAILINFO");

struct MSG_REQUEST_DELETEEMAIL {
    MsgHead head;
    int64_t mailId;

    MSG_REQUEST_DELETEEMAIL() { initRequest(*this, 1610); }
};
static_assert(sizeof(MSG_REQUEST_DELETEEMAIL) == 12, "MSG_REQUEST_DELETEEMAIL");

struct MSG_REQUEST_READEMAIL {
    MsgHead head;
    int64_t mailId;
    int32_t value2;

    MSG_REQUEST_READEMAIL() { initRequest(*this, 1611); }
};
static_assert(sizeof(MSG_REQUEST_READEMAIL) == 16, "MSG_REQUEST_READEMAIL");

// Has the same shape as the read request, a mail id and a 32-bit field, so only the header id
// separates the two.
struct MSG_REQUEST_EMAILGOODS {
    MsgHead head;
    int64_t mailId;
    // Zero until set, so an untouched field reads as index 0 rather than as no choice.
    int32_t attachIndex;

    MSG_REQUEST_EMAILGOODS() { initRequest(*this, 1613); }
};
static_assert(sizeof(MSG_REQUEST_EMAILGOODS) == 16, "MSG_REQUEST_EMAILGOODS");

struct MSG_REQUEST_FRIENDINFO {
    MsgHead head;
    int64_t id1;
    int64_t id2;

    MSG_REQUEST_FRIENDINFO() { initRequest(*this, 1615); }
};
static_assert(sizeof(MSG_REQUEST_FRIENDINFO) == 20, "MSG_REQUEST_FRIENDINFO");

// One request asks about up to 100 players. The array is always sent whole, so the size is 4 + 4 +
// 100 * 8 = 808 even for a single id.
struct MSG_REQUEST_FRIENDLEVEL {
    MsgHead head;
    // Must match the number of entries the caller has written, at most 100. The rest of playerIds
    // stays 0.
    int32_t idCount;
    int64_t playerIds[100];

    MSG_REQUEST_FRIENDLEVEL() { initRequest(*this, 1617); }
};
static_assert(sizeof(MSG_REQUEST_FRIENDLEVEL) == 808, "MSG_REQUEST_FRIENDLEVEL");

struct MSG_REQUEST_FRIENDPASSAUTH {
    MsgHead head;
    int64_t guid;
    int32_t answer;

    MSG_REQUEST_FRIENDPASSAUTH() { initRequest(*this, 1620); }
};
static_assert(sizeof(MSG_REQUEST_FRIENDPASSAUTH) == 16, "MSG_REQUEST_FRIENDPASSAUTH");

// Offers several ways to name a player, and the fields a caller does not use stay zero. The
// offsets are 4 for guid, 12 for galaxyId, 20 for value3, 24 for value4 and 32 for name, which
// ends at 64.
struct MSG_REQUEST_USERINFO {
    MsgHead head;
    int64_t guid;
    int64_t galaxyId;
    int32_t value3;
    int64_t value4;
    char name[32];

    MSG_REQUEST_USERINFO() { initRequest(*this, 1623); }
};
static_assert(sizeof(MSG_REQUEST_USERINFO) == 64, "MSG_REQUEST_USERINFO");

// Identical in layout to MSG_REQUEST_FRIENDINFO but sent under id 1625 instead of 1615.
struct MSG_REQUEST_LOOKUPUSERINFO {
    MsgHead head;
    int64_t id1;
    int64_t id2;

    MSG_REQUEST_LOOKUPUSERINFO() { initRequest(*this, 1625); }
};
static_assert(sizeof(MSG_REQUEST_LOOKUPUSERINFO) == 20, "MSG_REQUEST_LOOKUPUSERINFO");

// The leading kind byte puts qelId at offset 5 and searchText at 13, so the total is 4 + 1 + 8 +
// 32 = 45.
struct MSG_REQUEST_SEARCH_PLAYER {
    MsgHead head;
    uint8_t searchKind;
    int64_t qelId;
    char searchText[32];

    MSG_REQUEST_SEARCH_PLAYER() { initRequest(*this, 1629); }
};
static_assert(sizeof(MSG_REQUEST_SEARCH_PLAYER) == 45, "MSG_REQUEST_SEARCH_PLAYER");

struct MSG_REQUEST_ADDFRIENDAUTH {
    MsgHead head;

    MSG_REQUEST_ADDFRIENDAUTH() { initRequest(*this, 1632); }
};
static_assert(sizeof(MSG_REQUEST_ADDFRIENDAUTH) == 4, "MSG_REQUEST_ADDFRIENDAUTH");

struct MSG_REQUEST_FRIEND_INTRODUCE {
    MsgHead head;

    MSG_REQUEST_FRIEND_INTRODUCE() { initRequest(*this, 1633); }
};
static_assert(sizeof(MSG_REQUEST_FRIEND_INTRODUCE) == 4, "MSG_REQUEST_FRIEND_INTRODUCE");

struct MSG_REQUEST_LOOTMESSAGE {
    MsgHead head;
    uint8_t lootKind;

    MSG_REQUEST_LOOTMESSAGE() { initRequest(*this, 1642); }
};
static_assert(sizeof(MSG_REQUEST_LOOTMESSAGE) == 5, "MSG_REQUEST_LOOTMESSAGE");

// The trailing zero block plays the same part as the reserved bytes of other alliance requests: it
// is cleared on construction and still counts in the size, 4 + 8 + 4 + 8 = 24.
struct MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER {
    MsgHead head;
    int64_t value1;
    int32_t value2;
    uint8_t zero[8];

    MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER() { initRequest(*this, 1650); }
};
static_assert(sizeof(MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER) == 24, "MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER");

struct MSG_REQUEST_CONSORTIAPIRATE {
    MsgHead head;
    int64_t memberId;
    int32_t option;
    uint8_t zero[8];

    MSG_REQUEST_CONSORTIAPIRATE() { initRequest(*this, 1652); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAPIRATE) == 24, "MSG_REQUEST_CONSORTIAPIRATE");

struct MSG_REQUEST_CONSORTIAPIRATECHOOSE {
    MsgHead head;
    int64_t memberId;
    uint8_t zero[8];

    MSG_REQUEST_CONSORTIAPIRATECHOOSE() { initRequest(*this, 1654); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAPIRATECHOOSE) == 20, "MSG_REQUEST_CONSORTIAPIRATECHOOSE");

struct MSG_REQUEST_CONSORTIA_RECOMMENDATION {
    MsgHead head;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIA_RECOMMENDATION() { initRequest(*this, 1660); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIA_RECOMMENDATION) == 12, "MSG_REQUEST_CONSORTIA_RECOMMENDATION");

// The name block is 40 bytes here, against 32 in the create request, so a buffer size or copy
// limit should not be shared between them.
struct MSG_REQUEST_SEARCH_CONSORTIA {
    MsgHead head;
    char consortiaName[40];

    MSG_REQUEST_SEARCH_CONSORTIA() { initRequest(*this, 1662); }
};
static_assert(sizeof(MSG_REQUEST_SEARCH_CONSORTIA) == 44, "MSG_REQUEST_SEARCH_CONSORTIA");

// A text block and nothing else, 4 + 264 = 268 bytes. No recipient field exists in the record.
struct MSG_REQUEST_SEND_CONSORTIA_MAIL {
    MsgHead head;
    char text[264];

    MSG_REQUEST_SEND_CONSORTIA_MAIL() { initRequest(*this, 1664); }
};
static_assert(sizeof(MSG_REQUEST_SEND_CONSORTIA_MAIL) == 268, "MSG_REQUEST_SEND_CONSORTIA_MAIL");

#pragma pack(pop)
