// Alliance records kept by the alliance controller. Packed wire layouts in
// wire order; bytes without a name are carried as received.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// The player's own alliance (id 1557).
struct MSG_RESP_CONSORTIAMYSELF {
    MsgHead head;
    int64_t consortiaId;  // -1 = in no alliance
    uint8_t carried12[8];
    int64_t figure20;
    char name[32];
    char notice[256];
    char proclaim[256];
    uint8_t carried572[32];
    int64_t pirateChooserGuid;  // the member who may choose the pirate difficulty
    uint8_t carried612[4];
    int32_t wealth;
    int32_t figure620;
    uint8_t memberCount;
    uint8_t memberCapacity;
    uint8_t badge;  // picture "corp_%d.png"
    uint8_t level;  // 10 is the highest
    uint8_t starsHeld;
    uint8_t starCapacity;
    int32_t points;           // the player's alliance points
    int32_t upgradeTimeLeft;  // seconds at receipt; 0 = no upgrade running
    int8_t pirateProgress;  // the highest pirate difficulty beaten
    uint8_t carried639;
    uint8_t pirateChallenges;  // used today
    char pirateMemberName[32];
    int64_t pirateGalaxyId;  // -1 = no pirate fight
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
static_assert(offsetof(MSG_RESP_CONSORTIAMYSELF, notice) == 60, "MSG_RESP_CONSORTIAMYSELF notice");
static_assert(offsetof(MSG_RESP_CONSORTIAMYSELF, wealth) == 616, "MSG_RESP_CONSORTIAMYSELF wealth");
static_assert(offsetof(MSG_RESP_CONSORTIAMYSELF, upgradeTimeLeft) == 634, "MSG_RESP_CONSORTIAMYSELF time");
static_assert(offsetof(MSG_RESP_CONSORTIAMYSELF, pirateProgress) == 638, "MSG_RESP_CONSORTIAMYSELF progress");
static_assert(offsetof(MSG_RESP_CONSORTIAMYSELF, pirateGalaxyId) == 673, "MSG_RESP_CONSORTIAMYSELF pirate");
static_assert(offsetof(MSG_RESP_CONSORTIAMYSELF, mailsLeft) == 697, "MSG_RESP_CONSORTIAMYSELF mails");

// One alliance member.
struct MSG_RESP_CONSORTIAMEMBER_TEMP {
    char name[32];
    uint8_t carried32[8];
    int32_t offlineSeconds;  // since last online
    int32_t contribution;
    int64_t guid;
    uint8_t level;   // from 0
    uint8_t online;  // 1 = online
    int8_t job;
    uint8_t carried59;
    uint8_t headPortrait;
    int32_t figure61;
};
static_assert(sizeof(MSG_RESP_CONSORTIAMEMBER_TEMP) == 65, "MSG_RESP_CONSORTIAMEMBER_TEMP");
static_assert(offsetof(MSG_RESP_CONSORTIAMEMBER_TEMP, job) == 58, "MSG_RESP_CONSORTIAMEMBER_TEMP job");

// One alliance of the alliance list (1551); kept whole.
struct MSG_RESP_CONSORTIAINFO_TEMP {
    uint8_t bytes[44];
};
static_assert(sizeof(MSG_RESP_CONSORTIAINFO_TEMP) == 44, "MSG_RESP_CONSORTIAINFO_TEMP");

// One alliance of a ranking or search list (1586).
struct MSG_RESP_CONSORTIARANK_TEMP {
    char name[32];
    int64_t consortiaId;
    int32_t rank;  // from 0
    int32_t figure44;  // the ranking value
    uint8_t carried48[80];
    int16_t productionBonus;  // 128, the efficiency total
    uint8_t badge;
    uint8_t level;
    uint8_t starsHeld;
    uint8_t memberCount;
    uint8_t memberCapacity;
    uint8_t carried135;
    uint8_t joinType;
    int32_t joinLimit;  // 137
};
static_assert(sizeof(MSG_RESP_CONSORTIARANK_TEMP) == 141, "MSG_RESP_CONSORTIARANK_TEMP");
static_assert(offsetof(MSG_RESP_CONSORTIARANK_TEMP, badge) == 130, "MSG_RESP_CONSORTIARANK_TEMP badge");
static_assert(offsetof(MSG_RESP_CONSORTIARANK_TEMP, joinLimit) == 137, "MSG_RESP_CONSORTIARANK_TEMP joinLimit");

// One join request.
struct MSG_RESP_CONSORTIAAUTHUSER_TEMP {
    char name[40];
    int32_t figure40;
    int64_t applicantGuid;
    int32_t level;  // from 0
    uint8_t carried56[4];
    uint8_t headPortrait;
    char text[256];
};
static_assert(sizeof(MSG_RESP_CONSORTIAAUTHUSER_TEMP) == 317, "MSG_RESP_CONSORTIAAUTHUSER_TEMP");

// A resource star the alliance is attacking: the 30 bytes from offset 4 of
// record 1959.
struct CONSORTIA_ATTACKING_RESSTAR_INFO {
    int32_t starIndex;    // area = index / 24, slot = index % 24
    int64_t starId;       // galaxy id
    uint8_t starType;     // 0 to 2
    uint8_t starLevel;    // from 0
    int32_t secondsLeft;  // of the attack; -1 = no countdown
    int32_t reserved;
    int32_t progress;
    int32_t progressMax;
};
static_assert(sizeof(CONSORTIA_ATTACKING_RESSTAR_INFO) == 30, "CONSORTIA_ATTACKING_RESSTAR_INFO");
static_assert(offsetof(CONSORTIA_ATTACKING_RESSTAR_INFO, secondsLeft) == 14,
              "CONSORTIA_ATTACKING_RESSTAR_INFO secondsLeft");

// One resource star of the alliance under attack (id 1959); the fields from
// starKey to progressMax are a CONSORTIA_ATTACKING_RESSTAR_INFO (info()).
struct MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO {
    static constexpr int kInfoOffset = 4;

    MsgHead head;
    int32_t starKey;  // place: key / 24 + 1, key % 24 + 1
    int64_t galaxyId;
    uint8_t starType;
    uint8_t starLevel;
    int32_t secondsLeft;  // of the attack; -1 = no countdown
    int32_t reserved;
    int32_t progress;
    int32_t progressMax;
    uint8_t carried34[12];

    CONSORTIA_ATTACKING_RESSTAR_INFO info() const {
        CONSORTIA_ATTACKING_RESSTAR_INFO out;
        std::memcpy(&out, reinterpret_cast<const char*>(this) + kInfoOffset, sizeof(out));
        return out;
    }

    MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO() { initRequest(*this, 1959); }
};
static_assert(sizeof(MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO) == 46,
              "MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO");
static_assert(offsetof(MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO, progress) == 26,
              "MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO progress");
static_assert(offsetof(MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO, secondsLeft) == 18,
              "MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO secondsLeft");

// The donation ranking (id 1579); kept whole.
struct MSG_RESP_CONSORTIATHROWRANK {
    MsgHead head;
    uint8_t body[620];

    MSG_RESP_CONSORTIATHROWRANK() { initRequest(*this, 1579); }
};
static_assert(sizeof(MSG_RESP_CONSORTIATHROWRANK) == 624, "MSG_RESP_CONSORTIATHROWRANK");

// The alliance's resource stars (id 1577); kept whole.
struct MSG_RESP_CONSORTIASTAR {
    MsgHead head;
    uint8_t body[2010];

    MSG_RESP_CONSORTIASTAR() { initRequest(*this, 1577); }
};
static_assert(sizeof(MSG_RESP_CONSORTIASTAR) == 2014, "MSG_RESP_CONSORTIASTAR");

// One resource star of the player's alliance.
struct MSG_RESP_CONSORTIAFIELD_TEMP {
    int32_t fleetLimit;   // the most fleets the star holds
    int32_t fleetCount;   // fleets stationed
    int64_t starId;       // galaxy id
    int32_t starIndex;    // area = index / 24, slot = index % 24
    int32_t secondsLeft;  // in the current phase
    uint8_t state;        // 1 holding phase, 0 open phase
    int8_t level;         // from 0
    uint8_t type;         // 0 to 2
};
static_assert(sizeof(MSG_RESP_CONSORTIAFIELD_TEMP) == 27, "MSG_RESP_CONSORTIAFIELD_TEMP");
static_assert(offsetof(MSG_RESP_CONSORTIAFIELD_TEMP, state) == 24, "MSG_RESP_CONSORTIAFIELD_TEMP state");

// The alliance fields (id 1581); kept whole.
struct MSG_RESP_CONSORTIAFIELD {
    static constexpr int kMaxFields = 10;

    MsgHead head;
    int32_t count;  // the first `count` entries are valid
    MSG_RESP_CONSORTIAFIELD_TEMP fields[kMaxFields];
    uint8_t reserved[8];

    MSG_RESP_CONSORTIAFIELD() { initRequest(*this, 1581); }
};
static_assert(sizeof(MSG_RESP_CONSORTIAFIELD) == 286, "MSG_RESP_CONSORTIAFIELD");

// A value update of the alliance (id 1592); kept whole.
struct MSG_RESP_CONSORTIAUPDATAVALUE {
    MsgHead head;
    uint8_t body[16];

    MSG_RESP_CONSORTIAUPDATAVALUE() { initRequest(*this, 1592); }
};
static_assert(sizeof(MSG_RESP_CONSORTIAUPDATAVALUE) == 20, "MSG_RESP_CONSORTIAUPDATAVALUE");

// The alliance event log (id 1599); kept whole.
struct MSG_RESP_CONSORTIAEVENT {
    MsgHead head;
    uint8_t body[948];

    MSG_RESP_CONSORTIAEVENT() { initRequest(*this, 1599); }
};
static_assert(sizeof(MSG_RESP_CONSORTIAEVENT) == 952, "MSG_RESP_CONSORTIAEVENT");

// A pirate fight concerns an alliance (id 1670): from the server, and posted
// once by the alliance controller for a fight found in the own-alliance record.
struct MSG_RESP_PIRATEFIGHTBRO {
    MsgHead head;
    int64_t consortiaId;
    int64_t memberGuid;
    char memberName[32];

    MSG_RESP_PIRATEFIGHTBRO() { initRequest(*this, 1670); }
};
static_assert(sizeof(MSG_RESP_PIRATEFIGHTBRO) == 52, "MSG_RESP_PIRATEFIGHTBRO");

// Another alliance's public information (id 1553, answer to 1552).
struct MSG_RESP_CONSORTIAPROCLAIM {
    static constexpr int kProclaimSize = 256;
    static constexpr int kNameSize = 32;

    MsgHead head;
    int64_t consortiaId;           // 4
    uint8_t carried12[8];          // 12
    int64_t figure20;              // 20
    uint8_t carried28[40];         // 28
    char proclaim[kProclaimSize];  // 68
    uint8_t value324;              // 324
    uint8_t value325;              // 325
    uint8_t figure326;             // 326
    uint8_t badge;                 // 327, picture "corp_%d.png"
    uint8_t joinType;              // 328: 0 closed, 1 by application, 2 at once
    int32_t figure329;             // 329
    char name[kNameSize];          // 333
    int32_t figure365;             // 365
    uint8_t carried369[8];         // 369

    MSG_RESP_CONSORTIAPROCLAIM() { initRequest(*this, 1553); }
};
static_assert(sizeof(MSG_RESP_CONSORTIAPROCLAIM) == 377, "MSG_RESP_CONSORTIAPROCLAIM");
static_assert(offsetof(MSG_RESP_CONSORTIAPROCLAIM, proclaim) == 68, "MSG_RESP_CONSORTIAPROCLAIM proclaim");
static_assert(offsetof(MSG_RESP_CONSORTIAPROCLAIM, joinType) == 328, "MSG_RESP_CONSORTIAPROCLAIM joinType");
static_assert(offsetof(MSG_RESP_CONSORTIAPROCLAIM, name) == 333, "MSG_RESP_CONSORTIAPROCLAIM name");
static_assert(offsetof(MSG_RESP_CONSORTIAPROCLAIM, figure365) == 365, "MSG_RESP_CONSORTIAPROCLAIM figure365");

// The answer to a join request (id 1567, answer to 1566).
struct MSG_RESP_JOINCONSORTIA {
    MsgHead head;
    int32_t result;  // 0 joined or applied, 1 and 2 refused

    MSG_RESP_JOINCONSORTIA() { initRequest(*this, 1567); }
};
static_assert(sizeof(MSG_RESP_JOINCONSORTIA) == 8, "MSG_RESP_JOINCONSORTIA");

// One resource star of the star map.
struct RESSTAR_INFO {
    static constexpr int kNameSize = 32;

    int32_t starIndex;  // -1 marks a placeholder; area = index / 24, slot = index % 24
    int64_t starId;     // galaxy id
    uint8_t starType;   // 0 to 2
    uint8_t starLevel;  // from 0
    uint8_t state;      // 1 holding phase, 0 open phase
    int32_t secondsLeft;
    int32_t fleetLimit;
    int32_t fleetCount;
    int64_t ownerId;  // owning alliance, -1 for none
    char ownerName[kNameSize];
    uint8_t ownerNumber;
    uint8_t ownerFlag;  // picture "corp_%d.png"
    uint8_t highlight;  // 1 highlights the star
};
static_assert(sizeof(RESSTAR_INFO) == 70, "RESSTAR_INFO");
static_assert(offsetof(RESSTAR_INFO, ownerName) == 35, "RESSTAR_INFO ownerName");

// The stars of one area (id 1953, answer to 1952); `count` records follow.
struct MSG_RESP_RES_STAR_LIST {
    static constexpr int kStarsPerArea = 24;
    static constexpr int kHeadSize = 16;

    MsgHead head;
    int32_t area;
    int32_t areaCount;
    int32_t count;
};
static_assert(sizeof(MSG_RESP_RES_STAR_LIST) == 16, "MSG_RESP_RES_STAR_LIST");

// One star (id 1957, answer to 1956); star index -1: no such star.
struct MSG_RESP_RES_STAR_INFO {
    MsgHead head;
    RESSTAR_INFO info;
};
static_assert(sizeof(MSG_RESP_RES_STAR_INFO) == 74, "MSG_RESP_RES_STAR_INFO");

#pragma pack(pop)
